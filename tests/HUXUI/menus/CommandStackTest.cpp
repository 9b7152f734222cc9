/*
 * Starts the Offset command on a test workbench and follows what the contextual menu of its
 * "Element" field does while the command is open: nest a second command over the waiting one, make
 * a reference element at once, edit or remove a contextual feature, or report an error. The
 * fixture has already started Offset when a test body begins, so Offset.1 is the outer feature and
 * the first nested one is Offset.2. The helpers act on the Element field of the active command, so
 * two calls of Choose in a row nest two levels deep.
 */
#include "tests/support/WorkbenchTest.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/editor/ZOLCommandHeader.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStack.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

namespace {

class CommandStack : public WorkbenchTest
{
protected:
    CommandStack() { user.Start("Offset"); }

    // Looks the control up anew on each call, because the active panel changes as commands nest
    // and end.
    ZOLHUXUISelector& Field() const { return *ZOLSysDynamicCast<ZOLHUXUISelector>(&user.Control("Element")); }

    /// Picks the item from a menu that the field of the active Offset is given for the purpose.
    void Choose(const char* itemClass)
    {
        Field().SetContextualMenu({nullptr, itemClass});
        user.OpenMenu("Element");
        // The menu was just given a single item, so index 0 is that item; at() throws if the item
        // was not offered.
        user.ChooseItem(user.MenuIds().at(0));
    }

    /// Fills the field with an offset of Point.2, made over the waiting one.
    void CreateInnerOffset()
    {
        Choose("ZOLHUXOffsetMenu");
        user.Pick("Point.2");
        user.Ok();
    }

