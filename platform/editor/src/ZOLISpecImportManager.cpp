/*
 * Decides whether a picked path may be referenced from the part being edited, and gives either the
 * feature to reference or the reason for refusing it. `reference` is set only once the checks have
 * passed.
 */
#include "platform/editor/ZOLISpecImportManager.h"

#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIPrtPart.h"

namespace {

class ImportManager : public ZOLExtension<ZOLISpecImportManager, ZOLFeature>
{
public:
    ZOLStatus CheckImport(const ZOLPathElement& path, const ZOLPathElement& workingPath,
                          const ZOLPathElement& activeObject, ZOLBaseUnknown_var& reference,
                          ZOLUnicodeString& reason) const override
    {
        const ZOLISpecObject_var feature = path.Find<ZOLISpecObject>();
        // Two conditions on the place: the feature lies inside this part, and this part is on the
        // working path.
        if (!feature || !ZOLFeature::Of(feature)->IsInside(Self()) || !workingPath.FindElement(&Self())) {
            reason = "The element is not in the part being edited.";
            return kFail;
        }
        if (ComesAfterFeatureInWork(feature)) {
            reason = "The element comes after the feature in work.";
            return kFail;
        }
        const ZOLISpecObject_var edited = activeObject.Find<ZOLISpecObject>();
        // Links are checked only when the active object is a geometric feature. `CheckLink` is
        // handed `reason` to explain its own refusal.
        if (edited && edited->IsSubTypeOf(ZOLBaseTypes::kGeometricFeature) &&
            Failed(ZOLMmrOrderingServices::CheckLink(edited, feature, &reason)))
            return kFail;
        reference = feature;
        return kOk;
    }

private:
    bool ComesAfterFeatureInWork(const ZOLISpecObject_var& feature) const
    {
        int position = 0;
        const ZOLISpecObject_var inWork = ZOLIPrtPart_var(&Self())->GetCurrentFeature();
        // The feature in work itself, at position 0, does not come after. Neither does a feature
        // whose position cannot be compared, so a failed comparison refuses nothing here.
        return Succeeded(ZOLMmrOrderingServices::ComparePosition(feature, inWork, position)) && position > 0;
    }
};

const ZOLExtensionRow<ImportManager> importManagerRow{ZOLBaseTypes::kPart};

} // namespace
