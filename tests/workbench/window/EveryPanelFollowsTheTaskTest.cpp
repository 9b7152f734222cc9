// Every sample command, walked step by step at the window, and an edition of what it makes: after each step the
// keyboard is where the next value is typed, what the fields hold is lit and can be seen, and the prompt has moved on
// to what is still missing and offers OK exactly while OK can be pressed. The steps include the moments when the panel
// in front changes or comes back: an element made from a field's menu and given up or kept, a report closed, a type
// switched by a pick, a click in a filled field.

#include "tests/workbench/window/PersonAtTheWindow.h"

#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/math/ZOLMathPlane.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "workbench/commands/SampleCommand.h"
#include "workbench/user/ControlSearch.h"
#include "workbench/user/Scene.h"

#include <QLineEdit>

#include <regex>

namespace {

/// One action of the walk, and the value that has the keyboard after it: none when a pick is still awaited or the
/// panel has no value to type. A step that types leaves the keyboard where the typing was, so it says nothing of it.
struct Step
{
    std::string words;
    std::function<void(User&)> act;
    std::optional<std::string> keyboard;
    /// A step that gives more of the same, such as another point of a coupling, may leave the prompt as it was.
    bool givesMoreOfTheSame = false;
};

Step Again(Step step)
{
    step.givesMoreOfTheSame = true;
    return step;
}

Step Pick(const std::string& feature, std::string keyboard = {})
{
    return {"pick " + feature, [=](User& user) { user.Pick(feature); }, keyboard};
}

Step ClickAt(const ZOLMathPoint& point, std::string keyboard = {})
{
    return {"click in the viewer", [=](User& user) { user.ClickAt(point); }, keyboard};
}

Step Click(const std::string& control, std::optional<std::string> keyboard = std::nullopt)
{
    return {"click " + control, [=](User& user) { user.Click(control); }, keyboard};
}

Step Type(const std::string& control, const std::string& text)
{
    return {"type " + text + " in " + control, [=](User& user) { user.Type(control, text); }, std::nullopt};
}

Step Choose(const std::string& control, const std::string& choice, std::optional<std::string> keyboard = std::nullopt)
{
    return {"choose " + choice + " in " + control, [=](User& user) { user.Choose(control, choice); }, keyboard};
}

Step FromMenu(const std::string& control, const std::string& item, std::optional<std::string> keyboard = {},
              int line = -1, int column = 0)
{
    return {"choose " + item + " from the menu of " + control,
            [=](User& user) { user.ChooseFromMenu(control, item, line, column); }, keyboard};
}

Step Ok(std::string keyboard = {})
{
    return {"press OK", [](User& user) { user.Ok(); }, keyboard};
}

Step Cancel(std::string keyboard = {})
{
    return {"press Cancel", [](User& user) { user.Cancel(); }, keyboard};
}

Step Escape(std::string keyboard = {})
{
    return {"press Escape", [](User& user) { user.Escape(); }, keyboard};
}

Step Undo()
{
    return {"undo", [](User& user) { user.Undo(); }, std::nullopt};
}

using Steps = std::vector<Step>;

Steps operator+(Steps first, const Steps& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

/// An element made from a field's menu, in a panel over this one, given up by Cancel and then by Escape: the panel
/// that comes back gives the keyboard where it would give it at its opening.
Steps CreationGivenUp(const std::string& field, const std::string& item, const std::string& keyboardInIt,
                      const std::string& keyboard)
{
    return {FromMenu(field, item, keyboardInIt), Cancel(keyboard), FromMenu(field, item, keyboardInIt),
            Escape(keyboard)};
}

/// OK, whose update fails, and its report closed by its button and then by Enter: the keyboard comes back to the
/// panel, which asks for the same as before.
Steps ReportsClosed(const std::string& keyboard)
{
    return {Ok(), Again({"close the report by its button", [](User& user) { user.Answer("OK"); }, keyboard}),
            Again(Ok()), Again({"close the report by Enter", [](User& user) { user.Enter(); }, keyboard})};
}

/// A sample's walk: what the part needs first, what the panel shows at its start, the steps, and the feature that OK
/// makes with where the keyboard is when it is edited.
struct Walk
{
    std::function<void(User&)> furnish;
    std::string keyboardAtStart;
    Steps steps;
    std::string made;
    std::string keyboardInEdition;
};

void AddRim(User& user)
{
    const ZOLISpecObject_var rim = user.GetWorkbench().Add(QuillonServices::GetCurrentHUXFactory()->CreateDatum(
        *ZOLShapes::Arc(ZOLMathPlane({-50, -20, 0}, ZOLMathI, ZOLMathJ), 15)));
    ZOLIAlias_var(rim)->SetAlias("Rim");
}

/// A point that lies on Plane.1.
void AddPointOnThePlane(User& user)
{
    user.GetWorkbench().AddPoint({30, 20, 50});
}

/// Plane.1 as the working support, its origin on it.
void WorkOnThePlane(User& user)
{
    AddPointOnThePlane(user);
    user.Start("Work on Support");
    user.Pick("Plane.1");
    user.Pick("Point.5");
    user.Ok();
}

const std::map<std::string, Walk>& Walks()
{
    static const std::map<std::string, Walk> walks{
        {"Axis on Support", {{}, {}, {Pick("Plane.1"), Pick("Line.2")}}},
        {"Coordinates", {{}, "X", {Type("Z", "10mm")}}},
        {"Couplings",
         {{},
          {},
          {FromMenu("CouplingList", "Add"), Pick("Point.1"), Pick("Point.4"), Click("ZOLGuiCouplingPanel/OK")}}},
        {"Cylinder",
         {{},
          {},
          CreationGivenUp("ProfileSelector", "ItemPtCreate", "XParmCtrl", "") +
              Steps{Pick("Point.3"), Pick("Plane.1", "RadiusParmCtrl")} +
              CreationGivenUp("ProfileSelector", "ItemPtCreate", "XParmCtrl", "RadiusParmCtrl") +
              Steps{Type("Length1ParmCtrl", "0mm")} + ReportsClosed("RadiusParmCtrl") +
              Steps{Type("Length1ParmCtrl", "20mm"), FromMenu("ProfileSelector", "ItemPtCreate", "XParmCtrl"),
                    Ok("RadiusParmCtrl")},
          "Cylinder.2",
          "RadiusParmCtrl"}},
        {"Extrude",
         {{},
          {},
          Steps{Pick("Arc.1", "DepthTopParmCtrl")} +
              CreationGivenUp("DirectionSelector", "ItemLnCreate", "", "DepthTopParmCtrl") +
              Steps{Choose("TopLimitCombo", "Up to element"), Pick("Cylinder.1", "DepthLimit2ParmCtrl")} +
              ReportsClosed("DepthLimit2ParmCtrl") +
              Steps{Click("Limit1EltSelector"), Pick("Point.4", "DepthLimit2ParmCtrl")},
          "Extrude.1",
          "DepthLimit2ParmCtrl"}},
        {"Flags", {{}, {}, {Pick("Arc.1")}}},
        {"Intersect", {{}, {}, {Pick("Line.3"), Pick("Cylinder.1")}}},
        {"Law",
         {{},
          "FraParam1",
          {Click("LinearBut"), Click("ImplicitBut"), Pick("Line.1", "FrameTempoParam")},
          "Law.1",
          "FrameTempoParam"}},
        {"Line",
         {{},
          {},
          Steps{Pick("Point.1")} + CreationGivenUp("Point2Selector", "ItemPtCreate", "XParmCtrl", "") +
              Steps{Pick("Point.2", "StartDimParmCtrl")} +
              CreationGivenUp("Point2Selector", "ItemPtCreate", "XParmCtrl", "StartDimParmCtrl") +
              Steps{FromMenu("Point2Selector", "ItemPtCreate", "XParmCtrl"), Type("XParmCtrl", "70mm"),
                    Ok("StartDimParmCtrl")},
          "Line.4",
          "StartDimParmCtrl"}},
        {"Local Axes", {{}, "A", {Type("A", "10mm")}}},
        // The list is opened before the plane is given, and again once OK can be pressed.
        {"Mirror",
         {{},
          {},
          {Pick("Point.3"), Click("Bag"), Again(Pick("Point.2")), Click("ElementsPanel/Close"), Pick("Plane.1"),
           Click("Bag"), Again(Pick("Point.4")), Click("ElementsPanel/Close")},
          "Multi Output.1"}},
        // The point is made from the field's menu, over the offset, which then resumes.
        {"Offset",
         {{},
          {},
          Steps{Pick("Plane.1", "Length")} + CreationGivenUp("Element", "ItemPtCreate", "XParmCtrl", "Length") +
              Steps{Pick("Cylinder.1", "Length"), Type("Length", "-30mm")} + ReportsClosed("Length") +
              Steps{FromMenu("Element", "ItemPtCreate", "XParmCtrl"), Ok("Length")},
          "Offset.1",
          "Length"}},
        // A pick of a curve turns the point given by its coordinates into a point on that curve.
        {"Point",
         {{},
          "XParmCtrl",
          Steps{Pick("Line.1", "LenParmCtrl")} +
              CreationGivenUp("PointRefSelector_onCurve", "ItemPtCreate", "XParmCtrl", "LenParmCtrl") +
              Steps{Click("TangentType"), Pick("Line.2"), Click("BetweenType"), Pick("Point.1"),
                    Pick("Point.2", "RatioParmCtrl")},
          "Point.5",
          "RatioParmCtrl"}},
        {"Point on Support", {WorkOnThePlane, {}, {ClickAt({81, 18, 50})}}},
        {"Position", {{}, {}, {Pick("Line.1"), Pick("Plane.1"), Click("Profile")}, "Profile.1"}},
        {"Position and Flip", {{}, {}, {Pick("Line.1"), Pick("Plane.1"), Click("Plane")}, "Profile.1"}},
        // OK can be pressed once the plane is given, and still once a point made for the origin is given up.
        {"Position at Point",
         {{},
          {},
          Steps{Pick("Line.1"), Pick("Plane.1")} + CreationGivenUp("SelOriginP2", "ItemPtCreate", "XParmCtrl", "") +
              Steps{Click("Profile")},
          "Profile.1"}},
        {"Solutions", {{}, "CurrentEditor", {Click("NextButton")}}},
        {"Split", {{}, {}, {ClickAt({-28, 60, 20}), Pick("Plane.1"), Pick("Cylinder.1")}}},
        {"Symbols", {{}, {}, {Pick("Point.3"), Again(Pick("Point.4"))}}},
        // The list is opened before the direction is given, and again once OK can be pressed, then emptied and
        // filled again by an undo.
        {"Translate",
         {{},
          {},
          {Pick("Point.3"), Click("Bag"), Again(Pick("Point.2", "Distance")), Click("ElementsPanel/Close"),
           Pick("Line.1", "Distance"), Click("Bag"), Again(Pick("Point.4", "Distance")), Click("RemoveAll"), Undo(),
           Click("ElementsPanel/Close")},
          "Multi Output.1",
          "Distance"}},
        {"Value Cloud", {{}, {}, {}}},
        {"Volume",
         {AddRim,
          {},
          Steps{Pick("Rim", "DepthTopParmCtrl"), Choose("TopLimitCombo", "Up to element"),
                Pick("Plane.1", "DepthLimit1ParmCtrlVol")} +
              CreationGivenUp("Limit1EltSelector", "ItemPtCreate", "XParmCtrl", "DepthLimit1ParmCtrlVol") +
              Steps{Click("Limit1EltSelector"), Pick("Cylinder.1", "DepthLimit1ParmCtrlVol")} +
              ReportsClosed("DepthLimit1ParmCtrlVol") +
              Steps{Click("Limit1EltSelector"), Pick("Plane.1", "DepthLimit1ParmCtrlVol")},
          "Extrude.1",
          "DepthLimit1ParmCtrlVol"}},
        {"Work on Support", {AddPointOnThePlane, {}, {Pick("Plane.1"), Pick("Point.5")}}},
    };
    return walks;
}

std::vector<std::string> SampleNames()
{
    std::vector<std::string> names;
    for (const auto& [name, sample] : SampleCommand::All())
        names.push_back(name);
    return names;
}

class EveryPanel : public PersonAtTheWindow, public testing::WithParamInterface<std::string>
{
protected:
    /// The window shows a refusal in its status bar; the walk must not go on as if the step had been done.
    void Act(const std::function<void(User&)>& act)
    {
        std::string refusal;
        window.Post([&](User& user) {
            try {
                act(user);
            } catch (const std::exception& refused) {
                refusal = refused.what();
                throw;
            }
        });
        Settle();
        EXPECT_EQ(refusal, "") << GetParam() << ": the user could not do a step";
    }

    /// The value that has the keyboard, in the words of the table: the name that the user types it by.
    void ExpectKeyboard(const std::string& expected, const std::string& when)
    {
        const ZOLDialog* focused = KeyboardControl();
        const bool inValue =
            focused && (focused->GetKind() == ZOLControlKind::Editor || focused->GetKind() == ZOLControlKind::Spinner);
        if (expected.empty()) {
            EXPECT_FALSE(inValue) << when << ": the keyboard is in " << NameInWords(*focused);
            return;
        }
        ZOLDialog* control = user.FindControl(expected);
        ASSERT_NE(control, nullptr) << when << ": there is no " << expected << " to have the keyboard";
        const ZOLDialog* wanted = control->GetActionTarget();
        EXPECT_EQ(focused, wanted) << when << ": the keyboard is in "
                                   << (focused ? NameInWords(*focused) : std::string("nothing")) << ", not in "
                                   << expected;
    }

    /// Every element that a field of the running command shows is drawn highlighted, and a point is not lost in the
    /// colour of a face that it lies on.
    void ExpectHeldElementsLit(const std::string& when)
    {
        const ZOLDrawing drawing = ZOLViewerInput::Draw(workbench.Viewer());
        for (const ZOLDlgWindow* panel : ZOLDialogHost::GetWindows())
            for (const ZOLDialog* control : ShownControlsIn(*panel)) {
                // A panel that waits, greyed, under a command that runs over it is not the one whose inputs show.
                if (!panel->IsEnabled())
                    continue;
                const auto* field = ZOLSysDynamicCast<ZOLHUXUISelector>(control->GetParent());
                if (field && field->GetFeature() && IsSelectorField(*control))
                    ExpectLit(drawing, field->GetFeature(), when);
            }
    }

    static void ExpectLit(const ZOLDrawing& drawing, const ZOLISpecObject_var& feature, const std::string& when)
    {
        const std::string name = feature->GetDisplayName().Std();
        const auto isOf = [&](const ZOLShape& shape) { return drawing.GetModel(shape) == feature.GetImpl(); };
        const std::vector<ZOLShape> shapes = drawing.Select(isOf);
        if (shapes.empty())
            return; // a direction or an axis system that is not drawn
        EXPECT_TRUE(std::ranges::any_of(shapes,
                                        [](const ZOLShape& shape) {
                                            const unsigned colour = shape.attributes.GetColour();
                                            return colour == ZOLColour::Highlight ||
                                                   colour == ZOLColour::HighlightedPoint;
                                        }))
            << when << ": " << name << " is held but not highlighted";
        for (const ZOLShape& marker : shapes) {
            if (marker.kind != ZOLShape::Kind::Marker)
                continue;
            for (const ZOLShape& face : drawing.Select(ZOLShape::Kind::Facet)) {
                if (!isOf(face) && face.Hit(marker.points.front(), 0)) {
                    EXPECT_NE(face.attributes.GetColour(), marker.attributes.GetColour())
                        << when << ": " << name << " is drawn in the colour of the face it lies on";
                }
            }
        }
    }

    /// A prompt that names OK offers it, whatever it says of it.
    static bool OffersOk(const std::string& prompt)
    {
        static const std::regex ok("\\bOK\\b");
        return std::regex_search(prompt, ok);
    }

    static bool OkCanBePressed()
    {
        const ZOLDialog* ok = FindWindowButton("OK");
        return ok && ok->IsEnabled();
    }

    /// Each step gives something, so the prompt moves on to what is still missing; a prompt that offered OK may stay
    /// while OK can still be pressed.
    void ExpectPromptMovedOn(const Step& step, const std::string& when)
    {
        const std::string before = std::exchange(_Prompt, user.Prompt());
        if (!step.givesMoreOfTheSame && (!OffersOk(before) || !OkCanBePressed())) {
            EXPECT_NE(_Prompt, before) << when << ": the prompt still says what it said before: " << before;
        }
    }

    /// While OK is greyed the prompt says what is missing and never asks for OK; once OK can be pressed, it says so.
    void ExpectPromptFitsOk(const std::string& when) const
    {
        const std::string prompt = user.Prompt();
        if (OkCanBePressed()) {
            EXPECT_TRUE(OffersOk(prompt)) << when << ": OK can be pressed, but the prompt does not say so: " << prompt;
        } else {
            EXPECT_FALSE(OffersOk(prompt)) << when << ": the prompt asks for OK, which is greyed: " << prompt;
        }
    }

    /// Selected text says where typing goes: only the value that has the keyboard shows any.
    void ExpectSelectionOnlyWhereTheKeyboardIs(const std::string& when) const
    {
        for (const QLineEdit* line : window.findChildren<QLineEdit*>())
            if (line->isVisible() && line->hasSelectedText() && !line->hasFocus())
                ADD_FAILURE() << when << ": \"" << line->selectedText().toStdString()
                              << "\" is selected in a value that does not have the keyboard";
    }

    void ExpectStep(const Step& step)
    {
        const std::string when = GetParam() + ", after " + step.words;
        if (step.keyboard)
            ExpectKeyboard(*step.keyboard, when);
        ExpectSelectionOnlyWhereTheKeyboardIs(when);
        ExpectHeldElementsLit(when);
        ExpectPromptMovedOn(step, when);
        ExpectPromptFitsOk(when);
    }

    void NotePrompt() { _Prompt = user.Prompt(); }

    /// A click in a field that holds an element asks for another one, and the prompt still fits OK.
    void ClickEachFilledField()
    {
        std::vector<std::string> fields;
        for (const ZOLDialog* control : ShownControlsIn(*ZOLDialogHost::GetWindows().back())) {
            const auto* field = ZOLSysDynamicCast<ZOLHUXUISelector>(control->GetParent());
            if (field && field->GetFeature() && IsSelectorField(*control) && control->IsEnabled())
                fields.push_back(field->GetName().Std());
        }
        for (const std::string& field : fields) {
            Act([&](User& user) { user.Click(field); });
            ExpectPromptFitsOk(GetParam() + ", after a click in " + field);
        }
    }

private:
    std::string _Prompt;
};

TEST_F(PersonAtTheWindow, TheKeyboardSkipsAGreyedValueForTheNextTypableOne)
{
    auto* panel = new ZOLDlgDialog(nullptr, "Panel");
    (new ZOLDlgEditor(panel, "Greyed"))->SetSensitivity(Sensitivity::Off);
    auto* greyedFrame = new ZOLDlgFrame(panel, "GreyedFrame");
    new ZOLDlgEditor(greyedFrame, "InGreyedFrame");
    greyedFrame->SetSensitivity(Sensitivity::Off);
    new ZOLDlgSpinner(panel, "Typable");
    Open(*panel);

    ASSERT_NE(KeyboardControl(), nullptr);
    EXPECT_EQ(KeyboardControl()->GetName().Std(), "Typable");
}

// Keys typed at the window, as the designer who closes the report with Enter and types again does.
TEST_F(PersonAtTheWindow, TypedKeysReachTheLengthOnceTheReportIsClosed)
{
    Start("Offset");
    PickInTree("Cylinder.1");
    TypeKeys("-30mm");
    Key(Qt::Key_Return);
    ASSERT_NE(user.Message().find("as large as the radius"), std::string::npos) << user.Message();
    Key(Qt::Key_Return);
    ASSERT_TRUE(user.Message().empty());

    TypeKeys("-25mm");
    Key(Qt::Key_Return);
    EXPECT_EQ(user.Text("Length"), "-25mm");
}

TEST(EveryPanelWalk, NamesOnlySamplesThatThereAre)
{
    for (const auto& [name, walk] : Walks())
        EXPECT_TRUE(SampleCommand::All().contains(name)) << "The walk of " << name << " names no sample";
}

TEST_P(EveryPanel, FollowsTheTaskAtEveryStep)
{
    const auto walk = Walks().find(GetParam());
    ASSERT_NE(walk, Walks().end()) << "No walk for the sample " << GetParam() << ": give it a row";
    if (walk->second.furnish)
        walk->second.furnish(user);

    Start(GetParam().c_str());
    Settle();
    ASSERT_GE(user.CommandCount(), 1);
    NotePrompt();
    const std::string firstPrompt = user.Prompt();
    ExpectKeyboard(walk->second.keyboardAtStart, GetParam() + " at its start");
    ExpectSelectionOnlyWhereTheKeyboardIs(GetParam() + " at its start");
    ExpectPromptFitsOk(GetParam() + " at its start");
    for (const Step& step : walk->second.steps) {
        Act(step.act);
        ExpectStep(step);
    }
    ClickEachFilledField();
    if (walk->second.made.empty()) {
        Act(&User::Escape);
        return;
    }

    Act(&User::Ok);
    ASSERT_EQ(user.CommandCount(), 0) << GetParam() << ": OK did not end the command";
    Act([&](User& user) { user.Edit(walk->second.made); });
    ASSERT_GE(user.CommandCount(), 1);
    const std::string when = "the edition of " + walk->second.made;
    ExpectKeyboard(walk->second.keyboardInEdition, when);
    ExpectHeldElementsLit(when);
    ExpectPromptFitsOk(when);
    if (!OffersOk(firstPrompt)) {
        EXPECT_NE(user.Prompt(), firstPrompt) << when << ": the prompt asks for what the edition already has";
    }
    Act(&User::Cancel);
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryPanel, testing::ValuesIn(SampleNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
