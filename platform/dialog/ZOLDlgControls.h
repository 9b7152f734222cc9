#pragma once

// Labels, buttons and one-line fields. A setter notifies only when it is asked to.

#include "platform/dialog/ZOLDialog.h"

class ZOL_API ZOLDlgLabel : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgLabel);

    /// The caption of a field. The stand-in shows it as any other label.
    static constexpr ZOLDlgStyle kCaption = 0x100000;

    ZOLDlgLabel(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0) : ZOLDialog(parent, name, style) {}

    ZOLControlKind GetKind() const override { return ZOLControlKind::Label; }
};

class ZOL_API ZOLDlgSeparator : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgSeparator);

    ZOLDlgSeparator(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0) : ZOLDialog(parent, name, style) {}

    ZOLControlKind GetKind() const override { return ZOLControlKind::Separator; }
};

/// A separator shows its title when it has one.
using ZOLGuiDlgSeparatorWithLabel = ZOLDlgSeparator;

class ZOL_API ZOLDlgPushButton : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgPushButton);

    ZOLDlgPushButton(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0) : ZOLDialog(parent, name, style)
    {}

    static ZOLNotification* GetPushBActivateNotification();

    ZOLControlKind GetKind() const override { return ZOLControlKind::PushButton; }

protected:
    bool Perform(const ZOLUserAction& action) override;
    ZOLUnicodeString GetDefaultTitle() const override;
};

/// What check and radio buttons share.
class ZOL_API ZOLDlgToggle : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgToggle);

    static ZOLNotification* GetModifyNotification();

    /// A radio button that goes on silently turns off the other radio buttons of its parent.
    void SetState(CheckState state, bool notify = false);
    CheckState GetState() const { return _State; }
    bool IsChecked() const { return _State == CheckState::On; }

protected:
    using ZOLDialog::ZOLDialog;

    void CompleteDescription(ZOLControlDescription& description) const override;
    bool Perform(const ZOLUserAction& action) override;
    ZOLUnicodeString GetDefaultTitle() const override;

private:
    CheckState _State = CheckState::Off;
};

class ZOL_API ZOLDlgCheckButton : public ZOLDlgToggle
{
    ZOL_DECLARE_CLASS(ZOLDlgCheckButton);

    ZOLDlgCheckButton(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0)
        : ZOLDlgToggle(parent, name, style)
    {}

    ZOLControlKind GetKind() const override { return ZOLControlKind::CheckButton; }
};

/// A click notifies also when the button is on already.
class ZOL_API ZOLDlgRadioButton : public ZOLDlgToggle
{
    ZOL_DECLARE_CLASS(ZOLDlgRadioButton);

    ZOLDlgRadioButton(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0)
        : ZOLDlgToggle(parent, name, style)
    {}

    ZOLControlKind GetKind() const override { return ZOLControlKind::RadioButton; }
};

/// One line of text.
class ZOL_API ZOLDlgEditor : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgEditor);

    /// A read-only editor takes no typing. An integer editor keeps its text when the user types anything but a whole
    /// number.
    static constexpr ZOLDlgStyle kReadOnly = 0x40000, kInteger = 0x28200000;

    ZOLDlgEditor(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0) : ZOLDialog(parent, name, style) {}

    /// The user has confirmed a text.
    static ZOLNotification* GetEditModifyNotification();
    /// The user has clicked in the text.
    static ZOLNotification* GetEditSelectionChangeNotification();

    void SetText(const ZOLUnicodeString& text, bool notify = false);
    const ZOLUnicodeString& GetText() const { return _Text; }
    void SetIntegerValue(int value, bool notify = false);
    /// 0 when the text is no whole number; the nearest int when it is too large for one.
    int GetIntegerValue() const;
    void SetVisibleTextWidth(int characters) { _Width = characters; }

    ZOLControlKind GetKind() const override { return ZOLControlKind::Editor; }

protected:
    void CompleteDescription(ZOLControlDescription& description) const override;
    bool Perform(const ZOLUserAction& action) override;

private:
    ZOLUnicodeString _Text;
    int _Width = 0;
};

/// A real number within a range. A typed value is brought into the range, and anything else is ignored.
class ZOL_API ZOLDlgSpinner : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgSpinner);

    /// The value can be typed; in the stand-in it always can.
    static constexpr ZOLDlgStyle kEntry = 0x40000;

    ZOLDlgSpinner(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0) : ZOLDialog(parent, name, style) {}

    static ZOLNotification* GetSpinnerModifyNotification();

    /// With `notify`, a value that the new range moves is reported as a change.
    void SetRange(double minimum, double maximum, int steps, bool notify = false);
    void SetCurrentValue(double value, bool notify = false);
    double GetCurrentValue() const { return _Value; }
    /// printf's, with one floating-point conversion.
    void SetFormat(const ZOLString& format) { _Format = format; }

    ZOLControlKind GetKind() const override { return ZOLControlKind::Spinner; }

protected:
    void CompleteDescription(ZOLControlDescription& description) const override;
    bool Perform(const ZOLUserAction& action) override;

private:
    double _Minimum = 0;
    double _Maximum = 10;
    int _Steps = 10;
    double _Value = 0;
    ZOLString _Format = "%g";
};
