/*
 * Collects a drawing: each draw call projects its points, resolves colour and other attributes,
 * and appends a shape tied to the node of the rep being drawn. DrawRep opens a node and a nested
 * scope of placement, highlighting, pickability and imposed attributes, and restores the outer
 * scope afterwards. Draw calls go through NewShape, which fills _Places while recording, and then
 * AddShape, which uses them up, so the two must stay paired. Carry later moves recorded shapes
 * into this drawing and can project them again from those places.
 */
#include "platform/scene/ZOLRender.h"

#include "platform/scene/ZOLCharacterFont.h"
#include "platform/scene/host/ZOLDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

ZOLMathPoint InSpace(const ZOLMathPoint2Df& point)
{
    return {point.x, point.y, 0};
}

std::vector<ZOLMathPoint> InSpace(std::span<const ZOLMathPoint2Df> points)
{
    std::vector<ZOLMathPoint> result;
    result.reserve(points.size());
    for (const ZOLMathPoint2Df& point : points)
        result.push_back(InSpace(point));
    return result;
}

// An indexed colour comes from the colormap, and takes over only the alpha of the stored RGBA, and
// only when the set is marked transparent.
ZOLRgba ColourOf(const ZOLGraphicAttributeSet& attributes)
{
    if (attributes.GetColour() == ZOLColour::TrueColour)
        return attributes.GetRgba();
    ZOLRgba colour = ZOLColormap().GetColour(attributes.GetColour());
    if (attributes.IsTransparent())
        colour.alpha = attributes.GetRgba().alpha;
    return colour;
}

void CopyColour(const ZOLGraphicAttributeSet& from, ZOLGraphicAttributeSet& to)
{
    const ZOLRgba colour = from.GetRgba();
    to.SetRgba(colour.red, colour.green, colour.blue, colour.alpha);
    // Set after the RGBA, so that the colour index and the transparency of the source are what
    // finally stands.
    to.SetColour(from.GetColour()).SetTransparent(from.IsTransparent());
}

// Sums the cross products of a fan of triangles around the first corner, which also works for
// outlines that are not convex. The length is twice the area: a unit square gives (0, 0, 1) twice,
// so (0, 0, 2).
ZOLMathVector NormalOf(std::span<const ZOLMathPoint> corners)
{
    ZOLMathVector area;
    for (std::size_t i = 2; i < corners.size(); ++i)
        area = area + (corners[i - 1] - corners[0]).Cross(corners[i] - corners[0]);
    return area;
}

/// The light comes from over the user's left shoulder, and faces are lit on both sides.
ZOLRgba Shaded(ZOLRgba colour, const ZOLMathVector& normal, const ZOLViewpoint& viewpoint)
{
    const ZOLMathDirection light =
        viewpoint.GetCamera().sight + 0.35 * viewpoint.GetRightDirection() - 0.45 * viewpoint.GetUpDirection();
    // Ranges from 0.4 for a face edge-on to the light to 0.9 for one that meets it squarely, so a
    // component of 200 becomes 80 to 180. fmin also turns a NaN from a degenerate normal into 1,
    // which keeps the cast below defined.
    const double brightness = 0.4 + 0.5 * std::fmin(std::abs(normal.Dot(light)), 1.0);
    for (std::uint8_t* component : {&colour.red, &colour.green, &colour.blue})
        *component = static_cast<std::uint8_t>(*component * brightness);
    return colour;
}

} // namespace

void ZOLRender::AddShape(ZOLShape&& shape)
{
    // One NaN or infinity makes the whole sum non-finite, so a single test covers all three
    // values.
    const auto isFinite = [](const ZOLPixel& pixel) { return std::isfinite(pixel.x + pixel.y + pixel.depth); };
    const bool placed = !shape.points.empty() && std::all_of(shape.points.begin(), shape.points.end(), isFinite);
    if (_Record) {
        if (placed)
            _Record->places.insert(_Record->places.end(), _Places.begin(), _Places.end());
        else
            _Record->dependsOnView = true;
        // A text keeps its size on the screen.
        _Record->hasTexts |= shape.kind == ZOLShape::Kind::Text;
        // The two corners of a text are computed from one place, so they could not be projected
        // again point by point.
        _Record->dependsOnView |= shape.kind == ZOLShape::Kind::Text;
    }
    _Places.clear();
    if (placed)
        _Drawing.shapes.push_back(std::move(shape));
}

