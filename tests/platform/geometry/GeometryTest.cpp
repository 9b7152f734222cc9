/*
 * Builds small bodies with the shape operators and checks their cells, orientation, measures and
 * refusals against values that can be worked out by hand. The fixture holds an open profile, a
 * closed one and a tube, which most tests sweep, mirror, reverse or measure. Its counting helpers
 * turn topology into plain numbers, so a shared edge that was doubled or a normal turned inwards
 * shows as a wrong count. The last test makes a factory of its own, as it checks what keeps a body
 * alive.
 */
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/geometry/ZOLTopOperators.h"
#include "tests/support/CleanTest.h"
#include "tests/support/Near.h"

#include <tuple>
#include <utility>

using namespace ZOLShapes;
using namespace ZOLGeoQueries;

namespace {

class Geometry : public CleanTest
{
protected:
    static std::vector<int> CellCounts(const ZOLBody& body)
    {
        return {body.GetAllCells(0).Size(), body.GetAllCells(1).Size(), body.GetAllCells(2).Size(),
                body.GetAllCells(3).Size()};
    }

    /// Faces of a convex solid face outwards when each facet faces away from its centre.
    static int InwardFacets(const ZOLBody& solid)
    {
        // For the square and round prisms tested here the middle of the box lies inside the solid,
        // which the comparison of directions below depends on.
        const ZOLMathPoint centre = solid.GetBoundingBox().GetCenter();
        int count = 0;
        for (const ZOLCell* face : solid.GetAllCells(2)) {
            const ZOLSurface& surface = static_cast<const ZOLFace*>(face)->GetSurface();
            for (const ZOLFacet& facet : surface.GetFacets()) {
                ZOLMathVector sum;
                for (const ZOLMathPoint& corner : facet.corners)
                    sum = sum + (corner - ZOLMathO);
                const ZOLMathPoint middle = ZOLMathO + sum / static_cast<double>(facet.corners.size());
                const ZOLMathVector outwards = middle - centre;
                // A facet counts once, whether its own normal or the surface's is wrong. A product
                // of zero counts too, so a facet with a zero normal does not pass.
                count += facet.normal.Dot(outwards) <= 0.0 || surface.GetNormalAt(middle).Dot(outwards) <= 0.0;
            }
        }
        return count;
    }

    static int FreeEdges(const ZOLBody& body)
    {
        int count = 0;
        // An edge where two faces meet bounds two cells of the body, and one on the border bounds
        // a single cell.
        for (const ZOLCell* edge : body.GetAllCells(1))
            count += edge->CountBoundedCells(body) == 1;
        return count;
    }

    const ZOLBody_var corner = Polyline({{0, 0, 0}, {30, 0, 0}, {30, 10, 0}});
    const ZOLBody_var square = Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    const ZOLBody_var tube = Cylinder({ZOLMathO, ZOLMathK}, 20, 0, 40);
};

} // namespace

TEST_F(Geometry, SweptAndCopiedCellsShareTheirBounds)
{
    const ZOLBody_var sheet = Extrusion(*corner, ZOLMathK, 5, -5);
    const ZOLBody_var moved = Transformed(*sheet, ZOLMathTransformation::Rotation({ZOLMathO, ZOLMathK}, kPi / 2));
    for (const ZOLBody_var& body : {sheet, moved}) {
        // The 3 points give 6 vertices and 3 upright edges, which with the two copies of the 2
        // profile edges make 7. The upright edge at the corner belongs to both faces, so 6 edges
        // are free. Doubling it would give 8.
        EXPECT_EQ(CellCounts(*body), (std::vector{6, 7, 2, 0}));
        EXPECT_EQ(FreeEdges(*body), 6);
    }
    EXPECT_TRUE(Near(moved->GetBoundingBox().GetLow(), {-10, 0, -5}));
    EXPECT_EQ(FreeEdges(*tube), 2) << "the seam is not a border";

    const ZOLBody_var box = SolidExtrusion(*square, ZOLMathK, 0, 4);
    EXPECT_EQ(CellCounts(*box), (std::vector{8, 12, 6, 1}));
    EXPECT_EQ(FreeEdges(*box), 0);
    EXPECT_TRUE(Near(box->GetFirstCell()->EstimateCenter(), {5, 5, 2}));
    EXPECT_EQ(CellCounts(*SolidExtrusion(*OfCell(*sheet->GetFirstCell()), ZOLMathJ, 0, 4)), CellCounts(*box));
}