    static std::string ShownError()
    {
        // Reads the last window in the list, and gives "" when that is not an error panel.
        const auto* error = ZOLSysDynamicCast<ZOLHUXUIPanelError>(ZOLDialogHost::GetWindows().back());
        return error ? error->GetMessageKey().Std() : "";
    }
};

TEST_F(CommandStack, ListsTheWaitingCommandsOutermostFirst)
{
    EXPECT_FALSE(ZOLGuiCommandStack::Instance());
    Choose("ZOLHUXOffsetMenu");
    Choose("ZOLHUXOffsetMenu");
    const ZOLGuiCommandStack& stack = *ZOLGuiCommandStack::Instance();
    // Two nestings leave Offset.1 and Offset.2 waiting under a third, active Offset.
    EXPECT_TRUE(stack.GiveFullStack() == (ZOLListValZOLISpecObject_var{Feature("Offset.1"), Feature("Offset.2")}));
    EXPECT_EQ(stack.GiveStateList().Size(), 2);
    EXPECT_EQ(stack.GetWaitingAgents().Size(), 1);

    user.Escape();
    EXPECT_EQ(stack.GiveStateList().Size(), 1);
    // A command started from outside the field drops the whole stack along with the nested
    // feature, so the reference taken above is not read after this.
    user.Start("Offset");
    EXPECT_FALSE(ZOLGuiCommandStack::Instance());
    EXPECT_FALSE(user.HasFeature("Offset.2"));
}

TEST_F(CommandStack, TheEditorMayCloseWhileCommandsWait)
{
    CreateInnerOffset();
    Choose("ZOLHUXOffsetMenu");
    Field().SetContextualMenu({nullptr, "ZOLHUXOffsetMenu"});
    // The editor closes with an open menu, a waiting command and a finished contextual Offset.2
    // all present.
    user.OpenMenu("Element");
    workbench.Close();
    EXPECT_FALSE(ZOLGuiCommandStack::Instance());
}

TEST_F(CommandStack, ATypeThatNoCommandCreatesIsReportedAndTheCommandGoesOn)
{
    Choose("ZOLHUXMidpointMenu");
    EXPECT_TRUE(Contains(user.Message(), "No command that creates"));
    user.Answer("OK");
    EXPECT_FALSE(ZOLGuiCommandStack::Instance());
    user.Pick("Point.2");
    user.Ok();
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.1")), {60, 0, 10}));
}

TEST_F(CommandStack, AReferencePlaneIsMadeAtOnceInTheAbsoluteOrTheCurrentAxes)
{
    const ZOLIMf3DAxisSystemManager_var axes = workbench.Editor().GetContainer();
    // The third direction of this axis system is world X, which is why the local XY plane below is
    // expected to have the normal I.
    axes->SetCurrentAxisSystem(axes->CreateAxisSystem(ZOLMathAxis({5, 6, 7}, ZOLMathJ, ZOLMathK, ZOLMathI)));

    const std::tuple<const char*, ZOLMathPoint, ZOLMathVector> cases[] = {
        {"ZOLHUXRefZXPlaneMenu", {0, 0, 0}, ZOLMathJ}, {"ZOLHUXRefLocalXYPlaneMenu", {5, 6, 7}, ZOLMathI}};
    for (const auto& [item, origin, normal] : cases) {
        Choose(item);
        // Still one command: the plane was made without nesting another.
        EXPECT_EQ(user.CommandCount(), 1);
        const ZOLISpecObject_var made = Field().GetFeature();
        const ZOLMathPlane& plane = ZOLPlane_var(made->GetBody()->GetFirstCell()->GetGeometry())->GetMathPlane();
        // Folds position and direction into one point: the local plane must give (5, 6, 7) + (1,
        // 0, 0) = (6, 6, 7).
        EXPECT_TRUE(IsNear(plane.GetOrigin() + plane.GetNormal(), origin + normal)) << item;
        EXPECT_TRUE(ZOLIMmiContextualManager_var(made)->IsContextual());
    }
}

TEST_F(CommandStack, AReferenceAxisFillsAFieldThatTakesLines)
{
    user.Start("Line");
    user.Click("BisectingType");
    user.ChooseFromMenu("Line1Selector", "ItemX_AxisCreate");
    user.ChooseFromMenu("Line2Selector", "ItemZ_AxisCreate");
    user.Ok();
    const auto [start, end] = EndsOf(Feature("Line.4"));
    // The bisector of X and Z runs at 45 degrees, so a length of 100 would span 70.7 along X; abs
    // allows either sense.
    EXPECT_TRUE(IsNear(std::abs(end.GetX() - start.GetX()), LengthOf(Feature("Line.4")) / std::sqrt(2)));
    EXPECT_TRUE(IsNear(end.GetY(), 0));
}

TEST_F(CommandStack, InAnOrderedSetTheNewInputComesBeforeItsUser)
{
    // The fixture's Offset has to go first, so that the next one is created inside the ordered set
    // made current below.
    user.Cancel();
    const ZOLIDescendants_var ordered = ZOLCreateTool(workbench.Part(), ZOLToolKind::ShapeBody);
    ZOLIPrtPart_var(workbench.Part())->SetCurrentFeature(ordered);
    user.Start("Offset");
    for (const bool byCommand : {false, true}) {
        byCommand ? CreateInnerOffset() : Choose("ZOLHUXRefXYPlaneMenu");
        ASSERT_EQ(user.Message(), "");
        // The input must stand directly before its user: at position 2 if Offset.1 is at 3.
        EXPECT_EQ(ordered->GetPosition(Field().GetFeature()) + 1, ordered->GetPosition(Feature("Offset.1")));
    }
}

TEST_F(CommandStack, AnElementThatTheFieldRefusesIsReportedAndLeavesNothing)
{
    // Taken while Offset.1 is already open, so it also covers the state of the waiting command.
    const std::string before = workbench.Print();
    Choose("ZOLHUXRefXAxisMenu");
    EXPECT_EQ(ShownError(), "HUXUIINPUT_ERR_1300");
    user.Answer("OK");
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(CommandStack, AContextualFeatureIsEditedFromItsField)
{
    CreateInnerOffset();
    Choose("ZOLHUXEditMenu");
    EXPECT_EQ(user.Text("Element"), "Point.2");
    user.Type("Length", "5mm");
    // The first Ok ends the edit and returns to the outer panel, whose field shows Offset.2; the
    // second ends Offset.1.
    user.Ok();
    EXPECT_EQ(user.Text("Element"), "Offset.2");
    user.Ok();
    // 5 mm beyond the height of 10 that a direct offset of Point.2 reaches in the earlier test.
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.1")), {60, 0, 15}));
}

TEST_F(CommandStack, AContextualFeatureThatEndsUpUnusedIsRemoved)
{
    CreateInnerOffset();
    user.Pick("Point.3");
    user.Ok();
    EXPECT_FALSE(user.HasFeature("Offset.2"));
    // One undo takes back the whole command, and must not bring the removed Offset.2 back.
    user.Undo();
    EXPECT_FALSE(user.HasFeature("Offset.1") || user.HasFeature("Offset.2"));
}

TEST_F(CommandStack, TheMenuSwitchesThatRemovalOff)
{
    CreateInnerOffset();
    Choose("ZOLHUXRemoveUnusedCtxFeatsMenu");
    user.Pick("Point.3");
    user.Ok();
    EXPECT_TRUE(user.HasFeature("Offset.2"));
}

TEST_F(CommandStack, AHeaderItemRunsItsCommandOnTheFieldsFeature)
{
    bool selected = false;
    // The selection is checked inside the callback, at the moment the command runs. The header has
    // to outlive Choose to be found.
    const ZOLCommandHeader header("OpenProperty",
                                  [&] { selected = workbench.Editor().GetCSO()->HasLeaf(Feature("Point.2").Get()); });
    user.Pick("Point.2");
    Choose("ZOLHUXOpenPropertyMenu");
    EXPECT_TRUE(selected);
}

TEST_F(CommandStack, AFeatureThatNoCommandEditsIsReported)
{
    Choose("ZOLHUXRefXYPlaneMenu");
    Choose("ZOLHUXEditMenu");
    EXPECT_EQ(ShownError(), "NoEditionCommand");
    user.Answer("OK");
    EXPECT_FALSE(ZOLGuiCommandStack::Instance());
}

TEST_F(CommandStack, AnInversionMadeForTheFieldIsUndone)
{
    const ZOLIHUXInverse_var inverse =
        ZOLIHUXFactory_var(workbench.Editor().GetContainer())->CreateInverse(Feature("Plane.1"), true);
    Field().SetFeature(inverse);
    Choose("ZOLHUXUninverseLocalInverseMenu");
    // The inverse feature itself is turned back to Same.
    EXPECT_EQ(inverse->GetOrientation(), ZOLHUXOrientation::Same);
}

} // namespace
