#pragma once

#include "Quillon.h"

#include "platform/immersive/ZOLVidControls.h"
#include "platform/math/ZOLMathPoint.h"

#include <array>
#include <memory>

class PointCoordinates;

/// Shows one point in Cartesian, cylindrical and spherical coordinates. The user works in one system at a time; on
/// leaving it, the point is taken from it and shown in the other two.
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
    void OnCartesiancoord(ZOLBaseUnknown*, ZOLSYPEventArgs*) { SwitchTo(kCartesian); }
    void OnCylindricalcoord(ZOLBaseUnknown*, ZOLSYPEventArgs*) { SwitchTo(kCylindrical); }
    void OnSpericalcoord(ZOLBaseUnknown*, ZOLSYPEventArgs*) { SwitchTo(kSpherical); }

    void TemplateDataUpdated() override;

private:
    enum Mode { kCartesian, kCylindrical, kSpherical };

    /// The parts of one coordinate system.
    struct Group
    {
        ZOLVidCtlButton* button = nullptr;
        std::array<ZOLVidCtl*, 3> fields{};
    };

    void SwitchTo(Mode mode);
    /// Takes the point from that system, and shows it in the other two.
    void UpdateData(Mode mode);
    void SetButton(Mode mode);

    ZOLMathPoint _Point;
    std::array<Group, 3> _Groups;
    Mode _Mode = kCartesian;
    std::unique_ptr<PointCoordinates> _Coordinates;
    ZOLBaseUnknown_var _Context;
};
