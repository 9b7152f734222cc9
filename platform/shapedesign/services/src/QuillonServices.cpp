/*
 * Answers the commands' questions about the current document and carries out small operations on
 * its features, mostly by converting a handle to the interface that is needed and testing for
 * null. The container and the editor are looked up afresh on each call, so nothing is kept between
 * calls. Changes of visibility go through `SetHidden`, which tells the views only of real changes.
 */
#include "platform/shapedesign/services/QuillonServices.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <unordered_set>

ZOLGeoFactory* QuillonServices::GetCurrentGeoFactory()
{
    const ZOLIContainer_var container = ZOLIContainer::GetCurrent();
    return container ? container->GetGeoFactory() : nullptr;
}

ZOLIHUXFactory_var QuillonServices::GetCurrentHUXFactory()
{
    return ZOLIContainer::GetCurrent();
}

ZOLISpecObject_var QuillonServices::GetCurrentPart()
{
    const ZOLIPrtContainer_var container = ZOLIContainer::GetCurrent();
    return container ? container->GetPart() : nullptr;
}

ZOLStatus QuillonServices::Remove(const ZOLISpecObject_var& feature)
{
    // The caller's handle may be one that a listener clears.
    const ZOLISpecObject_var removed = feature;
    // Listeners hear of the removal before it happens, while the feature is still in the model. A
    // null feature skips this, and the call below reports the failure.
    if (removed)
        ZOLIModelEvents_var(removed)->Dispatch(ZOLDelete(removed));
    return ZOLGmoUtilitiesServices::Remove(removed);
}

ZOLStatus QuillonServices::DefineInWorkObject(const ZOLISpecObject_var& feature)
{
    const ZOLIMechanicalFeature_var mechanical = feature;
    const ZOLIPrtManagement_var part = mechanical ? mechanical->GetPart() : nullptr;
    if (!part)
        return kFail;
    part->DefineInWorkObject(feature);
    return kOk;
}

bool QuillonServices::ZOLHUXUIIsInNoPick(const ZOLISpecObject_var& feature)
{
    const ZOLIVisProperties_var properties = feature;
    return properties && properties->IsNoPick();
}

bool QuillonServices::ZOLHUXUIIsInNoShow(const ZOLISpecObject_var& feature)
{
    const ZOLIVisProperties_var properties = feature;
    return properties && properties->IsHidden();
}

ZOLStatus QuillonServices::SetHidden(const ZOLISpecObject_var& feature, bool hidden)
{
    const ZOLIVisProperties_var properties = feature;
    if (!properties)
        return kFail;
    // The state is already right, so this succeeds without an event.
    if (properties->IsHidden() == hidden)
        return kOk;
    properties->SetHidden(hidden);
    ZOLIModelEvents_var(feature)->Dispatch(ZOLModifyShowAttribut(feature, hidden ? kHidden : kShown));
    return kOk;
}

ZOLStatus QuillonServices::ZOLHUXUINoShowParent(const ZOLISpecObject_var& feature)
{
    // The status returned is that of the feature itself, not of its support.
    if (const ZOLIMfBRep_var subElement = feature)
        SetHidden(subElement->GetSupport(), true);
    return SetHidden(feature, true);
}

ZOLStatus QuillonServices::ManageContextualFeatureVisu(const ZOLISpecObject_var& feature, bool hide)
{
    ZOLListValZOLISpecObject_var children;
    const ZOLStatus status = ZOLGmoMecModServices::GetContextualChildren(feature, children);
    // The status tells whether the children could be listed; a child that can't be hidden or shown
    // does not change it.
    for (const ZOLISpecObject_var& child : children) {
        SetHidden(child, hide);
        if (const ZOLIHUXContextualVisu_var visu = child)
            hide ? visu->UnsetContextualVisu() : visu->SetContextualVisu();
    }
    return status;
}

// Walks from the candidate back through its inputs and fails on reaching anything inside the
// group. If the candidate uses P, and P uses a child of the group, the third step finds that
// child; accepting the candidate would make the group depend on itself.
ZOLStatus QuillonServices::CheckMultioutput(const ZOLBaseUnknown_var& object, const ZOLISpecObject_var& feature)
{
    const ZOLFeature_var candidate = object;
    if (!candidate || !feature)
        return kFail;
    const ZOLFeature& group = *ZOLFeature::Of(feature);
    ZOLListValZOLISpecObject_var open{candidate};
    std::unordered_set<const ZOLFeature*> seen;
    // The list grows during the walk, so it is read by index and its size is tested anew each
    // time.
    for (int index = 1; index <= open.Size(); ++index) {
        const ZOLFeature* each = ZOLFeature::Of(open[index]);
        if (each->IsInside(group))
            return kFail;
        // Inputs shared by several features may be listed more than once, but are expanded once,
        // which also bounds the walk.
        if (seen.insert(each).second)
            open.AppendAll(each->ListInputs());
    }
    return kOk;
}

ZOLIContainer_var ZOLGuiBasicUtilitiesServices::GetCurrentContainer()
{
    return ZOLIContainer::GetCurrent();
}

ZOLIHUXPrivateFactory_var ZOLGuiBasicUtilitiesServices::GetCurrentHUXPrivateFactory()
{
    return ZOLIContainer::GetCurrent();
}

ZOLPathElement_var ZOLGuiBasicUtilitiesServices::GetWorkingPathFrmEditor()
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    return editor ? editor->GetWorkingPath() : nullptr;
}

void ZOLGuiBasicUtilitiesServices::SetWorkingPath(const ZOLPathElement* path)
{
    if (ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor())
        editor->SetWorkingPath(path);
}
