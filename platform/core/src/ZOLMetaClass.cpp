/*
 * Describes classes and interfaces at run time and answers questions about their ancestry. The
 * free functions here pass definitions and lookups on to the one ZOLDictionary, while each
 * ZOLMetaClass holds its own identifier, name and base pointers. Kinship is found by walking from
 * a class up through its bases.
 */
#include "platform/core/ZOLMetaClass.h"

#include "platform/core/src/Dictionary.h"

#include <bit>
#include <cstdint>

// The same name gives the same identifier in every run, so no table of identifiers is needed.
ZOLGuid ZOLGuid::FromName(std::string_view name)
{
    // Two FNV-1a hashes from different starting points.
    std::array<std::uint64_t, 2> halves{0xCBF29CE484222325, 0x6C62272E07BB0142};
    // Both halves hash the whole name and differ only by their start. The unsigned byte keeps
    // characters above 127 from being sign-extended into the upper bits.
    for (std::uint64_t& half : halves)
        for (const unsigned char byte : name)
            half = (half ^ byte) * 0x100000001B3;
    return std::bit_cast<ZOLGuid>(halves);
}

ZOLMetaClass::ZOLMetaClass(const ZOLGuid& id, std::string_view name, const ZOLMetaClass* base,
                           const ZOLMetaClass* second, ENUMTypeOfClass kind)
    : _Id(id), _Name(name), _Base(base), _Second(second), _Kind(kind)
{}

bool ZOLMetaClass::IsExtension() const
{
    // A range test: it relies on the extension kinds standing together in the enumeration, from
    // DataExtension to CacheExtension.
    return _Kind >= ENUMTypeOfClass::DataExtension && _Kind <= ENUMTypeOfClass::CacheExtension;
}

// A class is a kind of itself. The search follows `_Base` until it is null and does not look at
// `_Second`.
bool ZOLMetaClass::IsAKindOf(std::string_view name) const
{
    return _Name == name || (_Base && _Base->IsAKindOf(name));
}

bool ZOLMetaClass::IsAKindOf(const ZOLGuid& id) const
{
    return _Id == id || (_Base && _Base->IsAKindOf(id));
}

void ZOLMetaClass::SetExtensionOf(const ZOLMetaClass* lateType)
{
    ZOLDictionary::Get().AddExtension(lateType, this);
}

ZOLMetaClass* fct_RetrieveMetaObject(std::string_view className, ENUMTypeOfClass kind, const ZOLMetaClass* base,
                                     std::string_view lateType, std::string_view framework, long size)
{
    return ZOLDictionary::Get().DefineClass(className, kind, base, lateType, framework, size);
}

// `lateTypes` must hold at least one name, because the first is read unconditionally. It goes into
// the definition itself; the others are attached afterwards, since SetExtensionOf needs the
// finished meta object.
ZOLMetaClass* ZOLRetrieveClass(std::string_view className, ENUMTypeOfClass kind, const ZOLMetaClass* base,
                               std::initializer_list<std::string_view> lateTypes, std::string_view framework, long size)
{
    ZOLMetaClass* metaClass = fct_RetrieveMetaObject(className, kind, base, *lateTypes.begin(), framework, size);
    for (auto lateType = lateTypes.begin() + 1; lateType != lateTypes.end(); ++lateType)
        metaClass->SetExtensionOf(fct_FindMetaObject(*lateType));
    return metaClass;
}

ZOLMetaClass* ZOLRetrieveInterface(const IID& id, std::string_view name, const ZOLMetaClass* base,
                                   std::string_view framework)
{
    return ZOLDictionary::Get().DefineInterface(id, name, base, framework);
}

ZOLMetaClass* fct_FindMetaObject(std::string_view name)
{
    return ZOLDictionary::Get().FindOrReserve(name);
}

ZOLMetaClass* ZOLDeclareLateType(std::string_view name, std::string_view parent)
{
    return ZOLDictionary::Get().DefineLateType(name, parent);
}
