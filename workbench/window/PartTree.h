#pragma once

#include "platform/core/ZOLEventSubscriber.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLISpecObject.h"
#include "workbench/window/Driver.h"

#include <QTreeWidget>

#include <unordered_map>
#include <unordered_set>

class Workbench;
class ZOLFeature;
class ZOLSO;

/// The features of the part. A click picks one, a double click edits it (during a command it is that one pick), and
/// with the control key several are picked together.
///
/// It follows the changes that the part announces, and the highlight and selection, so that a refresh costs what
/// changed: the rows of the features named since the last one are shown again, and the lists that hold them are
/// brought in step.
class PartTree : public QTreeWidget
{
public:
    PartTree(const Workbench& workbench, Driver& driver, QWidget* parent);
    ~PartTree() override;

    void Refresh();
    /// Where the feature is listed, in this widget.
    std::optional<QPoint> PlaceOf(const ZOLBaseUnknown* feature) const;

private:
    /// A feature held so that one that has died can still be found by its row.
    struct Noted
    {
        const ZOLISpecObject* key;
        ZOLSysWeakRef<ZOLISpecObject> feature;
    };

    void Rebuild();
    void FollowChanges();
    void FollowLights();
    void FollowCurrent();

    void Note(ZOLNotification* notification);
    void Place(const ZOLISpecObject_var& feature, std::vector<ZOLISpecObject_var>& lists);
    bool IsInPlace(const QTreeWidgetItem& row, const ZOLFeature& feature) const;
    /// A new row for the feature, with rows for what it lists, not yet in the tree.
    QTreeWidgetItem* MakeRow(const ZOLISpecObject_var& feature);
    /// Lists the feature's children under its row, keeping the rows that are still listed.
    void MatchChildren(QTreeWidgetItem& row, const ZOLISpecObject_var& feature);
    /// Shows the feature on its row; the rows below too when its being muted has changed, since theirs follows.
    void ShowRow(QTreeWidgetItem& row, const ZOLISpecObject_var& feature);
    void Forget(QTreeWidgetItem& row);
    QTreeWidgetItem* RowOf(const ZOLISpecObject* feature) const;
    ZOLISpecObject_var FeatureOf(const QTreeWidgetItem* row) const;
    ZOLISpecObject_var FeatureAt(QPoint position) const;
    void PickOneMore(const ZOLISpecObject_var& feature);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    const Workbench& _Workbench;
    Driver& _Driver;
    std::unordered_map<const QTreeWidgetItem*, Noted> _Features;
    std::unordered_map<const ZOLISpecObject*, QTreeWidgetItem*> _Rows;

    ZOLVar<ZOLEventSubscriber> _Listener;
    ZOLSysWeakRef<ZOLBaseUnknown> _Container; ///< the one whose changes it hears
    std::uint64_t _Revision = 0;
    std::vector<Noted> _Noted;

    struct Lights
    {
        const ZOLSO* set = nullptr;
        unsigned long changes = 0;
    };
    Lights _Lights[2];
    std::unordered_set<const ZOLISpecObject*> _Lit;
    ZOLSysWeakRef<ZOLISpecObject> _Current;
};
