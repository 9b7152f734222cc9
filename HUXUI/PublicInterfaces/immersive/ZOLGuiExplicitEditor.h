#pragma once

#include "Quillon.h"

#include "platform/immersive/ZOLVidControls.h"
#include "platform/math/ZOLMathPoint.h"

#include <array>

class PointCoordinates;

/// Shows one point in Cartesian, cylindrical or spherical coordinates, as the user chooses. When the user leaves one
/// system, the point is taken from it and shown in the other two.
///
/// A panel names this class in its template, then calls `SetMath`, `SetContext` and `Build` for each point it shows.
class QUILLON_API ZOLGuiExplicitEditor : public ZOLVidCtl
{
    ZOL_DECLARE_CLASS(ZOLGuiExplicitEditor);
    ZOL_DECLARE_RESOURCE(ZOLGuiExplicitEditor, ZOLVidCtl);

    ZOLGuiExplicitEditor();
    ~ZOLGuiExplicitEditor() override;

    /// The point is shown by the next `Build`.
    void SetMath(const ZOLMathPoint& point) { _Point = point; }
    /// The object whose scale the parameters are to suit.
    void SetContext(const ZOLBaseUnknown_var& context) { _Context = context; }
    /// Makes nine new parameters and shows them in place of the earlier ones.
    void Build(bool readOnly);

    // Handlers that the template names.
    void OnCartesiancoord(ZOLBaseUnknown*, ZOLSYPEventArgs*) { SwitchTo(0); }
    void OnCylindricalcoord(ZOLBaseUnknown*, ZOLSYPEventArgs*) { SwitchTo(1); }
    void OnSpericalcoord(ZOLBaseUnknown*, ZOLSYPEventArgs*) { SwitchTo(2); }

    void TemplateDataUpdated() override;

private:
    /// The parts of one coordinate system.
    struct Group
    {
        ZOLVidCtlButton* button = nullptr;
        std::array<ZOLVidCtl*, 3> fields{};
    };

    void SwitchTo(int group);
    void SetButton(int group);

    ZOLMathPoint _Point;
    std::array<Group, 3> _Groups;
    int _EditedGroup = 0;
    std::unique_ptr<PointCoordinates> _Coordinates;
    ZOLBaseUnknown_var _Context;
};
