/*
 * Draws 2D and 3D reps by turning their stored points, symbols, primitives and children into calls
 * on a ZOLRender, and counts changes to what has been drawn. Bags hand each child back to the
 * render through DrawRep, so render and reps walk a tree in turn. Single attributes are set
 * through Give, which also reaches the sets kept per item. The attribute setters end in
 * NoteChange, which raises one counter shared by reps and primitives.
 */
#include "platform/scene/ZOL2DReps.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/scene/ZOLRender.h"
#include "platform/scene/ZOLRepPath.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLRep, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOL2DRep, ZOLRep);
ZOL_IMPLEMENT_CLASS(ZOL2DBagRep, ZOL2DRep);
ZOL_IMPLEMENT_CLASS(ZOL2DPointRep, ZOL2DRep);
ZOL_IMPLEMENT_CLASS(ZOL2DLineRep, ZOL2DRep);
ZOL_IMPLEMENT_CLASS(ZOL2DAnnotationTextRep, ZOL2DRep);
ZOL_IMPLEMENT_CLASS(ZOL2DArrowSymbolRep, ZOL2DRep);
ZOL_IMPLEMENT_CLASS(ZOL3DRep, ZOLRep);
ZOL_IMPLEMENT_CLASS(ZOL3DBagRep, ZOL3DRep);
ZOL_IMPLEMENT_CLASS(ZOL3DPointRep, ZOL3DRep);
ZOL_IMPLEMENT_CLASS(ZOL3DLineRep, ZOL3DRep);
ZOL_IMPLEMENT_CLASS(ZOL3DCustomRep, ZOL3DRep);
ZOL_IMPLEMENT_CLASS(ZOL3DGeomRep, ZOL3DRep);

namespace {

// It only goes up and, being unsigned, wraps to zero, so two readings tell that something changed
// but not which object did.
unsigned long changesOfDrawnReps = 0;

} // namespace

unsigned long ZOLRep::CountChanges()
{
    return changesOfDrawnReps;
}

void ZOLRep::NoteChange() const
{
    // One that was never drawn changes no drawing.
    if (_Drawn)
        ++changesOfDrawnReps;
}

void ZOLGraphicPrimitive::NoteChange() const
{
    if (_Drawn)
        ++changesOfDrawnReps;
}

void ZOLRep::SetGraphicAttributeSet(const ZOLGraphicAttributeSet& attributes)
{
    _Attributes = attributes;
    // The whole set is replaced, so all attributes count as given. Unlike Give, this leaves alone
    // the sets that ZOL3DCustomRep and ZOL3DGeomRep keep per item.
    _Given = static_cast<std::uint16_t>(ZOLInheritance::Everything);
    NoteChange();
}

void ZOLRep::Give(ZOLInheritance attribute, const AttributeEdit& edit)
{
    _Given |= static_cast<std::uint16_t>(attribute);
    EditAttributeSets(edit);
    NoteChange();
}

void ZOLRep::SetColor(unsigned index)
{
    Give(ZOLInheritance::AllColours, [=](ZOLGraphicAttributeSet& set) { set.SetColour(index); });
}

void ZOLRep::SetLineType(unsigned type)
{
    Give(ZOLInheritance::LineType, [=](ZOLGraphicAttributeSet& set) { set.SetLineType(type); });
}

void ZOLRep::SetThickness(unsigned thickness)
{
    Give(ZOLInheritance::Thickness, [=](ZOLGraphicAttributeSet& set) { set.SetThickness(thickness); });
}

void ZOL2DBagRep::DrawShading(ZOLRender& render)
{
    for (const ZOL2DRep_var& child : GetChildren())
        render.DrawRep(*child);
}

void ZOL2DPointRep::DrawShading(ZOLRender& render)
{
    render.Draw2DMarker(_Point, _Symbol);
}

void ZOL2DLineRep::DrawShading(ZOLRender& render)
{
    render.Draw2DPolyline(_Ends);
}

void ZOL2DAnnotationTextRep::DrawShading(ZOLRender& render)
{
    render.Draw2DText(_Point, _Text, _Anchor);
}

void ZOL2DArrowSymbolRep::DrawShading(ZOLRender& render)
{
    // The ratio is read at each draw: a _Length of 3 at a ratio of 2 gives 6.
    const auto length = static_cast<float>(_Length * render.GetMMFromModelRatio());
    const float heading = std::atan2(_Direction.y, _Direction.x);
    // Each barb lies back from the tip. With the tip at (0, 0), direction (1, 0), a half angle of
    // 30 degrees in radians and length 2, they are at about (-1.73, 1) and (-1.73, -1).
    const auto barb = [&](float angle) { return _Tip - ZOLMathPoint2Df{std::cos(angle), std::sin(angle)} * length; };
    const ZOLMathPoint2Df head[] = {barb(heading - _HalfAngle), _Tip, barb(heading + _HalfAngle)};
    render.Draw2DSymbol(_Tip, [&] {
        // An open arrow is two strokes meeting at the tip; any other symbol gets the closed
        // triangle.
        if (_Symbol == ZOLSymbolType::OpenArrow)
            render.Draw2DPolyline(head);
        else
            render.Draw2DPolygon(head);
    });
}