// Appends ranges of nodes and shapes moved out of another drawing. With places given, they must
// hold one entry for each point of these shapes, in the same order; without them the pixels stay
// as they are.
void ZOLRender::Carry(ZOLDrawing& from, Range shapes, Range nodes, const ZOLMathBox& bounds, const ZOLMathPoint* places)
{
    if (!bounds.IsEmpty()) {
        _Drawing.bounds.Add(bounds.GetLow());
        _Drawing.bounds.Add(bounds.GetHigh());
    }
    // Indices move by the difference between the new and the old start: with 10 nodes here and a
    // range from 4, parent 5 becomes 11. The casts come first because the shift can be negative.
    const int nodeShift = static_cast<int>(_Drawing.nodes.size()) - static_cast<int>(nodes.first);
    const int shapeShift = static_cast<int>(_Drawing.shapes.size()) - static_cast<int>(shapes.first);
    for (std::size_t i = nodes.first; i < nodes.end; ++i) {
        ZOLDrawing::Node& node = _Drawing.nodes.emplace_back(std::move(from.nodes[i]));
        if (node.parent >= 0)
            node.parent += nodeShift;
    }
    for (std::size_t i = shapes.first; i < shapes.end; ++i) {
        ZOLShape& shape = _Drawing.shapes.emplace_back(std::move(from.shapes[i]));
        shape.node += nodeShift;
        if (shape.leader.line >= 0)
            shape.leader.line += shapeShift;
        if (!places)
            continue;
        for (ZOLPixel& pixel : shape.points)
            pixel = _Viewpoint.Project(*places++);
        // The light follows the viewer.
        if (shape.kind == ZOLShape::Kind::Facet) {
            // Lit afresh from the attributes, since shading the stored colour would darken it
            // twice. The alpha is kept, because held faces and panes have lowered it.
            const ZOLRgba lit = Shaded(ColourOf(shape.attributes), shape.normal, _Viewpoint);
            shape.colour = {lit.red, lit.green, lit.blue, shape.colour.alpha};
        }
    }
}

// A hidden rep adds no node and draws nothing. Only the scope is restored: attributes, pick id and
// role stay as the rep left them, so a caller that goes on drawing must set its own again.
void ZOLRender::DrawRep(ZOLRep& rep, ZOLBaseUnknown* model)
{
    if (rep.GetShowMode() == ZOLShowMode::Hidden)
        return;
    const Scope outer = _Scope;
    Enter(rep, model);
    SetAttributes(rep.GetGraphicAttributeSet());
    rep.DrawShading(*this);
    _Scope = outer;
}

void ZOLRender::Enter(ZOLRep& rep, ZOLBaseUnknown* model)
{
    // A rep without a model of its own stands for that of the enclosing node.
    if (!model && _Scope.node >= 0)
        model = _Drawing.nodes[_Scope.node].model;
    rep._Drawn = true;
    _Drawing.nodes.push_back({&rep, model, _Scope.node});
    _Scope.node = static_cast<int>(_Drawing.nodes.size()) - 1;
    _Scope.highlighted |= rep.IsHighlighted();
    _Scope.pickable &= rep.GetPickMode() == ZOLPickMode::Pickable;

    // The outermost rep that imposes an attribute wins, as a source already set is not replaced.
    // The scope holds a pointer into that rep, which must therefore stay alive while its children
    // are drawn.
    const auto inherit = [&](ZOLInheritance mode, const ZOLGraphicAttributeSet*& source) {
        if (!source && rep.Imposes(mode))
            source = &rep.GetGraphicAttributeSet();
    };
    inherit(ZOLInheritance::Colour, _Scope.colour);
    inherit(ZOLInheritance::EdgeColour, _Scope.edgeColour);
    inherit(ZOLInheritance::Thickness, _Scope.thickness);
    inherit(ZOLInheritance::LineType, _Scope.lineType);

    const auto* solid = ZOLSysDynamicCast<ZOL3DRep>(&rep);
    if (const ZOL3DBoundingSphere* sphere = solid ? solid->GetBoundingElement() : nullptr) {
        const ZOLMathVector diagonal(sphere->radius, sphere->radius, sphere->radius);
        // Called only to widen the bounds; the pixels are not used.
        Project(sphere->centre.ToDouble() - diagonal);
        Project(sphere->centre.ToDouble() + diagonal);
    }
}

