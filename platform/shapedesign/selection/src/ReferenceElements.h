#pragma once

#include "platform/model/ZOLISpecObject.h"

#include <string_view>

/// Makes the axis or plane that a menu item stands for, as a contextual feature for `user`, which may be null. Null for
/// an id that names none, and for a local one while there is no current axis system.
ZOLISpecObject_var CreateReferenceElement(std::string_view itemId, const ZOLISpecObject_var& user);
