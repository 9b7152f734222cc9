/*
 * Publishes the point panel's handlers by name, from the choice of construction type to the
 * compass and the lock, together with one integer property, SelectIndex.
 */
#include "IntrospectionBuilder.h"

#include "immersive/ZOLHUXUIPointPanelVidWidget.h"

ZOLSYPMetaClassBuilder* fctCreateZOLHUXUIPointPanelVidWidgetSYPMetaClassBuilder()
{
    using Widget = ZOLHUXUIPointPanelVidWidget;
    // Handler names follow the methods letter for letter, OnExplitcitClick included, so a
    // corrected spelling here would change the published name too.
    return NewBuilder<Widget>(
        {
            HANDLER(OnCoordinatesTypeClick),
            HANDLER(OnCurveTypeClick),
            HANDLER(OnPlaneTypeClick),
            HANDLER(OnSurfaceTypeClick),
            HANDLER(CenterTypeClick),
            HANDLER(TangentTypeClick),
            HANDLER(BetweenTypeClick),
            HANDLER(OnExplitcitClick),
            HANDLER(OnPointCKEClick),
            HANDLER(ZOLHUXRepeatObjectsSelected),
            HANDLER(ManageAutochangeLock),
            HANDLER(OnPointRevDirClick),
            HANDLER(OnMiddleClick),
            HANDLER(OnNearestClick),
            HANDLER(OnPointChangeEucClick),
            HANDLER(OnPointChangeLengthEditorClick),
            HANDLER(OnPointCompassSelected),
            HANDLER(ChangeBehaviourFineCoarse),
        },
        {PROPERTY(SelectIndex)});
}
