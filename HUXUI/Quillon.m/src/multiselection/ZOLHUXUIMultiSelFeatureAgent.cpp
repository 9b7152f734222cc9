/*
 * Restricts what a user can pick as input of a multi-selection, so that the group, the sets around
 * it and, on request, points are kept out. PrecheckPath judges a path as it is picked, after the
 * base agent has accepted it, and GetListOfValues filters the values already gathered. Without a
 * _MultiSelFeature both hand back the base agent's answer unchanged.
 */
#include "multiselection/ZOLHUXUIMultiSelFeatureAgent.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <algorithm>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIMultiSelFeatureAgent, ZOLHUXUIFeatureAgent);

namespace {

constexpr const char* kPointKinds[] = {"ZOLIMfPoint", "ZOLPoint", "ZOLIMfZeroDimResult"};

bool ContainsPoint(const ZOLPathElement& path)
{
    return std::ranges::any_of(kPointKinds, [&](const char* kind) { return static_cast<bool>(path.GetSubPath(kind)); });
}

// The path leaves the editor's own set as well as the values, or the two would disagree; without a
// current editor the values alone are changed.
void RemovePathElementFromSO(ZOLSO& values, ZOLPathElement* path)
{
    if (const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor())
        editor->GetHSO()->RemoveElement(path);
    values.RemoveElement(path);
}

} // namespace

ZOLHUXUIMultiSelFeatureAgent::ZOLHUXUIMultiSelFeatureAgent(const ZOLISpecObject_var& multiSel, const ZOLString& name,
                                                           bool excludePoints, const char* type,
                                                           ZOLDlgEngBehavior behavior, unsigned featurization,
                                                           const ZOLBaseUnknown_var& support,
                                                           ZOLImplicitSelection implicit, ZOLConnexSelection connex,
                                                           unsigned supportType)
    : ZOLHUXUIPrivateFeatureAgent(name, type, behavior, featurization, support, implicit, connex, supportType,
                                  ZOLContextualCreation::Off),
      _MultiSelFeature(multiSel), _ExcludePoints(excludePoints)
{}

ZOLPathElement_var ZOLHUXUIMultiSelFeatureAgent::PrecheckPath(ZOLPathElement* path)
{
    ZOLPathElement_var kept = ZOLHUXUIPrivateFeatureAgent::PrecheckPath(path);
    if (!_MultiSelFeature || !kept)
        return kept;
    if (IsOrHoldsMultiSel(kept->GetLeaf())) {
        // Refusing the path also forgets the held feature, which would otherwise still count in
        // the next check.
        _HeldFeature = nullptr;
        return nullptr;
    }
    if (!_ExcludePoints || _HeldFeature)
        return kept;
    // An earlier kind may already have refused the path, so kept is tested again on each turn.
    for (const char* kind : kPointKinds)
        if (const ZOLPathElement_var pointPath = kept ? kept->GetSubPath(kind) : nullptr)
            kept = RemovePathOfPointElements(kept, *pointPath);
    return kept;
}

bool ZOLHUXUIMultiSelFeatureAgent::IsOrHoldsMultiSel(ZOLBaseUnknown* element) const
{
    if (!element)
        return false;
    const ZOLIHUXMultiSel_var picked = element;
    // What is picked counts if it is a multi-selection itself; otherwise the held feature is
    // compared instead.
    if ((picked ? picked : ZOLIHUXMultiSel_var(_HeldFeature)) == _MultiSelFeature)
        return true;

    const ZOLIBuildPath_var builder = _MultiSelFeature;
    const ZOLPathElement_var workingPath = ZOLGuiBasicUtilitiesServices::GetWorkingPathFrmEditor();
    ZOLPathElement_var path;
    ZOLIMmiSetServices_var sets;
    // The second test refuses a set that lies on the path from the working path to the
    // multi-selection.
    return builder && workingPath && Succeeded(builder->ExtractPathElement(workingPath.Get(), path)) && path &&
           path->FindElement(element) && Succeeded(ZOLMmiImplementServicesAccess::CreateMmiSetServices(sets)) &&
           sets->IsASet(element) == kOk;
}

// A leaf that is no feature is cut from the path and the rest is kept. A point feature with a
// father refuses the whole path, unless it is a direct result of the multi-selection; one without
// a father leaves the path as it is.
ZOLPathElement_var ZOLHUXUIMultiSelFeatureAgent::RemovePathOfPointElements(const ZOLPathElement_var& path,
                                                                           const ZOLPathElement& pointPath) const
{
    const ZOLISpecObject_var feature = pointPath.GetLeaf();
    if (!feature)
        path->RemoveElement(pointPath.GetLeaf());
    return feature && feature->GetFather() && !IsResult(feature) ? nullptr : path;
}

bool ZOLHUXUIMultiSelFeatureAgent::IsResult(const ZOLISpecObject_var& element) const
{
    return element && element->GetFather() == _MultiSelFeature;
}

ZOLSO* ZOLHUXUIMultiSelFeatureAgent::GetListOfValues()
{
    ZOLSO* values = ZOLHUXUIPrivateFeatureAgent::GetListOfValues();
    if (!_MultiSelFeature || !values)
        return values;
    // The loop removes from values, so it walks a copy.
    const std::vector<ZOLPathElement_var> paths(values->begin(), values->end());
    for (const ZOLPathElement_var& path : paths) {
        // A result may stand alone but not beside other values. The size is that of the copy, so
        // with two results selected both go, not just the first.
        const bool refused = IsResult(path->GetLeaf()) ? paths.size() > 1 : _ExcludePoints && ContainsPoint(*path);
        if (refused)
            RemovePathElementFromSO(*values, path.Get());
    }
    return values;
}
