#pragma once

// Handles that the user drags. At each step one sends its modify notification; it moves only when its owner answers
// with `UpdatePosition`.

#include "platform/editor/viewer/ZOLAuiBasicHandle.h"

#include <optional>
#include <utility>

/// The look of a handle. An `Inverted` rotator has its arm on the opposite side; the stand-in draws the others alike.
enum class ZOLAuiVisuMode { Default = 0, Direct = 1, Inverted = 2, Leading = 3, WithSector = Leading };

/// A square that slides in a plane.
class ZOL_API ZOLAuiPlaneTranslator : public ZOLAuiBasicHandle
{
    ZOL_DECLARE_CLASS(ZOLAuiPlaneTranslator);

    ZOLAuiPlaneTranslator(ZOLCommand* father, ZOLString name) : ZOLAuiBasicHandle(father, std::move(name)) {}

    /// The stand-in's translator has one look.
    void Set2DVisuMode(ZOLAuiVisuMode) {}
    /// The corner or side of the label that touches the square.
    void SetAnchorPoint(ZOLAnchorPoint anchor) { _Anchor = anchor; }
    void SetTranslationPlane(const ZOLMathPlane& plane) { _Plane = plane; }
    void SetPosition(const ZOLMathPoint& position) { _Position = _Wanted = position; }
    const ZOLMathPoint& GetPosition() const { return _Position; }
    void UpdatePosition() { _Position = _Wanted; }

protected:
    ZOL3DRep_var BuildRep(const ZOLGraphicAttributeSet& attributes) const override;
    bool Grab(const ZOLMathLine& viewLine) override;
    bool MoveTo(const ZOLMathLine& viewLine) override;

private:
    ZOLMathPlane _Plane;
    ZOLMathPoint _Position;
    ZOLMathPoint _Wanted;
    ZOLMathVector _Grip; ///< from the point under the pointer to the position
    ZOLAnchorPoint _Anchor = ZOLAnchorPoint::BaseLeft;
};

/// A knob on an arm that turns about a line. Angles are in degrees.
class ZOL_API ZOLAuiRotator : public ZOLAuiBasicHandle
{
    ZOL_DECLARE_CLASS(ZOLAuiRotator);

    /// `step` is the angle whose multiples a drag snaps to, when snapping is on.
    ZOLAuiRotator(ZOLCommand* father, ZOLString name, double step)
        : ZOLAuiBasicHandle(father, std::move(name)), _Step(step)
    {}

    void Set2DVisuMode(ZOLAuiVisuMode mode) { _Mode = mode; }
    /// The ruler is the circle on which the knob travels; a frozen rotator shows none.
    void SetRulersVisibility(bool visible) { _ShowsRuler = visible; }
    /// On, as at first, the steps of the ruler count from where a drag starts; off, from angle 0.
    void SetRulersDeltaMode(bool relative) { _CountsFromGrab = relative; }
    void SetRulerSnapMode(bool snaps) { _Snaps = snaps; }

    void SetRotationLine(const ZOLMathLine& line) { _Line = line; }
    /// Where the knob is at angle 0, to which it returns.
    void SetOrigin(const ZOLMathPoint& origin);
    void SetAngle(double angle) { _Angle = _Wanted = angle; }
    /// The same: the stand-in always counts from the origin.
    void SetAbsAngle(double angle) { SetAngle(angle); }
    /// After a drag, from -180 to 180.
    double GetAngle() const { return _Angle; }
    void UpdatePosition() { _Angle = _Wanted; }

protected:
    ZOL3DRep_var BuildRep(const ZOLGraphicAttributeSet& attributes) const override;
    bool Grab(const ZOLMathLine& viewLine) override;
    bool MoveTo(const ZOLMathLine& viewLine) override;

private:
    ZOLMathPoint KnobAt(double angle) const;
    std::optional<double> AngleUnder(const ZOLMathLine& viewLine) const;

    ZOLMathLine _Line{ZOLMathO, ZOLMathK};
    ZOLMathPoint _Origin;
    double _Step;
    double _Angle = 0;
    double _Wanted = 0;
    double _AngleAtGrab = 0;
    double _Grip = 0; ///< from the angle under the pointer to the knob's
    ZOLAuiVisuMode _Mode = ZOLAuiVisuMode::Default;
    bool _ShowsRuler = false;
    bool _CountsFromGrab = true;
    bool _Snaps = false;
};
