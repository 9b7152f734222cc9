// What the state command does when its feature is a multi-selection.

#include "tests/HUXUI/command/ProbeCommand.h"
#include "tests/support/TwoInputs.h"

#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

namespace {

struct InputOfOffset : TwoInputs
{
    InputOfOffset() : TwoInputs("Surface", "Companion", "Distance") {}
};
// Attaches the input names to the offset type, so that real offsets can serve as the results of a
// multi-selection in these tests.
const ZOLExtensionRow<InputOfOffset> inputRow{"HUXOffset"};

class ManyResults : public ProbeTest
{
protected:
    /// Starts a creation and gives it a real offset, not yet updated, for each element.
    ProbeCommand& OffsetAll(std::initializer_list<const char*> elements)
    {
        ProbeCommand& command = Create();
        // The pattern offset has no element of its own, only the length 10; each declared element
        // then gets a result made from it. The results are validated before the group is read, and
        // the group is kept in the fixture because tests look into it after the command has ended.
        ZOLHUXMSManager& manager = command.TakeMany(QuillonServices::GetCurrentHUXFactory()->CreateOffset(nullptr, 10));
        for (const char* element : elements)
            manager.Declare(Feature(element), false);
        manager.ValidateResults();
        group = manager.GetMultiSel();
        return command;
    }

    std::vector<bool> WhichAreDatums() const
    {
        std::vector<bool> datums;
        for (const ZOLISpecObject_var& child : group->GetDirectChildren())
            datums.push_back(ZOLGmoDatumServices::IsDatum(child));
        return datums;
    }

    ZOLIDescendants_var group;
};

TEST_F(ManyResults, FailingResultsOpenTheUpdateErrorCommandAndKeepOkFromEnding)
{
    OffsetAll({"Line.1", "Point.2", "Line.2"});
    user.Ok();
    // The update error command now lies over the creation, which OK did not end. The two lines
    // give the failing results, at positions 1 and 3, and the group carries the error of the
    // first.
    EXPECT_EQ(user.CommandCount(), 2);
    EXPECT_STREQ(ZOLCommand::GetActiveCommand()->IsA(), "ZOLHUXUIUpdateErrorMS");
    EXPECT_EQ(ZOLIUpdateError_var(group)->GetUpdateError(),
              ZOLIUpdateError_var(group->GetChildAtPosition(1))->GetUpdateError());
    user.Escape();

    // Positions count from 1. With both failing results inactive the group has no error left, and
    // the same OK goes through.
    for (const int position : {1, 3})
        ZOLIMechanicalProperties_var(group->GetChildAtPosition(position))->InActivate();
    user.Ok();
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_FALSE(ZOLIUpdateError_var(group)->IsInError());
}

TEST_F(ManyResults, FailingResultWithBothInputsIsOnlyDeactivatedWhenTheCommandSaysSo)
{
    for (const bool inactivation : {false, true}) {
        OffsetAll({"Point.2", "Line.1"}).SetInactivationOnUpdate(inactivation);
        ZOLIHUXMultiSelAccess_var(group->GetChildAtPosition(2))->SetInput(Feature("Point.4"), kSecondList);
        // The flag is static and keeps its value between rounds, so it is cleared for the check
        // after OK to mean something.
        ProbeCommand::UpdateErrorMS = false;
        user.Ok();
        EXPECT_TRUE(ProbeCommand::UpdateErrorMS);
        user.Click("DeleteAllButton");
        // Without inactivation the button removes the failing result and leaves one child; with
        // it, both children stay in the group.
        EXPECT_EQ(group->GetNumberOfChildren(), inactivation ? 2 : 1);
    }
}

TEST_F(ManyResults, EachBecomesADatum)
{
    // This has to come before OffsetAll, which creates the command with a pointer to info.
    info = ZOLHUXUIStateCmdInfo(ZOLHUXUIStateCmdDatumMode::On);
    ProbeCommand& command = OffsetAll({"Point.1", "Point.2"});
    EXPECT_EQ(command.ZOLSurfacicUIStateCommand::ValidateResult(nullptr, false), kOk);
    user.Ok();
    EXPECT_EQ(WhichAreDatums(), (std::vector{true, true}));
    EXPECT_TRUE(IsNear(PositionOf(group->GetChildAtPosition(2)), {60, 0, 10}));
}

TEST_F(ManyResults, OneThatCannotBecomeADatumIsLeftAndReported)
{
    info = ZOLHUXUIStateCmdInfo(ZOLHUXUIStateCmdDatumMode::On);
    OffsetAll({"Point.1", "Point.2", "Point.3"});
    ZOLIMechanicalProperties_var(group->GetChildAtPosition(2))->InActivate();
    user.Ok();
    EXPECT_TRUE(Contains(user.Message(), "Some datums were not created"));
    // The inactive result was at position 2 but now comes first: the two datums that were made
    // follow the one that was left.
    EXPECT_EQ(WhichAreDatums(), (std::vector{false, true, true}));
}

TEST_F(ManyResults, EachIsRepeatedOutsideTheGroup)
{
    OffsetAll({"Point.1", "Point.2"});
    user.Click("CheckRepeat");
    // The first OK leads on to the repetition, which takes an OK of its own. Offset.1 and Offset.2
    // form the group; Offset.3 and Offset.4 start from them, hence z = 20, and stay outside it.
    user.Ok();
    user.Ok();
    EXPECT_EQ(group->GetNumberOfChildren(), 2);
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.2")), {60, 0, 10}));
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.3")), {0, 0, 20}));
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.4")), {60, 0, 20}));
}

TEST_F(ManyResults, EditionRestoresEachResultAndQuestionsEachThatTurnedOver)
{
    workbench.Add(QuillonServices::GetCurrentHUXFactory()->CreatePlane(ZOLMathPlane(ZOLMathO, -ZOLMathK)));
    OffsetAll({"Plane.1", "xy plane", "yz plane"});
    user.Ok();
    const ZOLListValZOLISpecObject_var results = group->GetDirectChildren();
    // Each result gets a dependent, since a result that turns over is questioned only if something
    // is built on it.
    for (const ZOLISpecObject_var& result : results)
        workbench.Add(NewOffset(result->GetDisplayName()));
    Look(results[1])->SetHidden(true);
    Look(results[2])->SetNoPick(true);

    Edit(group);
    // The checks cross over: the hidden result is now shown, and the third, which was pickable, is
    // not.
    EXPECT_TRUE(!Look(results[1])->IsHidden() && Look(results[3])->IsNoPick());
    for (const int turned : {1, 2})
        ZOLIHUXOffset_var(results[turned])->SetSurface(Feature("Plane.2"));
    user.Ok();
    EXPECT_TRUE(Look(results[1])->IsHidden() && Look(results[2])->IsNoPick() && !Look(results[3])->IsNoPick());

    // Two results turned over, so two questions are open at once, and each Apply closes one: 2,
    // then 1, then none.
    for (const int open : {2, 1}) {
        EXPECT_EQ(user.CommandCount(), open);
        user.Click("Apply");
    }
    EXPECT_EQ(user.CommandCount(), 0);
}

} // namespace
