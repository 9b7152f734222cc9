// The contextual menu items and categories. Each row makes a class and its factory, and enters both into the host's
// component dictionary. A new item is one row here and its title in ZOLHUXCtxComponentsImpl.catalog.

#include "../menus/FeatureItems.h"
#include "../menus/MenuComponent.h"
#include "../menus/MenuRules.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"

using namespace MenuRules;
using Chain = ZOLHUXUISelectionChainNotification::Chain;
using FlagsExpansion = ZOLGuiCommandStackFlagsExpansionNotification;

// Fills the "offered when" place in rows that set no condition, where other rows put a call such
// as Installed(...) or HasSelection(query).
constexpr bool kAlways = true;
// Typed as const char* so that it can stand in the icon place, where other rows have a string
// literal.
constexpr const char* kNoIcon = nullptr;

// A category row holds a class name and nothing else, so there is no id, icon or condition to keep
// in step here.
CATEGORY(ZOLHUXAdvancedReplicationToolsCategory);
CATEGORY(ZOLHUXFlagsExpansionCategory);
CATEGORY(ZOLHUXLawCategory);
CATEGORY(ZOLHUXOperationsCategory);
CATEGORY(ZOLHUXSurfacesCategory);
CATEGORY(ZOLHUXVolumesCategory);
CATEGORY(ZOLHUXWireframeCategory);

// Items that create a feature: class, id, icon, feature type, offered when.
CREATION_ITEM(ZOLHUXAffinityMenu, "ItemAffinityCreate", "I_Affinity", strHUXAffinity,
              Installed("ZOLDovetrelAffinity", "ZOLPlenformAffinity"));
// Ids are written out in full, not derived from the class name, and several are shortened:
// ItemAssCreate here, then ItemEndPtCreate, ItemInterCreate, ItemLnCreate and ItemPtCreate.
// Renaming a class therefore leaves its id as it was.
CREATION_ITEM(ZOLHUXAssembleMenu, "ItemAssCreate", "I_AssembleBipar", strHUXAssembleOpe,
              Installed("ZOLDovetrelAssemble", "ZOLPlenformAssemble"));
// No command header is asked for here, so the item does not depend on what is installed.
CREATION_ITEM(ZOLHUXAxisSystemMenu, "ItemAxisSystemCreate", "I_3DAxisSystem", strHUXAxisSystem, kAlways);
// Shares its icon with ZOLHUXMultiplePointMenu. The two differ in class, id and feature type, so
// an icon name does not identify an item.
CREATION_ITEM(ZOLHUXAxisSystemRepetitionMenu, "ItemAxisSystemRepetitionCreate", "I_MultiplePoint",
              strHUXAxisSystemRepetition, kAlways);
CREATION_ITEM(ZOLHUXBoundaryMenu, "ItemBoundaryCreate", "I_Boundary", strHUXBoundaryOpe,
              Installed("ZOLDovetrelBoundary", "ZOLPlenformBoundary"));
CREATION_ITEM(ZOLHUXCurveMenu, "ItemCurveCreate", "I_Spline", strHUXCurveOpe,
              Installed("ZOLDovetrelCurve", "ZOLPlenformCurve"));
// Installed is given one name here and two in most of the neighbouring rows; both forms are
// accepted.
CREATION_ITEM(ZOLHUXCurveParMenu, "ItemCurveParCreate", "I_Parallel", strHUXCurvePar, Installed("ZOLPlenformParallel"));
// "NOT_IN_Q7" holds the first of the two places, so that the Plenform name stays in the second as
// in the neighbouring rows. The multiple extract, extremum, law and spine rows do the same.
CREATION_ITEM(ZOLHUXCurveSmoothMenu, "ItemCurveSmoothCreate", "I_CurveSmooth", strHUXCurveSmooth,
              Installed("NOT_IN_Q7", "ZOLPlenformCurveSmooth"));
CREATION_ITEM(ZOLHUXEndpointMenu, "ItemEndPtCreate", "I_Endpoint", strHUXEndpoint, kAlways);
// The three extract rows for C0, C1 and the plain form share one icon and pass the same two names
// to Installed, so one answer holds for all three. What separates them is the class, the id and
// the feature type.
CREATION_ITEM(ZOLHUXExtractC0Menu, "ItemExtractC0Create", "I_Extract", strHUXExtractC0,
              Installed("ZOLDovetrelExtractSolide", "ZOLPlenformExtractSolide"));
