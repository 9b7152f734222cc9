/*
 * Searches the control trees of the open windows and words what it finds. FindBelow walks one tree
 * with a test, and FindInWindows applies it to the windows from the newest to the oldest and to
 * the main window last. The searches by path and by button differ just in the test they pass. The
 * remaining functions start from a control or the open menu and list, narrow down or name what is
 * there.
 */
#include "workbench/user/ControlSearch.h"

#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/host/ZOLDialogHost.h"

namespace {

using Test = std::function<bool(const ZOLDialog&)>;

// Tests a control before its children, so an outer match wins over one inside it, and an earlier
// branch over a later one.
ZOLDialog* FindBelow(ZOLDialog& root, const Test& wanted)
{
    if (wanted(root))
        return &root;
    for (ZOLDialog* child : root.GetChildren()) {
        if (ZOLDialog* found = FindBelow(*child, wanted))
            return found;
    }
    return nullptr;
}

ZOLDialog* FindInWindows(const Test& wanted)
{
    std::vector<ZOLDlgWindow*> windows = ZOLDialogHost::GetWindows();
    std::ranges::reverse(windows);
    windows.push_back(ZOLApplicationFrame::FindMainWindow());
    for (ZOLDlgWindow* window : windows) {
        if (ZOLDialog* found = FindBelow(*window, wanted))
            return found;
    }
    return nullptr;
}

// Compares from the last name backwards. For "Panel/Grid" the control must be called "Grid" and
// some control above it "Panel"; levels in between may be left out of the path.
bool HasPath(const ZOLDialog& control, std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is compared.
    if (control.GetName().Std() != path.substr(slash + 1))
        return false;
    for (const ZOLDialog* above = control.GetParent(); above && slash != path.npos; above = above->GetParent()) {
        if (HasPath(*above, path.substr(0, slash)))
            return true;
    }
    // Reached with a slash when no control above fits, which is a failure; a single name has
    // matched already.
    return slash == path.npos;
}

// A submenu is replaced by its own items, at its place in the order.
void AppendItems(const std::vector<ZOLDialog*>& entries, std::vector<ZOLDialog*>& items)
{
    for (ZOLDialog* entry : entries) {
        if (entry->GetKind() == ZOLControlKind::Menu)
            AppendItems(entry->GetChildren(), items);
        else if (entry->GetKind() != ZOLControlKind::Separator && entry->IsOnScreen())
            items.push_back(entry);
    }
}

void CollectShown(const ZOLDialog& container, std::vector<ZOLDialog*>& shown)
{
    for (const ZOLControlLayout::Cell& cell : container.GetLayout().cells) {
        ZOLDialog* control = cell.control;
        // Skipping a hidden control also skips what it contains.
        if (control->GetKind() == ZOLControlKind::Menu || !control->IsOnScreen())
            continue;
        shown.push_back(control);
        CollectShown(*control, shown);
    }
}

} // namespace

std::vector<ZOLDialog*> ShownControlsIn(const ZOLDialog& container)
{
    std::vector<ZOLDialog*> shown;
    CollectShown(container, shown);
    return shown;
}

ZOLDialog* FindByPath(std::string_view path)
{
    ZOLDialog* shown =
        FindInWindows([&](const ZOLDialog& control) { return HasPath(control, path) && control.IsOnScreen(); });
    // The second pass accepts hidden controls, so a caller can tell a hidden control from a
    // missing one.
    return shown ? shown : FindInWindows([&](const ZOLDialog& control) { return HasPath(control, path); });
}

ZOLDialog& PlainPartOf(ZOLDialog& control, std::initializer_list<ZOLControlKind> kinds)
{
    ZOLDialog& target = *control.GetActionTarget();
    ZOLDialog* part = FindBelow(target, [&](const ZOLDialog& candidate) {
        // The target itself counts even when it is hidden; parts inside it must be on screen.
        return std::ranges::count(kinds, candidate.GetKind()) != 0 && (&candidate == &target || candidate.IsOnScreen());
    });
    return part ? *part : target;
}

bool IsSelectorField(const ZOLDialog& list)
{
    const ZOLControlDescription description = list.Describe();
    return description.visibleLines == 1 && description.columnTitles.empty();
}

ZOLDialog* FindWindowButton(std::string_view button)
{
    return FindInWindows([&](const ZOLDialog& control) {
        return control.GetKind() == ZOLControlKind::PushButton && control.IsOnScreen() &&
               (control.GetName().Std() == button || control.GetTitle().Std() == button);
    });
}

std::vector<ZOLDialog*> ListMenuItems()
{
    std::vector<ZOLDialog*> items;
    AppendItems(ZOLDialogHost::GetMenuEntries(), items);
    return items;
}

std::string NameInWords(const ZOLDialog& control)
{
    // The field inside a composite control has the same name in all of them.
    const ZOLDialog* whole = &control;
    // Climbs for as long as the parent passes its actions to this control, and so ends at the
    // outermost composite.
    while (whole->GetParent() && whole->GetParent()->GetActionTarget() == &control)
        whole = whole->GetParent();
    const ZOLUnicodeString title = whole->GetTitle();
    return title.IsEmpty() ? whole->GetName().Std() : '"' + title.Std() + '"';
}