TEST_F(Geometry, FacesOfASolidFaceOutwardsWhateverTheSenseOfItsProfileAndAfterAMirror)
{
    const ZOLBody_var circle = Arc({{0, 0, 0}, ZOLMathK}, 5);
    // Maps x to 40 - x. This reverses handedness, so normals carried over without a correction
    // would point inwards.
    const ZOLMathTransformation mirror({-ZOLMathI, ZOLMathJ, ZOLMathK}, {40, 0, 0});
    const std::pair<const char*, ZOLBody_var> profiles[] = {{"counter-clockwise square", square},
                                                            {"clockwise square", Reversed(*square)},
                                                            {"counter-clockwise circle", circle},
                                                            {"clockwise circle", Reversed(*circle)}};
    for (const auto& [name, profile] : profiles) {
        SCOPED_TRACE(name);
        // Along -Z from 3 to -1 the solid spans z from -3 to 1, so both the direction and the
        // order of the limits are turned round.
        for (const auto& [direction, from, to] : {std::tuple{ZOLMathK, 0.0, 4.0}, {-ZOLMathK, 3.0, -1.0}}) {
            const ZOLBody_var solid = SolidExtrusion(*profile, direction, from, to);
            EXPECT_EQ(InwardFacets(*solid), 0);
            EXPECT_EQ(InwardFacets(*Transformed(*solid, mirror)), 0);
        }
    }
}

TEST_F(Geometry, WhatCannotBeBuiltSaysWhy)
{
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {
             Segment(ZOLMathO, {0, 0, 1e-5});
         },
         "ends of the line coincide"},
        {[] {
             Point({1e300, 0, 0});
         },
         "outside the model space"},
        {[] {
             // NAN compares false with any limit, so the check has to accept what lies inside the
             // space and not merely refuse what lies outside.
             Point({NAN, 0, 0});
         },
         "outside the model space"},
        {[] { Arc({}, -1); }, "radius"},
        {[&] { Extrusion(*corner, ZOLMathI, 0, 5); }, "runs along the profile"},
        {[&] { Extrusion(*corner, ZOLMathK, 5, 5); }, "limits coincide"},
        {[&] { Extrusion(*tube, ZOLMathK, 0, 5); }, "must be a point or a curve"},
        {[&] { SolidExtrusion(*corner, ZOLMathK, 0, 5); }, "must be closed"},
        {[&] { Offset(*tube, -20); }, "as large as the radius"},
        {[&] { Offset(*Extrusion(*corner, ZOLMathK, 0, 5), 1); }, "does not compute"},
        {[&] {
             // The tube ends at z = 40, and 31 up from z = 10 passes that by 1.
             Walk(*tube, {20, 0, 10}, ZOLMathK, 31);
         },
         "beyond the edge"},
        {[&] {
             Walk(*tube, {20, 0, 10}, ZOLMathI, 1);
         },
         "normal to the surface"},
        {[&] {
             Geodesic(*Extrusion(*corner, ZOLMathK, 0, 5), ZOLMathO, {30, 10, 0});
         },
         "does not compute"},
    };
    for (const auto& [action, reason] : cases)
        EXPECT_PRED2(Contains, ErrorOf(action), reason);
}

TEST_F(Geometry, GeodesicTakesTheShortWayRoundACylinderAndWalkingItComesBack)
{
    const ZOLMathPoint from(0, 20, 5);
    const ZOLMathPoint to(20 * std::cos(-0.5), 20 * std::sin(-0.5), 35);
    const ZOLGeodesic way = Geodesic(*tube, from, to);

    // Unrolled, the tube is flat and the way is a hypotenuse. It turns from pi/2 to -0.5, which is
    // 2.07 radians or an arc of 41.4, and climbs 30, so it is about 51.1 long. The other way round
    // would turn 4.21 radians.
    EXPECT_NEAR(way.length, std::hypot(20 * (kPi / 2 + 0.5), 30), 1e-9);
    EXPECT_TRUE(Near(Walk(*tube, from, way.direction, way.length), to));
    EXPECT_TRUE(Near(NormalAt(*tube, from), ZOLMathJ));
    EXPECT_TRUE(IsOn(*Offset(*tube, 5), {0, 25, 5}));
}

TEST_F(Geometry, LinesMeetBodiesOnlyWithinTheirBounds)
{
    const ZOLMathLine through({-100, 12, 20}, ZOLMathI);
    const auto points = Intersect(*tube, through);
    ASSERT_EQ(points.size(), 2U);
    // At y = 12 on a radius of 20, x is 16 to either side, as 144 + 256 = 400. The points come in
    // order along the line.
    EXPECT_TRUE(Near(points[0], {-16, 12, 20}));
    EXPECT_TRUE(Near(points[1], {16, 12, 20}));
    EXPECT_EQ(Intersect(*tube, {{0, 20, 20}, ZOLMathI}).size(), 1U);
    EXPECT_TRUE(Intersect(*tube, {{0, 0, 41}, ZOLMathI}).empty());

    const ZOLBody_var leaning = Extrusion(*Arc({}, 20, kPi), {1, 0, 1}, 0, 40);
    // The sweep leans by (1, 0, 1), so at z = 20 the section has moved 20 along X and 16 becomes
    // 36. The half arc has no point at y = -12.
    EXPECT_TRUE(Near(Intersect(*leaning, through).at(1), {36, 12, 20}));
    EXPECT_TRUE(IsOn(*leaning, {36, 12, 20}));
    EXPECT_TRUE(Intersect(*leaning, {{0, -12, 20}, ZOLMathI}).empty());
}

