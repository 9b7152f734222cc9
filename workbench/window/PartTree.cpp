/*
 * Keeps a tree of rows in step with the features of a part and turns clicks on them into user
 * actions. _Features leads from a row to its feature, held weakly, and _Rows from the feature's
 * address back to the row. Change events are only noted; Refresh later rebuilds the tree for
 * another container, or follows the notes when the revision has moved, and then updates highlight,
 * selection and current feature. An address can outlive its feature, so rows found by it are
 * compared through FeatureOf before they are shown again or refilled.
 */
#include "workbench/window/PartTree.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLSO.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/ZOLIVisProperties.h"
#include "workbench/user/User.h"
#include "workbench/window/Theme.h"

#include <QMouseEvent>

namespace {

const char* IconOfGeometry(const ZOLBody& body)
{
    // The index is the dimension, so 2 gives I_Surface; values outside 0 to 3 take the nearest
    // end.
    constexpr const char* kByDimension[] = {"I_Point", "I_Curve", "I_Surface", "I_Part"};
    return kByDimension[std::clamp(body.GetDimension(), 0, 3)];
}

// The first match wins: an error hides even the feature's own icon, a group without a father
// counts as the part, and a feature without a body falls through to the value icon.
QIcon IconOf(const ZOLFeature& feature)
{
    if (feature.GetError())
        return Theme::Icon("I_Error");
    if (const QIcon own = Theme::Icon(ZOLIIcon_var(&feature)->GetIconName()); !own.isNull())
        return own;
    if (feature.IsSubTypeOf(ZOLBaseTypes::kGroup))
        return Theme::Icon(feature.GetFather() ? "I_Set" : "I_Part");
    return Theme::Icon(feature.GetBody() ? IconOfGeometry(*feature.GetBody()) : "I_Value");
}

ZOLListValZOLISpecObject_var ListedChildren(const ZOLFeature& feature)
{
    ZOLListValZOLISpecObject_var children = feature.GetInternalElements();
    // The parameter's type asks each element for that interface; those that lack it arrive as null
    // and are dropped with those that are not contextual. What remains comes before the children
    // in the list.
    children.RemoveIf([](const ZOLIMmiContextualManager_var& element) { return !element || !element->IsContextual(); });
    children.AppendAll(feature.GetChildren());
    return children;
}

bool IsMuted(const ZOLISpecObject_var& feature)
{
    const ZOLIVisProperties_var look = feature;
    return look && !look->IsShownInViewer();
}

/// Expands each row that lists others, as a new tree shows everything; Qt expands only rows that are in a tree.
void Expand(QTreeWidgetItem& row)
{
    if (row.childCount() == 0)
        return;
    row.setExpanded(true);
    for (int index = 0; index < row.childCount(); ++index)
        Expand(*row.child(index));
}

} // namespace

PartTree::PartTree(const Workbench& workbench, Driver& driver, QWidget* parent)
    : QTreeWidget(parent), _Workbench(workbench), _Driver(driver), _Listener(MakeComponent<ZOLEventSubscriber>())
{
    Theme::SetRole(*this, "part");
    setHeaderHidden(true);
    setIndentation(16);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // This one top row stays for the life of the tree: Refresh hides it and Rebuild refills it, so
    // topLevelItem(0) can be used throughout.
    addTopLevelItem(new QTreeWidgetItem);
}

PartTree::~PartTree()
{
    // The callback holds this tree's address, so it has to be removed before the tree goes.
    if (_Container)
        _Listener->RemoveCallbacksOn(_Container.Get());
}

void PartTree::Refresh()
{
    topLevelItem(0)->setHidden(!_Workbench.IsOpen());
    if (!_Workbench.IsOpen()) {
        if (_Container)
            _Listener->RemoveCallbacksOn(_Container.Get());
        // With no container remembered, the next part that is opened differs from it and leads to
        // a rebuild. The old rows stay until then, under the hidden top row.
        _Container = {};
        return;
    }
    const ZOLIContainer_var container = _Workbench.Part()->GetFeatContainer();
    if (container.GetImpl() != _Container.Get() || _Features.empty())
        Rebuild();
    else if (container->GetRevision() != _Revision)
        FollowChanges();
    // The revision is stored once the rows are in step, so that a refresh without changes skips
    // both branches. Lights and current feature follow last, since they can only be shown on rows
    // that exist.
    _Revision = container->GetRevision();
    FollowLights();
    FollowCurrent();
}

