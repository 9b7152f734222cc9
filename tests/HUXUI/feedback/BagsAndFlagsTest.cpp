/*
 * Checks flags, bags of temporary shapes and check errors by what they leave in a drawing. The
 * flag tests render into a drawing of their own, while the bag and error tests fill a bag or a
 * viewer and then read the viewer back through Shown and Count. Errors that cannot be placed are
 * looked for in the error windows instead. The last tests count the objects in the geometry
 * factory, to follow who still holds a body. Bags and viewers are locals, so they are gone before
 * TearDown looks for leftovers.
 */
#include "FeedbackTest.h"

#include "feedback/ZOLGuiCheckErrorViewer.h"
#include "feedback/ZOLGuiFlagGP.h"

#include "platform/editor/host/ZOLEditorHost.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/scene/ZOLRender.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"

namespace {

using Flag = CleanTest;

TEST_F(Flag, ItsLeaderLeavesRoomForItsTextsWhateverTheZoom)
{
    // A flag of length 14 with one text ends its leader at 1.5 + 15.4 = 16.9 mm, and with two
    // texts at 1.5 + 12.6 = 14.1 mm. A third text is not drawn, and a flag that is only a head has
    // neither leader nor text.
    const struct
    {
        int length;
        bool headOnly;
        ZOLListValZOLUnicodeString texts;
        double leaderEnd; ///< millimetres above the anchor; 0 for no leader
        std::vector<std::string> drawn;
    } cases[] = {
        {14, false, {}, 1.5 + 15.4, {}},
        {14, false, {"a"}, 1.5 + 15.4, {"a"}},
        {14, false, {"a", "b"}, 1.5 + 12.6, {"b", "a"}},
        {14, false, {"a", "b", "c"}, 1.5 + 15.4, {"b", "a"}},
        {1, false, {"a", "b"}, 1.5 + 2.7, {"b", "a"}},
        {14, true, {"a"}, 0, {}},
    };
    ZOL3DViewpoint viewpoint;
    // Pixel rows grow downwards, so the row is subtracted from 300, the row of the anchor, before
    // it is turned into millimetres.
    const auto height = [](const ZOLPixel& pixel) { return (300 - pixel.y) / ZOLViewport::kPixelsPerMillimetre; };
    for (const auto& expected : cases) {
        // The scale triples on each pass and is never reset, so the same heights in millimetres
        // must come out at six different zooms.
        viewpoint.SetCamera({.scale = viewpoint.GetScale() * 3});
        const auto flag = MakeComponent<ZOLGuiFlagGP>(ZOLMathO, expected.length, 3, expected.headOnly, 1.5F);
        flag->AssociateTexts(expected.texts);
        ZOLDrawing drawing;
        ZOLRender(drawing, viewpoint).DrawRep(*ZOL3DCustomRep::CreateRep(flag, {}));

        const std::vector<ZOLShape> lines = drawing.Select(ZOLShape::Kind::Line);
        // The head is the first line. It starts at the gap of 1.5 and is 3 long, so it ends at
        // 4.5.
        EXPECT_NEAR(height(lines.at(0).points.at(0)), 1.5, 1e-6);
        EXPECT_NEAR(height(lines.at(0).points.at(1)), 4.5, 1e-6);
        // The leader is the second line if there is one. Without it the height counts as 0, which
        // is what the table holds for a head alone.
        EXPECT_NEAR(lines.size() > 1 ? height(lines[1].points.back()) : 0, expected.leaderEnd, 1e-6);
        EXPECT_EQ(drawing.GetTexts(), expected.drawn);
    }
}

TEST_F(Flag, FlagsThatMeetAfterAZoomOutGoApartWithTheirLeaders)
{
    const ZOL3DViewpoint viewpoint;
    ZOLDrawing drawing;
    ZOLRender render(drawing, viewpoint);
    // The anchors are only 2 apart, so the two equal texts would cover each other if both stayed
    // where they were drawn.
    for (const float x : {0.0F, 2.0F}) {
        const auto flag = MakeComponent<ZOLGuiFlagGP>(ZOLMathPointf(x, 0, 0), 14, 3, false, 1.5F);
        flag->AssociateTexts({"Isolated vertex"});
        render.DrawRep(*ZOL3DCustomRep::CreateRep(flag, {}));
    }
    // Each flag adds two lines, its head and then its leader, so index 3 is the leader of the
    // second flag.
    const ZOLShape leader = drawing.Select(ZOLShape::Kind::Line).at(3);

    drawing.SpreadTexts();

    // Risen straight up, the second flag's leader would run along the first one's: it leans away, from its point.
    const std::vector<ZOLShape> texts = drawing.Select(ZOLShape::Kind::Text);
    const std::vector<ZOLPixel>&first = texts.at(0).points, &second = texts.at(1).points;
    // Two rectangles overlap only if their ranges meet on both axes. All four comparisons together
    // would mean an overlap, so at least one must fail.
    EXPECT_FALSE(first[0].x < second[1].x && second[0].x < first[1].x && first[0].y < second[1].y &&
                 second[0].y < first[1].y);
    const ZOLShape moved = drawing.Select(ZOLShape::Kind::Line).at(3);
    // The foot of the leader stays on its point; only the far end may move, and it must move
    // sideways by more than 10 pixels.
    EXPECT_EQ(moved.points.front().x, leader.points.front().x);
    EXPECT_EQ(moved.points.front().y, leader.points.front().y);
    EXPECT_GT(std::abs(moved.points.back().x - leader.points.back().x), 10);
}

using Bag = FeedbackTest;

TEST_F(Bag, TheTopologyChoosesTheCellsOfABodyOrADomain)
{
    using enum ZOLGuiBagRep::Topology;
    // The sheet has two faces, seven edges and six vertices. Its border is six lines because the
    // edge that the faces share is left out: 7 - 1 = 6. Volumes finds nothing in a sheet, and
    // WholeBody finds nothing when only a domain is given.
    const struct
    {
        unsigned topology;
        bool ofDomain;
        int facets, lines, markers;
    } cases[] = {
        {WholeBody, false, 2, 7, 0}, {WholeBody, true, 0, 0, 0},        {Faces, false, 2, 0, 0},
        {Border, false, 0, 6, 0},    {Edges | Vertices, true, 0, 7, 6}, {Volumes, false, 0, 0, 0},
        {Border, true, 0, 7, 0}, // without its body, a domain cannot tell its border
    };
    const ZOLBody_var sheet = FoldedSheet();
    ZOLGuiBagRep bag;
    for (const auto& expected : cases) {
        bag.SetTopology(expected.topology);
        // One bag serves all the cases, so each Set has to replace what the last one showed;
        // otherwise the counts would add up.
        ASSERT_EQ(expected.ofDomain ? bag.Set(sheet->GetDomain(1)) : bag.Set(sheet), kOk);
        EXPECT_EQ(std::tuple(Count(Kind::Facet), Count(Kind::Line), Count(Kind::Marker)),
                  std::tuple(expected.facets, expected.lines, expected.markers))
            << expected.topology;
    }

    bag.SetTopology(Volumes);
    // Extruding one rectangular face gives a box, so Volumes now has something to draw: 4 sides +
    // 2 ends = 6 facets.
    bag.Set(ZOLShapes::SolidExtrusion(*ZOLShapes::OfCell(*sheet->GetFirstCell()), ZOLMathJ, 0, 5));
    EXPECT_EQ(Count(Kind::Facet), 6);
}

TEST_F(Bag, ATextFlagsEachDomainOrCell)
{
    const ZOLUnicodeString text = "here";
    const ZOLBody_var points = ZOLShapes::Points({{0, 0, 0}, {5, 0, 0}, {9, 0, 0}});
    const ZOLBody_var sheet = FoldedSheet();
    ZOLGuiBagRep bag;
    // Topology 0 chooses no cells, so whatever is drawn comes from the text alone.
    bag.SetTopology(0);

    // The three loose points are a domain each and the sheet is one more: 3 + 1 = 4 texts. The
    // null body in the middle is passed over and does not stop the rest.
    bag.Set(ZOLListPtrZOLBody{points.Get(), nullptr, sheet.Get()}, &text);
    EXPECT_EQ(Count(Kind::Text), 4);
    EXPECT_EQ(Count(Kind::Marker) + Count(Kind::Facet), 0);

    // Given cells, the bag flags each of them, here the two faces, although both lie in one
    // domain.
    bag.Set(sheet->GetAllCells(2), &text);
    EXPECT_EQ(Count(Kind::Text), 2);
}

TEST_F(Bag, AFlagStandsUprightAtItsSizeInAPartThatIsTurned)
{
    // The matrix is set before the bag is filled. The point is given in the coordinates of the
    // part, so its place on the screen is the projection of placement * point.
    const auto placement = ZOLMathTransformation::Rotation({{0, 0, 20}, ZOLMathI}, 2);
    ZOLEditorHost::SetModelMatrix(placement);
    ZOLGuiBagRep bag;
    bag.Initialize();
    bag.Append(ZOLMathPoint(5, 10, 0), "here");
    bag.Update();

    const ZOLPixel anchor = user.Viewer().GetSceneViewpoint().Project(placement * ZOLMathPoint(5, 10, 0));
    const ZOLPixel top = Shown(Kind::Line).at(1).points.back();
    // The top of the leader is straight above the anchor on the screen, at the usual 16.9 mm. A
    // flag that turned with the part would miss both values.
    EXPECT_NEAR(top.x, anchor.x, 1e-3);
    EXPECT_NEAR((anchor.y - top.y) / ZOLViewport::kPixelsPerMillimetre, 1.5 + 15.4, 1e-3);
}

TEST_F(Bag, AVertexTakesThePointTypeAndABoundingSphereCountsForReframing)
{
    const ZOLUnicodeString text = "corner";
    const ZOLBody_var sheet = FoldedSheet();
    ZOLGuiBagRep bag;
    bag.SetPointType(ZOLSymbolType::Star);
    bag.Set(sheet->GetAllCells(0)[1], &text);
    EXPECT_EQ(Shown(Kind::Marker).at(0).symbol, ZOLSymbolType::Star);
    EXPECT_EQ(user.ViewerTexts(), Texts{"corner"});

    bag.SetBoundingElement({ZOLMathO, 2000});
    bag.Initialize();
    // The second sphere replaces the first. Centred on the origin with a radius of 1000, it puts
    // the upper x bound at 1000 and not at 2000.
    bag.SetBoundingElement({ZOLMathO, 1000});
    bag.Update();
    EXPECT_EQ(ZOLViewerInput::Draw(user.Viewer()).bounds.GetHigh().GetX(), 1000);
}

TEST_F(Bag, ItsAttributesApplyFromTheNextSetAndItFollowsThePart)
{
    ZOLEditorHost::SetModelMatrix(ZOLMathTransformation::Translation({0, 0, 25}));
    ZOLGuiBagRep bag;
    bag.Set(Feature("Line.1"));
    bag.SetColor(ZOLColour::Green);
    bag.SetLineType(ZOLLineType::Dotted);
    bag.SetThickness(4);
    // The line was drawn by the Set before the setters, so it stays red until the next Set.
    EXPECT_EQ(ColourOfFirst(Kind::Line), ZOLColour::Red);

    bag.Set(Feature("Line.1"));
    ASSERT_EQ(Count(Kind::Line), 1);
    const ZOLShape line = Shown(Kind::Line)[0];
    EXPECT_EQ(line.attributes,
              ZOLGraphicAttributeSet().SetColour(ZOLColour::Green).SetLineType(ZOLLineType::Dotted).SetThickness(4));
    EXPECT_FALSE(line.pickable);
    // A start at the origin of the part is moved by 25 along z, and the line is expected at the
    // projection of that moved point.
    EXPECT_NEAR(line.points[0].y, user.Viewer().GetSceneViewpoint().Project({0, 0, 25}).y, 1e-6);

    bag.SetGraphicAttributeSet(ZOLGraphicAttributeSet().SetRgba(1, 2, 3));
    bag.Set(Feature("Line.1"));
    EXPECT_EQ(Shown(Kind::Line).at(0).colour, (ZOLRgba{1, 2, 3}));
}

TEST_F(Bag, ItTakesThingsOnlyWhileItIsBeingFilledInAnEditor)
{
    const ZOLBody_var sheet = FoldedSheet();
    // The point is created but not updated, so it has no body to show yet.
    const ZOLISpecObject_var unbuilt = ZOLIHUXFactory_var(ZOLIContainer::GetCurrent())->CreatePoint(ZOLMathO);
    ZOLGuiBagRep bag;
    // Append needs an Initialize before it. Set does its own filling and closes it again, so the
    // Append that follows a Set fails as well.
    EXPECT_EQ(bag.Append(sheet), kFail);
    // A null body or feature is accepted, unlike a feature that exists but has no body, which
    // fails below.
    EXPECT_EQ(bag.Set(ZOLBody_var()), kOk);
    EXPECT_EQ(bag.Set(ZOLISpecObject_var()), kOk);
    EXPECT_EQ(bag.Append(sheet), kFail);
    EXPECT_EQ(bag.Set(unbuilt), kFail);

    bag.Initialize();
    bag.Append(sheet);
    // What is appended stays invisible until Update.
    EXPECT_EQ(Count(Kind::Facet), 0);
    bag.Update();
    EXPECT_EQ(Count(Kind::Facet), 2);

    workbench.Close();
    // Without an editor both a bag that was used before and a new one refuse the body.
    EXPECT_EQ(bag.Set(sheet), kFail);
    EXPECT_EQ(ZOLGuiBagRep().Set(sheet), kFail);
}

class CheckErrors : public FeedbackTest
{
protected:
    // The body, if there is one, goes into the factory first. The error is returned as a bare
    // pointer, so the caller either appends it to a list or wraps it with Adopt.
    ZOLGuiCheckError* NewError(const char* key, const ZOLBody_var& body)
    {
        auto* error = new ZOLGuiCheckError(key, "FlagsCommand");
        error->SetBody(body ? Factory().Add(body) : nullptr);
        return error;
    }
};

TEST_F(CheckErrors, EachDomainIsFlaggedAtItsCentreAndDrawnAsFarAsAsked)
{
    ZOLGuiChecksError errors;
    errors.Append(NewError("Isolated", ZOLShapes::Points({{0, 0, 0}, {50, 0, 0}})));
    // The null is dropped, which leaves two errors. They are counted from 1, so both 0 and 3 are
    // out of range and raise an error.
    errors.Append(nullptr);
    errors.Append(NewError("WithoutTexts", FoldedSheet()));
    ASSERT_EQ(errors.Size(), 2);
    EXPECT_NE(ErrorOf([&] { errors.Get(3); }), "");
    EXPECT_NE(ErrorOf([&] { errors.Get(0); }), "");

    ZOLGuiCheckErrorViewer viewer;
    viewer.SetTopology(ZOLGuiBagRep::Faces);
    viewer.Initialize();
    // The list is passed as its base class, so the viewer has to find out by itself that there are
    // several errors inside.
    EXPECT_EQ(viewer.Append(static_cast<ZOLError*>(&errors)), kOk);
    viewer.Update();

    const std::vector<ZOLShape> texts = Shown(Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3].text, "Isolated vertex");
    EXPECT_EQ(texts[3].attributes.GetColour(), ZOLColour::Magenta);
    // The last text stands at the second point of the first error, which shows that the flags
    // belong to domains and not to whole bodies. The facets are the two faces of the sheet, since
    // loose points have none.
    EXPECT_NEAR(texts[3].points[0].x, user.PixelOf({50, 0, 0}).x, 5);
    EXPECT_EQ(Count(Kind::Facet), 2);
    EXPECT_EQ(ColourOfFirst(Kind::Facet), ZOLColour::Red);
}

