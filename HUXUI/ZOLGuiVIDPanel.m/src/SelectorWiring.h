#pragma once

#include "FieldMenus.h"
#include "WidgetSupport.h"

#include "platform/shapedesign/selection/ZOLHUXUIMenuNotifications.h"

/// One row of the table that says how a widget wires its selector fields. Whatever is null is not set.
template <class Widget>
struct SelectorWiring
{
    using Handler = typename ZOLSYPWRefMethEventHandler<Widget>::Method;
    using Callback = void (Widget::*)(ZOLCommand*, ZOLNotification*, void*);

    const char* part;
    FieldMenus::Menu (*menu)();
    const char* flagLabelKey;
    const char* emptyTextKey;
    Handler click;
    Callback remove = nullptr;
};

namespace Vid {

template <class Widget>
void Subscribe(Widget& widget, ZOLVidWidget* part, const ZOLSYPEvent* event,
               typename SelectorWiring<Widget>::Handler handler)
{
    if (part)
        part->AddHandler(event, MakeComponent<ZOLSYPWRefMethEventHandler<Widget>>(&widget, handler).Get());
}

/// Whether the widget has wired this field before; until then its father is a grid of the template.
inline bool IsWired(const ZOLVidCtl& widget, const ZOLBvkVidSelector& field)
{
    return field.GetFather() == &widget;
}

template <class Widget>
void SubscribeToField(Widget& widget, ZOLBvkVidSelector& field, const SelectorWiring<Widget>& row,
                      typename SelectorWiring<Widget>::Handler directionMenuClick)
{
    if (ZOLSysDynamicCast<ZOLBvkVidDirectionSelector>(&field)) {
        Subscribe(widget, &field, ZOLBvkVidDirectionSelector::ZOLSurfDirEditorClickEvent(), row.click);
        Subscribe(widget, &field, ZOLBvkVidDirectionSelector::ZOLSurfDirContextualMenuClickEvent(), directionMenuClick);
    } else {
        Subscribe(widget, &field, ZOLBvkVidSelector::ZOLBvkClickOnSelectorEditor(), row.click);
    }
    if (row.remove)
        widget.AddAnalyseNotificationCB(&field, ZOLHUXUISelectorRemoveNotification::ClassName(), row.remove);
}

/// Wires the fields that the template has. Menus and texts are set at each call, but handlers only at the first, so
/// that one action of the user reaches each handler once. Every direction field also gets `directionMenuClick`.
template <class Widget, size_t Count>
void WireSelectors(Widget& widget, const SelectorWiring<Widget> (&table)[Count],
                   typename SelectorWiring<Widget>::Handler directionMenuClick)
{
    for (const SelectorWiring<Widget>& row : table) {
        ZOLBvkVidSelector* field = nullptr;
        Bind(field, widget, row.part);
        if (!field)
            continue;

        if (row.menu)
            field->SetContextualMenu(row.menu());
        if (row.flagLabelKey)
            SetFlagLabel(widget, field, row.flagLabelKey);
        if (row.emptyTextKey)
            SetEmptyText(field, row.emptyTextKey);
        if (!IsWired(widget, *field)) {
            field->SetFatherWidget(&widget);
            SubscribeToField(widget, *field, row, directionMenuClick);
        }
    }
}

} // namespace Vid
