// The state command under a real multi-selection command, the Translate sample.

#include "tests/HUXUI/command/ProbeCommand.h"

#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "workbench/commands/TranslateFeature.h"

namespace {

using Names = std::vector<std::string>;

class TranslatedResults : public ProbeTest
{
protected:
    /// Gives the active Translate its elements, which it moves 20 mm up.
    void Fill(const Names& elements)
    {
        user.Click("DirectionSelector");
        user.Pick("Plane.1");
        // Picks go to the field that is active, so the element list has to be made active again
        // after the direction, or the elements would end up in the wrong field.
        user.Click("Bag");
        for (const std::string& element : elements)
            user.Pick(element);
    }

    void Press(const std::string& button) { user.Click("TranslatePanel/" + button); }

    void Translate(const Names& elements)
    {
        user.Start("Translate");
        Fill(elements);
        Press("OK");
    }

    /// In the open list of an edition.
    void RemoveLine(int line)
    {
        // Lines count from 0, unlike the children of a group, which count from 1.
        user.SelectLines("Elements", {line});
        user.Click("Remove");
    }

    Names ChildrenOf(const ZOLIDescendants_var& group) const
    {
        Names names;
        for (const ZOLISpecObject_var& child : group->GetDirectChildren())
            names.push_back(child->GetDisplayName().Std());
        return names;
    }
};

TEST_F(TranslatedResults, BecomeDatumsWhetherOrNotTheyWerePreviewed)
{
    ZOLHUXUICmdInfo datumInfo(TranslateFeature::kType);
    datumInfo.SetDatumMode(ZOLHUXUICmdInfo::kDatum);
    const auto start = [&] { user.Do("start", [&] { ZOLStartCreationCommand(datumInfo); }); };
    const ZOLISpecObject_var body = WorkInShapeBody();
    const std::string before = workbench.Print();

    start();
    Fill({"Point.2"});
    Press("Preview");
    // Picked after the preview, so one of the two results was previewed and the other was not;
    // both must become datums.
    user.Pick("Line.1");
    Press("OK");
    EXPECT_EQ(ChildrenOf(Feature("Multi Output.1")), (Names{"Point.5", "Line.4"}));
    EXPECT_TRUE(IsNear(PositionOf(Feature("Point.5")), {60, 0, 20}));
    EXPECT_TRUE(ZOLFeature::Of(Feature("Multi Output.1"))->GetInternalElements().IsEmpty())
        << "the datums use neither the direction nor the distance";

    // A single element makes no group: the datum goes straight into the body, after the first
    // group, and becomes the current feature.
    start();
    Fill({"Point.3"});
    Press("OK");
    EXPECT_EQ(ChildrenOf(body), (Names{"Multi Output.1", "Point.6"}));
    EXPECT_TRUE(ZOLGmoDatumServices::IsDatum(Feature("Point.6")));
    EXPECT_EQ(ZOLIPrtPart_var(workbench.Part())->GetCurrentFeature(), Feature("Point.6"));

    // Each of the two commands is one step, so two undos must bring back the very same text.
    user.Undo();
    user.Undo();
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(TranslatedResults, FirstFillsTheWaitingFieldAndAllComeBeforeItsFeature)
{
    const ZOLISpecObject_var body = WorkInShapeBody();
    // One element gives a lone Translate.1, two give a group whose first member has that name. The
    // waiting field gets Translate.1 in both cases, while the body receives the lone feature or
    // the group.
    const std::pair<Names, const char*> cases[] = {{{"Point.2"}, "Translate.1"},
                                                   {{"Point.2", "Line.1"}, "Multi Output.1"}};
    for (const auto& [elements, made] : cases) {
        user.Start("Offset");
        StartFromMenu(TranslateFeature::kType);
        Fill(elements);
        Press("OK");
        EXPECT_EQ(user.Text("Element"), "Translate.1");
        user.Ok();

        EXPECT_EQ(ChildrenOf(body), (Names{made, "Offset.1"}));
        // Point.2 is moved up by 20 and then offset by 10, hence z = 30.
        EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.1")), {60, 0, 30}));
        EXPECT_TRUE(ZOLIMmiContextualManager_var(Feature(made))->IsContextual());
        // One member of a group is not hidden apart from the others.
        EXPECT_EQ(Look(Feature("Translate.1"))->IsShownInViewer(), elements.size() > 1);
        // One undo takes back the offset together with what was made for its field, so the next
        // case starts from the same part and gets the same names.
        user.Undo();
    }
}

TEST_F(TranslatedResults, FirstThatTheWaitingFieldRefusesCanBeRemoved)
{
    user.Start("Offset");
    StartFromMenu(TranslateFeature::kType);
    Fill({"Line.1", "Point.2"});
    Press("OK");
    EXPECT_TRUE(Contains(user.Message(), "does not take Multi Output.1"));
    user.Answer("OK");
    // The Translate stays open over the Offset after the refusal, so its list can still be
    // changed.
    EXPECT_EQ(user.CommandCount(), 2);

    RemoveLine(0);
    Press("OK");
    // The result of the line was first and is gone, so that of Point.2, which keeps its name
    // Translate.2, now fills the field.
    EXPECT_EQ(user.Text("Element"), "Translate.2");
}

TEST_F(TranslatedResults, KeepTheirPickAndShowStatesThroughAnEditionThatRemovesOne)
{
    for (const char* inputsDisplay : {"0", "1"}) {
        SCOPED_TRACE(inputsDisplay);
        // A fresh part for each setting, so that the names and states of the previous round do not
        // carry over.
        workbench.Close();
        workbench.Open();
        SetEnvironment("YAR_INPUTSDISPLAY", inputsDisplay);
        Translate({"Point.1", "Point.2", "Point.3"});
        const ZOLIVisProperties_var hidden = Feature("Translate.2"), unpickable = Feature("Translate.3");
        hidden->SetHidden(true);
        unpickable->SetNoPick(true);

        for (const char* button : {"Cancel", "OK"}) {
            user.Edit("Multi Output.1");
            EXPECT_TRUE(hidden->IsShownInViewer() && !hidden->IsPickableInViewer());
            user.Click("Bag");
            RemoveLine(0);
            Press(button);
            EXPECT_TRUE(!hidden->IsShownInViewer() && !hidden->IsNoPick());
            EXPECT_TRUE(unpickable->IsShownInViewer() && unpickable->IsNoPick());
        }
        EXPECT_EQ(ChildrenOf(Feature("Multi Output.1")), (Names{"Translate.2", "Translate.3"}));
    }
}

TEST_F(TranslatedResults, OnlyRemainingOneIsHeldAgainstItsOwnDirection)
{
    // This becomes Line.4, which runs towards y = 0 and later serves to turn the remaining result
    // over.
    workbench.AddLine({60, 40, 0}, {60, 0, 0});
    Translate({"Line.1", "Line.2"});
    const ZOLIHUXFactory_var factory = QuillonServices::GetCurrentHUXFactory();
    // Gives Translate.2 a dependent, without which a turn would not be questioned.
    workbench.Add(factory->CreateInverse(Feature("Translate.2"), false));

    user.Edit("Multi Output.1");
    user.Click("Bag");
    RemoveLine(0);
    Press("OK");
    // No question is open: the result that moved up to first place has not turned, as it is
    // compared with its own earlier direction and not with that of the removed one.
    EXPECT_EQ(user.CommandCount(), 0);

    user.Edit("Translate.2");
    user.Pick("Line.4");
    Press("OK");
    user.Click("OrientsPanel/OK");
    // Moved up by 20, Line.4 would start at {60, 40, 20}. The answer inverts the result, so it
    // starts at the other end, {60, 0, 20}.
    EXPECT_TRUE(IsNear(EndsOf(Feature("Translate.2")).first, {60, 0, 20}));
}

TEST_F(TranslatedResults, TakeTheDisplaySizeOfTheirElementsWhenTheyAreCreated)
{
    const auto sizeOf = [&](const char* name) { return ZOLFeature::Of(Feature(name))->GetProperty("ResizedBox"); };
    ZOLFeature::Of(Feature("xy plane"))->SetProperty("ResizedBox", 30.0);
    Translate({"xy plane"});
    EXPECT_EQ(sizeOf("Translate.1"), ZOLAttributeValue(30.0));

    ZOLFeature::Of(Feature("xy plane"))->SetProperty("ResizedBox", 50.0);
    user.Edit("Translate.1");
    user.Type("Distance", "5mm");
    Press("OK");
    // The size was copied once, at creation. The later 50 on the plane does not reach the result,
    // even though the edition updates it.
    EXPECT_EQ(sizeOf("Translate.1"), ZOLAttributeValue(30.0));
}

TEST_F(TranslatedResults, GroupInAShapeBodyIsOpenedToACommandThatRunsOverItsOwn)
{
    WorkInShapeBody();
    user.Start("Translate");
    // In a shape body the group exists as soon as the command starts, before any element is
    // picked.
    const ZOLIHUXTool_var group = Feature("Multi Output.1");
    EXPECT_EQ(group->GetMode(), ZOLHUXToolMode::Private);
    group->SetMode(ZOLHUXToolMode::Ordered);
    Create(ZOLCommandMode::FromSelection);
    // Neither the test nor the group's own command had set this mode, so it comes from starting
    // the second command over the first.
    EXPECT_EQ(group->GetMode(), ZOLHUXToolMode::Public);
}

} // namespace
