/*
 * Shows one parameter as a label beside an editable field, and passes what the user types or steps
 * on to that parameter. The field reads its text from the parameter whenever it is described, and
 * sends a value-changed notification through the frame when an action really changed the value.
 * Attach ties the frame to a parameter and may be called again to switch to another one. An
 * extension of the parameter creates the frame for callers that know just the interface.
 */
#include "platform/dialog/ZOLCkeParamFrame.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/src/Toolkit.h"
#include "platform/model/ZOLICkeParm.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

ZOL_IMPLEMENT_CLASS(ZOLCkeParamFrame, ZOLDlgFrame);
CONTROL_NOTIFICATION(ZOLCkeParamFrame::GetValueChangedNotification, ZOLCkeValueChangedNotification);

/// It keeps no text of its own, so that it cannot disagree with the parameter.
class ZOLCkeParamFrame::Field : public ZOLDialog
{
public:
    explicit Field(ZOLCkeParamFrame& editor) : ZOLDialog(&editor, "Value"), _Editor(editor) {}

    ZOLControlKind GetKind() const override
    {
        return _Editor._EditorStyle & ZOLCkeWithSpinner ? ZOLControlKind::Spinner : ZOLControlKind::Editor;
    }

protected:
    void CompleteDescription(ZOLControlDescription& description) const override
    {
        if (const ZOLICkeParm_var& parameter = _Editor._Parameter) {
            description.text = parameter->Show();
            description.readOnly = !parameter->IsEditable();
        }
    }

    bool Perform(const ZOLUserAction& action) override
    {
        // Steps are taken only in the spinner style, while typed text is accepted in both styles.
        const bool steps = action.kind == ZOLUserAction::Kind::Step && GetKind() == ZOLControlKind::Spinner;
        const ZOLICkeParm_var parameter = _Editor._Parameter;
        if (!(steps || action.kind == ZOLUserAction::Kind::Type) || !parameter->IsEditable())
            return false;
        // Comparing the value before and after means that a refused text, or one that gives the
        // same value, sends no notification. The action still counts as taken and returns true.
        const double before = parameter->AsReal();
        if (steps)
            parameter->Step(action.steps);
        else if (!IsShownAgain(action.text, parameter->Show()))
            Valuate(*parameter, action.text, *this);
        if (parameter->AsReal() != before)
            _Editor.Notify(GetValueChangedNotification());
        return true;
    }

private:
    /// The field shows a rounded value: the text that it shows, typed again with or without its unit, must not
    /// round the value.
    static bool IsShownAgain(const ZOLUnicodeString& typed, const ZOLUnicodeString& shown)
    {
        // With "12.35mm" shown for 12.3456, typing "12.35" leaves "mm", which is all letters, so
        // the value stays 12.3456. Typing "12.3" leaves "5mm", whose digit makes it a new value.
        // An empty text is not a repeat and goes to the parameter.
        const std::string number = typed.Strip(ZOLUnicodeString::StripMode::All).Std();
        const std::string_view text = shown;
        return !number.empty() && text.starts_with(number) &&
               std::ranges::all_of(text.substr(number.size()), [](unsigned char c) { return std::isalpha(c); });
    }

    /// A text that the parameter refuses leaves its value as it was, and the user is told why.
    static void Valuate(ZOLICkeParm& parameter, const ZOLUnicodeString& typed, const ZOLDialog& field)
    {
        ZOLUnicodeString why;
        if (Failed(parameter.ValuateFromText(typed, &why)))
            TellRefusal(field, why);
    }

    ZOLCkeParamFrame& _Editor;
};

ZOLCkeParamFrame::ZOLCkeParamFrame(ZOLDialog* parent, const ZOLString& name, const ZOLICkeParm_var& parameter,
                                   ZOLDlgStyle style)
    : ZOLDlgFrame(parent, name, kNoBorder), _Label(new ZOLDlgLabel(this, "Label")), _Field(new Field(*this))
{
    SetHorizontalAttachment(1, Attachment::Centre, {_Label, _Field});
    SetVerticalAttachment(1, Attachment::Stretch, {_Field});
    // Attach uses both the label and the field, so it has to come after they are created.
    Attach(parameter, style);
}

void ZOLCkeParamFrame::Attach(const ZOLICkeParm_var& parameter, ZOLDlgStyle style)
{
    // The old parameter's pointer is what its callbacks are removed by, so this must happen before
    // _Parameter is overwritten. Otherwise the old parameter would go on driving the field.
    if (_Parameter)
        RemoveCallbacksOn(_Parameter.GetImpl());
    _Parameter = parameter;
    _EditorStyle = style;
    _Label->SetTitle(parameter ? parameter->Name() : "");
    _Label->SetVisibility(ShownIf(!(style & ZOLCkeNoLabel)));

    const auto followActivity = [this](ZOLNotification*) {
        // A frame without a parameter keeps its field insensitive, so the user cannot act on it.
        _Field->SetSensitivity(SensitiveIf(_Parameter && _Parameter->GetLiteralActivity()));
    };
    // Called once by hand because the callback reports later changes and not the state at the
    // moment of attaching.
    followActivity(nullptr);
    if (const ZOLIParmEvents_var events = parameter)
        AddCallback(events->GetPublisher(), events->GetStateChangeEvent(), followActivity);
}

namespace {

class EditorsOfParameter : public ZOLExtension<ZOLICkeParamFrame>
{
public:
    ZOLCkeParamFrame* CreateEditorFrame(const ZOLIParmPublisher_var&, ZOLDialog* parent, ZOLDlgStyle style,
                                        const ZOLString& name) override
    {
        // The object being extended is itself the parameter to edit; the publisher argument is not
        // used.
        return new ZOLCkeParamFrame(parent, name, &Self(), style);
    }
};

const ZOLExtensionRow<EditorsOfParameter> editorsRow{"Literal"};

} // namespace
