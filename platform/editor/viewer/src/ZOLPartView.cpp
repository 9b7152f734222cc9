/*
 * Draws the features of a part, lit by the highlight and the preselection, and repeats as little
 * as it can after a change. Draw walks the whole tree, DrawAgain carries unchanged pieces over
 * from the kept drawing, and Recolour rewrites the colours of shapes in place. They share _Drawn,
 * the records of the pieces with their index ranges, and _Order, which lists those records as
 * drawn. NoteChange gathers changes until EndPass clears them. The records fit only the drawing
 * that _DrawnInto names, so another one is drawn in full.
 */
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
#include <unordered_set>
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
    // The colour is packed as red, green, blue from the high byte down: 0xFF8000 gives 255, 128,
    // 0.
    attributes.SetRgba(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF, read(Opacity));
    return attributes.SetThickness(read(Width)).SetLineType(read(LineType));
}

// Gives null for a feature without a body or without visual properties, and callers must expect
// that.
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
// Makes geometric features answer to ZOLI3DGeoVisu, which is how DrawFeature gets their
// representation.
const ZOLExtensionRow<VisuOfFeature> featureRow{ZOLBaseTypes::kGeometricFeature};

/// A point lies on the faces that it is made on, and those are often lit with it.
unsigned EmphasisOf(const ZOLFeature& feature, unsigned colour)
{
    const ZOLBody* body = feature.GetBody();
    // Only the highlight changes for a point; a preselected point keeps the preselection's colour.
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
    // Each path is tried as a cell reached through its last feature, then as a sub-element, which
    // lights a cell of its support, and last as a whole feature. A later call overwrites the
    // colour of a feature already there, so the order of calls decides which set wins.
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
            // Told now, while it lives: the set may outlive what it lit.
            if (feature && feature->IsSubTypeOf(ZOLBaseTypes::kGroup) && !feature->IsSubTypeOf(ZOLBaseTypes::kPart))
                lightsChildren = true;
        }
    }

    std::unordered_map<const ZOLBaseUnknown*, unsigned> features;
    // A multimap, because several cells of one feature can be lit, or one cell by both sets.
    std::multimap<const ZOLBaseUnknown*, std::pair<ZOLCell_var, unsigned>> cells;
    bool lightsChildren = false; ///< a group is lit, whose colour goes to what it holds
};

// What one set lit when it was last read, with the set's change count at that time. An equal count
// later means that the set need not be read again.
struct ZOLPartView::Lit
{
    Emphasis emphasis;
    unsigned long changes = 0;
};

namespace {

void DrawPlaced(ZOLRender& render, const ZOL3DRep_var& rep, const ZOL4x4Matrix& matrix, ZOLFeature& feature)
{
    // The matrix goes on a bag around the representation, which keeps its own coordinates.
    const ZOL3DBagRep_var placed = ZOL3DBagRep::CreateRep();
    placed->SetMatrix(matrix);
    placed->AddChild(rep);
    render.DrawRep(*placed, &feature);
}

using State = ZOLPartView::State;

State StateOf(const ZOLFeature& feature)
{
    const ZOLIVisProperties_var properties = const_cast<ZOLFeature*>(&feature);
    return properties ? State{properties->IsShownInViewer(), properties->IsPickableInViewer()} : State{};
}

// Adds the body first, then the dimensions, then the lit cells. Recolour draws a feature alone and
// matches its shapes one by one with the kept ones, so this order must not depend on the colour.
// The state is passed in rather than read, so that a feature can be drawn again just as it was
// recorded.
void DrawFeature(ZOLRender& render, ZOLFeature& feature, const ZOL4x4Matrix& matrix,
                 const ZOLPartView::Emphasis& emphasis, std::optional<unsigned> colour, State state)
{
    const ZOLI3DGeoVisu_var visu = &feature;
    if (!visu || !state.shown)
        return;
    const ZOL3DRep_var rep = visu->BuildRep();
    if (!rep)
        return;
    rep->SetPickMode(state.pickable ? ZOLPickMode::Pickable : ZOLPickMode::NoPick);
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
        // The feature's own body stays the thing to pick under a lit cell.
        cellRep->SetPickMode(ZOLPickMode::NoPick);
        Emphasise(*cellRep, cellColour);
        DrawPlaced(render, cellRep, matrix, feature);
    }
}

