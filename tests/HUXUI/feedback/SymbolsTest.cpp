/*
 * Checks the symbols that are drawn beside the part for discontinuities, couplings, coupling
 * points and directions. Most tests change a symbol through its setters and read the viewer again;
 * the others move the pointer, click or open a menu, and watch highlighting and notifications.
 * Symbols made with new are ended by RequestDelayedDestruction, while the others end with the test
 * body. Either way nothing may be left in the viewer when TearDown counts.
 */
#include "FeedbackTest.h"

#include "feedback/ZOLGuiCouplingPointSymbol.h"
#include "feedback/ZOLGuiCouplingSymbol.h"
#include "feedback/ZOLGuiDirectionSymbol.h"
#include "feedback/ZOLGuiDiscontinuityLocation.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/shapedesign/symbols/ZOLGuiSymbols.h"

namespace {

using Discontinuity = FeedbackTest;
using enum ZOLGuiDiscontinuityLocation::Continuity;

TEST_F(Discontinuity, ColourAndTextsTellWhatBecameOfTheDefect)
{
    // Magenta means that the input or the output is not set. Otherwise green stands for a defect
    // that is gone, yellow for one that became smaller and red for one that stayed: a gap that
    // becomes a tangent break is yellow. The value is written in mm for a gap, in degrees for a
    // tangent break and without a unit for a curvature break; a value of 0 is left out.
    const struct
    {
        ZOLGuiDiscontinuityLocation::Continuity input, output;
        double value;
        bool outputOnly;
        unsigned colour;
        // Texts are listed from the bottom, so the output comes before the input. With outputOnly
        // the input has no text, though it still decides the colour.
        Texts fromTheBottom;
    } cases[] = {
        {NotSet, Point, 0, false, ZOLColour::Magenta, {}},
        {Point, NotSet, 0, false, ZOLColour::Magenta, {"In: point continuous, tangent break "}},
        {NotSet, Suppressed, 1, true, ZOLColour::Magenta, {"Out: vertex removed "}},
        {Gap, Suppressed, 1, true, ZOLColour::Green, {"Out: vertex removed "}},
        {Point,
         Curvature,
         2.5,
         false,
         ZOLColour::Green,
         {"Out: curvature continuous ", "In: point continuous, tangent break ( 2.5deg ) "}},
        {Tangent, Tangent, 1e-5, true, ZOLColour::Red, {"Out: tangent continuous, curvature break ( 1e-05 ) "}},
        {Gap,
         Point,
         0.5,
         false,
         ZOLColour::Yellow,
         {"Out: point continuous, tangent break ( 0.5deg ) ", "In: gap ( 0.5mm ) "}},
    };
    // One symbol goes through all the cases, so each pair of setters must also clear the texts and
    // colour of the case before.
    ZOLGuiDiscontinuityLocation location(nullptr, ZOLMathO, nullptr, false);
    for (const auto& expected : cases) {
        location.SetInputData(expected.input, expected.value);
        location.SetOutputData(expected.output, expected.value, expected.outputOnly);
        EXPECT_EQ(user.ViewerTexts(), expected.fromTheBottom);
        std::pair<ZOLGuiDiscontinuityLocation::Continuity, double> input, output;
        location.GetInputData(input.first, input.second);
        location.GetOutputData(output.first, output.second);
        EXPECT_EQ(input, std::pair(expected.input, expected.value));
        // The getters return what was set, even when outputOnly hides the input or the text leaves
        // out the value.
        EXPECT_EQ(output, std::pair(expected.output, expected.value));
        for (const ZOLShape& line : Shown(Kind::Line))
            EXPECT_EQ(line.attributes.GetColour(), expected.colour);
    }
}

TEST_F(Discontinuity, SettersShowAtTheNextRedrawAndNothingShowsWhileItIsHidden)
{
    auto* location = new ZOLGuiDiscontinuityLocation(nullptr, ZOLMathO, nullptr, true);
    // The error colour does not show while no data is set, so the symbol stays magenta. Once there
    // is an input, 300 comes out as Foreground.
    location->SetColorInError(300);
    EXPECT_EQ(ColourOfFirst(Kind::Line), ZOLColour::Magenta);
    location->SetInputData(Gap, 1);
    EXPECT_EQ(ColourOfFirst(Kind::Line), ZOLColour::Foreground);
    // An interactive symbol has no text until the pointer is on it.
    EXPECT_EQ(Count(Kind::Text), 0);

    location->Hide();
    // Both changes are made while the symbol is hidden and must not bring it back. Show then
    // applies them together: the text is there without a pointer, and the lines are at the new
    // point.
    location->SetInteractivity(false);
    location->SetLocationPoint({20, 0, 0});
    EXPECT_EQ(Count(Kind::Line), 0);
    location->Show();
    EXPECT_EQ(Count(Kind::Text), 1);
    EXPECT_NEAR(Shown(Kind::Line).at(0).points[0].x, user.PixelOf({20, 0, 0}).x, 1e-6);

    user.MoveTo(user.PixelOfText(user.ViewerTexts().at(0)));
    user.Do("End it under the pointer", [&] {
        // The destruction is delayed, so the object still exists for the setter below, but it must
        // not draw itself again.
        location->RequestDelayedDestruction();
        location->SetInputData(Point, 1);
        EXPECT_EQ(Count(Kind::Line), 0);
    });
    // The pointer was on the symbol when it ended, so leaving that place must not need the symbol
    // any more.
    user.MoveTo(Pixel{5, 5});
}

TEST_F(Discontinuity, TheFlagOfAnInteractiveOneGoesAtEachEndAndItsFatherGetsNoMenu)
{
    ZOLCommand father;
    int menus = 0;
    // Counts the context notifications that reach the father; the right click on the symbol must
    // not cause one.
    father.AddAnalyseNotificationCB(nullptr, "ZOLContext", [&](auto...) { ++menus; });
    ZOLGuiDiscontinuityLocation location(&father, {0, 0, 90}, nullptr, true);
    location.SetInputData(Gap, 1);
    const ZOLPixel head = Shown(Kind::Line).at(0).points[1];

    // Three ways to end the highlighting: leaving the symbol, clicking on it, and opening and
    // dismissing a menu.
    const std::function<void()> ends[] = {
        [&] {
            user.MoveTo(Pixel{5, 5});
        },
        [&] {
            user.ClickAt(Pixel{head.x, head.y});
        },
        [&] {
            user.OpenMenuAtPointer();
            user.DismissMenu();
        },
    };
    for (const std::function<void()>& end : ends) {
        // Going away first makes each pass begin with the pointer entering the symbol, whatever
        // the last pass left under it.
        user.MoveTo(Pixel{5, 5});
        user.MoveTo(Pixel{head.x, head.y});
        EXPECT_EQ(std::pair(Count(Kind::Text), ColourOfFirst(Kind::Line)), std::pair(1, ZOLColour::Highlight));
        end();
        EXPECT_EQ(std::pair(Count(Kind::Text), ColourOfFirst(Kind::Line)), std::pair(0, ZOLColour::Magenta));
    }
    EXPECT_EQ(menus, 0);
}

using Symbols = FeedbackTest;

TEST_F(Symbols, CouplingPointsShowOnceThereIsABodyAndOnlyWithAKnownKind)
{
    ZOLGuiCouplingPointSymbol symbol;
    int id = 7;
    EXPECT_EQ(symbol.GetId(id), kFail);
    // On failure the 7 is overwritten with 0. As 0 is also a valid id, only the status tells
    // whether one was set.
    EXPECT_EQ(id, 0);
    symbol.SetId(0);
    EXPECT_EQ(symbol.GetId(id), kOk);

    // There are six points but five kinds, so the last point has none. Three markers appear in the
    // end: points without a known kind are skipped, and the others are still drawn.
    symbol.SetPoints(ZOLListValZOLMathPoint(std::vector(6, ZOLMathO)), {3, 0, 1, 4, 2});
    // The points are kept but not shown until SetBody is called.
    EXPECT_EQ(Count(Kind::Marker), 0);
    symbol.SetBody(FoldedSheet());
    symbol.SetNoPick(ZOLPickMode::NoPick);

    std::vector<int> markers;
    for (const ZOLShape& marker : Shown(Kind::Marker))
        markers.push_back(static_cast<int>(marker.symbol));
    EXPECT_EQ(markers, (std::vector{12, 6, 4}));
    ASSERT_EQ(Count(Kind::Line), 7);
    const ZOLShape edge = Shown(Kind::Line)[0];
    EXPECT_EQ(edge.attributes,
              ZOLGraphicAttributeSet().SetColour(ZOLColour::Cyan).SetLineType(ZOLLineType::Dashed).SetThickness(1));
    EXPECT_FALSE(edge.pickable);
}

TEST_F(Symbols, ACouplingShowsOneLineAndKeepsOneBody)
{
    ZOLGuiCouplingSymbol coupling(nullptr);
    coupling.SetCouplingPoints({Feature("Point.1")});
    EXPECT_EQ(Count(Kind::Line), 0);

    coupling.SetCouplingPoints({Feature("Point.1"), Feature("Point.2"), Feature("Point.3")});
    coupling.SetCouplingPoints({Feature("Point.1"), nullptr, Feature("Point.3")});
    // A single point makes no line, but here it does not remove the one already shown either.
    coupling.SetCouplingPoints({Feature("Point.4")});
    ASSERT_EQ(Count(Kind::Line), 1);
    EXPECT_EQ(Shown(Kind::Line)[0].attributes.GetLineType(), ZOLLineType::Dashed);
    // However often the points are set, only one body stays in the factory, so a new line must
    // release the body of the last.
    EXPECT_EQ(Factory().GetObjectCount(), 1);

    coupling.SetText("first");
    coupling.SetText("second");
    EXPECT_EQ(user.ViewerTexts(), Texts{"second"});
    EXPECT_NEAR(Shown(Kind::Line).back().points[0].x, user.PixelOf({30, 20, 0}).x, 1e-3);

    // The same point twice has no length to draw, and unlike a single point it clears both the
    // line and its body.
    coupling.SetCouplingPoints({Feature("Point.1"), Feature("Point.1")});
    EXPECT_EQ(Count(Kind::Line) + Factory().GetObjectCount(), 0);
}

TEST_F(Symbols, ACouplingSendsOneContextNotificationWithTheMenuOfEachEvent)
{
    ZOLCommand father;
    auto* coupling = new ZOLGuiCouplingSymbol(&father);
    coupling->SetCouplingPoints({Feature("Point.3"), Feature("Point.4")});
    std::vector<ZOLNotification*> heard;
    ZOLDlgContextualMenu* menu = nullptr;
    father.AddAnalyseNotificationCB(coupling, "ZOLHUXUIContextNotification", [&](ZOLCommand*, ZOLNotification* sent) {
        // The pointers are kept only to be compared: the symbol sends the same notification object
        // each time and changes the menu inside it.
        heard.push_back(sent);
        menu = ZOLSysDynamicCast<ZOLHUXUIContextNotification>(sent)->GetContextualMenu();
    });
    const auto rightClick = [&] {
        user.MoveTo(ZOLMathPoint(30, 40, 15));
        user.OpenMenuAtPointer();
        user.DismissMenu();
    };

    rightClick();
    EXPECT_EQ(menu, user.Viewer().GetContextualMenu());
    ZOLDlgContextualMenu other(nullptr, "Other");
    ZOLContext later({}, &other);
    // Called directly with a context that has another menu, to show that the menu is taken from
    // each event and not remembered from the first.
    coupling->GetContext(nullptr, &later, nullptr);
    EXPECT_EQ(menu, &other);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], heard[1]);

    // A symbol that cannot be picked no longer gets the right click, so the count stays at 2.
    coupling->SetNoPick(ZOLPickMode::NoPick);
    rightClick();
    EXPECT_EQ(heard.size(), 2u);

    user.Do("End it", [&] {
        coupling->RequestDelayedDestruction();
        // The drawing goes at once, although the object itself ends later.
        EXPECT_EQ(CountTemporaries(), 0);
    });
}

