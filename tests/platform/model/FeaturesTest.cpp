/*
 * Tests features, their updates, the undo history and parameters on a minimal feature: a point set
 * a distance along X from another point or from the origin. Chains of such steps make results easy
 * to foresee, as the position of the last is the sum of the distances. The fixture adds steps to
 * the document's set, and a body has to be updated before its position is read. Changes made
 * between Begin and Commit or Abort form the steps of the history. The parameter tests go from
 * typed text to stored value to shown text and back.
 */
#include "platform/core/ZOLEventSubscriber.h"
#include "platform/geometry/ZOLGeoQueries.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/model/host/ZOLDocument.h"
#include "tests/support/CleanTest.h"

#include <random>

namespace {

// Counts the runs of BuildStep across the program, so a test sets it to zero before the update it
// measures.
int builds = 0;

/// A point at a distance along X from another point, or from the origin.
ZOLBody_var BuildStep(ZOLFeature& step)
{
    ++builds;
    // The input is optional, and without it the step starts at the origin. RequireBody and
    // RequireValue are for inputs that the step cannot do without.
    const ZOLMathPoint from = step.GetInput("From") ? *ZOLGeoQueries::AsPoint(step.RequireBody("From")) : ZOLMathO;
    return ZOLShapes::Point(from + step.RequireValue("Distance") * ZOLMathI);
}

const ZOLFeatureType stepType({.name = "TestStep", .stem = "Step", .build = BuildStep});

class Features : public CleanTest
{
protected:
    // Without a second argument the input is set to null, which stands for the origin. The step is
    // left out of date until something updates it.
    ZOLFeature_var AddStep(double distance, const ZOLISpecObject_var& from = nullptr)
    {
        const ZOLFeature_var step = stepType.Create(document.GetContainer());
        step->Set("From", from);
        step->Set("Distance", Length(distance));
        ZOLIPrtProceduralView_var(step)->InsertInProceduralView();
        return step;
    }

    // Makes a new parameter at each call, so two steps share one only when a test arranges it.
    ZOLICkeParm_var Length(double value)
    {
        return ZOLCreateParameter(document.GetContainer(), ZOLCke::Magnitude::Length, "Distance", value);
    }

    static ZOLIParmAsStored_var DistanceOf(const ZOLFeature_var& step) { return step->GetInput("Distance"); }
    // Needs a step that has been built, as the body is dereferenced without a check.
    static double X(const ZOLFeature_var& step) { return ZOLGeoQueries::AsPoint(*step->GetBody())->GetX(); }

