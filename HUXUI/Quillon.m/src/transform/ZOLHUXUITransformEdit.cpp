/*
 * Opens the edit command for a transformation picked by its path. The general edit adapter is
 * asked first; only if it gives no command is the feature looked up and passed to GiveEditCommand.
 */
#include "transform/ZOLHUXUITransformEdit.h"

#include "platform/shapedesign/multiselection/ZOLIHUXMultiSelServices.h"
#include "platform/shapedesign/services/QuillonServices.h"

ZOL_IMPLEMENT_CLASS(ZOLHUXUITransformEdit, ZOLExtIEdit);

ZOLCommand* ZOLHUXUITransformEdit::Activate(ZOLPathElement* path)
{
    if (ZOLCommand* command = ZOLHUXUIEditAdapter::Activate(path))
        return command;

    ZOLISpecObject_var feature;
    ZOLCommand* errorCommand = nullptr;
    if (Failed(ZOLHUXUIEditMultiOutputServices::GetErrorCommandOrFeatureToEdit(this, path, GiveEditName(), feature,
                                                                               errorCommand))) {
        // The caller receives null and could not release this command, so it is disposed of here.
        if (errorCommand)
            errorCommand->RequestDelayedDestruction();
        return nullptr;
    }
    // An error command takes precedence over the feature; with neither, the result is null.
    if (errorCommand || !feature)
        return errorCommand;
    ZOLGuiBasicUtilitiesServices::SetWorkingPath(path);
    return GiveEditCommand(feature);
}