CREATION_ITEM(ZOLHUXExtractC1Menu, "ItemExtractC1Create", "I_Extract", strHUXExtractC1,
              Installed("ZOLDovetrelExtractSolide", "ZOLPlenformExtractSolide"));
CREATION_ITEM(ZOLHUXExtractMenu, "ItemExtractCreate", "I_Extract", strHUXExtract,
              Installed("ZOLDovetrelExtractSolide", "ZOLPlenformExtractSolide"));
// Has its own header name, unlike the three extract rows above, so this item can be absent while
// those are offered, or the reverse.
CREATION_ITEM(ZOLHUXExtractMultiMenu, "ItemExtractMultiCreate", "I_ExtractMultiContour", strHUXMultiExtract,
              Installed("NOT_IN_Q7", "ZOLPlenformExtractSMultiC"));
CREATION_ITEM(ZOLHUXExtrapolMenu, "ItemExtrapolCreate", "I_Extrapol", strHUXExtrapolOpe,
              Installed("ZOLDovetrelExtrapol", "ZOLPlenformExtrapol"));
CREATION_ITEM(ZOLHUXExtremumMenu, "ItemExtremumCreate", "I_Extremum", strHUXExtremum,
              Installed("NOT_IN_Q7", "ZOLPlenformExtremum"));
CREATION_ITEM(ZOLHUXExtrudeMenu, "ItemExtrudeCreate", "I_ExtrudeSurfaceFromCurve", strHUXExtrude,
              Installed("ZOLDovetrelExtrude", "ZOLPlenformExtrude"));
CREATION_ITEM(ZOLHUXFillMenu, "ItemFillCreate", "I_Fill", strHUXFill, Installed("ZOLDovetrelFill", "ZOLPlenformFill"));
CREATION_ITEM(ZOLHUXGridSetMenu, "ItemGridSetCreate", "I_GridSet", strHUXGridSet, kAlways);
CREATION_ITEM(ZOLHUXIntersectMenu, "ItemInterCreate", "I_Intersection", strHUXIntersect,
              Installed("ZOLDovetrelIntersect", "ZOLPlenformIntersect"));
// The header names do not all follow one pattern: this row has ZOLDtlInverseHdr where others have
// ZOLDovetrel followed by the operation. Look the name up for a new row; do not build it from the
// class name.
CREATION_ITEM(ZOLHUXInverseMenu, "ItemInverseCreate", "I_Inverse", strHUXInverse,
              Installed("ZOLDtlInverseHdr", "ZOLPlenformInverse"));
// The feature type is a string literal here, as it is for ZOLHUXTesselateMenu, so a search for the
// strHUX constants will not find these two rows.
CREATION_ITEM(ZOLHUXIsoparMenu, "ItemIsoparCreate", "I_StIsoparamCurve", "StIsoparamCurveFeature",
              Installed("ZOLDovetrelIsoparamCrvHdr", "ZOLPlfIsoparamCrvHdr"));
CREATION_ITEM(ZOLHUXLawMenu, "ItemLawCreate", "I_Law", strHUXLaw, Installed("NOT_IN_Q7", "ZOLPlenformLaw"));
CREATION_ITEM(ZOLHUXLineMenu, "ItemLnCreate", "I_Line", strHUXLineOpe, Installed("ZOLDovetrelLine", "ZOLPlenformLine"));
CREATION_ITEM(ZOLHUXFluxformMenu, "ItemFluxformCreate", "I_Fluxform", strZOLFluxformFeature, kAlways);
CREATION_ITEM(ZOLHUXLoftMenu, "ItemLoftCreate", "I_LoftOnCurveNetwork", strHUXLoft,
              Installed("ZOLDovetrelLoft", "ZOLPlenformLoft"));
CREATION_ITEM(ZOLHUXMidpointMenu, "ItemMidPtCreate", "I_Midpoint", strHUXMidpoint, kAlways);
CREATION_ITEM(ZOLHUXMultiplePointMenu, "ItemMultiplePointCreate", "I_MultiplePoint", strHUXMultiplePoint,
              Installed("ZOLDovetrelMultiplePoint", "ZOLPlenformMultiplePoint"));
