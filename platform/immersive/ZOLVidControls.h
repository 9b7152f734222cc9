#pragma once

// The plain controls that templates are made of. Only the user's actions dispatch their events; setters never do.

#include "platform/immersive/ZOLVidCtl.h"

#include <memory>
#include <vector>

class ZOL_API ZOLVidGPLabel : public ZOLVidWidget
{
    ZOL_DECLARE_CLASS(ZOLVidGPLabel);

    ZOLControlKind GetKind() const override { return ZOLControlKind::Label; }
};

/// A push button, and the base of the buttons that show their check state.
class ZOL_API ZOLVidCtlButton : public ZOLVidCtl
{
    ZOL_DECLARE_CLASS(ZOLVidCtlButton);

    /// Dispatched once the click has changed the check state.
    static ZOLSYPEvent* ButtonClick();

    virtual void SetCheckState(bool checked) { _Checked = checked; }
    virtual bool GetCheckState() const { return _Checked; }
    void SetIcon(const ZOLString& icon) { SetIconName(icon); }
    void SetIconOnly(bool iconOnly) { _IconOnly = iconOnly; }

    ZOLControlKind GetKind() const override { return ZOLControlKind::PushButton; }

protected:
    void CompleteDescription(ZOLControlDescription& description) const override;
    bool Perform(const ZOLUserAction& action) override;

private:
    bool _Checked = false;
    bool _IconOnly = false;
};

class ZOL_API ZOLVidCtlCheckBox : public ZOLVidCtlButton
{
    ZOL_DECLARE_CLASS(ZOLVidCtlCheckBox);

    ZOLControlKind GetKind() const override { return ZOLControlKind::CheckButton; }
};

/// At most one button of a group is on. A click on the one that is on leaves it on, and is still dispatched.
class ZOL_API ZOLVidCtlRadioButton : public ZOLVidCtlButton
{
    ZOL_DECLARE_CLASS(ZOLVidCtlRadioButton);

    void JoinGroupOf(const ZOLVidCtlRadioButton& other) { _CheckedOfGroup = other._CheckedOfGroup; }

    void SetCheckState(bool checked) override;
    bool GetCheckState() const override { return _CheckedOfGroup->Get() == this; }

    ZOLControlKind GetKind() const override { return ZOLControlKind::RadioButton; }

private:
    std::shared_ptr<ZOLSysWeakRef<>> _CheckedOfGroup = std::make_shared<ZOLSysWeakRef<>>();
};

/// A choice of one item; the first is selected until another is.
class ZOL_API ZOLVidCtlSimpleCombo : public ZOLVidCtl
{
    ZOL_DECLARE_CLASS(ZOLVidCtlSimpleCombo);

    /// The user has chosen another item.
    static ZOLSYPEvent* SelectionChange();

    void AddItem(const ZOLUnicodeString& text) { _Items.push_back(text); }
    /// From 0. An index without an item changes nothing.
    void SetSelectedIndex(int index);
    int GetSelectedIndex() const { return _Index; }

    ZOLControlKind GetKind() const override { return ZOLControlKind::Combo; }

protected:
    void CompleteDescription(ZOLControlDescription& description) const override;
    bool Perform(const ZOLUserAction& action) override;

private:
    bool HasItem(int index) const { return index >= 0 && index < static_cast<int>(_Items.size()); }

    std::vector<ZOLUnicodeString> _Items;
    int _Index = 0;
};

/// Shows a number. No widget reads one back, so in the stand-in it is read-only.
class ZOL_API ZOLVidCtlEditor : public ZOLVidCtl
{
    ZOL_DECLARE_CLASS(ZOLVidCtlEditor);

    void SetValue(double value) { _Text.BuildFromNum(value); }

    ZOLControlKind GetKind() const override { return ZOLControlKind::Editor; }

protected:
    void CompleteDescription(ZOLControlDescription& description) const override;

private:
    ZOLUnicodeString _Text;
};