void PartTree::Rebuild()
{
    if (_Container)
        _Listener->RemoveCallbacksOn(_Container.Get());
    const ZOLIContainer_var container = _Workbench.Part()->GetFeatContainer();
    _Container = container.GetImpl();
    _Listener->AddCallback(container.GetImpl(), ZOLIContainer::ChangeEvent(),
                           [this](ZOLNotification* notification) { Note(notification); });
    _Noted.clear();
    _Lit.clear();
    // Empty lights differ from the editor's sets, so FollowLights lights the new rows even if the
    // selection has not changed.
    _Lights[0] = _Lights[1] = {};
    _Current = {};

    QTreeWidgetItem& top = *topLevelItem(0);
    for (QTreeWidgetItem* row : top.takeChildren()) {
        // Forget walks the rows below, so it has to come before the delete that takes them along.
        Forget(*row);
        delete row;
    }
    _Features.clear();
    _Rows.clear();
    const ZOLISpecObject_var part = _Workbench.Part();
    // The top row is entered anew, as clearing the maps dropped its entry too.
    _Features[&top] = {part.Get(), part.Get()};
    _Rows[part.Get()] = &top;
    ShowRow(top, part);
    MatchChildren(top, part);
}

/// Mid-operation the model must not be read: the change only says which feature to look at again.
void PartTree::Note(ZOLNotification* notification)
{
    const auto* event = ZOLSysDynamicCast<ZOLModelEvent>(notification);
    const ZOLISpecObject* feature = event ? ZOLSysDynamicCast<ZOLFeature>(event->GetObject().Get()) : nullptr;
    // The same feature can be noted many times; FollowChanges looks at each address once.
    if (feature)
        _Noted.push_back({feature, const_cast<ZOLISpecObject*>(feature)});
}

// Sorts the noted features into rows that stay and rows that go, places the latter anew, matches
// the lists that could not be settled row by row, and shows the rows that stayed last. Rows are
// removed before any is placed, so that Place does not take an outdated one for the feature's
// present place.
void PartTree::FollowChanges()
{
    std::unordered_set<const ZOLISpecObject*> seen;
    std::vector<ZOLISpecObject_var> changed;
    std::vector<ZOLISpecObject_var> placed;
    std::vector<ZOLISpecObject_var> lists;
    // Exchanging empties _Noted before the loop, so a note that came in meanwhile would be kept
    // for the next refresh.
    for (const auto& [key, weak] : std::exchange(_Noted, {})) {
        if (!seen.insert(key).second)
            continue;
        QTreeWidgetItem* row = RowOf(key);
        const ZOLISpecObject_var feature = weak.Get();
        const bool listed = row && feature && FeatureOf(row) == feature;
        if (listed && (row == topLevelItem(0) || IsInPlace(*row, *ZOLFeature::Of(feature)))) {
            changed.push_back(feature);
            continue;
        }
        // It has left its place, or has died: its row goes, and it is listed again where it now is.
        if (row && row != topLevelItem(0)) {
            if (QTreeWidgetItem* holder = row->parent())
                holder->takeChild(holder->indexOfChild(row));
            // The rows below lose their entries too. If one of their features was noted as well,
            // it finds no row and is placed, unless its father's new row has brought it along.
            Forget(*row);
            delete row;
        }
        if (feature)
            placed.push_back(feature);
    }
    // Of features added one after the other, the last is placed first, so that each finds the next one listed.
    for (auto feature = placed.rbegin(); feature != placed.rend(); ++feature)
        Place(*feature, lists);
    for (const ZOLISpecObject_var& feature : lists) {
        // Matching an earlier list may have moved or deleted this row, so it is looked up again. A
        // list named twice costs little: the second time all rows agree and MatchChildren returns
        // early.
        if (QTreeWidgetItem* row = RowOf(feature.Get()); row && FeatureOf(row) == feature)
            MatchChildren(*row, feature);
    }
    for (const ZOLISpecObject_var& feature : changed) {
        if (QTreeWidgetItem* row = RowOf(feature.Get()); row && FeatureOf(row) == feature)
            ShowRow(*row, feature);
    }
}

