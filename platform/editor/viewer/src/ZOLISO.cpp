/*
 * Keeps elements in the order they were added, each with the representation last built for it, and
 * draws them as a layer of the viewer. The list holds the order, and the index finds an entry by
 * the element's implementation, so that any interface of an element leads to the same entry.
 * Commands are not kept alive by their entry; their keys are listed apart, so that entries of dead
 * ones can be dropped before an insertion or a drawing.
 */
#include "platform/editor/viewer/ZOLISO.h"

#include "platform/core/host/ZOLCensus.h"
#include "platform/editor/viewer/ZOLVisuHandle.h"
#include "platform/scene/ZOLRender.h"

#include <algorithm>
#include <set>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLExtIVisu, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLISO, ZOLViewerLayer);
ZOL_IMPLEMENT_CLASS(ZOLModelForRep3D, ZOLI3DGeoVisu);
ZOL_IMPLEMENT_CLASS(ZOLSt3DISO, ZOLModelForRep3D);

namespace {

std::set<const ZOLISO*>& LiveSets()
{
    // Allocated once and not freed, so that sets destroyed while the program exits still find it.
    static auto* const sets = new std::set<const ZOLISO*>;
    return *sets;
}

const ZOLCensus::Gauge gauge("temporary representations", [] {
    long count = ZOLViewpoint::CountReps();
    for (const ZOLISO* set : LiveSets())
        count += set->GetSize();
    return count;
});

ZOL3DRep_var RepOf(ZOLBaseUnknown& element)
{
    // A handle already has its representation; other elements build a new one, or give null if
    // they cannot be shown.
    if (const auto* handle = ZOLSysDynamicCast<ZOLVisuHandle>(&element))
        return handle->GetRep();
    const ZOLI3DGeoVisu_var visu = &element;
    return visu ? visu->BuildRep() : nullptr;
}

} // namespace

ZOLISO::ZOLISO(ZOLViewer* viewer) : ZOLViewerLayer(viewer)
{
    LiveSets().insert(this);
}

ZOLISO::~ZOLISO()
{
    LiveSets().erase(this);
}

void ZOLISO::AddElement(ZOLBaseUnknown* element)
{
    if (!element)
        return;
    element = element->GetImpl();
    if (!IsMember(element)) {
        // A new element may have the address of a dead command. Its old entry must go first, or
        // the index would lose track of that list node.
        ForgetDeadCommands();
        const bool isCommand = ZOLSysDynamicCast<ZOLCommand>(element) != nullptr;
        _Index[element] = _Entries.insert(_Entries.end(), {element, isCommand ? nullptr : element, nullptr});
        if (isCommand)
            _Commands.push_back(element);
    }
    UpdateElement(element);
}

void ZOLISO::UpdateElement(ZOLBaseUnknown* element)
{
    if (!IsMember(element))
        return;
    ZOL3DRep_var rep = RepOf(*element->GetImpl());
    _Index.at(element->GetImpl())->rep = std::move(rep);
    Redraw();
}

void ZOLISO::RemoveElement(const ZOLBaseUnknown* element)
{
    const auto found = element ? _Index.find(element->GetImpl()) : _Index.end();
    if (found == _Index.end())
        return;
    // The element may die with its entry and call the set again, so the set is put in order first.
    std::list<Entry> removed;
    // Splicing moves the node without destroying it, so it is released on return, after the
    // redraw.
    removed.splice(removed.end(), _Entries, found->second);
    std::erase(_Commands, found->first);
    _Index.erase(found);
    Redraw();
}

// A dead command may still be indexed, but no longer counts as a member.
bool ZOLISO::IsMember(const ZOLBaseUnknown* element) const
{
    const auto found = element ? _Index.find(element->GetImpl()) : _Index.end();
    return found != _Index.end() && found->second->element;
}

int ZOLISO::GetSize() const
{
    const auto isAlive = [](const Entry& entry) { return static_cast<bool>(entry.element); };
    return static_cast<int>(std::count_if(_Entries.begin(), _Entries.end(), isAlive));
}

void ZOLISO::ForgetDeadCommands()
{
    // The key may point to a dead command, so it is only compared, not followed. Each key listed
    // here must be in the index, or at() throws.
    std::erase_if(_Commands, [this](const ZOLBaseUnknown* key) {
        const auto entry = _Index.at(key);
        if (entry->element)
            return false;
        _Index.erase(key);
        _Entries.erase(entry);
        return true;
    });
}

void ZOLISO::Draw(ZOLRender& render)
{
    ForgetDeadCommands();
    for (const Entry& entry : _Entries) {
        if (entry.rep)
            render.DrawRep(*entry.rep, entry.element.Get());
    }
}

void ZOLISO::Redraw() const
{
    // The viewer keeps the rest of what it drew, the part above all, and the set draws itself again.
    DrawChanges();
}
