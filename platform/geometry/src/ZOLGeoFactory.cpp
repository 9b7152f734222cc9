/*
 * Keeps temporary objects in a map by address until they are removed or the factory goes, while a
 * count over all factories feeds the gauge.
 */
#include "platform/geometry/ZOLGeoFactory.h"

#include "platform/core/ZOLError.h"
#include "platform/core/host/ZOLCensus.h"
#include "platform/geometry/ZOLBody.h"

ZOL_IMPLEMENT_CLASS(ZOLGeoObject, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLGeoFactory, ZOLBaseUnknown);

namespace {

long heldObjects = 0;
const ZOLCensus::Gauge gauge("temporary bodies", [] { return heldObjects; });

} // namespace

ZOLGeoFactory::~ZOLGeoFactory()
{
    // Dependencies can be left alone, since the loop itself reaches every object still held.
    while (!_Objects.empty())
        Remove(_Objects.begin()->first, RemovalMode::KeepDependencies);
}

ZOLPoint* ZOLGeoFactory::CreatePoint(const ZOLMathPoint& position)
{
    return Add(MakeComponent<ZOLPoint>(position));
}

void ZOLGeoFactory::Hold(ZOLGeoObject& object)
{
    // An object belongs to one factory at a time; `Remove` clears the link again.
    ZOL_ASSERT(!object._Container);
    object._Container = this;
    _Objects.emplace(&object, &object);
    ++heldObjects;
}

void ZOLGeoFactory::Remove(const ZOLGeoObject* object, RemovalMode mode)
{
    const auto held = _Objects.extract(object);
    // Objects not held here are passed over, so a point shared by several vertices can be asked
    // for repeatedly.
    if (!held)
        return;
    held.mapped()->_Container = nullptr;
    --heldObjects;

    const auto* body = ZOLSysDynamicCast<ZOLBody>(object);
    if (!body || mode == RemovalMode::KeepDependencies)
        return;
    for (const ZOLCell* vertex : body->GetAllCells(0))
        Remove(vertex->GetGeometry());
}
