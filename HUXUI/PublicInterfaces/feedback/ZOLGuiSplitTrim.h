#pragma once

#include "Quillon.h"

#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLISpecObject.h"

#include <memory>

class ZOLGmoBuildDiagnosisDataSplitTrim;
class ZOLGuiBagRep;
class ZOLGuiBodyInErrorSymbol;
class ZOLPathElement;

/// A member of a split or trim command. It remembers where the user picked each element, so that the command can find
/// the piece that was meant, and it shows what the feature's last build had to say. What it shows and the temporary
/// bodies of the picks go when it dies.
class QUILLON_API ZOLGuiSplitTrim
{
public:
    /// The feature is a split, a trim, or a multi-selection of those.
    explicit ZOLGuiSplitTrim(const ZOLISpecObject_var& feature = nullptr);
    virtual ~ZOLGuiSplitTrim();
    ZOLGuiSplitTrim(const ZOLGuiSplitTrim&) = delete;
    ZOLGuiSplitTrim& operator=(const ZOLGuiSplitTrim&) = delete;

    virtual void SetFeature(const ZOLISpecObject_var& feature) { _Feature = feature; }

    /// Removes what is shown, and clears the diagnoses of the feature.
    virtual void CleanBuildDiagnosis();
    /// `status` is that of the update. A failure shows the bodies at fault and their context; a warning opens its
    /// message and shows what it is about.
    virtual void VisualizeBuildDiagnosisData(ZOLStatus status);

    /// Projects the point onto the element, along the direction if that is a surface, and keeps the result in place
    /// of the element's last pick. A projection that is not one point changes nothing.
    void StorePickingInformation(const ZOLISpecObject_var& element, const ZOLMathPoint& point,
                                 const ZOLMathDirection* direction);
    /// The same for a pick in the viewer; any other path is passed over.
    void StorePickingInformation(const ZOLISpecObject_var& element, const ZOLPathElement* path);

    /// Whether the point at which `picked` was picked lies on the candidate. Fails when it never was.
    ZOLStatus IsSpecUnderPickingSpec(const ZOLISpecObject_var& candidate, const ZOLISpecObject_var& picked,
                                     bool& under) const;
    bool IsValidPointToRemoveKeep(const ZOLISpecObject_var& element) const;

private:
    using Symbol = ZOLSysWeakRef<ZOLGuiBodyInErrorSymbol>;

    void KeepPick(const ZOLISpecObject_var& element, ZOLBody* body);
    void ShowFailure(const ZOLGmoBuildDiagnosisDataSplitTrim& diagnosis);
    void ShowWarning(const ZOLGmoBuildDiagnosisDataSplitTrim& diagnosis);
    void RemoveFeedback();

    ZOLISpecObject_var _Feature;
    Symbol _ErrorSymbol;
    Symbol _ContextSymbol;
    std::unique_ptr<ZOLGuiBagRep> _TopologyBag;
    ZOLListValZOLISpecObject_var _PickedElements;
    ZOLList<ZOLBody_var> _PickingBodies; ///< at the indices of their elements
};
