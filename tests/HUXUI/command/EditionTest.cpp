/*
 * Checks what an edition command does to its feature and the surroundings while it runs, and what
 * is left once it ends. Tests on display, picking and contextual inputs open the bare ProbeCommand
 * through Edit, whereas those on offsets and planes mostly open the offset's own command with
 * user.Edit and work its fields. Either way a test prepares the part, starts the command, checks
 * the state in between, ends the command and checks again. Where the part itself must stay the
 * same or come back, the text of workbench.Print is taken beforehand and compared.
 */
#include "tests/HUXUI/command/ProbeCommand.h"

#include "command/ZOLIHUXNoTemporaryProperties.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"

namespace {

const ZOLFeatureType plainType({.name = "FeatureWithoutOverrides"});
struct NoOverrides : ZOLIHUXNoTemporaryProperties
{};
// The name has to equal the one given to plainType, since it is what ties the extension to
// features of that type.
const ZOLExtensionRow<NoOverrides> noOverridesRow{"FeatureWithoutOverrides"};

/// The stand-in's own local inverse is an internal element, and so never a contextual child.
const ZOLFeatureType localInverseType({.name = "LocalInverseInASet", .build = [](ZOLFeature&) {
                                           return ZOLShapes::Point({1, 2, 3});
                                       }});
const ZOLExtensionRow<ZOLIHUXInverseLocal> localInverseRow{"LocalInverseInASet"};

using Edition = ProbeTest;

TEST_F(Edition, EditedFeatureIsUnpickableAndShownAsAskedUntilAnyEnd)
{
    const ZOLIVisProperties_var look = Feature("Line.1");
    enum End { Ok, Escape, ByTheHost };
    // The three low bits give the flags and variant / 8 gives the end, so 8 flag sets times 3 ends
    // make 24 rounds. Variant 13 is 8 + 4 + 1: hidden, pickable, kept shown, ended by Escape.
    for (int variant = 0; variant < 24; ++variant) {
        SCOPED_TRACE(variant);
        const bool hidden = variant & 1, noPick = variant & 2, keepShown = variant & 4;
        const End end = static_cast<End>(variant / 8);
        look->SetHidden(hidden);
        look->SetNoPick(noPick);

        ProbeCommand& command = Edit(look, keepShown);
        // During the edition keepShown alone decides: a feature hidden beforehand is shown when it
        // is true, and a visible one disappears when it is false.
        EXPECT_EQ(look->IsShownInViewer(), keepShown);
        EXPECT_TRUE(look->IsNoPick());

        if (end == Ok)
            user.Ok();
        else if (end == Escape)
            user.Escape();
        else // neither OK nor an undo: the changes are kept, so only the command can put the display back
            user.Do("the host ends the command", [&] { command.RequestDelayedDestruction(); });
        // Both attributes must return to the values set before Edit, not to a default, whichever
        // way the command ended.
        EXPECT_EQ(look->IsHidden(), hidden);
        EXPECT_EQ(look->IsNoPick(), noPick);
    }
}

TEST_F(Edition, InputsDisplayOverridesPickAndShowWithoutTouchingThePart)
{
    SetEnvironment("YAR_INPUTSDISPLAY", "1");
    const ZOLIVisProperties_var look = Feature("Line.1");
    look->SetHidden(true);
    // Taken while the feature is hidden. The equal text after Edit shows that the viewer's state
    // changed without the part's own attributes following it.
    const std::string before = workbench.Print();

    Edit(look, false);
    EXPECT_TRUE(look->IsShownInViewer());
    EXPECT_FALSE(look->IsPickableInViewer());
    EXPECT_EQ(workbench.Print(), before);

    user.Ok();
    EXPECT_FALSE(look->IsShownInViewer());
    // The feature is still hidden, as it was before the edition. Showing it lets the next check
    // tell whether the override on picking has gone too.
    look->SetHidden(false);
    EXPECT_TRUE(look->IsPickableInViewer());
}

TEST_F(Edition, FeatureWithoutTemporaryPropertiesIsPickableAgainUnderTheInputsDisplay)
{
    SetEnvironment("YAR_INPUTSDISPLAY", "1");
    const ZOLIVisProperties_var look = workbench.Add(plainType.Create(ZOLIContainer::GetCurrent()));
    Edit(look);
    // Under the same setting as the previous test, the pick attribute itself is changed here,
    // because this type has no temporary properties to carry the override. OK therefore has to
    // reset the attribute.
    EXPECT_TRUE(look->IsNoPick());
    user.Ok();
    EXPECT_FALSE(look->IsNoPick());
}

TEST_F(Edition, WithoutTheInputDescriptionSwitchOnlyThePickIsOverridden)
{
    SetEnvironment("YAR_NO_SWITCH_INPUTDESC", "1");
    const ZOLIVisProperties_var look = Feature("Line.1"), other = Feature("Line.2");
    Edit(look, false).ZOLHUXUINoPick(other);
    // The two states take different paths here: hiding is written to the attribute, while the
    // block on picking exists in the viewer only and leaves IsNoPick false, for the edited feature
    // and for the extra one alike.
    EXPECT_TRUE(look->IsHidden() && !look->IsNoPick());
    EXPECT_TRUE(!other->IsPickableInViewer() && !other->IsNoPick());
    user.Ok();
    EXPECT_TRUE(look->IsPickableInViewer() && other->IsPickableInViewer());
}

TEST_F(Edition, ModificationInAnOrderedSetIsLeftPickable)
{
    WorkInShapeBody();
    workbench.Add(NewOffset("Plane.1"));
    // The offset is built on Offset.1, made just above in the same body, and stands in for it,
    // which makes it a modification rather than a plain offset.
    const ZOLISpecObject_var modification = workbench.Add(NewAbsorbingOffset("Offset.1"));
    Edit(modification);
    EXPECT_FALSE(Look(modification)->IsNoPick());
}

TEST_F(Edition, ContextualInputsAreShownOnlyMeanwhileExceptALocalInverse)
{
    SetEnvironment("YAR_CXT_VISU_OFF", "1");
    const ZOLIHUXFactory_var factory = QuillonServices::GetCurrentHUXFactory();
    const ZOLISpecObject_var point = Feature("Point.1");
    const ZOLISpecObject_var inverse = workbench.Add(localInverseType.Create(ZOLIContainer::GetCurrent()));
    const ZOLISpecObject_var line = workbench.Add(factory->CreateLine(point, inverse));
    // Both inputs get the same mode and the same hidden state, so the different outcomes after OK
    // come from the type of the inverse alone.
    for (const ZOLISpecObject_var& input : {point, inverse}) {
        ZOLIMmiContextualManager_var(input)->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
        Look(input)->SetHidden(true);
    }
    ZOLEventSubscriber viewer;
    int refreshes = 0;
    // Counts the modification events sent by the line itself: one is expected when its inputs
    // appear and a second when the command ends.
    viewer.AddCallback(line.Get(), "ZOLModify", [&](ZOLNotification*) { ++refreshes; });

    Edit(line);
    EXPECT_FALSE(Look(point)->IsHidden() || Look(inverse)->IsHidden());
    EXPECT_EQ(refreshes, 1);
    user.Ok();
    // The point goes back to hidden, but the inverse stays shown, because it does not count as a
    // contextual child whose display is to be restored.
    EXPECT_TRUE(Look(point)->IsHidden() && !Look(inverse)->IsHidden());
    EXPECT_EQ(refreshes, 2);
}

TEST_F(Edition, OkTakesAMendedFeatureOffThePartsFailureReport)
{
    const ZOLIMfSynchroFailureReportMng_var report = workbench.Part();
    const ZOLISpecObject_var offset = workbench.Add(NewOffset("Point.4"));
    // The offset loses its element here, which leaves it a failing feature for the edition to
    // mend.
    QuillonServices::Remove(Feature("Point.4"));
    user.Edit(offset);
    user.Pick("Point.3");
    // Picking a new element is not enough to clear the report; the entry stays until OK.
    EXPECT_TRUE(report->IsReported(offset));
    user.Ok();
    EXPECT_FALSE(report->IsReported(offset));
}

TEST_F(Edition, ResumingRestoresTheHighlightUpdatesTheSketchesAndShowsTheDimensions)
{
    const ZOLISpecObject_var line = Feature("Line.1");
    ProbeCommand& command = Edit(line);
    command.ZOLHUXUIHighlight(Feature("Point.2"));
    const ZOLISpecObject_var sketch = NewOffset("Point.1");
    command.SetSketchList({sketch});

    // A second command runs over the edition, and cancelling it is what makes the first one
    // resume. The highlight and the sketch list have to be set before this, as they are what the
    // resumption must handle.
    Create(ZOLCommandMode::FromSelection);
    EXPECT_FALSE(user.IsEnabled("CheckRepeat"));
    user.Cancel();

    EXPECT_EQ(command.resumptions, 1);
    EXPECT_TRUE(sketch->IsUpToDate());
    EXPECT_TRUE(workbench.Editor().GetHSO()->HasLeaf(Feature("Point.2").Get()));
    EXPECT_TRUE(ZOLIModelEvents_var(line)->AreDimensionsShown());
    user.Ok();
    EXPECT_FALSE(ZOLIModelEvents_var(line)->AreDimensionsShown());
}

TEST_F(Edition, FeatureIsTheActiveObjectUntilTheEnd)
{
    // The same line is edited in each round, so every end has to hand the active object back to
    // the part before the next edition starts.
    for (const auto end : {&User::Ok, &User::Cancel, &User::Escape}) {
        Edit(Feature("Line.1"));
        EXPECT_EQ(Feature("Line.1"), workbench.Editor().GetUIActiveObject().GetLeaf());
        (user.*end)();
        EXPECT_EQ(workbench.Part(), workbench.Editor().GetUIActiveObject().GetLeaf());
    }
}

TEST_F(Edition, OkUpdatesWhatDependsOnTheFeatureEvenAfterAPreview)
{
    workbench.Add(NewOffset("Point.1"));
    const ZOLISpecObject_var second = workbench.Add(NewOffset("Offset.1"));
    user.Edit("Offset.1");
    user.Type("Length", "30mm");
    user.Preview();
    // The preview leaves the dependent offset out of date, so the position checked after OK can
    // only come from the update that OK makes. Offset.1 then lies at 30 and the second one 10
    // further, at z = 40.
    EXPECT_FALSE(second->IsUpToDate());
    user.Ok();
    EXPECT_TRUE(IsNear(PositionOf(second), {0, 0, 40}));
}

TEST_F(Edition, OffsetCannotBeBuiltOnWhatDependsOnItAndAPickCanBeUndone)
{
    workbench.Add(NewOffset("Point.1"));
    workbench.Add(NewOffset("Offset.1"));
    user.Edit("Offset.1");
    user.Pick("Offset.2");
    // Offset.2 is built on Offset.1, so taking it would close a loop. The field refuses the pick
    // and keeps its former element.
    EXPECT_EQ(user.Text("Element"), "Point.1");

    user.Pick("Point.2");
    user.Undo();
    EXPECT_EQ(user.Text("Element"), "Point.1");
    user.Redo();
    user.Ok();
    // Redo brought Point.2 back into the field: x = 60 comes from that point and z = 10 from the
    // offset's length.
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.1")), {60, 0, 10}));
}

// Provides an offset on Plane.1 and a second plane, Plane.2, through the origin and facing down.
// Moving the offset from one plane to the other turns it over.
class TurnedPlane : public ProbeTest
{
protected:
    TurnedPlane()
    {
        workbench.Add(QuillonServices::GetCurrentHUXFactory()->CreatePlane(ZOLMathPlane(ZOLMathO, -ZOLMathK)));
        workbench.Add(NewOffset("Plane.1"));
    }

