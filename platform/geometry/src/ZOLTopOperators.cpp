/*
 * Offers body construction and measuring through a geometry factory: it creates points, vertices
 * and polylines, and finds the length between two points on a sheet. The shapes and queries do the
 * geometric work, and the results are added to the factory, which hands out the body.
 */
#include "platform/geometry/ZOLTopOperators.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/geometry/src/Limits.h"

#include <optional>

ZOL_IMPLEMENT_CLASS(ZOLSoftwareConfiguration, ZOLBaseUnknown);

namespace {

class BasicBodyFactory : public ZOLExtension<ZOLIBasicBodyFactory, ZOLGeoFactory>
{
public:
    // Uses the first cell of each body and skips null or empty entries and points that repeat the
    // one before. A, A, B gives one segment; A, B, A keeps three corners, and Polyline closes
    // them.
    ZOLBody* CreatePolyline(const ZOLListPtrZOLBody& points, const ZOLTopData&) override
    {
        ZOLPolyline corners;
        for (const ZOLBody* body : points) {
            const ZOLCell* cell = body ? body->GetFirstCell() : nullptr;
            if (cell && (corners.empty() || !Coincide(corners.back(), cell->EstimateCenter())))
                corners.push_back(cell->EstimateCenter());
        }
        // Too few corners give null here, before Polyline would raise an error.
        return corners.size() < 2 ? nullptr : Self().Add(ZOLShapes::Polyline(corners));
    }
};

const ZOLExtensionRow<BasicBodyFactory> basicBodyFactoryRow{"ZOLGeoFactory"};

ZOLMathPoint PointOf(const ZOLBody& body)
{
    const auto point = ZOLGeoQueries::AsPoint(body);
    Require(point.has_value(), "The element is not a point.");
    return *point;
}

} // namespace

ZOLBody* ZOLXBRCreateTopPointXYZ(ZOLGeoFactory& factory, const ZOLTopData&, double x, double y, double z)
{
    return factory.Add(ZOLShapes::Point({x, y, z}));
}

ZOLBody* ZOLTopVertexOperator::Run() const
{
    return _Factory->Add(ZOLShapes::OfCell(*MakeComponent<ZOLVertex>(_Point)));
}

ZOLTopVertexOperator ZOLWNPCreateVertexOperator(ZOLGeoFactory& factory, const ZOLTopData&, const ZOLPoint& point)
{
    return {factory, point};
}

std::optional<ZOLLengthFromBodyOnShell> ZOLWNPCreateLengthFromBodyOnShell(ZOLGeoFactory& factory, const ZOLBody& from,
                                                                          const ZOLBody& to, const ZOLBody& sheet)
{
    // The points are read inside the block too, so a body that is not a point also ends in an
    // empty result and not in an exception.
    try {
        const ZOLGeodesic way = ZOLGeoQueries::Geodesic(sheet, PointOf(from), PointOf(to));
        return ZOLLengthFromBodyOnShell{factory.Add(ZOLShapes::Point(way.end)), way.direction, way.length};
    } catch (const ZOLError& error) {
        ZOLError::GetReturn(ReturnKind::FromError, &error);
        return std::nullopt;
    }
}
