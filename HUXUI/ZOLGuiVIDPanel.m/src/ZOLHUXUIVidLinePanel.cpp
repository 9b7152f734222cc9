#include "immersive/ZOLHUXUIVidLinePanel.h"

#include "WidgetSupport.h"
#include "immersive/ZOLHUXUILinePanelVidWidget.h"

ZOL_IMPLEMENT_CLASS(ZOLHUXUIVidLinePanel, ZOLVidFraDialog);

ZOLHUXUIVidLinePanel::ZOLHUXUIVidLinePanel(ZOLCommand* father)
    : ZOLVidFraDialog(father, "LineVIDPanel"), _Widget(new ZOLHUXUILinePanelVidWidget(this))
{
    // Already now, so that the widget dies with a dialog that is never laid out.
    SetApplicativeWidget(_Widget);
}

void ZOLHUXUIVidLinePanel::Initialize()
{
    Vid::SetUpDialog(*this, _Feature, "Line.1", "I_Line", "ZOLHUXUIExtrudePanelVid");
    BuildLayout();
    SetVisibleFlag(true);
}

void ZOLHUXUIVidLinePanel::BuildLayout()
{
    _Widget->SetFeature(_Feature);
    _Widget->InitializeWidget();
}
