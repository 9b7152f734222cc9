/*
 * Holds a task's progress range and creates the task object on first request.
 */
#include "platform/model/ZOLIInterrupt.h"

ZOL_IMPLEMENT_CLASS(ZOLProgressTaskUI, ZOLBaseUnknown);

void ZOLProgressTaskUI::SetRange(long first, long last)
{
    _First = first;
    _Last = last;
}

ZOLProgressTaskUI_var ZOLExtInterrupt::GetProgressTaskUI()
{
    if (!_Task)
        _Task = MakeComponent<ZOLProgressTaskUI>();
    return _Task;
}

ZOLIInterrupt::InterruptFunction ZOLExtInterrupt::GetInteruptFunction() const
{
    return [](const ZOLIInterrupt& feature) {
        // The cast is unchecked, so the argument must be a ZOLExtInterrupt. Before a task exists,
        // the answer is false.
        const ZOLProgressTaskUI_var& task = static_cast<const ZOLExtInterrupt&>(feature)._Task;
        return task && task->IsInterrupted();
    };
}
