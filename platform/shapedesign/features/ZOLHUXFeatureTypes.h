#pragma once

// The names of the workbench's feature types. Each is the late type of its features, and the start-up name by which
// the command that creates them is found.

#include "platform/core/ZOLString.h"

inline constexpr const char* strHUXAffinity = "HUXAffinity";
inline constexpr const char* strHUXAssembleOpe = "HUXAssemble";
inline constexpr const char* strHUXAxisExplicit = "HUXAxisExplicit";
inline constexpr const char* strHUXAxisSystem = "HUXAxisSystem";
inline constexpr const char* strHUXAxisSystemRepetition = "HUXAxisSystemRepetition";
inline constexpr const char* strHUXBoundaryOpe = "HUXBoundary";
inline constexpr const char* strHUXCurveOpe = "HUXCurve";
inline constexpr const char* strHUXCurvePar = "HUXCurvePar";
inline constexpr const char* strHUXCurveSmooth = "HUXCurveSmooth";
inline constexpr const char* strHUXCylinder = "HUXCylinder";
inline constexpr const char* strHUXEndpoint = "HUXEndpoint";
inline constexpr const char* strHUXExtract = "HUXExtract";
inline constexpr const char* strHUXExtractC0 = "HUXExtractC0";
inline constexpr const char* strHUXExtractC1 = "HUXExtractC1";
inline constexpr const char* strHUXExtrapolOpe = "HUXExtrapol";
inline constexpr const char* strHUXExtremum = "HUXExtremum";
inline constexpr const char* strHUXExtrude = "HUXExtrude";
inline constexpr const char* strHUXFill = "HUXFill";
inline constexpr const char* strHUXGridSet = "HUXGridSet";
inline constexpr const char* strHUXIntersect = "HUXIntersect";
inline constexpr const char* strHUXInverse = "HUXInverse";
inline constexpr const char* strHUXLaw = "HUXLaw";
inline constexpr const char* strHUXIntegratedLaw = "HUXIntegratedLaw";
inline constexpr const char* strHUXLineOpe = "HUXLine";
inline constexpr const char* strHUXLoft = "HUXLoft";
inline constexpr const char* strHUXMidpoint = "HUXMidpoint";
inline constexpr const char* strHUXMultiExtract = "HUXMultiExtract";
inline constexpr const char* strHUXMultiplePoint = "HUXMultiplePoint";
inline constexpr const char* strHUXOffsetOpe = "HUXOffset";
inline constexpr const char* strHUXPlane = "HUXPlane";
inline constexpr const char* strHUXPoint = "HUXPoint";
inline constexpr const char* strHUXProject = "HUXProject";
inline constexpr const char* strHUXRevol = "HUXRevol";
inline constexpr const char* strHUXSketchStacked = "HUXSketchStacked";
inline constexpr const char* strHUXSpineOpe = "HUXSpine";
inline constexpr const char* strHUXSplit = "HUXSplit";
inline constexpr const char* strHUXSweep = "HUXSweep";
inline constexpr const char* strHUXTrimOpe = "HUXTrim";
inline constexpr const char* strZOLFluxformFeature = "ZOLFluxformFeature";
