/*
 * Drives the value cloud through a simulated user and checks what reaches the viewer: the markers
 * of the points, the legend with its domains, buttons and bounds, and the chooser that recolours
 * or hides a domain. The fixture holds one component with a scale from 0 to 10. Tests feed it
 * points and a domain count, click or drag overlay parts by pick id, then read colours, boxes and
 * texts back out of the drawn shapes. A changed scale or count needs a Show or an Update before
 * the points are read back.
 */
#include "FeedbackTest.h"

#include "feedback/ZOLHUXUIDataVisualization.h"

#include "platform/scene/ZOLCharacterFont.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace {

using namespace Legend;
using Numbers = std::vector<int>;

/// Entries of the palette, as colours.
std::vector<ZOLRgba> Palette(const Numbers& entries)
{
    // Gives 33, 77, 121, 166, 210 and 255 for steps 0 to 5. The division is on integers, so 222 *
    // 3 / 5 is cut to 133.
    const auto ramp = [](int step) { return static_cast<std::uint8_t>(33 + 222 * step / 5); };
    std::vector<ZOLRgba> colours;
    for (int entry : entries) {
        // One channel moves along each ramp while the others stand at 33 or 255. Entry 7 is step 2
        // of the second ramp: down is ramp(3), which makes the colour {255, 166, 33}.
        const std::uint8_t up = ramp(entry % 5), down = ramp(5 - entry % 5);
        const ZOLRgba ramps[] = {{up, 255, 33},   {255, down, 33}, {255, 33, up},
                                 {down, 33, 255}, {33, up, 255},   {33, 255, down}};
        // Six ramps of five steps allow entries 0 to 29; entry 30 would read past the array.
        colours.push_back(ramps[entry / 5]);
    }
    return colours;
}

class ValueCloud : public FeedbackTest
{
protected:
    ValueCloud()
    {
        cloud->SetScale(0, 10);
        cloud->SetTitle("Title");
    }

    void TearDown() override
    {
        // The component goes first, so that its release does not run against a fixture the base
        // class has already taken down.
        cloud = nullptr;
        FeedbackTest::TearDown();
    }

    void Show(short domains)
    {
        // The count must be in place before Show draws the legend. Tests also call this on a cloud
        // already shown, to redraw it with a new count or scale.
        cloud->SetNbDomains(domains);
        cloud->Show();
    }

    /// The points stand along the X axis in the order given.
    void Add(const ZOLRawColldouble& values, int points = 0)
    {
        // There are as many positions as the larger of the two counts, so Add({9, 9}, 3) makes
        // three points with two values. The x runs on from earlier calls, which keeps the points
        // apart.
        ZOLListValZOLMathPoint positions;
        while (positions.Size() < std::max(points, values.Size()))
            positions.Append({static_cast<double>(added++), 0, 0});
        cloud->AddPoints(positions, values);
    }

    std::vector<ZOLRgba> ColoursOfPoints() const
    {
        std::vector<ZOLShape> markers = Shown(Kind::Marker);
        std::ranges::sort(markers, [](auto& a, auto& b) { return a.points[0].x > b.points[0].x; });
        std::vector<ZOLRgba> colours;
        for (const ZOLShape& marker : markers)
            colours.push_back(marker.colour);
        return colours;
    }

    std::vector<ZOLRgba> ColoursOfLegend() const
    {
        std::vector<ZOLRgba> colours;
        // Domains are numbered from 0 without a gap, so the first one that is not drawn ends the
        // walk. A closed legend gives an empty list.
        for (int domain = 0; Offers(Domain(domain)); ++domain) {
            // A domain may be drawn as several shapes, and the last one carries its colour. Alpha
            // is made opaque so that it has no part in the comparison.
            colours.push_back(OverlayShapes(user, Domain(domain)).back().colour);
            colours.back().alpha = 255;
        }
        return colours;
    }

    bool Offers(int pickId) const { return !OverlayShapes(user, pickId).empty(); }

