#include "workbench/window/PartTree.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/ZOLIVisProperties.h"
#include "workbench/user/User.h"
#include "workbench/window/Theme.h"

#include <QMouseEvent>

namespace {

const char* IconOfGeometry(const ZOLBody& body)
{
    constexpr const char* kByDimension[] = {"I_Point", "I_Curve", "I_Surface", "I_Part"};
    return kByDimension[std::clamp(body.GetDimension(), 0, 3)];
}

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
    children.RemoveIf([](const ZOLIMmiContextualManager_var& element) { return !element || !element->IsContextual(); });
    children.AppendAll(feature.GetChildren());
    return children;
}

} // namespace

PartTree::PartTree(const Workbench& workbench, Driver& driver, QWidget* parent)
    : QTreeWidget(parent), _Workbench(workbench), _Driver(driver)
{
    Theme::SetRole(*this, "part");
    setHeaderHidden(true);
    setIndentation(16);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    addTopLevelItem(new QTreeWidgetItem);
}

void PartTree::Refresh()
{
    _Features.clear();
    topLevelItem(0)->setHidden(!_Workbench.IsOpen());
    if (_Workbench.IsOpen())
        Mirror(*topLevelItem(0), _Workbench.Part());
}

void PartTree::Mirror(QTreeWidgetItem& item, const ZOLISpecObject_var& spec)
{
    const ZOLFeature& feature = *ZOLFeature::Of(spec);
    _Features[&item] = spec.Get();
    item.setText(0, ToQt(feature.GetDisplayName()));
    item.setIcon(0, IconOf(feature));
    item.setToolTip(0, feature.GetError() ? ToQt(feature.GetError()->GetDiagnostic()) : QString());

    const ZOLFrmEditor& editor = _Workbench.Editor();
    const bool lit = editor.GetHSO()->HasLeaf(&feature) || editor.GetCSO()->HasLeaf(&feature);
    const ZOLIVisProperties_var look = spec;
    item.setBackground(0, lit ? QBrush(Theme::kHighlight) : QBrush());
    item.setForeground(0, look && !look->IsShownInViewer() ? QBrush(Theme::kMuted) : palette().text());
    QFont letters = font();
    letters.setUnderline(ZOLIPrtPart_var(_Workbench.Part())->GetCurrentFeature() == spec);
    letters.setStrikeOut(!feature.IsActive());
    item.setFont(0, letters);

    const ZOLListValZOLISpecObject_var children = ListedChildren(feature);
    while (item.childCount() > children.Size())
        delete item.child(item.childCount() - 1);
    while (item.childCount() < children.Size()) {
        item.addChild(new QTreeWidgetItem);
        item.setExpanded(true);
    }
    for (int position = 1; position <= children.Size(); ++position)
        Mirror(*item.child(position - 1), children[position]);
}

std::optional<QPoint> PartTree::PlaceOf(const ZOLBaseUnknown* feature) const
{
    constexpr int kIntoTheName = 70;
    for (const auto& [item, listed] : _Features) {
        const QRect row = visualItemRect(item);
        if (feature && listed.Get() == feature)
            return viewport()->mapToParent(QPoint(row.left() + kIntoTheName, row.center().y()));
    }
    return {};
}

ZOLISpecObject_var PartTree::FeatureAt(QPoint position) const
{
    const auto found = _Features.find(itemAt(position));
    const bool onName = found != _Features.end() && visualItemRect(found->first).contains(position);
    return onName ? found->second.Get() : nullptr;
}

void PartTree::PickOneMore(const ZOLISpecObject_var& feature)
{
    std::vector<ZOLISpecObject_var> features;
    for (const ZOLPathElement_var& path : *_Workbench.Editor().GetCSO()) {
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
    if (const ZOLISpecObject_var feature = FeatureAt(event->pos()))
        _Driver.Post([feature](User& user) { user.Edit(feature); });
}
