#pragma once

#include "platform/dialog/ZOLDlgWindow.h"

class ZOLVidWidget;

/// A window around one widget, which it owns. It is hidden until it is shown. Its maker ends it with
/// `RequestDelayedDestruction`.
class ZOL_API ZOLVidFraWindow : public ZOLDlgDialog
{
    ZOL_DECLARE_CLASS(ZOLVidFraWindow);

    /// What the window asks of its decoration and size, which are the host's affair.
    struct Hints
    {
        bool minimizeButton = true;
        bool resizable = false;
        bool compact = true;
        bool verticallyCompact = false;
    };

    /// The widget that the window showed before is destroyed. Null leaves the window empty.
    void SetApplicativeWidget(ZOLVidWidget* widget);
    ZOLVidWidget* GetApplicativeWidget() const;

    void SetVisibleFlag(bool visible) { SetVisibility(ShownIf(visible)); }
    /// Whether the window hides itself when the user answers it with anything but a preview, as it does at first.
    void SetAutoCloseFlag(bool on) { _AutoClose = on; }

    void SetMinimizeButtonFlag(bool on) { _Hints.minimizeButton = on; }
    void SetResizableFlag(bool on) { _Hints.resizable = on; }
    void SetCompactFlag(bool on) { _Hints.compact = on; }
    void SetVerticallyCompactFlag(bool on) { _Hints.verticallyCompact = on; }
    const Hints& GetHints() const { return _Hints; }

protected:
    ZOLVidFraWindow(ZOLCommand* father, const ZOLString& name, ZOLDlgStyle style);

    void Answer(ZOLNotification* notification) override;

private:
    ZOLSysWeakRef<ZOLVidWidget> _Widget;
    Hints _Hints;
    bool _AutoClose = true;
};

/// An immersive window with standard buttons. They send the notifications of a classic dialog to the father.
class ZOL_API ZOLVidFraDialog : public ZOLVidFraWindow
{
    ZOL_DECLARE_CLASS(ZOLVidFraDialog);

    enum StandardButton : unsigned { OkButton = 2, CancelButton = 16, PreviewButton = 128 };

    /// It has no button at first.
    ZOLVidFraDialog(ZOLCommand* father, const ZOLString& name);

    void SetStandardButtons(unsigned buttons);
    void SetDefaultButton(StandardButton button);
    void SetEscapeButton(StandardButton button);
    void SetButtonLabel(StandardButton button, const ZOLUnicodeString& label);
};
