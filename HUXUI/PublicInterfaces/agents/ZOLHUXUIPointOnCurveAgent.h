#pragma once

#include "Quillon.h"

#include "platform/geometry/ZOLTopOperators.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"

/// A feature agent that accepts only the points which lie on a curve.
///
/// Give it its types as for any point input, then the curve; without one it refuses everything. With a factory it also
/// accepts bare geometric points, such as the end of a line.
class QUILLON_API ZOLHUXUIPointOnCurveAgent : public ZOLHUXUIFeatureAgent
{
    ZOL_DECLARE_CLASS(ZOLHUXUIPointOnCurveAgent);

    using ZOLHUXUIFeatureAgent::ZOLHUXUIFeatureAgent;

    void SetCurve(const ZOLISpecObject_var& curve) { _Curve = curve; }
    /// Takes the geometry factory of the feature's document; a null feature clears it.
    void SetFactory(const ZOLISpecObject_var& feature);

    ZOLPathElement_var ExtraCheckPath(ZOLPathElement* path, int typeIndex) override;

private:
    bool IsOnCurve(const ZOLBody* point) const;
    bool IsOnCurve(const ZOLPoint& point, const ZOLISpecObject_var& owner);
    ZOLStatus CreateVertexSilently(const ZOLPoint& point, const ZOLGeoFactory* container, ZOLBody*& body);

    ZOLISpecObject_var _Curve;
    ZOLGeoFactory_var _GeoFactory;
    ZOLTopData _TopData;
};