bool LightsChildren(const ZOLFeature& feature)
{
    // A part is left out although it may be a group: lighting it does not light its children.
    return feature.IsSubTypeOf(ZOLBaseTypes::kGroup) && !feature.IsSubTypeOf(ZOLBaseTypes::kPart);
}

} // namespace

struct ZOLPartView::Pass
{
    ZOLRender& render;
    Emphasis emphasis;
    /// Null when everything is drawn.
    ZOLDrawing* kept = nullptr;
    // The view differs from that of the kept drawing, so pieces that depend on the view cannot be
    // carried over.
    bool newView = false;
    // The places and states of the pass before, set aside while the members are filled anew; the
    // ranges in old records index into these places.
    std::vector<ZOLMathPoint> placesBefore;
    std::unordered_map<const ZOLBaseUnknown*, State> statesBefore;
    bool failed = false;
};

namespace {

bool IsPiece(const ZOLFeature& feature)
{
    // A sub-element is a cell of another feature, which draws it.
    return feature.GetBody() && !ZOLIMfBRep_var(const_cast<ZOLFeature*>(&feature));
}

bool HoldsOthers(const ZOLFeature& feature)
{
    return feature.GetNumberOfChildren() > 0 || !feature.GetInternalElements().IsEmpty();
}

} // namespace

// Finds the record of a piece that can still be taken from the kept drawing. The weak reference is
// compared because a new feature may have the address of a dead one. A record already drawn in
// this pass is refused, as its ranges now point into the new drawing.
ZOLPartView::Drawn* ZOLPartView::Before(const Pass& pass, const ZOLFeature& feature)
{
    if (!pass.kept)
        return nullptr;
    const auto found = _Drawn.find(&feature);
    return found != _Drawn.end() && found->second.feature.Get() == &feature && found->second.pass != _Passes
               ? &found->second
               : nullptr;
}

// Carries the piece over if nothing about it changed, or else draws it and records it afresh.
// Either way its record ends up in _Order, with ranges that index into the new drawing.
void ZOLPartView::DrawPiece(Pass& pass, ZOLFeature& feature, const Look& look, Drawn* before, bool changed)
{
    ZOLRender& render = pass.render;
    // The sizes before anything is added are the starts of this piece's ranges; the ends are read
    // afterwards.
    const ZOLRender::Range shapes{render.GetDrawing().shapes.size()};
    const ZOLRender::Range nodes{render.GetDrawing().nodes.size()};
    const std::size_t firstPlace = _Places.size();
    const bool same = before && !changed && before->colour == look.colour &&
                      before->colourOfGroup == look.colourOfGroup && before->state == look.state;
    // Pieces with texts are drawn again every time, and those that depend on the view whenever it
    // is new.
    if (same && !before->hasTexts && !(pass.newView && before->dependsOnView)) {
        // What stays where it was in the tree keeps its record, which only moves.
        const ZOLMathPoint* places = pass.placesBefore.data() + before->places.first;
        render.Carry(*pass.kept, {before->first, before->end}, before->nodes, before->bounds,
                     pass.newView ? places : nullptr);
        // Copied before the record's range is overwritten below, as the count comes from the old
        // one: a range of 40 to 46 holds 6 places, and with 10 places already here it becomes 10
        // to 16.
        _Places.insert(_Places.end(), places, places + (before->places.end - before->places.first));
        before->first = shapes.first;
        before->end = render.GetDrawing().shapes.size();
        before->nodes = {nodes.first, render.GetDrawing().nodes.size()};
        before->places = {firstPlace, _Places.size()};
        before->pass = _Passes;
        _Order.push_back(before);
        return;
    }

    Drawn drawn{&feature, shapes.first, 0, look.colour, look.colourOfGroup};
    drawn.state = look.state;
    // Father and next sibling are noted so that PlanChanges can tell whether the feature has moved
    // in the tree.
    drawn.father = feature.GetFather().GetImpl();
    drawn.next = feature.GetNextSibling();
    drawn.pass = _Passes;
    // Taken over from the old record, because DrawPlanned draws a piece without walking what it
    // holds; DrawTree sets it again after its walk.
    drawn.holdsPieces = before && before->holdsPieces;
    ZOLRender::Record record;
    // The record gathers bounds, places, texts and dependence on the view while the feature is
    // drawn. It is a local, so the render must let go of it before this method returns.
    render.KeepRecord(&record);
    DrawFeature(render, feature, ZOL4x4Matrix(_Matrix), pass.emphasis, look.colour, look.state);
    render.KeepRecord(nullptr);
    _Places.insert(_Places.end(), record.places.begin(), record.places.end());
    drawn.bounds = record.bounds;
    drawn.dependsOnView = record.dependsOnView;
    drawn.hasTexts = record.hasTexts;
    drawn.end = render.GetDrawing().shapes.size();
    drawn.nodes = {nodes.first, render.GetDrawing().nodes.size()};
    drawn.places = {firstPlace, _Places.size()};
    const auto [entry, added] = _Drawn.try_emplace(&feature);
    // A feature met twice in one pass has a single record, which cannot describe both places. The
    // flag makes Recolour refuse and the next DrawAgain start from nothing.
    _Duplicated |= !added && entry->second.pass == _Passes;
    drawn.key = &feature;
    entry->second = std::move(drawn);
    _Order.push_back(&entry->second);
}

