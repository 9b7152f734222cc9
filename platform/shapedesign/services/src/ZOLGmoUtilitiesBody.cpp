/*
 * Reads the geometry that a feature or body holds, and makes points and projections from it.
 * Functions that take a feature reach its result through GetFirstBody, and most of those that need
 * a cell go through FirstCellOf; both hand null on, so a missing feature, body or cell comes out
 * as null, false, -1, Unknown or kFail instead of a crash. GetBodyFromSpec differs in that it
 * raises an error when a feature has no result. Where a computation may raise, StatusOf turns the
 * error into a status. Output arguments are generally written only on success.
 */
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIUpdateError.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// One test of the result covers both a null body and a body with no first cell to give.
const ZOLCell* FirstCellOf(const ZOLBody* body)
{
    return body ? body->GetFirstCell() : nullptr;
}

/// Runs a computation, and keeps the error with which it fails for `ZOLGetLastError`.
template <class Computation>
ZOLStatus StatusOf(Computation compute)
{
    try {
        compute();
        return kOk;
    } catch (const ZOLError& error) {
        // Only ZOLError and types derived from it become a status; any other exception passes on
        // to the caller.
        return ZOLError::GetReturn(ReturnKind::FromError, &error);
    }
}

} // namespace

ZOLBody* ZOLGmoUtilitiesBody::GetFirstBody(const ZOLISpecObject_var& feature)
{
    return feature ? feature->GetBody() : nullptr;
}

ZOLBody* ZOLGmoUtilitiesBody::GetBodyFromSpec(const ZOLISpecObject_var& feature)
{
    // A null feature is no error here and gives null; only a feature that exists without a body
    // raises, with its display name in the message.
    if (feature && !feature->GetBody())
        ZOLMfErrUpdate::Raise(ZOLMfErrUpdate::MissingInput, "NoResult", {feature->GetDisplayName()});
    return GetFirstBody(feature);
}

ZOLCell* ZOLGmoUtilitiesBody::GetFirstCellFromSpec(const ZOLISpecObject_var& feature, int dimension)
{
    const ZOLBody* body = GetFirstBody(feature);
    const ZOLListPtrZOLCell cells = body ? body->GetAllCells(dimension) : ZOLListPtrZOLCell();
    // The list counts from 1, so cells[1] is its first entry and must not be read while the list
    // is empty.
    return cells.IsEmpty() ? nullptr : cells[1];
}

ZOLGeoFactory* ZOLGmoUtilitiesBody::GetGeoFactory(const ZOLISpecObject_var& feature)
{
    const ZOLIContainer_var container = feature ? feature->GetFeatContainer() : nullptr;
    return container ? container->GetGeoFactory() : nullptr;
}

int ZOLGmoUtilitiesBody::GetHigherDimFromBody(const ZOLBody* body)
{
    // -1 keeps "no body" apart from 0, the dimension of a point.
    return body ? body->GetDimension() : -1;
}

int ZOLGmoUtilitiesBody::GetHigherDimFromSpec(const ZOLISpecObject_var& feature)
{
    return GetHigherDimFromBody(GetFirstBody(feature));
}

ZOLHUXGeometryType ZOLGmoUtilitiesBody::GetGeometryType(const ZOLISpecObject_var& feature)
{
    using Type = ZOLHUXGeometryType;
    const ZOLBody* body = GetFirstBody(feature);
    // A null body has dimension -1 and lands in the default case, so the cases that dereference
    // body are reached only when there is one.
    switch (GetHigherDimFromBody(body)) {
    case 0:
        return Type::Point;
    case 1:
        // The special shapes are tried first; Curve is what remains when the body is neither a
        // line nor a circle.
        return ZOLGeoQueries::AsLine(*body) ? Type::Line : ZOLGeoQueries::AsCircle(*body) ? Type::Circle : Type::Curve;
    case 2:
        return ZOLGeoQueries::AsPlane(*body) ? Type::Plane : Type::Surface;
    case 3:
        return Type::Volume;
    default:
        return Type::Unknown;
    }
}