    void Click(const Numbers& pickIds)
    {
        // Each pixel is looked up just before its click, because a part may exist only through the
        // click before it: a sector is there once a domain has opened the chooser.
        for (int pickId : pickIds)
            user.ClickAt(PixelOfOverlay(user, pickId));
    }

    /// Around the filled shapes of that part, in pixels.
    ZOLMathBox BoxOf(int pickId) const
    {
        ZOLMathBox box;
        for (const ZOLShape& shape : OverlayShapes(user, pickId)) {
            for (const ZOLPixel& corner : shape.points)
                box.Add({corner.x, corner.y, 0});
        }
        return box;
    }

    // The title must be on show, since the result of the search is dereferenced unchecked.
    ZOLPixel CornerOfLegend() const { return ZOLViewerInput::Draw(user.Viewer()).FindText("Title")->points[0]; }

    // Initialised before the constructor's body, which already calls it.
    ZOLVar<ZOLHUXUIDataVisualization> cloud = MakeComponent<ZOLHUXUIDataVisualization>(nullptr);
    // The x of the next point; ClearPoints on the cloud does not set it back.
    int added = 0;
};

TEST_F(ValueCloud, AnyValueFindsADomainOnAnyScale)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Four domains on 0 to 10 are 2.5 wide: 2.4 is in domain 0, 2.5 opens domain 1 and 7.4 is
    // still in domain 2. Below the scale, -1 takes the first domain, and 10, the closed top, the
    // last.
    Add({-1, 2.4, 2.5, 7.4, 10});
    // NaN takes the first domain whichever way the scale runs, while the infinities and 1e300 go
    // to the end on their side.
    Add({NAN, kInfinity, -kInfinity, 1e300});
    // With two values for three points none of them keeps its 9. All three are coloured as the
    // value 0 would be: entry 0 here, entry 15 on the reversed scale.
    Add({9, 9}, 3);
    Show(4);
    EXPECT_EQ(ColoursOfPoints(), Palette({0, 0, 5, 10, 15, 0, 15, 0, 15, 0, 0, 0}));

    // Domain 0 now starts at 10. The value 2.5 lies 0.75 of the way along, which times 4 opens
    // domain 3, and 7.4 at 0.26 falls in domain 1.
    cloud->SetScale(10, 0);
    cloud->Update();
    EXPECT_EQ(ColoursOfPoints(), Palette({15, 15, 15, 5, 0, 0, 0, 15, 0, 15, 15, 15}));

    // The scale from 3 to 3 has no width and puts all twelve points in the first domain. SetScale
    // refuses the NaN and the infinite end, so the flat scale still holds in the other two passes.
    for (const double maximum : {3.0, double(NAN), kInfinity}) {
        cloud->SetScale(3, maximum);
        cloud->Update();
        EXPECT_EQ(ColoursOfPoints(), Palette(Numbers(12, 0))) << maximum;
    }

    cloud->ClearPoints();
    EXPECT_EQ(Count(Kind::Marker), 0);
}

TEST_F(ValueCloud, WithoutADomainCountThereAreColoursButNoLegend)
{
    Add({1, 9});
    cloud->SetNbDomains(0);
    cloud->Show();
    // The points are coloured as with four domains: 9 falls in the top quarter and takes entry 15.
    EXPECT_EQ(ColoursOfPoints(), Palette({0, 15}));
    EXPECT_EQ(user.ViewerTexts(), Texts{});
}

TEST_F(ValueCloud, TheBoundsAreWrittenShortlyFromTheTopDown)
{
    // A count of n domains has n + 1 bounds, hence five labels here and seven, 20 / 6 apart, for
    // the six domains further down.
    Show(4);
    // The blank before the unit is kept and the one after it does not show.
    cloud->SetSuffix(" mm ");
    EXPECT_EQ(user.ViewerTexts(), (Texts{"Title", "10 mm", "7.5 mm", "5 mm", "2.5 mm", "0 mm"}));

    cloud->SetScale(1.0 / 3, 1e6);
    Show(1);
    EXPECT_EQ(user.ViewerTexts(), (Texts{"Title", "1e+06 mm", "0.333 mm"}));

    cloud->SetScale(-10, 10);
    Show(6);
    EXPECT_EQ(user.ViewerTexts(),
              (Texts{"Title", "10 mm", "6.667 mm", "3.333 mm", "0 mm", "-3.333 mm", "-6.667 mm", "-10 mm"}));
}