// Draws the feature, then its children, then its internal elements; PlaceOfNew counts on that
// order. The feature's own colour wins over the one its group hands down.
void ZOLPartView::DrawTree(Pass& pass, ZOLFeature& feature, std::optional<unsigned> colourOfGroup, bool aboveMoved)
{
    const auto own = pass.emphasis.features.find(&feature);
    const std::optional<unsigned> colour = own != pass.emphasis.features.end() ? own->second : colourOfGroup;
    const bool changed = !pass.kept || _AllChanged || _Changed.contains(&feature);
    const bool piece = IsPiece(feature);
    const ZOLListValZOLISpecObject_var elements = feature.GetInternalElements();
    const bool holds = feature.GetNumberOfChildren() > 0 || !elements.IsEmpty();

    // What a feature holds is shown, and picked, only when it is: it is looked at again once that may have changed.
    Drawn* before = piece ? Before(pass, feature) : nullptr;
    // Pieces keep their state in their record; features that only hold others have it in the
    // states of the last walk.
    const auto recorded = piece ? pass.statesBefore.end() : pass.statesBefore.find(&feature);
    const bool known = before || recorded != pass.statesBefore.end();
    const State was = before ? before->state : known ? recorded->second : State{};
    // Visibility is read only for what is new, changed, or below something whose state changed;
    // otherwise the last known state is used again.
    const bool looked = (piece || holds) && (changed || aboveMoved || !known);
    const State state = looked ? StateOf(feature) : was;
    const std::size_t place = _Order.size();
    if (piece)
        DrawPiece(pass, feature, {colour, colourOfGroup, state}, before, changed);
    else if (holds)
        _States[&feature] = state;

    // Makes the children look at their own state again. If a folder gets hidden, its state differs
    // and each child is asked anew; if only its name changed, the state is equal and the search
    // stops here.
    const bool moved = (changed || aboveMoved) && (!known || state != was);
    const bool lightsChildren = LightsChildren(feature);
    // A group passes on the colour it ended up with, even an inherited one, so that nested groups
    // light up down to their pieces. Internal elements get none.
    for (ZOLFeature* child = feature.GetChild(1); child; child = child->GetNextSibling())
        DrawTree(pass, *child, lightsChildren ? colour : std::nullopt, moved);
    for (const ZOLISpecObject_var& element : elements)
        DrawTree(pass, *ZOLFeature::Of(element), std::nullopt, moved);
    // Whatever was added after this piece lies inside it: at place 4, a size of 7 means that two
    // pieces follow within it.
    if (piece)
        _Order[place]->holdsPieces = _Order.size() > place + 1;
}

// Climbs to the topmost father, which must not be removed and must be the container's part or an
// announced root, the same roots that ListRoots gives.
bool ZOLPartView::IsReachable(const ZOLFeature& feature) const
{
    const ZOLFeature* root = &feature;
    for (ZOLFeature* father = ZOLFeature::Of(root->GetFather()); father; father = ZOLFeature::Of(father->GetFather()))
        root = father;
    if (root->IsRemoved())
        return false;
    if (const ZOLIPrtContainer_var container = _Container; container && container->GetPart() == root)
        return true;
    return std::ranges::any_of(_Announced, [&](const auto& announced) { return announced.Get() == root; });
}