    ZOLDocument document;
    ZOLTransactions& history = document.GetTransactions();
    ZOLISpecObject_var part = document.GetPart();
    ZOLFeature_var set = document.Find("Geometrical Set.1");
};

TEST_F(Features, UpdateBuildsOnlyWhatIsOutOfDateInputsFirst)
{
    const auto first = AddStep(1), second = AddStep(2, first), other = AddStep(5);
    EXPECT_EQ(second->Update(), kOk);
    EXPECT_EQ(X(second), 3);
    // Updating second built first as its input, but not other, on which it does not depend. The
    // part stays out of date until that is built too.
    EXPECT_FALSE(part->IsUpToDate());
    other->Update();
    EXPECT_TRUE(part->IsUpToDate());

    DistanceOf(first)->SetStoredValue(10);
    builds = 0;
    EXPECT_EQ(part->Update(), kOk);
    // The change reaches first and second, at 10 and 12. The third step is up to date and is not
    // built again.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(X(second), 12);
}

TEST_F(Features, ErrorsNameTheirCauseAndSpareTheRestOfTheSet)
{
    const auto first = AddStep(1), second = AddStep(2, first), third = AddStep(3, second), other = AddStep(4);
    // Closes a loop, since second already starts from first.
    first->Set("From", ZOLISpecObject_var(second));
    ZOLListValZOLISpecObject_var failures;
    EXPECT_EQ(set->Update(failures), kFail);
    // One failure for the whole loop: third, which hangs on it, is not listed as a cause of its
    // own.
    ASSERT_EQ(failures.Size(), 1);
    EXPECT_EQ(ZOLFeature::Of(failures[1])->GetError()->GetId(), ZOLMfErrUpdate::Cycle);
    EXPECT_TRUE(other->IsUpToDate());

    first->Remove();
    third->Update();
    EXPECT_EQ(second->GetError()->GetDiagnostic(), "Its input Step.1 has been deleted.");
    // The message for third points to its input, not to the deleted step two places up.
    EXPECT_EQ(third->GetError()->GetId(), ZOLMfErrUpdate::InputInError);

    second->Set("From", {});
    EXPECT_EQ(part->Update(), kOk);
    // With its input cleared, second stands at 2 from the origin, and third 3 further on.
    EXPECT_EQ(X(third), 5);
    EXPECT_FALSE(third->GetError());
}

TEST_F(Features, ALongChainNeedsNoDeepStack)
{
    const ZOLFeature_var first = AddStep(1);
    ZOLFeature_var last = first;
    // An update that called itself for each input would be thousands of calls deep here. The
    // second update also takes the change of the first distance down the whole chain. The sum goes
    // from 5000 to 5001.
    for (int count = 1; count < 5000; ++count)
        last = AddStep(1, last);
    last->Update();
    DistanceOf(first)->SetStoredValue(2);
    last->Update();
    EXPECT_EQ(X(last), 5001);
}

TEST_F(Features, AnyRunOfChangesIsUndoneAndRedoneExactly)
{
    // The fixed seed makes a failing run come back when the same program is run again.
    std::mt19937 random(7);
    // Children are numbered from 1. The set must not be empty, for the remainder by zero is
    // undefined; this is why a step is added before the loop and the removal below spares the last
    // two.
    const auto any = [&] { return set->GetChild(1 + static_cast<int>(random() % set->GetNumberOfChildren())); };
    // The same feature may be picked twice in one change, so inputs can form loops and a feature
    // can be moved next to itself. Such changes may fail, but have to be undone exactly all the
    // same.
    const std::function<void()> changes[] = {
        [&] { AddStep(random() % 9, any()); },
        [&] { set->InsertChild(*any()->Duplicate(random() % 2), any()); },
        [&] { set->InsertChild(*any(), any()); },
        [&] { any()->Set("From", ZOLISpecObject_var(any())); },
        [&] { any()->Set("Distance", Length(3)); },
        [&] { any()->AppendInput("Others", any()); },
        [&] { DistanceOf(any())->SetStoredValue(random() % 9); },
        [&] { ZOLIVisProperties_var(any())->SetHidden(random() % 2); },
        [&] { any()->SetActive(random() % 2); },
        [&] { set->GetNumberOfChildren() > 2 ? any()->Remove() : void(); },
        [&] { part->Update(); },
    };
    AddStep(1);
    std::vector<std::string> prints{document.Print()};
    while (prints.size() < 40) {
        const auto transaction = history.Begin();
        // Gives the transaction a change for certain, so that a commit adds one step to the
        // history to match the one print.
        AddStep(1);
        for (int count = 0; count < 8; ++count)
            changes[random() % std::size(changes)]();
        if (random() % 3 == 0) {
            history.Abort(transaction);
            // An abort has to leave the document as the last commit did, even when an update ran
            // inside it.
            ASSERT_EQ(document.Print(), prints.back());
        } else {
            history.Commit(transaction);
            prints.push_back(document.Print());
        }
        const ZOLFeature* child = any();
        // The position a feature reports must agree with its place in the list, after moves and
        // removals too.
        ASSERT_EQ(set->GetChildren().Locate(child), set->GetPosition(child));
    }
    // The last print is the present state, so the first undo is compared with the one before it.
    for (auto print = prints.rbegin() + 1; print != prints.rend(); ++print) {
        ASSERT_TRUE(history.Undo());
        ASSERT_EQ(document.Print(), *print);
    }
    // The first step was added outside a transaction, so it is no part of the history and remains.
    EXPECT_FALSE(history.Undo());
    while (history.Redo())
        continue;
    EXPECT_EQ(document.Print(), prints.back());
}

TEST_F(Features, StackedTransactionsMakeOneStepAndACancelledOneKeepsTheRedo)
{
    const auto outer = history.Begin("Outer");
    AddStep(1);
    const auto cancelled = history.Begin();
    AddStep(2);
    // Takes back the inner transaction only; the step added in the outer one stays.
    history.Abort(cancelled);
    const auto kept = history.Begin();
    // The cancelled step gave its number back, so this one is Step.2 and not Step.3.
    EXPECT_EQ(AddStep(3)->GetDisplayName(), "Step.2");
    // The outer transaction is committed while an inner one is still open. Nothing can be undone
    // until that is committed too, and the whole then makes one step under the outer title.
    history.Commit(outer);
    EXPECT_FALSE(history.CanUndo());
    history.Commit(kept);

    EXPECT_EQ(history.GetUndoTitle(), "Outer");
    history.Undo();
    EXPECT_EQ(set->GetNumberOfChildren(), 0);
    const auto later = history.Begin();
    const auto scratch = AddStep(4);
    history.Abort(later);
    // The scratch step is already out of the document. Removing it again must not count as a new
    // change, which would cost the redo checked next.
    scratch->Remove();
    EXPECT_TRUE(history.Redo());
    EXPECT_EQ(set->GetNumberOfChildren(), 2);
}

TEST_F(Features, ASharedParameterOutlivesTheFeatureThatHeldIt)
{
    const auto source = AddStep(1);
    // Duplicate(true) shares the distance with the source, and the plain call copies it. So 7
    // reaches the first, while the second keeps 1.
    const auto sharing = source->Duplicate(true), independent = source->Duplicate();
    DistanceOf(source)->SetStoredValue(7);
    source->Remove();
    // The source was the father of the shared parameter. When it goes, the parameter passes to the
    // feature that still uses it.
    EXPECT_EQ(sharing->GetInput("Distance")->GetFather(), sharing);
    sharing->Update();
    independent->Update();
    EXPECT_EQ(X(sharing), 7);
    EXPECT_EQ(X(independent), 1);
}

TEST_F(Features, AnOrderedSetInsertsAfterTheFeatureInWork)
{
    const ZOLIDescendants_var ordered = ZOLCreateTool(part, ZOLToolKind::ShapeBody);
    const ZOLIPrtPart_var inWork = part;
    inWork->SetCurrentFeature(ordered);
    const auto first = AddStep(1), last = AddStep(2);
    inWork->SetCurrentFeature(first);
    // Goes after first and not at the end, because first is the feature in work.
    const auto middle = AddStep(3);
    EXPECT_EQ(ordered->GetDirectChildren(), (ZOLListValZOLISpecObject_var{first, middle, last}));
    // In an ordered set a feature may use what stands before it, not what comes after.
    EXPECT_EQ(ZOLMmrOrderingServices::CheckLink(middle, first), kOk);
    EXPECT_EQ(ZOLMmrOrderingServices::CheckLink(middle, last), kFail);
    middle->Remove();
    // The feature in work must not be one that was removed, so it is the one before it.
    EXPECT_EQ(inWork->GetCurrentFeature(), first);
}

TEST_F(Features, TypedValuesAreConvertedOrRefused)
{
    const ZOLICkeParm_var length = Length(1);
    // The lower bound is -50 and belongs to the range; with Bound::None the upper 0 is no limit.
    length->GetManipulator()->SetRange(-50, ZOLIParmManipulator::Bound::Included, 0, ZOLIParmManipulator::Bound::None);
    for (const auto& [typed, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {" +2.5 cm ", "25mm"}, {"-0.0000001", "-1e-07mm"}, {"1in", "25.4mm"}, {"1e2", "100mm"}}) {
        EXPECT_EQ(length->ValuateFromText(typed), kOk) << typed;
        EXPECT_EQ(length->Show(), shown);
    }
    // 1e999 is too large for a double. 1e300 is not, but is refused as well, and -51 lies below
    // the range.
    for (const char* typed : {"", "abc", "5deg", "5 mm mm", "nan", "inf", "1e999", "1e300", "-51", "+-1"}) {
        ZOLUnicodeString reason;
        EXPECT_EQ(length->ValuateFromText(typed, &reason), kFail) << typed;
        EXPECT_FALSE(reason.IsEmpty());
    }
    // AsReal gives metres: the last text taken was 1e2, or 100mm, and the refusals left it alone.
    EXPECT_DOUBLE_EQ(length->AsReal(), 0.1);
    // Steps far past the lower bound, and the value stops there.
    length->Step(-1000);
    EXPECT_EQ(length->Show(), "-50mm");
}

TEST_F(Features, ARefusalTellsANumberInAnotherKindOfUnitFromATextThatIsNoValue)
{
    using ZOLCke::Magnitude;
    const struct
    {
        Magnitude magnitude;
        const char* typed;
        // A known unit of another kind is named as such. A text that cannot be read as a number
        // with a unit, such as 10mm5 or 30degs, is only said to be no value of this kind.
        const char* why;
    } cases[] = {
        {Magnitude::Length, "10mm5", "\"10mm5\" is not a length, such as 25mm or 2.5cm."},
        {Magnitude::Length, "abc", "\"abc\" is not a length, such as 25mm or 2.5cm."},
        {Magnitude::Length, "5deg", "\"5deg\" is an angle, and Value takes a length."},
        {Magnitude::Angle, "5 mm", "\"5 mm\" is a length, and Value takes an angle."},
        {Magnitude::Angle, "30degs", "\"30degs\" is not an angle, such as 30deg or 0.5rad."},
        {Magnitude::Real, "2cm", "\"2cm\" is a length, and Value takes a number without a unit."},
        {Magnitude::Real, "2x", "\"2x\" is not a number."},
        {Magnitude::Integer, "3rad", "\"3rad\" is an angle, and Value takes a whole number without a unit."},
        {Magnitude::Integer, "1.5", "\"1.5\" is not a whole number."},
        {Magnitude::Integer, "one", "\"one\" is not a whole number."},
    };
    for (const auto& [magnitude, typed, why] : cases) {
        const ZOLICkeParm_var parameter = ZOLCreateParameter(nullptr, magnitude, "Value", 1);
        ZOLUnicodeString reason;
        EXPECT_EQ(parameter->ValuateFromText(typed, &reason), kFail) << typed;
        EXPECT_EQ(std::string_view(reason), why);
        // A refusal leaves the stored value as it was.
        EXPECT_EQ(ZOLStoredValueOf(parameter), 1);
    }
}

TEST_F(Features, LengthsAndAnglesShowToAThousandthOrThreeDigitsAndKeepTheirValue)
{
    // The finer of the two rules holds: 42.4264069 is cut to thousandths, while 0.0123456 keeps
    // three digits as 0.0123. For 0.0009996 three digits round up to 0.001. A plain number follows
    // neither and shows six digits.
    const struct
    {
        ZOLCke::Magnitude magnitude;
        double stored;
        const char* shown;
    } cases[] = {
        {ZOLCke::Magnitude::Length, 42.4264069, "42.426mm"}, {ZOLCke::Magnitude::Angle, 13.495733, "13.496deg"},
        {ZOLCke::Magnitude::Length, -0.0006, "-0.0006mm"},   {ZOLCke::Magnitude::Length, 0.0004, "0.0004mm"},
        {ZOLCke::Magnitude::Length, 0.0123456, "0.0123mm"},  {ZOLCke::Magnitude::Length, 0.123456, "0.123mm"},
        {ZOLCke::Magnitude::Angle, 1e-300, "1e-300deg"},     {ZOLCke::Magnitude::Length, 0.0009996, "0.001mm"},
        {ZOLCke::Magnitude::Length, 2.5, "2.5mm"},           {ZOLCke::Magnitude::Real, 0.70710678, "0.707107"}};
    for (const auto& [magnitude, stored, shown] : cases) {
        const ZOLICkeParm_var parameter = ZOLCreateParameter(nullptr, magnitude, "Value", stored);
        EXPECT_EQ(parameter->Show(), shown);
        EXPECT_EQ(ZOLStoredValueOf(parameter), stored);
    }
}

TEST_F(Features, AShownSmallValueIsTakenBackByARangeThatExcludesZero)
{
    const ZOLICkeParm_var length = Length(0);
    length->GetManipulator()->SetRange(0, ZOLIParmManipulator::Bound::Excluded, 0, ZOLIParmManipulator::Bound::None);
    ASSERT_EQ(length->ValuateFromText("0.0001mm"), kOk);
    // Rounded to thousandths the value would show as 0mm, which this range excludes, and the
    // editor's own text would be refused.
    EXPECT_EQ(length->ValuateFromText(length->Show()), kOk) << std::string_view(length->Show());
    EXPECT_DOUBLE_EQ(ZOLStoredValueOf(length), 0.0001);
}

TEST_F(Features, AValueShownAtTheEdgeOfItsRangeIsTakenBackAsNearlyItself)
{
    using ZOLCke::Magnitude;
    using Bound = ZOLIParmManipulator::Bound;
    const struct
    {
        Magnitude magnitude;
        double lower;
        Bound lowerBound;
        double upper;
        Bound upperBound;
        // Values so close to an excluded bound that plain rounding would show the bound itself:
        // 359.9996deg would become 360deg, which is refused.
        const char* typed;
    } cases[] = {
        {Magnitude::Angle, 0, Bound::Included, 360, Bound::Excluded, "359.9996deg"},
        {Magnitude::Angle, 0, Bound::Included, 360, Bound::Excluded, "359.99999999999994deg"},
        {Magnitude::Angle, -180, Bound::Excluded, 180, Bound::Included, "-179.99995deg"},
        {Magnitude::Length, 0, Bound::Excluded, 10, Bound::Excluded, "9.9999999mm"},
        {Magnitude::Length, 0, Bound::Excluded, 10, Bound::Excluded, "0.00000001mm"},
        {Magnitude::Length, -5, Bound::None, -1e-300, Bound::Included, "-1e-300mm"},
        {Magnitude::Length, 1, Bound::Excluded, 2, Bound::None, "1.00000000000001mm"},
    };
    for (const auto& c : cases) {
        // The parameter starts at 0, which some of the ranges do not hold, so a value is typed
        // before anything is checked.
        const ZOLICkeParm_var parameter = ZOLCreateParameter(nullptr, c.magnitude, "Value", 0);
        parameter->GetManipulator()->SetRange(c.lower, c.lowerBound, c.upper, c.upperBound);
        ASSERT_EQ(parameter->ValuateFromText(c.typed), kOk) << c.typed;
        const double typed = ZOLStoredValueOf(parameter);
        const ZOLUnicodeString shown = parameter->Show();
        EXPECT_EQ(parameter->ValuateFromText(shown), kOk) << c.typed << " shows " << std::string_view(shown);
        // The tolerance matches the thousandth to which values are shown, so the text may lose
        // digits but not leave the range.
        EXPECT_NEAR(ZOLStoredValueOf(parameter), typed, 1e-3) << c.typed << " shows " << std::string_view(shown);
    }
}

TEST_F(Features, ParametersTellOfNewValuesAndOfUndoApart)
{
    const ZOLICkeParm_var source = DistanceOf(AddStep(1)), driven = DistanceOf(AddStep(2));
    EXPECT_EQ(driven->SetFormula(source), kOk);
    // Refused because driven already follows source, and the two would follow each other.
    EXPECT_EQ(source->SetFormula(driven), kFail);

    std::string heard;
    ZOLEventSubscriber editor;
    for (const ZOLIParmEvents_var events : {source, driven}) {
        // Subscribed after the formula is set, so that change is not among the letters.
        editor.AddCallback(events->GetPublisher(), events->GetValueChangeEvent(), [&](auto*) { heard += 'v'; });
        editor.AddCallback(events->GetPublisher(), events->GetStateChangeEvent(), [&](auto*) { heard += 's'; });
    }
    const auto transaction = history.Begin();
    source->Valuate(0.005);
    // A value driven by a formula does not take one of its own: it stays at the 5mm of its source,
    // and no event is sent.
    driven->Valuate(0.009);
    EXPECT_EQ(driven->Show(), "5mm");
    history.Abort(transaction);
    // Values are in metres, so 0.005 is 5mm. The change of source gives one v and driven,
    // following it, another; the abort sends a single s and no v.
    EXPECT_EQ(heard, "vvs");
    EXPECT_EQ(driven->Show(), "1mm");
}

TEST_F(Features, ASubElementFollowsItsFeature)
{
    const auto axisSystem = ZOLIMf3DAxisSystemManager_var(document.GetContainer())->CreateAxisSystem({});
    const ZOLISpecObject_var origin = ZOLIFeaturize_var(axisSystem->GetOriginElement())->Featurize();
    EXPECT_TRUE(ZOLIMfPoint_var(origin));
    // The axis system is not a point itself, which is why its origin is made into a feature before
    // a step can start from it.
    EXPECT_FALSE(ZOLIMfMonoDimResult_var(axisSystem));

    const auto step = AddStep(1, origin);
    axisSystem->SetMathAxis({{20, 0, 0}, ZOLMathI, ZOLMathJ, ZOLMathK});
    step->Update();
    // The origin moved to 20 and the step adds 1, though the step itself was not touched.
    EXPECT_EQ(X(step), 21);
    // The step uses the origin, and is listed once as a user of the axis system that owns it.
    EXPECT_EQ(ZOLISpecScan_var(axisSystem)->ListUsers(), ZOLListValZOLISpecObject_var{step});
}

TEST_F(Features, HandlesOutliveTheirDocument)
{
    ZOLFeature_var step;
    {
        // While it lives this document is the current one, so the step is made in its container.
        const ZOLDocument other;
        step = stepType.Create(ZOLIContainer::GetCurrent());
        // The step is its own input, a loop that must not upset the end of the document.
        step->Set("From", ZOLISpecObject_var(step));
    }
    EXPECT_EQ(ZOLIContainer::GetCurrent(), document.GetContainer());
    EXPECT_FALSE(step->GetFeatContainer());
    // The handle still holds the step, but without a container an update fails instead of
    // building.
    EXPECT_EQ(step->Update(), kFail);
}

} // namespace
