#pragma once

#include "platform/model/ZOLISpecObject.h"

#include <cstdint>

class ZOLGeoFactory;
class ZOLTransactions;

/// The features of one document. Its late type is "ZOLFeatCont"; the factories are extensions of it.
class ZOL_API ZOLIContainer : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIContainer, ZOLBaseUnknown);

    /// That of the document in which the user works; null when none is open.
    static ZOLIContainer_var GetCurrent();
    virtual void MakeCurrent() = 0;

    virtual ZOLGeoFactory* GetGeoFactory() const = 0;
    virtual ZOLTransactions& GetTransactions() = 0;

    /// The feature of the part that has this alias, or null.
    virtual ZOLISpecObject_var FindFeature(const ZOLUnicodeString& alias) const = 0;

    /// Grows with every change that could show, so a view that knows the last number knows whether it is stale.
    virtual std::uint64_t GetRevision() const = 0;
    /// Grows with every change of a feature's own data (attributes, children, result, place), undo and redo included,
    /// but not with events that only change how a feature is shown: whoever follows the model's content, not its look,
    /// is not made to look again for nothing.
    virtual std::uint64_t GetDataRevision() const = 0;
    /// Published by the container, with a `ZOLModelEvent` naming the feature, for each such change: undo and redo
    /// included, and every event dispatched through `ZOLIModelEvents`. It comes in mid-operation, so a subscriber only
    /// takes note and must not change the model.
    static const char* ChangeEvent() { return "ModelChanged"; }
};

class ZOL_API ZOLIPrtContainer : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIPrtContainer, ZOLBaseUnknown);

    /// Null once the document is closed.
    virtual ZOLISpecObject_var GetPart() const = 0;
};
ZOL_HANDLE(ZOLIPrtContainer);