// Finds by climbing what DrawTree would have handed down, for a feature that is drawn without a
// walk from the root. The nearest group with a colour of its own decides, and a father that is no
// such group ends the search.
std::optional<unsigned> ZOLPartView::ColourOfGroupOf(const Pass& pass, const ZOLFeature& child) const
{
    const ZOLFeature* father = ZOLFeature::Of(child.GetFather());
    if (!father || !LightsChildren(*father))
        return std::nullopt;
    const auto own = pass.emphasis.features.find(father);
    return own != pass.emphasis.features.end() ? own->second : ColourOfGroupOf(pass, *father);
}

// Gives the place in the last order before which a new child belongs, or nothing if that cannot be
// told cheaply. A first child goes right behind its father: with the father at 3, the answer is 4.
std::optional<std::size_t> ZOLPartView::PlaceOfNew(const ZOLFeature& feature) const
{
    const ZOLFeature* father = ZOLFeature::Of(feature.GetFather());
    if (!father)
        return std::nullopt;
    // Children come right after their father, each after all that the one before it holds; internal elements after
    // all of them.
    const int position = father->GetPosition(&feature);
    if (position == 0)
        return std::nullopt;
    const ZOLFeature* before = position > 1 ? father->GetChild(position - 1) : nullptr;
    const auto drawn = _Drawn.find(before ? before : father);
    // Runs before the pass number goes up, so a current record has the number of the last pass. An
    // older sibling that holds pieces is refused, since the new place would fall in front of them.
    if (drawn == _Drawn.end() || drawn->second.pass != _Passes || (before && drawn->second.holdsPieces))
        return std::nullopt;
    return drawn->second.place + 1;
}

// Sorts the changes into pieces to draw again, to drop and to add. False means that a walk of the
// tree is needed, and the plan, perhaps half filled, must then not be used. It has to run before
// BeginPass, while places and pass numbers still describe the last drawing.
bool ZOLPartView::PlanChanges(Plan& plan)
{
    for (const auto& [key, object] : _Changed) {
        if (const auto drawn = _Drawn.find(key); drawn != _Drawn.end()) {
            Drawn& was = drawn->second;
            ZOLFeature* feature = was.feature.Get();
            // Another feature stands where one that was drawn has died.
            if (!feature && object)
                return false;
            const bool stays = feature && feature->GetFather().GetImpl() == was.father && IsReachable(*feature);
            if (!stays) {
                // Unless it has left the scene, with nothing drawn inside it, it must be found again.
                if (was.holdsPieces || (feature && IsReachable(*feature)))
                    return false;
                plan.gone.push_back(&was);
                continue;
            }
            // A new next sibling means a new order in the tree. A changed state of a piece that
            // holds others reaches them too, so both cases need the walk.
            if (feature->GetNextSibling() != was.next || !IsPiece(*feature) ||
                (was.holdsPieces && StateOf(*feature) != was.state))
                return false;
            plan.again.push_back(&was);
            continue;
        }
        auto* feature = ZOLSysDynamicCast<ZOLFeature>(object.Get());
        if (!feature || !IsReachable(*feature))
            continue;
        if (!IsPiece(*feature)) {
            const auto known = _States.find(feature);
            // A feature that draws nothing itself matters only through what it holds, and only if
            // its state is new or different.
            if (HoldsOthers(*feature) && (known == _States.end() || known->second != StateOf(*feature)))
                return false;
            continue;
        }
        const std::optional<std::size_t> place = PlaceOfNew(*feature);
        // Two additions at one place have no known order between them, so the walk must settle it.
        if (!place || std::ranges::any_of(plan.added, [&](const auto& added) { return added.first == *place; }))
            return false;
        plan.added.emplace_back(*place, feature);
    }
    // DrawPlanned goes through the additions once, by rising place.
    std::ranges::sort(plan.added);
    return true;
}

