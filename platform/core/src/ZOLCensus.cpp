/*
 * Counts the live components by walking a doubly linked list that runs through the components
 * themselves, newest first. Constructors enter them and destructors take them out; Take adds the
 * current reading of each gauge under its name.
 */
#include "platform/core/host/ZOLCensus.h"

#include <utility>

namespace {

ZOLBaseUnknown* newestAlive = nullptr;

std::map<std::string, long (*)()>& Gauges()
{
    // Made on first use, because gauges are static objects and may register before the statics of
    // this file are initialised.
    static std::map<std::string, long (*)()> gauges;
    return gauges;
}

} // namespace

ZOLCensus::Gauge::Gauge(const char* name, long (*read)())
{
    Gauges()[name] = read;
}

void ZOLCensus::Enter(ZOLBaseUnknown& component)
{
    component._NextAlive = std::exchange(newestAlive, &component);
    if (component._NextAlive)
        component._NextAlive->_PreviousAlive = &component;
}

void ZOLCensus::Exempt(ZOLBaseUnknown& component)
{
    // Clearing both links makes a second call harmless: an exempted component is later exempted
    // again by its destructor, and then has no neighbours and is not the head.
    ZOLBaseUnknown* previous = std::exchange(component._PreviousAlive, nullptr);
    ZOLBaseUnknown* next = std::exchange(component._NextAlive, nullptr);
    if (next)
        next->_PreviousAlive = previous;
    if (previous)
        previous->_NextAlive = next;
    else if (newestAlive == &component)
        newestAlive = next;
}

ZOLCensus ZOLCensus::Take()
{
    ZOLCensus census;
    for (const ZOLBaseUnknown* component = newestAlive; component; component = component->_NextAlive)
        ++census._Counts[component->IsA()];
    for (const auto& [name, read] : Gauges())
        census._Counts[name] = read();
    return census;
}

long ZOLCensus::Count(const std::string& name) const
{
    const auto found = _Counts.find(name);
    return found == _Counts.end() ? 0 : found->second;
}

std::string ZOLCensus::ChangesSince(const ZOLCensus& earlier) const
{
    std::map<std::string, long> changes = _Counts;
    // A name found only in the earlier census starts at 0 here, so 2 then and none now gives -2.
    // The minus sign comes from to_string, the plus sign has to be added.
    for (const auto& [name, count] : earlier._Counts)
        changes[name] -= count;
    std::string text;
    for (const auto& [name, change] : changes)
        if (change != 0)
            text += (text.empty() ? "" : ", ") + name + (change > 0 ? " +" : " ") + std::to_string(change);
    return text;
}
