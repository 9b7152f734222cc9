#pragma once

#include "command/ZOLHUXUIStateCommand.h"

/// Converts the old contextual features of the current part, says so, and ends at once. The host creates it by name.
class ZOLGuiConvertOldContextualFeat : public ZOLHUXUIStateCommand
{
public:
    ZOLGuiConvertOldContextualFeat();

    StatusChange Activate(ZOLCommand* from, ZOLNotification* why) override;
    ZOLDlgDialog* GiveMyPanel() override { return nullptr; }
    ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kFail; }
};

extern "C" QUILLON_API ZOLBaseUnknown* fctCreateZOLGuiConvertOldContextualFeat();