void ZOLRender::Place(const ZOL4x4Matrix& matrix)
{
    if (matrix.GetTransformation().IsIdentity())
        return;
    // The new matrix acts on a point first and the outer placement second: scaling by 2 inside a
    // shift by 10 takes 3 to 6 and then to 16.
    _Scope.placement = _Scope.placement * matrix.GetTransformation();
    _Scope.placed = true;
}

// Returns false when the resulting colour is fully transparent, so that a caller can skip the
// drawing. The role falls back to plain, so any other role has to be set after this call.
bool ZOLRender::SetAttributes(const ZOLGraphicAttributeSet& attributes, int pickId)
{
    _Attributes = attributes;
    _PickId = pickId;
    _Role = Role::Plain;
    return ColourOf(EffectiveAttributes()).alpha != 0;
}

// Imposed attributes replace the rep's own, except that an annotation keeps any colour other than
// the foreground. Highlighting comes last and so overrides even that one.
ZOLGraphicAttributeSet ZOLRender::EffectiveAttributes() const
{
    ZOLGraphicAttributeSet result = _Attributes;
    const bool keepsColour = _Role == Role::Annotation && result.GetColour() != ZOLColour::Foreground;
    const ZOLGraphicAttributeSet* colour = _Role == Role::Edge ? _Scope.edgeColour : _Scope.colour;
    if (colour && !keepsColour)
        CopyColour(*colour, result);
    if (_Scope.thickness)
        result.SetThickness(_Scope.thickness->GetThickness());
    if (_Scope.lineType)
        result.SetLineType(_Scope.lineType->GetLineType());
    if (_Scope.highlighted)
        result.SetColour(ZOLColour::Highlight);
    return result;
}

// Gives local units per millimetre on the screen, the same at every point. At 0.5 units per pixel
// and 4 pixels per millimetre it is 2; under a placement that scales by 2 it is 1, which the
// placement then doubles.
double ZOLRender::GetMMFromModelRatio(const ZOLMathPointf&) const
{
    NoteViewAsked();
    const double ratio = _Viewpoint.GetScale() * ZOLViewport::kPixelsPerMillimetre;
    return _Scope.placed ? ratio / _Scope.placement.GetScale() : ratio;
}

ZOLViewpoint::Camera ZOLRender::GetLocalCamera() const
{
    NoteViewAsked();
    const ZOLViewpoint::Camera& camera = _Viewpoint.GetCamera();
    if (!_Scope.placed)
        return camera;
    const ZOLMathTransformation inverse = _Scope.placement.Inverse();
    return {inverse * camera.target, inverse * ZOLMathVector(camera.sight), inverse * ZOLMathVector(camera.up),
            camera.scale * inverse.GetScale()};
}

// Besides projecting, widens the bounds by the placed point. Points without a finite position are
// left out, as they would spoil the box.
ZOLPixel ZOLRender::Project(const ZOLMathPoint& point)
{
    const ZOLMathPoint placed = _Scope.placed ? _Scope.placement * point : point;
    const ZOLPixel pixel = _Viewpoint.Project(placed);
    if (std::isfinite(pixel.x + pixel.y)) {
        _Drawing.bounds.Add(placed);
        if (_Record)
            _Record->bounds.Add(placed);
    }
    return pixel;
}