ZOLStatus ZOLGmoUtilitiesBody::GetTangent(const ZOLISpecObject_var& curve, ZOLHUXTangentPosition position, double ratio,
                                          ZOLMathPoint& point, ZOLMathDirection& tangent)
{
    const ZOLBody* body = GetFirstBody(curve);
    if (!body || !ZOLWire::IsWire(*body))
        return kFail;
    // The caller's ratio counts only for AtRatio; Start and End replace it. It is a share of the
    // wire's length and is not clamped: on a wire of length 40, 0.25 evaluates at 10, and End at
    // 40.
    if (position != ZOLHUXTangentPosition::AtRatio)
        ratio = position == ZOLHUXTangentPosition::Start ? 0.0 : 1.0;
    const ZOLWire wire(*body);
    const ZOLMathLine line = wire.EvalTangent(ratio * wire.GetLength());
    point = line.GetOrigin();
    tangent = line.GetDirection();
    return kOk;
}

bool ZOLGmoUtilitiesBody::IsAClosedWire(const ZOLISpecObject_var& feature)
{
    const ZOLBody* body = GetFirstBody(feature);
    // The order matters: a ZOLWire is built only from a body that has passed IsWire.
    return body && ZOLWire::IsWire(*body) && ZOLWire(*body).IsClosed();
}

bool ZOLGmoUtilitiesBody::IsThisPointOnThatCurve(const ZOLBody* point, const ZOLBody* curve)
{
    const auto position = point ? ZOLGeoQueries::AsPoint(*point) : std::nullopt;
    // The position is dereferenced last, after the tests for a body that is not a point and for a
    // curve without cells.
    return position && FirstCellOf(curve) && ZOLGeoQueries::IsOn(*curve, *position);
}

ZOLStatus ZOLGmoUtilitiesBody::EstimateFirstCellCenter(const ZOLBody* body, ZOLMathPoint& center)
{
    const ZOLCell* cell = FirstCellOf(body);
    if (!cell)
        return kFail;
    center = cell->EstimateCenter();
    return kOk;
}

ZOLStatus ZOLGmoUtilitiesBody::GetFirstCellCenterAndNormal(const ZOLBody* body, ZOLMathPoint& center,
                                                           ZOLMathDirection& normal)
{
    if (Failed(EstimateFirstCellCenter(body, center)))
        return kFail;
    // A face gives its surface normal at the estimated centre. An edge has no single normal, so
    // any direction orthogonal to the tangent at half its length is taken. For other cells, such
    // as a vertex, normal keeps the caller's value although the status is kOk.
    if (const auto* face = ZOLSysDynamicCast<ZOLFace>(FirstCellOf(body)))
        normal = face->GetSurface().GetNormalAt(center);
    else if (const auto* edge = ZOLSysDynamicCast<ZOLEdge>(FirstCellOf(body)))
        normal = edge->GetCurve().EvalTangent(edge->GetCurve().GetLength() / 2).AnyOrthogonal();
    return kOk;
}

ZOLBody* ZOLGmoUtilitiesBody::GetBodyFromMathPoint(ZOLGeoFactory* factory, const ZOLMathPoint& point)
{
    return factory ? factory->Add(ZOLShapes::Point(point)) : nullptr;
}

ZOLStatus ZOLHUXUtilitiesBody::GetMathPointFromVertex(const ZOLCell* vertex, ZOLMathPoint& point)
{
    // GetMathPointFromBody may pass a null cell, so this test also guards the dereference below.
    if (!ZOLSysDynamicCast<ZOLVertex>(vertex))
        return kFail;
    point = vertex->EstimateCenter();
    return kOk;
}

ZOLStatus ZOLHUXUtilitiesBody::GetMathPointFromBody(const ZOLBody* body, ZOLMathPoint& point)
{
    return GetMathPointFromVertex(FirstCellOf(body), point);
}

ZOLStatus ZOLGmoTopologicalTools::GetBody(const ZOLISpecObject_var& feature, ZOLBody*& body)
{
    // Written on failure too: after kFail the caller's pointer is null, not its former value.
    body = ZOLGmoUtilitiesBody::GetFirstBody(feature);
    return body ? kOk : kFail;
}

