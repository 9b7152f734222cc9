/*
 * Marks a discontinuity at a point with an anchor, and with a flag that compares the continuity
 * found in the input with the one left in the output. Each change of data or state ends in Redraw,
 * which erases both elements and builds them again from the stored fields. A manipulator reports
 * the mouse, and its callbacks switch the highlight. Elements are registered with the manipulator
 * and the viewer by Display and withdrawn from both by Erase.
 */
#include "feedback/ZOLGuiDiscontinuityLocation.h"

#include "FlagRep.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/editor/viewer/ZOLManipulator.h"
#include "platform/model/ZOLICkeParm.h"

#include <utility>

namespace {

using Continuity = ZOLGuiDiscontinuityLocation::Continuity;

ZOLUnicodeString GetNLSText(const char* key)
{
    return ZOLMsgCatalog::BuildMessage("ZOLGuiDiscontinuityLocation", key);
}

// Names the order that holds and the next one that breaks: Point reads as point continuity
// followed by tangent discontinuity. NotSet gives an empty name.
ZOLUnicodeString NameOf(Continuity type)
{
    switch (type) {
    case Continuity::Gap:
        return GetNLSText("PtDiscontinuityLabel");
    case Continuity::Point:
        return GetNLSText("PtContinuityLabel") + ", " + GetNLSText("TgDiscontinuityLabel");
    case Continuity::Tangent:
        return GetNLSText("TgContinuityLabel") + ", " + GetNLSText("CrvDiscontinuityLabel");
    case Continuity::Curvature:
        return GetNLSText("CrvContinuityLabel");
    case Continuity::Suppressed:
        return GetNLSText("SuppressionLabel");
    default:
        return {};
    }
}

} // namespace

ZOLGuiDiscontinuityLocation::ZOLGuiDiscontinuityLocation(ZOLCommand* father, const ZOLMathPoint& point,
                                                         const ZOLBaseUnknown_var& context, bool interactive)
    : ZOLCommand(father), _Point(point), _Interactive(interactive), _Context(context)
{
    if (const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor())
        _ISO = editor->GetISO();
    // Redraw does nothing without a manipulator, so the callbacks come first.
    PlugCallbacks();
    Redraw();
}

ZOLGuiDiscontinuityLocation::~ZOLGuiDiscontinuityLocation()
{
    RemoveEverything();
}

void ZOLGuiDiscontinuityLocation::RequestDelayedDestruction()
{
    // The graphics go at once, without waiting for the command itself to be destroyed.
    RemoveEverything();
    ZOLCommand::RequestDelayedDestruction();
}

void ZOLGuiDiscontinuityLocation::RemoveEverything()
{
    // Erase uses the manipulator, so both elements must go before it is dropped. When the
    // destructor repeats this after a delayed destruction, they are already null and Erase returns
    // early.
    Erase(_Anchor);
    Erase(_Flag);
    RemoveCallbacksOn(_Manipulator.Get());
    _Manipulator = nullptr;
}

void ZOLGuiDiscontinuityLocation::PlugCallbacks()
{
    _Manipulator = MakeComponent<ZOL3DManipulator>(this, "Warner");
    const auto on = [this](const char* notification, NotificationHandler handler) {
        AddAnalyseNotificationCB(_Manipulator.Get(), notification, std::move(handler));
    };
    // The handlers capture this, so they must not outlive the object; RemoveEverything unplugs
    // them.
    on(ZOLManipulator::GetZOLPreactivate(), [this](auto...) { SetHighlighted(true); });
    // An interaction can finish in several ways, and each of them has to switch the highlight off,
    // or the anchor would keep its highlight colour.
    for (const char* end : {ZOLManipulator::GetZOLEndPreactivate(), ZOLManipulator::GetZOLEndActivate(),
                            ZOLManipulator::GetZOLEndManipulate(), ZOLManipulator::GetZOLEndContext(),
                            ZOLManipulator::GetZOLEndPreDrop()})
        on(end, [this](auto...) { SetHighlighted(false); });
    // Taken here, so that the father does not add its own entries to the menu.
    on(ZOLManipulator::GetZOLContext(), [](auto...) {});
}

void ZOLGuiDiscontinuityLocation::SetHighlighted(bool highlighted)
{
    _Highlighted = highlighted;
    // For an interactive mark, the flag appears together with the highlight.
    Redraw(highlighted);
}

void ZOLGuiDiscontinuityLocation::SetInputData(Continuity type, double value)
{
    _Input = {type, value};
    Redraw();
}

void ZOLGuiDiscontinuityLocation::GetInputData(Continuity& type, double& value) const
{
    type = _Input.type;
    value = _Input.value;
}

void ZOLGuiDiscontinuityLocation::SetOutputData(Continuity type, double value, bool outputOnly)
{
    _Output = {type, value};
    _OutputOnly = outputOnly;
    Redraw();
}

void ZOLGuiDiscontinuityLocation::GetOutputData(Continuity& type, double& value) const
{
    type = _Output.type;
    value = _Output.value;
}

