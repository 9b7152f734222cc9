/*
 * Publishes the cylinder panel's handlers for the symmetry check and the direction button, with no
 * properties.
 */
#include "IntrospectionBuilder.h"

#include "immersive/ZOLHUXUICylinderPanelVidWidget.h"

ZOLSYPMetaClassBuilder* fctCreateZOLHUXUICylinderPanelVidWidgetSYPMetaClassBuilder()
{
    using Widget = ZOLHUXUICylinderPanelVidWidget;
    return NewBuilder<Widget>({
        HANDLER(OnClickSymetricalCheck),
        HANDLER(OnClickDirectionButton),
    });
}
