#pragma once

#include "Quillon.h"

#include "platform/dialog/ZOLDialog.h"
#include "platform/model/ZOLISpecObject.h"

class ZOLHUXUISelectorList;

/// What a `ZOLHUXUITransform` asks of its panel, classic or immersive. It is no component: the panel derives from it,
/// and the command borrows it through `GetPanel`. `ZOLHUXUITransformPanel` has most of the operations ready.
class QUILLON_API ZOLIHUXUITransformPanel
{
public:
    /// The field number that `SetHighlight` takes for the elements to transform.
    static constexpr int kElementsField = 1;

    virtual ~ZOLIHUXUITransformPanel() = default;

    /// The window over which errors are shown.
    virtual ZOLDialog* GetDialog() = 0;

    /// Marks the field that the next pick goes to, and ends that.
    virtual void SetHighlight(int field) = 0;
    virtual void SetHighlightSpecific(int /*field*/) {}
    virtual void ResetHighlight() = 0;
    virtual void ResetHighlightSpecific() {}

    virtual bool IsFeatureListEmpty() = 0;
    virtual void GetFeatureList(ZOLListValZOLISpecObject_var& features) = 0;
    /// Adds an element to transform; null empties the list.
    virtual void SetTransformedFeature(const ZOLISpecObject_var& feature) = 0;
    virtual ZOLHUXUISelectorList* GetHUXSelectorList() { return nullptr; }
    virtual void CloseElementsListPanel() = 0;

    virtual bool IsReplaceModeOn() = 0;
    /// From 1; 0 when none is chosen.
    virtual ZOLStatus GetLineToReplace(int& line) = 0;
    virtual void ReplaceFeature(const ZOLISpecObject_var& replaced, const ZOLISpecObject_var& replacement) = 0;

    virtual bool GetVolumeResult() = 0;
    virtual void SetVolumeResult(bool volume) = 0;

    virtual void SetResultFrameSensitivity(Sensitivity sensitivity) = 0;
    virtual void SetOkSensitivity(Sensitivity sensitivity) = 0;
    virtual void SetPreviewSensitivity(Sensitivity sensitivity) = 0;
};