CREATION_ITEM(ZOLHUXOffsetMenu, "ItemOffsetCreate", "I_OffsetGeometry", strHUXOffsetOpe,
              Installed("ZOLDovetrelOffset", "ZOLPlenformOffset"));
CREATION_ITEM(ZOLHUXPlaneMenu, "ItemPlnCreate", "I_Plane", strHUXPlane,
              Installed("ZOLDovetrelPlane", "ZOLPlenformPlane"));
CREATION_ITEM(ZOLHUXPointMenu, "ItemPtCreate", "I_Point", strHUXPoint,
              Installed("ZOLDovetrelPoint", "ZOLPlenformPoint"));
CREATION_ITEM(ZOLHUXProjectMenu, "ItemProjectCreate", "I_Project", strHUXProject,
              Installed("ZOLDovetrelProject", "ZOLPlenformProject"));
CREATION_ITEM(ZOLHUXRevolMenu, "ItemRevolCreate", "I_RevolutionSurface", strHUXRevol,
              Installed("ZOLDovetrelRevol", "ZOLPlenformRevol"));
CREATION_ITEM(ZOLHUXSketchMenu, "ItemSketchCreate", "I_Sketcher", strHUXSketchStacked, kAlways);
// Creates the same feature type as ZOLHUXSketchMenu and differs from it in class, id and icon. The
// fifth argument is always true, so the environment variable tested in the last one is the only
// condition in this row that can vary.
OPTIONAL_CREATION_ITEM(ZOLHUXSketchPosMenu, "ItemSketchPosCreate", "I_SketchPositioning", strHUXSketchStacked, kAlways,
                       ZOLSrmEnvValueManager::IsSurfacicVariableSet("ZOL_RQM_POSITIONED_SKETCH_PRIORITY"));
CREATION_ITEM(ZOLHUXSpineMenu, "ItemSpineCreate", "I_Spine", strHUXSpineOpe,
              Installed("NOT_IN_Q7", "ZOLPlenformSpine"));
CREATION_ITEM(ZOLHUXSplitMenu, "ItemSplitCreate", "I_SplitSurfaces", strHUXSplit,
              Installed("ZOLDovetrelSplit", "ZOLPlenformSplit"));
CREATION_ITEM(ZOLHUXSweepMenu, "ItemSweepCreate", "I_Sweep", strHUXSweep,
              Installed("ZOLDovetrelSweep", "ZOLPlenformSweep"));
CREATION_ITEM(ZOLHUXTesselateMenu, "ItemTesselateCreate", "I_Tesselate", "Tesselate", Installed("ZOLTesselateCmdHdr"));
CREATION_ITEM(ZOLHUXTrimMenu, "ItemTrimCreate", "I_TrimSurfaces", strHUXTrimOpe,
              Installed("ZOLDovetrelTrim", "ZOLPlenformTrim"));

// Reference axes and planes share one feature type; the id says which is meant.
CREATION_ITEM(ZOLHUXRefCompassDirMenu, "ItemC_CompassDirectionCreate", "I_CompassDir", strHUXAxisExplicit, kAlways);
// Rows for a local axis or plane depend on HasLocalAxisSystem(), while their counterparts without
// "Local" use kAlways. Icon and feature type are the same in both, so a swapped id would give the
// wrong reference with nothing else in the row to show it.
CREATION_ITEM(ZOLHUXRefLocalXAxisMenu, "ItemLocalX_AxisCreate", "I_LineXAxis", strHUXAxisExplicit,
              HasLocalAxisSystem());
// The six reference plane rows use the same icon as ZOLHUXPlaneMenu, but that one creates
// strHUXPlane and these create strHUXAxisExplicit.
CREATION_ITEM(ZOLHUXRefLocalXYPlaneMenu, "ItemLocalXYPlaneCreate", "I_Plane", strHUXAxisExplicit, HasLocalAxisSystem());
CREATION_ITEM(ZOLHUXRefLocalYAxisMenu, "ItemLocalY_AxisCreate", "I_LineYAxis", strHUXAxisExplicit,
              HasLocalAxisSystem());
