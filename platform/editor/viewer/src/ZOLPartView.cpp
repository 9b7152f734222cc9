#include "platform/editor/viewer/ZOLPartView.h"

#include "platform/editor/ZOLSO.h"
#include "platform/editor/viewer/src/BodyReps.h"
#include "platform/editor/viewer/src/DimensionRep.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/scene/ZOLBagRep.h"
#include "platform/scene/ZOLRender.h"
#include "platform/scene/host/ZOLDrawing.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLPartView, ZOLViewerLayer);

namespace {

constexpr double kVertexTolerance = 5; // pixels

int PropertyOf(const ZOLIVisProperties& feature, ZOLVisPropertyType type, ZOLVisGeomType geometry)
{
    ZOLVisPropertiesValues values;
    feature.GetPropertiesAtt(values, type, geometry);
    return values.Get(type);
}

ZOLGraphicAttributeSet AttributesOf(const ZOLIVisProperties& feature, ZOLVisGeomType geometry)
{
    using enum ZOLVisPropertyType;
    const auto read = [&](ZOLVisPropertyType type) {
        return static_cast<unsigned>(PropertyOf(feature, type, geometry));
    };
    const unsigned colour = read(Color);
    ZOLGraphicAttributeSet attributes;
    attributes.SetRgba(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF, read(Opacity));
    return attributes.SetThickness(read(Width)).SetLineType(read(LineType));
}

ZOL3DRep_var BuildFeatureRep(const ZOLISpecObject_var& feature)
{
    const ZOLIVisProperties_var properties = feature;
    if (!feature || !feature->GetBody() || !properties)
        return nullptr;
    using enum ZOLVisGeomType;
    const BodyLook look{AttributesOf(*properties, Mesh), AttributesOf(*properties, Edge),
                        AttributesOf(*properties, Line), AttributesOf(*properties, Point),
                        static_cast<ZOLSymbolType>(PropertyOf(*properties, ZOLVisPropertyType::Symbol, Point))};
    return BuildBodyRep(*feature->GetBody(), look);
}

class VisuOfFeature : public ZOLExtension<ZOLI3DGeoVisu, ZOLFeature>
{
    ZOL3DRep_var BuildRep() override { return BuildFeatureRep(&Self()); }
};
const ZOLExtensionRow<VisuOfFeature> featureRow{ZOLBaseTypes::kGeometricFeature};

/// A point lies on the faces that it is made on, and those are often lit with it.
unsigned EmphasisOf(const ZOLFeature& feature, unsigned colour)
{
    const ZOLBody* body = feature.GetBody();
    return colour == ZOLColour::Highlight && body && body->GetDimension() == 0 ? ZOLColour::HighlightedPoint : colour;
}

void Emphasise(ZOL3DRep& rep, unsigned colour)
{
    rep.SetGraphicAttributeSet(ZOLGraphicAttributeSet().SetColour(colour).SetThickness(2));
    rep.SetInheritanceMode(ZOLInheritance::AllColours);
    rep.SetInheritanceMode(ZOLInheritance::Thickness);
}

} // namespace

/// What the editor's sets light up: whole features, and single cells of features.
struct ZOLPartView::Emphasis
{
    void Add(const ZOLSO& paths, unsigned colour)
    {
        for (const ZOLPathElement_var& path : paths) {
            const ZOLISpecObject_var feature = path->Find<ZOLISpecObject>();
            if (const ZOLIBRepAccess_var access = path->Find<ZOLIBRepAccess>(); access && access->GetLastFeature())
                cells.insert({access->GetLastFeature().GetImpl(), {access->GetCell(), colour}});
            else if (const ZOLIMfBRep_var element = feature)
                cells.insert({element->GetSupport().GetImpl(), {element->GetSupportCell(), colour}});
            else
                features[feature.GetImpl()] = colour;
        }
    }

    std::unordered_map<const ZOLBaseUnknown*, unsigned> features;
    std::multimap<const ZOLBaseUnknown*, std::pair<ZOLCell_var, unsigned>> cells;
};

struct ZOLPartView::Lit
{
    Emphasis emphasis;
    unsigned long changes = 0;
};

