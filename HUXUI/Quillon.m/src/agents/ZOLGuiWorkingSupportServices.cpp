/*
 * Looks up the working context for the agents: the current working support, reached from the
 * container through its set, or the plane of an enclosing 2D section. A missing link on the way to
 * the working support gives null, so callers test the result.
 */
#include "agents/ZOLGuiWorkingSupportServices.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/editor/ZOLISpecImportManager.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

void ZOLGuiGetCurrentWorkingSupportSet(const ZOLISpecObject_var& feature, ZOLIHUXWorkingSupportSet_var& set)
{
    const ZOLIHUXWorkingSupportFactory_var factory =
        feature ? feature->GetFeatContainer() : ZOLGuiBasicUtilitiesServices::GetCurrentContainer();
    // Asking without creation keeps this a pure query: a container that has no set does not gain
    // one.
    set = factory ? factory->GetWorkingSupportSet(/*create=*/false) : nullptr;
}

void ZOLGuiGetCurrentWorkingSupport(const ZOLISpecObject_var& feature, ZOLIHUXWorkingSupport_var& support)
{
    ZOLIHUXWorkingSupportSet_var set;
    ZOLGuiGetCurrentWorkingSupportSet(feature, set);
    support = set ? set->GetCurrent() : nullptr;
}

bool IsAnActiveWorkingSupport()
{
    ZOLIHUXWorkingSupport_var support;
    ZOLGuiGetCurrentWorkingSupport(nullptr, support);
    // A working support that has no support object of its own does not count as active.
    return support && support->GetSupport();
}

void ZOLGuiGet2DViewSectionViewPlane(ZOLISpecObject_var& plane)
{
    const ZOLIPrtPart_var part = QuillonServices::GetCurrentPart();
    if (!part)
        return;
    // Climbs from the current feature through its fathers, so the innermost section wins. If there
    // is none, plane keeps its former value, and callers have to pass in an empty one to tell.
    for (ZOLISpecObject_var feature = part->GetCurrentFeature(); feature; feature = feature->GetFather()) {
        if (const ZOLIHUX2DViewSection_var section = feature) {
            plane = section->GetPlane();
            return;
        }
    }
}

ZOLStatus IsWorkingSupportUsableWithLinearityRules(const ZOLIHUXWorkingSupport_var& support)
{
    const ZOLISpecImportManager_var imports = QuillonServices::GetCurrentPart();
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    const ZOLPathElement_var workingPath = ZOLGuiBasicUtilitiesServices::GetWorkingPathFrmEditor();
    if (!support || !imports || !editor || !workingPath)
        return kFail;

    // The first of the two that yields a path decides. The origin is tried only when the support
    // gives no path, not when the support's import is refused.
    for (const ZOLIBuildPath_var builder : {support->GetSupport(), support->GetOrigin()}) {
        ZOLPathElement_var path;
        if (!builder || Failed(builder->ExtractPathElement(workingPath.Get(), path)) || !path)
            continue;
        ZOLBaseUnknown_var reference;
        ZOLUnicodeString reason;
        const ZOLStatus status =
            imports->CheckImport(*path, *workingPath, editor->GetUIActiveObject(), reference, reason);
        // A check that succeeds but names no reference still counts as a failure.
        return Succeeded(status) && reference ? kOk : kFail;
    }
    return kFail;
}

void ZOLHUXGridVisuModify(const ZOLIHUXWorkingSupport_var& support, const ZOLISpecObject_var& feature)
{
    // The event is sent from the feature and names the support as what was modified. A null
    // feature skips only this step, and the support is still redrawn.
    if (const ZOLIModelEvents_var events = feature)
        events->Dispatch(ZOLModify(support));
    if (const ZOLIRedrawEvent_var node = support)
        node->Redraw();
}
