#pragma once

/// The small values under which two things count as one.
class ZOLTolerance
{
public:
    /// The length of the model's unit, in millimetres; the other lengths are fractions of it.
    constexpr double UnitLength() const { return 1.0; }
    /// Points closer than this are the same point.
    constexpr double ResolutionForLengthTest() const { return 1e-3; }
    /// A computed length under this is rounding noise.
    constexpr double EpsgForLengthTest() const { return 1e-9; }
    /// The same for a number without unit, such as a sine or the dot product of two directions.
    constexpr double EpsgForRelativeTest() const { return 1e-9; }
};

inline constexpr ZOLTolerance kDefaultTolerance;

constexpr const ZOLTolerance& ZOLGetDefaultTolerance()
{
    return kDefaultTolerance;
}