namespace {

void DrawPlaced(ZOLRender& render, const ZOL3DRep_var& rep, const ZOL4x4Matrix& matrix, ZOLFeature& feature)
{
    const ZOL3DBagRep_var placed = ZOL3DBagRep::CreateRep();
    placed->SetMatrix(matrix);
    placed->AddChild(rep);
    render.DrawRep(*placed, &feature);
}

void DrawFeature(ZOLRender& render, ZOLFeature& feature, const ZOL4x4Matrix& matrix,
                 const ZOLPartView::Emphasis& emphasis, std::optional<unsigned> colour)
{
    const ZOLIVisProperties_var properties = &feature;
    const ZOLI3DGeoVisu_var visu = &feature;
    if (!properties || !visu || !properties->IsShownInViewer())
        return;
    const ZOL3DRep_var rep = visu->BuildRep();
    if (!rep)
        return;
    rep->SetPickMode(properties->IsPickableInViewer() ? ZOLPickMode::Pickable : ZOLPickMode::NoPick);
    if (colour)
        Emphasise(*rep, EmphasisOf(feature, *colour));
    DrawPlaced(render, rep, matrix, feature);
    if (const ZOL3DRep_var dimensions = BuildDimensionRep(&feature))
        DrawPlaced(render, dimensions, matrix, feature);

    const auto [first, last] = emphasis.cells.equal_range(&feature);
    for (auto entry = first; entry != last; ++entry) {
        const auto& [cell, cellColour] = entry->second;
        if (!cell)
            continue;
        const ZOL3DRep_var cellRep = BuildCellRep(*cell, {.symbol = ZOLSymbolType::FullCircle});
        cellRep->SetPickMode(ZOLPickMode::NoPick);
        Emphasise(*cellRep, cellColour);
        DrawPlaced(render, cellRep, matrix, feature);
    }
}

bool LightsChildren(const ZOLFeature& feature)
{
    return feature.IsSubTypeOf(ZOLBaseTypes::kGroup) && !feature.IsSubTypeOf(ZOLBaseTypes::kPart);
}

} // namespace

void ZOLPartView::DrawTree(ZOLRender& render, ZOLFeature& feature, const Emphasis& emphasis,
                           std::optional<unsigned> colourOfGroup)
{
    const auto own = emphasis.features.find(&feature);
    const std::optional<unsigned> colour = own != emphasis.features.end() ? own->second : colourOfGroup;
    // A sub-element is a cell of another feature, which draws it.
    if (feature.GetBody() && !ZOLIMfBRep_var(&feature)) {
        const std::size_t first = render.GetDrawing().shapes.size();
        DrawFeature(render, feature, ZOL4x4Matrix(_Matrix), emphasis, colour);
        _Drawn.insert({&feature, {&feature, first, render.GetDrawing().shapes.size(), colour, colourOfGroup}});
    }

    const bool lightsChildren = LightsChildren(feature);
    for (const ZOLISpecObject_var& child : feature.GetChildren())
        DrawTree(render, *ZOLFeature::Of(child), emphasis, lightsChildren ? colour : std::nullopt);
    for (const ZOLISpecObject_var& element : feature.GetInternalElements())
        DrawTree(render, *ZOLFeature::Of(element), emphasis, std::nullopt);
}

ZOLPartView::ZOLPartView(ZOLViewer* viewer, const ZOLIContainer_var& container, const ZOLSO& highlighted,
                         const ZOLSO& preselected)
    : ZOLViewerLayer(viewer), _Container(container), _Highlighted(highlighted), _Preselected(preselected)
{
    AddCallback(container.GetImpl(), ZOLIContainer::ChangeEvent(), &ZOLPartView::NoteChange);
}

ZOLPartView::~ZOLPartView() = default;

void ZOLPartView::NoteChange(ZOLNotification* notification)
{
    const auto* event = ZOLSysDynamicCast<ZOLModelEvent>(notification);
    const bool announces = ZOLSysDynamicCast<ZOLCreate>(notification) != nullptr;
    if (announces || ZOLSysDynamicCast<ZOLDelete>(notification)) {
        const ZOLISpecObject_var feature = event->GetObject();
        std::erase_if(_Announced,
                      [&](const auto& other) { return !other || other->GetFather() || feature == other.Get(); });
        if (announces && feature && !feature->GetFather())
            _Announced.emplace_back(feature.Get());
    }
    if (GetViewer())
        GetViewer()->Draw();
}

ZOLListValZOLISpecObject_var ZOLPartView::ListRoots()
{
    ZOLListValZOLISpecObject_var roots;
    if (const ZOLIPrtContainer_var container = _Container; container && container->GetPart())
        roots.Append(container->GetPart());
    for (const auto& feature : _Announced) {
        if (feature && !feature->GetFather() && !ZOLFeature::Of(feature.Get())->IsRemoved())
            roots.Append(feature.Get());
    }
    return roots;
}

void ZOLPartView::Draw(ZOLRender& render)
{
    Emphasis emphasis;
    emphasis.Add(_Highlighted, ZOLColour::Highlight);
    emphasis.Add(_Preselected, ZOLColour::Preselection);
    _DrawnInto = &render.GetDrawing();
    _Drawn.clear();
    for (const ZOLISpecObject_var& root : ListRoots())
        DrawTree(render, *ZOLFeature::Of(root), emphasis, std::nullopt);
    _DrawnWithCells = !emphasis.cells.empty();
    for (auto& [set, lit, colour] : {std::tie(_Highlighted, _Lit[0], ZOLColour::Highlight),
                                     std::tie(_Preselected, _Lit[1], ZOLColour::Preselection)}) {
        lit = std::make_unique<Lit>();
        lit->emphasis.Add(set, colour);
        lit->changes = set.GetChanges();
    }
}

