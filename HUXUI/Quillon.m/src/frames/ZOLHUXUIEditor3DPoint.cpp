/*
 * Edits one point through three tab pages of Cartesian, cylindrical and spherical coordinates.
 * PointCoordinates holds the parameters behind the editors, while _Point keeps the last value read
 * from them. Build must run first, since it creates those parameters and the tabs. Leaving a page
 * or calling GetMath reads the current page back into _Point.
 */
#include "frames/ZOLHUXUIEditor3DPoint.h"

#include "PointCoordinates.h"

#include "platform/dialog/ZOLCkeParamFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/model/ZOLICkeParm.h"

#include <memory>

namespace {

using Grid = ZOLDlgGridConstraints;
using System = PointCoordinates::System;

struct Field
{
    const char* label;
    const char* editor;
};

struct Page
{
    const char* name;
    Field fields[3];
};

// The index of a page is converted directly to a System and compared with the selected tab, so the
// order here must follow the System values.
constexpr Page kPages[] = {
    {"CartesianPage", {{"X_Length", "X"}, {"Y_Length", "Y"}, {"Z_Length", "Z"}}},
    {"CylindricalPage", {{"Radius_Length", "Radius"}, {"Theta_Angle", "Theta"}, {"Height_Length", "Height"}}},
    {"SphericalPage", {{"Radius_Length", "Radius"}, {"Theta_Angle", "Theta"}, {"Phi_Angle", "Phi"}}},
};

constexpr unsigned kLabelSides = Grid::kLeft | Grid::kTop | Grid::kBottom | Grid::kFixedWidth | Grid::kFixedHeight;
constexpr unsigned kEditorSides = Grid::kLeft | Grid::kRight | Grid::kFixedHeight;

} // namespace

ZOLHUXUIEditor3DPoint::ZOLHUXUIEditor3DPoint(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style,
                                             const ZOLMathPoint& point, const ZOLBaseUnknown_var& context)
    : ZOLDlgFrame(parent, name, style | kGridLayout), _Point(point), _Coordinates(std::make_unique<PointCoordinates>()),
      _Context(context)
{}

ZOLHUXUIEditor3DPoint::~ZOLHUXUIEditor3DPoint() = default;

void ZOLHUXUIEditor3DPoint::Build(bool readOnly)
{
    // The parameters must exist before BuildPage asks them for their editors.
    _Coordinates->Create(_Point, _Context);
    _Tabs = new ZOLDlgTabContainer(this, "3DPointTab", kGridLayout);
    _Tabs->SetGridConstraints({});
    SetGridColumnResizable(0);
    for (int page = 0; page < std::ssize(kPages); ++page)
        BuildPage(page, readOnly);
    AddAnalyseNotificationCB(_Tabs, _Tabs->GetTabSelectNotification(), &ZOLHUXUIEditor3DPoint::OnSelectTabContainer);
}

void ZOLHUXUIEditor3DPoint::BuildPage(int page, bool readOnly)
{
    auto* frame = new ZOLDlgTabPage(_Tabs, kPages[page].name, kGridLayout);
    for (int row = 0; row < 3; ++row) {
        const Field& field = kPages[page].fields[row];
        auto* label = new ZOLDlgLabel(frame, field.label);
        label->SetGridConstraints({.row = row, .column = 0, .justification = kLabelSides});

        const ZOLICkeParamFrame_var parameter = _Coordinates->Of(System{page})[row];
        ZOLDialog* editor = parameter->CreateEditorFrame(
            nullptr, frame, ZOLCkeNoLabel | ZOLCkeWithSpinner | ZOLCkeNoFormula, field.editor);
        editor->SetGridConstraints({.row = row, .column = 1, .justification = kEditorSides});
        editor->SetSensitivity(SensitiveIf(!readOnly));
    }
    frame->SetGridColumnResizable(0);
    frame->SetGridColumnResizable(1);
}

// Reads the current page first, so edits made since the last tab change are included.
ZOLMathPoint ZOLHUXUIEditor3DPoint::GetMath()
{
    UpdateData(_Page);
    return _Point;
}

void ZOLHUXUIEditor3DPoint::SetMath(const ZOLMathPoint& point)
{
    _Coordinates->Show(point, System::Cartesian);
    // The point is read back from the Cartesian parameters, so _Point matches what they hold.
    _Point = _Coordinates->UpdateFrom(System::Cartesian);
}

void ZOLHUXUIEditor3DPoint::OnSelectTabContainer(ZOLCommand*, ZOLNotification* notification, void*)
{
    // The page being left must be read before _Page moves on, or its edits would be looked for in
    // the new page's system.
    UpdateData(_Page);
    _Page = _Tabs->GetSelectedPage();
    SendNotification(GetFather(), notification);
}

void ZOLHUXUIEditor3DPoint::UpdateData(int page)
{
    // Pages 0 to 2 are valid; another index, such as -1, leaves _Point as it was.
    if (page >= 0 && page < std::ssize(kPages))
        _Point = _Coordinates->UpdateFrom(System{page});
}
