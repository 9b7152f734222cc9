/*
 * Turns the state of the legend and the chooser into primitives, each kept with its attributes and
 * pick id, and replays them in order when drawn. A build takes a fresh context from the owner and
 * lays everything out in model units from it, so a change of scale carries through to boxes, texts
 * and margins alike. The legend first looks for a number of rows and a reduction that fit the
 * viewer, and remembers the result. The pick ids attached here are the ones that the owner's press
 * handler reads back.
 */
#include "ZOLHUXUIDataVisuDrawings.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/scene/ZOL2DPrimitives.h"
#include "platform/scene/ZOLRender.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr bool kFilled = true;
constexpr bool kOutline = false;

/// From one domain box to the next, in box heights.
constexpr float kRowPitch = 1.2F;
/// The size of a button of the chooser, as a multiple of its text's.
constexpr float kButtonPadding = 1.1F;

// How far the parts stand above the legend's texts and frame.
constexpr unsigned kLegendButtons = 4;
// Higher than the legend's buttons, because the chooser can lie over the legend and has to cover
// them.
constexpr unsigned kChooser = 6;
constexpr unsigned kChooserButtons = 10;

ZOLGraphicAttributeSet Raised(unsigned step, unsigned colour = ZOLColour::Foreground)
{
    return ZOLGraphicAttributeSet().SetColour(colour).RaisePriority(step);
}

ZOLGraphicAttributeSet Raised(unsigned step, ZOLRgba colour, unsigned opacity = 255)
{
    return Raised(step).SetRgba(colour.red, colour.green, colour.blue, opacity);
}

ZOLGraphicAttributeSet LegendPaper()
{
    return ZOLGraphicAttributeSet().SetColour(ZOLColour::Background).SetPriority(0);
}

} // namespace

void ZOLHUXUIDataVisuDrawing::Build()
{
    ClearPrimitives();
    // Without a viewer there is no context and the list stays empty, so the next draw tries again.
    if (const auto context = _Owner.GetDrawContext()) {
        _Context = *context;
        BuildPrimitives();
    }
}

void ZOLHUXUIDataVisuDrawing::DrawShading(ZOLRender& render)
{
    // Empty means out of date: whoever clears the primitives gets a new build at the next draw. A
    // legend whose labels do not match its count adds nothing and is therefore tried at each draw.
    if (_Items.empty())
        Build();
    for (const auto& [primitive, brush] : _Items) {
        if (render.SetAttributes(brush.attributes, brush.pickId))
            primitive->Draw(render);
    }
}

void ZOLHUXUIDataVisuDrawing::Add(ZOLGraphicPrimitive_var primitive, const Brush& brush)
{
    _Items.push_back({std::move(primitive), brush});
}

void ZOLHUXUIDataVisuDrawing::AddSegments(std::vector<Point> ends, const Brush& brush)
{
    // The points are taken in pairs, so eight of them give four separate strokes and not a chain.
    Add(MakeComponent<ZOL2DLineGP>(std::move(ends)), brush);
}

void ZOLHUXUIDataVisuDrawing::AddPolygon(std::vector<Point> corners, const Brush& brush)
{
    Add(MakeComponent<ZOL2DPolygonGP>(std::move(corners)), brush);
}

void ZOLHUXUIDataVisuDrawing::AddText(const Point& point, const ZOLUnicodeString& text, ZOLAnchorPoint anchor,
                                      float height, const Brush& brush)
{
    Add(MakeComponent<ZOL2DAnnotationTextGP>(point, text, anchor, height), brush);
}