void ZOLRender::Draw2DSymbol(const ZOLMathPoint2Df& point, const std::function<void()>& draw)
{
    NoteViewAsked();
    const ZOLMathBox bounds = _Drawing.bounds;
    draw();
    // The symbol counts in the bounds of the drawing by its anchor point alone, not by the extent
    // of what it draws.
    _Drawing.bounds = bounds;
    Project({point.x, point.y, 0});
}

// Leaves the kind to the caller, and keeps points that failed to project, since AddShape is what
// drops them.
ZOLShape ZOLRender::NewShape(std::span<const ZOLMathPoint> points)
{
    ZOLShape shape;
    shape.points.reserve(points.size());
    _Places.clear();
    for (const ZOLMathPoint& point : points) {
        shape.points.push_back(Project(point));
        if (_Record)
            _Places.push_back(_Scope.placed ? _Scope.placement * point : point);
    }
    shape.attributes = EffectiveAttributes();
    shape.colour = ColourOf(shape.attributes);
    shape.pickable = _Scope.pickable && !_Attributes.IsNoPick();
    shape.flat = ZOLSysDynamicCast<ZOL2DViewpoint>(&_Viewpoint) != nullptr;
    shape.pickId = _PickId;
    shape.node = _Scope.node;
    return shape;
}

void ZOLRender::Draw3DMarker(const ZOLMathPoint& point, ZOLSymbolType symbol)
{
    ZOLShape shape = NewShape({&point, 1});
    shape.symbol = symbol;
    shape.kind = ZOLShape::Kind::Marker;
    AddShape(std::move(shape));
}

void ZOLRender::Draw3DPolyline(std::span<const ZOLMathPoint> points)
{
    const std::size_t before = _Drawing.shapes.size();
    ZOLShape shape = NewShape(points);
    shape.kind = ZOLShape::Kind::Line;
    AddShape(std::move(shape));
    // A line that was dropped resets the index, so that a following text does not take an older
    // line for its leader.
    _LastLine = _Drawing.shapes.size() > before ? static_cast<int>(before) : -1;
}

void ZOLRender::Draw3DFacet(std::span<const ZOLMathPoint> corners)
{
    // A held face is seen through, so that the held curves and points that lie on it, drawn in the same colours,
    // stand out from it.
    constexpr std::uint8_t kHeldOpacity = 90;
    ZOLShape shape = NewShape(corners);
    // Kept with the shape in model coordinates, so that Carry can light the face again for another
    // view.
    shape.normal = ZOLMathDirection(_Scope.placement * NormalOf(corners));
    shape.colour = Shaded(shape.colour, shape.normal, _Viewpoint);
    if (shape.attributes.GetColour() == ZOLColour::Highlight)
        shape.colour.alpha = std::min(shape.colour.alpha, kHeldOpacity);
    shape.kind = ZOLShape::Kind::Facet;
    AddShape(std::move(shape));
}

void ZOLRender::Draw3DPane(std::span<const ZOLMathPoint> corners)
{
    // Faint enough to leave what lies behind readable.
    constexpr std::uint8_t kOpacity = 45;
    const std::size_t before = _Drawing.shapes.size();
    Draw3DFacet(corners);
    // Without this test a dropped facet would leave the opacity of an earlier shape to be changed.
    // The minimum never makes a pane more opaque than its own colour.
    if (_Drawing.shapes.size() > before)
        _Drawing.shapes.back().colour.alpha = std::min(_Drawing.shapes.back().colour.alpha, kOpacity);
}

void ZOLRender::Draw3DPolygon(std::span<const ZOLMathPoint> corners)
{
    ZOLShape shape = NewShape(corners);
    shape.kind = ZOLShape::Kind::Polygon;
    AddShape(std::move(shape));
}

void ZOLRender::Draw3DText(const ZOLMathPoint& point, std::string_view text, ZOLAnchorPoint anchor)
{
    AddText(point, text, anchor, 0);
}

