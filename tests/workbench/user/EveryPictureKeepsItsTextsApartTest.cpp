/*
 * Plays a journey per test and judges the picture after its steps, through a hook that the user
 * calls. The hook draws the viewer twice, as it is and zoomed out, and gives each drawing to a
 * Referee, which indexes the texts and leaders once and then runs its checks over them. The checks
 * append sentences to one list, and the fixture gathers these under the number and name of the
 * step. The test expects the gathered text to be empty only at the end, so one run tells the
 * faults of all the steps played.
 */
#include "tests/support/EveryJourney.h"
#include "tests/support/WorkbenchTest.h"
#include "workbench/user/Journey.h"
#include "workbench/user/Scene.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

// Every journey, at each of its steps and zoomed out there, shows a picture in which no text or leader lies over
// another's text, glyph or leader, every text is tied to what it names, and what is held stands out from the held
// face that it lies on.

namespace {

using Kind = ZOLShape::Kind;

// An upright rectangle in pixels. The tests below count on left being less than right and top less
// than bottom, so y grows downwards.
struct Box
{
    double left, top, right, bottom;

    /// Of a text, without its blanks.
    static Box Of(const ZOLShape& text)
    {
        return {text.points.front().x + text.blankBefore, text.points.front().y, text.points.back().x - text.blankAfter,
                text.points.back().y};
    }
    // A negative margin shrinks the box, which lets a line graze its edge without crossing it.
    Box Inflated(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    bool Overlaps(const Box& other) const
    {
        // Strict on all sides: boxes that merely share an edge do not overlap.
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Holds(const ZOLPixel& pixel) const
    {
        return pixel.x > left && pixel.x < right && pixel.y > top && pixel.y < bottom;
    }
    double DistanceTo(const ZOLPixel& pixel) const
    {
        // On each axis, how far the pixel lies outside, or 0 between the sides. For a box from (0,
        // 0) to (10, 10), the pixel (13, 14) gives hypot(3, 4) = 5, and a pixel inside gives 0.
        return std::hypot(std::max({left - pixel.x, 0.0, pixel.x - right}),
                          std::max({top - pixel.y, 0.0, pixel.y - bottom}));
    }
};

double Distance(const ZOLPixel& a, const ZOLPixel& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The segment crosses the box, by clipping it to the box.
bool Crosses(const ZOLPixel& from, const ZOLPixel& to, const Box& box)
{
    // The part of the segment still inside, as fractions of its length. Each side of the box cuts
    // it down, and the segment crosses if something is left after all four.
    double first = 0, last = 1;
    const double dx = to.x - from.x, dy = to.y - from.y;
    // Takes one side: how fast the segment moves towards it, and the room left before it at the
    // start. From x = 0 to 10 with a box from 4 to 6, the left side gives -4 / -10 = 0.4 for first
    // and the right side 6 / 10 = 0.6 for last, so a piece remains.
    const auto clip = [&](double towards, double room) {
        // Parallel to this side, the segment never meets it, so the start alone decides. A segment
        // of no length gets here for all four sides and crosses only if its point is strictly
        // inside.
        if (towards == 0)
            return room > 0;
        const double t = room / towards;
        if (towards < 0)
            first = std::max(first, t);
        else
            last = std::min(last, t);
        return first < last;
    };
    return clip(-dx, from.x - box.left) && clip(dx, box.right - from.x) && clip(-dy, from.y - box.top) &&
           clip(dy, box.bottom - from.y);
}

double DistanceToSegment(const ZOLPixel& from, const ZOLPixel& to, const ZOLPixel& pixel)
{
    const double dx = to.x - from.x, dy = to.y - from.y, square = dx * dx + dy * dy;
    // The fraction at which the pixel's foot falls on the segment, held between the two ends. A
    // segment of no length would divide by zero, so its start is used.
    const double t =
        square > 0 ? std::clamp(((pixel.x - from.x) * dx + (pixel.y - from.y) * dy) / square, 0.0, 1.0) : 0;
    return std::hypot(from.x + t * dx - pixel.x, from.y + t * dy - pixel.y);
}

/// The first segment runs along the second, that close to it, over more than a few pixels: it lies over it. Two
/// leaders that merely cross, where the names are many, still read apart.
bool RunsAlong(const ZOLPixel& a, const ZOLPixel& b, const ZOLPixel& c, const ZOLPixel& d, double within)
{
    constexpr double kAlong = 6; // pixels
    const double length = Distance(a, b);
    double run = 0, longest = 0;
    // One sample per pixel of length. Only an unbroken run counts, and it needs at least seven
    // samples: two leaders that cross at right angles with a distance of 2 stay close for four at
    // most.
    for (double at = 0; at <= length; at += 1) {
        const double t = length > 0 ? at / length : 0;
        const ZOLPixel sample{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        run = DistanceToSegment(c, d, sample) < within ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest > kAlong;
}

/// Relative luminance and contrast ratio, as for legible colours on screens.
double Luminance(const ZOLRgba& colour)
{
    // Undoes the sRGB curve, which is straight near black and a power above, as luminance adds up
    // only in linear light.
    const auto linear = [](std::uint8_t component) {
        const double c = component / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double Contrast(const ZOLRgba& one, const ZOLRgba& other)
{
    const double first = Luminance(one), second = Luminance(other);
    // Goes from 1 for equal colours to 1.05 / 0.05 = 21 for black on white, whichever comes first.
    // The 0.05 also keeps black from dividing by zero.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// A colour as painted over the background of the viewer.
ZOLRgba OverBackground(const ZOLRgba& colour)
{
    const ZOLRgba background = ZOLColormap().GetColour(ZOLColour::Background);
    // Weighs the two by alpha in whole numbers, rounding down: 200 over 100 at alpha 128 gives
    // (25600 + 12700) / 255 = 150.
    const auto blend = [&](std::uint8_t over, std::uint8_t under) {
        return static_cast<std::uint8_t>((over * colour.alpha + under * (255 - colour.alpha)) / 255);
    };
    return {blend(colour.red, background.red), blend(colour.green, background.green),
            blend(colour.blue, background.blue), 255};
}

// Goes by the colour index in the attributes, not by the painted colour, which is what
// HeldOverHeld judges.
bool IsHeld(const ZOLShape& shape)
{
    const unsigned colour = shape.attributes.GetColour();
    return colour == ZOLColour::Highlight || colour == ZOLColour::HighlightedPoint;
}

bool InsideConvex(const std::vector<ZOLPixel>& corners, const ZOLPixel& pixel)
{
    // The pixel is inside if it lies on the same side of all edges, whichever way round the
    // corners go; the first edge that decides sets the side. The corners have to follow a convex
    // outline.
    int sign = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const ZOLPixel &a = corners[i], &b = corners[(i + 1) % corners.size()];
        const double side = (b.x - a.x) * (pixel.y - a.y) - (b.y - a.y) * (pixel.x - a.x);
        // On the line of this edge, the pixel is on neither side, so a pixel on the outline counts
        // as inside.
        if (std::abs(side) < 1e-9)
            continue;
        if (sign == 0)
            sign = side > 0 ? 1 : -1;
        else if ((side > 0 ? 1 : -1) != sign)
            return false;
    }
    return true;
}

/// What is wrong with a picture, in words; empty when nothing is.
class Referee
{
public:
    // Keeps a reference to the drawing and indexes into its shapes, so the drawing has to outlive
    // the referee. A negative leader line means that the text has none; texts that share a leader
    // enter it once.
    explicit Referee(const ZOLDrawing& drawing) : _Drawing(drawing)
    {
        for (std::size_t i = 0; i < drawing.shapes.size(); ++i) {
            const ZOLShape& shape = drawing.shapes[i];
            if (shape.kind == Kind::Text && !shape.text.empty())
                _Texts.push_back(i);
            if (shape.kind == Kind::Text && shape.leader.line >= 0)
                _Leaders.insert(shape.leader.line);
        }
    }

    std::vector<std::string> Faults() const
    {
        std::vector<std::string> faults;
        TextsOverTexts(faults);
        TextsOverGlyphs(faults);
        LeadersOverOthers(faults);
        TextsTied(faults);
        HeldOverHeld(faults);
        return faults;
    }

private:
    const ZOLShape& Shape(std::size_t i) const { return _Drawing.shapes[i]; }
    static std::string Name(const ZOLShape& text) { return "\"" + text.text + "\""; }
    bool SameGroup(const ZOLShape& one, const ZOLShape& other) const
    {
        // Two texts without a leader both hold a negative line; the test for 0 keeps them from
        // passing as one group.
        return one.node == other.node || (one.leader.line >= 0 && one.leader.line == other.leader.line);
    }

    void TextsOverTexts(std::vector<std::string>& faults) const
    {
        for (std::size_t a = 0; a < _Texts.size(); ++a) {
            for (std::size_t b = a + 1; b < _Texts.size(); ++b) {
                const ZOLShape &one = Shape(_Texts[a]), &other = Shape(_Texts[b]);
                if (!SameGroup(one, other) && Box::Of(one).Overlaps(Box::Of(other)))
                    faults.push_back(Name(one) + " lies over " + Name(other));
            }
        }
    }

    void TextsOverGlyphs(std::vector<std::string>& faults) const
    {
        for (const std::size_t t : _Texts) {
            const ZOLShape& text = Shape(t);
            const Box box = Box::Of(text);
            for (const ZOLShape& glyph : _Drawing.shapes) {
                // A text may cover what its own node draws, and is compared only with glyphs whose
                // flat flag equals its own.
                if (glyph.node == text.node || glyph.flat != text.flat)
                    continue;
                if (glyph.kind == Kind::Marker && box.Holds(glyph.points.front()))
                    faults.push_back(Name(text) + " hides a marker");
                // The corners alone would miss a text that lies wholly within a large polygon, so
                // its centre is tried too.
                if (glyph.kind == Kind::Polygon &&
                    (std::ranges::any_of(glyph.points, [&](const ZOLPixel& p) { return box.Holds(p); }) ||
                     InsideConvex(glyph.points, text.GetCentre())))
                    faults.push_back(Name(text) + " hides a symbol");
            }
        }
    }

    /// A leader without its first pixels: leaders that start at one place, as the axes of a system do, meet there.
    static std::vector<ZOLPixel> AwayFromStart(const std::vector<ZOLPixel>& points)
    {
        constexpr double kStart = 8; // pixels
        // The length still to be cut off, spent segment by segment. On a straight leader through
        // 0, 5 and 20, the first segment uses up 5, and the remaining 3 of 15 put the new start at
        // 8. A leader of 8 pixels or less comes back empty, so it has no segments to compare.
        double left = kStart;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double length = Distance(points[i - 1], points[i]);
            if (length <= left) {
                left -= length;
                continue;
            }
            const double t = left / length;
            std::vector<ZOLPixel> rest{{points[i - 1].x + t * (points[i].x - points[i - 1].x),
                                        points[i - 1].y + t * (points[i].y - points[i - 1].y)}};
            rest.insert(rest.end(), points.begin() + static_cast<std::ptrdiff_t>(i), points.end());
            return rest;
        }
        return {};
    }

    /// Texts that name things this close together have leaders that fan out from one place: there is no room for
    /// each to keep off the others' there.
    static constexpr double kOnePlace = 16; // pixels

    bool NameOnePlace(const ZOLShape& text, const ZOLShape& leader) const
    {
        return text.leader.line >= 0 &&
               Distance(Shape(text.leader.line).points.front(), leader.points.front()) < kOnePlace;
    }

    /// Where more texts than that name things within a text's length of each other, there may be no room for every
    /// leader to keep off the others' texts and leaders.
    bool IsInACrowd(const ZOLShape& leader) const
    {
        constexpr double kReach = 48; // pixels
        constexpr int kCrowd = 4;
        const auto near = [&](int other) {
            return Distance(Shape(other).points.front(), leader.points.front()) < kReach;
        };
        // The leader counts itself, at distance 0, so three others nearby make a crowd.
        return std::ranges::count_if(_Leaders, near) >= kCrowd;
    }

    std::string LedName(int leader) const
    {
        for (const std::size_t t : _Texts) {
            if (Shape(t).leader.line == leader)
                return Name(Shape(t));
        }
        // Reached when the only texts on the leader are empty: the constructor takes their leader
        // but not the texts.
        return "nothing";
    }

    void LeadersOverOthers(std::vector<std::string>& faults) const
    {
        constexpr double kNear = 2; // pixels
        for (const int l : _Leaders) {
            const ZOLShape& leader = Shape(l);
            const std::vector<ZOLPixel>& points = leader.points;
            if (IsInACrowd(leader))
                continue;
            for (std::size_t i = 1; i < points.size(); ++i) {
                for (const std::size_t t : _Texts) {
                    const ZOLShape& text = Shape(t);
                    // The box is a pixel smaller on each side, so a leader that only touches the
                    // edge of a text is let pass.
                    if (text.leader.line != l && text.node != leader.node && !NameOnePlace(text, leader) &&
                        Crosses(points[i - 1], points[i], Box::Of(text).Inflated(-1)))
                        faults.push_back("the leader of " + LedName(l) + " crosses " + Name(text));
                }
                for (const ZOLShape& glyph : _Drawing.shapes) {
                    // A marker within 8 pixels of the leader's start is taken to be at the place
                    // that the leader points out, and is let pass.
                    if (glyph.kind != Kind::Marker || glyph.node == leader.node || glyph.flat != leader.flat ||
                        Distance(glyph.points.front(), points.front()) < 8)
                        continue;
                    if (DistanceToSegment(points[i - 1], points[i], glyph.points.front()) < kNear)
                        faults.push_back("the leader of " + LedName(l) + " runs over a marker");
                }
            }
            for (const int o : _Leaders) {
                const ZOLShape& other = Shape(o);
                // Going only to higher indexes looks at each pair once, and never at a leader with
                // itself.
                if (o <= l || other.node == leader.node || Distance(other.points.front(), points.front()) < kOnePlace)
                    continue;
                const std::vector<ZOLPixel> away = AwayFromStart(other.points);
                const std::vector<ZOLPixel> own = AwayFromStart(points);
                for (std::size_t j = 1; j < away.size(); ++j) {
                    for (std::size_t k = 1; k < own.size(); ++k) {
                        // Asked both ways, since the samples are taken along the first segment
                        // only: one of 5 pixels lying on a long one gives 6 samples, too few, but
                        // along the long one the run also takes in almost 2 pixels beyond each
                        // end.
                        if (RunsAlong(own[k - 1], own[k], away[j - 1], away[j], kNear) ||
                            RunsAlong(away[j - 1], away[j], own[k - 1], own[k], kNear))
                            faults.push_back("the leaders of " + LedName(l) + " and " + LedName(o) +
                                             " run along each other");
                    }
                }
            }
        }
    }

    /// A text hangs on its leader, or stands by what its representation draws besides.
    void TextsTied(std::vector<std::string>& faults) const
    {
        constexpr double kReach = 12; // pixels
        for (const std::size_t t : _Texts) {
            const ZOLShape& text = Shape(t);
            if (text.flat)
                continue;
            const Box box = Box::Of(text);
            const auto near = [&](const ZOLShape& shape) {
                if (shape.kind == Kind::Text || shape.points.empty())
                    return false;
                // A shape of one point has no segment to try against the box, so its distance is
                // measured instead.
                if (shape.points.size() == 1)
                    return box.DistanceTo(shape.points.front()) <= kReach;
                for (std::size_t i = 1; i < shape.points.size(); ++i) {
                    const ZOLPixel &from = shape.points[i - 1], &to = shape.points[i];
                    if (Crosses(from, to, box.Inflated(kReach)))
                        return true;
                }
                return false;
            };
            const bool led = text.leader.line >= 0 && near(Shape(text.leader.line));
            // If its leader does not come near, a text that has one may stand by any shape that is
            // no text; a text without a leader needs such a shape from its own node.
            if (!led && std::ranges::none_of(_Drawing.shapes, [&](const ZOLShape& shape) {
                    return (shape.node == text.node || text.leader.line >= 0) && near(shape);
                }))
                faults.push_back(Name(text) + " is tied to nothing");
        }
    }

    void HeldOverHeld(std::vector<std::string>& faults) const
    {
        constexpr double kLeastContrast = 3;
        for (const ZOLShape& held : _Drawing.shapes) {
            if ((held.kind != Kind::Line && held.kind != Kind::Marker) || !IsHeld(held) || held.flat)
                continue;
            for (const ZOLShape& face : _Drawing.shapes) {
                if (face.kind != Kind::Facet || !IsHeld(face) || face.node == held.node)
                    continue;
                // Only the points of the curve are tried against the face, not the stretches
                // between them.
                const bool over =
                    std::ranges::any_of(held.points, [&](const ZOLPixel& p) { return InsideConvex(face.points, p); });
                // A face may be translucent, so its colour is blended with the background before
                // the contrast is taken.
                if (over && Contrast(held.colour, OverBackground(face.colour)) < kLeastContrast) {
                    std::ostringstream fault;
                    fault << "a held " << (held.kind == Kind::Line ? "curve" : "point")
                          << " hardly stands out from the held face under it: contrast "
                          << Contrast(held.colour, OverBackground(face.colour));
                    faults.push_back(fault.str());
                    // One such fault is enough for a picture; further curves and faces are not
                    // looked at.
                    return;
                }
            }
        }
    }

    const ZOLDrawing& _Drawing;
    std::vector<std::size_t> _Texts;
    std::set<int> _Leaders;
};

class EveryPicture : public WorkbenchTest, public testing::WithParamInterface<std::string>
{
protected:
    /// The faults of the picture as it is, and zoomed out around its middle; the view then comes back.
    void Judge(const std::string& step)
    {
        ZOLViewpoint& viewpoint = user.Viewer().GetSceneViewpoint();
        Note(step, ZOLViewerInput::Draw(user.Viewer()));
        // Kept before the zoom and set again at the end, so that the journey's next step acts on
        // the view that it left.
        const ZOLViewpoint::Camera camera = viewpoint.GetCamera();
        const ZOLViewport area = viewpoint.GetViewport();
        constexpr double kZoomOut = 0.6;
        ZOLViewerInput::Zoom(user.Viewer(), kZoomOut, area.width / 2.0, area.height / 2.0);
        Note(step + ", zoomed out", ZOLViewerInput::Draw(user.Viewer()));
        viewpoint.SetCamera(camera);
    }

    void Note(const std::string& step, const ZOLDrawing& drawing)
    {
        // Faults returns its list by value, so the list lasts through the loop although the
        // Referee is gone by then.
        for (const std::string& fault : Referee(drawing).Faults())
            faults << "\n  " << step << ": " << fault;
    }

    std::ostringstream faults;
};

TEST_P(EveryPicture, KeepsItsTextsApartAndWhatIsHeldInSight)
{
    int steps = 0;
    // The number tells apart steps of the same name and shows how far the journey had come.
    user.afterStep = [&](const std::string& step) { Judge(std::to_string(++steps) + " " + step); };
    EXPECT_EQ(Journey::All().at(GetParam())->Play(user), "");
    // The hook refers to the local counter, while the user belongs to the fixture and outlives
    // this body, so it is taken off before the counter goes.
    user.afterStep = {};
    EXPECT_EQ(faults.str(), "");
}

INSTANTIATE_TEST_SUITE_P(, EveryPicture, testing::ValuesIn(JourneyNames()), JourneyTestName);

} // namespace
