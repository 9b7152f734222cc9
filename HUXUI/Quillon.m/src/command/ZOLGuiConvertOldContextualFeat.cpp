/*
 * Converts the old contextual features of the current part in one go, with no dialog states.
 * Activate locks the undo/redo transactions, runs the conversion, unlocks them and asks for the
 * command's own destruction. An information panel appears only when the conversion succeeds.
 */
#include "ZOLGuiConvertOldContextualFeat.h"

#include "command/ZOLHUXUIPanelInfo.h"

#include "platform/command/ZOLCommandGlobalUndo.h"
#include "platform/core/ZOLError.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

namespace {

constexpr const char* kName = "ZOLGuiConvertOldContextualFeat";

void ConvertCurrentPart()
{
    const ZOLIPrtContainer_var container = ZOLGuiBasicUtilitiesServices::GetCurrentContainer();
    // Without a current container there is no part, and the command ends without a message.
    const ZOLISpecObject_var part = container ? container->GetPart() : nullptr;
    int count = 0;
    ZOLListValZOLUnicodeString names;
    // No pointer to the panel is kept, because it requests its own destruction when the user
    // closes it.
    if (part && Succeeded(ZOLGmoConvertContextual::ConvertOldContextualFeatures(part, count, names)))
        new ZOLHUXUIPanelInfo(ZOLMsgCatalog::BuildMessage(kName, "Warning"), ZOLApplicationFrame::FindMainWindow());
}

} // namespace

ZOLBaseUnknown* fctCreateZOLGuiConvertOldContextualFeat()
{
    return new ZOLGuiConvertOldContextualFeat;
}

ZOLGuiConvertOldContextualFeat::ZOLGuiConvertOldContextualFeat()
    : ZOLHUXUIStateCommand(kName, 0, ZOLCommandMode::Normal)
{}

StatusChange ZOLGuiConvertOldContextualFeat::Activate(ZOLCommand*, ZOLNotification*)
{
    if (Succeeded(ZOLAfrLockUndoRedoTransactions())) {
        // Catching the error here lets control reach the unlock below; otherwise a ZOLError would
        // leave the transactions locked.
        try {
            ConvertCurrentPart();
        } catch (const ZOLError&) {
            // The features that are left keep working the old way.
        }
        ZOLAfrUnlockUndoRedoTransactions();
    }
    RequestDelayedDestruction();
    return StatusChange::Completed;
}