TEST_F(Symbols, ADerivedSymbolStartsAfreshWithoutLeavingAnythingBehind)
{
    // The local types make inherited members public, so that the test can call the set-up again as
    // a derived class would.
    struct Points : ZOLGuiCouplingPointSymbol
    {
        using ZOLGuiCouplingPointSymbol::Init;
    } points;
    struct Coupling : ZOLGuiCouplingSymbol
    {
        Coupling() : ZOLGuiCouplingSymbol(nullptr) {}
        using ZOLGuiCouplingSymbol::CreateHandle;
        using ZOLGuiCouplingSymbol::Init;
    } coupling;
    points.SetBody(FoldedSheet());
    coupling.SetCouplingPoints({Feature("Point.1"), Feature("Point.2")});
    coupling.SetNoPick(ZOLPickMode::NoPick);
    coupling.SetId(3);

    // Init on a symbol in use has to remove what it shows and forget its id, or shapes would stay
    // in the viewer with no owner.
    points.Init();
    coupling.Init();
    int id = 0;
    EXPECT_EQ(coupling.GetId(id), kFail);
    EXPECT_EQ(CountTemporaries(), 0);

    coupling.CreateHandle();
    coupling.SetCouplingPoints({Feature("Point.1"), Feature("Point.2")});
    // The ban on picking was forgotten too: the new line can be picked.
    EXPECT_TRUE(Shown(Kind::Line).at(0).pickable);
}

