/*
 * Directs editing between a multi-selection group and its results: activating the group starts the
 * edit of its first child, while asking what to edit for a result gives the group.
 */
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSelServices.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/editor/ZOLIEdit.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"

namespace {

/// A group is edited by the command of its results.
class EditOfMultiSel : public ZOLExtension<ZOLIEdit>
{
    ZOLCommand* Activate(ZOLPathElement*) override
    {
        const ZOLIEdit_var first = ZOLIDescendants_var(&Self())->GetChildAtPosition(1);
        // The path is built anew to the child, since the one received was for the group. A first
        // child that is absent or not editable gives no command.
        return first ? first->Activate(ZOLPathTo(first.GetImpl()).Get()) : nullptr;
    }
};
const ZOLExtensionRow<EditOfMultiSel> editRow{kMultiSelType};

} // namespace

ZOLIHUXMultiSelServices_var ZOLCreateHUXMultiSelServices()
{
    return ZOLInstantiateComponent("ZOLEHUXMultiSelServices");
}

ZOLStatus ZOLHUXUIEditMultiOutputServices::GetErrorCommandOrFeatureToEdit(const ZOLBaseUnknown* editor,
                                                                          const ZOLPathElement*, const char*,
                                                                          ZOLISpecObject_var& feature, ZOLCommand*&)
{
    feature = editor;
    if (!feature)
        return kFail;
    // A feature whose father is not a multi-selection is itself the one to edit.
    if (const ZOLIHUXMultiSel_var group = feature->GetFather())
        feature = group;
    return kOk;
}
