#include "tests/HUXUI/command/ProbeCommand.h"

#include "command/ZOLIHUXNoTemporaryProperties.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"

namespace {

const ZOLFeatureType plainType({.name = "FeatureWithoutOverrides"});
struct NoOverrides : ZOLIHUXNoTemporaryProperties
{};
const ZOLExtensionRow<NoOverrides> noOverridesRow{"FeatureWithoutOverrides"};

using Edition = ProbeTest;

TEST_F(Edition, EditedFeatureIsUnpickableAndShownAsAskedUntilEitherEnd)
{
    const ZOLIVisProperties_var look = Feature("Line.1");
    for (int variant = 0; variant < 16; ++variant) {
        SCOPED_TRACE(variant);
        const bool hidden = variant & 1, noPick = variant & 2, keepShown = variant & 4, ok = variant & 8;
        look->SetHidden(hidden);
        look->SetNoPick(noPick);

        Edit(look, keepShown);
        EXPECT_EQ(look->IsShownInViewer(), keepShown);
        EXPECT_TRUE(look->IsNoPick());

        ok ? user.Ok() : user.Escape();
        EXPECT_EQ(look->IsHidden(), hidden);
        EXPECT_EQ(look->IsNoPick(), noPick);
    }
}

TEST_F(Edition, InputsDisplayOverridesPickAndShowWithoutTouchingThePart)
{
    SetEnvironment("YAR_INPUTSDISPLAY", "1");
    const ZOLIVisProperties_var look = Feature("Line.1");
    look->SetHidden(true);
    const std::string before = workbench.Print();

    Edit(look, false);
    EXPECT_TRUE(look->IsShownInViewer());
    EXPECT_FALSE(look->IsPickableInViewer());
    EXPECT_EQ(workbench.Print(), before);

    user.Ok();
    EXPECT_FALSE(look->IsShownInViewer());
    look->SetHidden(false);
    EXPECT_TRUE(look->IsPickableInViewer());
}

TEST_F(Edition, FeatureWithoutTemporaryPropertiesIsPickableAgainUnderTheInputsDisplay)
{
    SetEnvironment("YAR_INPUTSDISPLAY", "1");
    const ZOLIVisProperties_var look = workbench.Add(plainType.Create(ZOLIContainer::GetCurrent()));
    Edit(look);
    EXPECT_TRUE(look->IsNoPick());
    user.Ok();
    EXPECT_FALSE(look->IsNoPick());
}

TEST_F(Edition, ContextualInputsAreShownOnlyMeanwhile)
{
    const ZOLISpecObject_var point = Feature("Point.1");
    ZOLIMmiContextualManager_var(point)->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
    Look(point)->SetHidden(true);

    Edit(Feature("Line.1"));
    EXPECT_FALSE(Look(point)->IsHidden());
    user.Ok();
    EXPECT_TRUE(Look(point)->IsHidden());
}

TEST_F(Edition, ResumingRestoresTheHighlightAndShowsTheDimensions)
{
    const ZOLISpecObject_var line = Feature("Line.1");
    ProbeCommand& command = Edit(line);
    command.ZOLHUXUIHighlight(Feature("Point.2"));

    Create(ZOLCommandMode::FromSelection);
    EXPECT_FALSE(user.IsEnabled("CheckRepeat"));
    user.Cancel();

    EXPECT_EQ(command.resumptions, 1);
    EXPECT_TRUE(workbench.Editor().GetHSO()->HasLeaf(Feature("Point.2").Get()));
    EXPECT_TRUE(ZOLIModelEvents_var(line)->AreDimensionsShown());
    user.Ok();
    EXPECT_FALSE(ZOLIModelEvents_var(line)->AreDimensionsShown());
}

TEST_F(Edition, FeatureIsTheActiveObjectUntilTheEnd)
{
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
    EXPECT_EQ(user.Text("Element"), "Point.1");

    user.Pick("Point.2");
    user.Undo();
    EXPECT_EQ(user.Text("Element"), "Point.1");
    user.Redo();
    user.Ok();
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.1")), {60, 0, 10}));
}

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
        return user.CommandCount() == 1;
    }
};

TEST_F(TurnedPlane, IsQuestionedOnlyWhenItHasTurnedAndSomethingIsBuiltOnIt)
{
    EXPECT_FALSE(AsksAfterMovingOnto("Plane.2"));
    workbench.Add(NewOffset("Offset.1"));
    EXPECT_FALSE(AsksAfterMovingOnto("Plane.2"));
    EXPECT_TRUE(AsksAfterMovingOnto("Plane.1"));

    const std::string asked = workbench.Print();
    user.CloseWindow();
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_EQ(workbench.Print(), asked);
}

TEST_F(TurnedPlane, QuestionTakesThePlaceOfRepetition)
{
    workbench.Add(NewOffset("Offset.1"));
    user.Edit("Offset.1");
    user.Pick("Plane.2");
    user.Click("CheckRepeat");
    user.Ok();
    EXPECT_TRUE(user.IsShown("OrientsPanel"));
    EXPECT_EQ(user.CommandCount(), 1);
}

} // namespace
