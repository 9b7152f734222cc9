/*
 * Answers questions about a body by walking its cells: a body holds domains, a domain holds cells,
 * and each cell holds the cells that bound it. One collector does the walk for domains and bodies,
 * and the counts, centres and boxes are built on its lists. Cells can be shared, so the collector
 * remembers those it has met.
 */
#include "platform/geometry/ZOLBody.h"

#include "platform/core/ZOLError.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLCell, ZOLGeoObject);
ZOL_IMPLEMENT_CLASS(ZOLVertex, ZOLCell);
ZOL_IMPLEMENT_CLASS(ZOLEdge, ZOLCell);
ZOL_IMPLEMENT_CLASS(ZOLFace, ZOLCell);
ZOL_IMPLEMENT_CLASS(ZOLVolume, ZOLCell);
ZOL_IMPLEMENT_CLASS(ZOLDomain, ZOLGeoObject);
ZOL_IMPLEMENT_CLASS(ZOLBody, ZOLGeoObject);

namespace {

class CellCollector
{
public:
    explicit CellCollector(int dimension) : _Dimension(dimension) {}

    void Visit(const ZOLDomain& domain)
    {
        for (int i = 1; i <= domain.GetNbCells(); ++i)
            Visit(*domain.GetCell(i));
    }

    ZOLListPtrZOLCell Take() { return std::move(_Cells); }

private:
    void Visit(ZOLCell& cell)
    {
        // Boundaries are of lower dimension than their cell, so nothing wanted lies below a cell
        // that is already too low. The set spans all the domains visited, so a shared cell is
        // listed once, where it is first met.
        if (cell.GetDimension() < _Dimension || !_Seen.insert(&cell).second)
            return;
        if (cell.GetDimension() == _Dimension)
            _Cells.Append(&cell);
        for (const ZOLCell_var& bound : cell.GetBoundary())
            Visit(*bound);
    }

    int _Dimension;
    ZOLListPtrZOLCell _Cells;
    std::unordered_set<const ZOLCell*> _Seen;
};

template <class T>
T* At(const std::vector<ZOLVar<T>>& items, int index)
{
    const int size = static_cast<int>(items.size());
    // Indices start at 1: for three items, 0 and 4 both raise the range error.
    if (index < 1 || index > size)
        ZOLRaiseRangeError(index, size);
    return items[index - 1].Get();
}

} // namespace

ZOLCell::ZOLCell(int dimension, ZOLGeometry_var geometry, std::vector<ZOLCell_var> boundary)
    : _Dimension(dimension), _Geometry(std::move(geometry)), _Boundary(std::move(boundary))
{}

ZOLMathPoint ZOLCell::EstimateCenter() const
{
    if (_Geometry)
        return _Geometry->GetMiddle();
    // Without a geometry of its own, the cell is measured by its boundary, wrapped in a passing
    // body. That boundary must not be empty, as a domain asserts at least one cell.
    return ZOLBody({MakeComponent<ZOLDomain>(_Boundary)}).GetBoundingBox().GetCenter();
}

int ZOLCell::CountBoundedCells(const ZOLBody& body) const
{
    std::ptrdiff_t count = 0;
    for (const ZOLCell* cell : body.GetAllCells(_Dimension + 1))
        count += std::count(cell->_Boundary.begin(), cell->_Boundary.end(), this);
    return static_cast<int>(count);
}

ZOLDomain::ZOLDomain(std::vector<ZOLCell_var> cells) : _Cells(std::move(cells))
{
    ZOL_ASSERT(!_Cells.empty());
}

ZOLCell* ZOLDomain::GetCell(int index) const
{
    return At(_Cells, index);
}

ZOLListPtrZOLCell ZOLDomain::GetAllCells(int dimension) const
{
    CellCollector collector(dimension);
    collector.Visit(*this);
    return collector.Take();
}

ZOLDomain* ZOLBody::GetDomain(int index) const
{
    return At(_Domains, index);
}

int ZOLBody::GetDimension() const
{
    // Stays -1 for a body without domains, which tells it from a body of points.
    int highest = -1;
    for (const ZOLDomain_var& domain : _Domains)
        highest = std::max(highest, domain->GetDimension());
    return highest;
}

ZOLListPtrZOLCell ZOLBody::GetAllCells(int dimension) const
{
    CellCollector collector(dimension);
    for (const ZOLDomain_var& domain : _Domains)
        collector.Visit(*domain);
    return collector.Take();
}

ZOLMathBox ZOLBody::GetBoundingBox() const
{
    ZOLMathBox box;
    const auto add = [&](const ZOLPolyline& points) {
        for (const ZOLMathPoint& point : points)
            box.Add(point);
    };
    for (const ZOLCell* vertex : GetAllCells(0))
        box.Add(vertex->EstimateCenter());
    for (const ZOLCell* edge : GetAllCells(1))
        add(static_cast<const ZOLEdge*>(edge)->GetCurve().GetPolyline());
    // An edge counts by its drawn chords, so an arc can bulge slightly past the box: about 0.1 at
    // most for a radius of 100.
    for (const ZOLCell* face : GetAllCells(2)) {
        // Every other face lies within the box of its edges.
        if (face->GetBoundary().empty())
            add(static_cast<const ZOLFace*>(face)->GetSurface().GetFacets().front().corners);
    }
    return box;
}
