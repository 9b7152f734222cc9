/*
 * Carries out the small operations that the immersive widgets and dialogs share: throwing events,
 * reading and setting template parts, showing parameters and preparing dialogs. Most helpers check
 * their pointer first, so a widget can call them for parts that its template lacks. Events are
 * made once through the platform's factory and then dispatched from the widget, while property
 * changes go through its introspection object.
 */
#include "WidgetSupport.h"

#include "immersive/ZOLGuiExplicitEditor.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/immersive/ZOLSYPMetaClassBuilder.h"
#include "platform/immersive/ZOLVidFraDialog.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/immersive/ZOLHUXUIDefaultValues.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <memory>

namespace Vid {

// The location defaults to the caller's, so the report points at the accessor that needed the
// factory.
bool HasEventFactory(ZOLSourceLocation where)
{
    if (ZOLVidWidget::GetEventFactory())
        return true;
    ZOLReportFailedCheck("pEventFactory", where);
    return false;
}

ZOLSYPEvent* NewEvent(const char* name, const ZOLMetaClass* widgetClass)
{
    // The factory is used without a check, so HasEventFactory must have answered true before. The
    // event accessors do this and then keep the result in a static, so each event is made once.
    return ZOLVidWidget::GetEventFactory()->NewEvent(name, ZOLSYPPropagation::Bubble, ZOLSYPEventArgs::MetaObject(),
                                                     widgetClass);
}

void Throw(ZOLVidWidget& widget, const ZOLSYPEvent* event)
{
    // An accessor returns null when there is no event factory; the throw is then dropped.
    if (event)
        widget.Dispatch(MakeComponent<ZOLSYPEventArgs>(event).Get());
}

void AnnounceProperty(ZOLVidCtl& widget, const char* property, ZOLSourceLocation where)
{
    if (const ZOLISYPIntrospectable_var introspectable = widget.GetImpl())
        introspectable->DispatchModifyProperty(property);
    else
        ZOLReportFailedCheck("Bad Introspectable implementation!", where);
}

void UseOwnStyle(ZOLVidCtl& widget, const char* templateName)
{
    widget.SetTemplateName(templateName);
    // The file name is built from the runtime class, so a widget of class ZOLGuiExplicitEditor
    // loads "ZOLGuiExplicitEditor.sypstyle". Renaming a class means renaming its style file.
    widget.SetCustomStyle(ZOLString(widget.IsA()) + ".sypstyle", templateName, "");
}

void SetVisible(ZOLVidWidget* part, bool visible)
{
    if (part)
        part->SetVisibleFlag(visible);
}

void SetEnabled(ZOLVidWidget* part, bool enabled)
{
    if (part)
        part->SetEnableFlag(enabled);
}

bool IsEnabled(const ZOLVidWidget* part)
{
    return part && part->GetEnableFlag();
}

void SetChecked(ZOLVidCtlButton* button, bool checked)
{
    if (button)
        button->SetCheckState(checked);
}

bool IsChecked(const ZOLVidCtlButton* button)
{
    return button && button->GetCheckState();
}

void Select(ZOLVidCtlSimpleCombo* combo, int index)
{
    if (combo)
        combo->SetSelectedIndex(index);
}

int SelectedIndex(const ZOLVidCtlSimpleCombo* combo)
{
    // A missing combo gives 0, which callers cannot tell from a real selection at index 0.
    return combo ? combo->GetSelectedIndex() : 0;
}

void ShowElement(ZOLBvkVidSelector* selector, const ZOLISpecObject_var& element)
{
    if (selector)
        selector->AddElement(element);
}

bool HoldsElement(const ZOLBvkVidSelector* selector)
{
    return selector && selector->GetFeatureInSelector();
}

void ShowDirection(ZOLBvkVidDirectionSelector* selector, const ZOLIHUXDirection_var& direction)
{
    if (selector)
        selector->SetDirectionFeatureAndElement(nullptr, direction);
}

void SetFocus(ZOLBvkVidSelector* selector, bool focus)
{
    if (selector)
        selector->SetHasFocus(focus);
}

void SetFlagLabel(const ZOLVidCtl& widget, ZOLBvkVidSelector* selector, const char* key)
{
    if (selector)
        selector->SetFlagLabel(widget.FindResource(key));
}

void SetEmptyText(ZOLBvkVidSelector* selector, const char* key)
{
    if (selector)
        selector->SetNoSelectionText(ZOLMsgCatalog::BuildMessage("ZOLHUXUISelector", key));
}

void ShowLock(const ZOLVidCtl& widget, ZOLVidCtlButton* button, bool locked, const char* unlockedTooltipKey)
{
    if (!button)
        return;
    // State, icon and tooltip change together so that they cannot disagree. Only the unlocked
    // tooltip varies by panel; the locked one has a fixed key.
    button->SetCheckState(locked);
    button->SetIcon(locked ? "I_VidLocked.png" : "I_VidUnLocked.png");
    button->SetTooltipShortHelp(widget.FindResource(locked ? "AutochangeLock.Lock.Tooltip" : unlockedTooltipKey));
}

void ShowExplicitPoint(ZOLGuiExplicitEditor* editor, const ZOLMathPoint& point, const ZOLBaseUnknown_var& feature)
{
    if (!editor)
        return;
    editor->SetMath(point);
    editor->SetContext(feature);
    // Comes last, once the editor has both the point and its context to build from.
    editor->Build(true);
}

void ShowParameter(ZOLVidCtl& widget, const ZOLICkeParm_var& parameter, ZOLVidCtl* control, const char* name)
{
    // The call receives the address of the local copy of the pointer, so if it replaces the
    // control, the caller's own pointer does not change.
    InitializeVidFrameParameter(&widget, parameter, &control, name);
}

void SetStoredValue(const ZOLICkeParm_var& parameter, double value)
{
    // The assignment asks the parameter for its stored-value interface. A parameter that lacks it
    // is left unchanged, with no report.
    if (const ZOLIParmAsStored_var stored = parameter)
        stored->SetStoredValue(value);
}

void SetEditable(const ZOLICkeParm_var& parameter, bool editable)
{
    if (parameter)
        parameter->SetUserAccess(editable ? ZOLCke::UserAccess::ReadWrite : ZOLCke::UserAccess::ReadOnly);
}

ZOLIHUXDirection_var NewDirection()
{
    const ZOLIHUXFactory_var factory = QuillonServices::GetCurrentHUXFactory();
    // The factory belongs to the current context, so the null result must be handled wherever a
    // direction is requested.
    return factory ? factory->CreateDirection() : nullptr;
}

std::unique_ptr<ZOLHUXUIDefaultValues> DefaultValuesOfCurrentPart()
{
    const ZOLIPrtContainer_var container = ZOLGuiBasicUtilitiesServices::GetCurrentContainer();
    // The returned pointer is never null and the caller owns the object. Without a current
    // container the defaults are built on a null part.
    return std::make_unique<ZOLHUXUIDefaultValues>(container ? container->GetPart() : nullptr);
}

void SetUpDialog(ZOLVidFraDialog& dialog, const ZOLISpecObject_var& feature, const char* title, const char* icon,
                 const char* previewCatalogue)
{
    const ZOLIAlias_var alias = feature;
    // The given title is a fallback for a feature that is null or has no alias interface. An
    // edited feature therefore shows its own name.
    dialog.SetTitle(alias ? alias->GetAlias() : title);
    dialog.SetIconName(icon);

    dialog.SetAutoCloseFlag(false);
    dialog.SetMinimizeButtonFlag(false);
    dialog.SetResizableFlag(true);
    dialog.SetCompactFlag(false);
    dialog.SetVerticallyCompactFlag(true);

    dialog.SetStandardButtons(ZOLVidFraDialog::OkButton | ZOLVidFraDialog::CancelButton |
                              ZOLVidFraDialog::PreviewButton);
    // OK is the default button and Cancel the escape one; both belong to the set chosen just
    // above.
    dialog.SetDefaultButton(ZOLVidFraDialog::OkButton);
    dialog.SetEscapeButton(ZOLVidFraDialog::CancelButton);
    // The label is looked up under "PreviewLabel" in the caller's catalogue, so each catalogue
    // passed in needs that key.
    dialog.SetButtonLabel(ZOLVidFraDialog::PreviewButton,
                          ZOLMsgCatalog::BuildMessage(previewCatalogue, "PreviewLabel"));
}

} // namespace Vid
