#pragma once

#include "platform/dialog/ZOLDlgWindow.h"

/// The application's frame, which holds the main window.
class ZOL_API ZOLApplicationFrame : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLApplicationFrame);

    /// Null in a host without a user interface.
    static ZOLApplicationFrame* GetFrame();
    /// The main window of the frame; null when there is no frame.
    static ZOLDlgWindow* FindMainWindow();

    ZOLDlgWindow* GetMainWindow() const { return _MainWindow.Get(); }
    /// The main window's cursor is the busy one until the current event ends.
    void SetBusyCursor();

    ~ZOLApplicationFrame() override;

private:
    friend class ZOLDialogHost;
    ZOLApplicationFrame();

    ZOLVar<ZOLDlgWindow> _MainWindow;
};
