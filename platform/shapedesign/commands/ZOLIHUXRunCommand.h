#pragma once

#include "platform/command/ZOLDialogAgent.h"

class ZOLHUXUIStateCmdInfo;
ZOL_HANDLE(ZOLIContainer);
ZOL_HANDLE(ZOLISpecObject);

/// Makes the commands of one feature type. A command library offers it as an extension of the type:
///
///     const ZOLExtensionRow<OffsetRunCommand> row{"HUXOffset"};
///
/// The type can then be created through the container's factory and from a field's menu, and edited by a double click.
/// The extension is also asked while there is no feature yet, so it must not use its component.
class ZOL_API ZOLIHUXRunCommand : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLIHUXRunCommand, ZOLBaseUnknown);

    /// The information may be null. Both return null to decline; the new command belongs to the host.
    virtual ZOLCommand* Creation(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                 ZOLCommandMode mode) = 0;
    virtual ZOLCommand* Edit(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                             ZOLCommandMode mode) = 0;
};
ZOL_HANDLE(ZOLIHUXRunCommand);

// Each answers null when no library has such a command. Types are not tied to a container in the stand-in, so it has
// no use for that argument.

/// By start-up name, which is the feature's late type.
ZOL_API ZOLIHUXRunCommand_var GetZOLIHUXRunCommandInterface(const ZOLUnicodeString& startUpName,
                                                            const ZOLIContainer_var& container);
/// By the name of a class that can be instantiated, or else from the feature, which may be null.
ZOL_API ZOLIHUXRunCommand_var GetZOLIHUXRunCommandInterface(const char* className, const ZOLISpecObject_var& feature,
                                                            const ZOLIContainer_var& container);
ZOL_API ZOLIHUXRunCommand_var GetZOLIHUXRunCommandInterface(const ZOLISpecObject_var& feature);
