/*
 * Publishes the explicit editor's three coordinate handlers by name, spelled exactly as the
 * methods are, with no properties.
 */
#include "IntrospectionBuilder.h"

#include "immersive/ZOLGuiExplicitEditor.h"

ZOLSYPMetaClassBuilder* fctCreateZOLGuiExplicitEditorSYPMetaClassBuilder()
{
    using Widget = ZOLGuiExplicitEditor;
    return NewBuilder<Widget>({
        HANDLER(OnCartesiancoord),
        HANDLER(OnCylindricalcoord),
        HANDLER(OnSpericalcoord),
    });
}
