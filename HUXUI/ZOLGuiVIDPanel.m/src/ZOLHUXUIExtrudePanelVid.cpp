/*
 * Opens one dialog class for two features, an extrusion or a cylinder, as the mode asks.
 * Initialize sets up the title and icon, has the matching widget built and hosted, and shows the
 * dialog last. The hosted widget is the single applicative widget, and both getters cast that same
 * object, so a caller must ask for the kind that fits the mode and test the result.
 */
#include "immersive/ZOLHUXUIExtrudePanelVid.h"

#include "WidgetSupport.h"
#include "immersive/ZOLHUXUICylinderPanelVidWidget.h"
#include "immersive/ZOLHUXUIExtrudePanelVidWidget.h"

ZOL_IMPLEMENT_CLASS(ZOLHUXUIExtrudePanelVid, ZOLVidFraDialog);

namespace {

const char* ExtrudeIconOf(ZOLHUXFeatureContextType context)
{
    switch (context) {
    case ZOLHUXFeatureContextType::Surface:
        return "I_ExtrudeSurfaceFromCurve.png";
    case ZOLHUXFeatureContextType::Volume:
        return "I_VolumeExtrude.png";
    }
    // A context other than Surface or Volume gets an empty icon name.
    return "";
}

} // namespace

ZOLHUXUIExtrudePanelVid::ZOLHUXUIExtrudePanelVid(ZOLCommand* father, ZOLHUXFeatureContextType context)
    : ZOLVidFraDialog(father, ClassName()), _Context(context)
{}

void ZOLHUXUIExtrudePanelVid::Initialize(Mode mode)
{
    const char* icon = mode == Mode::Extrude ? ExtrudeIconOf(_Context) : "I_CylinderFromCenterRad";
    Vid::SetUpDialog(*this, _Feature, "Definition", icon, ClassName());
    if (mode == Mode::Extrude)
        BuildLayout();
    else
        BuildCylinderLayout();
    SetVisibleFlag(true);
}

template <class Widget>
void ZOLHUXUIExtrudePanelVid::Host(Widget* widget)
{
    // InitializeWidget fills the editors from the feature and shows the direction, so both are
    // handed over before it is called.
    widget->SetFeature(_Feature);
    widget->SetFatherCommand(_FatherCommand.Get());
    widget->SetDirection(_Direction);
    widget->InitializeWidget();
    SetApplicativeWidget(widget);
}

void ZOLHUXUIExtrudePanelVid::BuildLayout()
{
    Host(new ZOLHUXUIExtrudePanelVidWidget(this, ZOLHUXUIExtrudePanelVidWidget::ClassName(), _Context));
}

void ZOLHUXUIExtrudePanelVid::BuildCylinderLayout()
{
    Host(new ZOLHUXUICylinderPanelVidWidget(this, ZOLHUXUICylinderPanelVidWidget::ClassName()));
}

ZOLHUXUIExtrudePanelVidWidget* ZOLHUXUIExtrudePanelVid::GetVidWidget() const
{
    return ZOLSysDynamicCast<ZOLHUXUIExtrudePanelVidWidget>(GetApplicativeWidget());
}

ZOLHUXUICylinderPanelVidWidget* ZOLHUXUIExtrudePanelVid::GetCylinderVidWidget() const
{
    return ZOLSysDynamicCast<ZOLHUXUICylinderPanelVidWidget>(GetApplicativeWidget());
}
