/*
 * Holds one point as three sets of three parameters: Cartesian, cylindrical and spherical. Create
 * makes all nine and must come first, since the other methods use its parameters. After an edit,
 * UpdateFrom rebuilds the point from the edited set and passes it to Show for each other set.
 */
#include "PointCoordinates.h"

#include "platform/model/ZOLICkeParm.h"

namespace {

using System = PointCoordinates::System;
using Triple = std::array<double, 3>;

// Only creation scales lengths: 25 is passed as 0.025, whereas stored values are read and written
// as they are.
constexpr double kMetresPerMillimetre = 0.001;

struct Coordinate
{
    const char* name;
    bool isAngle = false;
};

// Rows are indexed by the numeric value of System, and columns follow the order in which ValuesOf
// fills its triple, so neither can be reordered alone.
constexpr Coordinate kCoordinates[3][3] = {
    {{"XParm"}, {"YParm"}, {"ZParm"}},
    {{"RcParm"}, {"TcParm", true}, {"HcParm"}},
    {{"RsParm"}, {"TsParm", true}, {"PsParm", true}},
};

const Coordinate& CoordinateOf(System system, int index)
{
    return kCoordinates[static_cast<int>(system)][index];
}

Triple ValuesOf(const ZOLMathPoint& point, System system)
{
    Triple values{point.GetX(), point.GetY(), point.GetZ()};
    if (system == System::Cylindrical)
        point.GetCylindricalCoord(values[0], values[1], values[2]);
    else if (system == System::Spherical)
        point.GetSphericalCoord(values[0], values[1], values[2]);
    return values;
}

ZOLMathPoint PointOf(const Triple& values, System system)
{
    // For the two other systems this first reading of the values as x, y and z is overwritten
    // below.
    ZOLMathPoint point(values[0], values[1], values[2]);
    if (system == System::Cylindrical)
        point.SetCylindricalCoord(values[0], values[1], values[2]);
    else if (system == System::Spherical)
        point.SetSphericalCoord(values[0], values[1], values[2]);
    return point;
}

} // namespace

void PointCoordinates::Create(const ZOLMathPoint& point, const ZOLBaseUnknown_var& context)
{
    using namespace ZOLExtremeScaleServices;
    for (System system : kSystems) {
        const Triple values = ValuesOf(point, system);
        for (int i = 0; i < 3; ++i) {
            const auto& [name, isAngle] = CoordinateOf(system, i);
            _Parameters[static_cast<int>(system)][i] =
                isAngle ? CreateVolatileAngle(context, name, values[i])
                        : CreateVolatileLength(context, name, values[i] * kMetresPerMillimetre);
        }
    }
}

ZOLMathPoint PointCoordinates::UpdateFrom(System edited)
{
    Triple values;
    for (int i = 0; i < 3; ++i) {
        const ZOLICkeParm_var& parameter = Of(edited)[i];
        values[i] =
            CoordinateOf(edited, i).isAngle ? parameter->AsReal() : ZOLIParmAsStored_var(parameter)->GetStoredValue();
    }
    const ZOLMathPoint point = PointOf(values, edited);
    // The edited set is skipped, so that what was entered is not replaced by values recomputed
    // from the point.
    for (System system : kSystems)
        if (system != edited)
            Show(point, system);
    return point;
}

void PointCoordinates::Show(const ZOLMathPoint& point, System system)
{
    const Triple values = ValuesOf(point, system);
    for (int i = 0; i < 3; ++i) {
        const ZOLICkeParm_var& parameter = Of(system)[i];
        if (CoordinateOf(system, i).isAngle)
            parameter->Valuate(values[i]);
        else
            ZOLIParmAsStored_var(parameter)->SetStoredValue(values[i]);
    }
}