void ZOLHUXUIDataVisuDrawing::AddRoundedBox(const RoundedBox& box, bool filled, const Brush& brush)
{
    // Opposite arcs would overlap, so such a box is left out altogether. A box of 10 by 4 is drawn
    // with a radius of 2 but not with 2.5.
    if (2 * box.radius > std::min(box.width, box.height))
        return;
    const auto [left, top] = box.topLeft;
    // Model y grows upwards, so the bottom is the top less the height.
    const auto [right, bottom] = box.topLeft + Point{box.width, -box.height};
    const auto [innerLeft, innerTop] = Point{left + box.radius, top - box.radius};
    const auto [innerRight, innerBottom] = Point{right - box.radius, bottom + box.radius};

    // Each arc is a quarter turn counter-clockwise from its start, with zero pointing right: the
    // top right corner starts at 0 and the top left at a quarter turn.
    const auto addCorner = [&](const Point& centre, double start) {
        Add(MakeComponent<ZOL2DArcCircleGP>(centre, box.radius, start, start + kPi / 2, filled), brush);
    };
    addCorner({innerLeft, innerTop}, kPi / 2);
    addCorner({innerRight, innerTop}, 0);
    addCorner({innerRight, innerBottom}, 3 * kPi / 2);
    addCorner({innerLeft, innerBottom}, kPi);

    // Taken two by two, the corners of the octagon between the arcs are the ends of the four sides.
    std::vector<Point> octagon{{innerLeft, top},     {innerRight, top},   {right, innerTop},   {right, innerBottom},
                               {innerRight, bottom}, {innerLeft, bottom}, {left, innerBottom}, {left, innerTop}};
    // Filled, the octagon covers the middle and the four quarter discs round off its cut corners.
    if (filled)
        AddPolygon(std::move(octagon), brush);
    else
        AddSegments(std::move(octagon), brush);
}

void ZOLHUXUIDataVisuDrawing::AddBackground(const RoundedBox& box, const Brush& brush)
{
    const auto before = std::ssize(_Items);
    AddRoundedBox(box, kFilled, brush);
    // The size of a background is known only after its contents are laid out, so it is added last
    // and then moved to the front of the list, where it is drawn first. With 5 items before it,
    // its own 5 take places 0 to 4 and the others follow in their old order. A box that was left
    // out moves nothing.
    std::rotate(_Items.begin(), _Items.begin() + before, _Items.end());
}

ZOLMathPoint2Df ZOLHUXUIDataVisuDrawing::Measure(const ZOLUnicodeString& text, ZOLCharacterFont::Style style) const
{
    const ZOLCharacterFont::Size pixels = _Context.font.GetStringSize(text, style);
    // Goes through the current scale, so texts shrink along with the boxes. At a scale of 0.5 and
    // an aspect of 1, a text of 60 by 12 pixels measures 30 by 6.
    return {pixels.width * _Context.scale, pixels.height * _Context.scale / _Context.aspect};
}

void ZOLHUXUIDataVisuColorMapRep::BuildPrimitives()
{
    const int count = _Owner.GetNbDomains();
    // Domains lie between bounds, so 3 of them need 4 labels. The two are set by separate calls,
    // and between these the numbers may disagree.
    if (count < 1 || _Owner.GetLabels().Size() != count + 1)
        return;
    FitInputs inputs{count,          _Owner.GetLabels(), _Owner.GetTitle(), _Owner.AreButtonsEnabled(),
                     _Context.scale, _Context.aspect,    _Context.room};
    // The search lays the legend out several times, so it is repeated only when something that
    // affects the size has changed. Dragging the legend or recolouring a domain reuses the last
    // fit.
    if (inputs != _FitFor) {
        _FitFor = std::move(inputs);
        FindFit();
    }
    // Alters this build's copy alone, as `Build` fetches a new context each time.
    _Context.scale *= _Fit.shrink;
    Lay(_Fit.rows);
}

void ZOLHUXUIDataVisuColorMapRep::FindFit()
{
    // Columns of fewer rows make the legend lower, and only when they make it too wide is all of it drawn smaller.
    // Every length of the layout follows the scale, and the frame grows by one pitch a row.
    constexpr float kShrink = 0.9F;
    // Below that, a click on a box could not be told from one on its neighbour.
    constexpr float kSmallest = 0.3F;
    const int count = _FitFor.count;
    const float scale = _Context.scale;
    // The first trial is a single column at full size; it also supplies the measurements from
    // which the other trials are computed.
    _Fit = {1, count};
    Lay(count);
    const float pitch = kRowPitch * BoxHeight();
    // What remains of the height without its rows: title, buttons and margins.
    const float unrowed = _Size.y - pitch * static_cast<float>(count);
    // The reductions tried are 1, 0.9, 0.81 and so on down to about 0.31. If none fits, the last
    // layout tried is kept.
    for (float shrink = 1; !Fits() && shrink >= kSmallest; shrink *= kShrink) {
        // Dividing the room by the reduction lets it be compared with lengths measured at full
        // size. With a room of 100, 20 without rows and a pitch of 10, there is space for 8 rows,
        // so 20 domains take 3 columns, evened out to 7 rows.
        const int most = static_cast<int>((_Context.room.y / shrink - unrowed) / pitch);
        // Not even one row fits at this size, so the next smaller one is tried.
        if (most < 1)
            continue;
        const int columns = (count + most - 1) / most;
        _Fit = {shrink, (count + columns - 1) / columns};
        _Context.scale = scale * shrink;
        // `Lay` appends, so the primitives of the trial before have to go first.
        ClearPrimitives();
        Lay(_Fit.rows);
    }
    // The caller applies the reduction itself; leaving it in here would apply it twice.
    _Context.scale = scale;
    ClearPrimitives();
}

