/*
 * Maintains the tree of controls and answers, for any control in it, whether it can be seen and
 * used, which texts it shows and how its children are placed. A parent owns its children and
 * releases them when it is destroyed, unless a child names a foster parent to move to. Visibility
 * and sensitivity are stored per control, but their effective values are worked out by walking up
 * the parents. Texts are looked up along the same path. Describe and GetLayout build fresh
 * snapshots from this state, and subclasses refine them through CompleteDescription, Displays and
 * GetLayout.
 */
#include "platform/dialog/ZOLDialog.h"

#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLDlgMenu.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/dialog/src/Toolkit.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLDialog, ZOLCommand);

namespace {

using Grid = ZOLDlgGridConstraints;

// Floating controls take no place in their parent's layout, and their being on screen does not
// depend on the parent.
bool Floats(const ZOLDialog& control)
{
    return control.GetKind() == ZOLControlKind::Window || ZOLSysDynamicCast<ZOLDlgContextualMenu>(&control);
}

bool HasCell(const ZOLDialog* control)
{
    return control->GetGridConstraints().has_value();
}

ZOLControlLayout::Cell CellOf(ZOLDialog* control, const Grid& grid)
{
    // Every requested side must be set. Left and right together fill the width unless it is fixed,
    // and height works likewise. For example, top, bottom and fixed height give a centred cell
    // that does not fill, while top alone gives neither.
    const auto holds = [&](unsigned sides) { return (grid.justification & sides) == sides; };
    const bool fillsHeight = holds(Grid::kTop | Grid::kBottom) && !holds(Grid::kFixedHeight);
    return {.control = control,
            .row = grid.row,
            .column = grid.column,
            .rowSpan = std::max(grid.rows, 1),
            .columnSpan = std::max(grid.columns, 1),
            .fillsWidth = holds(Grid::kLeft | Grid::kRight) && !holds(Grid::kFixedWidth),
            .fillsHeight = fillsHeight,
            .centred = !fillsHeight && holds(Grid::kTop) == holds(Grid::kBottom)};
}

void SetMembership(std::vector<int>& numbers, int number, bool member)
{
    // Erasing first keeps each number in the list at most once, however often it is switched on.
    std::erase(numbers, number);
    if (member)
        numbers.push_back(number);
}

} // namespace

ZOLDialog::ZOLDialog(ZOLDialog* parent, const ZOLString& name, ZOLDlgStyle style)
    : ZOLCommand(parent, name), _Parent(parent), _Style(style)
{
    if (parent)
        parent->_Children.push_back(this);
}

ZOLDialog::~ZOLDialog()
{
    // Children are unlinked in both directions before they are released or moved, so a child's own
    // destructor finds no parent to leave and does not touch this list while it is being emptied.
    LeaveParent();
    while (!_Children.empty()) {
        ZOLDialog* child = _Children.back();
        _Children.pop_back();
        child->_Parent = nullptr;
        if (ZOLDialog* foster = child->GetFosterParent()) {
            child->SetParent(foster);
        } else {
            // A handle may keep it alive; it must not give up this reference a second time.
            child->_Ending = true;
            child->Release();
        }
    }
}

void ZOLDialog::RequestDelayedDestruction()
{
    // A second request does nothing. The same holds for a child whose dying parent has already
    // released it, since that also sets _Ending.
    if (std::exchange(_Ending, true))
        return;
    // The control leaves the tree and is hidden at once, although its destruction comes later.
    // SetVisibility cannot show it again, because _Ending is set.
    LeaveParent();
    _Visibility = Visibility::Hidden;
    ZOLCommand::RequestDelayedDestruction();
}

void ZOLDialog::LeaveParent()
{
    if (ZOLDialog* parent = std::exchange(_Parent, nullptr)) {
        std::erase(parent->_Children, this);
        // Called after the unlinking. When this runs from the destructor, the derived part of the
        // control is already gone, so the parent should use it for little more than its address.
        parent->ForgetChild(*this);
    }
}

void ZOLDialog::SetParent(ZOLDialog* parent)
{
    ZOL_ASSERT(!_Ending);
    // The control becomes the last child of the new parent, so its child number may change even if
    // the parent is the same. A null parent makes it a root.
    LeaveParent();
    _Parent = parent;
    SetFather(parent);
    if (parent)
        parent->_Children.push_back(this);
}

ZOLDlgWindow* ZOLDialog::GetFatherWindow() const
{
    for (ZOLDialog* ancestor = _Parent; ancestor; ancestor = ancestor->_Parent)
        if (auto* window = ZOLSysDynamicCast<ZOLDlgWindow>(ancestor))
            return window;
    return nullptr;
}

ZOLDialog* ZOLDialog::GetChildFromChildNumber(int number) const
{
    // Any number out of range gives null, which tab containers rely on to test whether a page
    // exists.
    return number >= 0 && number < GetChildCount() ? _Children[number] : nullptr;
}

ZOLDialog* ZOLDialog::FindControl(std::string_view path) const
{
    for (ZOLDialog* child : _Children) {
        const std::string& name = child->GetName().Std();
        if (path == name)
            return child;
        // For "Frame.Editor", a child "Frame" is searched for "Editor". The dot test keeps a child
        // "Fra" from matching. If that fails, the whole path is tried below the child, so a path
        // may start at any depth. The first match, depth first, wins.
        const bool leadsThere = path.size() > name.size() && path.starts_with(name) && path[name.size()] == '.';
        if (ZOLDialog* found = leadsThere ? child->FindControl(path.substr(name.size() + 1)) : nullptr)
            return found;
        if (ZOLDialog* found = child->FindControl(path))
            return found;
    }
    return nullptr;
}