// The run must not be empty, and its ranges of shapes, nodes and places must each join without a
// gap, because the whole stretch is taken as one.
void ZOLPartView::CarryRun(Pass& pass, std::span<Drawn* const> run)
{
    // Pieces that follow each other in the kept drawing go over together.
    ZOLRender& render = pass.render;
    const Drawn& first = *run.front();
    const Drawn& last = *run.back();
    ZOLMathBox bounds;
    for (const Drawn* drawn : run) {
        // The corners of an empty box mean nothing and would spoil the common bounds.
        if (!drawn->bounds.IsEmpty()) {
            bounds.Add(drawn->bounds.GetLow());
            bounds.Add(drawn->bounds.GetHigh());
        }
    }
    const std::size_t shapes = render.GetDrawing().shapes.size();
    const std::size_t nodes = render.GetDrawing().nodes.size();
    const std::size_t places = _Places.size();
    const ZOLMathPoint* kept = pass.placesBefore.data();
    render.Carry(*pass.kept, {first.first, last.end}, {first.nodes.first, last.nodes.end}, bounds,
                 pass.newView ? kept + first.places.first : nullptr);
    _Places.insert(_Places.end(), kept + first.places.first, kept + last.places.end);
    // Subtracts before it adds, so the unsigned value does not wrap: index 120 in a run from 100,
    // now starting at 40, becomes 60.
    const auto move = [](std::size_t& index, std::size_t from, std::size_t to) { index = index - from + to; };
    // Copied out, because first refers to a record that the loop below changes in its very first
    // round.
    const std::size_t shapesFrom = first.first, nodesFrom = first.nodes.first, placesFrom = first.places.first;
    for (Drawn* drawn : run) {
        move(drawn->first, shapesFrom, shapes);
        move(drawn->end, shapesFrom, shapes);
        move(drawn->nodes.first, nodesFrom, nodes);
        move(drawn->nodes.end, nodesFrom, nodes);
        move(drawn->places.first, placesFrom, places);
        move(drawn->places.end, placesFrom, places);
        drawn->pass = _Passes;
        _Order.push_back(drawn);
    }
}

// Goes through the last order once and builds the new one: unchanged pieces go over in runs, the
// marked ones are drawn again or skipped, and additions are put in at their places.
void ZOLPartView::DrawPlanned(Pass& pass, const Plan& plan)
{
    for (Drawn* drawn : plan.again)
        drawn->mark = Mark::Again;
    for (Drawn* drawn : plan.gone)
        drawn->mark = Mark::Gone;
    // Set aside because CarryRun and DrawPiece append to _Order while the old order is still being
    // read.
    std::vector<Drawn*> order = std::move(_Order);
    _Order.clear();
    _Order.reserve(order.size() + plan.added.size());
    auto added = plan.added.begin();
    const auto drawAdded = [&](std::size_t place) {
        for (; added != plan.added.end() && added->first == place; ++added)
            DrawTree(pass, *added->second, ColourOfGroupOf(pass, *added->second), false);
    };
    // A place with an addition waiting ends a run, so that the addition is drawn in front of it.
    const auto carries = [&](std::size_t place) {
        const Drawn& drawn = *order[place];
        return drawn.mark == Mark::None && !drawn.hasTexts && !(pass.newView && drawn.dependsOnView) &&
               (added == plan.added.end() || added->first != place);
    };
    for (std::size_t place = 0; place < order.size(); ++place) {
        drawAdded(place);
        if (carries(place)) {
            std::size_t end = place + 1;
            // Ranges that do not join, for instance after a dropped piece, also end the run.
            while (end < order.size() && carries(end) && order[end]->first == order[end - 1]->end &&
                   order[end]->nodes.first == order[end - 1]->nodes.end &&
                   order[end]->places.first == order[end - 1]->places.end)
                ++end;
            CarryRun(pass, {order.begin() + place, order.begin() + end});
            // The loop adds 1 and so goes on at end.
            place = end - 1;
            continue;
        }
        Drawn* before = order[place];
        if (before->mark == Mark::Gone)
            continue;
        ZOLFeature& feature = *before->feature.Get();
        const bool again = before->mark == Mark::Again;
        before->mark = Mark::None;
        // Only a changed piece has its state read again; the others are here for their texts or
        // the new view.
        const State state = again ? StateOf(feature) : before->state;
        DrawPiece(pass, feature, {before->colour, before->colourOfGroup, state}, before, again);
    }
    drawAdded(order.size());
    // Left to the end, since the old order points to these records until here. The stored key is
    // used because the feature itself may be dead.
    for (const Drawn* gone : plan.gone)
        _Drawn.erase(gone->key);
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
        // Drops dead entries, those that have found a father since, and the feature of this event,
        // so that announcing it again does not list it twice.
        std::erase_if(_Announced,
                      [&](const auto& other) { return !other || other->GetFather() || feature == other.Get(); });
        if (announces && feature && !feature->GetFather())
            _Announced.emplace_back(feature.Get());
    }
    // A change that names no object could be anywhere, so everything counts as changed.
    if (event && event->GetObject())
        _Changed.try_emplace(event->GetObject().GetImpl(), event->GetObject().Get());
    else
        _AllChanged = true;
    DrawChanges();
}

