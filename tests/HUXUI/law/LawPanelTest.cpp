/*
 * Drives the law panel through simulated clicks, typing, drags and menus, then checks three
 * things: the texts and shapes in its viewer, the state of its controls, and the notifications
 * that climb to a father command. The fixture makes the panel and gives it the father, and the
 * panel tests call Build before they act on its controls. The father gathers class names until
 * Take empties it, so each expectation covers just what arrived since the last one. Helpers turn
 * the drawing into numbers, such as a sample count or the pixel of a parameter. The last test does
 * the same for the value editor, standing alone.
 */
#include "law/ZOLGuiBasicLawPanel.h"
#include "law/ZOLGuiValueEditor.h"
#include "platform/core/ZOLDictionary.h"
#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/math/ZOLMathPlane.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "tests/support/WorkbenchTest.h"

#include <fstream>
#include <regex>

namespace {

using Panel = ZOLGuiBasicLawPanel;
using Type = ZOLHUXBasicLawType;
using Texts = std::vector<std::string>;

// The implicit type has no flag among these. Build switches it on separately, and only when its
// options equal this whole set.
constexpr int kAllOptions = Panel::kConstant | Panel::kLinear | Panel::kSType | Panel::kAdvanced;
constexpr const char* kViewer = "LawViewer";
constexpr const char* kList = "MultiListPointsParams";

// A copy would share its notifications.
static_assert(!std::is_copy_constructible_v<Panel> && !std::is_copy_assignable_v<Panel>);
static_assert(!std::is_copy_constructible_v<ZOLGuiValueEditor> && !std::is_copy_assignable_v<ZOLGuiValueEditor>);

/// A father that notes the classes of what reaches it.
class Father : public ZOLCommand
{
public:
    // Hands over what was heard and leaves the list empty, so a later check does not see the same
    // notification twice.
    Texts Take() { return std::exchange(_Heard, {}); }

private:
    // Keeps a name only if it starts with the panel's class name or equals the value editor's
    // change notification. Others are dropped here but get the same true as an answer, so a test
    // cannot notice them through Take.
    bool AnalyseNotification(ZOLCommand*, ZOLNotification* notification) override
    {
        std::string name = notification->IsA();
        if (name.starts_with("ZOLGuiBasicLawPanel") || name == ZOLGuiValueEditor::kValueChanged)
            _Heard.push_back(std::move(name));
        return true;
    }

    Texts _Heard;
};

// Makes a parameter on its own, as a length unless told otherwise. A length of 1000 is shown as
// 1000mm, so the numbers in these tests are millimetres.
ZOLICkeParm_var Literal(double value, ZOLCke::Magnitude magnitude = ZOLCke::Magnitude::Length)
{
    return ZOLCreateParameter(nullptr, magnitude, "Literal", value);
}

class LawPanel : public WorkbenchTest
{
protected:
    LawPanel()
    {
        panel->SetFather(&father);
        panel->SetVisibility(Visibility::Shown);
    }

    // The implicit mode is set before BuildPanel, so that it is known when the controls are made.
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void Build(Type type, int options = kAllOptions)
    {
        panel->SetWithImplicitLawCreationMode(options == kAllOptions);
        ASSERT_TRUE(panel->BuildPanel(start, end, type, options));
    }

    // Compares whole texts, so the spaces in the expected strings count: " 500mm", the value at
    // the point, and "0mm ", a bound of the graph, are different texts.
    bool Shows(std::string_view text) const { return std::ranges::count(user.ViewerTexts(kViewer), text) != 0; }
    // Draws anew at each call. A drawing kept from before a user's action still shows the earlier
    // state.
    ZOLDrawing Drawing() const { return ZOLViewerInput::Draw(user.Viewer(kViewer)); }

    // Counts the red pieces of the curve. Each joins two neighbouring samples, so 101 pieces mean
    // 102 samples.
    int CountSamples() const
    {
        const auto isCurve = [](const ZOLShape& shape) { return shape.attributes.GetColour() == ZOLColour::Red; };
        return static_cast<int>(Drawing().Select(isCurve).size()) + 1;
    }

