#pragma once

#include "platform/dialog/ZOLDialog.h"

#include <QPoint>
#include <QString>

class User;

/// What the widgets ask of the main window.
class Driver
{
public:
    /// Has the user do something once Qt has finished with the current event, then shows the result. So no widget is
    /// deleted, and no box blocks, under one of the widget's own handlers.
    virtual void Post(std::function<void(User&)> action) = 0;

    /// The same for an action on a control, which is dropped if the control has died by then.
    void Post(const ZOLSysWeakRef<ZOLDialog>& control, ZOLUserAction action);

    /// Where on the screen the next contextual menu opens.
    QPoint menuPosition;

    /// A button that took the keyboard from a field whose text was just refused. Its click is not carried out, so
    /// that the command does not go on with the old value before the user has read why.
    ZOLSysWeakRef<ZOLDialog> heldButton;

protected:
    ~Driver() = default;
};

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// For buttons, tabs and menus, where Qt reads an ampersand as a shortcut.
inline QString ToCaption(std::string_view text)
{
    return ToQt(text).replace('&', "&&");
}
