#pragma once

#include "platform/model/ZOLISpecObject.h"
#include "workbench/window/Driver.h"

#include <QTreeWidget>

class Workbench;

/// The features of the part. A click picks one, a double click edits it, and with the control key several are picked
/// together.
class PartTree : public QTreeWidget
{
public:
    PartTree(const Workbench& workbench, Driver& driver, QWidget* parent);

    void Refresh();
    /// Where the feature is listed, in this widget.
    std::optional<QPoint> PlaceOf(const ZOLBaseUnknown* feature) const;

private:
    void Mirror(QTreeWidgetItem& item, const ZOLISpecObject_var& feature);
    ZOLISpecObject_var FeatureAt(QPoint position) const;
    void PickOneMore(const ZOLISpecObject_var& feature);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    const Workbench& _Workbench;
    Driver& _Driver;
    std::map<const QTreeWidgetItem*, ZOLSysWeakRef<ZOLISpecObject>> _Features;
};