TEST_F(ValueCloud, SmallBoundsReadInTheirOrderAndNoneThatIsNotZeroReadsAsZero)
{
    struct Case
    {
        double minimum, maximum;
        short domains;
        Texts bounds; ///< from the top down
    };
    // Three decimals would write every bound of the first two cases as 0 and every one of the
    // third as 1, so the digits must follow the step between bounds. A true zero, such as the
    // middle bound of the second case, still reads 0.
    const Case cases[] = {
        {0,
         0.0002,
         10,
         {"0.0002", "0.00018", "0.00016", "0.00014", "0.00012", "0.0001", "8e-05", "6e-05", "4e-05", "2e-05", "0"}},
        {-0.0001, 0.0001, 4, {"0.0001", "5e-05", "0", "-5e-05", "-0.0001"}},
        {1, 1.0004, 4, {"1.0004", "1.0003", "1.0002", "1.0001", "1"}},
    };
    for (const Case& c : cases) {
        cloud->SetScale(c.minimum, c.maximum);
        Show(c.domains);
        Texts expected{"Title"};
        expected.insert(expected.end(), c.bounds.begin(), c.bounds.end());
        EXPECT_EQ(user.ViewerTexts(), expected) << c.minimum << " to " << c.maximum;
    }
}

TEST_F(ValueCloud, APointFallsBetweenTheBoundsShownForItsDomainOnAScaleAFewDenormalsWide)
{
    // This is stored as 1544 times the smallest denormal, which reads 7.62837e-321. Shared among
    // 167 domains that is about 9.2 steps each, so rounding in the division can move a value into
    // the wrong domain.
    constexpr double kTop = 7.63e-321;
    constexpr short kDomains = 167;
    Add({kTop, 0});
    cloud->SetScale(kTop, 0);
    Show(kDomains);
    const std::vector<ZOLRgba> colours = ColoursOfPoints();
    ASSERT_EQ(colours.size(), 2u);
    // The legend reads from the last bound up: the scale's top is the first domain and its bottom, 0, the last.
    const Texts texts = user.ViewerTexts();
    // The title is texts[0], so the bounds start at index 1.
    EXPECT_EQ(texts[1], "0");
    EXPECT_EQ(texts.back(), "7.62837e-321");
    EXPECT_EQ(colours, (std::vector{ColoursOfLegend().front(), ColoursOfLegend().back()}));
}

