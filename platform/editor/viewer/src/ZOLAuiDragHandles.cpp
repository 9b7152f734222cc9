/*
 * Draws and drags two handles, one that slides in a plane and one that turns about a line. Grab
 * meets the view line with the handle's plane and keeps in _Grip the offset from the point found
 * to the handle; MoveTo adds that offset to the next point, so the handle does not jump to the
 * pointer. MoveTo leaves its result in _Wanted and does not touch the current position or angle. A
 * successful Grab has to come first, since MoveTo relies on its _Grip.
 */
#include "platform/editor/viewer/ZOLAuiDragHandles.h"

#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"

#include <cmath>
#include <optional>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLAuiPlaneTranslator, ZOLAuiBasicHandle);
ZOL_IMPLEMENT_CLASS(ZOLAuiRotator, ZOLAuiBasicHandle);

namespace {

constexpr int kSquareSide = 5;
constexpr int kRulerStep = 10;
constexpr int kFullTurn = 360;

ZOLGraphicAttributeSet Unpickable(ZOLGraphicAttributeSet attributes)
{
    return attributes.SetNoPick(true);
}

/// The blanks keep the text clear of the mark that it names.
ZOLGraphicPrimitive_var Caption(const ZOLMathPoint& point, const ZOLUnicodeString& label, ZOLAnchorPoint anchor)
{
    return MakeComponent<ZOL3DAnnotationTextGP>(ZOLMathPointf(point), "   " + label, anchor);
}

} // namespace

ZOL3DRep_var ZOLAuiPlaneTranslator::BuildRep(const ZOLGraphicAttributeSet& attributes) const
{
    const ZOLMathPointf position(_Position);
    const auto rep =
        ZOL3DCustomRep::CreateRep(MakeComponent<ZOL3DMarkerGP>(position, ZOLSymbolType::FullSquare), attributes);
    rep->AddGP(MakeComponent<ZOL3DFixedPlanGP>(position, ZOLMathVectorf(_Plane.GetFirstDirection()),
                                               ZOLMathVectorf(_Plane.GetSecondDirection()), kSquareSide),
               attributes);
    rep->AddGP(Caption(_Position, GetLabel(), _Anchor), Unpickable(attributes));
    return rep;
}

bool ZOLAuiPlaneTranslator::Grab(const ZOLMathLine& viewLine)
{
    const auto point = Intersect(_Plane, viewLine);
    if (point)
        _Grip = _Position - *point;
    return point.has_value();
}

bool ZOLAuiPlaneTranslator::MoveTo(const ZOLMathLine& viewLine)
{
    const auto point = Intersect(_Plane, viewLine);
    if (point)
        _Wanted = *point + _Grip;
    return point.has_value();
}

// Angles are counted from the origin, so the old angle would mean another place once it moves;
// hence the reset to 0.
void ZOLAuiRotator::SetOrigin(const ZOLMathPoint& origin)
{
    _Origin = origin;
    SetAngle(0);
}

ZOLMathPoint ZOLAuiRotator::KnobAt(double angle) const
{
    return ZOLMathTransformation::Rotation(_Line, angle * kRadiansPerDegree) * _Origin;
}

ZOL3DRep_var ZOLAuiRotator::BuildRep(const ZOLGraphicAttributeSet& attributes) const
{
    // Inverted only shifts what is drawn by half a turn: at _Angle 30 the knob stands at 210.
    const ZOLMathPoint knob = KnobAt(_Mode == ZOLAuiVisuMode::Inverted ? _Angle + kFullTurn / 2 : _Angle);
    const auto rep = ZOL3DCustomRep::CreateRep(
        MakeComponent<ZOL3DMarkerGP>(ZOLMathPointf(knob), ZOLSymbolType::FullCircle), attributes);
    // Only the knob is picked: the arm ends where a translator usually is.
    rep->AddGP(MakeComponent<ZOL3DPolylineGP>(std::vector{_Line.Project(knob), knob}), Unpickable(attributes));
    rep->AddGP(Caption(knob, GetLabel(), ZOLAnchorPoint::TopLeft), Unpickable(attributes));
    if (_ShowsRuler && !IsFrozen()) {
        std::vector<ZOLMathPoint> circle;
        // Both 0 and 360 are included, so that the 37 points close the circle.
        for (int angle = 0; angle <= kFullTurn; angle += kRulerStep)
            circle.push_back(KnobAt(angle));
        rep->AddGP(MakeComponent<ZOL3DPolylineGP>(circle),
                   Unpickable(attributes).SetThickness(1).SetLineType(ZOLLineType::Dotted));
    }
    return rep;
}

// Measures in degrees from the arm of _Origin to the point under the pointer, in the plane through
// the centre and square to the axis.
std::optional<double> ZOLAuiRotator::AngleUnder(const ZOLMathLine& viewLine) const
{
    const ZOLMathPoint centre = _Line.Project(_Origin);
    const auto point = Intersect(ZOLMathPlane(centre, _Line.GetDirection()), viewLine);
    if (!point)
        return std::nullopt;
    return (_Origin - centre).SignedAngleTo(*point - centre, _Line.GetDirection()) / kRadiansPerDegree;
}

bool ZOLAuiRotator::Grab(const ZOLMathLine& viewLine)
{
    const auto angle = AngleUnder(viewLine);
    if (!angle)
        return false;
    _AngleAtGrab = _Angle;
    // With the handle at 30 and the pointer at 28 the grip is 2, so a pointer at 50 later wants
    // 52.
    _Grip = _Angle - *angle;
    return true;
}

bool ZOLAuiRotator::MoveTo(const ZOLMathLine& viewLine)
{
    const auto angle = AngleUnder(viewLine);
    if (!angle)
        return false;
    double wanted = *angle + _Grip;
    // The remainder is the signed distance to the nearest step, so _Step must not be 0. For 52 in
    // steps of 15 it is 7, which leaves 45; counted from a grab at 20 it is 2, which leaves 50.
    if (_Snaps)
        wanted -= std::remainder(wanted - (_CountsFromGrab ? _AngleAtGrab : 0.0), _Step);
    // Adding 0 turns the -0 of a full turn into 0.
    _Wanted = std::remainder(wanted, kFullTurn) + 0.0;
    return true;
}
