#pragma once

#include "ZOLHUXCtxItemBase.h"

/// When a menu item is offered. Nothing is kept between calls.
namespace MenuRules {

/// Whether the host has the command, in either of the workbenches that may bring it.
bool Installed(const char* header, const char* otherHeader = nullptr);

bool HasSelection(const MenuQuery& query);

/// As `HasSelection`; the item's request is also given the features that its header is to work on.
bool PassSelectionToHeader(const MenuQuery& query);

/// Whether the part has a current axis system that the object in work may refer to.
bool HasLocalAxisSystem();

/// Whether a contextual feature is selected; if so, the state tells whether unused ones are removed.
bool CanRemoveUnused(const MenuQuery& query);

/// Whether the feature was made from a field's menu, for that field.
bool IsContextual(const ZOLISpecObject_var& feature);

} // namespace MenuRules
