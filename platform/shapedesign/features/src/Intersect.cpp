/*
 * Computes the points where a straight wire meets a surface and keeps one of them as the feature's
 * result. Build and the preview both take their points from SolutionsOf, so the position of a
 * point in the preview is the number to pass to SetSolution. Nothing is cached: the points are
 * computed again from the "Line" and "Surface" inputs at each call.
 */
#include "platform/shapedesign/features/ZOLIHUXIntersect.h"

#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXPreviewMultiple.h"

#include <vector>

namespace {

ZOLMathLine LineOf(const ZOLFeature& intersect)
{
    const auto line = ZOLGeoQueries::AsLine(intersect.RequireBody("Line"));
    if (!line)
        ZOLError::Raise("The stand-in platform computes only the intersection of a line with a surface.");
    return *line;
}

std::vector<ZOLMathPoint> SolutionsOf(const ZOLFeature& intersect)
{
    const ZOLBody& segment = intersect.RequireBody("Line");
    std::vector<ZOLMathPoint> points = ZOLGeoQueries::Intersect(intersect.RequireBody("Surface"), LineOf(intersect));
    // LineOf gives a line without ends, so points beyond the wire are dropped. A wire from Z = 0
    // to 10 has no solution on the plane Z = 15.
    std::erase_if(points, [&](const ZOLMathPoint& point) { return !ZOLGeoQueries::IsOn(segment, point); });
    return points;
}

ZOLBody_var Build(ZOLFeature& intersect)
{
    const std::vector<ZOLMathPoint> points = SolutionsOf(intersect);
    const int solution = intersect.GetInteger("Solution");
    // Tested before the index, so that a line that misses the surface gets its own message.
    if (points.empty())
        ZOLError::Raise("The line does not meet the surface.");
    // Solutions count from 0: with two points, 0 and 1 are valid and 2 raises.
    if (solution < 0 || solution >= std::ssize(points))
        ZOLError::Raise("The chosen solution no longer exists.");
    return ZOLShapes::Point(points[solution]);
}

const ZOLFeatureType intersectType({.name = strHUXIntersect, .stem = "Intersect", .build = Build});

class Intersect : public ZOLExtension<ZOLIHUXIntersect, ZOLFeature>
{
public:
    void SetLine(const ZOLISpecObject_var& line) override { Self().Set("Line", line); }
    void SetSurface(const ZOLISpecObject_var& surface) override { Self().Set("Surface", surface); }
    void SetSolution(int solution) override { Self().Set("Solution", solution); }
};

class Solutions : public ZOLExtension<ZOLIHUXPreviewMultiple, ZOLFeature>
{
public:
    int GetSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& orientations) override
    {
        // Computed before anything is appended, so an error here leaves the caller's lists
        // unchanged. No solution is not an error, as it is in Build, but gives 0.
        const std::vector<ZOLMathPoint> points = SolutionsOf(Self());
        for (const ZOLMathPoint& point : points) {
            const ZOLMathDirection normal = ZOLGeoQueries::NormalAt(Self().RequireBody("Surface"), point);
            // A line along (0, 0, -1) through a surface with normal (0, 0, 1) gives -1. A line
            // that only touches the surface has a product of 0 and counts as 1.
            orientations.push_back(normal.Dot(LineOf(Self()).GetDirection()) < 0.0 ? -1 : 1);
            bodies.Append(Self().GetFeatContainer()->GetGeoFactory()->Add(ZOLShapes::Point(point)));
        }
        return static_cast<int>(points.size());
    }
};

const ZOLExtensionRow<Intersect> intersectRow{strHUXIntersect};
const ZOLExtensionRow<Solutions> solutionsRow{strHUXIntersect};

} // namespace

// The feature comes without inputs; its line and surface must be set before it can be updated.
ZOLIHUXIntersect_var ZOLCreateIntersect(const ZOLIContainer_var& container)
{
    return intersectType.Create(container);
}