    void ChooseInViewerMenu(std::string_view item)
    {
        // The menu opens where the pointer is, so the pointer first goes to a corner, away from
        // the point on the graph.
        user.MoveTo(Pixel{5, 5}, kViewer);
        user.OpenMenuAtPointer();
        user.ChooseItem(item);
    }

    // Takes hold of the first marker, so one must be drawn or at(0) throws. Only the x of the
    // target stands for the parameter, and values outside 0 to 1 are allowed, to pull the point
    // past an end of the graph.
    void DragPointTo(double parameter)
    {
        const ZOLPixel point = Drawing().Select(ZOLShape::Kind::Marker).at(0).GetCentre();
        user.Drag({point.x, point.y}, {user.PixelOf(kViewer, parameter, 0).x, 0}, kViewer);
    }

    /// Its points are not added in their order along Line.1.
    ZOLIHUXIntegratedLaw_var MakeImplicitLaw()
    {
        const ZOLIHUXLawFactory_var factory = ZOLIContainer::GetCurrent();
        const ZOLIHUXIntegratedLaw_var law = factory->CreateIntegratedLaw(ZOLCke::Magnitude::Length, 0, 0);
        law->SetLawType(Type::Implicit);
        law->SetSupport(Feature("Line.1"));
        // The order of adding gives the law's own numbers: Point.2 is 1, Point.1 is 2 and the new
        // point is 3. Along the line they come as 2, 3, 1, which lets a test tell a row of the
        // list from a number of the law.
        law->AddPoint(Feature("Point.2"), 6);
        law->AddPoint(Feature("Point.1"), 2);
        law->AddPoint(workbench.AddPoint({30, 0, 0}), 9);
        return law;
    }