void ZOLDialog::SetVisibility(Visibility visibility)
{
    _Visibility = _Ending ? Visibility::Hidden : visibility;
}

bool ZOLDialog::IsOnScreen() const
{
    if (_Visibility != Visibility::Shown)
        return false;
    // The walk up ends at a floating control. A control that does not float and has no parent is
    // therefore not on screen.
    return Floats(*this) || (_Parent && _Parent->Displays(*this) && _Parent->IsOnScreen());
}

bool ZOLDialog::IsEnabled() const
{
    if (_Sensitivity != Sensitivity::On)
        return false;
    // A window does not inherit its parent's insensitivity. A contextual menu does, although it
    // floats.
    return !_Parent || GetKind() == ZOLControlKind::Window || (_Parent->Enables(*this) && _Parent->IsEnabled());
}

ZOLUnicodeString ZOLDialog::GetTitle() const
{
    // A title that was set wins even when it is empty; the resources and then the default serve
    // only when none was set.
    if (_Title)
        return *_Title;
    const ZOLUnicodeString title = FindOwnText("Title");
    return title.IsEmpty() ? GetDefaultTitle() : title;
}

ZOLUnicodeString ZOLDialog::GetLongHelp() const
{
    return _LongHelp ? *_LongHelp : FindOwnText("LongHelp");
}

ZOLUnicodeString ZOLDialog::FindOwnText(const std::string& field) const
{
    // Under the whole path the outermost file wins, so that a panel can reword a frame that it embeds. Under the bare
    // name the nearest wins, since a panel and its frames may use the same names.
    ZOLUnicodeString byPath = FindResource(field);
    ZOLUnicodeString byName;
    const std::string nameKey = GetName().Std() + "." + field;
    std::string pathKey = nameKey;
    // For an editor E in a frame F in a panel P, F is asked for "E.Title", then P for "F.E.Title".
    // A hit in P replaces one in F. P is asked for the bare "E.Title" only if nothing has been
    // found so far.
    for (const ZOLDialog* ancestor = _Parent; ancestor; ancestor = ancestor->_Parent) {
        if (ZOLUnicodeString text = ancestor->FindResource(pathKey); !text.IsEmpty())
            byPath = std::move(text);
        if (byPath.IsEmpty() && byName.IsEmpty())
            byName = ancestor->FindResource(nameKey);
        pathKey.insert(0, ancestor->GetName().Std() + ".");
    }
    return byPath.IsEmpty() ? byName : byPath;
}

bool ZOLDialog::GetResourceValueFromKey(std::string_view key, ZOLUnicodeString& value) const
{
    // The nearest control with a text wins, and an empty text counts as missing. On failure the
    // value is left untouched, which is how GetResourceText keeps its default.
    for (const ZOLDialog* node = this; node; node = node->_Parent) {
        if (ZOLUnicodeString text = node->FindResource(key); !text.IsEmpty()) {
            value = std::move(text);
            return true;
        }
    }
    return false;
}

ZOLUnicodeString ZOLDialog::GetResourceText(std::string_view key, ZOLUnicodeString defaultText) const
{
    GetResourceValueFromKey(key, defaultText);
    return defaultText;
}

void ZOLDialog::SetGridConstraints(int row, int column, int rows, int columns, unsigned justification)
{
    _Cell = Grid{row, column, rows, columns, justification};
}

void ZOLDialog::SetGridRowResizable(int row, bool resizable)
{
    SetMembership(_ResizableRows, row, resizable);
}

void ZOLDialog::SetGridColumnResizable(int column, bool resizable)
{
    SetMembership(_ResizableColumns, column, resizable);
}

ZOLControlDescription ZOLDialog::Describe() const
{
    ZOLControlDescription description;
    description.kind = GetKind();
    description.title = GetTitle();
    description.help = GetLongHelp();
    description.icon = _Icon;
    description.highlighted = _Highlighted;
    if (Toolkit().refusedField.Get() == this)
        description.refusal = Toolkit().refusal;
    // Comes last so that a subclass can add to or replace what was filled in above.
    CompleteDescription(description);
    return description;
}

std::vector<ZOLDialog*> ZOLDialog::GetLayoutChildren() const
{
    std::vector<ZOLDialog*> children = _Children;
    std::erase_if(children, [](const ZOLDialog* child) { return Floats(*child); });
    return children;
}

bool ZOLDialog::Displays(const ZOLDialog& child) const
{
    // One child with a cell turns the parent into a grid, and children without a cell then
    // disappear. GetLayout follows the same rule.
    return HasCell(&child) || std::ranges::none_of(_Children, HasCell);
}

ZOLControlLayout ZOLDialog::GetLayout() const
{
    ZOLControlLayout layout{{}, _ResizableRows, _ResizableColumns};
    const bool isGrid = std::ranges::any_of(_Children, HasCell);
    if (!isGrid)
        layout.stretchedColumns = {0};
    for (ZOLDialog* child : GetLayoutChildren()) {
        if (child->_Visibility != Visibility::Shown || (isGrid && !child->_Cell))
            continue;
        // Without a grid the children are stacked one per row. Rows count the cells placed so far,
        // so a hidden child leaves no gap: of three children with the second hidden, the others
        // get rows 0 and 1.
        const int nextRow = static_cast<int>(layout.cells.size());
        layout.cells.push_back(CellOf(child, child->_Cell.value_or(Grid{.row = nextRow})));
    }
    return layout;
}

void ZOLDialog::Notify(ZOLNotification* notification)
{
    SendNotification(this, notification);
}
