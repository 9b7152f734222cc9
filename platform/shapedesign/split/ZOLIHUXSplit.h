#pragma once

// Split and trim features, and what their builds have to say. The stand-in cuts straight lines only.

#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLISpecObject.h"

#include <utility>
#include <vector>

/// The end of a line that stays.
enum class ZOLKeptSide { Start = 0, End = 1 };

/// A line, cut where another element first meets it.
class ZOL_API ZOLIHUXSplit : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXSplit, ZOLBaseUnknown);

    virtual ZOLISpecObject_var GetElementToCut() const = 0;
    virtual void SetElementToCut(const ZOLISpecObject_var& element) = 0;
    virtual void SetCuttingElement(const ZOLISpecObject_var& element) = 0;
    virtual void SetKeptSide(ZOLKeptSide side) = 0;
};
ZOL_HANDLE(ZOLIHUXSplit);

/// Two lines that cut each other; the start of the first and the end of the second stay.
class ZOL_API ZOLIHUXTrim : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXTrim, ZOLBaseUnknown);

    virtual void SetElements(const ZOLISpecObject_var& first, const ZOLISpecObject_var& second) = 0;
};
ZOL_HANDLE(ZOLIHUXTrim);

/// Features without inputs or a father.
ZOL_API ZOLIHUXSplit_var ZOLCreateSplit(const ZOLIContainer_var& container);
ZOL_API ZOLIHUXTrim_var ZOLCreateTrim(const ZOLIContainer_var& container);

/// Why a build failed, or what it warns of. Its members may be read and set directly, as well as through the getters.
class ZOLGmoBuildDiagnosisDataSplitTrim
{
public:
    using Bodies = std::vector<ZOLBody_var>;
    using Objects = std::vector<ZOLGeoObject_var>;

    ZOLGmoBuildDiagnosisDataSplitTrim() = default;
    /// A failure.
    ZOLGmoBuildDiagnosisDataSplitTrim(Bodies inError, Bodies context)
        : bodies(std::move(inError)), contextBodies(std::move(context))
    {}
    /// A warning.
    ZOLGmoBuildDiagnosisDataSplitTrim(ZOLString key, ZOLString catalogue, Objects topObjects)
        : messageKey(std::move(key)), messageCatalogue(std::move(catalogue)), topObjects(std::move(topObjects))
    {}

    bool IsAWarning() const { return !messageKey.IsEmpty(); }

    const Bodies& GetBody() const { return bodies; }
    const Bodies& GetContextBody() const { return contextBodies; }
    std::pair<ZOLString, ZOLString> GetMessageW() const { return {messageKey, messageCatalogue}; }
    const Objects& GetTopObjects() const { return topObjects; }

    /// Of a failure: the bodies at fault, and those they were to meet.
    Bodies bodies;
    Bodies contextBodies;

    /// Of a warning: the key and the catalogue of its message, and the bodies and cells that it is about.
    ZOLString messageKey;
    ZOLString messageCatalogue;
    Objects topObjects;
};

/// A diagnosis is no part of the model: it is neither printed nor undone.
class ZOL_API ZOLIHUXBuildDiagnosis : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXBuildDiagnosis, ZOLBaseUnknown);

    /// That of the last build; null when it had nothing to say, or was cleared.
    virtual const ZOLGmoBuildDiagnosisDataSplitTrim* GetDiagnosis() const = 0;
    virtual void ClearDiagnosis() = 0;
};
ZOL_HANDLE(ZOLIHUXBuildDiagnosis);