TEST_F(ValueCloud, EachLabelReadsBackAsAFiniteNumberNearItsBoundAndInTheirOrder)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    constexpr double kDenormal = std::numeric_limits<double>::denorm_min();
    // The cases strain the arithmetic. The first three have neighbouring doubles as ends, with
    // nothing between them for the inner bounds; from -kLargest to kLargest the width overflows a
    // double; three denormal steps offer four values for six bounds.
    const struct
    {
        double minimum, maximum;
        short domains;
    } cases[] = {
        {0.001, 0.0010000000000000002, 5},
        {0.0010000000000000002, 0.001, 5},
        {std::nextafter(kLargest, 0.0), kLargest, 3},
        {0.9 * kLargest, kLargest, 7},
        {-kLargest, kLargest, 4},
        {0, 3 * kDenormal, 5},
        {1, 1.0004, 4},
        {-1e-9, 1e-9, 6},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(cloud->SetScale(c.minimum, c.maximum), kOk);
        Show(c.domains);
        // From the top down: the bound of the scale's maximum first, then to its minimum.
        Texts texts = user.ViewerTexts();
        texts.erase(texts.begin());
        ASSERT_EQ(texts.size(), c.domains + 1u);
        // The labels are parsed as doubles and kept as long double, so that where it is wider the
        // distance from one end of the largest scale to the other does not overflow.
        std::vector<long double> read;
        for (const std::string& text : texts)
            read.push_back(std::strtod(text.c_str(), nullptr));
        const std::string legend =
            std::accumulate(texts.begin(), texts.end(), std::string(),
                            [](std::string all, const std::string& text) { return all + " | " + text; });
        // Turns the comparison round for a scale whose maximum is the smaller end, so that one
        // check serves both directions.
        const long double sense = c.maximum > c.minimum ? 1 : -1;
        for (std::size_t k = 0; k < read.size(); ++k) {
            // Rounding a label up can push it out of range: 1.8e+308 would read back as infinity,
            // though the largest double is about 1.7977e+308.
            EXPECT_TRUE(std::isfinite(read[k])) << legend;
            if (k + 1 == read.size())
                continue;
            EXPECT_GE(sense * read[k], sense * read[k + 1]) << legend;
            // Neighbouring labels may stand for the same number only if they are written alike.
            EXPECT_TRUE(read[k] != read[k + 1] || texts[k] == texts[k + 1]) << legend;
        }
        // The two strict comparisons cannot both hold for the same number, so the labels of the
        // two ends must differ even when the ends are neighbouring doubles.
        EXPECT_LT(std::abs(read.front() - c.maximum), std::abs(read.front() - c.minimum)) << legend;
        EXPECT_LT(std::abs(read.back() - c.minimum), std::abs(read.back() - c.maximum)) << legend;
    }
}

TEST_F(ValueCloud, TheWholeRangeOfADoubleIsAScaleAndAnInfiniteEndIsRefused)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The width of 2e308 does not fit a double, yet each quarter is 5e307: -4e307 lies 1.2
    // quarters up, in domain 1, and 6e307 lies 3.2 up, in domain 3.
    Add({-1e308, -4e307, 1, 6e307, 1e308});
    ASSERT_EQ(cloud->SetScale(-1e308, 1e308), kOk);
    Show(4);
    EXPECT_EQ(ColoursOfPoints(), Palette({0, 5, 10, 15, 15}));
    EXPECT_EQ(user.ViewerTexts(), (Texts{"Title", "1e+308", "5e+307", "0", "-5e+307", "-1e+308"}));

    // A refused call must leave the scale as it was; the colours and bounds after the loop are
    // still those of -1e308 to 1e308.
    for (const double end : {kInfinity, -kInfinity, double(NAN)}) {
        EXPECT_EQ(cloud->SetScale(0, end), kFail) << end;
        EXPECT_EQ(cloud->SetScale(end, 0), kFail) << end;
    }
    Show(2);
    EXPECT_EQ(ColoursOfPoints(), Palette({0, 0, 10, 10, 10}));
    EXPECT_EQ(user.ViewerTexts(), (Texts{"Title", "1e+308", "0", "-1e+308"}));
}

TEST_F(ValueCloud, ColoursFollowTheCountUntilTheUserHasChosenOne)
{
    Show(7);
    // Until a colour is chosen, domain k of n has entry 20 * k / n, rounded down: for seven
    // domains 20 / 7 gives 2, 40 / 7 gives 5, and so on up to 17.
    EXPECT_EQ(ColoursOfLegend(), Palette({0, 2, 5, 8, 11, 14, 17}));
    Show(4);
    // Once entry 16 is confirmed the other domains keep 0, 10 and 15, and the fifth gets 17, which
    // none of them has. Spread afresh, five domains would have had 0, 4, 8, 12 and 16.
    Click({Domain(1), Sector(16), kConfirm, kPlus});
    EXPECT_EQ(ColoursOfLegend(), Palette({0, 16, 10, 15, 17}));
    Click({kMinus, kMinus});
    EXPECT_EQ(ColoursOfLegend(), Palette({0, 16, 10}));
}

