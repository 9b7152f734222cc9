/*
 * Keeps the bodies that preview results, shows them in an ISO and gives them the look that the
 * part defines for real results. `Keep` stores a body and returns its position, which
 * `AddElementISO` and `RemoveElementISO` then take. Positions count from 1, and 0 stands for no
 * preview. `DefaultLook` reads the part's defaults once and is applied to each representation
 * before it is shown.
 */
#include "ResultPreviews.h"

#include "platform/editor/viewer/ZOLI3DGeoVisu.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

#include <utility>

namespace {

using Kind = ZOLGraphicAttributeSet::Kind;

constexpr unsigned kOpaque = 255;
constexpr unsigned kWidestPen = 8;

// Only the colour and opacity are replaced, so a set taken from an existing primitive can be
// passed in to keep its other attributes.
ZOLGraphicAttributeSet Coloured(ZOLGraphicAttributeSet set, const ZOLVisPropertiesValues& values, unsigned opacity)
{
    int red = 0, green = 0, blue = 0;
    values.GetColor(red, green, blue);
    return set.SetRgba(red, green, blue, opacity);
}

ZOLGraphicAttributeSet FaceSet(const ZOLVisPropertiesValues& values)
{
    return Coloured({}, values, values.Get(ZOLVisPropertyType::Opacity)).SetKind(Kind::Face);
}

// Widths up to 8 are added to the first pen number, so width 3 gives kFirstPen + 3. A larger width
// falls back to kFirstPen itself.
ZOLGraphicAttributeSet LineSet(const ZOLVisPropertiesValues& values)
{
    const unsigned width = values.Get(ZOLVisPropertyType::Width);
    return Coloured({}, values, values.Get(ZOLVisPropertyType::Opacity))
        .SetKind(Kind::Line)
        .SetThickness(ZOLGraphicAttributeSet::kFirstPen + (width <= kWidestPen ? width : 0))
        .SetLineType(values.Get(ZOLVisPropertyType::LineType));
}

/// For a plane or an arrow of fixed size, whose width is in pixels.
ZOLGraphicAttributeSet SymbolSet(const ZOLGraphicAttributeSet& set, const ZOLVisPropertiesValues& values)
{
    const unsigned width = values.Get(ZOLVisPropertyType::Width);
    // Here the width is used directly and must not reach into the pen numbers: anything above
    // kFirstPen becomes 1.
    return Coloured(set, values, kOpaque)
        .SetThickness(width <= ZOLGraphicAttributeSet::kFirstPen ? width : 1)
        .SetLineType(values.Get(ZOLVisPropertyType::LineType));
}

void SetGASetOnRepForGeomType(ZOLGeomType type, ZOL3DGeomRep& rep, const ZOLGraphicAttributeSet& set)
{
    for (int index = 0; index < rep.GetElementCount(type); ++index)
        rep.SetAttributeSet(type, index, set);
}

} // namespace

// Without a mechanical multi-selection there are no defaults, and representations keep their own
// look. A matrix that is not a transformation counts as not giving a volume.
DefaultLook::DefaultLook(const ZOLISpecObject_var& multiSel, const ZOLISpecObject_var& matrix)
{
    if (const ZOLIMechanicalFeature_var mechanical = multiSel)
        _Defaults = mechanical->GetPart();
    const ZOLIHUXTransfo_var transformation = matrix;
    _VolumeResult = transformation && transformation->IsVolumeResult();
}

void DefaultLook::SetDefaultPropertiesToRep(ZOL3DRep& rep, const ZOLBody& body) const
{
    // Set before the test for defaults, so that a preview cannot be picked even when no look is
    // applied.
    rep.SetPickMode(ZOLPickMode::NoPick);
    if (!_Defaults)
        return;
    if (auto* cells = ZOLSysDynamicCast<ZOL3DGeomRep>(&rep))
        ApplyToCells(*cells, body);
    else if (auto* primitives = ZOLSysDynamicCast<ZOL3DCustomRep>(&rep))
        ApplyToPrimitives(*primitives);
}