CREATION_ITEM(ZOLHUXRefLocalYZPlaneMenu, "ItemLocalYZPlaneCreate", "I_Plane", strHUXAxisExplicit, HasLocalAxisSystem());
CREATION_ITEM(ZOLHUXRefLocalZAxisMenu, "ItemLocalZ_AxisCreate", "I_LineZAxis", strHUXAxisExplicit,
              HasLocalAxisSystem());
// The third plane is spelt ZX, not XZ, in both the class and the id, here and in the row without
// "Local".
CREATION_ITEM(ZOLHUXRefLocalZXPlaneMenu, "ItemLocalZXPlaneCreate", "I_Plane", strHUXAxisExplicit, HasLocalAxisSystem());
// Axis ids have an underscore before "Axis", as in ItemX_AxisCreate, while plane ids have none, as
// in ItemXYPlaneCreate. Copy them letter for letter.
CREATION_ITEM(ZOLHUXRefXAxisMenu, "ItemX_AxisCreate", "I_LineXAxis", strHUXAxisExplicit, kAlways);
CREATION_ITEM(ZOLHUXRefXYPlaneMenu, "ItemXYPlaneCreate", "I_Plane", strHUXAxisExplicit, kAlways);
CREATION_ITEM(ZOLHUXRefYAxisMenu, "ItemY_AxisCreate", "I_LineYAxis", strHUXAxisExplicit, kAlways);
CREATION_ITEM(ZOLHUXRefYZPlaneMenu, "ItemYZPlaneCreate", "I_Plane", strHUXAxisExplicit, kAlways);
CREATION_ITEM(ZOLHUXRefZAxisMenu, "ItemZ_AxisCreate", "I_LineZAxis", strHUXAxisExplicit, kAlways);
CREATION_ITEM(ZOLHUXRefZXPlaneMenu, "ItemZXPlaneCreate", "I_Plane", strHUXAxisExplicit, kAlways);

// Volumes: class, id, icon, feature type, variant, offered when.
VOLUME_ITEM(ZOLHUXVolumeExtrudeMenu, "ItemVolumeExtrudeCreate", "I_VolumeExtrude", strHUXExtrude, Extrude,
            Installed("ZOLPlfVolumeExtrudeHdr"));
// Uses the same feature type as the surface item ZOLHUXLoftMenu, as each of the four volume rows
// does with its surface counterpart. The variant argument is what marks the volume form, so the
// type alone does not tell the two items apart.
VOLUME_ITEM(ZOLHUXVolumeLoftMenu, "ItemVolumeLoftCreate", "I_VolumeLoft", strHUXLoft, Loft,
            Installed("ZOLPlfVolumeLoftHdr"));
// The variant is spelt Revolve, while the feature type and the surface item say Revol. The variant
// is a bare identifier, not a string, so a misspelling there is caught when the file is compiled.
VOLUME_ITEM(ZOLHUXVolumeRevolveMenu, "ItemVolumeRevolveCreate", "I_VolumeRevolve", strHUXRevol, Revolve,
            Installed("ZOLPlfVolumeRevolveHdr"));
VOLUME_ITEM(ZOLHUXVolumeSweepMenu, "ItemVolumeSweepCreate", "I_VolumeSweep", strHUXSweep, Sweep,
            Installed("ZOLPlfVolumeSweepHdr"));

// Items that steer a field or a frame: class, id, icon, notification, offered when.
SELECTOR_ITEM(ZOLHUXCheckMenu, "Check", kNoIcon, MakeComponent<ZOLGuiCommandStackCheckerNotification>(), kAlways,
              .flag = true);
// The three chain rows share ChainRequest and differ in the Chain value they pass:
// ComplementaryG1, G0 or G1.
SELECTOR_ITEM(ZOLHUXComplG1SelectionChainMenu, "ComplG1SelectionChain", kNoIcon, ChainRequest(Chain::ComplementaryG1),
              kAlways);
// Options such as .flag come after the condition as designated initialisers. A row that leaves one
// out keeps the default value of that member.
SELECTOR_ITEM(ZOLHUXCoordinatesMenu, "Coordinates", "I_Parameters", MakeComponent<ZOLHUXUICoordinatesNotification>(),
              kAlways, .flag = true);