void ZOLRender::Draw2DMarker(const ZOLMathPoint2Df& point, ZOLSymbolType symbol)
{
    Draw3DMarker(InSpace(point), symbol);
}

void ZOLRender::Draw2DPolyline(std::span<const ZOLMathPoint2Df> points)
{
    Draw3DPolyline(InSpace(points));
}

void ZOLRender::Draw2DPolygon(std::span<const ZOLMathPoint2Df> corners)
{
    Draw3DPolygon(InSpace(corners));
}

void ZOLRender::Draw2DText(const ZOLMathPoint2Df& point, std::string_view text, ZOLAnchorPoint anchor, float height)
{
    // The height is in drawing units: 5 units at 0.25 units per pixel make 20 pixels. A height of
    // 0 falls back to the size of the font.
    AddText(InSpace(point), text, anchor, height / _Viewpoint.GetScale());
}

void ZOLRender::AddText(const ZOLMathPoint& point, std::string_view text, ZOLAnchorPoint anchor, double pixelHeight)
{
    if (text.empty())
        return;
    const ZOLCharacterFont font;
    const ZOLCharacterFont::Size size = font.GetStringSize(text);
    const double height = pixelHeight > 0 ? pixelHeight : size.height;
    const double width = size.width * height / size.height;
    // Anchors count in rows of three from the base up, left to right. Value 5 gives column 2 and
    // row 1, so the box ends at the point and is centred on it vertically.
    const int column = static_cast<int>(anchor) % 3;
    const int rowFromTop = 2 - static_cast<int>(anchor) / 3;

    ZOLShape shape = NewShape({&point, 1});
    const ZOLPixel at = shape.points[0];
    const ZOLPixel corner{at.x - column * width / 2, at.y - rowFromTop * height / 2, at.depth};
    shape.points = {corner, {corner.x + width, corner.y + height, at.depth}};
    shape.text = text;
    const auto widthOf = [&](std::string_view part) { return font.GetStringSize(part).width * height / size.height; };
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    // A text of spaces alone counts as blank before and has nothing after, so its width is not
    // counted twice.
    shape.blankBefore = first == std::string_view::npos ? width : widthOf(text.substr(0, first));
    shape.blankAfter = last == std::string_view::npos ? 0 : widthOf(text.substr(last + 1));
    // Needs the corners set above, and runs before AddShape moves the shape away.
    FindLeader(shape, at);
    shape.kind = ZOLShape::Kind::Text;
    AddShape(std::move(shape));
}

void ZOLRender::FindLeader(ZOLShape& text, const ZOLPixel& pixel) const
{
    // A symbol draws the leader of its text just before the text, and ends it at the text or close by.
    constexpr double kReach = 10; // pixels
    const auto away = [&](const ZOLPixel& from, const ZOLPixel& to) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        // Under one pixel there is no reliable direction, so the leader keeps its initial one.
        // From (0, 0) to (30, 40) gives 0.6 and 0.8.
        if (length >= 1)
            text.leader.dx = (to.x - from.x) / length, text.leader.dy = (to.y - from.y) / length;
    };
    // The outline of a symbol, which closes on itself, leads nowhere: moving its corners with the text would bend it.
    const auto isOpen = [](const std::vector<ZOLPixel>& points) {
        return points.front().x != points.back().x || points.front().y != points.back().y;
    };
    if (_LastLine >= 0 && _Drawing.shapes[_LastLine].node == _Scope.node && isOpen(_Drawing.shapes[_LastLine].points)) {
        const std::vector<ZOLPixel>& points = _Drawing.shapes[_LastLine].points;
        // Starts at 1 because the first point is the far end of the leader, from which the text is
        // to move away.
        for (std::size_t joint = 1; joint < points.size(); ++joint) {
            if (std::hypot(points[joint].x - pixel.x, points[joint].y - pixel.y) <= kReach) {
                text.leader.line = _LastLine;
                text.leader.joint = joint;
                return away(points.front(), points[joint]);
            }
        }
    }
    // Without a leader, the text moves away from the point that it hangs on.
    away(pixel, text.GetCentre());
}