void ZOL3DRep::SetBoundingElement(const ZOL3DBoundingSphere& sphere)
{
    _Bounds = std::make_unique<ZOL3DBoundingSphere>(sphere);
    NoteChange();
}

void ZOL3DBagRep::DrawShading(ZOLRender& render)
{
    render.Place(_Matrix);
    for (const ZOL3DRep_var& child : GetChildren())
        render.DrawRep(*child);
    for (ZOL3DRep* child : _Lent)
        render.DrawRep(*child);
}

void ZOL3DBagRep::Empty()
{
    // Lent children are listed apart from the bag's own, so emptying the base alone would leave
    // them drawn.
    _Lent.clear();
    ZOLBagOf::Empty();
}

void ZOL3DPointRep::DrawShading(ZOLRender& render)
{
    render.Draw3DMarker(_Point.ToDouble(), _Symbol);
}

void ZOL3DLineRep::DrawShading(ZOLRender& render)
{
    render.Draw3DPolyline(std::array{_From.ToDouble(), _To.ToDouble()});
}

ZOL3DCustomRep_var ZOL3DCustomRep::CreateRep(ZOLGraphicPrimitive_var primitive,
                                             const ZOLGraphicAttributeSet& attributes)
{
    ZOL3DCustomRep_var rep = CreateRep();
    rep->AddGP(std::move(primitive), attributes);
    return rep;
}

void ZOL3DCustomRep::AddGP(ZOLGraphicPrimitive_var primitive, const ZOLGraphicAttributeSet& attributes)
{
    // No null gets into _Items, so DrawShading uses the primitives unchecked.
    if (primitive)
        _Items.push_back({std::move(primitive), attributes});
    NoteChange();
}

void ZOL3DCustomRep::DrawShading(ZOLRender& render)
{
    int pickId = 0;
    for (const Item& item : _Items) {
        // Set even when SetAttributes then refuses the item, so later changes to the primitive
        // still count.
        item.primitive->_Drawn = true;
        // The id is the position from 1 and advances for refused items too: if the second of three
        // is refused, the third still has id 3.
        if (render.SetAttributes(item.attributes, ++pickId))
            item.primitive->Draw(render);
    }
}

void ZOL3DCustomRep::EditAttributeSets(const AttributeEdit& edit)
{
    ZOLRep::EditAttributeSets(edit);
    for (Item& item : _Items)
        edit(item.attributes);
}

void ZOL3DGeomRep::AddElement(ZOLGeomType type, ZOLGraphicPrimitive_var primitive,
                              const ZOLGraphicAttributeSet& attributes, int pickId)
{
    // A type beyond the table throws std::out_of_range. The primitive must not be null, since
    // DrawShading dereferences it.
    _Elements.at(static_cast<int>(type)).push_back({std::move(primitive), attributes, pickId});
    NoteChange();
}

const ZOLGraphicAttributeSet& ZOL3DGeomRep::GetAttributeSet(ZOLGeomType type, int index) const
{
    // The index counts within the type. A later AddElement of the same type can invalidate the
    // returned reference.
    return ElementsOf(type).at(index).attributes;
}

void ZOL3DGeomRep::SetAttributeSet(ZOLGeomType type, int index, const ZOLGraphicAttributeSet& set)
{
    _Elements.at(static_cast<int>(type)).at(index).attributes = set;
    NoteChange();
}

void ZOL3DGeomRep::DrawShading(ZOLRender& render)
{
    using enum ZOLGeomType;
    // This list fixes the drawing order; a type left out of it would be stored but not drawn.
    for (ZOLGeomType type : {Face, SmoothEdge, SharpEdge, BoundaryEdge, WireEdge, FreePoint}) {
        for (const Element& element : ElementsOf(type)) {
            element.primitive->_Drawn = true;
            if (!render.SetAttributes(element.attributes, element.pickId))
                continue;
            // Relies on the enum's order: values below Face are the ones marked as edges.
            if (type < Face)
                render.MarkAsEdge();
            element.primitive->Draw(render);
        }
    }
}

void ZOL3DGeomRep::EditAttributeSets(const AttributeEdit& edit)
{
    ZOLRep::EditAttributeSets(edit);
    for (std::vector<Element>& elements : _Elements) {
        for (Element& element : elements)
            edit(element.attributes);
    }
}

void ZOLRepPath::AddRep(ZOLRep_var rep)
{
    if (rep)
        _Reps.push_back(std::move(rep));
}

ZOL2DRep_var ZOLVisDrawPath::CreateDrawPath2DRep(const ZOLRepPath& path)
{
    const ZOL2DBagRep_var echo = ZOL2DBagRep::CreateRep();
    echo->SetPickMode(ZOLPickMode::NoPick);
    for (const ZOLRep_var& rep : path.GetReps())
        echo->AddChild(rep);
    return echo;
}