TEST_F(ValueCloud, NewDomainsUseUpThePaletteBeforeAColourComesTwice)
{
    Show(1);
    // Confirming without picking a sector already counts as a choice, so the colours are no longer
    // spread afresh as the count grows.
    Click({Domain(0), kConfirm});
    for (short count = 2; count <= 32; ++count)
        Show(count);
    const std::vector<ZOLRgba> colours = ColoursOfLegend();
    ASSERT_EQ(colours.size(), 32u);
    Numbers entries(30);
    std::iota(entries.begin(), entries.end(), 0);
    // The order in which entries are taken is left open; the first 30 domains must just use each
    // once. Domains 31 and 32 then have to repeat.
    EXPECT_TRUE(std::ranges::is_permutation(std::span(colours).first(30), Palette(entries)));
    EXPECT_FALSE(Offers(kPlus));
}

TEST_F(ValueCloud, AHeldButtonRepeatsUpToItsLimit)
{
    Show(8);
    user.MoveTo(PixelOfOverlay(user, kPlus));
    user.Press();
    // The press has counted once, from 8 to 9, and its repeat has not yet begun.
    user.Wait(399);
    EXPECT_EQ(cloud->GetNbDomains(), 9);
    user.Wait(2000);
    user.Release();
    EXPECT_EQ(cloud->GetNbDomains(), 10);
    EXPECT_FALSE(Offers(kPlus));

    user.MoveTo(PixelOfOverlay(user, kMinus));
    user.Press();
    // Long enough for the nine steps from 10 down to 1, where the minus button goes away under the
    // pointer.
    user.Wait(9000);
    user.Release();
    EXPECT_EQ(cloud->GetNbDomains(), 1);
    EXPECT_TRUE(Offers(kPlus) && !Offers(kMinus));

    user.MoveTo(PixelOfOverlay(user, kPlus));
    user.Press();
    // Freezing takes the buttons away and must also stop the repeat of the one held down, so the
    // count stays at 2.
    cloud->SetFreezeNbDomains(true);
    user.Wait(1000);
    EXPECT_EQ(cloud->GetNbDomains(), 2);
    EXPECT_FALSE(Offers(kPlus) || Offers(kMinus));
    // The wait after this gives a repeat that is still pending the time to fire on a component
    // that is gone.
    user.Do("End it with the button down", [&] { cloud = nullptr; });
    user.Wait(1000);
    user.Release();
}

TEST_F(ValueCloud, TheChooserChangesThePointsOnlyWhenItIsConfirmed)
{
    Add({1, 9});
    Show(2);
    // With the chooser open, clicking Domain(1) turns it to that domain. Both sectors and the swap
    // stay provisional, so the points keep entries 0 and 10.
    Click({Domain(0), Sector(3), Domain(1), Sector(4), kSwap});
    EXPECT_FALSE(Offers(kPlus) || Offers(kMinus) || Offers(kClose));
    EXPECT_EQ(ColoursOfPoints(), Palette({0, 10}));
    Click({kCancel});
    EXPECT_EQ(ColoursOfLegend(), Palette({0, 10}));

    Click({Domain(0), Sector(20)});
    // A double click on a sector confirms and closes the chooser.
    user.Point(user.Viewer(), ZOLPointerAction::DoubleClick, PixelOfOverlay(user, Sector(20)));
    EXPECT_FALSE(Offers(kConfirm));
    EXPECT_EQ(ColoursOfPoints(), Palette({20, 10}));

    // Changing the count closes the chooser but keeps its swap, so domain 1 is hidden. On 0 to 10
    // the value 9 lies 2.7 domains up, in domain 2, and both markers show; on 0 to 20 it lies 1.35
    // up, in the hidden domain, and its marker goes.
    Click({Domain(1), kSwap});
    cloud->SetNbDomains(3);
    cloud->Update();
    EXPECT_FALSE(Offers(kConfirm));
    EXPECT_EQ(Count(Kind::Marker), 2);
    cloud->SetScale(0, 20);
    cloud->Update();
    EXPECT_EQ(ColoursOfPoints(), Palette({20}));
}