void ZOLGuiDiscontinuityLocation::SetLocationPoint(const ZOLMathPoint& point)
{
    _Point = point;
    Redraw();
}

void ZOLGuiDiscontinuityLocation::SetInteractivity(bool interactive)
{
    // The exchange stores the new value and returns the old one, so an unchanged setting costs no
    // redraw.
    if (std::exchange(_Interactive, interactive) != interactive)
        Redraw();
}

void ZOLGuiDiscontinuityLocation::Show()
{
    if (!std::exchange(_Shown, true))
        Redraw();
}

void ZOLGuiDiscontinuityLocation::Hide()
{
    if (std::exchange(_Shown, false))
        Redraw();
}

void ZOLGuiDiscontinuityLocation::Redraw(bool withFlag)
{
    Erase(_Anchor);
    Erase(_Flag);
    // The old elements are already erased here, so a hidden mark leaves nothing on screen.
    if (!_Shown || !_Manipulator)
        return;
    DrawAnchor();
    // A mark that is not interactive cannot be pointed at to reveal its flag, so the flag is shown
    // permanently.
    if (withFlag || !_Interactive)
        DrawFlag();
}

void ZOLGuiDiscontinuityLocation::DrawAnchor()
{
    const auto head = MakeComponent<ZOLGuiFlagGP>(_Point, ZOLGuiFlagGP::kLength, ZOLGuiFlagGP::kHeadSize, true);
    ZOLGraphicAttributeSet look;
    // The highlight hides the status colour on the anchor only; the flag keeps showing it.
    look.SetColour(_Highlighted ? ZOLColour::Highlight : GetStatusColor());
    look.SetPriority(ZOLGraphicAttributeSet::kTopPriority);
    _Anchor = Display(ZOL3DCustomRep::CreateRep(head, look), _Interactive);
}

void ZOLGuiDiscontinuityLocation::DrawFlag()
{
    // Without an input there is nothing to compare, unless the output alone is wanted.
    if (_Input.type == Continuity::NotSet && !_OutputOnly)
        return;
    ZOLListValZOLUnicodeString lines;
    if (!_OutputOnly)
        lines.Append(GetNLSText("InputLabel") + GetContinuityText(_Input));
    // With input Gap and output NotSet, the flag has the input line only; with output Tangent it
    // has two lines. In output-only mode it has just the output line, even for NotSet.
    if (_OutputOnly || _Output.type != Continuity::NotSet)
        lines.Append(GetNLSText("OutputLabel") + GetContinuityText(_Output));
    _Flag = Display(CreateFlagRep(_Point, lines, ZOLGraphicAttributeSet().SetColour(GetStatusColor())), true);
}

ZOLSt3DISO_var ZOLGuiDiscontinuityLocation::Display(const ZOL3DRep_var& rep, bool manipulated)
{
    if (manipulated)
        _Manipulator->AddRepToManipulate(rep);
    const auto element = MakeComponent<ZOLSt3DISO>(rep);
    // Without a viewer the element is still created and returned, so that Erase can later withdraw
    // its representation from the manipulator.
    if (_ISO)
        _ISO->AddElement(element);
    return element;
}

void ZOLGuiDiscontinuityLocation::Erase(ZOLSt3DISO_var& element)
{
    if (!element)
        return;
    _Manipulator->RemoveRepToManipulate(element->GetRep());
    if (_ISO)
        _ISO->RemoveElement(element);
    element = nullptr;
}

// The order of the tests matters: input and output both Curvature give green, although they are
// equal. Input Point gives red with output Point, yellow with Tangent and green with Curvature.
unsigned ZOLGuiDiscontinuityLocation::GetStatusColor() const
{
    if (_Input.type == Continuity::NotSet || _Output.type == Continuity::NotSet)
        return _ErrorColour;
    if (_Output.type == Continuity::Curvature || _Output.type == Continuity::Suppressed)
        return ZOLColour::Green;
    return _Output.type == _Input.type ? ZOLColour::Red : ZOLColour::Yellow;
}

ZOLUnicodeString ZOLGuiDiscontinuityLocation::GetContinuityText(const Defect& defect) const
{
    // A value of zero counts as not measured and leaves out the parentheses, as does a type
    // without a value text, such as Curvature.
    const ZOLUnicodeString value = defect.value != 0 ? GetValueText(defect) : "";
    return " " + NameOf(defect.type) + (value.IsEmpty() ? " " : " ( " + value + " ) ");
}

// The unit follows the type: a gap is a length, a break in tangency an angle, and a break in
// curvature a plain number.
ZOLUnicodeString ZOLGuiDiscontinuityLocation::GetValueText(const Defect& defect) const
{
    using ZOLExtremeScaleServices::ShowDoubleValueAsString;
    switch (defect.type) {
    case Continuity::Gap:
        return ShowDoubleValueAsString(defect.value, "mm", _Context);
    case Continuity::Point:
        return ShowDoubleValueAsString(defect.value, "deg", _Context);
    case Continuity::Tangent:
        return ZOLUnicodeString().BuildFromNum(defect.value);
    default:
        return {};
    }
}