    bool AsksAfterMovingOnto(std::string_view plane)
    {
        user.Edit("Offset.1");
        user.Pick(plane);
        user.Ok();
        // Without a question OK ends the edition and no command is left, so a count of 1 means
        // that the question is still waiting for an answer.
        return user.CommandCount() == 1;
    }
};

TEST_F(TurnedPlane, IsQuestionedOnlyWhenItHasTurnedAndSomethingIsBuiltOnIt)
{
    // The first move turns the offset, but nothing depends on it yet. The second finds it already
    // on Plane.2, so nothing turns. Only the third has both a turn and a dependent.
    EXPECT_FALSE(AsksAfterMovingOnto("Plane.2"));
    workbench.Add(NewOffset("Offset.1"));
    EXPECT_FALSE(AsksAfterMovingOnto("Plane.2"));
    EXPECT_TRUE(AsksAfterMovingOnto("Plane.1"));

    const std::string asked = workbench.Print();
    // Closing the window counts as declining: the command ends and the part stays as it was when
    // the question appeared.
    user.CloseWindow();
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_EQ(workbench.Print(), asked);
}

TEST_F(TurnedPlane, IsInvertedInsideAWaitingCommandWhoseCancelUndoesThatToo)
{
    const ZOLISpecObject_var dependent = workbench.Add(NewOffset("Offset.1"));
    const std::string before = workbench.Print();
    Create();
    const ZOLIHUXUIFactory_var factory = ZOLIContainer::GetCurrent();
    user.Do("edit",
            [&] { factory->GetEditionCommand(Feature("Offset.1"), "Offset", 0, ZOLCommandMode::FromSelection); });
    user.Pick("Plane.2");
    user.Ok();
    user.Click("OrientsPanel/OK");
    EXPECT_EQ(user.CommandCount(), 1);
    dependent->Update();
    // On Plane.2 the offset faces down at z = -10. Once inverted it faces up, so its dependent, 10
    // further, lies at 0; without the inversion it would lie at -20.
    EXPECT_TRUE(IsNear(dependent->GetBody()->GetFirstCell()->EstimateCenter().GetZ(), 0));

    // This ends the outer command started by Create. Its cancel has to take back the nested
    // edition and the inversion, although both were already confirmed.
    user.Cancel();
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(TurnedPlane, QuestionTakesThePlaceOfRepetition)
{
    workbench.Add(NewOffset("Offset.1"));
    user.Edit("Offset.1");
    user.Pick("Plane.2");
    user.Click("CheckRepeat");
    user.Ok();
    // Repetition was asked for, yet the question is what opens, and it is the one command left.
    EXPECT_TRUE(user.IsShown("OrientsPanel"));
    EXPECT_EQ(user.CommandCount(), 1);
}

} // namespace