ZOLListValZOLISpecObject_var ZOLPartView::ListRoots()
{
    ZOLListValZOLISpecObject_var roots;
    if (const ZOLIPrtContainer_var container = _Container; container && container->GetPart())
        roots.Append(container->GetPart());
    for (const auto& feature : _Announced) {
        // A removed root is skipped but stays announced, so it is listed again if it comes back.
        if (feature && !feature->GetFather() && !ZOLFeature::Of(feature.Get())->IsRemoved())
            roots.Append(feature.Get());
    }
    return roots;
}

// Sets aside what the last pass left and raises the pass number, which marks the existing records
// as not yet drawn. Without a walk the states stay, since few features are visited and the rest
// would lose theirs.
void ZOLPartView::BeginPass(Pass& pass, bool walk)
{
    _DrawnInto = &pass.render.GetDrawing();
    pass.placesBefore = std::move(_Places);
    _Places.clear();
    _Places.reserve(pass.placesBefore.size());
    // A walk meets every feature that holds others, and notes its state again.
    if (walk) {
        pass.statesBefore = std::move(_States);
        _States.clear();
    }
    _Duplicated = false;
    ++_Passes;
}

void ZOLPartView::EndPass()
{
    // Each feature drawn is in the order once: what is not has gone.
    if (_Drawn.size() != _Order.size() || _Duplicated)
        std::erase_if(_Drawn, [this](const auto& entry) { return entry.second.pass != _Passes; });
    // Numbered again after each pass, because an addition or a loss shifts the pieces behind it,
    // and PlaceOfNew reads these numbers.
    for (std::size_t place = 0; place < _Order.size(); ++place)
        _Order[place]->place = place;
    _Changed.clear();
    _AllChanged = false;
}

void ZOLPartView::DrawRoots(Pass& pass)
{
    BeginPass(pass, true);
    _Order.clear();
    for (const ZOLISpecObject_var& root : ListRoots())
        DrawTree(pass, *ZOLFeature::Of(root), std::nullopt, false);
    EndPass();
}

void ZOLPartView::NoteLit()
{
    // Reads both sets again and notes their change counts with them, so that Recolour can later
    // tell what differs.
    for (auto& [set, lit, colour] : {std::tie(_Highlighted, _Lit[0], ZOLColour::Highlight),
                                     std::tie(_Preselected, _Lit[1], ZOLColour::Preselection)}) {
        lit = std::make_unique<Lit>();
        lit->emphasis.Add(set, colour);
        lit->changes = set.GetChanges();
    }
}

void ZOLPartView::Draw(ZOLRender& render)
{
    Pass pass{render};
    pass.emphasis.Add(_Highlighted, ZOLColour::Highlight);
    // Added second, so that the preselection's colour replaces the highlight's for a feature in
    // both sets.
    pass.emphasis.Add(_Preselected, ZOLColour::Preselection);
    _Drawn.clear();
    DrawRoots(pass);
    _DrawnWithCells = !pass.emphasis.cells.empty();
    NoteLit();
}

// Draws in full when the records do not fit the kept drawing, when lit cells are in it, or when a
// feature was drawn twice. In the other cases _Lit is left as it is, so that Recolour still sees
// which sets have changed.
bool ZOLPartView::DrawAgain(ZOLRender& render, ZOLDrawing& kept, bool newView)
{
    if (&kept != _DrawnInto || !_Lit[0] || _DrawnWithCells || _Duplicated) {
        Draw(render);
        return true;
    }
    // Drawn as the kept drawing was lit, which the recolouring then brings up to date.
    Pass pass{render, _Lit[0]->emphasis, &kept, newView};
    for (const auto& [feature, colour] : _Lit[1]->emphasis.features)
        pass.emphasis.features[feature] = colour;
    // Most changes name a few features that stay where they were in the tree, or leave it, or join it after one
    // that was drawn: only those are drawn again, in the order of the kept drawing.
    Plan plan;
    if (!_AllChanged && !_Duplicated && PlanChanges(plan)) {
        BeginPass(pass, false);
        DrawPlanned(pass, plan);
        EndPass();
    } else {
        // Even this walk carries unchanged pieces over, because the pass still has the kept
        // drawing.
        DrawRoots(pass);
    }
    return !pass.failed;
}

