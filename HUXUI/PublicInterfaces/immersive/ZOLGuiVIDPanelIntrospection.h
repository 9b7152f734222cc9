#pragma once

// The creators of the widgets' introspection builders. The host calls one, through the component dictionary, when a
// template first names that widget or one of its handlers. The builder belongs to the caller.

#include "Quillon.h"

class ZOLSYPMetaClassBuilder;

extern "C" {
QUILLON_API ZOLSYPMetaClassBuilder* fctCreateZOLHUXUICylinderPanelVidWidgetSYPMetaClassBuilder();
QUILLON_API ZOLSYPMetaClassBuilder* fctCreateZOLHUXUIExtrudePanelVidWidgetSYPMetaClassBuilder();
QUILLON_API ZOLSYPMetaClassBuilder* fctCreateZOLHUXUILinePanelVidWidgetSYPMetaClassBuilder();
QUILLON_API ZOLSYPMetaClassBuilder* fctCreateZOLHUXUIPointPanelVidWidgetSYPMetaClassBuilder();
QUILLON_API ZOLSYPMetaClassBuilder* fctCreateZOLGuiExplicitEditorSYPMetaClassBuilder();
}
