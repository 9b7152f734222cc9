// What the point panel tells its command, and the handlers that do little else.

#include "immersive/ZOLHUXUIPointPanelVidWidget.h"

#include "WidgetSupport.h"

using Widget = ZOLHUXUIPointPanelVidWidget;
using enum ZOLHUXPointType;

// The event comes first in each pair and the member that handles it second. The selector wiring
// refers to several of the handlers by their member names, such as OnFirstPtEditorClick, so
// renaming one means changing it there too.
WIDGET_EVENT_OF_HANDLER(Widget, OnPointClearDirSelected, OnPointClearDirClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXPointCurveSelectNotification, OnCurveEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXPointSurfaceSelectNotification, OnSurfaceEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXPointAxisSystemSelectNotification, OnAxisSysCordClick);
WIDGET_EVENT_OF_HANDLER(Widget, OnPointCompassClick, OnPointCompassSelected);
WIDGET_EVENT_OF_HANDLER(Widget, OnFirstPtEditorSelected, OnFirstPtEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, OnSecondPtEditorSelected, OnSecondPtEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, OnPointThirdPtEditoSelected, OnThirdPtEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, OnPointCoordOKSelected, OnPointCoordOKClick);
WIDGET_EVENT_OF_HANDLER(Widget, OnPointRevDirSelected, OnPointRevDirClick);
WIDGET_EVENT_OF_HANDLER(Widget, OnPointChangeLengthEditorSelected, OnPointChangeLengthEditorClick);
WIDGET_EVENT_OF_HANDLER(Widget, OnMiddleSelected, OnMiddleClick);
WIDGET_EVENT_OF_HANDLER(Widget, OnNearestSelected, OnNearestClick);
WIDGET_EVENT_OF_HANDLER(Widget, OnPointCkeModificationClick, OnPointCkeModificationSelected);
WIDGET_EVENT_OF_HANDLER(Widget, ZOLHUXRepeatObjectsClick, ZOLHUXRepeatObjectsSelected);
WIDGET_EVENT_OF_HANDLER(Widget, OnDirSelectorContextualMenuClick, OnDirSelectorContextualMenuSelected);

// AddEventHandlers registers SwapExtremities and the two ModifyDefault members as notification
// callbacks on the reference field of a point on curve.
WIDGET_EVENT_OF_CALLBACK(Widget, OnPointEraseRefSelected, OnPointEraseRefClick);
WIDGET_EVENT_OF_CALLBACK(Widget, OnPointSwapExtremities, SwapExtremities);
WIDGET_EVENT_OF_CALLBACK(Widget, OnPointDefaultExtremity, ModifyDefaultExtremityRef);
WIDGET_EVENT_OF_CALLBACK(Widget, OnPointDefaultOrigin, ModifyDefaultOriginRef);

// These events have no handler paired with them. SetEucStatus throws the first,
// ChangeBehaviourFineCoarse the second, and ThrowNotifs the other nine, one for each point type.
WIDGET_EVENT(Widget, OnPointChangeEucSelected);
WIDGET_EVENT(Widget, OnChangeBehaviourFineCoarseClick);
WIDGET_EVENT(Widget, OnPointCoordClick);
WIDGET_EVENT(Widget, OnPointOnCrvClick);
WIDGET_EVENT(Widget, OnPointCenterClick);
WIDGET_EVENT(Widget, OnPointTangentClick);
WIDGET_EVENT(Widget, OnPointPlanarClick);
WIDGET_EVENT(Widget, OnPointSpaceClick);
WIDGET_EVENT(Widget, OnPointBetweenClick);
WIDGET_EVENT(Widget, OnPointCKEClick);
WIDGET_EVENT(Widget, OnPointExplicitClick);

void ZOLHUXUIPointPanelVidWidget::ThrowNotifs(Type type)
{
    // The event names do not all follow the type names: OnSurface is announced by
    // OnPointSpaceClick, and Formula by OnPointCKEClick. A new point type needs a row here to have
    // an event of its own.
    static constexpr Vid::TypeEvent<Type> kEvents[] = {
        {Coordinates, OnPointCoordClick}, {OnSurface, OnPointSpaceClick}, {OnCurve, OnPointOnCrvClick},
        {OnPlane, OnPointPlanarClick},    {Center, OnPointCenterClick},   {Tangent, OnPointTangentClick},
        {Between, OnPointBetweenClick},   {Formula, OnPointCKEClick},     {Explicit, OnPointExplicitClick},
    };
    Vid::ThrowEventOf(*this, type, kEvents);
}

void ZOLHUXUIPointPanelVidWidget::ManageAutochangeLock(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    // The new state comes from the stored flag and not from the button, so each call flips
    // whatever SetLocked last recorded.
    SetLocked(!_Locked);
}

void ZOLHUXUIPointPanelVidWidget::SetLocked(bool locked)
{
    _Locked = locked;
    Vid::ShowLock(*this, _LockButton, locked, "ZOLMainPanelGrid.PointTypeStack.AutochangeLock.TooltipShortHelp");
}

void ZOLHUXUIPointPanelVidWidget::ChangeBehaviourFineCoarse(ZOLBaseUnknown*, ZOLSYPEventArgs*)
{
    // If neither radio is checked, the earlier behaviour stays, but the event below is thrown all
    // the same.
    if (Vid::IsChecked(_CoarseRadio))
        _Behaviour = Behaviour::Coarse;
    else if (Vid::IsChecked(_FineRadio))
        _Behaviour = Behaviour::Fine;
    // The behaviour is stored before the event is thrown, so a receiver that asks the panel for it
    // gets the new value.
    Vid::Throw(*this, OnChangeBehaviourFineCoarseClick());
}
