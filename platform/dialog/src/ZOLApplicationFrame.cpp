/*
 * Publishes the application frame through the shared Toolkit() state, where the static lookups
 * find it, and shows a busy cursor on its main window until the current transaction ends.
 */
#include "platform/dialog/ZOLApplicationFrame.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/core/ZOLError.h"
#include "platform/dialog/src/Toolkit.h"

ZOL_IMPLEMENT_CLASS(ZOLApplicationFrame, ZOLBaseUnknown);

namespace {

class BusyCursor : public ZOLBaseUnknown
{
public:
    explicit BusyCursor(ZOLDialog* window) : _Window(window) { window->SetCursor(ZOLDialog::ZOLDlgCursor::Busy); }

    ~BusyCursor() override
    {
        // The window may be destroyed before the transaction ends, in which case the weak
        // reference is null and there is no cursor to restore.
        if (_Window)
            _Window->SetCursor(ZOLDialog::ZOLDlgCursor::Arrow);
    }

private:
    ZOLSysWeakRef<ZOLDialog> _Window;
};

} // namespace

ZOLApplicationFrame::ZOLApplicationFrame()
{
    ZOL_ASSERT(!GetFrame());
    _MainWindow = MakeComponent<ZOLDlgWindow>(nullptr, "MainWindow");
    _MainWindow->SetVisibility(Visibility::Shown);
    // Set last, so FindMainWindow() still returns null while the main window is being built.
    Toolkit().frame = this;
}

ZOLApplicationFrame::~ZOLApplicationFrame()
{
    Toolkit().frame = nullptr;
}

ZOLApplicationFrame* ZOLApplicationFrame::GetFrame()
{
    return Toolkit().frame;
}

ZOLDlgWindow* ZOLApplicationFrame::FindMainWindow()
{
    return GetFrame() ? GetFrame()->GetMainWindow() : nullptr;
}

void ZOLApplicationFrame::SetBusyCursor()
{
    ZOLCleaner::DeleteOnTransactionEnd(new BusyCursor(GetMainWindow()));
}
