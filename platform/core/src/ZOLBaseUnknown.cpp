/*
 * Gives components their life span and their answers to interface queries. The reference count
 * lies in the object to which _Implementation points, so an extension lives and dies with its
 * component. A query goes from QueryInterface to FindInterface, which tries the component's own
 * class first and then the dictionary, and keeps what a row's creator made in the component's
 * links. The last Release withdraws those links before it deletes the component.
 */
#include "platform/core/ZOLBaseUnknown.h"

#include "platform/core/host/ZOLCensus.h"
#include "platform/core/src/ComponentLinks.h"
#include "platform/core/src/Dictionary.h"

namespace {
// The count of a dying component: a handle that its destructor makes on it must not bring it to zero again.
constexpr int kDying = 1 << 30;
} // namespace

ZOLBaseUnknown::ZOLBaseUnknown()
{
    ZOLCensus::Enter(*this);
}

ZOLBaseUnknown::~ZOLBaseUnknown()
{
    // A component that dies without Release, such as a local object, is withdrawn only here; after
    // Release there is normally nothing left to cut. Withdraw ends only what the component
    // subscribed to, so what others subscribed to on it is ended separately.
    if (_Links) {
        _Links->Withdraw();
        while (!_Links->published.empty())
            ZOLComponentLinks::End(_Links->published.back());
    }
    ZOLCensus::Exempt(*this);
}

ZOLMetaClass* ZOLBaseUnknown::MetaObject()
{
    static ZOLMetaClass* const metaClass = fct_RetrieveMetaObject(ClassName(), ENUMTypeOfClass::Implementation, nullptr,
                                                                  "ZOLNull", ZOL_FRAMEWORK, sizeof(ZOLBaseUnknown));
    return metaClass;
}

int ZOLBaseUnknown::Release() const
{
    ZOLBaseUnknown* component = _Implementation;
    if (--component->_References > 0)
        return component->_References;
    // A handle made and dropped in a destructor moves the count from 1073741824 to 1073741825 and
    // back, far from a second delete. Withdrawing before the delete lets extensions still use the
    // derived parts of the component.
    component->_References = kDying;
    if (component->_Links)
        component->_Links->Withdraw();
    delete component;
    return 0;
}

ZOLStatus ZOLBaseUnknown::QueryInterface(const IID& id, void** object) const
{
    if (!object)
        return kInvalidArgument;
    *object = FindInterface(id);
    if (!*object)
        return kNoInterface;
    AddRef();
    return kOk;
}

ZOLBaseUnknown* ZOLBaseUnknown::FindInterface(const IID& id) const
{
    ZOLBaseUnknown* component = _Implementation;
    const ZOLMetaClass* metaClass = component->GetMetaObject();
    if (metaClass->IsAKindOf(id) || id == ClassId())
        return component;

    const ZOLMetaClass* lateType = component->GetLateType();
    const ZOLDictionary::Row* row = lateType ? ZOLDictionary::Get().FindRow(lateType, id) : nullptr;
    if (!row)
        row = ZOLDictionary::Get().FindRow(metaClass, id);
    if (!row)
        return nullptr;

    ZOLComponentLinks& links = ZOLComponentLinks::Of(*component);
    ZOLBaseUnknown* answer = links.Find(row);
    if (!answer) {
        // The creator receives the extension already attached under the row's class, if any, so
        // rows of one class can share one object. The answer is kept under the row, and the next
        // query returns the same pointer.
        answer = row->creator(component, links.Find(row->implementation));
        links.attachments.push_back({row, answer});
    }
    return answer && answer->IsOffered() ? answer : nullptr;
}

std::shared_ptr<ZOLBaseUnknown* const> ZOLBaseUnknown::GetComponentWeakRef() const
{
    // One cell serves all weak references to the component. It adds no reference, and Withdraw
    // sets it to null.
    auto& cell = ZOLComponentLinks::Of(*_Implementation).weakCell;
    if (!cell)
        cell = std::make_shared<ZOLBaseUnknown*>(_Implementation);
    return cell;
}

ZOLComponentLinks& ZOLComponentLinks::Of(const ZOLBaseUnknown& object)
{
    if (!object._Links)
        object._Links = std::make_unique<ZOLComponentLinks>();
    return *object._Links;
}

ZOLBaseUnknown* ZOLComponentLinks::Adopt(ZOLBaseUnknown& component, ZOLBaseUnknown* extension)
{
    extension->_Implementation = &component;
    ZOLCensus::Exempt(*extension);
    Of(component).owned.emplace_back(extension);
    return extension;
}

ZOLBaseUnknown* ZOLComponentLinks::Find(const void* key) const
{
    for (const Attachment& attachment : attachments)
        if (attachment.key == key)
            return attachment.object;
    return nullptr;
}

void ZOLComponentLinks::Withdraw()
{
    if (weakCell)
        *weakCell = nullptr;
    while (!subscribed.empty())
        End(subscribed.back());
    // Extensions go while their component is still whole, since their destructors may use it.
    while (!owned.empty()) {
        // Cleared in each round, so that no lookup finds the extension about to go, even if the
        // destructor of the previous one attached something new. The extension leaves the list
        // before its own destructor runs at the end of the round.
        attachments.clear();
        const auto last = std::move(owned.back());
        owned.pop_back();
    }
}
