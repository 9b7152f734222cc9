/*
 * Turns a body, or a single cell, into a 3D representation, and leads a pick id back to the cell
 * drawn under it. Both builders reduce their input to an ordered list of cells, which one shared
 * function turns into primitives with ids counted from 1. The order of that list is a contract:
 * drawing and looking up an id must produce the same one, and an edge is classified by the faces
 * that come before it. The two extension rows offer the builders, with the default look, for
 * bodies and cells.
 */
#include "platform/editor/viewer/src/BodyReps.h"

#include "platform/editor/viewer/ZOLI3DGeoVisu.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int kPlaneSide = 9; // millimetres on the screen

/// In the order of their pick ids: the faces, the edges, and the vertices that bound nothing.
ZOLListPtrZOLCell DrawnCells(const ZOLBody& body)
{
    // Faces must stay ahead of edges, because BuildRep counts the faces at each edge on its way
    // through the list.
    ZOLListPtrZOLCell cells = body.GetAllCells(2);
    cells.AppendAll(body.GetAllCells(1));
    for (const ZOLDomain_var& domain : body.GetDomains()) {
        if (domain->GetDimension() == 0)
            cells.AppendAll(domain->GetAllCells(0));
    }
    return cells;
}

const ZOLPlane* AsInfinitePlane(const ZOLCell& cell)
{
    const auto* plane = ZOLSysDynamicCast<ZOLPlane>(cell.GetGeometry());
    return plane && plane->IsInfinite() ? plane : nullptr;
}

bool IsDrawnAsSymbol(const ZOLCell* cell)
{
    return cell->GetDimension() == 0 || AsInfinitePlane(*cell);
}

ZOLGraphicPrimitive_var PrimitiveOf(const ZOLCell& cell, const BodyLook& look)
{
    if (const auto* vertex = ZOLSysDynamicCast<ZOLVertex>(&cell))
        return MakeComponent<ZOL3DMarkerGP>(vertex->GetPoint(), look.symbol);
    if (const auto* edge = ZOLSysDynamicCast<ZOLEdge>(&cell))
        return MakeComponent<ZOL3DPolylineGP>(edge->GetCurve().GetPolyline());
    if (const ZOLPlane* infinite = AsInfinitePlane(cell)) {
        const ZOLMathPlane& plane = infinite->GetMathPlane();
        return MakeComponent<ZOL3DFixedPlanGP>(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection(),
                                               kPlaneSide);
    }
    std::vector<ZOL3DFaceGP::Facet> facets;
    // Only a face may reach this cast: DrawnCells gathers dimensions 2, 1 and 0, and BuildCellRep
    // replaces a cell of dimension 3 by its boundary.
    for (ZOLFacet& facet : static_cast<const ZOLFace&>(cell).GetSurface().GetFacets()) {
        // Corners (0,0,0), (1,0,0), (0,1,0) turn about (0,0,1); with a facet normal of (0,0,-1)
        // the product is -1, and the corners are reversed.
        ZOLPolyline& corners = facet.corners;
        // The render takes a facet's normal from the way its corners turn.
        if (corners.size() > 2 && (corners[1] - corners[0]).Cross(corners[2] - corners[0]).Dot(facet.normal) < 0)
            std::reverse(corners.begin(), corners.end());
        facets.push_back(std::move(corners));
    }
    return MakeComponent<ZOL3DFaceGP>(std::move(facets));
}

ZOL3DRep_var BuildRep(const ZOLListPtrZOLCell& cells, const BodyLook& look)
{
    // An empty list would pass all_of, so it is tested first and ends as a ZOL3DGeomRep without
    // elements. Symbols alone are added without pick ids.
    if (!cells.IsEmpty() && std::all_of(cells.begin(), cells.end(), IsDrawnAsSymbol)) {
        const ZOL3DCustomRep_var symbols = ZOL3DCustomRep::CreateRep();
        for (const ZOLCell* cell : cells)
            symbols->AddGP(PrimitiveOf(*cell, look), cell->GetDimension() == 0 ? look.points : look.lines);
        return symbols;
    }

    const auto rep = MakeComponent<ZOL3DGeomRep>();
    std::unordered_map<const ZOLCell*, int> boundedFaces;
    int pickId = 0;
    for (const ZOLCell* cell : cells) {
        const auto add = [&](ZOLGeomType type, const ZOLGraphicAttributeSet& attributes) {
            rep->AddElement(type, PrimitiveOf(*cell, look), attributes, ++pickId);
        };
        if (cell->GetDimension() == 2) {
            add(ZOLGeomType::Face, look.faces);
            for (const ZOLCell_var& edge : cell->GetBoundary())
                ++boundedFaces[edge.Get()];
        } else if (cell->GetDimension() == 0) {
            add(ZOLGeomType::FreePoint, look.points);
        } else if (const int faces = boundedFaces[cell]) {
            // One face counted at the edge makes it a boundary, two or more a sharp edge. An edge
            // that no listed face has is counted as 0 and drawn as a wire.
            add(faces == 1 ? ZOLGeomType::BoundaryEdge : ZOLGeomType::SharpEdge, look.edges);
        } else {
            add(ZOLGeomType::WireEdge, look.lines);
        }
    }
    return rep;
}

class VisuOfBody : public ZOLExtension<ZOLI3DGeoVisu, ZOLBody>
{
    ZOL3DRep_var BuildRep() override { return BuildBodyRep(Self()); }
};
const ZOLExtensionRow<VisuOfBody> bodyRow{"ZOLBody"};

class VisuOfCell : public ZOLExtension<ZOLI3DGeoVisu, ZOLCell>
{
    ZOL3DRep_var BuildRep() override { return BuildCellRep(Self()); }
};
const ZOLExtensionRow<VisuOfCell> cellRow{"ZOLCell"};

} // namespace

ZOL3DRep_var BuildBodyRep(const ZOLBody& body, const BodyLook& look)
{
    return BuildRep(DrawnCells(body), look);
}

ZOL3DRep_var BuildCellRep(ZOLCell& cell, const BodyLook& look)
{
    // The ids number this short list, not the whole body, so they do not suit CellOfPickId.
    if (cell.GetDimension() < 3)
        return BuildRep({&cell}, look);
    ZOLListPtrZOLCell faces;
    for (const ZOLCell_var& face : cell.GetBoundary())
        faces.Append(face.Get());
    return BuildRep(faces, look);
}

// Builds the list again rather than keeping it, so the body must still have the cells it had when
// it was drawn.
ZOLCell* CellOfPickId(const ZOLBody& body, int pickId)
{
    const ZOLListPtrZOLCell cells = DrawnCells(body);
    return pickId >= 1 && pickId <= cells.Size() ? cells[pickId] : nullptr;
}
