/*
 * Builds points, lines and extrusions with one factory, on a document made anew for each test, and
 * compares what they compute with values that can be worked out by hand. A feature is created,
 * given its inputs and values, and updated when its result is asked for: the helpers that read a
 * shape or an error id run the update themselves, so a test can change a feature and simply ask
 * again. The later tests turn to changes of type, removal, replacement and transactions on the
 * same elements.
 */
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/model/ZOLTransactions.h"
#include "platform/model/host/ZOLDocument.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "tests/support/CleanTest.h"
#include "tests/support/Near.h"

namespace {

using Elements = ZOLListValZOLISpecObject_var;
using PointType = ZOLHUXPointType;
using LineType = ZOLHUXLineType;

class Constructions : public CleanTest
{
protected:
    ZOLISpecObject_var Insert(const ZOLISpecObject_var& feature)
    {
        ZOLIHUXProceduralView_var(feature)->InsertInProceduralView();
        feature->Update();
        return feature;
    }

    ZOLISpecObject_var At(double x, double y, double z) { return Insert(factory->CreatePoint({x, y, z})); }
    ZOLICkeParm_var Value(double value) { return ZOLCreateParameter(nullptr, ZOLCke::Magnitude::Real, "Value", value); }

    ZOLIHUXDirection_var Along(const ZOLMathVector& vector)
    {
        const ZOLIHUXDirection_var direction = factory->CreateDirection();
        direction->SetComponents(vector);
        return direction;
    }

    // Values go to the parameters numbered from 1, after the type has its inputs. The null stands
    // where ChangeType can write which inputs it used. The point is not inserted in the procedural
    // view here.
    ZOLIHUXPoint_var Point(PointType type, const Elements& inputs, std::vector<double> values = {})
    {
        const ZOLIHUXPoint_var point = factory->CreatePoint(type);
        point->ChangeType(type, inputs, nullptr);
        for (int index = 1; const double value : values)
            point->SetParameter(index++, Value(value));
        return point;
    }

    // What the lengths mean depends on the type: between two points, 1 and 2 lengthen the line
    // beyond both ends, while on a normal they are the distances from the point at which it starts
    // and ends.
    ZOLIHUXLine_var Line(LineType type, const Elements& inputs, double start, double end)
    {
        const ZOLIHUXLine_var line = factory->CreateLine(type);
        line->ChangeType(type, inputs, nullptr);
        line->SetLengths(Value(start), Value(end));
        return line;
    }

    // Throws the feature's own update error, so a failed construction ends the test with its
    // reason instead of going on to read a body.
    static const ZOLBody& Built(const ZOLISpecObject_var& feature)
    {
        if (Failed(feature->Update()))
            throw *ZOLIUpdateError_var(feature)->GetUpdateError();
        return *feature->GetBody();
    }

    static ZOLMathPoint Where(const ZOLISpecObject_var& point) { return *ZOLGeoQueries::AsPoint(Built(point)); }

    // Evaluates the wire at length 0 and at its full length, so the direction of the line is
    // checked too. A wrong start is returned at once, without a look at the end.
    static testing::AssertionResult Runs(const ZOLISpecObject_var& line, const ZOLMathPoint& from,
                                         const ZOLMathPoint& to)
    {
        const ZOLWire wire(Built(line));
        const testing::AssertionResult start = Near(wire.EvalPoint(0), from);
        return start ? Near(wire.EvalPoint(wire.GetLength()), to) : start;
    }

    static unsigned FailureOf(const ZOLISpecObject_var& feature)
    {
        return Failed(feature->Update()) ? ZOLIUpdateError_var(feature)->GetUpdateError()->GetId() : 0;
    }

