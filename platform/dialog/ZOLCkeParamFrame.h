#pragma once

#include "platform/dialog/ZOLDlgFrame.h"

ZOL_HANDLE(ZOLICkeParm);
ZOL_HANDLE(ZOLIParmPublisher);

/// Styles of a parameter editor. No formula can be typed in the stand-in, so it has no use for `ZOLCkeNoFormula`.
inline constexpr ZOLDlgStyle ZOLCkeNoLabel = 1, ZOLCkeWithSpinner = 2, ZOLCkeNoFormula = 4;

/// The editor of one parameter: a label "Label" with its name, and a field "Value" that always shows its value and
/// unit, as the parameter shows it. What the user types is given to the parameter. A text that is no value for it
/// leaves the value as it was, and the host hears why (`ZOLDialogHost::TakeNotice`); the shown text typed again leaves
/// the value unrounded. The field is read-only while the parameter is, and insensitive while the parameter is inactive
/// or missing.
class ZOL_API ZOLCkeParamFrame : public ZOLDlgFrame
{
    ZOL_DECLARE_CLASS(ZOLCkeParamFrame);

    ZOLCkeParamFrame(ZOLDialog* parent, const ZOLString& name, const ZOLICkeParm_var& parameter, ZOLDlgStyle style);

    /// Sent after the user has changed the parameter.
    static ZOLNotification* GetValueChangedNotification();

    /// From now on the editor shows that parameter.
    void Attach(const ZOLICkeParm_var& parameter, ZOLDlgStyle style);
    const ZOLICkeParm_var& GetParameter() const { return _Parameter; }

    ZOLDialog* GetActionTarget() override { return _Field; }

private:
    class Field;

    ZOLICkeParm_var _Parameter;
    ZOLDlgStyle _EditorStyle = 0;
    ZOLDialog* _Label;
    ZOLDialog* _Field;
};

/// Offered by every parameter.
class ZOL_API ZOLICkeParamFrame : public ZOLBaseUnknown
{
    ZOL_INTERFACE(ZOLICkeParamFrame, ZOLBaseUnknown);

    /// A new editor, which belongs to `parent`. The stand-in has no use for the publisher, which serves formulas.
    virtual ZOLCkeParamFrame* CreateEditorFrame(const ZOLIParmPublisher_var& publisher, ZOLDialog* parent,
                                                ZOLDlgStyle style, const ZOLString& name) = 0;
};
ZOL_HANDLE(ZOLICkeParamFrame);