ZOLStatus ZOLGmoTopologicalTools::EstimateCenter(const ZOLDomain* domain, ZOLMathPoint& center)
{
    if (!domain)
        return kFail;
    // Takes the middle cell, counting from 1: the third of five, the second of four, the only one
    // of one.
    center = domain->GetCell((domain->GetNbCells() + 1) / 2)->EstimateCenter();
    return kOk;
}

ZOLStatus ZOLGmoTopologicalTools::GetCenterOfGravity(const ZOLDomain* domain, ZOLMathPoint& center)
{
    // The assignment follows the computation, so center is unchanged when that raises. A null
    // domain fails without going through StatusOf, and so without an error to look up.
    return domain ? StatusOf([&] { center = ZOLGeoQueries::CenterOfGravity(*domain); }) : kFail;
}

void ZOLGmoTopologicalTools::Remove(ZOLBody*& body)
{
    // The caller's pointer is cleared first and in every case, even when the body is in no
    // container and nothing is removed.
    const ZOLBody* removed = std::exchange(body, nullptr);
    if (removed && removed->GetContainer())
        removed->GetContainer()->Remove(removed);
}

ZOLBody* ZOLGmoUtilitiesOperators::Project(ZOLGeoFactory* factory, const ZOLBody* point, const ZOLBody* support,
                                           const ZOLMathDirection* direction)
{
    const auto position = point ? ZOLGeoQueries::AsPoint(*point) : std::nullopt;
    if (!factory || !position || !FirstCellOf(support))
        return nullptr;
    const std::vector<ZOLMathPoint> projections = ZOLGeoQueries::Project(*support, *position, direction);
    // A point may have several projections on the support; they all go into one body. When there
    // are none the result is null, not an empty body.
    return projections.empty() ? nullptr : factory->Add(ZOLShapes::Points(projections));
}

ZOLStatus ZOLGmoUtilitiesOperators::CanBeFullyLaidDown(const ZOLBody* body, const ZOLBody* support,
                                                       ZOLLayDownDiagnostic& diagnostic, double tolerance)
{
    if (!FirstCellOf(body) || !FirstCellOf(support))
        return kFail;
    // The default resolution is the lower bound: a tolerance of 0 still accepts points within that
    // resolution.
    const double limit = std::max(tolerance, ZOLGetDefaultTolerance().ResolutionForLengthTest());
    // Each cell is judged by one point, its estimated centre, and by that point's distance to the
    // nearest one on the support.
    const auto liesOnSupport = [&](const ZOLCell* cell) {
        const ZOLMathPoint point = cell->EstimateCenter();
        return ZOLGeoQueries::Nearest(*support, point).point.DistanceTo(point) <= limit;
    };
    return StatusOf([&] {
        // diagnostic is written only when every vertex and edge passes; otherwise it keeps the
        // caller's value and the status is still kOk. Callers must therefore set it to another
        // value beforehand.
        if (std::ranges::all_of(body->GetAllCells(0), liesOnSupport) &&
            std::ranges::all_of(body->GetAllCells(1), liesOnSupport))
            diagnostic = ZOLLayDownDiagnostic::LaidDown;
    });
}

ZOLStatus ZOLHUXGetNormale(const ZOLISpecObject_var& surface, ZOLMathPoint& point, ZOLMathDirection& normal)
{
    const ZOLBody* body = ZOLGmoUtilitiesBody::GetFirstBody(surface);
    // Insisting on a face keeps out the edge case of GetFirstCellCenterAndNormal, which would give
    // an arbitrary orthogonal direction.
    if (!ZOLSysDynamicCast<ZOLFace>(FirstCellOf(body)))
        return kFail;
    return ZOLGmoUtilitiesBody::GetFirstCellCenterAndNormal(body, point, normal);
}

ZOLGeometry* ZOLHUXGetGeoFromBody(const ZOLBody* body, int index)
{
    // index counts from 0 but domains and cells count from 1: with three domains, 0 to 2 are
    // accepted and 2 reads domain 3.
    if (!body || index < 0 || index >= body->GetNbDomains())
        return nullptr;
    return body->GetDomain(index + 1)->GetCell(1)->GetGeometry();
}

ZOLGeoFactory* ZOLHUXGetCurrentGeoFactory(const ZOLISpecObject_var& feature)
{
    return ZOLGmoUtilitiesBody::GetGeoFactory(feature);
}
