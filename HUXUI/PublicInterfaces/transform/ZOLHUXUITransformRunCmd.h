#pragma once

#include "Quillon.h"

#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"

/// Base of the extension through which the feature container's factory starts a transformation command.
class QUILLON_API ZOLHUXUITransformRunCmd : public ZOLIHUXRunCommand
{
public:
    /// Creations without information share one default.
    ZOLCommand* Creation(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                         ZOLCommandMode mode) override;
    /// Declines a null feature.
    ZOLCommand* Edit(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                     ZOLCommandMode mode) override;

    /// Neither the feature nor the information is null.
    virtual ZOLCommand* CreateEditCommand(const ZOLISpecObject_var& feature, const ZOLString& name,
                                          ZOLDlgEngBehavior behavior, ZOLCommandMode mode) = 0;
    virtual ZOLCommand* CreateCreationCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name,
                                              ZOLDlgEngBehavior behavior, ZOLCommandMode mode) = 0;
};
