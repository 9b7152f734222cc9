#pragma once

#include "platform/core/ZOLNotification.h"

/// Sent to a running command, it cancels the command.
ZOL_NOTIFICATION(ZOLNotifyCancel);

/// Tells `Activate` whether the command begins or resumes.
class ZOL_API ZOLStateActivateNotification : public ZOLNotification
{
    ZOL_DECLARE_CLASS(ZOLStateActivateNotification);

    enum class Type { Begin = 0, Resume = 1 };

    explicit ZOLStateActivateNotification(Type type) : _Type(type) {}
    Type GetType() const { return _Type; }

private:
    Type _Type;
};

/// Tells `Cancel` whether the command reached its end or was given up, in which case its changes are to be undone.
class ZOL_API ZOLStateCancelNotification : public ZOLNotification
{
    ZOL_DECLARE_CLASS(ZOLStateCancelNotification);

    enum class Type { End = 0, Abort = 1 };

    explicit ZOLStateCancelNotification(Type type) : _Type(type) {}
    Type GetType() const { return _Type; }

private:
    Type _Type;
};
