#include "immersive/ZOLHUXUIPointPanelVid.h"

#include "WidgetSupport.h"
#include "immersive/ZOLHUXUIPointPanelVidWidget.h"

ZOL_IMPLEMENT_CLASS(ZOLHUXUIPointPanelVid, ZOLVidFraDialog);

ZOLHUXUIPointPanelVid::ZOLHUXUIPointPanelVid(ZOLCommand* father)
    : ZOLVidFraDialog(father, "PointPanelVid"), _Widget(new ZOLHUXUIPointPanelVidWidget(this))
{
    SetApplicativeWidget(_Widget);
    Initialize();
}

void ZOLHUXUIPointPanelVid::Initialize(int)
{
    Vid::SetUpDialog(*this, _Feature, "Point Definition", "I_Point.png", ClassName());
    BuildLayout();
    SetVisibleFlag(true);
}

void ZOLHUXUIPointPanelVid::BuildLayout()
{
    _Widget->SetFeature(_Feature);
    _Widget->InitializeWidget();
}