void DefaultLook::ApplyToCells(ZOL3DGeomRep& rep, const ZOLBody& body) const
{
    // The highest dimension in the body chooses the look. Dimension 3 uses the volume defaults
    // only if the matrix gives volumes, and otherwise the surface defaults, as dimension 2 does.
    // Below 2 there are no faces or face edges to set, and only the wire edges are treated.
    const int dimension = ZOLHUXUtilitiesBody::GetHigherDimFromBody(&body);
    if (dimension >= 2) {
        const auto resultClass = dimension == 3 && _VolumeResult ? ZOLResultClass::Volume : ZOLResultClass::Surface;
        SetGASetOnRepForGeomType(ZOLGeomType::Face, rep,
                                 FaceSet(_Defaults->GetDefaults(ZOLVisGeomType::Mesh, resultClass)));
        const ZOLGraphicAttributeSet edges = LineSet(_Defaults->GetDefaults(ZOLVisGeomType::Edge, resultClass));
        for (const auto type : {ZOLGeomType::BoundaryEdge, ZOLGeomType::SharpEdge, ZOLGeomType::SmoothEdge})
            SetGASetOnRepForGeomType(type, rep, edges);
    }
    SetGASetOnRepForGeomType(ZOLGeomType::WireEdge, rep,
                             LineSet(_Defaults->GetDefaults(ZOLVisGeomType::Line, ZOLResultClass::Wireframe)));
}

void DefaultLook::ApplyToPrimitives(ZOL3DCustomRep& rep) const
{
    const ZOLVisPropertiesValues points = _Defaults->GetDefaults(ZOLVisGeomType::Point, ZOLResultClass::Wireframe);
    const ZOLVisPropertiesValues lines = _Defaults->GetDefaults(ZOLVisGeomType::Line, ZOLResultClass::Wireframe);
    // Markers take the point defaults, and fixed planes and arrows the line defaults. Other
    // primitives keep their attributes.
    for (int index = 0; index < rep.GetGPSize(); ++index) {
        ZOLGraphicPrimitive* primitive = rep.GetGP(index);
        if (ZOL3DMarkerGPEditHelper marker; Succeeded(marker.Reset(primitive, &rep))) {
            marker.SetSymbol(static_cast<ZOLSymbolType>(points.Get(ZOLVisPropertyType::Symbol)));
            rep.SetAttributeSet(index, Coloured(rep.GetAttributeSet(index), points, kOpaque));
        } else if (ZOLSysDynamicCast<ZOL3DFixedPlanGP>(primitive) || ZOLSysDynamicCast<ZOL3DFixedArrowGP>(primitive)) {
            rep.SetAttributeSet(index, SymbolSet(rep.GetAttributeSet(index), lines));
        }
    }
}

// The elements leave the ISO before the bodies they were built from are removed from the factory.
ResultPreviews::~ResultPreviews()
{
    RemoveAllElementsISO();
    for (const Preview& preview : _Previews)
        Discard(preview);
}

// The elements must be taken out while `_ISO` is still the old one. They are not added to the new
// one; that needs further calls to `AddElementISO`.
void ResultPreviews::ShowIn(ZOLISO* iso)
{
    RemoveAllElementsISO();
    _ISO = iso;
}

// With two previews kept, position 0 appends and returns 3, while position 2 replaces the second
// and returns 2. A null body returns 0 and leaves a preview at `replacedPosition` as it is.
int ResultPreviews::Keep(ZOLBody* body, int replacedPosition)
{
    if (!body)
        return 0;
    if (replacedPosition == 0) {
        _Previews.Append({body});
        return _Previews.Size();
    }
    Preview& preview = _Previews[replacedPosition];
    // Keeping the same body again must not remove it from the factory, since the preview goes on
    // using it.
    if (preview.body.Get() != body)
        Discard(preview);
    preview.body = body;
    return replacedPosition;
}

void ResultPreviews::Discard(const Preview& preview)
{
    if (_Factory)
        _Factory->Remove(preview.body.Get(), RemovalMode::RemoveDependencies);
}

void ResultPreviews::AddElementISO(int position, const DefaultLook& look)
{
    if (position == 0 || !_ISO)
        return;
    Preview& preview = _Previews[position];
    const ZOLI3DGeoVisu_var visu = preview.body.Get();
    const ZOL3DRep_var rep = visu ? visu->BuildRep() : nullptr;
    if (!rep)
        return;
    look.SetDefaultPropertiesToRep(*rep, *preview.body.Get());
    preview.element = MakeComponent<ZOLSt3DISO>(rep);
    _ISO->AddElement(preview.element.Get());
}

void ResultPreviews::RemoveElementISO(int position)
{
    if (position == 0)
        return;
    // The local handle keeps the element alive during the call to the ISO. Without an ISO the
    // element is simply let go.
    const ZOLBaseUnknown_var element = std::move(_Previews[position].element);
    if (element && _ISO)
        _ISO->RemoveElement(element.Get());
}

void ResultPreviews::RemoveAllElementsISO()
{
    for (int position = 1; position <= _Previews.Size(); ++position)
        RemoveElementISO(position);
}
