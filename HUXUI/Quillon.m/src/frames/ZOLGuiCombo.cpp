/*
 * Sets one combo line to the resource text of a key, accepting line numbers from -1 up to and
 * including the line count.
 */
#include "frames/ZOLGuiCombo.h"

#include "platform/core/ZOLError.h"

ZOLStatus ZOLGuiCombo::Set(const ZOLString& key, int line, LineMode mode)
{
    if (key.IsEmpty() || line < -1 || line > GetLineCount())
        return ZOLError::GetReturn(ReturnKind::Failure);
    SetLine(GetResourceText(key, key.Std()), line, mode);
    return ZOLError::GetReturn(ReturnKind::Success);
}
