/*
 * Queues an action on a control, which is tested when the action runs.
 */
#include "workbench/window/Driver.h"

#include "workbench/user/User.h"

void Driver::Post(const ZOLSysWeakRef<ZOLDialog>& control, ZOLUserAction action)
{
    Post([control, action = std::move(action)](User& user) {
        if (control)
            user.Act(*control.Get(), action);
    });
}
