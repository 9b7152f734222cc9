#pragma once

#include "platform/core/ZOLPlatform.h"

/// The user's Undo and Redo: of the active command's steps while a command runs, else of whole commands. Each is an
/// event, and does nothing when it cannot be done.
namespace ZOLUndoRedo {

ZOL_API bool CanUndo();
ZOL_API bool CanRedo();
ZOL_API void Undo();
ZOL_API void Redo();

} // namespace ZOLUndoRedo