void ZOLHUXUIDataVisuColorMapRep::Lay(int rows)
{
    const float w = BoxWidth(), h = BoxHeight();
    const float top = _Owner.GetLegendPosition().y;
    const int count = _Owner.GetNbDomains();

    float y = top;
    const float titleWidth = AddTitleRow(y);
    if (_Owner.AreButtonsEnabled())
        AddButtonRow(y);
    const float firstBoxTop = y;

    std::vector<float> lefts;
    float right = Left(), bottom = y;
    // Columns run from the highest domain down. Ten domains in rows of 4 give 9 to 6, 5 to 2, then
    // 1 and 0.
    for (int highest = count - 1; highest >= 0; highest -= rows) {
        lefts.push_back(lefts.empty() ? Left() : right + w / 3);
        float columnY = firstBoxTop;
        // A column has one label more than boxes, so the bound between two columns appears at the
        // foot of one and again at the head of the next.
        right = lefts.back() + AddLabels(lefts.back(), columnY, highest + 1, std::min(rows, highest + 1) + 1);
        bottom = std::min(bottom, columnY);
    }
    const float contentWidth = std::max(titleWidth, right - Left());

    const Point margin{0.4F * w / 3, 0.2F * h};
    // `AddLabels` leaves y a full pitch below its last label; half of that is taken back.
    const float contentHeight = top - (bottom + kRowPitch * h / 2);
    _Size = Point{contentWidth, contentHeight} + margin * 2;
    const RoundedBox frame{{Left() - margin.x, top + margin.y}, _Size.x, _Size.y, h / 2};
    AddBackground(frame, {LegendPaper()});
    AddRoundedBox(frame, kOutline, {Ink()});
    // The boxes wait until all labels are measured, because each column starts where the one
    // before it ends, and they are added after the frame so as to be drawn over its paper.
    for (size_t column = 0; column < lefts.size(); ++column) {
        const int highest = count - 1 - static_cast<int>(column) * rows;
        AddDomainBoxes(lefts[column], firstBoxTop, highest, std::min(rows, highest + 1));
    }
}

ZOLGraphicAttributeSet ZOLHUXUIDataVisuColorMapRep::Dimmed() const
{
    const ZOLRgba ink = _Context.colourMap.GetColour(ZOLColour::Foreground);
    const ZOLRgba paper = _Context.colourMap.GetColour(ZOLColour::Background);
    // Halfway between ink and paper, so a disabled button looks faint whichever of the two is
    // darker.
    return ZOLGraphicAttributeSet().SetRgba((ink.red + paper.red) / 2, (ink.green + paper.green) / 2,
                                            (ink.blue + paper.blue) / 2);
}

float ZOLHUXUIDataVisuColorMapRep::AddTitleRow(float& y)
{
    constexpr ZOLRgba kCloseRed{220, 38, 18};
    const Point title = Measure(_Owner.GetTitle(), ZOLCharacterFont::Style::Title);
    AddText({Left(), y}, _Owner.GetTitle(), ZOLAnchorPoint::TopLeft, title.y, {Ink()});

    const float radius = 6.5F * _Context.scale;
    // Title, a gap of 2 pixels and a circle 13 across: at full size a title of 100 pixels makes a
    // row of 115.
    const float width = title.x + 2 * _Context.scale + 2 * radius;
    const Point centre{Left() + width - radius, y - title.y / 2};
    const Point falling{radius / 2, -radius / 2}, rising{radius / 2, radius / 2};
    // While the chooser is open the cross is still drawn but picks as nothing, so the legend is
    // not closed until the chooser has been confirmed or cancelled.
    const int pickId = IsChooserOpen() ? LegendPick::Nothing : LegendPick::Close;
    Add(MakeComponent<ZOL2DArcCircleGP>(centre, radius, 0, 2 * kPi, kFilled),
        {Raised(kLegendButtons, kCloseRed), pickId});
    Add(MakeComponent<ZOL2DArcCircleGP>(centre, radius, 0, 2 * kPi, kOutline), {Ink(), pickId});
    AddSegments({centre - falling, centre + falling, centre - rising, centre + rising}, {Ink(), pickId});

    y -= 1.3F * title.y;
    return width;
}

