/*
 * Entry points that start a transform command, either to create a feature or to edit an existing
 * one, by forwarding to the class's own command makers.
 */
#include "transform/ZOLHUXUITransformRunCmd.h"

#include "platform/shapedesign/commands/ZOLHUXUIStateCmdInfo.h"

ZOLCommand* ZOLHUXUITransformRunCmd::Creation(ZOLHUXUIStateCmdInfo* info, const ZOLString& name,
                                              ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
{
    // Built on the first call and then shared by every later one.
    static ZOLHUXUIStateCmdInfo defaultInfo;
    return CreateCreationCommand(info ? info : &defaultInfo, name, behavior, mode);
}

ZOLCommand* ZOLHUXUITransformRunCmd::Edit(const ZOLISpecObject_var& feature, const ZOLString& name,
                                          ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
{
    // A null feature yields a null command, which callers must expect.
    return feature ? CreateEditCommand(feature, name, behavior, mode) : nullptr;
}