TEST_F(ValueCloud, HidingTakesEverythingAwayAndClosingOnlyTheLegend)
{
    Add({1, 9});
    Show(2);
    // The chooser is still open when the cloud is hidden, and entry 7 is kept without a confirm,
    // as the colours after the next Show tell.
    Click({Domain(0), Sector(7)});
    cloud->SetScale(0, 12);
    cloud->Hide();
    cloud->Update();
    EXPECT_EQ(Count(Kind::Marker) + Count(Kind::Text), 0);

    cloud->Show();
    Click({kClose});
    // An update must not bring the closed legend back.
    cloud->Update();
    EXPECT_EQ(ColoursOfPoints(), Palette({7, 10}));
    EXPECT_EQ(Count(Kind::Text), 0);
}

TEST_F(ValueCloud, TheLegendStaysAtItsPixelAndWithinTheViewer)
{
    const auto expectCornerAt = [this](double x, double y) {
        EXPECT_NEAR(CornerOfLegend().x, x, 0.01);
        EXPECT_NEAR(CornerOfLegend().y, y, 0.01);
    };
    Show(2);
    const double widthOfBox = 37.5;
    // Moving and scaling the 2D view must not move the legend, which is placed by the size of the
    // viewer.
    user.Viewer().GetMain2DViewpoint().SetCamera({.target = {40, 9, 0}, .scale = 0.01});
    expectCornerAt(0.65 * Workbench::kViewWidth, 0.5 * Workbench::kViewHeight);
    EXPECT_NEAR(PixelOfOverlay(user, Domain(0)).x, CornerOfLegend().x + widthOfBox / 2, 0.01);

    // Its frame stands 5 pixels out of its corner, and keeps as far from the viewer's sides.
    user.Drag(user.PixelOfText("Title"), Pixel{-500, 5000});
    // At the left and the top the corner is held 5 pixels in, so the frame touches the side. At
    // the right and the bottom the frame itself ends 5 pixels short: at 295 once the height is
    // 300.
    EXPECT_NEAR(BoxOf(kBackground).GetLow().GetX(), 0, 0.01);
    EXPECT_NEAR(BoxOf(kBackground).GetHigh().GetY(), Workbench::kViewHeight - 5, 0.01);
    ZOLViewerInput::Resize(user.Viewer(), 400, 300);
    EXPECT_NEAR(BoxOf(kBackground).GetHigh().GetY(), 295, 0.01);
    user.Drag(user.PixelOfText("Title"), Pixel{5000, -500});
    expectCornerAt(400 - BoxOf(kBackground).GetHigh().GetX() + BoxOf(kBackground).GetLow().GetX(), 5);
}

TEST_F(ValueCloud, EveryDomainIsInsideTheViewerAndCanBeClickedWhateverTheCountAndTheHeight)
{
    // The triangles among the background's shapes are the pointers. Halving each centre gives the
    // middle between them and relies on there being exactly two.
    const auto centreOfPointers = [this] {
        Pixel centre;
        for (const ZOLShape& shape : OverlayShapes(user, kBackground)) {
            if (shape.points.size() == 3) {
                centre.x += shape.GetCentre().x / 2;
                centre.y += shape.GetCentre().y / 2;
            }
        }
        return centre;
    };
    // 120 domains in a height of 300 leave less than 3 pixels for each, so boxes of a fixed height
    // could not fit.
    const struct
    {
        short domains;
        int width, height;
    } cases[] = {{31, Workbench::kViewWidth, Workbench::kViewHeight}, {31, 400, 300}, {120, 400, 300}};
    for (const auto& [domains, width, height] : cases) {
        ZOLViewerInput::Resize(user.Viewer(), width, height);
        Show(domains);
        user.Drag(user.PixelOfText("Title"), Pixel{5000.0, 5000.0});
        for (int domain = 0; domain < domains; ++domain) {
            const ZOLMathBox box = BoxOf(Domain(domain));
            ASSERT_TRUE(box.GetLow().GetX() >= 0 && box.GetLow().GetY() >= 0 && box.GetHigh().GetX() <= width &&
                        box.GetHigh().GetY() <= height)
                << domains << " domains, at " << domain;
            Click({Domain(domain)});
            const Pixel pointers = centreOfPointers();
            ASSERT_LT(box.GetCenter().DistanceTo({pointers.x, pointers.y, 0}), 0.5)
                << domains << " domains, at " << domain;
            // Closes the chooser, so that the next domain is measured and clicked on the bare
            // legend.
            Click({kCancel});
        }
    }
}

