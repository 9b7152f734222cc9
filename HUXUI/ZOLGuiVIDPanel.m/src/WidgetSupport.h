#pragma once

// What the immersive widgets and their dialogs have in common. A template may lack any part, so every function that
// takes a part or a parameter does nothing, or answers false, for a null one.

#include "platform/core/ZOLSourceLocation.h"
#include "platform/immersive/ZOLVidControls.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/shapedesign/immersive/ZOLBvkVidSelector.h"

#include <memory>
#include <utility>

class ZOLGuiExplicitEditor;
class ZOLHUXUIDefaultValues;
class ZOLMathPoint;
class ZOLVidFraDialog;

/// The meta-class members of a widget. A host makes widgets through their introspection, never by `CreateItself`.
#define IMPLEMENT_WIDGET(Widget)                                                                                       \
    ZOLBaseUnknown* Widget::CreateItself()                                                                             \
    {                                                                                                                  \
        return nullptr;                                                                                                \
    }                                                                                                                  \
    ZOLMetaClass* Widget::MetaObject()                                                                                 \
        ZOL_META_BODY(fct_RetrieveMetaObject(#Widget, ENUMTypeOfClass::Implementation, ZOLVidCtl::MetaObject(),        \
                                             "ZOLNull", ZOL_FRAMEWORK, sizeof(Widget))) static_assert(true)

/// The accessor of an event, which bears the event's name.
#define WIDGET_EVENT(Widget, Event)                                                                                    \
    ZOLSYPEvent* Widget::Event()                                                                                       \
    {                                                                                                                  \
        if (!Vid::HasEventFactory())                                                                                   \
            return nullptr;                                                                                            \
        static ZOLSYPEvent* const event = Vid::NewEvent(#Event, MetaObject());                                         \
        return event;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

/// An event, and the handler that does nothing but throw it.
#define WIDGET_EVENT_OF_HANDLER(Widget, Event, Handler)                                                                \
    void Widget::Handler(ZOLBaseUnknown*, ZOLSYPEventArgs*)                                                            \
    {                                                                                                                  \
        Vid::Throw(*this, Event());                                                                                    \
    }                                                                                                                  \
    WIDGET_EVENT(Widget, Event)

/// The same for the callback of a notification.
#define WIDGET_EVENT_OF_CALLBACK(Widget, Event, Callback)                                                              \
    void Widget::Callback(ZOLCommand*, ZOLNotification*, void*)                                                        \
    {                                                                                                                  \
        Vid::Throw(*this, Event());                                                                                    \
    }                                                                                                                  \
    WIDGET_EVENT(Widget, Event)

namespace Vid {

// Events and properties

/// Reports a failed check when there is none.
bool HasEventFactory(ZOLSourceLocation where = ZOLSourceLocation::current());
ZOLSYPEvent* NewEvent(const char* name, const ZOLMetaClass* widgetClass);
void Throw(ZOLVidWidget& widget, const ZOLSYPEvent* event);

/// A row of the table that says which event asks for which construction type.
template <class Type>
using TypeEvent = std::pair<Type, ZOLSYPEvent* (*)()>;

/// Throws nothing for a type that the table lacks.
template <class Type, size_t Count>
void ThrowEventOf(ZOLVidWidget& widget, Type type, const TypeEvent<Type> (&table)[Count])
{
    for (const auto& [announced, event] : table) {
        if (announced == type)
            Throw(widget, event());
    }
}

void AnnounceProperty(ZOLVidCtl& widget, const char* property, ZOLSourceLocation where = ZOLSourceLocation::current());

// The template and its parts

/// Applies the style file named after the widget's class; from then on the widget has its parts.
void UseOwnStyle(ZOLVidCtl& widget, const char* templateName);

/// Null when the name is null, or the template has no such part of the pointer's class.
template <class Control>
void Bind(Control*& part, const ZOLVidCtl& widget, const char* name)
{
    part = name ? ZOLSysDynamicCast<Control>(widget.RetrieveSypNamedObject(name)) : nullptr;
}

void SetVisible(ZOLVidWidget* part, bool visible);
void SetEnabled(ZOLVidWidget* part, bool enabled);
bool IsEnabled(const ZOLVidWidget* part);
void SetChecked(ZOLVidCtlButton* button, bool checked);
bool IsChecked(const ZOLVidCtlButton* button);
void Select(ZOLVidCtlSimpleCombo* combo, int index);
int SelectedIndex(const ZOLVidCtlSimpleCombo* combo);

void ShowElement(ZOLBvkVidSelector* selector, const ZOLISpecObject_var& element);
bool HoldsElement(const ZOLBvkVidSelector* selector);
void ShowDirection(ZOLBvkVidDirectionSelector* selector, const ZOLIHUXDirection_var& direction);
void SetFocus(ZOLBvkVidSelector* selector, bool focus);
/// The key is one of the widget's catalogue.
void SetFlagLabel(const ZOLVidCtl& widget, ZOLBvkVidSelector* selector, const char* key);
/// The key is one of the catalogue "ZOLHUXUISelector".
void SetEmptyText(ZOLBvkVidSelector* selector, const char* key);

/// Gives the button that locks a panel's type its state, icon and tooltip.
void ShowLock(const ZOLVidCtl& widget, ZOLVidCtlButton* button, bool locked, const char* unlockedTooltipKey);

/// Shows the position of an explicit feature, read-only.
void ShowExplicitPoint(ZOLGuiExplicitEditor* editor, const ZOLMathPoint& point, const ZOLBaseUnknown_var& feature);

// Parameters, directions and last-used values. `ZOLStoredValueOf` reads a parameter.

void ShowParameter(ZOLVidCtl& widget, const ZOLICkeParm_var& parameter, ZOLVidCtl* control, const char* name);
void SetStoredValue(const ZOLICkeParm_var& parameter, double value);
void SetEditable(const ZOLICkeParm_var& parameter, bool editable);
/// One that the user has yet to define; null when no part is open.
ZOLIHUXDirection_var NewDirection();
std::unique_ptr<ZOLHUXUIDefaultValues> DefaultValuesOfCurrentPart();

// Dialogs

/// The title, icon, buttons and flags that all the dialogs have. The feature's alias goes before the title given.
void SetUpDialog(ZOLVidFraDialog& dialog, const ZOLISpecObject_var& feature, const char* title, const char* icon,
                 const char* previewCatalogue);

} // namespace Vid
