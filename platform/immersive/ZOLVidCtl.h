#pragma once

#include "platform/dialog/ZOLDialog.h"
#include "platform/immersive/ZOLSYPEvent.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

ZOL_HANDLE(ZOLICkeParm);

/// A node of the control tree that has named events. It is made without a parent, and is then put in a template's
/// grid or given to a window, which owns it from then on.
class ZOL_API ZOLVidWidget : public ZOLDialog
{
    ZOL_DECLARE_CLASS(ZOLVidWidget);

    /// Null in a host that has withdrawn the toolkit.
    static ZOLSYPEventFactory* GetEventFactory();

    /// The widget keeps a reference to the handler. The stand-in has no use for the flags.
    void AddHandler(const ZOLSYPEvent* event, ZOLSYPEventHandler* handler, int flags = 0);
    /// Calls the handlers of the event at once, in the order they were added, with this widget as sender.
    void Dispatch(ZOLSYPEventArgs* arguments);

    void SetVisibleFlag(bool visible) { SetVisibility(ShownIf(visible)); }
    bool GetVisibleFlag() const { return GetVisibility() == Visibility::Shown; }
    void SetEnableFlag(bool enabled) { SetSensitivity(SensitiveIf(enabled)); }
    bool GetEnableFlag() const { return GetSensitivity() == Sensitivity::On; }

    ZOLControlKind GetKind() const override { return ZOLControlKind::Frame; }

protected:
    ZOLVidWidget() : ZOLDialog(nullptr, {}) {}

    /// For the platform's own controls: makes one of their events, and dispatches one.
    static ZOLSYPEvent* NewControlEvent(const char* name, const ZOLMetaClass* ownerClass);
    void DispatchEvent(const ZOLSYPEvent* event);

private:
    std::vector<std::pair<const ZOLSYPEvent*, ZOLSYPEventHandler_var>> _Handlers;
};

/// A control whose content may come from a template of a style file.
///
/// The template is applied, and `TemplateDataUpdated` called, as soon as the control has both a template name and a
/// style; a class that sets them in its constructor has its parts from then on. A style file is XML:
///
///     <Styles><Template name="Default">
///       <Grid columns="2" stretch="1">                    columns that take the spare width count from 0
///         <Row><Heading text="Size"/></Row>               the last cell of a row takes the columns left
///         <Row><Label text="Radius"/><Parameter name="RadiusParmCtrl"/></Row>
///         <When checked="Hollow Thin">...</When>          rows shown while one of these buttons is on
///         <When combo="Limit" index="1">...</When>        rows shown while the combo is on that item
///         <When checked="Thin" else="disabled">...</When> rows always shown, but enabled only then
///       </Grid>
///     </Template></Styles>
///
/// A cell is a `Grid`, a `Line` of cells, a `Gap`, a `Heading`, a `Label`, a `Button`, a `CheckBox`, a `Radio` of a
/// `group`, a `Combo` of `Item`s, an `Editor`, a `Parameter`, or the name of any class that has a
/// `ZOLSYPMetaClassBuilder`. Each may have a `name`, an `icon`, `visible="false"`, and a `text` and a `tooltip`, which
/// are keys of the control's catalogue. A button may be `checked="true"` and `iconOnly="true"`. On a button or a combo,
/// `on` names a handler of the control; on a combo, `property` names an integer property that follows its index.
///
/// Whatever is wrong in a template is written to the abend log with its file and line, and left out.
class ZOL_API ZOLVidCtl : public ZOLVidWidget
{
    ZOL_DECLARE_CLASS(ZOLVidCtl);

    using Parts = std::map<std::string, ZOLDialog*, std::less<>>;

    ZOLVidCtl() = default;

    void SetTemplateName(const ZOLString& name);
    /// A style file holds nothing but templates, so the stand-in has no use for the last two arguments.
    void SetCustomStyle(const ZOLString& file, const ZOLString& style, const ZOLString& variant);
    /// The part of that name in this control's own template, or null. The control owns it.
    ZOLBaseUnknown* RetrieveSypNamedObject(std::string_view name) const;

    void SetTooltipShortHelp(const ZOLUnicodeString& help) { SetLongHelp(help); }

    ZOLDialog* GetActionTarget() override;

protected:
    /// The parts have been made, and those of an earlier template are gone.
    virtual void TemplateDataUpdated() {}

private:
    void ApplyTemplate();

    ZOLString _TemplateName;
    ZOLString _StyleFile;
    Parts _Parts;
};

/// Shows an editor of the parameter in `*control`, in place of the one it had; without a parameter the field is empty.
/// The editor gets the name, and notifies `father`. Fails when there is no control.
ZOL_API ZOLStatus InitializeVidFrameParameter(ZOLCommand* father, const ZOLICkeParm_var& parameter, ZOLVidCtl** control,
                                              const ZOLString& name);