TEST_F(ValueCloud, TheChooserOpensBesideTheLegendIsDraggedAloneAndHasNoMenu)
{
    Show(2);
    Click({Domain(0)});
    const ZOLPixel legend = CornerOfLegend();
    const Pixel right = PixelOfOverlay(user, Sector(0));
    const Pixel bottom = PixelOfOverlay(user, Sector(7));
    EXPECT_TRUE(right.x > bottom.x && bottom.y > right.y && bottom.x > legend.x + 100);

    // A drag that starts on a sector moves the chooser. It opens again where it was left, even for
    // another domain, and the legend does not follow.
    user.Drag(right, Pixel{right.x - 400, right.y - 100});
    Click({kCancel, Domain(1)});
    EXPECT_NEAR(PixelOfOverlay(user, Sector(0)).x, right.x - 400, 0.01);
    EXPECT_EQ(CornerOfLegend().x, legend.x);

    user.OpenMenuAtPointer();
    EXPECT_TRUE(ZOLDialogHost::GetMenuEntries().empty());
}

TEST_F(ValueCloud, WithoutRoomOnItsRightTheChooserOpensUnderTheLegendOrElseOnIt)
{
    for (const bool roomBelow : {true, false}) {
        // A new component for each pass, so that no place from an earlier drag is remembered.
        cloud = MakeComponent<ZOLHUXUIDataVisualization>(nullptr);
        cloud->SetTitle("Title");
        Show(1);
        user.Drag(user.PixelOfText("Title"),
                  Pixel{Workbench::kViewWidth - 120.0, roomBelow ? 50.0 : Workbench::kViewHeight - 130.0});
        // Measured before the chooser opens, because the pointers then drawn count among the
        // background's shapes.
        const ZOLMathBox legend = BoxOf(kBackground);
        const ZOLPixel corner = CornerOfLegend();
        Click({Domain(0)});

        const double margin = 5;
        const double drop = roomBelow ? legend.GetHigh().GetY() - legend.GetLow().GetY() : 0;
        EXPECT_NEAR(BoxOf(kChooserBackground).GetLow().GetX(), corner.x - margin, 0.01);
        EXPECT_NEAR(BoxOf(kChooserBackground).GetLow().GetY(), corner.y - margin + drop, 0.01);
    }
}