TEST_F(CheckErrors, WhatHasNoPlaceInTheViewerGoesToTheErrorWindow)
{
    ZOLGuiCheckErrorViewer viewer;
    viewer.Initialize();
    ZOLError plain("TooShort", "FlagsCommand");
    ZOLGuiChecksError none("Isolated", "FlagsCommand");
    EXPECT_EQ(ZOLGuiCheckError(7).GetNLSRequest() + ZOLGuiChecksError(7).GetNLSRequest(), "");

    // A plain error and an empty list are accepted, and so is an error whose body is empty. An
    // error with no body at all returns kFail but still opens a window. Only the null error opens
    // none, so five calls give four keys.
    EXPECT_EQ(viewer.Append(&plain), kOk);
    EXPECT_EQ(viewer.Append(&none), kOk);
    EXPECT_EQ(viewer.Append(Adopt(NewError("Isolated", nullptr))), kFail);
    EXPECT_EQ(viewer.Append(Adopt(NewError("TooShort", MakeComponent<ZOLBody>()))), kOk);
    EXPECT_EQ(viewer.Append(ZOLError_var()), kFail);

    EXPECT_EQ(TakeErrorKeys(), (Texts{"TooShort", "Isolated", "Isolated", "TooShort"}));
}

TEST_F(CheckErrors, ABodyLeavesItsFactoryWithTheLastCopyOfItsError)
{
    auto errors = MakeComponent<ZOLGuiChecksError>();
    errors->SetBody(Factory().Add(FoldedSheet()));
    errors->Append(NewError("Isolated", ZOLShapes::Point(ZOLMathO)));
    ZOLVar<ZOLGuiChecksError> clone = Adopt(errors->CloneSelf());

    errors = nullptr;
    // The list holds one body and its member another. The clone keeps both alive after the
    // original is gone.
    EXPECT_EQ(Factory().GetObjectCount(), 2);
    // This copies the member, not the list. When the clone goes, the list's body goes with it and
    // the member's stays: 2 - 1 = 1. Overwriting the copy frees the last one.
    ZOLGuiCheckError copy = *clone->Get(1);
    clone = nullptr;
    EXPECT_EQ(Factory().GetObjectCount(), 1);
    copy = ZOLGuiCheckError();
    EXPECT_EQ(Factory().GetObjectCount(), 0);
}

TEST_F(CheckErrors, ABodyThatIsReplacedGoesBackToTheCallerOrStaysWithTheCopy)
{
    ZOLBody* const first = Factory().Add(FoldedSheet());
    ZOLGuiCheckError error("Isolated", "FlagsCommand");
    error.Setup("Check.cpp", 12)->SetBody(first);
    // No other error holds the body, yet it is not removed: it belongs to the caller again, who
    // can set it once more below.
    error.SetBody(nullptr);
    EXPECT_EQ(Factory().GetObjectCount(), 1);

    error.SetBody(first);
    ZOLVar<ZOLGuiCheckError> clone = Adopt(error.CloneSelf());
    // This time a clone shares the body, so it stays with the clone and leaves the factory when
    // the clone ends.
    error.SetBody(nullptr);
    ZOLBody* ofClone = nullptr;
    clone->GetBody(ofClone);
    EXPECT_EQ(ofClone, first);
    EXPECT_EQ(clone->GetSourceLine(), 12);
    clone = nullptr;
    EXPECT_EQ(Factory().GetObjectCount(), 0);
}

} // namespace
