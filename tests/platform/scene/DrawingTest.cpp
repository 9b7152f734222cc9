/*
 * Draws small representations, or fills a drawing's shape list by hand, and checks the result in
 * pixels. Tests that start from a representation go through Draw, which renders it into a new
 * ZOLDrawing; they then read its shapes by index, so they rely on the order in which a
 * representation emits them. The painting tests pass the drawing on to a canvas that notes the
 * order of the calls it gets. The label tests run SpreadTexts and compare the text boxes with
 * those from before.
 */
#include "platform/scene/ZOL2DReps.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/scene/ZOLRender.h"
#include "platform/scene/host/ZOLDrawing.h"
#include "tests/support/CleanTest.h"

#include <limits>

namespace {

// The viewpoint is the state that Draw calls share: a camera set on it holds for the later calls
// of the same test, while the drawing starts empty on each call.
class Drawing : public CleanTest
{
protected:
    ZOLDrawing Draw(const ZOLRep_var& rep)
    {
        ZOLDrawing drawing;
        ZOLRender(drawing, viewpoint).DrawRep(*rep);
        return drawing;
    }

    ZOL3DViewpoint viewpoint;
};

TEST_F(Drawing, AttributesArePackedIntoTheirFields)
{
    ZOLGraphicAttributeSet set;
    set.SetColour(ZOLColour::Green).SetThickness(2).SetLineType(3).RaisePriority(20).SetNoPick(true);
    EXPECT_EQ(set.GetFirstWord(), 0xF60C2F01);
    // 300 is out of range for a colour number and reads back as Foreground, not as a number cut to
    // fit.
    EXPECT_EQ(set.SetColour(300).GetColour(), ZOLColour::Foreground);
    // Each component takes one byte, the first one highest: 1 gives 01, 3 gives 03 and 200 gives
    // C8. 256 needs a ninth bit and leaves 00 in its byte, without carrying into the 01 above it.
    EXPECT_EQ(set.SetRgba(1, 256, 3, 200).GetSecondWord(), 0x010003C8u);
}

TEST_F(Drawing, TheOuterBagImposesOnlyWhatItWasToldTo)
{
    const ZOL3DLineRep_var line = ZOL3DLineRep::CreateRep({0, 0, 0}, {10, 0, 0});
    line->SetColor(ZOLColour::Blue);
    line->SetThickness(3);
    // The line accepts everything from its parent, so whatever it still keeps below is kept
    // because of the bag's own mode.
    line->SetInheritanceMode(ZOLInheritance::Everything);
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    bag->AddChild(line);
    bag->SetColor(ZOLColour::Red);
    // A colour set on the bag is not enough: until the bag's inheritance mode names the colour,
    // the child's blue wins.
    EXPECT_EQ(Draw(bag).shapes.at(0).attributes.GetColour(), ZOLColour::Blue);

    // From here the bag imposes its colour and nothing else, so the line turns red but keeps its
    // thickness of 3. The pick mode set next reaches the shape without being named in the
    // inheritance mode.
    bag->SetInheritanceMode(ZOLInheritance::Colour);
    bag->SetPickMode(ZOLPickMode::NoPick);
    const ZOLShape shape = Draw(bag).shapes.at(0);
    EXPECT_EQ(shape.attributes.GetColour(), ZOLColour::Red);
    EXPECT_EQ(shape.attributes.GetThickness(), 3u);
    EXPECT_FALSE(shape.pickable);

    // Hiding the bag removes its child as well; the drawing then holds no shape at all, not one
    // marked as invisible.
    bag->SetShowMode(ZOLShowMode::Hidden);
    EXPECT_TRUE(Draw(bag).shapes.empty());
}

TEST_F(Drawing, AFixedArrowIsPlacedByItsBagAndKeepsItsSize)
{
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    // The first three vectors are the images of the axes and the last is the origin: a quarter
    // turn about z, a doubling, and a shift to x = 50. The arrow is built along x, so it must come
    // out pointing up the screen, and a length that followed the matrix would show as 30 mm
    // instead of 15.
    bag->SetMatrix(ZOL4x4Matrix({0, 2, 0}, {-2, 0, 0}, {0, 0, 2}, {50, 0, 0}));
    bag->AddChild(ZOL3DCustomRep::CreateRep(MakeComponent<ZOL3DFixedArrowGP>(ZOLMathO, ZOLMathI, 15, 5), {}));

    for (double scale : {1.0, 0.25}) {
        // The camera has to be set before Draw, which projects with it. The foot follows the zoom,
        // from 400 + 50 = 450 at scale 1 to 400 + 200 = 600 at scale 0.25, while the length in
        // pixels stays the same.
        viewpoint.SetCamera({.scale = scale});
        const ZOLDrawing drawing = Draw(bag);
        const ZOLPixel foot = drawing.shapes.at(0).points.at(0);
        const ZOLPixel tip = drawing.shapes.at(1).points.at(1);
        EXPECT_NEAR(foot.x, 400 + 50 / scale, 1e-6);
        EXPECT_NEAR(tip.x, foot.x, 1e-6);
        // Pixel y grows downwards, so a tip above its foot makes this difference positive.
        EXPECT_NEAR(foot.y - tip.y, 15 * ZOLViewport::kPixelsPerMillimetre, 1e-6);
    }
}

TEST_F(Drawing, FacesAndMarkersArePaintedFromFarToNearAndLinesBetweenThem)
{
    // Writes one word per call into a string, so that a single comparison checks both the order
    // and the number of calls.
    struct Recorder : ZOLCanvas
    {
        void Clear(ZOLRgba) override {}
        void DrawPolyline(std::span<const ZOLPixel>, const ZOLPen&) override { order += "line "; }
        void FillPolygon(std::span<const ZOLPixel> at, ZOLRgba colour) override
        {
            // Only the facets of this scene have three points; any other polygon is a marker's.
            // Depth grows away from the viewer, so the facet at z = -5 is the far one, and markers
            // are told apart by their fill colour.
            if (at.size() == 3)
                order += at[0].depth > 0 ? "far " : "near ";
            else
                order += colour == ZOLColormap().GetColour(ZOLColour::Red) ? "red " : "white ";
        }
        void DrawText(const std::string&, ZOLPixel, double, double, ZOLRgba) override {}
        std::string order;
    } canvas;
    const auto facetAt = [](double z) { return ZOL3DFaceGP::Facet{{0, 0, z}, {9, 0, z}, {0, 9, z}}; };
    // Children go in against the expected order, the near marker before the far one and the near
    // facet before the far one, so painting in order of insertion would fail the test.
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    const ZOL3DPointRep_var nearPoint = ZOL3DPointRep::CreateRep({0, 0, 1}, ZOLSymbolType::Dot);
    nearPoint->SetColor(ZOLColour::Red);
    bag->AddChild(nearPoint);
    bag->AddChild(ZOL3DPointRep::CreateRep({0, 0, -1}, ZOLSymbolType::Dot));
    // At z = -9 this line lies behind both facets and is still expected after them: lines are not
    // sorted by depth among the faces.
    bag->AddChild(ZOL3DLineRep::CreateRep({0, 0, -9}, {9, 9, -9}));
    // A line with a coordinate that is not a number must not reach the canvas, which is why the
    // expected order holds a single "line".
    bag->AddChild(ZOL3DLineRep::CreateRep({NAN, 0, 0}, {9, 9, 0}));
    bag->AddChild(ZOL3DCustomRep::CreateRep(MakeComponent<ZOL3DFaceGP>(std::vector{facetAt(5), facetAt(-5)}), {}));

    Draw(bag).Paint(canvas);

    EXPECT_EQ(canvas.order, "far near line white red ");
}

TEST_F(Drawing, ATextHangsOnItsAnchor)
{
    // The box of a text is given by two points, its top left corner and then its bottom right one.
    // The text is placed at the origin, which projects to pixel (400, 300), so the corner named by
    // the anchor must fall exactly there.
    const auto boxOf = [this](ZOLAnchorPoint anchor) {
        return Draw(MakeComponent<ZOL2DAnnotationTextRep>(ZOLMathPoint2Df{}, "Text", anchor)).shapes.at(0);
    };
    EXPECT_DOUBLE_EQ(boxOf(ZOLAnchorPoint::TopLeft).points[0].x, 400);
    EXPECT_DOUBLE_EQ(boxOf(ZOLAnchorPoint::TopLeft).points[0].y, 300);
    EXPECT_DOUBLE_EQ(boxOf(ZOLAnchorPoint::BaseRight).points[1].x, 400);
    EXPECT_DOUBLE_EQ(boxOf(ZOLAnchorPoint::BaseRight).points[1].y, 300);
    EXPECT_DOUBLE_EQ(boxOf(ZOLAnchorPoint::HalfCentre).GetCentre().y, 300);
}

TEST_F(Drawing, ATextStandsOnABackdropOverEveryLineOfTheScene)
{
    struct Recorder : ZOLCanvas
    {
        void Clear(ZOLRgba) override {}
        void DrawPolyline(std::span<const ZOLPixel>, const ZOLPen&) override { order += "line "; }
        void FillPolygon(std::span<const ZOLPixel> at, ZOLRgba) override
        {
            order += "backdrop ";
            // The first corner of the backdrop is taken as its left side, to be compared with the
            // left of the text, which includes its blanks.
            backdropLeft = at[0].x;
        }
        void DrawText(const std::string&, ZOLPixel topLeft, double, double, ZOLRgba) override
        {
            order += "text ";
            textLeft = topLeft.x;
        }
        std::string order;
        double backdropLeft = 0;
        double textLeft = 0;
    } canvas;
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    bag->AddChild(ZOL3DCustomRep::CreateRep(MakeComponent<ZOL3DAnnotationTextGP>(ZOLMathPointf(), "   label"), {}));
    // The polyline is added after the text and with a raised priority, yet it must be painted
    // first: neither the order of insertion nor the priority lifts a line above a text.
    bag->AddChild(
        ZOL3DCustomRep::CreateRep(MakeComponent<ZOL3DPolylineGP>(std::vector<ZOLMathPoint>{{-9, 5, 0}, {99, 5, 0}}),
                                  ZOLGraphicAttributeSet().SetPriority(20)));

    Draw(bag).Paint(canvas);

    EXPECT_EQ(canvas.order, "line backdrop text ");
    EXPECT_GT(canvas.backdropLeft, canvas.textLeft + 5); // the blanks before the letters are left clear
}

TEST_F(Drawing, TextsThatWouldOverlapMoveApartAlongTheirLeaders)
{
    // Each label emits its leader and then its text. With the two labels and the plain text, the
    // shapes are therefore leader 0, text 1, leader 2, text 3 and text 4, the indices used in the
    // checks below.
    const auto label = [](const char* text) {
        const auto symbol = MakeComponent<ZOLGuiTextSymbolGP>(ZOLMathPointf(), ZOLMathVectorf(0, 1, 0), 6, 3);
        symbol->AssociateText(text);
        return ZOL3DCustomRep::CreateRep(symbol, {});
    };
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    bag->AddChild(label("first"));
    bag->AddChild(label("second"));
    // A text without a leader, on the first label's.
    const auto onTheFirst = static_cast<float>(6 * ZOLViewport::kPixelsPerMillimetre);
    bag->AddChild(
        ZOL3DCustomRep::CreateRep(MakeComponent<ZOL3DAnnotationTextGP>(ZOLMathPointf(0, onTheFirst, 0), "plain"), {}));
    ZOLDrawing drawing = Draw(bag);
    // A copy, because SpreadTexts changes the shapes in place.
    const std::vector<ZOLShape> before = drawing.shapes;

    drawing.SpreadTexts();

    // Looks the text up again on each call, so it gives the box as it stands after the spreading.
    const auto box = [&](const char* text) { return drawing.FindText(text)->points; };
    // Two boxes overlap when their ranges cross in x and in y; the comparisons are strict, so
    // boxes that only touch pass.
    const auto overlap = [&](const char* one, const char* other) {
        return box(one)[0].x < box(other)[1].x && box(other)[0].x < box(one)[1].x && box(one)[0].y < box(other)[1].y &&
               box(other)[0].y < box(one)[1].y;
    };
    // The first label keeps its height: the later texts are the ones that give way.
    EXPECT_DOUBLE_EQ(box("first")[0].y, before[1].points[0].y);
    EXPECT_FALSE(overlap("first", "second") || overlap("first", "plain") || overlap("second", "plain"));
    // Risen along its leader, the second label would have drawn it through the first: it went aside, and its leader
    // followed it from where it starts.
    EXPECT_NE(box("second")[0].x, before[3].points[0].x);
    // The upper end of the leader moves sideways by as much as its text, and its start stays where
    // it was.
    EXPECT_DOUBLE_EQ(drawing.shapes[2].points[1].x - before[2].points[1].x, box("second")[0].x - before[3].points[0].x);
    EXPECT_DOUBLE_EQ(drawing.shapes[2].points[0].y, before[2].points[0].y);
    // A text without a leader gave way too.
    EXPECT_NE(box("plain")[0].x, before[4].points[0].x);
}

TEST_F(Drawing, TheOutlineOfASymbolLeadsNoText)
{
    // A handle names itself beside its square: spreading the texts must move the name alone, not bend the square.
    const ZOL3DCustomRep_var handle = ZOL3DCustomRep::CreateRep(
        MakeComponent<ZOL3DFixedPlanGP>(ZOLMathPointf(), ZOLMathVectorf(1, 0, 0), ZOLMathVectorf(0, 1, 0), 4), {});
    const auto corner = static_cast<float>(2 * ZOLViewport::kPixelsPerMillimetre);
    handle->AddGP(MakeComponent<ZOL3DAnnotationTextGP>(ZOLMathPointf(corner, corner, 0), "handle"), {});

    const ZOLDrawing drawing = Draw(handle);

    // A leader line of -1 means that no line is tied to the text, although an outline of the same
    // representation lies next to it.
    EXPECT_EQ(drawing.FindText("handle")->leader.line, -1);
}

TEST_F(Drawing, TextsKeepClearOfTheGlyphsAndLeadersOfOthers)
{
    using Kind = ZOLShape::Kind;
    // The node tells which representation a shape belongs to. A text has to avoid the shapes of
    // other nodes but may cover those of its own, as the two marker cases show.
    const auto shape = [](Kind kind, std::vector<ZOLPixel> points, int node) {
        ZOLShape made;
        made.kind = kind;
        made.points = std::move(points);
        made.node = node;
        return made;
    };
    // A text 40 pixels wide and 15 high, with its top left corner there; it rises when it gives way.
    const auto text = [&](double x, double y, int node) {
        ZOLShape made = shape(Kind::Text, {{x, y}, {x + 40, y + 15}}, node);
        made.text = "text";
        return made;
    };
    const auto marker = [&](double x, double y, int node) { return shape(Kind::Marker, {{x, y}}, node); };
    // A plane's symbol seen aslant: a faint diamond and its outline.
    const std::vector<ZOLPixel> diamond{{60, 40}, {80, 50}, {60, 60}, {40, 50}};
    std::vector<ZOLPixel> outline = diamond;
    outline.push_back(diamond.front());
    // A flag: its leader rises from its point to its text, which it holds by its upper end.
    const auto flag = [&](std::vector<ZOLShape>& shapes, double x, double top, int node) {
        shapes.push_back(shape(Kind::Line, {{x - 4, top + 80}, {x - 4, top + 15}}, node));
        shapes.push_back(text(x, top, node));
        shapes.back().leader = {0, -1, static_cast<int>(shapes.size()) - 2, 1};
    };
    // The first flag's leader stands at x = 96, from y = 180 up to 115, and the second text spans
    // y = 150 to 165 beside it. With its left at 102 it is too close to that leader; at 120 it is
    // clear.
    const auto flags = [&](double secondX) {
        std::vector<ZOLShape> shapes;
        flag(shapes, 100, 100, 0);
        flag(shapes, secondX, 150, 1);
        return shapes;
    };
    // Where the last text goes: above that height, to the right of that place, or nowhere.
    enum class Goes { Above, Right, Nowhere };
    // The diamond spans x 40 to 80 and y 40 to 60. The text at (76, 58) enters that rectangle but
    // not the diamond, whose lower edge is at y = 52 for x = 76, so it must stay. In the marker
    // case the bottom must end above 45, 5 pixels clear of the marker.
    const struct
    {
        const char* name;
        std::vector<ZOLShape> shapes;
        Goes goes;
        double bottom = 0; ///< of the last text, once spread; or its left, when it goes to the right
    } cases[] = {
        {"over a marker of another", {marker(50, 50, 0), text(45, 40, 1)}, Goes::Above, 50 - 5},
        {"over its own marker", {marker(50, 50, 1), text(45, 40, 1)}, Goes::Nowhere},
        // Risen over it, it would need a leader across the symbol's outline to tie it to its point.
        {"over a plane's symbol",
         {shape(Kind::Facet, diamond, 0), shape(Kind::Line, outline, 0), text(50, 52, 1)},
         Goes::Right,
         80},
        {"aslant beside a plane's symbol",
         {shape(Kind::Facet, diamond, 0), shape(Kind::Line, outline, 0), text(76, 58, 1)},
         Goes::Nowhere},
        // Risen straight over the other's leader, its own would run along the other's text: it goes aside.
        {"with its backdrop along the leader of another", flags(102), Goes::Right, 102},
        {"clear of the leader of another", flags(120), Goes::Nowhere},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        ZOLDrawing drawing;
        drawing.shapes = expected.shapes;

        drawing.SpreadTexts();

        const ZOLShape& before = expected.shapes.back();
        // Taken by its old index and not as the last shape, since spreading may add lines to the
        // drawing.
        const ZOLShape& after = drawing.shapes[expected.shapes.size() - 1];
        // For a move to the right only the new left side is checked; the height is left open.
        if (expected.goes == Goes::Right) {
            EXPECT_GT(after.points[0].x, expected.bottom);
            continue;
        }
        EXPECT_DOUBLE_EQ(after.points[0].x, before.points[0].x);
        if (expected.goes == Goes::Nowhere)
            EXPECT_DOUBLE_EQ(after.points[1].y, before.points[1].y);
        else
            EXPECT_LT(after.points[1].y, expected.bottom);
    }
}

TEST_F(Drawing, APileOfTextsAtOnePlaceSpreadsWhateverItsCount)
{
    // The boxes are identical and each has its own node, so none may cover another as part of the
    // same representation, and all but one have to move.
    for (const int count : {2, 33, 34, 80}) {
        ZOLDrawing drawing;
        for (int node = 0; node < count; ++node) {
            ZOLShape& text = drawing.shapes.emplace_back();
            text.kind = ZOLShape::Kind::Text;
            text.text = "text";
            text.points = {{100, 100}, {140, 115}};
            text.node = node;
        }

        drawing.SpreadTexts();

        const std::vector<ZOLShape> texts = drawing.Select(ZOLShape::Kind::Text);
        // Stops here if a text was lost, since the comparison of pairs would pass more easily with
        // fewer texts.
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(count));
        for (std::size_t a = 0; a < texts.size(); ++a) {
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const std::vector<ZOLPixel>&one = texts[a].points, &other = texts[b].points;
                EXPECT_FALSE(one[0].x < other[1].x && other[0].x < one[1].x && one[0].y < other[1].y &&
                             other[0].y < one[1].y)
                    << count << " texts: the " << a + 1 << "th and the " << b + 1 << "th overlap";
            }
        }
        // Those that had to go far are tied to the place by a line; the second one stays beside it.
        EXPECT_EQ(drawing.Select(ZOLShape::Kind::Line).empty(), count == 2) << count;
    }
}

} // namespace
