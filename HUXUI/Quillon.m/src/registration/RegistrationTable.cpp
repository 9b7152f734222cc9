// Everything the library does when a host loads it. Each row enters one fact into the host's component dictionary,
// or makes one trace; no object of the library is created, no setting read and no catalogue opened.

#include "Traces.h"
#include "ZOLEHUXMultiSelServices.h"
#include "ZOLEHUXNoTemporaryProperties.h"
#include "ZOLGuiConvertOldContextualFeat.h"
#include "ZOLHUXUIFactoryExt.h"
#include "ZOLHUXUIInterruptExt.h"
#include "ZOLHUXUIOrients.h"
#include "feedback/ZOLGuiFeatureServices.h"
#include "frames/ZOLIHUXPositioningUser.h"
#include "immersive/ZOLGuiVIDPanelIntrospection.h"
#include "multiselection/ZOLHUXMultiSelManager.h"
#include "preview/ZOLHUXUIObjectExtAgent.h"

#include "platform/core/ZOLFactories.h"
#include "platform/core/ZOLTrace.h"
#include "platform/immersive/ZOLSYPMetaClassBuilder.h"

/// The class object is entered under a meta-class of its own for the standard interface, which names it.
static const ZOLMetaClass* ClassFactoryMetaObject()
{
    static const auto* const metaClass =
        new ZOLMetaClass(IID_IClassFactory, "IClassFactory", nullptr, ClassObjectZOLHUXMultiSelManager::MetaObject(),
                         ENUMTypeOfClass::Adapter);
    return metaClass;
}

// Multi-selection.
ZOL_CREATION_FUNCTION_ROW(ZOLEHUXMultiSelServices);
ZOL_BOA_ROW(ZOLIHUXMultiSelServices, ZOLEHUXMultiSelServices);
ZOL_CREATION_FUNCTION_ROW(ZOLEHUXUseMultiSelManager);
ZOL_BOA_ROW(ZOLIHUXUseMultiSelManager, ZOLEHUXUseMultiSelManager);
ZOL_BOA_ROW(ZOLIHUXMultiSelManager, ZOLHUXMultiSelManager);
ZOL_TIE_ROW_WITH(IClassFactory, ClassFactoryMetaObject(), ClassObjectZOLHUXMultiSelManager);

// Components and extensions.
ZOL_BOA_ROW(ZOLIHUXNoTemporaryProperties, ZOLEHUXNoTemporaryProperties);
ZOL_BOA_ROW(ZOLIHUXUseUIFactory, ZOLEHUXUseUIFactory);
ZOL_BOA_ROW(ZOLIHUXUIFactory, ZOLHUXUIFactoryExt);
ZOL_BOA_ROW(ZOLIInterrupt, ZOLHUXUIInterruptExt);
ZOL_TIE_ROW(ZOLI3DGeoVisu, ZOLHUXUIObjectExtAgent);
ZOL_TIE_ROW(ZOLI3DGeoVisu, ZOLGuiAxisLine3DGeoVisuExt);

// Commands created by name.
static const ZOLFillDictionary orientsByName("ZOLHUXUIOrients", fctCreateZOLHUXUIOrients);
static const ZOLFillDictionary convertOldByName("ZOLGuiConvertOldContextualFeat",
                                                fctCreateZOLGuiConvertOldContextualFeat);

// Interfaces that the library declares.
static const ZOLFillDictionary noTemporaryPropertiesId(IID_ZOLIHUXNoTemporaryProperties, CLSID_ZOLMetaClass,
                                                       ZOLIHUXNoTemporaryProperties::MetaObject());
static const ZOLFillDictionary positioningUserRow(IID_ZOLIHUXPositioningUser, CLSID_ZOLMetaClass,
                                                  ZOLIHUXPositioningUser::MetaObject());

// Introspection builders of the immersive widgets.
static const ZOLFillDictionary introspectionRows[] = {
    {"ZOLHUXUICylinderPanelVidWidgetSYPMetaClassBuilder", fctCreateZOLHUXUICylinderPanelVidWidgetSYPMetaClassBuilder},
    {"ZOLHUXUIExtrudePanelVidWidgetSYPMetaClassBuilder", fctCreateZOLHUXUIExtrudePanelVidWidgetSYPMetaClassBuilder},
    {"ZOLHUXUILinePanelVidWidgetSYPMetaClassBuilder", fctCreateZOLHUXUILinePanelVidWidgetSYPMetaClassBuilder},
    {"ZOLHUXUIPointPanelVidWidgetSYPMetaClassBuilder", fctCreateZOLHUXUIPointPanelVidWidgetSYPMetaClassBuilder},
    {"ZOLGuiExplicitEditorSYPMetaClassBuilder", fctCreateZOLGuiExplicitEditorSYPMetaClassBuilder},
};

// Traces. They die in the reverse of this order at unload.
namespace {
constexpr int kTraceBufferSize = 1024;
const ZOLTrace featureAgentTrace(kFeatureAgentTrace, "Traces HUX Feature Agent", ZOLTraMode::Off, "STDERR",
                                 kTraceBufferSize);
const ZOLTrace objectAgentTrace(kObjectAgentTrace, "Traces Object Agent", ZOLTraMode::Off, "STDERR", kTraceBufferSize);
const ZOLTrace moduleTrace(kModuleTrace, "HUX Traces for module Quillon", ZOLTraMode::Off, "STDERR", kTraceBufferSize);
} // namespace