/// Lists a feature that has no row under its father's row, before its next sibling's; else names the list to be looked
/// at whole: that of the nearest of those that hold it that is shown.
void PartTree::Place(const ZOLISpecObject_var& spec, std::vector<ZOLISpecObject_var>& lists)
{
    const ZOLFeature& feature = *ZOLFeature::Of(spec);
    // MakeRow lists a feature's children with it, so a father placed earlier may already have
    // brought this one.
    if (RowOf(spec.Get()))
        return;
    ZOLISpecObject_var father = feature.GetFather();
    QTreeWidgetItem* holder = father ? RowOf(father.Get()) : nullptr;
    if (!holder || FeatureOf(holder) != father) {
        // An unlisted father cannot take a row, so the search climbs to the nearest one above that
        // has a row; if there is none, the feature is not shown.
        while (father && !RowOf(father.Get()))
            father = father->GetFather();
        if (father)
            lists.push_back(father);
        return;
    }
    const ZOLFeature* next = feature.GetNextSibling();
    QTreeWidgetItem* after = next ? RowOf(next) : nullptr;
    // The place can be told only for a feature of the list whose next sibling has a row under the
    // same holder, or that has no next sibling.
    if (feature.GetRole() != kFeatureList || (next && (!after || after->parent() != holder))) {
        lists.push_back(father);
        return;
    }
    QTreeWidgetItem* row = MakeRow(spec);
    // With A listed and B and C new, C comes first and goes to the end, as it has no next sibling;
    // B then finds C's row and goes before it.
    holder->insertChild(after ? holder->indexOfChild(after) : holder->childCount(), row);
    holder->setExpanded(true);
    Expand(*row);
}

void PartTree::FollowLights()
{
    const ZOLFrmEditor& editor = _Workbench.Editor();
    const ZOLSO* sets[] = {editor.GetHSO(), editor.GetCSO()};
    bool same = true;
    // Comparing each set's address and change count spares a refresh the walk through the paths
    // when neither has changed.
    for (int index = 0; index < 2; ++index)
        same &= _Lights[index].set == sets[index] && _Lights[index].changes == sets[index]->GetChanges();
    if (same)
        return;

    std::unordered_set<const ZOLISpecObject*> lit;
    for (int index = 0; index < 2; ++index) {
        _Lights[index] = {sets[index], sets[index]->GetChanges()};
        for (const ZOLPathElement_var& path : *sets[index]) {
            if (const ZOLISpecObject* feature = ZOLSysDynamicCast<ZOLFeature>(path->GetLeaf()))
                lit.insert(feature);
        }
    }
    // ShowRow reads _Lit, so the new set has to be in place before any row is shown; lit now holds
    // the old one, whose rows lose their light.
    std::swap(lit, _Lit);
    // Those lit before, then those lit now.
    for (const auto* before : {&lit, &_Lit}) {
        for (const ZOLISpecObject* key : *before) {
            if (QTreeWidgetItem* row = RowOf(key)) {
                // The old set holds bare addresses, and a feature may have died since. The address
                // is only compared, and the row is shown through the feature it still holds.
                if (const ZOLISpecObject_var feature = FeatureOf(row); feature && feature.Get() == key)
                    ShowRow(*row, feature);
            }
        }
    }
}

void PartTree::FollowCurrent()
{
    const ZOLISpecObject_var current = ZOLIPrtPart_var(_Workbench.Part())->GetCurrentFeature();
    const ZOLISpecObject_var before = _Current.Get();
    if (current == before)
        return;
    // Set before the rows are shown, as ShowRow underlines by it. A former feature that has died
    // reads as null and is passed over.
    _Current = current.Get();
    for (const ZOLISpecObject_var& feature : {before, current}) {
        if (QTreeWidgetItem* row = feature ? RowOf(feature.Get()) : nullptr; row && FeatureOf(row) == feature)
            ShowRow(*row, feature);
    }
}

