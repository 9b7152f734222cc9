#pragma once

#include "platform/dialog/ZOLDialog.h"

#include <map>
#include <vector>

/// How a control holds on to a tabulation line.
enum class Attachment {
    Leading = 1,  ///< by its left or top edge
    Trailing = 3, ///< by its right or bottom edge
    Stretch = 4,  ///< the same, and the line moves when the container grows
    Centre = 5,
};

/// What frames and windows share: besides the grid, a layout by numbered tabulation lines. A vertical line holds a
/// column of controls, given from top to bottom; a horizontal line holds a row, given from left to right. Once a
/// container has attachments, a child that has none is not shown.
class ZOL_API ZOLDlgContainer : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgContainer);

    /// Both replace what the line held. Null controls are skipped.
    void SetVerticalAttachment(int tabulation, Attachment mode, const std::vector<ZOLDialog*>& controls);
    void SetHorizontalAttachment(int tabulation, Attachment mode, const std::vector<ZOLDialog*>& controls);
    /// Puts the control on a horizontal line, behind `after` when that is on the line, else at its end. The stand-in
    /// has no use for the last argument.
    void InsertAlongHorizontalTab(int tabulation, ZOLDialog* control, ZOLDialog* after, int = 0);
    /// Makes the control fill the container.
    void Attach4Sides(ZOLDialog* control);
    void ResetAttachment(const ZOLDialog* control);
    /// The replacement takes the attachments, or the grid cell, of the old control.
    void ReplaceKeepAttachments(const ZOLDialog* old, ZOLDialog* replacement);

    ZOLControlLayout GetLayout() const override;

    struct Tabulation
    {
        Attachment mode = Attachment::Leading;
        std::vector<ZOLDialog*> controls;
    };
    using Tabulations = std::map<int, Tabulation>;

protected:
    using ZOLDialog::ZOLDialog;

    bool Displays(const ZOLDialog& child) const override;
    void ForgetChild(const ZOLDialog& child) override { ResetAttachment(&child); }

private:
    void Attach(Tabulations& lines, int tabulation, Attachment mode, const std::vector<ZOLDialog*>& controls);
    bool HasAttachments() const { return !_Vertical.empty() || !_Horizontal.empty(); }

    Tabulations _Vertical;
    Tabulations _Horizontal;
};

/// A group of controls.
class ZOL_API ZOLDlgFrame : public ZOLDlgContainer
{
    ZOL_DECLARE_CLASS(ZOLDlgFrame);

    /// The stand-in sees from the children which layout is used, so it has no use for `kGridLayout`.
    static constexpr ZOLDlgStyle kGridLayout = 1, kNoBorder = 0x80000;

    ZOLDlgFrame(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0);

    ZOLControlKind GetKind() const override { return ZOLControlKind::Frame; }

protected:
    void CompleteDescription(ZOLControlDescription& description) const override;
};

/// Pages of which one is in front. Each child is a page.
class ZOL_API ZOLDlgTabContainer : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLDlgTabContainer);

    ZOLDlgTabContainer(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style = 0);

    static ZOLNotification* GetTabSelectNotification();
    /// From 0.
    int GetSelectedPage() const { return _Page; }

    ZOLControlKind GetKind() const override { return ZOLControlKind::Tabs; }

protected:
    void CompleteDescription(ZOLControlDescription& description) const override;
    bool Perform(const ZOLUserAction& action) override;
    bool Displays(const ZOLDialog& child) const override;

private:
    int _Page = 0;
};

class ZOL_API ZOLDlgTabPage : public ZOLDlgFrame
{
    ZOL_DECLARE_CLASS(ZOLDlgTabPage);

    ZOLDlgTabPage(ZOLDlgTabContainer* parent, const ZOLString& name, ZOLDlgStyle style = 0);
};
