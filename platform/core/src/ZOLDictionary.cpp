/*
 * Holds what the libraries declare about their classes, and finds from it who answers an interface
 * and who can create a component. Entries may come in any order, so a name that is mentioned
 * before its definition gets a reserved meta-class that is filled in later. FindInterface asks
 * FindRow, which searches a type, its extensions and its bases and remembers the result until
 * _Version changes. ZOLInstantiateComponent uses a registered creation function if there is one,
 * and otherwise looks for a factory through a proxy of the class.
 */
#include "platform/core/src/Dictionary.h"

#include "platform/core/ZOLFactories.h"
#include "platform/core/ZOLTrace.h"
#include "platform/core/host/ZOLCensus.h"
#include "platform/core/src/ComponentLinks.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

/// Stands for a class of which no object exists yet, so that the extensions of its name can be reached.
class LateTypeProxy : public ZOLBaseUnknown
{
public:
    explicit LateTypeProxy(const ZOLMetaClass* type) : _Type(type) {}
    // FindInterface searches the late type before the meta-class, so a query on the proxy reaches
    // the rows of the class it stands for.
    const ZOLMetaClass* GetLateType() const override { return _Type; }

private:
    const ZOLMetaClass* _Type;
};

ZOLBaseUnknown_var Create(const NameMap<ZOLCreationFunction>& functions, std::string_view name)
{
    const auto found = functions.find(name);
    return found == functions.end() ? nullptr : Adopt(found->second());
}

} // namespace

const CLSID CLSID_ZOLMetaClass{0x5A4F4C4D, 0x6574, 0x6143, {'l', 'a', 's', 's', 0, 0, 0, 1}};

ZOLDictionary& ZOLDictionary::Get()
{
    static auto* const dictionary = new ZOLDictionary;
    return *dictionary;
}

ZOLMetaClass* ZOLDictionary::FindOrReserve(std::string_view name)
{
    if (const auto found = metaClasses.find(name); found != metaClasses.end())
        return found->second;
    // The kind LateType marks a name as not yet defined. DefineClass later fills this same object,
    // so pointers taken before the definition stay valid.
    auto* reserved = new ZOLMetaClass(ZOLGuid::FromName(name), name, nullptr, nullptr, ENUMTypeOfClass::LateType);
    return metaClasses.emplace(name, reserved).first->second;
}

bool ZOLDictionary::Defines(std::string_view className) const
{
    if (creationFunctions.contains(className))
        return true;
    const auto found = metaClasses.find(className);
    return found != metaClasses.end() && found->second->GetKind() != ENUMTypeOfClass::LateType;
}

ZOLMetaClass* ZOLDictionary::DefineClass(std::string_view name, ENUMTypeOfClass kind, const ZOLMetaClass* base,
                                         std::string_view lateType, std::string_view framework, long size)
{
    ZOLMetaClass* metaClass = FindOrReserve(name);
    if (metaClass->_Kind != ENUMTypeOfClass::LateType) {
        ReportSecondDefinition(*metaClass, framework);
        return metaClass;
    }
    metaClass->_Kind = kind;
    metaClass->_Base = base;
    metaClass->_LateType = lateType;
    metaClass->_Size = size;
    metaClass->SetFWname(framework);
    // The class that is extended may not be defined yet; its name is then reserved.
    if (metaClass->IsExtension())
        metaClass->SetExtensionOf(FindOrReserve(lateType));
    // The base may have changed the path of a search, so the answers remembered under the old
    // version must not be used again.
    ++_Version;
    return metaClass;
}

// Class names are global: of two libraries that define one, the second gets the first one's class. A framework
// defines a class again in each library that includes a header with an inline class, so only another framework's
// definition is a fault, and it is told once.
void ZOLDictionary::ReportSecondDefinition(const ZOLMetaClass& defined, std::string_view framework)
{
    // A definition by the same framework is tested first and never enters the set. For another
    // framework, emplace yields false when the pair of class and framework is already there, which
    // keeps the log to one line for each pair.
    if (framework == defined._Framework || !_ReportedDefinitions.emplace(defined._Name, framework).second)
        return;
    ZOLSysLogAbend("Class " + defined._Name + " of " + std::string(framework) + " is ignored: " + defined._Framework +
                   " defines it already");
}

