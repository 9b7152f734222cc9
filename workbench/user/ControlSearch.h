#pragma once

// How the scripted user finds its way in the control tree.

#include "platform/dialog/ZOLDialog.h"

/// Takes a path of names, and prefers a control that is shown in the newest window.
ZOLDialog* FindByPath(std::string_view path);

/// The control, or the first shown one inside it, that is of one of these kinds; else the control all the same.
ZOLDialog& PlainPartOf(ZOLDialog& control, std::initializer_list<ZOLControlKind> kinds);

/// The controls inside this one that the user sees, in the order of their layouts; menus are not among them.
std::vector<ZOLDialog*> ShownControlsIn(const ZOLDialog& container);

/// Whether a list is the one-line field of a selector.
bool IsSelectorField(const ZOLDialog& list);

/// The push button of that name or title in the newest window that shows one, or null.
ZOLDialog* FindWindowButton(std::string_view button);

/// The items of the open menu and of its submenus.
std::vector<ZOLDialog*> ListMenuItems();

/// What a person would call the control.
std::string NameInWords(const ZOLDialog& control);
