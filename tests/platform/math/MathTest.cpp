/*
 * Checks the vector, frame, transformation and box types on cases small enough to work out by
 * hand, with weight on degenerate input: zero, huge, parallel, left-handed, singular and empty.
 * Most round trips go there and back, so a wrong convention on one side alone shows up.
 */
#include "platform/core/ZOLError.h"
#include "platform/math/ZOL4x4Matrix.h"
#include "platform/math/ZOLMathBox.h"
#include "tests/support/Near.h"

TEST(Math, CoordinateSystemsAgreeOnAPoint)
{
    const ZOLMathPoint point(0, -3, 3);
    double radius = 0, angle = 0, third = 0;
    ZOLMathPoint back;

    point.GetCylindricalCoord(radius, angle, third);
    EXPECT_TRUE(Near(ZOLMathVector(radius, angle, third), {3, -kPi / 2, 3}));
    back.SetCylindricalCoord(radius, angle, third);
    EXPECT_TRUE(Near(back, point));

    point.GetSphericalCoord(radius, angle, third);
    EXPECT_TRUE(Near(ZOLMathVector(radius, angle, third), {std::sqrt(18.0), -kPi / 2, kPi / 4}));
    back.SetSphericalCoord(radius, angle, third);
    EXPECT_TRUE(Near(back, point));
}

TEST(Math, DirectionsAndFramesStayOrthonormalWhateverTheyAreGiven)
{
    EXPECT_TRUE(Near(ZOLMathDirection(0, 0, 0), ZOLMathI));
    // The squares of these numbers overflow a double, so the vector has to be scaled down before
    // its length is taken.
    EXPECT_TRUE(Near(ZOLMathDirection(0, 3e200, 4e200), {0, 0.6, 0.8}));
    EXPECT_TRUE(Near(ZOLMathPlane(ZOLMathO, ZOLMathI, {5, 5, 0}).GetSecondDirection(), ZOLMathJ));
    // The second direction is parallel to the first and gives no plane, so another one has to be
    // chosen.
    EXPECT_TRUE(Near(ZOLMathPlane(ZOLMathO, ZOLMathK, ZOLMathK).GetSecondDirection(), ZOLMathI));
    EXPECT_TRUE(Near(ZOLMathPlane(ZOLMathO, {0, -2, 0}).GetNormal(), -ZOLMathJ));

    const ZOLMathAxis leftHanded({1, 1, 1}, ZOLMathJ, ZOLMathI, ZOLMathK);
    // The axes keep their order: (1, 1, 1) + 1 along Y + 2 along X + 3 along Z is (3, 2, 4).
    EXPECT_TRUE(Near(leftHanded.ToAbsolute({1, 2, 3}), {3, 2, 4}));
    EXPECT_TRUE(Near(leftHanded.ToLocal({3, 2, 4}), {1, 2, 3}));
}

TEST(Math, LinesMeetPlanesAndLinesUnlessParallel)
{
    const ZOLMathPlane plane({1, 0, 5}, ZOLMathK);
    const ZOLMathLine slanted(ZOLMathO, ZOLMathVector(1, 0, 1));
    EXPECT_TRUE(Near(Intersect(plane, slanted).value(), {5, 0, 5}));
    EXPECT_FALSE(Intersect(plane, ZOLMathLine()));

    EXPECT_NEAR(ZOLMathLine().ParameterNearest({{7, 2, 3}, ZOLMathK}).value(), 7, 1e-12);
    EXPECT_FALSE(ZOLMathLine().ParameterNearest({{7, 2, 3}, -ZOLMathI}));
    // The parts along Z are ignored: seen from above, (1, 0) turns to (1, -1), 45 degrees
    // clockwise.
    EXPECT_NEAR(ZOLMathVector(1, 0, 9).SignedAngleTo({1, -1, 4}, ZOLMathK), -kPi / 4, 1e-12);
}

TEST(Math, TransformationsComposeAndInvert)
{
    const auto turn = ZOLMathTransformation::Rotation({{1, 0, 0}, ZOLMathK}, kPi / 2);
    const ZOLMathTransformation doubledAndMirrored({2 * ZOLMathI, 2 * ZOLMathJ, -2 * ZOLMathK}, {0, 0, 4});
    const auto all = doubledAndMirrored * turn;

    // The right-hand factor acts first: the turn about (1, 0, 0) takes the point to (1, 1, 0),
    // then doubling and the shift give (2, 2, 4).
    EXPECT_TRUE(Near(all * ZOLMathPoint(2, 0, 0), {2, 2, 4}));
    EXPECT_TRUE(Near(all.Inverse() * ZOLMathPoint(2, 2, 4), {2, 0, 0}));
    EXPECT_TRUE(Near((ZOL4x4Matrix(all).Inverse() * ZOLMathPointf(2, 2, 4)).ToDouble(), {2, 0, 0}, 1e-6));
    // A mirror still counts as a similitude, and its scale is positive.
    EXPECT_TRUE(all.IsSimilitude());
    EXPECT_NEAR(all.GetScale(), 2, 1e-12);
    EXPECT_FALSE(ZOLMathTransformation({ZOLMathI, ZOLMathJ, 2 * ZOLMathK}, {}).IsSimilitude());
    // Two equal columns flatten space, so there is no inverse.
    EXPECT_THROW(ZOLMathTransformation({ZOLMathI, ZOLMathJ, ZOLMathJ}, {}).Inverse(), ZOLError);
}

// Commands built on an earlier package make these; the package keeps them.
TEST(Math, ScalingsReflectionsAndBoxesOfEarlierPackagesStillWork)
{
    const auto mirror = ZOLMathTransformation::Reflection({{0, 0, 1}, ZOLMathK});
    const auto doubledAndMirrored = ZOLMathTransformation::Scaling(ZOLMathO, 2) * mirror;
    // The mirror at z = 1 takes 3 to -1, and doubling gives -2.
    EXPECT_TRUE(Near(doubledAndMirrored * ZOLMathPoint(1, 2, 3), {2, 4, -2}));
    EXPECT_TRUE(Near(ZOLMathTransformation::Scaling({1, 1, 1}, 3) * ZOLMathPoint(1, 1, 1), {1, 1, 1}));

    const ZOLMathAxis moved = mirror * ZOLMathAxis({1, 0, 0}, ZOLMathI, ZOLMathJ, ZOLMathK);
    EXPECT_TRUE(Near(moved.GetOrigin(), {1, 0, 2}));
    EXPECT_TRUE(Near(moved.GetThirdDirection(), -ZOLMathK));

    ZOLMathBox box, other;
    // An empty box must add nothing, not a corner at the origin or at some extreme value.
    box.Add(other);
    EXPECT_TRUE(box.IsEmpty());
    other.Add({3, 4, 0});
    box.Add({0, 0, 0});
    box.Add(other);
    EXPECT_NEAR(box.GetDiagonal(), 5, 1e-12);
}
