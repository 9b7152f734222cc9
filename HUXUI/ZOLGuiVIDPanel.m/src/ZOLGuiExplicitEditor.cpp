/*
 * Shows one point in three coordinate systems, each with a button and three editors, backed by one
 * PointCoordinates object. TemplateDataUpdated binds the controls, and Build then creates the
 * parameters and puts them into those controls. SwitchTo reads the point back from the group being
 * left before it marks the button of the new one.
 */
#include "immersive/ZOLGuiExplicitEditor.h"

#include "PointCoordinates.h"
#include "WidgetSupport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

IMPLEMENT_WIDGET(ZOLGuiExplicitEditor);

namespace {

/// By coordinate system. The part that holds an editor bears the editor's name followed by "Ctrl".
constexpr struct
{
    const char* button;
    std::array<const char*, 3> editors;
} kGroups[] = {
    {"CartesianCoord", {"XParm", "YParm", "ZParm"}},
    {"CylindricalCoord", {"RadiusParm", "ThetaParm", "HeightParm"}},
    {"SphericalCoord", {"SRadiusParm", "SThetaParm", "PhiParm"}},
};

} // namespace

ZOLGuiExplicitEditor::ZOLGuiExplicitEditor() : _Coordinates(std::make_unique<PointCoordinates>())
{
    Vid::UseOwnStyle(*this, "Standard");
}

ZOLGuiExplicitEditor::~ZOLGuiExplicitEditor() = default;

void ZOLGuiExplicitEditor::TemplateDataUpdated()
{
    for (size_t group = 0; group < _Groups.size(); ++group) {
        Vid::Bind(_Groups[group].button, *this, kGroups[group].button);
        for (size_t i = 0; i < 3; ++i)
            Vid::Bind(_Groups[group].fields[i], *this, (std::string(kGroups[group].editors[i]) + "Ctrl").c_str());
    }
}

void ZOLGuiExplicitEditor::Build(bool readOnly)
{
    _Coordinates->Create(_Point, _Context);
    for (size_t group = 0; group < _Groups.size(); ++group) {
        // One index picks the entry in kGroups, _Groups and kSystems, so the three must keep the
        // same order.
        const auto& parameters = _Coordinates->Of(PointCoordinates::kSystems[group]);
        for (size_t i = 0; i < 3; ++i) {
            Vid::ShowParameter(*this, parameters[i], _Groups[group].fields[i], kGroups[group].editors[i]);
            if (readOnly)
                Vid::SetEditable(parameters[i], false);
        }
    }
}

void ZOLGuiExplicitEditor::SwitchTo(Mode mode)
{
    // std::exchange stores the new mode but hands over the old one, so _Point is read from the
    // group being left.
    if (mode != _Mode)
        UpdateData(std::exchange(_Mode, mode));
    SetButton(mode);
}

void ZOLGuiExplicitEditor::UpdateData(Mode mode)
{
    if (_Coordinates->IsCreated())
        _Point = _Coordinates->UpdateFrom(PointCoordinates::kSystems[mode]);
}

void ZOLGuiExplicitEditor::SetButton(Mode mode)
{
    // One missing button is enough to leave all the check states untouched.
    if (!std::ranges::all_of(_Groups, &Group::button))
        return;
    for (const Group& each : _Groups)
        each.button->SetCheckState(&each == &_Groups[mode]);
}
