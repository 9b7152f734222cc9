#pragma once

// The modelling services that work on bodies. What they give is borrowed from the feature, unless it is said to be
// a temporary body, which the caller removes from its factory. A null argument gives null or a failure.

#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLISpecObject.h"

struct ZOLTopData;

enum class ZOLHUXGeometryType {
    Unknown = 0,
    Point = 1,
    Curve = 2,
    Line = 3,
    Circle = 4,
    Surface = 5,
    Plane = 6,
    Volume = 7
};
enum class ZOLHUXTangentPosition { Start = 1, End = 2, AtRatio = 3 };

namespace ZOLGmoUtilitiesBody {

/// The result of the feature's last build; none is started.
ZOL_API ZOLBody* GetFirstBody(const ZOLISpecObject_var& feature);
/// The same, but a feature without a result raises the platform's error.
ZOL_API ZOLBody* GetBodyFromSpec(const ZOLISpecObject_var& feature);
ZOL_API ZOLCell* GetFirstCellFromSpec(const ZOLISpecObject_var& feature, int dimension);
ZOL_API ZOLGeoFactory* GetGeoFactory(const ZOLISpecObject_var& feature);

/// -1 without a body.
ZOL_API int GetHigherDimFromBody(const ZOLBody* body);
ZOL_API int GetHigherDimFromSpec(const ZOLISpecObject_var& feature);
ZOL_API ZOLHUXGeometryType GetGeometryType(const ZOLISpecObject_var& feature);

ZOL_API ZOLStatus GetTangent(const ZOLISpecObject_var& curve, ZOLHUXTangentPosition position, double ratio,
                             ZOLMathPoint& point, ZOLMathDirection& tangent);
ZOL_API bool IsAClosedWire(const ZOLISpecObject_var& feature);
ZOL_API bool IsThisPointOnThatCurve(const ZOLBody* point, const ZOLBody* curve);

ZOL_API ZOLStatus EstimateFirstCellCenter(const ZOLBody* body, ZOLMathPoint& center);
/// The normal of an edge is some direction across it; a vertex or a volume leaves `normal` as it is.
ZOL_API ZOLStatus GetFirstCellCenterAndNormal(const ZOLBody* body, ZOLMathPoint& center, ZOLMathDirection& normal);

/// A temporary body.
ZOL_API ZOLBody* GetBodyFromMathPoint(ZOLGeoFactory* factory, const ZOLMathPoint& point);

} // namespace ZOLGmoUtilitiesBody

namespace ZOLHUXUtilitiesBody {

using ZOLGmoUtilitiesBody::GetHigherDimFromBody;
/// Both fail, and leave `point` as it is, unless the cell, or the body's first, is a vertex.
ZOL_API ZOLStatus GetMathPointFromVertex(const ZOLCell* vertex, ZOLMathPoint& point);
ZOL_API ZOLStatus GetMathPointFromBody(const ZOLBody* body, ZOLMathPoint& point);

} // namespace ZOLHUXUtilitiesBody

namespace ZOLGmoTopologicalTools {

/// Fails for a feature without a result.
ZOL_API ZOLStatus GetBody(const ZOLISpecObject_var& feature, ZOLBody*& body);
/// A point on the domain, near its middle.
ZOL_API ZOLStatus EstimateCenter(const ZOLDomain* domain, ZOLMathPoint& center);
ZOL_API ZOLStatus GetCenterOfGravity(const ZOLDomain* domain, ZOLMathPoint& center);
/// Takes a temporary body out of its factory and clears the pointer.
ZOL_API void Remove(ZOLBody*& body);

} // namespace ZOLGmoTopologicalTools

enum class ZOLLayDownDiagnostic { LaidDown = 300, NotLaidDown = 301 };

namespace ZOLGmoUtilitiesOperators {

/// The nearest projections of a point, along the direction or else along a normal: a temporary body with a domain
/// for each, or null when there is none.
ZOL_API ZOLBody* Project(ZOLGeoFactory* factory, const ZOLBody* point, const ZOLBody* support,
                         const ZOLMathDirection* direction = nullptr);

/// Writes `LaidDown` when every vertex of the body, and the middle of every edge, lies on the support; otherwise the
/// diagnostic is left alone. A tolerance of 0 stands for the length resolution.
ZOL_API ZOLStatus CanBeFullyLaidDown(const ZOLBody* body, const ZOLBody* support, ZOLLayDownDiagnostic& diagnostic,
                                     double tolerance = 0.0);

} // namespace ZOLGmoUtilitiesOperators

/// The middle of the feature's first face, and the normal there.
ZOL_API ZOLStatus ZOLHUXGetNormale(const ZOLISpecObject_var& surface, ZOLMathPoint& point, ZOLMathDirection& normal);
/// The geometry under the first cell of a domain, counted from 0.
ZOL_API ZOLGeometry* ZOLHUXGetGeoFromBody(const ZOLBody* body, int index = 0);
ZOL_API ZOLGeoFactory* ZOLHUXGetCurrentGeoFactory(const ZOLISpecObject_var& feature);