TEST_F(Geometry, ProjectionGivesTheNearestFeet)
{
    const ZOLBody_var sheet = Extrusion(*corner, ZOLMathK, 0, 5);
    const ZOLMathDirection slanted(1, 1, 0);
    EXPECT_TRUE(Near(Project(*sheet, {10, 3, 2}).at(0), {10, 0, 2}));
    EXPECT_TRUE(Near(Project(*sheet, {10, 3, 2}, &slanted).at(0), {7, 0, 2}));
    EXPECT_EQ(Project(*sheet, {27, 3, 2}).size(), 2U);
    EXPECT_EQ(Project(*tube, {0, 0, 2}).size(), 2U);
    EXPECT_EQ(Project(*tube, {1, 0, 2}).size(), 1U);
    // Above the top edge at z = 5 there is no perpendicular foot, so Project gives nothing, while
    // Nearest stops at the border.
    EXPECT_TRUE(Project(*sheet, {10, 3, 9}).empty());
    EXPECT_TRUE(Near(Nearest(*sheet, {10, 3, 9}).point, {10, 0, 5}));
    EXPECT_TRUE(Near(Nearest(*Arc({}, 10, kPi), {-5, -1, 0}).point, {-10, 0, 0}));
}

TEST_F(Geometry, WireIsMeasuredAcrossItsEdges)
{
    const ZOLWire open(*corner);
    EXPECT_DOUBLE_EQ(open.AbscissaOf({33, 4, 0}), 34);
    // An open wire of length 40 runs on straight past its end. A closed one wraps instead: -4 on
    // the square is 36, which is 6 down its last edge.
    EXPECT_TRUE(Near(open.EvalPoint(45), {30, 15, 0}));
    EXPECT_TRUE(Near(ZOLWire(*square).EvalPoint(-4), {0, 4, 0}));
    EXPECT_TRUE(Near(CenterOfGravity(*corner->GetDomain(1)), {18.75, 1.25, 0}));
    EXPECT_TRUE(Near(CenterOfGravity(*tube->GetDomain(1)), {0, 0, 20}));
}

TEST_F(Geometry, ReversedBodyKeepsItsPointsAndTurnsOver)
{
    // The reversed wire starts at (30, 10, 0), goes 10 to the corner and then 5 back along the
    // long edge.
    EXPECT_TRUE(Near(ZOLWire(*Reversed(*corner)).EvalPoint(15), {25, 0, 0}));
    EXPECT_TRUE(Near(ZOLWire(*Reversed(*Arc({}, 10, kPi / 2))).EvalPoint(5 * kPi), {10, 0, 0}));
    EXPECT_TRUE(Near(NormalAt(*Reversed(*tube), {0, 20, 5}), -ZOLMathJ));
    EXPECT_TRUE(IsOn(*Offset(*Reversed(*Extrusion(*Segment(ZOLMathO, {9, 0, 0}), ZOLMathJ, 0, 9)), 2), {4, 4, -2}));
}

TEST_F(Geometry, FactoryHoldsTemporaryBodiesUntilTheyAreRemoved)
{
    const auto factory = MakeComponent<ZOLGeoFactory>();
    ZOLBody* vertex = ZOLWNPCreateVertexOperator(*factory, {}, *factory->CreatePoint({1, 2, 3})).Run();
    const ZOLBody_var other = Point({5, 2, 3});
    ZOLBody* line = ZOLIBasicBodyFactory_var(factory)->CreatePolyline({vertex, vertex, other.Get()}, {});
    // The vertex given twice adds no length; what counts is the stretch from x = 1 to x = 5.
    EXPECT_DOUBLE_EQ(ZOLWire(*line).GetLength(), 4);
    EXPECT_EQ(ZOLCensus::Take().Count("temporary bodies"), 3);

    // A weak reference does not keep the vertex, so it shows whether Remove gave up the last hold
    // on it.
    const ZOLSysWeakRef<ZOLBody> watched(vertex);
    factory->Remove(vertex);
    factory->Remove(other.Get());
    EXPECT_FALSE(watched);
    EXPECT_EQ(factory->GetObjectCount(), 1) << "the vertex takes its point along";
}
