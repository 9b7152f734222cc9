/*
 * Publishes the extrude panel's handlers by name: two for the limit combos, one for symmetry and
 * one for direction.
 */
#include "IntrospectionBuilder.h"

#include "immersive/ZOLHUXUIExtrudePanelVidWidget.h"

ZOLSYPMetaClassBuilder* fctCreateZOLHUXUIExtrudePanelVidWidgetSYPMetaClassBuilder()
{
    using Widget = ZOLHUXUIExtrudePanelVidWidget;
    return NewBuilder<Widget>({
        HANDLER(OnSelectFirstLimitCombo),
        HANDLER(OnSelectSecondLimitCombo),
        HANDLER(OnClickSymetricalCheck),
        HANDLER(OnClickDirectionButton),
    });
}
