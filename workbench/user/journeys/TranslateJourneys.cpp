/*
 * Plays the Translate command with several elements at once: building and changing the list,
 * editing the finished result, and repairing the translations that fail. The scenarios share a
 * helper that picks the direction before the elements and leaves the list open, and they count
 * previews through a census of objects. Results are numbered in the order of the list, so a check
 * on Translate.2 is a check on the second element. The journeys address OK, Preview and Cancel by
 * panel name as well.
 */
#include "workbench/user/Journey.h"

#include "platform/core/host/ZOLCensus.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

using Names = std::vector<std::string>;

// Counts previews by the class name under which the census lists them, so the string must match
// that class. Elements without a preview, such as those that fail, are missing from the number.
long Previews()
{
    return ZOLCensus::Take().Count("ZOLSt3DISO");
}

/// Leaves the list open, and the direction along Z.
void StartTranslate(User& user, const Names& elements)
{
    user.Start("Translate");
    // The direction field has to be active before Plane.1 is picked, or the plane could land among
    // the elements. Opening the list then sends the picks that follow to it.
    user.Click("DirectionSelector");
    user.Pick("Plane.1");
    user.Click("Bag");
    for (const std::string& element : elements)
        user.Pick(element);
}

void TranslateMany(User& user)
{
    StartTranslate(user, {"Line.1", "Arc.1", "Point.4"});
    user.Type("Distance", "30mm");
    CheckEqual(Previews(), 3);

    user.SelectLines("Elements", {1});
    user.Click("Remove");
    CheckEqual(Previews(), 2);

    user.SelectLines("Elements", {1});
    user.Click("Replace");
    // Line.1 is already in the list and is refused. The replacement stays pending, so the next
    // pick still goes to the same line.
    user.Pick("Line.1");
    CHECK(AnyContains({user.Message()}, "Line.1"));
    user.Answer("OK");
    user.Pick("Cylinder.1");
    CheckEqual(user.Lines("Elements"), Names{"Line.1", "Cylinder.1"});

    // The button is a toggle for the elements being translated: the first click hides them, the
    // second brings them back.
    user.Click("ShowButton");
    CHECK(ZOLIVisProperties_var(user.Feature("Cylinder.1"))->IsHidden());
    user.Click("ShowButton");
    CHECK(!ZOLIVisProperties_var(user.Feature("Cylinder.1"))->IsHidden());

    user.Click("TranslatePanel/Preview");
    // A result of the running command is no valid element, so this pick must leave the list as it
    // was.
    user.Pick("Translate.2");
    CheckEqual(user.Lines("Elements"), Names{"Line.1", "Cylinder.1"});
    user.CloseWindow();
    CheckEqual(user.Prompt(), "Type the distance and press OK, or pick another element to translate");

    user.Click("TranslatePanel/OK");
    // Two elements make a Multi Output that holds the results in list order.
    CheckEqual(ResultsOf(user, "Multi Output.1"), Names{"Translate.1", "Translate.2"});
    // The far end of Line.1 is (60, 0, 0), and 30 along Z gives (60, 0, 30).
    CHECK(IsNear(EndsOf(user.Feature("Translate.1")).second, {60, 0, 30}));
    CHECK(IsNear(user.Feature("Translate.2")->GetBody()->GetFirstCell()->EstimateCenter().GetZ(), 50));

    // Each pick leads the prompt to what is still missing, and then to the distance.
    user.Start("Translate");
    user.Pick("Point.3");
    CheckEqual(user.Prompt(), "Pick a line or a plane for the direction");
    user.Pick("Line.1");
    CheckEqual(user.Prompt(), "Type the distance and press OK, or pick another element to translate");
    user.Ok();
    // No distance is typed, so the 20 that the panel opens with applies along Line.1, which is the
    // X axis: 60 + 20 = 80.
    CHECK(IsNear(PositionOf(user.Feature("Translate.3")), {80, 40, 0}));
    // A single element gets no Multi Output; its result goes beside it, under the same father.
    CHECK(user.Feature("Translate.3")->GetFather() == user.Feature("Point.3")->GetFather());
    CHECK(!user.HasFeature("Multi Output.2"));
}
const Journey translateMany{"translate-many", TranslateMany};