void ZOLHUXUIDataVisuColorMapRep::AddButtonRow(float& y)
{
    const float side = 2 * BoxWidth() / 5;
    const auto addButton = [&](float left, int pickId, bool possible) {
        // A change of count would confirm an open chooser, so both buttons are disabled meanwhile.
        // A dimmed brush does not carry the button's pick id, and a press there starts no
        // repetition.
        const bool enabled = possible && !IsChooserOpen();
        const Brush ink = enabled ? Brush{Raised(kLegendButtons), pickId} : Brush{Dimmed()};
        const RoundedBox box{{left, y}, side, side, 0.3F * side};
        // The paper takes the same id as the outline, so the inside of the button can be clicked
        // too.
        AddRoundedBox(box, kFilled, {LegendPaper(), ink.pickId});
        AddRoundedBox(box, kOutline, ink);

        const Point centre{left + side / 2, y - side / 2};
        const Point across{side / 4, 0}, up{0, side / 4};
        AddSegments({centre - across, centre + across}, ink);
        // Tests the parameter and not the brush's id, so that a dimmed plus keeps its upright
        // stroke.
        if (pickId == LegendPick::Plus)
            AddSegments({centre + up, centre - up}, ink);
    };
    addButton(Left(), LegendPick::Plus, _Owner.GetNbDomains() < kMostDomains);
    addButton(Left() + 1.5F * side, LegendPick::Minus, _Owner.GetNbDomains() > 1);
    y -= 1.4F * side;
}

float ZOLHUXUIDataVisuColorMapRep::AddLabels(float left, float& y, int topBound, int count)
{
    const ZOLListValZOLUnicodeString& labels = _Owner.GetLabels();
    const float indent = 4 * BoxWidth() / 3;
    float width = 0;
    // Boxes stand 0.2 of their height apart, and 0.1 up from a box's top is the middle of that
    // gap. Stepping by one pitch then keeps each label centred on the bound between two boxes.
    y += 0.1F * BoxHeight();
    // The list counts from 1, so bound 0, the minimum, is `labels[1]`, and the top bound of 10
    // domains is `labels[11]`.
    for (int i = topBound + 1; i > topBound + 1 - count; --i) {
        const Point size = Measure(labels[i]);
        AddText({left + indent, y + size.y / 2}, labels[i], ZOLAnchorPoint::TopLeft, size.y, {Ink()});
        y -= kRowPitch * BoxHeight();
        width = std::max(width, indent + size.x + 2 * _Context.scale);
    }
    return width;
}

void ZOLHUXUIDataVisuColorMapRep::AddDomainBoxes(float left, float y, int highest, int count)
{
    constexpr unsigned kOpacity = 200;
    const float w = BoxWidth(), h = BoxHeight();
    // Base and tip are in box widths from the left side. The selected box gets one triangle on
    // each side, both pointing at it.
    const auto addPointer = [&](float base, float tip) {
        AddPolygon({{left + base * w, y - 0.25F * h}, {left + tip * w, y - 0.5F * h}, {left + base * w, y - 0.75F * h}},
                   {Raised(kLegendButtons)});
    };

    for (int domain = highest; domain > highest - count; --domain, y -= kRowPitch * h) {
        const auto [colour, shown] = _Owner.GetColours()[domain];
        const Brush brush{Raised(kLegendButtons, colour, kOpacity), LegendPick::OfDomain(domain)};
        const RoundedBox box{{left, y}, w, h, 0.2F * w};
        // A domain that is not shown has just a coloured outline; the paper under it carries the
        // same id, so its middle still opens the chooser.
        if (!shown)
            AddRoundedBox(box, kFilled, {LegendPaper(), brush.pickId});
        AddRoundedBox(box, shown ? kFilled : kOutline, brush);
        if (domain == _Owner.GetSelectedDomain()) {
            addPointer(-0.2F, -0.05F);
            addPointer(1.2F, 1.05F);
        }
    }
}

