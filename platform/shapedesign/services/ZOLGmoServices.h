#pragma once

// The modelling services that work on features. Those that work on bodies are in ZOLGmoUtilitiesBody.h.

#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIPrtPart.h"

namespace ZOLGmoUtilitiesServices {

/// A sub-element is named with its feature, as in "Extrude.1\Edge.2". Empty for null.
ZOL_API ZOLUnicodeString GetSpecDisplayName(const ZOLISpecObject_var& feature);

/// Raises nothing. The stand-in has no use for the last two arguments.
ZOL_API ZOLStatus Update(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& domain = nullptr,
                         bool silent = false);

/// Removes the feature, and its contextual inputs that nothing else uses, unless the settings say that those stay. The
/// features that still use it, or a feature that it holds, lose that input: their update fails for want of it until
/// they are given another, and no feature of the part refers to what has been removed.
ZOL_API ZOLStatus Remove(const ZOLISpecObject_var& feature);
ZOL_API void RemoveIfUnusedContextual(const ZOLISpecObject_var& feature);

/// Makes the users of `feature` use `replacement`; see also `ZOLIOrientationFlag`.
ZOL_API ZOLStatus Replace(const ZOLISpecObject_var& feature, const ZOLISpecObject_var& replacement,
                          bool removeReplaced = false);

ZOL_API bool IsFeatureInShapeBody(const ZOLISpecObject_var& feature);

/// Shows the feature among the inputs of its set when that is folded into a group. The stand-in folds no set, so
/// every feature already shows.
inline void ManageAsGroupInput(const ZOLISpecObject_var& /*feature*/) {}

/// Gives the target the source's property "ResizedBox", the size at which the user had an unbounded element drawn;
/// kFalse when there is none.
ZOL_API ZOLStatus ReportBoundingBox(const ZOLISpecObject_var& source, const ZOLISpecObject_var& target);

} // namespace ZOLGmoUtilitiesServices

namespace ZOLGmoMecModServices {

/// Appends the contextual inputs of the feature, or of the children of a multi-selection; with `recursive`, theirs
/// too.
ZOL_API ZOLStatus GetContextualChildren(const ZOLISpecObject_var& feature, ZOLListValZOLISpecObject_var& children,
                                        bool recursive = false);
/// Appends the internal elements that are not parameters.
ZOL_API ZOLStatus GetInternalMechanicalChildren(const ZOLISpecObject_var& feature,
                                                ZOLListValZOLISpecObject_var& children);

} // namespace ZOLGmoMecModServices

namespace ZOLMecModServices {

ZOL_API bool IsShapeBody(const ZOLISpecObject_var& tool);
ZOL_API bool IsAnHybridTool(const ZOLISpecObject_var& tool);
ZOL_API bool IsPrivateHUXTool(const ZOLISpecObject_var& tool);

} // namespace ZOLMecModServices

namespace ZOLGmoUtilitiesHUXTool {

/// The tool in work when the workbench may create in it; a body of solids counts unless `setsOnly`. Otherwise the
/// part's last geometrical set, made if need be with `create`, and put in work with `makeCurrent`.
ZOL_API ZOLISpecObject_var GetCurrentHUXTool(const ZOLIContainer_var& container, bool setsOnly = true,
                                             bool create = true, bool makeCurrent = true);

} // namespace ZOLGmoUtilitiesHUXTool

namespace ZOLGmoUtilitiesCCP {

/// Copies a feature in its own container, so the stand-in has no use for `container`. The copy becomes the last
/// child of `target`, if there is one. With `shareParameters` it refers to the source's internal elements, and those
/// that the source held go to the target.
ZOL_API ZOLStatus DuplicateSpec(const ZOLISpecObject_var& target, const ZOLISpecObject_var& source,
                                const ZOLIContainer_var& container, ZOLISpecObject_var& copy, bool shareParameters);

} // namespace ZOLGmoUtilitiesCCP

namespace ZOLGmoDatumServices {

/// Marks a feature as one that is to become a datum, or not. A datum stays one whatever its mark.
ZOL_API ZOLStatus SetDatum(const ZOLISpecObject_var& feature, bool datum);
ZOL_API bool IsDatum(const ZOLISpecObject_var& feature);

} // namespace ZOLGmoDatumServices

namespace ZOLGmoConvertContextual {

/// Marks the newer way those features that are marked contextual the older way, and gives their number and names.
ZOL_API ZOLStatus ConvertOldContextualFeatures(const ZOLISpecObject_var& part, int& count,
                                               ZOLListValZOLUnicodeString& names);

} // namespace ZOLGmoConvertContextual

/// What the running command has told the modeller about the feature that it edits.
namespace ZOLGmoInputDescriptionSwitch {

/// The feature is not kept alive.
ZOL_API void SetCurrentEditedFeature(const ZOLISpecObject_var& feature);
ZOL_API ZOLISpecObject_var GetCurrentEditedFeature();
/// 1 while a command works on solid features, else 0. The stand-in describes inputs alike in both modes.
ZOL_API void SetModeOfInputDescription(int mode);
ZOL_API int GetModeOfInputDescription();

} // namespace ZOLGmoInputDescriptionSwitch

/// Holds the diagnoses that builds leave for the running command.
namespace ZOLGmoBuildDiagnosisAdapt {

ZOL_API void AddDiagnosisToCollector(const ZOLISpecObject_var& feature, const ZOLBaseUnknown_var& diagnosis);
ZOL_API ZOLBaseUnknown_var GetDiagnosisFromCollector(const ZOLISpecObject_var& feature);
ZOL_API void RemoveAllDiagnosesFromCollector();

} // namespace ZOLGmoBuildDiagnosisAdapt

class ZOL_API ZOLIMmiSetServices : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIMmiSetServices, ZOLBaseUnknown);

    /// kOk when the feature's tool is a shape body or a body of solids, kFalse otherwise.
    virtual ZOLStatus IsInOrderedSet(const ZOLISpecObject_var& feature) const = 0;
    /// kOk when the feature is itself a set or a body, kFalse otherwise.
    virtual ZOLStatus IsASet(const ZOLISpecObject_var& feature) const = 0;
};
ZOL_HANDLE(ZOLIMmiSetServices);

namespace ZOLMmiImplementServicesAccess {
ZOL_API ZOLStatus CreateMmiSetServices(ZOLIMmiSetServices_var& services);
} // namespace ZOLMmiImplementServicesAccess

namespace ZOLHUXListConvertUtilities {
ZOL_API void ConvertList_From_ZOLISpecObject_To_ZOLIMmiMechanicalFeature(const ZOLListValZOLISpecObject_var& from,
                                                                         ZOLListValZOLIMmiMechanicalFeature_var& to);
} // namespace ZOLHUXListConvertUtilities
