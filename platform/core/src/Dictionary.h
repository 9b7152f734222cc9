#pragma once

#include "platform/core/ZOLDictionary.h"
#include "platform/core/host/ZOLInspection.h"
#include "platform/core/src/NameMap.h"

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

/// The component dictionary. It is never destroyed, since static objects of any library may use it as they die.
class ZOLDictionary
{
public:
    struct Row
    {
        const ZOLMetaClass* implementation;
        const ZOLMetaClass* interface;
        ZOLInterfaceCreator creator;
    };

    static ZOLDictionary& Get();

    ZOLMetaClass* FindOrReserve(std::string_view name);
    /// Whether a library has defined the class or given it a creation function: a name that is only extended, or
    /// that nothing knows, is not defined.
    bool Defines(std::string_view className) const;
    ZOLMetaClass* DefineClass(std::string_view name, ENUMTypeOfClass kind, const ZOLMetaClass* base,
                              std::string_view lateType, std::string_view framework, long size);
    ZOLMetaClass* DefineInterface(const IID& id, std::string_view name, const ZOLMetaClass* base,
                                  std::string_view framework);
    ZOLMetaClass* DefineLateType(std::string_view name, std::string_view parent);

    /// Enters an interface under its identifier; of two entries the later holds.
    void AddDictionary(const IID& id, const ZOLMetaClass* interface) { interfaces[id] = interface; }
    void AddRow(const Row& row);
    void AddExtension(const ZOLMetaClass* lateType, const ZOLMetaClass* extension);

    /// The row through which objects of the type answer the interface; that of the nearest base wins.
    const Row* FindRow(const ZOLMetaClass* type, const IID& id);

    struct HashGuid
    {
        size_t operator()(const ZOLGuid& id) const noexcept { return id.data1; }
    };

    NameMap<ZOLMetaClass*> metaClasses;
    NameMap<ZOLCreationFunction> creationFunctions;
    NameMap<ZOLCreationFunction> creationsByName;
    std::unordered_map<IID, const ZOLMetaClass*, HashGuid> interfaces;
    ZOLDictionaryCounts counts;

private:
    struct Type
    {
        std::vector<const Row*> rows;
        std::vector<const ZOLMetaClass*> extensions;
        std::unordered_map<IID, const Row*, HashGuid> answers;
        int answersVersion = 0;
    };

    void ReportSecondDefinition(const ZOLMetaClass& defined, std::string_view framework);
    const Row* SearchRow(const ZOLMetaClass* type, const IID& id);
    const Row* SearchOwnRows(const ZOLMetaClass* type, const IID& id);

    std::set<std::pair<std::string, std::string>, std::less<>> _ReportedDefinitions; ///< class and framework
    std::deque<Row> _Rows;
    std::unordered_map<const ZOLMetaClass*, Type> _Types;
    int _Version = 0; ///< changes with anything that could change an answer
};