void TranslateEdit(User& user)
{
    StartTranslate(user, {"Line.1", "Line.2"});
    user.Click("TranslatePanel/OK");
    const std::string before = user.GetWorkbench().Print();

    // Cancel has to come first. The comparison at the top of the second pass then proves that it
    // took back the added point and the new distance, and OK afterwards adds Point.4 just once.
    for (const char* button : {"TranslatePanel/Cancel", "TranslatePanel/OK"}) {
        CheckEqual(user.GetWorkbench().Print(), before);
        user.Edit("Multi Output.1");
        CheckEqual(user.Text("ElementSelector"), "2 elements");
        user.Click("Bag");
        user.Pick("Point.4");
        user.Type("Distance", "10mm");
        user.Click(button);
    }
    CheckEqual(ResultsOf(user, "Multi Output.1"), Names{"Translate.1", "Translate.2", "Translate.3"});
    CHECK(IsNear(EndsOf(user.Feature("Translate.1")).first, {0, 0, 10}));
    // Point.4 lies at (0, 40, 30), so the new distance of 10 puts it at 40.
    CHECK(IsNear(PositionOf(user.Feature("Translate.3")), {0, 40, 40}));
    // The results must be open to picking again once the command has ended.
    CHECK(!ZOLIVisProperties_var(user.Feature("Translate.1"))->IsNoPick());
}
const Journey translateEdit{"translate-edit", TranslateEdit};

void AddBlock(User& user, double x)
{
    // The first corner is repeated at the end to close the square, without which there is no
    // profile for a solid.
    const ZOLBody_var square =
        ZOLShapes::Polyline({{x, 70, 0}, {x + 15, 70, 0}, {x + 15, 85, 0}, {x, 85, 0}, {x, 70, 0}});
    const ZOLBody_var block = ZOLShapes::SolidExtrusion(*square, ZOLMathK, 0, 10);
    user.GetWorkbench().Add(QuillonServices::GetCurrentHUXFactory()->CreateDatum(*block));
}

void UpdateErrors(User& user)
{
    // Blocks 15 wide at 0, 25 and 50 leave gaps of 10, so they do not touch. They become Volume.1
    // to Volume.3.
    for (const double x : {0, 25, 50})
        AddBlock(user, x);
    StartTranslate(user, {"Volume.1", "Line.1", "Arc.1", "Volume.2", "Cylinder.1"});
    user.Click("VolumeRadio");
    // Only the two volumes can be translated as volumes; the line, the arc and the cylinder give
    // no preview and end up in the list of errors.
    CheckEqual(Previews(), 2);
    user.Click("TranslatePanel/OK");
    CheckEqual(user.Lines("ListOfFeatures", 1), Names{"Line.1", "Arc.1", "Cylinder.1"});
    CheckEqual(user.Lines("ListOfFeatures", 2), Names(3, "The element is not a volume."));

    // A parent is replaced for one feature at a time, so it is not offered for two.
    user.SelectLines("ListOfFeatures", {0, 1});
    CHECK(user.IsEnabled("DeleteButton") && !user.IsEnabled("ReplaceParentButton"));

    user.SelectLines("ListOfFeatures", {0});
    user.Click("DeactivateButton");
    user.SelectLines("ListOfFeatures", {0});
    user.Click("DeleteButton");
    // A deleted result goes out of sight at once, and the command destroys it at its OK.
    CHECK(ZOLIVisProperties_var(user.Feature("Translate.3"))->IsHidden());
    user.SelectLines("ListOfFeatures", {0});
    user.Click("ReplaceParentButton");
    // Volume.2 is being translated already, so it is refused as a parent, and Volume.3 takes the
    // place of the cylinder.
    user.Pick("Volume.2");
    CHECK(AnyContains({user.Message()}, "Volume.2"));
    user.Answer("OK");
    user.Pick("Volume.3");
    CHECK(!user.IsEnabled("DeleteAllButton"));
    CheckEqual(user.Prompt(), "No feature is left in error: press Close");
    // The tree shows the part as it is: nothing that has left the list is marked as failing.
    for (const char* name : {"Multi Output.1", "Translate.2", "Translate.3", "Translate.5"})
        CHECK(!user.HasFeature(name) || !ZOLIUpdateError_var(user.Feature(name))->IsInError());
    user.Ok();

    // Of five elements only the deleted Arc.1 is gone. The deactivated Line.1 still counts, and
    // its result stays in the output as inactive.
    CheckEqual(user.Text("ElementSelector"), "4 elements");
    user.Click("TranslatePanel/OK");
    CheckEqual(ResultsOf(user, "Multi Output.1"), Names{"Translate.1", "Translate.2", "Translate.4", "Translate.5"});
    CHECK(ZOLIMechanicalProperties_var(user.Feature("Translate.2"))->IsInactive());
    for (const char* name : {"Translate.1", "Translate.4", "Translate.5"})
        CheckEqual(user.Feature(name)->GetBody()->GetDimension(), 3);
}
const Journey updateErrors{"update-errors", UpdateErrors};

} // namespace
