#pragma once

#include "platform/geometry/ZOLBody.h"

#include <vector>

/// Makes bodies. Each belongs to the handle that is returned; `ZOLGeoFactory::Add` makes it a temporary body.
///
/// What is degenerate, lies outside the model space or cannot be computed raises the platform's error, whose text
/// says why and is fit to be shown as an update error.
namespace ZOLShapes {

ZOL_API ZOLBody_var Point(const ZOLMathPoint& position);
/// One domain for each.
ZOL_API ZOLBody_var Points(const std::vector<ZOLMathPoint>& positions);
ZOL_API ZOLBody_var Segment(const ZOLMathPoint& start, const ZOLMathPoint& end);
/// Closed when its last point is its first.
ZOL_API ZOLBody_var Polyline(const ZOLPolyline& points);
/// Around the plane's origin, from its first direction towards its second.
ZOL_API ZOLBody_var Arc(const ZOLMathPlane& plane, double radius, double angle = 2 * kPi);
/// An infinite plane: one face without edges.
ZOL_API ZOLBody_var Plane(const ZOLMathPlane& plane);
/// A sheet around the axis, between two of its parameters.
ZOL_API ZOLBody_var Cylinder(const ZOLMathLine& axis, double radius, double from, double to);

/// Sweeps points into segments and wires into sheets, between two signed distances along the direction.
ZOL_API ZOLBody_var Extrusion(const ZOLBody& profile, const ZOLMathDirection& direction, double from, double to);
/// The same for a volume; the profile is a closed, flat and convex wire, or a planar face, turning either way. The
/// faces of the volume face outwards.
ZOL_API ZOLBody_var SolidExtrusion(const ZOLBody& profile, const ZOLMathDirection& direction, double from, double to);
/// Moves each sheet along its normal. Computed for sheets that are flat or of one cylindrical face.
ZOL_API ZOLBody_var Offset(const ZOLBody& sheets, double distance);
/// A copy with cells of its own. Arcs can only be moved, mirrored or scaled uniformly. Each face of the copy faces the
/// image of the side that its source faced, after a mirror too, so the faces of a solid still face outwards.
ZOL_API ZOLBody_var Transformed(const ZOLBody& body, const ZOLMathTransformation& transformation);
/// A copy whose wires run the other way and whose sheets face the other side.
ZOL_API ZOLBody_var Reversed(const ZOLBody& body);

/// The body of a sub-element, which shares that cell with the body it comes from.
ZOL_API ZOLBody_var OfCell(const ZOLCell& cell);
/// The domains of all the bodies, side by side.
ZOL_API ZOLBody_var Assembly(const std::vector<ZOLBody_var>& bodies);

} // namespace ZOLShapes
