/*
 * Turns requests to create or edit a feature into commands. Creation starts from a command
 * description, edition from an existing feature; both also carry a name, behavior and mode. The
 * two classes mirror each other's methods, so a changed parameter usually concerns both.
 */
#pragma once

// The two extensions through which a feature container starts the workbench's commands.

#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"

class ZOLHUXUIFactoryExt : public ZOLIHUXUIFactory
{
    ZOL_DECLARE_CLASS(ZOLHUXUIFactoryExt);

    ZOLCommand* GetCreationCommand(const ZOLHUXUICmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                   ZOLCommandMode mode) override;
    ZOLCommand* GetEditionCommand(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                  ZOLCommandMode mode) override;
};

/// Forwards to the container's `ZOLIHUXUIFactory`.
class ZOLEHUXUseUIFactory : public ZOLIHUXUseUIFactory
{
    ZOL_DECLARE_CLASS(ZOLEHUXUseUIFactory);

    ZOLCommand* GetCreationCommand(const ZOLHUXUICmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                   ZOLCommandMode mode) override;
    // The feature arrives as a general handle, while the edition method of `ZOLIHUXUIFactory`
    // takes a `ZOLISpecObject_var`, so forwarding includes a handle conversion.
    ZOLCommand* GetEditionCommand(const ZOLBaseUnknown_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                  ZOLCommandMode mode) override;
};
