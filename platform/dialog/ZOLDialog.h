#pragma once

#include "platform/command/ZOLCommand.h"
#include "platform/dialog/ZOLControlDescription.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZOLDlgWindow;

enum class Visibility { Shown = 2, Hidden = 4 };
enum class Sensitivity { On = 8, Off = 16 };
enum class CheckState { On = 0x40000, Off = 0x80000 };

constexpr Visibility ShownIf(bool condition)
{
    return condition ? Visibility::Shown : Visibility::Hidden;
}

constexpr Sensitivity SensitiveIf(bool condition)
{
    return condition ? Sensitivity::On : Sensitivity::Off;
}

constexpr CheckState CheckedIf(bool condition)
{
    return condition ? CheckState::On : CheckState::Off;
}

/// A set of bits. Each class of control names those it knows, and the stand-in ignores the others.
using ZOLDlgStyle = std::uint64_t;

/// The cell of a control in the grid of its parent, and the sides of the cell that it holds on to.
struct ZOLDlgGridConstraints
{
    static constexpr unsigned kLeft = 2, kRight = 4, kTop = 8, kBottom = 16, kFixedWidth = 32, kFixedHeight = 64;
    static constexpr unsigned kFourSides = kLeft | kRight | kTop | kBottom;

    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    unsigned justification = kFourSides;
};

/// A node of the control tree: a window, a frame or a control, classic or immersive. It holds state and draws nothing;
/// a host reads it through `Describe` and `GetLayout`, and acts on it through `ZOLDialogHost`.
///
/// A control is made with `new` and belongs to its parent, with which it dies; `RequestDelayedDestruction` takes it
/// out of the tree at once. Its parent is also its father in the command tree, until `SetFather` names another.
///
/// Texts that were not set come from the resource files of the control and of its ancestors. In the file of a panel,
/// the title of its button Go in its frame Row is "Row.Go.Title" or just "Go.Title", and the panel's own is "Title";
/// the same goes for "LongHelp".
class ZOL_API ZOLDialog : public ZOLCommand
{
    ZOL_DECLARE_CLASS(ZOLDialog);

    enum class ZOLDlgCursor { Arrow = 0, Busy, Cross };

    ZOLDialog(const ZOLDialog&) = delete;
    ZOLDialog& operator=(const ZOLDialog&) = delete;
    ~ZOLDialog() override;
    void RequestDelayedDestruction() override;

    ZOLDlgStyle GetStyle() const { return _Style; }
    bool HasStyle(ZOLDlgStyle bits) const { return (_Style & bits) != 0; }

    ZOLDialog* GetParent() const { return _Parent; }
    /// Moves the control, and its ownership, to the end of another parent's children, and makes that its father.
    /// With a null parent it belongs to the caller.
    void SetParent(ZOLDialog* parent);
    /// The nearest window above this control.
    ZOLDlgWindow* GetFatherWindow() const;
    const std::vector<ZOLDialog*>& GetChildren() const { return _Children; }
    int GetChildCount() const { return static_cast<int>(_Children.size()); }
    /// From 0; null when there is none.
    ZOLDialog* GetChildFromChildNumber(int number) const;
    /// The first descendant of that name, shown or not. "Outer.Inner" finds Inner anywhere below Outer.
    ZOLDialog* FindControl(std::string_view path) const;

    virtual void SetVisibility(Visibility visibility);
    Visibility GetVisibility() const { return _Visibility; }
    void SetSensitivity(Sensitivity sensitivity) { _Sensitivity = sensitivity; }
    Sensitivity GetSensitivity() const { return _Sensitivity; }
    /// Whether the user sees it: it is shown, placed and on the page in front, and so are its ancestors up to a window.
    bool IsOnScreen() const;
    /// Whether it and its ancestors, up to its window, are sensitive.
    bool IsEnabled() const;

