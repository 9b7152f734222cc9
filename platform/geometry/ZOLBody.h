#pragma once

#include "platform/geometry/ZOLGeometry.h"
#include "platform/math/ZOLMathBox.h"

#include <utility>
#include <vector>

// A body is made of domains, a domain of cells, and a cell is bounded by cells of the next lower dimension. None of
// them changes once it is made, so bodies share cells freely. ZOLShapes.h makes them; ZOLGeoQueries.h measures them.

ZOL_HANDLE(ZOLBody);
ZOL_HANDLE(ZOLDomain);
ZOL_HANDLE(ZOLCell);
ZOL_HANDLE(ZOLVertex);
ZOL_HANDLE(ZOLEdge);
ZOL_HANDLE(ZOLFace);

using ZOLListPtrZOLBody = ZOLList<ZOLBody*>;
using ZOLListPtrZOLCell = ZOLList<ZOLCell*>;

class ZOL_API ZOLCell : public ZOLGeoObject
{
    ZOL_DECLARE_CLASS(ZOLCell);

    /// 0 for a vertex, 1 for an edge, 2 for a face, 3 for a volume.
    int GetDimension() const { return _Dimension; }
    /// Null for a volume.
    ZOLGeometry* GetGeometry() const { return _Geometry.Get(); }
    const std::vector<ZOLCell_var>& GetBoundary() const { return _Boundary; }
    /// A vertex's point; the middle of any other cell.
    ZOLMathPoint EstimateCenter() const;
    /// How many cells of the body this one bounds: 2 for an edge between two faces, 1 for a free edge.
    int CountBoundedCells(const ZOLBody& body) const;

protected:
    ZOLCell(int dimension, ZOLGeometry_var geometry, std::vector<ZOLCell_var> boundary);

private:
    int _Dimension;
    ZOLGeometry_var _Geometry;
    std::vector<ZOLCell_var> _Boundary;
};

class ZOL_API ZOLVertex : public ZOLCell
{
    ZOL_DECLARE_CLASS(ZOLVertex);

    explicit ZOLVertex(const ZOLPoint_var& point) : ZOLCell(0, point, {}) {}
    const ZOLMathPoint& GetPoint() const { return static_cast<const ZOLPoint*>(GetGeometry())->GetMathPoint(); }
};

class ZOL_API ZOLEdge : public ZOLCell
{
    ZOL_DECLARE_CLASS(ZOLEdge);

    /// `ends` are its start and end vertices, the same one twice when it is closed.
    ZOLEdge(const ZOLCurve_var& curve, std::vector<ZOLCell_var> ends) : ZOLCell(1, curve, std::move(ends)) {}
    const ZOLCurve& GetCurve() const { return *static_cast<const ZOLCurve*>(GetGeometry()); }
};

class ZOL_API ZOLFace : public ZOLCell
{
    ZOL_DECLARE_CLASS(ZOLFace);

    /// A seam stands twice among the edges; an infinite plane has none.
    ZOLFace(const ZOLSurface_var& surface, std::vector<ZOLCell_var> edges) : ZOLCell(2, surface, std::move(edges)) {}
    const ZOLSurface& GetSurface() const { return *static_cast<const ZOLSurface*>(GetGeometry()); }
};

class ZOL_API ZOLVolume : public ZOLCell
{
    ZOL_DECLARE_CLASS(ZOLVolume);

    explicit ZOLVolume(std::vector<ZOLCell_var> faces) : ZOLCell(3, nullptr, std::move(faces)) {}
};

/// Connected cells of one dimension: a point, a wire whose edges follow each other, a shell or a lump.
class ZOL_API ZOLDomain : public ZOLGeoObject
{
    ZOL_DECLARE_CLASS(ZOLDomain);

    explicit ZOLDomain(std::vector<ZOLCell_var> cells);

    int GetDimension() const { return _Cells.front()->GetDimension(); }
    /// The cells of the domain's own dimension, from 1. There is at least one.
    int GetNbCells() const { return static_cast<int>(_Cells.size()); }
    ZOLCell* GetCell(int index) const;
    /// Its cells and those that bound them, of one dimension, each once and always in the same order.
    ZOLListPtrZOLCell GetAllCells(int dimension) const;

private:
    std::vector<ZOLCell_var> _Cells;
};

class ZOL_API ZOLBody : public ZOLGeoObject
{
    ZOL_DECLARE_CLASS(ZOLBody);

    explicit ZOLBody(std::vector<ZOLDomain_var> domains = {}) : _Domains(std::move(domains)) {}

    int GetNbDomains() const { return static_cast<int>(_Domains.size()); }
    /// From 1.
    ZOLDomain* GetDomain(int index) const;
    const std::vector<ZOLDomain_var>& GetDomains() const { return _Domains; }

    /// That of its highest domain; -1 for an empty body.
    int GetDimension() const;
    ZOLListPtrZOLCell GetAllCells(int dimension) const;
    /// The first cell of the first domain; null for an empty body.
    ZOLCell* GetFirstCell() const { return _Domains.empty() ? nullptr : _Domains.front()->GetCell(1); }
    /// Around what is drawn of it.
    ZOLMathBox GetBoundingBox() const;

private:
    std::vector<ZOLDomain_var> _Domains;
};
