/*
 * Places the children of containers along numbered tabulation lines, one set per direction, and
 * lets tab containers show one page at a time. Each line has an attachment mode and an ordered
 * list of controls. While a container has attachments they decide which children appear and where;
 * otherwise the grid or stacking rules of ZOLDialog apply. Changes to single lines pass through
 * Attach, which checks and stores them, and GetLayout hands both sets to ResolveTabulations.
 */
#include "platform/dialog/ZOLDlgFrame.h"

#include "platform/core/ZOLError.h"
#include "platform/dialog/src/TabulationLayout.h"
#include "platform/dialog/src/Toolkit.h"

#include <algorithm>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLDlgContainer, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLDlgFrame, ZOLDlgContainer);
ZOL_IMPLEMENT_CLASS(ZOLDlgTabContainer, ZOLDialog);
ZOL_IMPLEMENT_CLASS(ZOLDlgTabPage, ZOLDlgFrame);
CONTROL_NOTIFICATION(ZOLDlgTabContainer::GetTabSelectNotification, ZOLDlgTabSelectNotification);

namespace {

bool Holds(const ZOLDlgContainer::Tabulations& lines, const ZOLDialog* control)
{
    return std::ranges::any_of(lines,
                               [&](const auto& line) { return std::ranges::count(line.second.controls, control) > 0; });
}

} // namespace

void ZOLDlgContainer::Attach(Tabulations& lines, int tabulation, Attachment mode,
                             const std::vector<ZOLDialog*>& controls)
{
    // The new line replaces whatever the tabulation held before; it is not merged with it. Null
    // controls are dropped first, so callers may pass optional ones.
    Tabulation line{mode, controls};
    std::erase(line.controls, nullptr);
    for (const ZOLDialog* control : line.controls)
        ZOL_ASSERT(control->GetParent() == this);
    // An empty list removes the tabulation, so no line without controls is stored.
    if (line.controls.empty())
        lines.erase(tabulation);
    else
        lines[tabulation] = std::move(line);
}

void ZOLDlgContainer::SetVerticalAttachment(int tabulation, Attachment mode, const std::vector<ZOLDialog*>& controls)
{
    Attach(_Vertical, tabulation, mode, controls);
}

void ZOLDlgContainer::SetHorizontalAttachment(int tabulation, Attachment mode, const std::vector<ZOLDialog*>& controls)
{
    Attach(_Horizontal, tabulation, mode, controls);
}

void ZOLDlgContainer::InsertAlongHorizontalTab(int tabulation, ZOLDialog* control, ZOLDialog* after, int)
{
    // Works on a copy that Attach then checks and stores. If the tabulation did not exist, an
    // empty line is created here for Attach to fill or remove.
    Tabulation line = _Horizontal[tabulation];
    const auto place = std::ranges::find(line.controls, after);
    // On a line A, B, inserting C after A gives A, C, B. If the given neighbour is null or not on
    // the line, the control goes to the end.
    line.controls.insert(place == line.controls.end() ? place : place + 1, control);
    Attach(_Horizontal, tabulation, line.mode, line.controls);
}

void ZOLDlgContainer::Attach4Sides(ZOLDialog* control)
{
    // In each direction the control leads at tabulation 0 and stretches at tabulation 1. Anything
    // else on those two tabulations is displaced.
    for (Tabulations* lines : {&_Vertical, &_Horizontal}) {
        Attach(*lines, 0, Attachment::Leading, {control});
        Attach(*lines, 1, Attachment::Stretch, {control});
    }
}

void ZOLDlgContainer::ResetAttachment(const ZOLDialog* control)
{
    for (Tabulations* lines : {&_Vertical, &_Horizontal}) {
        for (auto& [number, line] : *lines)
            std::erase(line.controls, control);
        // Lines left empty are removed, keeping to the same rule as Attach.
        std::erase_if(*lines, [](const auto& line) { return line.second.controls.empty(); });
    }
}

void ZOLDlgContainer::ReplaceKeepAttachments(const ZOLDialog* old, ZOLDialog* replacement)
{
    ZOL_ASSERT(old && replacement && replacement->GetParent() == this);
    // The replacement takes over the cell and the exact place on each line, so its neighbours do
    // not move. The old control remains a child but is on no line any more.
    if (old->GetGridConstraints())
        replacement->SetGridConstraints(*old->GetGridConstraints());
    for (Tabulations* lines : {&_Vertical, &_Horizontal})
        for (auto& [number, line] : *lines)
            std::ranges::replace(line.controls, old, replacement);
}

bool ZOLDlgContainer::Displays(const ZOLDialog& child) const
{
    // With attachments in use, a child on neither set of lines is not displayed, even if it has a
    // grid cell. Being on one set is enough.
    return HasAttachments() ? Holds(_Vertical, &child) || Holds(_Horizontal, &child) : ZOLDialog::Displays(child);
}

ZOLControlLayout ZOLDlgContainer::GetLayout() const
{
    if (!HasAttachments())
        return ZOLDialog::GetLayout();
    std::vector<ZOLDialog*> attached = GetLayoutChildren();
    std::erase_if(attached, [this](const ZOLDialog* child) { return !Displays(*child); });
    return ResolveTabulations(attached, _Vertical, _Horizontal);
}

ZOLDlgFrame::ZOLDlgFrame(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style)
    : ZOLDlgContainer(parent, name, style)
{}

void ZOLDlgFrame::CompleteDescription(ZOLControlDescription& description) const
{
    description.bordered = !HasStyle(kNoBorder);
}

ZOLDlgTabContainer::ZOLDlgTabContainer(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style)
    : ZOLDialog(parent, name, style)
{}

void ZOLDlgTabContainer::CompleteDescription(ZOLControlDescription& description) const
{
    description.selection = {_Page};
}

bool ZOLDlgTabContainer::Perform(const ZOLUserAction& action)
{
    // Exactly one existing page must be named. The size is tested first because the later test
    // reads lines[0].
    if (action.kind != ZOLUserAction::Kind::Select || action.lines.size() != 1 ||
        !GetChildFromChildNumber(action.lines[0]))
        return false;
    // The page is switched before the notification, so listeners already see the new one.
    // Selecting the current page again is accepted but notifies nobody.
    if (std::exchange(_Page, action.lines[0]) != action.lines[0])
        Notify(GetTabSelectNotification());
    return true;
}

bool ZOLDlgTabContainer::Displays(const ZOLDialog& child) const
{
    // Pages are numbered by their order among the children. If no child has the current number,
    // none is displayed.
    return &child == GetChildFromChildNumber(_Page);
}

ZOLDlgTabPage::ZOLDlgTabPage(ZOLDlgTabContainer* parent, const ZOLString& name, ZOLDlgStyle style)
    : ZOLDlgFrame(parent, name, style | kNoBorder)
{}
