/*
 * Keeps a process-wide list of command headers by name, and lets a header start its command and
 * build its title and icon name from a message catalogue. A header enters the list when it is
 * constructed and leaves it when it is destroyed, so a pointer from a lookup is good only while
 * that header lives.
 */
#include "platform/editor/ZOLCommandHeader.h"

#include "platform/core/ZOLEventSubscriber.h"
#include "platform/core/ZOLMsgCatalog.h"

#include <iterator>
#include <map>
#include <string_view>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLCommandHeader, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLAfrSelectionModeHeader, ZOLCommandHeader);

namespace {

/// Each key views the name that its header holds. The list is never destroyed, so a header may be a static object.
std::multimap<std::string_view, ZOLCommandHeader*>& Headers()
{
    static auto* const headers = new std::multimap<std::string_view, ZOLCommandHeader*>;
    return *headers;
}

} // namespace

ZOLCommandHeader::ZOLCommandHeader(ZOLString name, std::function<void()> start, ZOLString catalogue)
    : _Name(std::move(name)), _Catalogue(std::move(catalogue)), _Start(std::move(start))
{
    Headers().emplace(_Name, this);
}

ZOLCommandHeader::~ZOLCommandHeader()
{
    // Matched by pointer, since headers may share a name and only this one's entry may go. It goes
    // before `_Name` is destroyed, so no key is left viewing freed text.
    std::erase_if(Headers(), [this](const auto& entry) { return entry.second == this; });
}

ZOLCommandHeader* ZOLCommandHeader::GetHeaderFromList(std::string_view name, bool)
{
    // Equal keys stay in order of insertion, so of two headers with one name the later is found,
    // and the earlier again once the later is destroyed.
    const auto [first, last] = Headers().equal_range(name);
    return first == last ? nullptr : std::prev(last)->second;
}

ZOLUnicodeString ZOLCommandHeader::GetTitle() const
{
    if (_Catalogue.IsEmpty())
        return _Name.Std();
    return ZOLMsgCatalog::BuildMessage(_Catalogue, _Name + ".Title", {}, _Name);
}

ZOLString ZOLCommandHeader::GetIconName(int) const
{
    if (_Catalogue.IsEmpty())
        return {};
    return ZOLMsgCatalog::BuildMessage(_Catalogue, _Name + ".Icon").Std();
}

void ZOLCommandHeader::StartCommand() const
{
    if (_Available && _Start)
        _Start();
}

ZOLAfrSelectionModeHeader::ZOLAfrSelectionModeHeader(ZOLString name)
    : ZOLCommandHeader(std::move(name), [this] { SetChecked(!_Checked); })
{}

void ZOLAfrSelectionModeHeader::SetChecked(bool checked, bool notify)
{
    // An unavailable header keeps its state and publishes nothing.
    if (!IsAvailable())
        return;
    _Checked = checked;
    if (notify)
        ZOLPublish(this, StateChanged());
}
