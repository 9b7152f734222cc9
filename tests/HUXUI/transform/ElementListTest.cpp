/*
 * Drives the Translate command as a user would, by clicks and picks in a scene of named features,
 * and checks its element list, highlighted objects, previews and results. StartWith opens the
 * command, gives it Line.1 as direction and leaves the element list open; CreateGroup goes on to
 * OK for the tests that edit an existing group. Lines of the list are numbered from 0, and results
 * are named in the order of their inputs, so Translate.2 belongs to the second element. Undo and
 * redo are checked step by step, so the order of the clicks in a test is part of what it proves.
 */
#include "tests/support/WorkbenchTest.h"
#include "workbench/commands/TranslateFeature.h"
#include "workbench/user/Scene.h"

#include "multiselection/ZOLHUXUIUpdateErrorMS.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <map>

namespace {

using Names = std::vector<std::string>;

/// All of a shape but its place.
std::string LookOf(const ZOLShape& shape)
{
    // Colours and enumerations are all turned into int, so that they print as one list of numbers.
    // That text serves as a map key, under which shapes of equal look at different places are
    // counted together.
    const auto [red, green, blue, alpha] = shape.colour;
    return testing::PrintToString(
        std::vector<int>{static_cast<int>(shape.kind), static_cast<int>(shape.symbol), red, green, blue, alpha});
}

class ElementList : public WorkbenchTest
{
protected:
    // The direction is filled first, so that the group picked afterwards goes to the elements. The
    // list stays open on return, which the tests rely on when they select lines or press Remove at
    // once.
    void StartWith(const std::vector<ZOLISpecObject_var>& elements)
    {
        user.Start("Translate");
        user.Click("DirectionSelector");
        user.Pick("Line.1");
        user.Click("Bag");
        user.PickTogether(elements);
    }

    // Leaves Translate.1 for Point.2 and Translate.2 for Point.3, held together by Multi Output.1.
    void CreateGroup()
    {
        StartWith({Feature("Point.2"), Feature("Point.3")});
        user.Click("TranslatePanel/OK");
    }

    // Keeps the order of the highlighted set, so a comparison with its result checks the order as
    // well as the content: elements first, then the direction.
    Names Highlighted() const
    {
        Names names;
        for (const ZOLPathElement_var& path : *workbench.Editor().GetHSO())
            names.push_back(path->Find<ZOLISpecObject>()->GetDisplayName().Std());
        return names;
    }