TEST_F(ValueCloud, TheLegendIsLaidOutInRowsUnderItsTitle)
{
    Show(2);
    const ZOLPixel corner = CornerOfLegend();
    const ZOLCharacterFont::Size title = ZOLCharacterFont().GetStringSize("Title", ZOLCharacterFont::Style::Title);
    // Rows are measured from the title's corner: the buttons are 15 high with 6 below them, hence
    // 21. The minus button ends at 22.5 + 15 = 37.5, flush with the domain boxes.
    const double buttons = 1.3 * title.height;
    const double boxes = buttons + 21;
    const double labelWidth = ZOLCharacterFont().GetStringSize("10").width;
    const struct
    {
        int pickId;
        double left, top, width, height;
    } parts[] = {
        {kClose, title.width + 2, title.height / 2 - 6.5, 13, 13},
        {kPlus, 0, buttons, 15, 15},
        {kMinus, 22.5, buttons, 15, 15},
        {Domain(1), 0, boxes, 37.5, 25},
        {Domain(0), 0, boxes + 30, 37.5, 25},
        {kBackground, -5, -5, 50 + labelWidth + 2 + 10, boxes + 82.5},
    };
    for (const auto& [pickId, left, top, width, height] : parts) {
        const ZOLMathPoint topLeft(corner.x + left, corner.y + top, 0);
        EXPECT_LT(BoxOf(pickId).GetLow().DistanceTo(topLeft), 0.01) << pickId;
        EXPECT_LT(BoxOf(pickId).GetHigh().DistanceTo(topLeft + ZOLMathVector(width, height, 0)), 0.01) << pickId;
    }
    // The bound between two domains is centred in the gap between their boxes, which runs from 25
    // to 30 below the top of the upper one.
    EXPECT_NEAR(user.PixelOfText("5").y, corner.y + boxes + 27.5, 0.01);
}

TEST_F(ValueCloud, TheLegendIsDimmedAndPointsAtItsDomainWhileTheChooserIsOpenAndAHiddenDomainIsHollow)
{
    const auto inkOfTitle = [this] { return ZOLViewerInput::Draw(user.Viewer()).FindText("Title")->colour; };
    const auto isPointer = [](const ZOLShape& shape) { return shape.points.size() == 3; };
    const ZOLRgba ink = ZOLColormap().GetColour(ZOLColour::Foreground);
    const ZOLRgba paper = ZOLColormap().GetColour(ZOLColour::Background);
    Show(2);
    Click({Domain(0), kSwap});
    // Dimming mixes the ink half and half with the background colour.
    EXPECT_EQ(inkOfTitle().red, (ink.red + paper.red) / 2);
    const std::vector<ZOLShape> background = OverlayShapes(user, kBackground);
    ASSERT_EQ(std::ranges::count_if(background, isPointer), 2);
    EXPECT_NEAR(background.back().GetCentre().y, PixelOfOverlay(user, Domain(0)).y, 0.01);

    // The double click confirms the swap made before it and does not undo it, so domain 0 ends up
    // hidden: filled with the background colour and outlined by lines under its own pick id.
    user.Point(user.Viewer(), ZOLPointerAction::DoubleClick, PixelOfOverlay(user, kSwap));
    EXPECT_EQ(inkOfTitle(), ink);
    EXPECT_EQ(ColoursOfLegend(), (std::vector{paper, Palette({10})[0]}));
    const auto isOutline = [](const ZOLShape& line) { return line.pickId == Domain(0); };
    EXPECT_TRUE(std::ranges::any_of(Shown(Kind::Line), isOutline));
}

TEST_F(ValueCloud, WithTheNewRenderEngineOneRepresentationIsKeptOnTop)
{
    ZOLViewerInput::UseNewRenderEngine(user.Viewer(), true);
    Show(2);
    // The plus comes before any choice, so three domains are spread as 0, 6 and 13, and then
    // domain 0 takes 9.
    Click({kPlus, Domain(0), Sector(9), kConfirm});
    EXPECT_EQ(ColoursOfLegend(), Palette({9, 6, 13}));
    // These clicks redraw the legend several times; a representation left behind by a redraw would
    // raise this number.
    EXPECT_EQ(user.Viewer().GetMain2DViewpoint().GetReps().size(), 2u);
    Click({kClose});
    EXPECT_EQ(Count(Kind::Text), 0);
}

TEST_F(ValueCloud, ItWaitsForAnEditorAndMovesToTheNextOne)
{
    Add({1});
    Show(2);
    workbench.Close();
    // Without an editor, hiding and showing must do no harm. The Show after the reopening draws
    // the point that was added before the close.
    cloud->Hide();
    cloud->Show();
    workbench.Open();
    cloud->Show();
    EXPECT_EQ(Count(Kind::Marker), 1);
    EXPECT_TRUE(Offers(kPlus));
}

} // namespace