SELECTOR_ITEM(ZOLHUXDefaultExtremityMenu, "DefaultExtremity", kNoIcon,
              MakeComponent<ZOLHUXUIDefaultExtremityNotification>(), kAlways);
SELECTOR_ITEM(ZOLHUXDefaultOriginMenu, "DefaultOrigin", kNoIcon, MakeComponent<ZOLHUXUIDefaultOriginNotification>(),
              kAlways);
// The condition looks at the query, so the answer belongs to the menu being asked for and cannot
// be a constant like kAlways. ZOLHUXForceDefaultSelMenu below refers to this class by name.
SELECTOR_ITEM(ZOLHUXDefaultSelMenu, "DefaultSel", kNoIcon, MakeComponent<ZOLHUXUIDefaultSelNotification>(),
              HasSelection(query), .flag = true);
// Collapse and expand send the same notification class; only the mode given to its constructor
// differs. A receiver has to read the mode, as the type alone does not say which item was chosen.
SELECTOR_ITEM(ZOLHUXFlagsCollapseAllMenu, "ItemFlagsCollapseAllMenu", "",
              MakeComponent<FlagsExpansion>(FlagsExpansion::FlagsExpansionMode::CollapseAll), kAlways);
SELECTOR_ITEM(ZOLHUXFlagsExpandAllMenu, "ItemFlagsExpandAllMenu", "",
              MakeComponent<FlagsExpansion>(FlagsExpansion::FlagsExpansionMode::ExpandAll), kAlways);
// Shares an icon with ZOLHUXRefCompassDirMenu, but that item creates a feature, while this one
// only sends a notification.
SELECTOR_ITEM(ZOLHUXFraDirCompassDirMenu, "CompassDir", "I_CompassDir",
              MakeComponent<ZOLHUXUIFraDirCompassDirNotification>(), kAlways);
// The id is the bare word "Item", which is also how many other ids begin, so search for it as a
// whole string.
SELECTOR_ITEM(ZOLHUXFraDirEditComponentsMenu, "Item", "I_Nolt2_ParametersSet",
              MakeComponent<ZOLHUXUIFraDirEditComponentsNotification>(), kAlways, .flag = true);
// The local X, Y and Z rows need a local axis system; the plain X, Y and Z rows below are offered
// without one. All six share an icon, and each has a notification class of its own that tells the
// receiver which direction is meant.
SELECTOR_ITEM(ZOLHUXFraDirLocalXAxisMenu, "Xloc", "I_Nolt2_Parameter_real",
              MakeComponent<ZOLHUXUIFraDirLocalXAxisNotification>(), HasLocalAxisSystem());
SELECTOR_ITEM(ZOLHUXFraDirLocalYAxisMenu, "Yloc", "I_Nolt2_Parameter_real",
              MakeComponent<ZOLHUXUIFraDirLocalYAxisNotification>(), HasLocalAxisSystem());
SELECTOR_ITEM(ZOLHUXFraDirLocalZAxisMenu, "Zloc", "I_Nolt2_Parameter_real",
              MakeComponent<ZOLHUXUIFraDirLocalZAxisNotification>(), HasLocalAxisSystem());
SELECTOR_ITEM(ZOLHUXFraDirXAxisMenu, "X", "I_Nolt2_Parameter_real", MakeComponent<ZOLHUXUIFraDirXAxisNotification>(),
              kAlways);
SELECTOR_ITEM(ZOLHUXFraDirYAxisMenu, "Y", "I_Nolt2_Parameter_real", MakeComponent<ZOLHUXUIFraDirYAxisNotification>(),
              kAlways);
SELECTOR_ITEM(ZOLHUXFraDirZAxisMenu, "Z", "I_Nolt2_Parameter_real", MakeComponent<ZOLHUXUIFraDirZAxisNotification>(),
              kAlways);