    // Counts the objects of this class at the moment of the call, so a preview that outlives its
    // element shows up as a number too high.
    static long Previews() { return ZOLCensus::Take().Count("ZOLSt3DISO"); }
};

TEST_F(ElementList, AnAxisSystemIsReplacedOnlyByAnother)
{
    const ZOLISpecObject_var axes = ZOLIMf3DAxisSystemManager_var(ZOLIContainer::GetCurrent())->CreateAxisSystem({});
    StartWith({axes, Feature("Point.2")});
    // Taken from the list itself, so the test does not depend on the name given to the new axis
    // system.
    const Names before = user.Lines("Elements");
    user.SelectLines("Elements", {0});
    user.Click("Replace");
    user.Pick("Point.3");
    // The refusal is a message that waits for an answer; the list is compared only after OK has
    // closed it.
    EXPECT_TRUE(Contains(user.Message(), "Point.3 is not an axis system"));
    user.Answer("OK");
    EXPECT_EQ(user.Lines("Elements"), before);
    user.Click("TranslatePanel/Cancel");
}

TEST_F(ElementList, EmptyingItReturnsToASurfaceResultAndCanBeUndone)
{
    StartWith({Feature("Point.2"), Feature("Point.3")});
    user.Click("VolumeRadio");
    user.Click("RemoveAll");
    // Removing the elements also resets the kind of result, although the user had chosen a volume
    // before.
    EXPECT_TRUE(user.IsChecked("SurfaceRadio"));
    EXPECT_FALSE(user.IsEnabled("TranslatePanel/OK"));

    // One undo takes back the whole click on RemoveAll: both elements and the choice of a volume
    // return together.
    user.Undo();
    EXPECT_EQ(user.Lines("Elements"), (Names{"Point.2", "Point.3"}));
    EXPECT_TRUE(user.IsChecked("VolumeRadio"));
    // This second undo takes back the click on VolumeRadio, which leaves the elements alone, so
    // two previews remain.
    user.Undo();
    EXPECT_EQ(Previews(), 2);
    // Two redos replay the choice of a volume and then the removal, which ends with an empty list
    // and no preview.
    user.Redo();
    user.Redo();
    EXPECT_EQ(user.Lines("Elements"), Names{});
    EXPECT_EQ(Previews(), 0);
    user.Click("TranslatePanel/Cancel");
}

TEST_F(ElementList, SelectedLinesLeaveTogetherAndEachClickIsUndoneOnItsOwn)
{
    StartWith({Feature("Point.1"), Feature("Point.2"), Feature("Point.3"), Feature("Point.4")});
    user.SelectLines("Elements", {0, 2});
    user.Click("Remove");
    EXPECT_EQ(user.Lines("Elements"), (Names{"Point.2", "Point.4"}));
    user.SelectLines("Elements", {1});
    user.Click("Remove");
    EXPECT_EQ(user.Lines("Elements"), Names{"Point.2"});
    EXPECT_EQ(Previews(), 1);

    user.Undo();
    EXPECT_EQ(user.Lines("Elements"), (Names{"Point.2", "Point.4"}));
    EXPECT_EQ(Previews(), 2);
    user.Undo();
    EXPECT_EQ(user.Lines("Elements"), (Names{"Point.1", "Point.2", "Point.3", "Point.4"}));
    // Replays only the first removal, so Point.2 and Point.4 are left with their two previews.
    user.Redo();
    EXPECT_EQ(Previews(), 2);

    // What has just left the list can come back to it.
    user.SelectLines("Elements", {0});
    user.Click("Remove");
    user.Pick("Point.2");
    EXPECT_EQ(user.Lines("Elements"), (Names{"Point.4", "Point.2"}));
    EXPECT_EQ(Previews(), 2);
    user.Click("TranslatePanel/Cancel");
}

TEST_F(ElementList, APickOfAResultSelectsTheLineOfItsInput)
{
    StartWith({Feature("Point.2"), Feature("Point.3")});
    // The preview makes the results exist, so that Translate.2 can be picked in the scene.
    user.Click("TranslatePanel/Preview");
    user.Pick("Translate.2");
    // No line is selected by hand: the pick of Translate.2 has selected Point.3, and that is what
    // Remove takes.
    user.Click("Remove");
    EXPECT_EQ(user.Lines("Elements"), Names{"Point.2"});
    user.Click("TranslatePanel/OK");
    EXPECT_TRUE(user.HasFeature("Translate.1"));
    // With one element left, OK keeps a plain result and no group around it.
    EXPECT_FALSE(user.HasFeature("Translate.2") || user.HasFeature("Multi Output.1"));
}

TEST_F(ElementList, WhileItIsClosedASinglePickReplacesTheOnlyElement)
{
    StartWith({Feature("Point.2")});
    user.Click("ElementsPanel/Close");
    // With the list closed, one pick puts Point.3 in the place of Point.2 instead of adding to it.
    user.Pick("Point.3");
    EXPECT_EQ(user.Text("ElementSelector"), "Point.3");
    EXPECT_EQ(Highlighted(), (Names{"Point.3", "Line.1"}));

    // Picking several at once adds them even while the list is closed, so Point.3 stays in front
    // of Point.1 and Arc.1.
    user.PickTogether({Feature("Point.1"), Feature("Arc.1")});
    user.Click("ElementSelector");
    EXPECT_EQ(Highlighted(), (Names{"Point.3", "Point.1", "Arc.1", "Line.1"}));
    user.Cancel();
    EXPECT_EQ(Highlighted(), Names{});
}

TEST_F(ElementList, ItStartsWithWhatWasSelected)
{
    user.PickTogether({Feature("Point.2"), Feature("Point.3")});
    user.Start("Translate");
    // The elements are already filled by the earlier selection, so this pick goes to the direction
    // without a click on its selector.
    user.Pick("Line.1");
    user.Ok();
    EXPECT_TRUE(IsNear(PositionOf(Feature("Translate.2")), {80, 40, 0}));
}

TEST_F(ElementList, WhatIsBuiltOnAResultIsNeitherElementNorDirection)
{
    CreateGroup();
    // The new line, Line.4, depends on Translate.1.
    user.Start("Line");
    user.Pick("Translate.1");
    user.Pick("Point.4");
    user.Ok();

    // The edition is opened on the other result of the group. Line.4 must still be refused in both
    // fields, since the group would otherwise depend on its own result.
    user.Edit("Translate.2");
    user.Pick("Line.4");
    EXPECT_EQ(user.Text("ElementSelector"), "2 elements");
    user.Click("DirectionSelector");
    user.Pick("Line.4");
    EXPECT_EQ(user.Text("DirectionSelector"), "Line.1");
    user.Cancel();
}

TEST_F(ElementList, APreviewLooksLikeTheResultThatItStandsFor)
{
    // The direction is lit while the command runs, as its input.
    const auto picture = [this] {
        std::map<std::string, int> looks;
        const ZOLDrawing drawing = ZOLViewerInput::Draw(user.Viewer());
        for (const ZOLShape& shape : drawing.Select(
                 [&](const ZOLShape& shape) { return drawing.GetModel(shape) != Feature("Line.1").GetImpl(); }))
            ++looks[LookOf(shape)];
        return looks;
    };
    // The last point repeats the first to close the outline. The square has sides of 9 and is
    // extruded from 0 to 9, which gives a cube.
    const ZOLBody_var square = ZOLShapes::Polyline({{0, 70, 0}, {9, 70, 0}, {9, 79, 0}, {0, 79, 0}, {0, 70, 0}});
    const ZOLISpecObject_var block = workbench.Add(
        QuillonServices::GetCurrentHUXFactory()->CreateDatum(*ZOLShapes::SolidExtrusion(*square, ZOLMathK, 0, 9)));

    // One element of each kind goes through the same steps; only the block is translated as a
    // volume.
    for (const ZOLISpecObject_var& element :
         {Feature("Point.4"), Feature("Arc.1"), Feature("Plane.1"), Feature("Cylinder.1"), block}) {
        SCOPED_TRACE(element->GetDisplayName().Std());
        StartWith({element});
        user.Click(element == block ? "VolumeRadio" : "SurfaceRadio");
        user.Click("ShowButton");
        // Makes sure that there is a preview to compare, before the picture is taken.
        EXPECT_EQ(Previews(), 1);
        const auto previewed = picture();
        user.Click("TranslatePanel/OK");
        EXPECT_EQ(picture(), previewed);
        // Takes the result away again, so that the next element starts from the same scene.
        user.Undo();
    }
}

TEST_F(ElementList, InAnOrderedSetOneResultGrowsIntoAGroupAndShrinksBack)
{
    const ZOLIDescendants_var ordered = ZOLCreateTool(workbench.Part(), ZOLToolKind::ShapeBody);
    const ZOLIPrtPart_var part = workbench.Part();
    part->SetCurrentFeature(ordered);
    StartWith({Feature("Point.2")});
    user.Click("TranslatePanel/OK");
    EXPECT_TRUE(part->GetCurrentFeature() == Feature("Translate.1"));
    // The state with a single result, to which Cancel must return exactly.
    const std::string single = workbench.Print();

    // Cancel comes first and OK second. The comparison at the top of the second pass is therefore
    // the one that proves that Cancel restored everything; only then does OK make the group.
    for (const char* button : {"TranslatePanel/Cancel", "TranslatePanel/OK"}) {
        EXPECT_EQ(workbench.Print(), single);
        user.Edit("Translate.1");
        user.Click("Bag");
        user.Pick("Point.3");
        user.Click(button);
    }
    // The group counts as one child of the ordered set, with both results inside it.
    EXPECT_EQ(ordered->GetNumberOfChildren(), 1);

    // A result that had absorbed its input gives it back when it goes.
    ZOLFeature::Of(Feature("Translate.1"))->SetProperty("MainInput", ZOLUnicodeString("Element"));
    // Together with the property set above, this puts Point.2 in the state of an absorbed input:
    // hidden and named as the main input.
    ZOLIVisProperties_var(Feature("Point.2"))->SetHidden(true);
    user.Edit("Translate.1");
    user.Click("Bag");
    user.SelectLines("Elements", {0});
    user.Click("Remove");
    user.Click("TranslatePanel/OK");
    EXPECT_FALSE(ZOLIVisProperties_var(Feature("Point.2"))->IsHidden());
    EXPECT_TRUE(ordered->GetDirectChildren() == ZOLListValZOLISpecObject_var{Feature("Translate.2")});
    EXPECT_TRUE(IsNear(PositionOf(Feature("Translate.2")), {80, 40, 0}));
}

TEST_F(ElementList, AnEditionStartedOverAnotherOfTheSameGroupBeginsAfresh)
{
    CreateGroup();
    const std::string before = workbench.Print();
    // Leaves changes pending, one element added and one removed, that the next edition must not
    // inherit.
    user.Edit("Translate.1");
    user.Click("Bag");
    user.Pick("Point.4");
    user.SelectLines("Elements", {0});
    user.Click("Remove");

    // The host's factory starts it, as a command of the host may, in the place of the running one.
    const ZOLIHUXUIFactory_var factory = ZOLIContainer::GetCurrent();
    user.Do("edit", [&] { factory->GetEditionCommand(Feature("Translate.2"), "Edit", 0, ZOLCommandMode::Normal); });
    user.Click("Bag");
    EXPECT_EQ(user.Lines("Elements"), (Names{"Point.2", "Point.3"}));
    // The preview of the abandoned Point.4 has gone too, and the existing results need none.
    EXPECT_EQ(Previews(), 0);
    user.Click("TranslatePanel/Cancel");
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(ElementList, TheHostsFactoryEditsAResultThroughItsGroup)
{
    CreateGroup();
    const ZOLIHUXUIFactory_var factory = ZOLIContainer::GetCurrent();
    // Any result of the group opens the edition of the whole group, which is why both elements are
    // announced.
    user.Do("edit", [&] { factory->GetEditionCommand(Feature("Translate.2"), "Edit", 0, ZOLCommandMode::Normal); });
    EXPECT_EQ(user.Text("ElementSelector"), "2 elements");
    user.Cancel();
}

TEST_F(ElementList, TheErrorsCommandStartedOnItsOwnLeadsToTheEdition)
{
    CreateGroup();
    user.Do("open the update errors", [&] {
        // The command is given the failing result and its group, without a Translate command
        // running beneath it.
        new ZOLHUXUIUpdateErrorMS("Errors", {Feature("Translate.1")}, Feature("Multi Output.1"),
                                  ZOLCommandMode::Normal);
    });
    user.SelectLines("ListOfFeatures", {0});
    user.Click("ReplaceParentButton");
    user.Pick("Point.4");
    user.Ok();
    user.Click("Bag");
    // The replacement takes the place of Point.2 in the list, so Translate.1 is now the result of
    // Point.4.
    EXPECT_EQ(user.Lines("Elements"), (Names{"Point.4", "Point.3"}));
    user.Click("TranslatePanel/OK");
    EXPECT_TRUE(IsNear(PositionOf(Feature("Translate.1")), {20, 40, 30}));
}

} // namespace
