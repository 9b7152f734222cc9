// What the line panel tells its command, and the handlers that do little else.

#include "immersive/ZOLHUXUILinePanelVidWidget.h"

#include "WidgetSupport.h"

using Widget = ZOLHUXUILinePanelVidWidget;
using enum ZOLHUXLineType;

// Events in this block belong to handlers that have nothing to decide; a handler that chooses
// between events is written out below.
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXPoint1EditorSelected, OnPoint1EditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXPoint2EditorSelected, OnPoint2EditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXPoint3EditorSelected, OnPoint3EditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXPoint4EditorSelected, OnPoint4EditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXStartEleEditorSelected, OnStartEleEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXEndEleEditorSelected, OnEndEleEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXUIDirContextualMenuClick, OnDirContextualMenuClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXSymmetriClicked, OnSymmetriClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXReverDirection, ReverseDirectionClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXGeometryOnSupportClicked, GeometryOnSupportClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXNormalToCurveClick, NormalToCurveClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXRepeatObjectsClick, RepeatObjectsClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXNextSolutionClick, NextSolutionClick);

WIDGET_EVENT_OF_CALLBACK(Widget, ZOLHUXUIRemoveFirstUpto, OnRemoveFirstUpto);
WIDGET_EVENT_OF_CALLBACK(Widget, ZOLHUXUIRemoveSecondUpto, OnRemoveSecondUpto);
WIDGET_EVENT_OF_CALLBACK(Widget, ZOLHUXUIRemoveBisectingPoint, OnRemoveBisectingPoint);

// These events are thrown by explicit calls, such as those in ThrowNotifs or ChooseLengthType, and
// are not tied to a handler here.
WIDGET_EVENT(Widget, ZOLHUXSupportEditorSelected);
WIDGET_EVENT(Widget, ZOLHUXUISupportRemove);
WIDGET_EVENT(Widget, ZOLHUXUIRemoveDirection);
WIDGET_EVENT(Widget, ZOLHUXParameterModified);
WIDGET_EVENT(Widget, ZOLHUXOnLineLengthSelected);
WIDGET_EVENT(Widget, ZOLHUXBiTangentSelected);
WIDGET_EVENT(Widget, ZOLHUXMonoTangentSelected);
WIDGET_EVENT(Widget, ZOLHUXUILinePtPtSelected);
WIDGET_EVENT(Widget, ZOLHUXUILinePtDirSelected);
WIDGET_EVENT(Widget, ZOLHUXUILineAngleSelected);
WIDGET_EVENT(Widget, ZOLHUXUILineTangencySelected);
WIDGET_EVENT(Widget, ZOLHUXUILineNormalSelected);
WIDGET_EVENT(Widget, ZOLHUXUILineExplicitSelected);
WIDGET_EVENT(Widget, ZOLHUXUILineBisectingSelected);

void ZOLHUXUILinePanelVidWidget::ThrowNotifs(ZOLHUXLineType type)
{
    // BiTangent has no row, as OnSelectTangentCurveCombo announces that mode with an event of its
    // own.
    static constexpr Vid::TypeEvent<ZOLHUXLineType> kEvents[] = {
        {PointPoint, ZOLHUXUILinePtPtSelected},   {PointDirection, ZOLHUXUILinePtDirSelected},
        {Angle, ZOLHUXUILineAngleSelected},       {Tangent, ZOLHUXUILineTangencySelected},
        {Normal, ZOLHUXUILineNormalSelected},     {Bisecting, ZOLHUXUILineBisectingSelected},
        {Explicit, ZOLHUXUILineExplicitSelected},
    };
    Vid::ThrowEventOf(*this, type, kEvents);
}

void ZOLHUXUILinePanelVidWidget::OnPtPtSupportEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    // In the Angle frame this selector stands for the second input, so a click on it is reported
    // as one on the second field.
    Vid::Throw(*this, GetCurrentLine() == Angle ? ZOLHUXPoint2EditorSelected() : ZOLHUXSupportEditorSelected());
}

void ZOLHUXUILinePanelVidWidget::OnSupportRemove(ZOLCommand*, ZOLNotification*, void*)
{
    // For the same reason, emptying the selector in the Angle frame removes the direction and not
    // a support.
    Vid::Throw(*this, GetCurrentLine() == Angle ? ZOLHUXUIRemoveDirection() : ZOLHUXUISupportRemove());
}

void ZOLHUXUILinePanelVidWidget::OnSelectTangentCurveCombo(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    // This handler is also called directly by SetBiTangentStatus, so a mode that has been reported
    // is not reported again. Going from mono to bi-tangent throws one event, and a second call
    // with the combo unchanged throws none.
    if (!_TangentCombo || _TangentCombo->GetSelectedIndex() == _ReportedTangentMode)
        return;
    // The mode is recorded before the event is thrown, so a receiver that sets the same mode again
    // returns at the test above instead of looping.
    _ReportedTangentMode = _TangentCombo->GetSelectedIndex();
    Vid::Throw(*this, _ReportedTangentMode == kBiTangentMode ? ZOLHUXBiTangentSelected() : ZOLHUXMonoTangentSelected());
}

void ZOLHUXUILinePanelVidWidget::ManageAutochangeLock(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    SetLocked(!_Locked);
}

void ZOLHUXUILinePanelVidWidget::SetLocked(bool locked)
{
    // WriteValues later saves this member as the lock state, so the button and the stored value
    // both follow from here.
    _Locked = locked;
    Vid::ShowLock(*this, _LockButton, locked,
                  "ZOLMainPanelGrid.LineTypeStackGrid.LineTypeStack1.AutochangeLock.TooltipShortHelp");
}

void ZOLHUXUILinePanelVidWidget::UpdateCurrentBody1(ZOLNotification* notification)
{
    // A notification of another kind fails the cast and is ignored.
    const auto* change = ZOLSysDynamicCast<ZOLParmNotification>(notification);
    if (!change)
        return;
    const ZOLICkeParm_var parameter = change->GetInterfaceObject();
    // A parameter driven by a formula changes without the user, and that is not reported. A change
    // whose parameter cannot be had is reported all the same.
    if (!parameter || !parameter->HasFormula())
        Vid::Throw(*this, ZOLHUXParameterModified());
}
