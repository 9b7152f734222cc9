#pragma once

// What a host does with the editor, and a library never does. What the user does runs as one event.

#include "platform/editor/ZOLFrmEditor.h"

#include <vector>

class ZOLDialog;

namespace ZOLEditorHost {

/// Opens the editor on a part's container, after closing the one that is open. The viewer is a child of `parent`.
ZOL_API ZOLFrmEditor& Open(const ZOLIContainer_var& container, ZOLDialog* parent = nullptr);
/// Cancels the commands that run in the editor, and closes it. Inside an event, both happen when that ends.
ZOL_API void Close();

/// The user clicks a feature in the tree: the running command is offered it, and without one it is selected.
ZOL_API void ClickInTree(const ZOLISpecObject_var& feature);
/// The user double-clicks a feature in the tree, whose first click was `ClickInTree`. Tells whether a command was found
/// to edit it. While a command runs, the first click has offered it the feature, and the double click ends nothing and
/// starts nothing.
ZOL_API bool DoubleClickInTree(const ZOLISpecObject_var& feature);
/// The user drags a trap around several features, or clicks them with the control key held.
ZOL_API void SelectTogether(const std::vector<ZOLISpecObject_var>& features);

/// Edits the part in place, as an assembly that holds it at this position would.
ZOL_API void SetModelMatrix(const ZOLMathTransformation& matrix);

} // namespace ZOLEditorHost