ZOLMetaClass* ZOLDictionary::DefineInterface(const IID& id, std::string_view name, const ZOLMetaClass* base,
                                             std::string_view framework)
{
    // Must be read before DefineClass, which changes the kind. An interface that is already
    // defined keeps its first identifier and is not entered again.
    const bool known = FindOrReserve(name)->_Kind != ENUMTypeOfClass::LateType;
    ZOLMetaClass* metaClass = DefineClass(name, ENUMTypeOfClass::Interface, base, "ZOLNull", framework, 0);
    if (known)
        return metaClass;
    // Replaces the identifier that FindOrReserve derived from the name.
    metaClass->_Id = id;
    AddDictionary(id, metaClass);
    return metaClass;
}

ZOLMetaClass* ZOLDictionary::DefineLateType(std::string_view name, std::string_view parent)
{
    ZOLMetaClass* lateType = FindOrReserve(name);
    // Only the base is set. The kind stays as it was, so a name that is nothing more than a late
    // type still counts as undefined in Defines.
    lateType->_Base = FindOrReserve(parent);
    ++_Version;
    return lateType;
}

void ZOLDictionary::AddRow(const Row& row)
{
    // A deque does not move its elements when it grows at the end. The row's address can therefore
    // be kept in the type, in remembered answers and as the key of an attachment.
    _Types[row.implementation].rows.push_back(&_Rows.emplace_back(row));
    ++counts.implementations;
    ++_Version;
}

void ZOLDictionary::AddExtension(const ZOLMetaClass* lateType, const ZOLMetaClass* extension)
{
    _Types[lateType].extensions.push_back(extension);
    ++_Version;
}

const ZOLDictionary::Row* ZOLDictionary::FindRow(const ZOLMetaClass* type, const IID& id)
{
    Type& known = _Types[type];
    // Each type notes the version its answers belong to. With answers from version 3 and _Version
    // at 5, the exchange stores 5, returns 3, and the answers are dropped.
    if (std::exchange(known.answersVersion, _Version) != _Version)
        known.answers.clear();
    // A failed search is remembered as null, so asking again for an interface that nobody answers
    // costs one lookup. The reference to the type survives the searches below, since inserting
    // into an unordered_map leaves its elements in place.
    const auto [answer, isNew] = known.answers.try_emplace(id);
    if (isNew)
        answer->second = SearchRow(type, id);
    return answer->second;
}

const ZOLDictionary::Row* ZOLDictionary::SearchRow(const ZOLMetaClass* type, const IID& id)
{
    // At each level the type's own rows come before its extensions, and of the extensions the last
    // one added comes first. An extension of a derived class therefore wins over a row of its
    // base.
    for (; type; type = type->GetBase()) {
        if (const Row* row = SearchOwnRows(type, id))
            return row;
        const auto& extensions = _Types[type].extensions;
        for (auto extension = extensions.rbegin(); extension != extensions.rend(); ++extension)
            if (const Row* row = SearchOwnRows(*extension, id))
                return row;
    }
    return nullptr;
}

const ZOLDictionary::Row* ZOLDictionary::SearchOwnRows(const ZOLMetaClass* type, const IID& id)
{
    // Searched from the back, so that a later row overrides an earlier one. A row also matches
    // when its interface derives from the one asked for.
    const auto& rows = _Types[type].rows;
    const auto found =
        std::find_if(rows.rbegin(), rows.rend(), [&](const Row* row) { return row->interface->IsAKindOf(id); });
    return found == rows.rend() ? nullptr : *found;
}

