#pragma once

#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLTransactions.h"

#include <string>

/// An open part document, current from its construction. A new one holds the part "Part1", with the planes
/// "xy plane", "yz plane" and "zx plane", the empty body "PartBody", and "Geometrical Set.1", which is in work.
///
/// Closing it empties every feature, so handles that outlive it stay safe and keep nothing else alive.
class ZOL_API ZOLDocument
{
public:
    ZOLDocument();
    ~ZOLDocument();
    ZOLDocument(const ZOLDocument&) = delete;
    ZOLDocument& operator=(const ZOLDocument&) = delete;

    const ZOLIContainer_var& GetContainer() const { return _Container; }
    ZOLISpecObject_var GetPart() const;
    ZOLTransactions& GetTransactions() const { return _Container->GetTransactions(); }
    ZOLISpecObject_var Find(const ZOLUnicodeString& alias) const { return _Container->FindFeature(alias); }

    /// The whole part as text, so that two states can be compared.
    std::string Print() const;

private:
    ZOLIContainer_var _Container;
};

/// A feature and all that it holds, a line for each: alias, type, attributes, properties and the state of its result.
ZOL_API std::string ZOLPrint(const ZOLISpecObject_var& feature);
