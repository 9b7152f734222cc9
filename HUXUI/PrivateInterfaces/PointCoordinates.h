#pragma once

#include "platform/core/ZOLBaseUnknown.h"
#include "platform/math/ZOLMathPoint.h"

#include <array>

ZOL_HANDLE(ZOLICkeParm);

/// The nine volatile parameters in which an editor shows one point: X, Y, Z; radius, angle, height; radius and two
/// angles. A system's number is that of its page or button in the editors.
class PointCoordinates
{
public:
    enum class System { Cartesian = 0, Cylindrical = 1, Spherical = 2 };
    static constexpr System kSystems[] = {System::Cartesian, System::Cylindrical, System::Spherical};

    /// Makes nine new parameters that show the point.
    void Create(const ZOLMathPoint& point, const ZOLBaseUnknown_var& context);
    bool IsCreated() const { return static_cast<bool>(_Parameters[0][0]); }

    /// The three parameters of a system; null before `Create`.
    const std::array<ZOLICkeParm_var, 3>& Of(System system) const { return _Parameters[static_cast<int>(system)]; }

    /// The point that the edited system gives; the other two are made to show it. Before `Create`, this and `Show`
    /// raise the null-handle error.
    ZOLMathPoint UpdateFrom(System edited);
    void Show(const ZOLMathPoint& point, System system);

private:
    std::array<std::array<ZOLICkeParm_var, 3>, 3> _Parameters;
};