// The only one of the three chain rows that sets .flag.
SELECTOR_ITEM(ZOLHUXG0SelectionChainMenu, "G0SelectionChain", kNoIcon, ChainRequest(Chain::G0), kAlways, .flag = true);
SELECTOR_ITEM(ZOLHUXG1SelectionChainMenu, "G1SelectionChain", kNoIcon, ChainRequest(Chain::G1), kAlways);
SELECTOR_ITEM(ZOLHUXGoToProfileDefMenu, "ItemGoToProfileDefEdit", kNoIcon,
              MakeComponent<ZOLGuiCommandStackGoToProfileNotification>(), kAlways);
// Offered even when nothing is selected, unlike the default, remove and replace items, which test
// HasSelection(query).
SELECTOR_ITEM(ZOLHUXNoSelectionMenu, "NoSelection", kNoIcon, MakeComponent<ZOLHUXUINoSelectionNotification>(), kAlways);
// ZOLHUXForceRemoveMenu below names this class, so a renaming has to reach both rows.
SELECTOR_ITEM(ZOLHUXRemoveMenu, "RemoveSel", kNoIcon, MakeComponent<ZOLHUXUISelectorRemoveNotification>(),
              HasSelection(query), .flag = true);
// The only row that sets .kind; ZOLHUXCheckMenu does not, in spite of its name. C++ requires
// designated initialisers in the order in which the members are declared, so .flag has to stay
// before .kind.
SELECTOR_ITEM(ZOLHUXRemoveUnusedCtxFeatsMenu, "ItemRemoveUnusedCtxFeatsMenu", kNoIcon,
              MakeComponent<ZOLGuiCommandStackRemoveUnusedCtxFeatsNotification>(), CanRemoveUnused(query), .flag = true,
              .kind = ZOLIHUXCtxItem::Kind::Check);
// Tests the selection in the same way as the remove item, but has no forced counterpart below.
SELECTOR_ITEM(ZOLHUXReplaceMenu, "ReplaceSel", kNoIcon, MakeComponent<ZOLHUXUIReplaceNotification>(),
              HasSelection(query), .flag = true);
SELECTOR_ITEM(ZOLHUXRotationMenu, "Rotation", kNoIcon, MakeComponent<ZOLHUXUIRotationNotification>(), kAlways);
SELECTOR_ITEM(ZOLHUXSwapExtremitiesMenu, "SwapExtremities", kNoIcon,
              MakeComponent<ZOLHUXUISwapExtremitiesNotification>(), kAlways);
// A forced row has no id, icon or notification of its own; it names the class of an item made
// earlier in this table. Keep it below that row, so that the class is already declared.
FORCED_ITEM(ZOLHUXForceDefaultSelMenu, ZOLHUXDefaultSelMenu);
FORCED_ITEM(ZOLHUXForceRemoveMenu, ZOLHUXRemoveMenu);

// Items that run one of the host's commands on the selection: class, id, command header.
HEADER_ITEM(ZOLHUXCenterGraphMenu, "CenterGraph", "ZOLVopCenterGraphOnPSOHdr");
// Id and command header are two separate arguments that happen to be equal here and in the next
// row. Elsewhere they differ, so changing one does not call for changing the other.
HEADER_ITEM(ZOLHUXOpenPropertyMenu, "OpenProperty", "OpenProperty");
HEADER_ITEM(ZOLHUXOtherSelectionsMenu, "OtherSelections", "OtherSelections");
// The id ends in HSO while the header contains PSO. The first names the item and the second names
// the host's command, so they need not match.
HEADER_ITEM(ZOLHUXReframeOnHSOMenu, "ReframeOnHSO", "ZOLAfrReframeOnPSOHdr");
HEADER_ITEM(ZOLHUXSwapHideShowMenu, "SwapHideShow", "ImmediatSwapHideShow");

// These two rows carry only a class name, so there is no id, icon or condition to edit in them.
FEATURE_ITEM(ZOLHUXEditMenu);
FEATURE_ITEM(ZOLHUXUninverseLocalInverseMenu);

// Menus may name these, but they are never offered.
UNIMPLEMENTED_ITEM(ZOLHUXFluxformBased);
// A class can be defined only once, so giving one of these names real behaviour means replacing
// its row with one of another kind, not adding a second row.
UNIMPLEMENTED_ITEM(ZOLHUXListMenu);
UNIMPLEMENTED_ITEM(ZOLHUXSketchBased);