/// Whether the feature is still listed where its row is, told from its neighbours, so that a change of its data does
/// not cost a look at all of its father's list. When in doubt, it is not.
bool PartTree::IsInPlace(const QTreeWidgetItem& row, const ZOLFeature& feature) const
{
    const QTreeWidgetItem* holder = row.parent();
    const ZOLISpecObject_var father = holder ? FeatureOf(holder) : nullptr;
    if (!father || feature.GetFather() != father || feature.IsRemoved() || feature.GetRole() != kFeatureList)
        return false;
    const int index = holder->indexOfChild(const_cast<QTreeWidgetItem*>(&row));
    const ZOLISpecObject_var before = index > 0 ? FeatureOf(holder->child(index - 1)) : nullptr;
    const ZOLISpecObject_var after = index + 1 < holder->childCount() ? FeatureOf(holder->child(index + 1)) : nullptr;
    // For rows A B C, B is in place if A's next sibling is B and B's is C. Once the model holds A
    // X B, A's next is X and B counts as out of place. So does a feature after a row of another
    // role, which costs a new listing but not a wrong one.
    const bool followsBefore = before && ZOLFeature::Of(before)->GetRole() == kFeatureList &&
                               ZOLFeature::Of(before)->GetNextSibling() == &feature;
    const ZOLFeature* next = feature.GetNextSibling();
    const bool precedesAfter = after ? next == ZOLFeature::Of(after) : next == nullptr;
    return (followsBefore || index == 0) && precedesAfter;
}

QTreeWidgetItem* PartTree::MakeRow(const ZOLISpecObject_var& feature)
{
    auto* row = new QTreeWidgetItem;
    _Features[row] = {feature.Get(), feature.Get()};
    _Rows[feature.Get()] = row;
    ShowRow(*row, feature);
    MatchChildren(*row, feature);
    return row;
}

void PartTree::MatchChildren(QTreeWidgetItem& row, const ZOLISpecObject_var& feature)
{
    const ZOLListValZOLISpecObject_var listed = ListedChildren(*ZOLFeature::Of(feature));
    const int count = listed.Size();
    const int before = row.childCount();
    // Most changes add, remove or replace a few in a long list: only the rows between the common ends are looked at.
    int first = 0;
    // The platform's lists count from 1 and Qt's rows from 0, hence the shift by one.
    while (first < std::min(count, before) && FeatureOf(row.child(first)) == listed[first + 1])
        ++first;
    int kept = 0;
    // For rows A B C D and the list A X C D, first is 1 and kept is 2, so only B is taken out and
    // only X put in. Leaving first out of the limit keeps the two ends from claiming the same row
    // twice.
    while (kept < std::min(count, before) - first && FeatureOf(row.child(before - 1 - kept)) == listed[count - kept])
        ++kept;
    if (first == count && first == before)
        return;

    std::vector<QTreeWidgetItem*> old;
    // Taken from the back, so that the indexes still to come stay valid.
    for (int index = before - kept - 1; index >= first; --index)
        old.push_back(row.takeChild(index));
    QList<QTreeWidgetItem*> rows;
    for (int position = first + 1; position <= count - kept; ++position) {
        const ZOLISpecObject_var child = listed[position];
        QTreeWidgetItem* existing = RowOf(child.Get());
        // A feature that has a row keeps it, with all the rows below, even if it comes from
        // another father's list.
        if (existing && FeatureOf(existing) == child) {
            if (QTreeWidgetItem* holder = existing->parent())
                holder->takeChild(holder->indexOfChild(existing));
            // A reused row has to leave old, or it would be deleted below.
            std::erase(old, existing);
            rows << existing;
        } else {
            rows << MakeRow(child);
        }
    }
    for (QTreeWidgetItem* gone : old) {
        Forget(*gone);
        delete gone;
    }
    row.insertChildren(first, rows);
    // A row that MakeRow is still filling is in no tree yet; it is expanded by whoever inserts it.
    if (row.treeWidget()) {
        if (row.childCount() > 0)
            row.setExpanded(true);
        for (QTreeWidgetItem* added : rows)
            Expand(*added);
    }
}

