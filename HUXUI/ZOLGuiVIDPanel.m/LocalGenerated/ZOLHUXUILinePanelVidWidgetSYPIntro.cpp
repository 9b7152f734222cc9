/*
 * Publishes the line panel's click and selection handlers by name, together with one integer
 * property for the index of the tangent curve combo.
 */
#include "IntrospectionBuilder.h"

#include "immersive/ZOLHUXUILinePanelVidWidget.h"

ZOLSYPMetaClassBuilder* fctCreateZOLHUXUILinePanelVidWidgetSYPMetaClassBuilder()
{
    using Widget = ZOLHUXUILinePanelVidWidget;
    // The first list holds handlers and the second properties. The property binds
    // GetSelectTangentCurveComboIndex and SetSelectTangentCurveComboIndex, so the widget needs
    // both.
    return NewBuilder<Widget>(
        {
            HANDLER(OnPointPointTypeClick), HANDLER(OnPointDirClick),           HANDLER(OnLineAngleClick),
            HANDLER(OnTangentToCurveClick), HANDLER(OnNormalToSurfaceTClick),   HANDLER(OnBisectingClick),
            HANDLER(OnExplitcitClick),      HANDLER(OnSelectTangentCurveCombo), HANDLER(OnSymmetriClick),
            HANDLER(ReverseDirectionClick), HANDLER(GeometryOnSupportClick),    HANDLER(NormalToCurveClick),
            HANDLER(RepeatObjectsClick),    HANDLER(NextSolutionClick),         HANDLER(ManageAutochangeLock),
            HANDLER(OnLengthRdButtonClick), HANDLER(OnInfStartRdButtonClick),   HANDLER(OnInfiniteRdButtonClick),
            HANDLER(OnInfEndRdButtonClick),
        },
        {PROPERTY(SelectTangentCurveComboIndex)});
}