    void SetTitle(const ZOLUnicodeString& title) { _Title = title; }
    ZOLUnicodeString GetTitle() const;
    void SetLongHelp(const ZOLUnicodeString& help) { _LongHelp = help; }
    ZOLUnicodeString GetLongHelp() const;
    void SetIconName(const ZOLString& icon) { _Icon = icon; }
    const ZOLString& GetIconName() const { return _Icon; }
    /// Marks the field that the user's next pick goes to.
    void SetHighlighted(bool highlighted) { _Highlighted = highlighted; }
    bool IsHighlighted() const { return _Highlighted; }
    void SetCursor(ZOLDlgCursor cursor) { _Cursor = cursor; }
    ZOLDlgCursor GetCursor() const { return _Cursor; }

    /// Looks in the resource files of this control, then of its ancestors. An unknown key leaves `value` as it is.
    bool GetResourceValueFromKey(std::string_view key, ZOLUnicodeString& value) const;
    /// The same, as an expression.
    ZOLUnicodeString GetResourceText(std::string_view key, ZOLUnicodeString defaultText = {}) const;

    void SetGridConstraints(const ZOLDlgGridConstraints& constraints) { _Cell = constraints; }
    void SetGridConstraints(int row, int column, int rows, int columns, unsigned justification);
    const std::optional<ZOLDlgGridConstraints>& GetGridConstraints() const { return _Cell; }
    void SetGridRowResizable(int row, bool resizable = true);
    void SetGridColumnResizable(int column, bool resizable = true);

    virtual ZOLControlKind GetKind() const = 0;
    ZOLControlDescription Describe() const;
    /// Children with grid constraints take their cells, and those without are then left out. When none has any, they
    /// stand in one column in the order they were made. Windows and menus are never part of a layout.
    virtual ZOLControlLayout GetLayout() const;
    /// The plain control that takes what a user does to this one: for a composite field, its editor or list.
    virtual ZOLDialog* GetActionTarget() { return this; }

protected:
    ZOLDialog(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0);

    /// Adds what is particular to the class; kind, title, help, icon and highlight are already there.
    virtual void CompleteDescription(ZOLControlDescription&) const {}
    /// Does what the user asks, and tells whether that is something this control can do. The host entry has checked
    /// that the user can reach it. `OpenMenu` is only announced here: the host entry then opens the menus.
    virtual bool Perform(const ZOLUserAction&) { return false; }
    /// Whether a child that is shown has a place in which the user sees it.
    virtual bool Displays(const ZOLDialog& child) const;
    /// Whether a child that is sensitive can be used.
    virtual bool Enables(const ZOLDialog&) const { return true; }
    /// The title when none was set and the resources have none.
    virtual ZOLUnicodeString GetDefaultTitle() const { return {}; }
    /// Who takes this control over when its parent dies; with null it dies too.
    virtual ZOLDialog* GetFosterParent() const { return nullptr; }
    /// A child is leaving the tree. Not called while this control is dying.
    virtual void ForgetChild(const ZOLDialog&) {}

    /// Sends a notification up the command tree, starting with this control's own callbacks.
    void Notify(ZOLNotification* notification);
    /// The children that a layout may hold.
    virtual std::vector<ZOLDialog*> GetLayoutChildren() const;

private:
    friend class ZOLDialogHost;

    void LeaveParent();
    ZOLUnicodeString FindOwnText(const std::string& field) const;

    ZOLDialog* _Parent = nullptr;
    std::vector<ZOLDialog*> _Children;
    ZOLDlgStyle _Style;
    Visibility _Visibility = Visibility::Shown;
    Sensitivity _Sensitivity = Sensitivity::On;
    ZOLDlgCursor _Cursor = ZOLDlgCursor::Arrow;
    bool _Highlighted = false;
    bool _Ending = false;
    std::optional<ZOLUnicodeString> _Title;
    std::optional<ZOLUnicodeString> _LongHelp;
    ZOLString _Icon;
    std::optional<ZOLDlgGridConstraints> _Cell;
    std::vector<int> _ResizableRows;
    std::vector<int> _ResizableColumns;
};