    Father father;
    // With these two a linear law is worth 1000 times its parameter, so a point at 0.25 reads
    // 250mm. Build reads both, so a test that wants other literals assigns them before it.
    ZOLICkeParm_var start = Literal(0);
    ZOLICkeParm_var end = Literal(1000);
    Panel* panel = new Panel(nullptr, 0);
};

TEST_F(LawPanel, OptionsDecideWhichControlsExist)
{
    // Without a start literal the panel refuses and makes no viewer. The refusal leaves it usable,
    // since the same panel is built properly below.
    EXPECT_FALSE(panel->BuildPanel(nullptr, end, Type::Linear, kAllOptions));
    EXPECT_EQ(user.FindControl(kViewer), nullptr);
    EXPECT_EQ(panel->GetAssociedLawMode(), ZOLHUXUsedLawMode::None);

    Build(Type::Linear, 0);
    // With no options the constant button still exists, hidden and unchecked, while the buttons
    // below are not made at all. Hence IsShown here and FindControl there.
    EXPECT_FALSE(user.IsShown("ConstantBut") || user.IsChecked("ConstantBut"));
    for (const char* absent : {"LinearBut", "SBut", "AdvBut", "ImplicitBut", "InvButton", "SelLaw"})
        EXPECT_EQ(user.FindControl(absent), nullptr) << absent;
    EXPECT_TRUE(Shows(" 500mm"));
}

/// The rows of the guide's table of the panel's names: the name, and the kind of control that a journey acts on.
std::map<std::string, std::string> GuidesNames()
{
    std::ifstream guide(QUILLON_GUIDES "/embedding-a-frame.md");
    std::map<std::string, std::string> names;
    // A row that starts "| `LawViewer` | viewer |" gives the name LawViewer and the kind viewer. A
    // header row without backquotes does not match.
    const std::regex row(R"(^\| `([^`]+)` \| ([a-z ]+) \|)");
    bool inTable = false;
    for (std::string line; std::getline(guide, line);) {
        // Any heading ends the table, whatever its level, and only the exact title starts it. A
        // renamed title or an unreadable guide therefore gives an empty map.
        if (line.starts_with("#"))
            inTable = line == "### The law panel's names";
        std::smatch match;
        if (inTable && std::regex_search(line, match, row))
            names[match[1]] = match[2];
    }
    return names;
}

TEST_F(LawPanel, GuideNamesEveryControlThatAJourneyActsOn)
{
    using Kind = ZOLControlKind;
    const std::map<std::string, std::vector<Kind>> kinds = {{"field", {Kind::Editor, Kind::Spinner}},
                                                            {"selector", {Kind::List}},
                                                            {"list", {Kind::List}},
                                                            {"radio button", {Kind::RadioButton}},
                                                            {"check box", {Kind::CheckButton}},
                                                            {"combo", {Kind::Combo}},
                                                            {"viewer", {Kind::Viewer}}};
    const std::map<std::string, std::string> names = GuidesNames();
    // With no names the loop over the guide would pass without checking anything.
    ASSERT_FALSE(names.empty());
    // The implicit type's controls are made when the user chooses it.
    Build(Type::Linear);
    user.Click("ImplicitBut");

    // A composite control, such as a parameter's frame, is named for the part that takes the action.
    const auto has = [](const auto& self, const ZOLDialog& control, const std::vector<Kind>& wanted) -> bool {
        return std::ranges::count(wanted, control.GetKind()) != 0 ||
               std::ranges::any_of(control.GetChildren(),
                                   [&](const ZOLDialog* child) { return self(self, *child, wanted); });
    };
    // First direction, from the guide to the panel: each name must find a control, and its kind
    // must be a key of the map above before at() looks it up.
    for (const auto& [name, kind] : names) {
        ZOLDialog* control = user.FindControl(name);
        ASSERT_TRUE(control && kinds.contains(kind)) << name << " as a " << kind;
        EXPECT_TRUE(has(has, *control->GetActionTarget(), kinds.at(kind))) << name << " is not a " << kind;
    }

    // Climbs from a control towards the panel. It counts as named if it or a parent below the
    // panel is in the guide, or if it belongs to a menu.
    const auto named = [&](const ZOLDialog* control) {
        for (; control && control != panel; control = control->GetParent()) {
            if (control->GetKind() == Kind::Menu || names.contains(control->GetName().Std()))
                return true;
        }
        return false;
    };
    const auto actedOn = [&](const ZOLDialog& control) {
        return std::ranges::any_of(kinds,
                                   [&](const auto& row) { return std::ranges::count(row.second, control.GetKind()); });
    };
    // Second direction, from the panel to the guide. It goes on below a control that is acted on,
    // so nested parts are checked too.
    const auto walk = [&](const auto& self, const ZOLDialog& control) -> void {
        for (const ZOLDialog* child : control.GetChildren()) {
            if (actedOn(*child)) {
                EXPECT_TRUE(named(child)) << child->GetName().Std() << " is not in the guide";
            }
            self(self, *child);
        }
    };
    walk(walk, *panel);
}

TEST_F(LawPanel, WithoutAnEndLiteralOnlyAConstantIsDrawn)
{
    // Takes the end literal away before the panel is built, but keeps it to offer later.
    const ZOLICkeParm_var late = std::exchange(end, nullptr);
    Build(Type::Constant);
    EXPECT_TRUE(Shows("0mm ") && !user.FindControl("LabelParam2"));

    // No editor was built for it, so it is not taken later either.
    panel->SetLiterals(nullptr, late);
    user.Click("LinearBut");
    EXPECT_TRUE(Shows("The law lacks its start or its end value."));
}

TEST_F(LawPanel, EachTypeEnablesWhatItUsesAndIsReportedOnce)
{
    Build(Type::Linear);
    // The flags tell whether the start field, the end field and the law selector are enabled. Each
    // row differs from the type before it, beginning with Linear from Build, so its first click is
    // a real change.
    const std::tuple<const char*, Type, std::vector<bool>> cases[] = {
        {"ConstantBut", Type::Constant, {true, false, false}},
        {"LinearBut", Type::Linear, {true, true, false}},
        {"AdvBut", Type::Advanced, {false, false, true}},
        {"ImplicitBut", Type::Implicit, {false, false, false}},
        {"SBut", Type::SType, {true, true, false}},
    };
    for (const auto& [button, type, enabled] : cases) {
        SCOPED_TRACE(button);
        user.Click(button);
        // The second click chooses the type that is already set and must send nothing, so one
        // notification is expected for the pair.
        user.Click(button);
        EXPECT_EQ(panel->GetBasicLawType(), type);
        EXPECT_EQ((std::vector{user.IsEnabled("FraParam1"), user.IsEnabled("FraParam2"), user.IsEnabled("SelLaw")}),
                  enabled);
        EXPECT_EQ(user.IsShown(kList), type == Type::Implicit);
        EXPECT_EQ(father.Take(), Texts{"ZOLGuiBasicLawPanelChangeLawTypeNotif"});
    }
    // Going through all the types leaves no geometry behind in the container.
    EXPECT_EQ(ZOLIContainer::GetCurrent()->GetGeoFactory()->GetObjectCount(), 0);
}

TEST_F(LawPanel, FatherSetsTheStateSilentlyUnlessItAsks)
{
    Build(Type::Linear);
    panel->SetBasicLawType(Type::Constant, false);
    panel->SetLawInversion(true);
    EXPECT_TRUE(user.IsChecked("ConstantBut") && !user.IsChecked("InvButton"));
    // A constant law has no point to drag, so no marker is drawn.
    EXPECT_TRUE(Drawing().Select(ZOLShape::Kind::Marker).empty());
    EXPECT_EQ(father.Take(), Texts{});

    user.Do("Set the type", [&] { panel->SetBasicLawType(Type::Advanced, true); });
    user.Click("SelLaw");
    user.Click("InvButton");
    EXPECT_FALSE(panel->GetLawInversion());
    EXPECT_EQ(father.Take(), (Texts{"ZOLGuiBasicLawPanelChangeLawTypeNotif", "ZOLGuiBasicLawPanelIndAdvancedLawNotif",
                                    "ZOLGuiBasicLawPanelInvertLawNotif"}));

    // Only the linear, S and advanced buttons are locked; constant and implicit stay open.
    panel->DisableNotClosableLaw();
    EXPECT_FALSE(user.IsEnabled("LinearBut") || user.IsEnabled("SBut") || user.IsEnabled("AdvBut"));
    EXPECT_TRUE(user.IsEnabled("ConstantBut") && user.IsEnabled("ImplicitBut"));
    panel->EnableNotClosableLaw();
    EXPECT_TRUE(user.IsEnabled("SBut"));
}

TEST_F(LawPanel, SamplesEndOnTheLastValueAtEveryStep)
{
    Build(Type::Linear);
    EXPECT_EQ(CountSamples(), 102);
    ChooseInViewerMenu("item2");
    // The last sample falls on 1 even when the step does not divide the range. With 0.03 the steps
    // from 0 to 0.99 give 34 samples, and the one at 1 makes 35.
    for (const auto& [step, samples] : {std::pair{"0.001", 1001}, {"0.03", 35}, {"0.01", 102}}) {
        SCOPED_TRACE(step);
        user.Type("spinner", step);
        EXPECT_EQ(CountSamples(), samples);
        // A drag past either end stops at that end: -0.1 reads as the start value and 1.1 as the
        // end value.
        DragPointTo(-0.1);
        EXPECT_TRUE(Shows(" 0mm"));
        DragPointTo(1.1);
        EXPECT_TRUE(Shows(" 1000mm"));
    }
    EXPECT_EQ(father.Take(), Texts{});

    // Remembers where parameter 1 lies, so that reframing can be seen to undo the pan.
    const double framed = user.PixelOf(kViewer, 1, 0).x;
    ZOLViewerInput::Pan(user.Viewer(kViewer), 50, 0);
    ChooseInViewerMenu("Reframe On");
    EXPECT_NEAR(user.PixelOf(kViewer, 1, 0).x, framed, 1e-3);
}

TEST_F(LawPanel, PointIsLitUnderThePointerAndKeepsItsPlaceThroughARedraw)
{
    Build(Type::Linear);
    const auto isLit = [this] {
        return Drawing().Select(ZOLShape::Kind::Marker).at(0).attributes.GetColour() != ZOLColour::Pink;
    };
    const ZOLPixel point = Drawing().Select(ZOLShape::Kind::Marker).at(0).GetCentre();
    user.MoveTo(Pixel{point.x, point.y}, kViewer);
    EXPECT_TRUE(isLit());
    user.MoveTo(Pixel{5, 5}, kViewer);
    EXPECT_FALSE(isLit());

    DragPointTo(0.25);
    // The point keeps its parameter, not its value: a quarter of the way from 0 to -80 is -20.
    user.Type("FraParam2", "-80mm");
    EXPECT_TRUE(Shows("0.25") && Shows(" -20mm"));

    // Equal start and end make the linear law flat, and it then has no marker, like a constant
    // one.
    user.Type("FraParam2", "0mm");
    EXPECT_TRUE(Drawing().Select(ZOLShape::Kind::Marker).empty());
}

TEST_F(LawPanel, LawThatFailsLeavesNoPointOnTheEmptyGraph)
{
    Build(Type::Linear);
    DragPointTo(0.25);
    user.Click("AdvBut");
    EXPECT_TRUE(Shows("No law element is selected."));
    EXPECT_TRUE(Drawing().Select(ZOLShape::Kind::Marker).empty());
    EXPECT_FALSE(Shows("0.25") || Shows(" 250mm"));

    // The place of the point outlives the failure: back on a law that can be drawn, it is at 0.25
    // again.
    user.Click("LinearBut");
    EXPECT_TRUE(Shows("0.25") && Shows(" 250mm"));
}

TEST_F(LawPanel, LawElementNamesWhatThePresentTypeDrawsTheLawFrom)
{
    Build(Type::Linear);
    const ZOLIHUXIntegratedLaw_var law = MakeImplicitLaw();
    const ZOLIHUXLawFactory_var factory = ZOLIContainer::GetCurrent();
    const ZOLISpecObject_var madeOfArc = factory->CreateLaw(Feature("Arc.1"));
    // A contextual law is shown under the name of the curve it was made from. The law below, added
    // to the workbench, is shown under its own name.
    ZOLIMmiContextualManager_var(madeOfArc)->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
    const ZOLISpecObject_var ownLaw = workbench.Add(factory->CreateLaw(Feature("Arc.1")));

    // The last row keeps an advanced law set while the type is linear, which shows that the
    // present type decides the name, not what the law still holds.
    const std::tuple<Type, ZOLISpecObject_var, std::string> cases[] = {
        {Type::Implicit, nullptr, "Line.1"},
        {Type::Advanced, madeOfArc, "Arc.1"},
        {Type::Advanced, ownLaw, ownLaw->GetDisplayName().Std()},
        {Type::Linear, ownLaw, "No selection"},
    };
    for (const auto& [type, advanced, name] : cases) {
        SCOPED_TRACE(name);
        law->SetLawType(type);
        law->SetAdvancedLaw(advanced);
        user.Do("Refresh", [&] { panel->RefreshPanel(law); });
        EXPECT_EQ(user.Text("SelLaw"), name);
    }
}

TEST_F(LawPanel, ReplacedLiteralIsNoLongerWatched)
{
    Build(Type::Linear);
    const ZOLICkeParm_var first = Literal(90, ZOLCke::Magnitude::Angle), second = Literal(10, ZOLCke::Magnitude::Angle);
    user.Do("Replace", [&] { panel->SetLiterals(first, second); });
    ZOLICkeParm_var heldStart, heldEnd;
    panel->GetLiterals(heldStart, heldEnd);
    EXPECT_TRUE(heldStart == first && heldEnd == second);

    // Writing to the replaced literal must not cause a redraw. The old 1000mm still standing
    // proves it, since a redraw would show degrees.
    ZOLIParmAsStored_var(start)->SetStoredValue(5);
    EXPECT_TRUE(Shows("1000mm "));
    // This does redraw, from the new literals: from 90 to 30 degrees, with the middle at 60.
    user.Type("FraParam2", "30deg");
    EXPECT_TRUE(Shows("30deg ") && Shows("90deg ") && Shows(" 60deg"));

    user.Do("End the panel", [&] { panel->RequestDelayedDestruction(); });
    // All four are written after the panel has ended, so a watch left on any of them would call a
    // panel that is gone.
    for (const ZOLICkeParm_var& literal : {start, end, first, second})
        ZOLIParmAsStored_var(literal)->SetStoredValue(1);
}

TEST_F(LawPanel, ExtremeValuesAreDrawnWithoutHarm)
{
    start = Literal(0, ZOLCke::Magnitude::Real);
    end = Literal(1, ZOLCke::Magnitude::Real);
    Build(Type::SType);
    // The pairs cover a huge span, one too small for a normal float, a flat law far from zero and
    // a steep fall. The plain pair comes last: its middle, 2, shows that the extremes left nothing
    // behind.
    for (const auto& [from, to] : {std::pair{-1e300, 1e300}, {0.0, 1e-44}, {1e300, 1e300}, {1e30, 1e-30}, {0.0, 4.0}}) {
        ZOLIParmAsStored_var(start)->SetStoredValue(from);
        ZOLIParmAsStored_var(end)->SetStoredValue(to);
        EXPECT_TRUE(Shows("Parameter"));
    }
    EXPECT_TRUE(Shows(" 2"));
}

/// A law of the host's own, a parabola that does not know its range.
class Parabola : public ZOLICkeLaw
{
public:
    ZOLLaw_var GetLaw() const override { return MakeComponent<Law>(); }

private:
    struct Law : ZOLLaw
    {
        // Zero at both ends and 32 * 0.5 * 0.5 = 8 in the middle, which are the bounds the test
        // expects to see.
        double Eval(double t) const override { return 32 * t * (1 - t); }
        void GetRange(double&, double&) const override { ZOLError::Raise("no range"); }
    };
};

/// The panel asks this one for its range, and samples it only when that fails.
class DrawnParabola : public Parabola
{
    ZOL_INLINE_CLASS(DrawnParabola, Parabola);
};

class DrawnMark : public ZOLExtension<ZOLIHUXLaw>
{};
// Ties the interface to the class by its name, so the string must stay equal to the one that
// DrawnParabola declares. The ASSERT_TRUE in the test checks that the tie holds.
const ZOLExtensionRow<DrawnMark> drawnMarkRow{"DrawnParabola"};

TEST_F(LawPanel, RangeThatALawCannotGiveComesFromItsSamples)
{
    Build(Type::Linear);
    const ZOLICkeLaw_var foreign = MakeComponent<Parabola>(), drawn = MakeComponent<DrawnParabola>();
    ASSERT_TRUE(ZOLIHUXLaw_var(drawn));
    for (const ZOLICkeLaw_var& law : {foreign, drawn}) {
        panel->SetLawFeature(law);
        // Giving a law also moves the panel from linear to the advanced type.
        EXPECT_TRUE(user.IsChecked("AdvBut") && Shows("0mm ") && Shows("8mm "));

        panel->SetLawFeature(nullptr);
        EXPECT_TRUE(Shows("Law can't be evaluated") && Shows("Select a law, or a curve that draws one."));
    }
}

TEST_F(LawPanel, ListsPointsAlongTheSupportAndNamesThemByTheLawsOwnNumbers)
{
    Build(Type::Linear);
    EXPECT_EQ(panel->GetImplicitLawInterpoMode(), ZOLHUXImplicitLawInterpolationMode::Linear);
    const ZOLIHUXIntegratedLaw_var law = MakeImplicitLaw();
    user.Do("Refresh", [&] { panel->RefreshPanel(law); });
    EXPECT_EQ(father.Take(), Texts{});
    EXPECT_EQ(user.Lines(kList, 0), (Texts{"1", "2", "3"}));
    EXPECT_EQ(user.Lines(kList, 1), (Texts{"Point.1", "Point.5", "Point.2"}));
    EXPECT_EQ(user.Text("FrameParamRadiusList"), "2mm");

    // These are the law's numbers, not rows. Row 0 is Point.1, number 2, so its menu is refused,
    // while row 2 is Point.2, number 1, and may be removed. 0 and 9 match no point.
    panel->SetListElemToNotRemove({0, 2, 9});
    EXPECT_THROW(user.OpenMenu(kList, 0, 0), Refusal);
    EXPECT_THROW(user.OpenMenu(kList, -1, 0), Refusal);
    user.ChooseFromMenu(kList, "RemoveItem", 2, 0);
    EXPECT_EQ(father.Take(),
              (Texts{"ZOLGuiBasicLawPanelIndPointsParamsNotif", "ZOLGuiBasicLawPanelRemovePointFromListNotif"}));
    EXPECT_EQ(panel->GetListSelectedLine(), 1);

    // The line that was selected is gone.
    law->RemovePoint(1);
    // The menu item only told the father; the point goes by RemovePoint. The rest are renumbered,
    // Point.1 to 1 and Point.5 to 2, so choosing row 1 then gives 2.
    user.Do("Refresh", [&] { panel->RefreshPanel(law); });
    EXPECT_EQ(panel->GetListSelectedLine(), 0);
    EXPECT_FALSE(user.IsEnabled("FrameTempoParam"));
    user.Choose(kList, 1);
    EXPECT_EQ(panel->GetListSelectedLine(), 2);
    panel->ResetHighlight();
    EXPECT_EQ(panel->GetListSelectedLine(), 0);
}

TEST_F(LawPanel, ClosedSupportLocksTheInterpolationAndTheLawComesRound)
{
    Build(Type::Linear);
    const ZOLIHUXIntegratedLaw_var law = MakeImplicitLaw();
    const ZOLIHUXFactory_var factory = ZOLIContainer::GetCurrent();
    // A closed square, 240 long. The expected values fit 6 at 0.25 and the first point's 2 met
    // again at 1: 0.625 is halfway between them, so the law is worth (6 + 2) / 2 = 4.
    law->SetSupport(workbench.Add(
        factory->CreateDatum(*ZOLShapes::Polyline({{0, 0, 0}, {60, 0, 0}, {60, 60, 0}, {0, 60, 0}, {0, 0, 0}}))));
    user.Do("Refresh", [&] { panel->RefreshPanel(law); });

    EXPECT_FALSE(user.IsEnabled("ComboInterpoMode"));
    EXPECT_NEAR(ZOLICkeLaw_var(law)->GetLaw()->Eval(1), 2, 1e-9);
    EXPECT_NEAR(ZOLICkeLaw_var(law)->GetLaw()->Eval(0.625), 4, 1e-9);
}

TEST_F(LawPanel, LawsThatCannotBeEvaluatedSayWhy)
{
    Build(Type::Linear);
    const ZOLIHUXIntegratedLaw_var law = MakeImplicitLaw();
    // Refreshes the panel first, so the texts belong to the law as it was just changed. The
    // changes add up on one law, and each new fault must be the one that is told.
    const auto diagnosis = [&] {
        user.Do("Refresh", [&] { panel->RefreshPanel(law); });
        return user.ViewerTexts(kViewer);
    };
    law->AddPoint(Feature("Point.3"), 1);
    EXPECT_TRUE(std::ranges::count(diagnosis(), "Two points lie at the same place of the curve."));
    law->SetSupport(Feature("Plane.1"));
    EXPECT_TRUE(std::ranges::count(diagnosis(), "The law has no curve to run along."));
    law->SetLawType(Type::Advanced);
    // A law that refers to itself must end in a message, not in an endless evaluation.
    law->SetAdvancedLaw(law);
    EXPECT_TRUE(std::ranges::count(diagnosis(), "The law is defined by itself."));

    const ZOLIHUXFactory_var factory = ZOLIContainer::GetCurrent();
    // An arc of 270 degrees bulges out past both ends of its chord, so one place along the chord
    // can meet the curve more than once and gives no single value.
    const ZOLISpecObject_var hook = workbench.Add(factory->CreateDatum(*ZOLShapes::Arc(ZOLMathPlane(), 10, 1.5 * kPi)));
    law->SetAdvancedLaw(ZOLIHUXLawFactory_var(factory)->CreateLaw(hook));
    EXPECT_TRUE(std::ranges::count(diagnosis(), "The curve turns back along its chord."));
}

TEST_F(LawPanel, ValueEditorSwallowsOneChangeWhenAskedAndOnlyHidesOnClose)
{
    auto* editor = new ZOLGuiValueEditor(nullptr, "Editor");
    editor->SetFather(&father);
    editor->SetVisibility(Visibility::Shown);
    editor->SetSpinnerRange(0, 10, 10, false);
    editor->SetValue(2);
    user.Type("Editor", "3");
    EXPECT_EQ(father.Take(), Texts{});
    // The typed 3 went unreported, but this second change is sent. One turn of the spinner takes 3
    // to 4.
    user.Spin("Editor", 1);
    EXPECT_EQ(father.Take(), Texts{"ZOLHUXEditValueChangedNotification"});

    user.CloseWindow("Editor");
    EXPECT_FALSE(user.IsShown("Editor"));
    // Closing only hid the editor, so it can still be asked for its value.
    EXPECT_EQ(editor->GetValue(), 4);
}

} // namespace