bool ZOLPartView::Recolour(ZOLDrawing& drawing)
{
    if (&drawing != _DrawnInto || !_Lit[0] || !GetViewer())
        return false;
    const std::array<const ZOLSO*, 2> sets{&_Highlighted, &_Preselected};
    if (sets[0]->GetChanges() == _Lit[0]->changes && sets[1]->GetChanges() == _Lit[1]->changes)
        return true;
    // A lit cell is drawn as shapes of its own, which only a new drawing adds or takes away.
    if (_DrawnWithCells)
        return false;
    // Each set is read again only once it has changed: the highlight may hold very many features.
    std::vector<const ZOLBaseUnknown*> changed;
    const std::array<unsigned, 2> colours{ZOLColour::Highlight, ZOLColour::Preselection};
    std::array<std::unique_ptr<Lit>, 2> now;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (sets[i]->GetChanges() == _Lit[i]->changes)
            continue;
        now[i] = std::make_unique<Lit>();
        now[i]->emphasis.Add(*sets[i], colours[i]);
        now[i]->changes = sets[i]->GetChanges();
        if (!now[i]->emphasis.cells.empty())
            return false;
        const auto noteChanges = [&](const Emphasis& from, const Emphasis& to) {
            for (const auto& [feature, colour] : from.features) {
                if (!to.features.contains(feature))
                    changed.push_back(feature);
            }
        };
        noteChanges(_Lit[i]->emphasis, now[i]->emphasis);
        noteChanges(now[i]->emphasis, _Lit[i]->emphasis);
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i])
            _Lit[i] = std::move(now[i]);
    }

    // The preselection's colour wins over the highlight's, as in a drawing of the whole.
    const auto ownColour = [this](const ZOLBaseUnknown* feature) -> std::optional<unsigned> {
        for (const std::size_t i : {1, 0}) {
            if (_Lit[i]->emphasis.features.contains(feature))
                return _Lit[i]->emphasis.features.at(feature);
        }
        return std::nullopt;
    };
    const Emphasis noCells;
    for (const ZOLBaseUnknown* key : changed) {
        const auto [first, last] = _Drawn.equal_range(key);
        for (auto entry = first; entry != last; ++entry) {
            Drawn& drawn = entry->second;
            // The colour of a group goes to its children, which a new drawing finds.
            if (!drawn.feature || LightsChildren(*drawn.feature.Get()))
                return false;
            const std::optional<unsigned> colour = ownColour(key) ? ownColour(key) : drawn.colourOfGroup;
            if (colour == drawn.colour)
                continue;
            // Drawn alone, the feature gets the colours that it would get among the others.
            ZOLDrawing alone;
            ZOLRender render(alone, GetViewer()->GetSceneViewpoint());
            DrawFeature(render, *drawn.feature.Get(), ZOL4x4Matrix(_Matrix), noCells, colour);
            if (alone.shapes.size() != drawn.end - drawn.first)
                return false;
            for (std::size_t i = 0; i < alone.shapes.size(); ++i) {
                ZOLShape& kept = drawing.shapes[drawn.first + i];
                if (kept.kind != alone.shapes[i].kind)
                    return false;
                kept.attributes = alone.shapes[i].attributes;
                kept.colour = alone.shapes[i].colour;
            }
            drawn.colour = colour;
        }
    }
    return true;
}

bool ZOLPartView::IsSelectable(ZOLBaseUnknown& model) const
{
    return ZOLSysDynamicCast<ZOLFeature>(&model) != nullptr;
}

void ZOLPartView::CompletePick(ZOLPickPath& pick, const ZOLPixel& pointer) const
{
    const ZOLBody* body = ZOLISpecObject_var(pick.GetModel())->GetBody();
    pick.cell = body ? CellOfPickId(*body, pick.pickId) : nullptr;
    if (!pick.cell || pick.cell->GetDimension() != 1)
        return;
    // The ends of an edge are not drawn, but they can be picked.
    for (const ZOLCell_var& end : pick.cell->GetBoundary()) {
        const ZOLMathPoint point = _Matrix * end->EstimateCenter();
        const ZOLPixel pixel = GetViewer()->GetSceneViewpoint().Project(point);
        if (std::hypot(pixel.x - pointer.x, pixel.y - pointer.y) <= kVertexTolerance) {
            pick.cell = end.Get();
            pick.point = point;
            return;
        }
    }
}

ZOL3DRep_var ZOLSurfacicUIAxisLine3DGeoVisuAdapt::BuildRep()
{
    const ZOL3DRep_var rep = BuildFeatureRep(GetImpl());
    if (rep)
        rep->SetLineType(ZOLLineType::DotDashed);
    return rep;
}
