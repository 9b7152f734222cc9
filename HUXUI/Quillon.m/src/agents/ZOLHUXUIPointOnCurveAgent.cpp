/*
 * Restricts selection to points that lie on _Curve. ExtraCheckPath hands a candidate path back
 * unchanged when its point passes and answers null when it does not. Anything that already has a
 * body is tested directly, while a bare ZOLPoint first gets a temporary vertex in _GeoFactory, so
 * SetFactory must have supplied a factory before such a point can pass.
 */
#include "agents/ZOLHUXUIPointOnCurveAgent.h"

#include "platform/core/ZOLError.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

ZOL_IMPLEMENT_CLASS(ZOLHUXUIPointOnCurveAgent, ZOLHUXUIFeatureAgent);

void ZOLHUXUIPointOnCurveAgent::SetFactory(const ZOLISpecObject_var& feature)
{
    _GeoFactory = feature ? ZOLHUXGetCurrentGeoFactory(feature) : nullptr;
}

ZOLPathElement_var ZOLHUXUIPointOnCurveAgent::ExtraCheckPath(ZOLPathElement* path, int)
{
    if (!path)
        return nullptr;
    // A ZOLPoint in the path decides alone: if it is off the curve, the features further down are
    // not tried.
    if (const ZOLPoint_var point = path->Find<ZOLPoint>())
        return IsOnCurve(*point, path->Find<ZOLISpecObject>()) ? path : nullptr;

    ZOLISpecObject_var feature = path->Find<ZOLIMfPoint>();
    if (!feature)
        feature = path->Find<ZOLIMfZeroDimResult>();
    return IsOnCurve(ZOLGmoUtilitiesBody::GetFirstBody(feature)) ? path : nullptr;
}

bool ZOLHUXUIPointOnCurveAgent::IsOnCurve(const ZOLBody* point) const
{
    const ZOLBody* curve = ZOLGmoUtilitiesBody::GetFirstBody(_Curve);
    // A body of several domains is refused even when each of them lies on the curve, since it does
    // not stand for a single point.
    return point && curve && point->GetNbDomains() == 1 && ZOLGmoUtilitiesBody::IsThisPointOnThatCurve(point, curve);
}

bool ZOLHUXUIPointOnCurveAgent::IsOnCurve(const ZOLPoint& point, const ZOLISpecObject_var& owner)
{
    if (const ZOLBody* body = ZOLGmoUtilitiesBody::GetFirstBody(ZOLISpecObject_var(&point)))
        return IsOnCurve(body);

    // A point of a feature's result is in the units of that feature's document.
    const ZOLGeoFactory* container = point.GetContainer() ? point.GetContainer() : ZOLHUXGetCurrentGeoFactory(owner);
    ZOLBody* vertex = nullptr;
    if (Failed(CreateVertexSilently(point, container, vertex)))
        return false;
    const bool onCurve = IsOnCurve(vertex);
    // Every hover comes here, so a vertex left in the factory would pile up.
    _GeoFactory->Remove(vertex);
    return onCurve;
}

ZOLStatus ZOLHUXUIPointOnCurveAgent::CreateVertexSilently(const ZOLPoint& point, const ZOLGeoFactory* container,
                                                          ZOLBody*& body)
{
    // The caller turns this failure into "not on the curve", so without a factory on either side
    // the point is merely not selectable.
    if (!container || !_GeoFactory)
        return ZOLError::GetReturn(ReturnKind::Failure);
    try {
        // Subtracting the origin gives a vector, which can be scaled. With a container scale of
        // 1000 and a factory scale of 1, a coordinate of 2 becomes 2000.
        const ZOLMathVector at = (point.GetMathPoint() - ZOLMathO) * (container->GetScale() / _GeoFactory->GetScale());
        body = ZOLXBRCreateTopPointXYZ(*_GeoFactory, _TopData, at.GetX(), at.GetY(), at.GetZ());
    } catch (const ZOLError&) {
        return ZOLError::GetReturn(ReturnKind::Failure);
    }
    return ZOLError::GetReturn(ReturnKind::Success);
}