TEST_F(Symbols, TheyOutliveTheirEditorAndDoWithoutOne)
{
    // The features are fetched while the editor is open, because the second round of symbols is
    // made after it has closed.
    const ZOLListValZOLISpecObject_var points{Feature("Point.1"), Feature("Point.2")};
    const auto makeAll = [&] {
        auto* coupling = new ZOLGuiCouplingSymbol(nullptr);
        coupling->SetCouplingPoints(points);
        auto* onSheet = new ZOLGuiCouplingPointSymbol;
        onSheet->SetBody(FoldedSheet());
        auto* direction = new ZOLGuiDirectionSymbol(nullptr, ZOLMathK, ZOLMathO);
        direction->AssociateText("up");
        return std::vector<ZOLCommand*>{coupling, onSheet, direction,
                                        new ZOLGuiDiscontinuityLocation(nullptr, ZOLMathO, nullptr, false)};
    };
    const std::vector<ZOLCommand*> early = makeAll();
    EXPECT_EQ(user.ViewerTexts(), Texts{"up"});

    workbench.Close();
    // The early symbols lose their editor while they exist, and the second set is made without
    // one. Both have to end quietly.
    for (const std::vector<ZOLCommand*>& symbols : {early, makeAll()}) {
        for (ZOLCommand* symbol : symbols)
            symbol->RequestDelayedDestruction();
    }
    // Runs the delayed destructions now, within the test, so that a failure in them belongs to it.
    ZOLEventLoop::Settle();
}

} // namespace