ZOLFillDictionary::ZOLFillDictionary(const ZOLMetaClass* implementation, const ZOLMetaClass* interface,
                                     ZOLInterfaceCreator creator, const void*, int)
{
    ZOLDictionary::Get().AddRow({implementation, interface, creator});
}

ZOLFillDictionary::ZOLFillDictionary(std::string_view name, ZOLCreationFunction create)
{
    // A later function replaces an earlier one of the same name, while the counter rises for both:
    // it counts entries, not distinct names.
    ZOLDictionary::Get().creationsByName[std::string(name)] = std::move(create);
    ++ZOLDictionary::Get().counts.creationsByName;
}

ZOLFillDictionary::ZOLFillDictionary(const IID& id, const CLSID&, const ZOLMetaClass* interface, const void*)
{
    ZOLDictionary::Get().AddDictionary(id, interface);
    ++ZOLDictionary::Get().counts.interfaceIdentifiers;
}

bool ZOLFillDictionary::RegisterFunctionCreation(std::string_view className, ZOLCreationFunction create)
{
    ZOLDictionary::Get().creationFunctions[std::string(className)] = std::move(create);
    ++ZOLDictionary::Get().counts.creationFunctions;
    return true;
}

ZOLBaseUnknown* ToCreateBOA(ZOLBaseUnknown* component, ZOLBaseUnknown* extension, const ZOLMetaClass* metaClass,
                            const IID& id, ZOLBaseUnknown* (*build)())
{
    // An extension that exists is returned as it is, so build runs only when none was found.
    // Without a component there is nothing to attach a new one to.
    if (extension || !component)
        return extension;
    if (ZOLBaseUnknown* built = build()) {
        // FindInterface looks under this key for the implementation of a row, so other rows of the
        // same class get this object instead of a second one.
        ZOLComponentLinks::Of(*component).attachments.push_back({metaClass, built});
        return ZOLComponentLinks::Adopt(*component, built);
    }
    // With nothing built, the component itself may answer, provided that its class supports the
    // interface.
    return component->GetMetaObject()->IsAKindOf(id) ? component : nullptr;
}

ZOLBaseUnknown* ZOLAttachAdapter(ZOLBaseUnknown* component, ZOLBaseUnknown* adapter)
{
    // Only ownership passes here; unlike ToCreateBOA, this makes no entry among the attachments.
    return ZOLComponentLinks::Adopt(*component, adapter);
}

ZOLBaseUnknown_var ZOLCreateByName(std::string_view name)
{
    return Create(ZOLDictionary::Get().creationsByName, name);
}

ZOLBaseUnknown_var ZOLInstantiateComponent(std::string_view className)
{
    ZOLDictionary& dictionary = ZOLDictionary::Get();
    if (ZOLBaseUnknown_var made = Create(dictionary.creationFunctions, className))
        return made;
    const auto type = dictionary.metaClasses.find(className);
    if (type == dictionary.metaClasses.end())
        return nullptr;

    // A factory holds no state, so one for each class serves for ever.
    static auto& proxies = *new std::unordered_map<const ZOLMetaClass*, LateTypeProxy>;
    // The map never moves its elements, so the proxy keeps its address, and the factory attached
    // to it is found again at the next call.
    LateTypeProxy& proxy = proxies.try_emplace(type->second, type->second).first->second;
    ZOLCensus::Exempt(proxy);
    const ZOLICreateInstance_var factory = &proxy;
    void* made = nullptr;
    if (!factory || Failed(factory->CreateInstance(&made)))
        return nullptr;
    return Adopt(static_cast<ZOLBaseUnknown*>(made));
}

const ZOLMetaClass* ZOLFindInterfaceMetaObject(const IID& id)
{
    const auto& interfaces = ZOLDictionary::Get().interfaces;
    const auto found = interfaces.find(id);
    return found == interfaces.end() ? nullptr : found->second;
}

ZOLDictionaryCounts ZOLCountDictionaryRows()
{
    return ZOLDictionary::Get().counts;
}