// Takes highlight and underline from _Lit and _Current, so callers have to update those first.
void PartTree::ShowRow(QTreeWidgetItem& row, const ZOLISpecObject_var& spec)
{
    const ZOLFeature& feature = *ZOLFeature::Of(spec);
    row.setText(0, ToQt(feature.GetDisplayName()));
    // The keys are compared so that an unchanged icon is not set again.
    if (const QIcon icon = IconOf(feature); row.icon(0).cacheKey() != icon.cacheKey())
        row.setIcon(0, icon);
    row.setToolTip(0, feature.GetError() ? ToQt(feature.GetError()->GetDiagnostic()) : QString());

    const bool lit = _Lit.contains(spec.Get());
    row.setBackground(0, lit ? QBrush(Theme::kHighlight) : QBrush());
    const QBrush ink = IsMuted(spec) ? QBrush(Theme::kMuted) : palette().text();
    // Has to be read before the new ink is set, or the two would always agree.
    const bool otherInk = row.foreground(0) != ink;
    row.setForeground(0, ink);
    QFont letters = font();
    letters.setUnderline(_Current.Get() == spec.Get());
    letters.setStrikeOut(!feature.IsActive());
    row.setFont(0, letters);

    // The walk goes down only as far as the ink changes: a row below that keeps its own ends it
    // there.
    if (otherInk) {
        for (int index = 0; index < row.childCount(); ++index) {
            if (const ZOLISpecObject_var child = FeatureOf(row.child(index)))
                ShowRow(*row.child(index), child);
        }
    }
}

// Drops the entries of the row and of all rows below, and leaves deleting to the caller.
void PartTree::Forget(QTreeWidgetItem& row)
{
    for (int index = 0; index < row.childCount(); ++index)
        Forget(*row.child(index));
    const auto found = _Features.find(&row);
    if (found == _Features.end())
        return;
    // MakeRow may have entered a newer row under the same address; that entry has to stay.
    if (const auto listed = _Rows.find(found->second.key); listed != _Rows.end() && listed->second == &row)
        _Rows.erase(listed);
    _Features.erase(found);
}

// Only looks the address up and does not follow it, so it can be asked about a feature that has
// died. FeatureOf gives null for such a row, which tells the two cases apart.
QTreeWidgetItem* PartTree::RowOf(const ZOLISpecObject* feature) const
{
    const auto found = _Rows.find(feature);
    return found == _Rows.end() ? nullptr : found->second;
}

ZOLISpecObject_var PartTree::FeatureOf(const QTreeWidgetItem* row) const
{
    const auto found = _Features.find(row);
    return found == _Features.end() ? nullptr : found->second.feature.Get();
}

std::optional<QPoint> PartTree::PlaceOf(const ZOLBaseUnknown* feature) const
{
    constexpr int kIntoTheName = 70;
    const ZOLISpecObject* listed = ZOLSysDynamicCast<ZOLFeature>(const_cast<ZOLBaseUnknown*>(feature));
    const QTreeWidgetItem* row = listed ? RowOf(listed) : nullptr;
    if (!row || FeatureOf(row).Get() != listed)
        return {};
    const QRect place = visualItemRect(row);
    // visualItemRect counts from the viewport, while callers expect a point in this widget. For a
    // row that starts at 32, x is 102 before the mapping.
    return viewport()->mapToParent(QPoint(place.left() + kIntoTheName, place.center().y()));
}

ZOLISpecObject_var PartTree::FeatureAt(QPoint position) const
{
    const QTreeWidgetItem* row = itemAt(position);
    // itemAt also finds a row from its indentation, where the arrow is. visualItemRect leaves that
    // out, so a press there names no feature and goes on to QTreeWidget, which folds the row.
    const bool onName = row && visualItemRect(row).contains(position);
    return onName ? FeatureOf(row) : nullptr;
}

void PartTree::PickOneMore(const ZOLISpecObject_var& feature)
{
    std::vector<ZOLISpecObject_var> features;
    for (const ZOLPathElement_var& path : *_Workbench.Editor().GetCSO()) {
        // The feature is left out here and appended afterwards, so one that is already selected
        // moves to the end instead of appearing twice.
        if (const ZOLISpecObject_var selected = path->GetLeaf(); selected && selected != feature)
            features.push_back(selected);
    }
    features.push_back(feature);
    _Driver.Post([features](User& user) { user.PickTogether(features); });
}

void PartTree::mousePressEvent(QMouseEvent* event)
{
    const ZOLISpecObject_var feature = FeatureAt(event->pos());
    if (!feature || event->button() != Qt::LeftButton)
        QTreeWidget::mousePressEvent(event);
    else if (event->modifiers() & Qt::ControlModifier)
        PickOneMore(feature);
    else
        _Driver.Post([feature](User& user) { user.Pick(feature); });
}

void PartTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a press before the double click, so mousePressEvent has already posted its action
    // for this feature.
    if (const ZOLISpecObject_var feature = FeatureAt(event->pos()))
        _Driver.Post([feature](User& user) { user.DoubleClickAfterPick(feature); });
}