// The texts are fetched once per chooser and not at each build, which runs again at every step of
// a drag.
ZOLHUXUIDataVisuColorChooserRep::ZOLHUXUIDataVisuColorChooserRep(const ZOLHUXUIDataVisuColorMap& owner)
    : ZOLHUXUIDataVisuDrawing(owner),
      _SwapText(ZOLMsgCatalog::BuildMessage("ZOLFrameHeader", "ZOLFrameHeader.SwapHideShow.Title")),
      _OkText(ZOLMsgCatalog::BuildMessage("Dialog", "ZOLDlgDialog.OKButton")),
      _CancelText(ZOLMsgCatalog::BuildMessage("Dialog", "ZOLDlgDialog.CancelButton"))
{}

void ZOLHUXUIDataVisuColorChooserRep::BuildPrimitives()
{
    const float h = BoxHeight();
    const auto [left, top] = _Owner.GetChooserPosition();
    const Point swap = Measure(_SwapText), ok = Measure(_OkText), cancel = Measure(_CancelText);
    const float buttonsWidth = kButtonPadding * (swap.x + ok.x + cancel.x);
    const float width = std::max(buttonsWidth, 4 * BoxWidth());
    // Divided by the aspect, a width covers the same number of pixels upwards. The extra box
    // height is the row of buttons under the wheel.
    const float height = std::max(buttonsWidth / _Context.aspect + h, 7 * h);

    const float margin = 0.2F * h;
    const RoundedBox frame{{left - margin, top + margin}, width + 2 * margin, height + 2 * margin, h / 2};
    AddRoundedBox(frame, kFilled, {Raised(kChooser, ZOLColour::Background), LegendPick::ChooserBackground});
    AddRoundedBox(frame, kOutline, {Raised(kChooser), LegendPick::ChooserBackground});
    // Centred in what is left above the buttons; a radius of 0.45 of the width leaves a twentieth
    // free on either side.
    AddWheel({left + width / 2, top - (height - h) / 2}, 0.45F * width);

    const float textTop = top - height + kButtonPadding * swap.y;
    // The padding makes a button a tenth higher than its text, and half of that goes above it, so
    // the text sits in the middle.
    const float boxTop = textTop + 0.05F * swap.y;
    AddButton(_SwapText, {left + swap.x / 2, textTop}, boxTop, LegendPick::Swap);
    // Placed from the right end, leaving room for the cancel button. With texts 60 and 20 wide,
    // this one is centred 82 from the right and its box ends 8 before the other begins.
    AddButton(_OkText, {left + width - 1.2F * cancel.x - ok.x / 2, textTop}, boxTop, LegendPick::Ok);
    AddButton(_CancelText, {left + width - cancel.x / 2, textTop}, boxTop, LegendPick::Cancel);
}

void ZOLHUXUIDataVisuColorChooserRep::AddWheel(const Point& centre, float radius)
{
    const auto rim = [&](int entry) {
        const auto angle = static_cast<float>(2 * kPi * entry / kPaletteSize);
        // The minus makes the entries run clockwise from the right, as y grows upwards. The last
        // sector ends at a full turn and so closes on the first.
        return centre + Point{std::cos(angle), -std::sin(angle)} * radius;
    };
    for (int entry = 0; entry < kPaletteSize; ++entry)
        AddPolygon({centre, rim(entry), rim(entry + 1)},
                   {Raised(kChooserButtons, GetPaletteColor(entry)), LegendPick::FirstSector + entry});
}

void ZOLHUXUIDataVisuColorChooserRep::AddButton(const ZOLUnicodeString& text, const Point& textTop, float boxTop,
                                                int pickId)
{
    // The box is sized with the padding, while the text itself is drawn at its plain measured
    // height.
    const Point size = Measure(text) * kButtonPadding;
    const RoundedBox box{{textTop.x - size.x / 2, boxTop}, size.x, size.y, 0.2F * size.y};
    AddRoundedBox(box, kFilled, {Raised(kChooserButtons, ZOLColour::Background), pickId});
    AddRoundedBox(box, kOutline, {Raised(kChooser), pickId});
    AddText(textTop, text, ZOLAnchorPoint::TopCentre, Measure(text).y, {Raised(kChooser), pickId});
}