    // Members are made in the order of their declaration: the factory needs the document, At and
    // Insert need the factory, and the segment and the cylinder need the origin.
    ZOLDocument document;
    ZOLIHUXFactory_var factory = document.GetContainer();
    ZOLISpecObject_var xy = document.Find("xy plane");
    ZOLISpecObject_var origin = At(0, 0, 0);
    ZOLISpecObject_var circle = Insert(factory->CreateDatum(*ZOLShapes::Arc({}, 10)));
    ZOLISpecObject_var segment = Insert(factory->CreateLine(origin, At(40, 0, 0)));
    ZOLISpecObject_var cylinder = Insert(factory->CreateCylinder(origin, Along(ZOLMathK), 10, 30, 0));
};

TEST_F(Constructions, PointsOfEveryType)
{
    EXPECT_TRUE(Near(Where(Point(PointType::Coordinates, {At(1, 1, 1)}, {1, 2, 3})), {2, 3, 4}));
    EXPECT_TRUE(Near(Where(Point(PointType::OnPlane, {xy, At(1, 1, 9)}, {2, 3})), {3, 4, 0}));
    // With a surface as the reference, the plane point (30, 0) is brought to the nearest place on
    // the cylinder, at x = 10.
    EXPECT_TRUE(Near(Where(Point(PointType::OnPlane, {xy, cylinder}, {30, 0})), {10, 0, 0}));
    EXPECT_TRUE(Near(Where(Point(PointType::Center, {circle})), ZOLMathO));
    EXPECT_TRUE(Near(Where(Point(PointType::Between, {origin, At(8, 4, 0)}, {0.25})), {2, 1, 0}));
    // The middle is taken along the cylinder: half a quarter turn is 45 degrees, so x = y = 10 /
    // sqrt(2) = sqrt(50). The straight middle, (5, 5, 5), would lie inside.
    EXPECT_TRUE(Near(Where(Point(PointType::Between, {At(10, 0, 5), At(0, 10, 5), cylinder}, {0.5})),
                     {std::sqrt(50), std::sqrt(50), 5}));

    // Without a direction the inputs are incomplete. An arc of -5 pi on a radius of 10 is a
    // quarter turn against the direction.
    const auto onSurface = Point(PointType::OnSurface, {cylinder, At(10, 0, 5)}, {-5 * kPi});
    EXPECT_FALSE(onSurface->AreInputsSpecified());
    onSurface->SetDirection(Along(ZOLMathJ));
    EXPECT_TRUE(Near(Where(onSurface), {0, -10, 5}));

    // The circle has a tangent along x at (0, 10, 0) and at (0, -10, 0); the one expected is where
    // it runs the same way as the segment.
    const auto tangent = Point(PointType::Tangent, {circle});
    tangent->SetDirection(factory->CreateDirection(segment));
    EXPECT_TRUE(Near(Where(tangent), {0, -10, 0}));
}

TEST_F(Constructions, APointOnCurveIsMeasuredInFourWays)
{
    const ZOLIHUXPointOnCurve_var point = Point(PointType::OnCurve, {circle}, {5 * kPi});
    EXPECT_TRUE(Near(Where(point), {0, 10, 0}));
    // A straight distance of 10 is a chord as long as the radius, hence 60 degrees: (10 cos 60, 10
    // sin 60) = (5, sqrt(75)).
    point->SetMeasure(ZOLHUXCurveMeasure::Euclidean);
    point->SetParameter(1, Value(10));
    EXPECT_TRUE(Near(Where(point), {5, std::sqrt(75), 0}, 1e-6));

    // The value 10 stays and now counts along (1, 1, 0): x on the segment goes x / sqrt(2) that
    // way, so x = 10 sqrt(2) = sqrt(200).
    point->SetInput(1, segment);
    point->SetLengthType(ZOLHUXCurveLengthType::AlongDirection);
    point->SetDirection(Along({1, 1, 0}));
    EXPECT_TRUE(Near(Where(point), {std::sqrt(200), 0, 0}, 1e-6));

    // The value is still 10, and ten times the length lies off the segment. With 0.25 and
    // inverted, it counts from the far end: 40 - 0.25 * 40 = 30.
    point->SetLengthType(ZOLHUXCurveLengthType::Ratio);
    point->SetMeasure(ZOLHUXCurveMeasure::Geodesic);
    EXPECT_EQ(FailureOf(point), ZOLMfErrUpdate::Impossible);
    point->SetParameter(1, Value(0.25));
    point->SetOrientation(ZOLHUXOrientation::Inverted);
    EXPECT_TRUE(Near(Where(point), {30, 0, 0}));
}

TEST_F(Constructions, LinesOfEveryType)
{
    const auto top = At(0, 0, 20);
    EXPECT_TRUE(Runs(Line(LineType::PointPoint, {origin, top}, 1, 2), {0, 0, -1}, {0, 0, 22}));
    EXPECT_TRUE(Runs(Line(LineType::Normal, {cylinder, At(0, 10, 5)}, 1, 2), {0, 11, 5}, {0, 12, 5}));
    EXPECT_TRUE(Runs(Line(LineType::Tangent, {circle, At(10, 0, 0)}, 0, 2), {10, 0, 0}, {10, 2, 0}));

    const ZOLIHUXLineAngle_var angled = Line(LineType::Angle, {segment, xy, origin}, 0, 5);
    angled->SetAngle(Value(90));
    EXPECT_TRUE(Runs(Insert(angled), ZOLMathO, {0, 5, 0}));
    const auto bisecting = Line(LineType::Bisecting, {segment, angled}, 0, std::sqrt(2));
    EXPECT_TRUE(Runs(bisecting, ZOLMathO, {1, 1, 0}));
    bisecting->SetSolution(1);
    EXPECT_TRUE(Runs(bisecting, ZOLMathO, {1, -1, 0}));

    // Symmetry takes the start from the end length, 20 - 3 = 17, over the given 0. An up-to
    // element for the start then wins over symmetry, and the end stays at 23.
    const ZOLIHUXLinePtDir_var directed = Line(LineType::PointDirection, {top}, 0, 3);
    directed->SetDirection(factory->CreateDirection(xy));
    directed->SetSymmetry(true);
    EXPECT_TRUE(Runs(directed, {0, 0, 17}, {0, 0, 23}));
    directed->SetInput(ZOLHUXLineInput::kStartUpTo, xy);
    EXPECT_TRUE(Runs(directed, ZOLMathO, {0, 0, 23}));

    EXPECT_EQ(FailureOf(Line(LineType::PointPoint, {origin}, 0, 0)), ZOLMfErrUpdate::MissingInput);
    // The second point is another feature at the same place, so no input is missing and it is the
    // geometry that fails.
    EXPECT_EQ(FailureOf(Line(LineType::PointPoint, {origin, At(0, 0, 0)}, 0, 0)), ZOLMfErrUpdate::Impossible);
    EXPECT_EQ(FailureOf(Line(LineType::BiTangent, {circle, segment}, 0, 0)), ZOLMfErrUpdate::NotComputed);
}

TEST_F(Constructions, ChangingTypeKeepsTheInputsThatSuitAndSwapsTheInterface)
{
    const ZOLIHUXLine_var line = Line(LineType::Tangent, {circle, origin}, 0, 1);
    std::array<int, 6> combination{};
    // An entry tells which offered element, counted from 1, fills that input, and 0 that none
    // does: the plane, offered third, comes first, the origin second, and the circle is left out.
    line->ChangeType(LineType::Normal, {circle, origin, xy}, combination.data());
    EXPECT_EQ(combination, (std::array{3, 2, 0, 0, 0, 0}));
    EXPECT_TRUE(ZOLIHUXLineNormal_var(line));
    EXPECT_FALSE(ZOLIHUXLineTangency_var(line));
    // The segment starts at the origin, so a point on it as the origin's reference would make the
    // origin depend on itself.
    EXPECT_FALSE(ZOLIHUXPoint_var(origin)->Accepts(ZOLHUXPointInput::kReference,
                                                   Insert(Point(PointType::OnCurve, {segment}, {1}))));
}

TEST_F(Constructions, AnExtrusionGoesByLengthsOrUpToAnElement)
{
    // A set counts several vertices at one height once. Sets are compared exactly, with no
    // tolerance.
    const auto heights = [](const ZOLISpecObject_var& feature) {
        std::set<double> found;
        for (const ZOLCell* vertex : Built(feature).GetAllCells(0))
            found.insert(vertex->EstimateCenter().GetZ());
        return found;
    };
    const ZOLIHUXExtrude_var extrude = factory->CreateExtrude(circle, factory->CreateDirection(xy), 20, 5);
    extrude->SetOrientation(ZOLHUXOrientation::Inverted);
    EXPECT_EQ(heights(extrude), (std::set{-20.0, 5.0}));

    extrude->SetLimitType(1, ZOLHUXFeatureLimitType::UpToElement);
    EXPECT_FALSE(extrude->AreInputsSpecified());
    // The offset of 1 goes on past the point, from -7 to -8, and symmetry mirrors that to 8 in
    // place of the length 5.
    extrude->SetUpToElement(1, At(0, 0, -7));
    extrude->SetContext(ZOLHUXFeatureContextType::Volume);
    ZOLIParmAsStored_var(extrude->GetUpToOffset(1))->SetStoredValue(1);
    extrude->SetSymmetry(true);
    EXPECT_EQ(heights(extrude), (std::set{-8.0, 8.0}));
    EXPECT_TRUE(ZOLIMfTriDimResult_var(extrude));

    extrude->SetUpToElement(1, cylinder);
    EXPECT_EQ(FailureOf(extrude), ZOLMfErrUpdate::NotComputed);
}

TEST_F(Constructions, AContextualInputGoesWithItsLastUser)
{
    const auto end = At(0, 5, 0);
    ZOLIMmiContextualManager_var(end)->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
    const auto first = Insert(factory->CreateLine(origin, end)), second = Insert(factory->CreateLine(end, origin));
    // The second line still uses the point, so it has to stay until that line goes too.
    QuillonServices::Remove(first);
    EXPECT_TRUE(end->GetFather());
    QuillonServices::Remove(second);
    EXPECT_FALSE(end->GetFather());
    EXPECT_TRUE(origin->GetFather());
}

TEST_F(Constructions, ARemovedInputIsMissingFromItsUsersUntilTheyAreGivenAnother)
{
    const auto end = At(0, 5, 9);
    const ZOLIHUXLine_var line = Insert(factory->CreateLine(origin, end));
    const ZOLIHUXExtrude_var extrude = factory->CreateExtrude(circle, factory->CreateDirection(xy), 20, 5);
    extrude->SetLimitType(1, ZOLHUXFeatureLimitType::UpToElement);
    extrude->SetUpToElement(1, end);
    Insert(extrude);
    ASSERT_EQ(FailureOf(extrude), 0U);
    const std::string before = document.Print();
    ZOLTransactions& transactions = document.GetTransactions();
    const ZOLTransactions::Id removal = transactions.Begin();

    QuillonServices::Remove(end);
    for (const ZOLISpecObject_var& user : {ZOLISpecObject_var(line), ZOLISpecObject_var(extrude)}) {
        EXPECT_FALSE(ZOLFeature::Of(user)->ListInputs().Contains(end)) << user->GetDisplayName().Std();
        EXPECT_EQ(FailureOf(user), ZOLMfErrUpdate::MissingInput) << user->GetDisplayName().Std();
    }
    EXPECT_EQ(ZOLIUpdateError_var(line)->GetUpdateError()->GetDiagnostic(), "The input \"Point 2\" is missing.");
    extrude->SetUpToElement(1, At(0, 0, 7));
    EXPECT_EQ(FailureOf(extrude), 0U) << "its up-to element given again";

    // Aborting also takes back the new point and limit given after Begin, so the whole print has
    // to match.
    transactions.Abort(removal);
    EXPECT_EQ(document.Print(), before);
}

TEST_F(Constructions, ADatumKeepsItsShapeAndAnInvertedLineRunsBack)
{
    Elements datums;
    // The datum is made before the changes and keeps 0 to 40, while the segment follows its new
    // start at 5 and, inverted, runs back from 40.
    ZOLIHUXDatum_var(segment)->ConvertToDatum(datums);
    ZOLIOrientationFlag_var(segment)->SetOrientationFlag(true);
    ZOLGmoUtilitiesServices::Replace(segment, segment);
    ZOLGmoUtilitiesServices::Replace(origin, At(5, 0, 0));
    EXPECT_TRUE(Runs(segment, {40, 0, 0}, {5, 0, 0}));
    EXPECT_TRUE(Runs(datums[1], ZOLMathO, {40, 0, 0}));
    EXPECT_EQ(ZOLIHUXLine_var(datums[1])->GetLineType(), LineType::Explicit);
}

} // namespace