// Changes only colours and attributes of shapes that are already drawn. False asks for a new
// drawing, and may come after some shapes have been changed, so the old one must not be kept as
// finished.
bool ZOLPartView::Recolour(ZOLDrawing& drawing)
{
    if (&drawing != _DrawnInto || !_Lit[0] || !GetViewer() || _Duplicated)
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
        // The colour of a group goes to its children, which a new drawing finds, whether the group draws or not.
        if (!now[i]->emphasis.cells.empty() || now[i]->emphasis.lightsChildren || _Lit[i]->emphasis.lightsChildren)
            return false;
        const auto noteChanges = [&](const Emphasis& from, const Emphasis& to) {
            for (const auto& [feature, colour] : from.features) {
                if (!to.features.contains(feature))
                    changed.push_back(feature);
            }
        };
        // Both directions are compared, to find what left the set and what joined it: from {A, B}
        // to {B, C} gives A, then C. B keeps its colour, as a set has just one.
        noteChanges(_Lit[i]->emphasis, now[i]->emphasis);
        noteChanges(now[i]->emphasis, _Lit[i]->emphasis);
    }
    // Stored only after both sets have passed the checks above, so that an early return leaves
    // _Lit matching what is drawn.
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
        // A changed feature that was not drawn has no record, and the range is then empty.
        const auto [first, last] = _Drawn.equal_range(key);
        for (auto entry = first; entry != last; ++entry) {
            Drawn& drawn = entry->second;
            // The colour of a group goes to its children, which a new drawing finds.
            if (!drawn.feature || LightsChildren(*drawn.feature.Get()))
                return false;
            // A feature that is no longer lit itself falls back to the colour of its group, if
            // there is one.
            const std::optional<unsigned> colour = ownColour(key) ? ownColour(key) : drawn.colourOfGroup;
            if (colour == drawn.colour)
                continue;
            // Drawn alone, the feature gets the colours that it would get among the others.
            ZOLDrawing alone;
            ZOLRender render(alone, GetViewer()->GetSceneViewpoint());
            DrawFeature(render, *drawn.feature.Get(), ZOL4x4Matrix(_Matrix), noCells, colour, drawn.state);
            // The shapes must match in number and kind to be paired: a record from 12 to 15 needs
            // exactly 3. Then only their look is copied, and the geometry stays.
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

// Turns the pick into a cell of the feature's body, and an edge into one of its ends if the
// pointer is close enough. Picks of other dimensions stay as they are.
void ZOLPartView::CompletePick(ZOLPickPath& pick, const ZOLPixel& pointer) const
{
    const ZOLBody* body = ZOLISpecObject_var(pick.GetModel())->GetBody();
    pick.cell = body ? CellOfPickId(*body, pick.pickId) : nullptr;
    if (!pick.cell || pick.cell->GetDimension() != 1)
        return;
    // The ends of an edge are not drawn, but they can be picked.
    for (const ZOLCell_var& end : pick.cell->GetBoundary()) {
        // Cells are in the coordinates of the body, so the layer's matrix is applied before
        // projecting.
        const ZOLMathPoint point = _Matrix * end->EstimateCenter();
        const ZOLPixel pixel = GetViewer()->GetSceneViewpoint().Project(point);
        // The first end within the tolerance wins: 3 pixels across and 4 down is a distance of 5,
        // which still counts.
        if (std::hypot(pixel.x - pointer.x, pixel.y - pointer.y) <= kVertexTolerance) {
            // The loop runs over the boundary of the cell replaced here, so it must be left at
            // once.
            pick.cell = end.Get();
            pick.point = point;
            return;
        }
    }
}

ZOL3DRep_var ZOLSurfacicUIAxisLine3DGeoVisuAdapt::BuildRep()
{
    // An axis line looks like any other feature except for its line type; without a body there is
    // nothing to set it on.
    const ZOL3DRep_var rep = BuildFeatureRep(GetImpl());
    if (rep)
        rep->SetLineType(ZOLLineType::DotDashed);
    return rep;
}
