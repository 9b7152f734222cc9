/*
 * Plays commands that draw feedback in the viewer, such as flags, a coloured cloud with a legend,
 * couplings and split results, and checks what is drawn. The checks read texts, colours and kinds
 * of shapes from the drawing instead of comparing pictures. `CheckCloud` is called again after
 * each change to the legend, to show that cloud and legend still agree. The journeys end with OK
 * or Cancel and then require that no temporaries are left.
 */
#include "workbench/user/Journey.h"
#include "workbench/user/Scene.h"

namespace {

using Kind = ZOLShape::Kind;

// Counts whole texts only, so "Coupling 1 (selected)" does not count as "Coupling 1".
int CountTexts(const User& user, const std::string& text)
{
    return static_cast<int>(std::ranges::count(user.ViewerTexts(), text));
}

/// How far above its point a flag's text stands, in pixels.
double HeightOfFlag(const User& user, std::string_view text, const ZOLMathPoint& point)
{
    // Pixel rows grow downwards, so the difference is positive when the text stands above the
    // point.
    return user.PixelOf(point).y - user.PixelOfText(text).y;
}

void FlagsAndErrors(User& user)
{
    user.Start("Flags");
    user.Pick("Arc.1");
    CHECK(CountTexts(user, "Arc.1") == 1 && CountTexts(user, "Origin") == 1);
    CHECK(ShapesIn(user, ZOLColour::Cyan, Kind::Marker).size() == 2);

    user.Click("Errors");
    CheckEqual(CountTexts(user, "Isolated vertex"), 2);
    CheckEqual(CountTexts(user, "Edge too short"), 1);

    user.Click("Defects");
    CHECK(AnyContains(user.ViewerTexts(), "Out: curvature continuous"));
    CHECK(!AnyContains(user.ViewerTexts(), "tangent break"));
    // Point.2 is the corner where Line.1, along X, meets Line.2, along Y: a right angle, hence the
    // 90 in the text below.
    const Pixel corner = user.PixelOf({60, 0, 0});
    user.MoveTo(Pixel{corner.x, corner.y - 13});
    CHECK(AnyContains(user.ViewerTexts(), "In: point continuous, tangent break ( 90"));
    CHECK(ShapesIn(user, ZOLColour::Highlight, Kind::Line).size() == 1);
    // Away from the corner the details must go again, as they show only under the pointer.
    user.MoveTo(Pixel{20, 20});
    CHECK(!AnyContains(user.ViewerTexts(), "tangent break"));

    // A zoom out never lifts a flag: those that meet rise along their leaders, but this one meets none. It may sink
    // where the symbol of a plane that it cleared has shrunk.
    const double height = HeightOfFlag(user, "Origin", ZOLMathO);
    user.Zoom(0.6);
    CHECK(HeightOfFlag(user, "Origin", ZOLMathO) <= height + 0.5);

    user.Ok();
    CheckEqual(CountTemporaries(), 0);
}

/// Each point is drawn in the colour of the legend's box that its height falls into; a hidden domain has no point.
void CheckCloud(const User& user, int domains, std::optional<int> hidden = {})
{
    // Domains count from 0, so this index is one past the last. Its being empty proves that the
    // legend has no more boxes than expected.
    CHECK(OverlayShapes(user, Legend::Domain(domains)).empty());
    std::vector<ZOLRgba> colours;
    for (int domain = 0; domain < domains; ++domain) {
        CHECK(!OverlayShapes(user, Legend::Domain(domain)).empty());
        colours.push_back(OverlayShapes(user, Legend::Domain(domain)).back().colour);
        // The boxes may be translucent, as the alpha of 200 in `ValueCloud` shows, while the dots
        // are compared as opaque.
        colours.back().alpha = 255;
    }
    std::vector<int> counts(domains);
    for (const ZOLShape& shape : ZOLViewerInput::Draw(user.Viewer()).Select(Kind::Marker)) {
        if (shape.symbol != ZOLSymbolType::Dot)
            continue;
        // A marker is known only by where it is drawn, so its height is recovered by projecting it
        // back into the model.
        const double height = user.Viewer().GetSceneViewpoint().Unproject(shape.points[0]).GetZ();
        // Heights from -10 to 10 are shared out evenly: with 4 domains, height 3 gives 2.6 and so
        // domain 2. Height 10 would give 4, which the clamp brings back to 3.
        const int domain = std::clamp(static_cast<int>((height + 10) / 20 * domains), 0, domains - 1);
        CHECK(shape.colour == colours[domain]);
        ++counts[domain];
    }
    // An empty `hidden` equals no domain, so without it each domain must hold more than 100
    // points.
    for (int domain = 0; domain < domains; ++domain)
        CHECK(domain == hidden ? counts[domain] == 0 : counts[domain] > 100);
}

void ValueCloud(User& user)
{
    user.Start("Value Cloud");
    CheckCloud(user, 4);

    const Pixel title = user.PixelOfText("Height");
    user.Drag(title, Pixel{60, 60});
    CHECK(std::abs(user.PixelOfText("Height").x - 60) < 0.01);

    // `Press` acts where the pointer is, so it has to be moved onto the button first.
    user.MoveTo(PixelOfOverlay(user, Legend::kPlus));
    user.Press();
    CheckCloud(user, 5);
    // The press itself made 5 domains. Holding the button for two more intervals adds two, and the
    // wait after the release must add none: 7.
    user.Wait(2 * 400);
    user.Release();
    user.Wait(400);
    CheckCloud(user, 7);
    user.ClickAt(PixelOfOverlay(user, Legend::kMinus));
    CheckCloud(user, 6);

    // The last of the six domains gets another colour, and the cloud has to take it over.
    user.ClickAt(PixelOfOverlay(user, Legend::Domain(5)));
    user.ClickAt(PixelOfOverlay(user, Legend::Sector(25)));
    user.ClickAt(PixelOfOverlay(user, Legend::kConfirm));
    CHECK(OverlayShapes(user, Legend::Domain(5)).back().colour == ZOLRgba{33, 255, 255, 200});
    CheckCloud(user, 6);

    user.ClickAt(PixelOfOverlay(user, Legend::Domain(0)));
    user.ClickAt(PixelOfOverlay(user, Legend::kSwap));
    user.ClickAt(PixelOfOverlay(user, Legend::kConfirm));
    // Domain 0 is now hidden: its box stays in the legend, but its points are gone.
    CheckCloud(user, 6, 0);

    user.Ok();
    CheckEqual(CountTemporaries(), 0);
}

void CouplingsAndDirections(User& user)
{
    user.Start("Symbols");
    CHECK(ShapesIn(user, ZOLColour::Cyan, Kind::Marker).size() == 4);
    CheckEqual(CountTexts(user, "Sweep direction"), 1);

    for (const char* point : {"Point.3", "Point.4", "Point.1"})
        user.Pick(point);
    // Counted before the coupling is selected, as the reference for removing a point.
    const size_t linesOfThreePoints = ShapesIn(user, ZOLColour::Green, Kind::Line).size();
    CheckEqual(CountTexts(user, "Coupling 1"), 1);

    // A quarter of the way from Point.3 (60, 40, 0) to Point.4 (0, 40, 30), so the click hits the
    // coupling's line between its points.
    user.ClickAt(ZOLMathPoint(45, 40, 7.5));
    CHECK(CountTexts(user, "Coupling 1 (selected)") == 1 && CountTexts(user, "Coupling 1") == 0);

    // The pointer is still on the coupling after the click, so the menu opens there.
    user.OpenMenuAtPointer();
    user.ChooseItem("Remove Last Point");
    CHECK(ShapesIn(user, ZOLColour::Green, Kind::Line).size() == linesOfThreePoints - 1);

    user.Cancel();
    CheckEqual(CountTemporaries(), 0);
}

void SplitDiagnosis(User& user)
{
    user.Start("Split");
    // This place on Line.3 lies beyond the cylinder, between x = -40 and the line's end at -20.
    user.ClickAt(ZOLMathPoint(-28, 60, 20));
    CheckEqual(user.Prompt(), "Select the element that cuts the line");
    // The plane lies at z = 50 and the line runs level at z = 20, so they never meet.
    user.Pick("Plane.1");
    CHECK(!user.IsEnabled("OK"));
    // Both fields are filled, but the plane misses the line: what is left is another cutting element, as here.
    CheckEqual(user.Prompt(),
               "The cutting element does not meet the line: select another cutting element, or another line");
    CHECK(ShapesIn(user, ZOLColour::Yellow, Kind::Line).size() == 1);
    CHECK(ShapesIn(user, ZOLColour::Red, Kind::Line).size() == 1);

    // The new pick replaces the plane as cutting element, and the colours that marked the failure
    // must vanish.
    user.Pick("Cylinder.1");
    CHECK(ShapesIn(user, ZOLColour::Yellow, Kind::Line).empty() && ShapesIn(user, ZOLColour::Red, Kind::Line).empty());
    CheckEqual(user.Prompt(),
               "Press OK to keep the side that the panel names, or select another line or cutting element");
    user.Ok();
    // The cut is at x = -80, where the line enters the cylinder. The piece kept is the one that
    // holds the clicked place.
    CHECK(IsNear(EndsOf(user.Feature("Split.1")).first, {-80, 60, 20}));
    CHECK(IsNear(EndsOf(user.Feature("Split.1")).second, {-20, 60, 20}));

    user.Start("Split");
    // Line.1 and Line.2 share only Point.2, an end of both, so there is nothing to cut off.
    user.Pick("Line.1");
    user.Pick("Line.2");
    CHECK(AnyContains({user.Message()}, "only touches an end"));
    user.Answer("OK");
    CHECK(ShapesIn(user, ZOLColour::Red, Kind::Line).size() == 2);
    user.Cancel();
    CheckEqual(CountTemporaries(), 0);
}

const Journey flagsAndErrors{"flags-and-errors", FlagsAndErrors};
const Journey valueCloud{"value-cloud", ValueCloud};
const Journey couplingsAndDirections{"couplings-and-directions", CouplingsAndDirections};
const Journey splitDiagnosis{"split-diagnosis", SplitDiagnosis};

} // namespace
