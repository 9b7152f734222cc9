#pragma once

#include "platform/shapedesign/selection/ZOLGuiContextualMenuData.h"

/// The contextual menus of the fields of classic frames and immersive panels. A menu is a few groups joined with `|`:
///
///     field->SetContextualMenu(FieldMenus::Remove() | FieldMenus::PointGroup());
///
/// Groups overlap; the menu host shows a repeated item once.
namespace FieldMenus {

using Menu = ZOLGuiContextualMenuData;

// Single entries.
Menu Remove();
Menu DefaultSelection();
Menu DefaultOrigin();
Menu DefaultExtremity();
Menu SwapExtremities();
Menu Point();
Menu Plane();

// The ways to create an element of one kind.
Menu PointGroup();
Menu LineGroup();
Menu CurveGroup();
Menu SurfaceGroup();
Menu PlaneGroup();
Menu DirectionGroup();
Menu AxisSystemGroup();
Menu SurfaceProfileGroup();
/// A line bounds no volume, so it is not offered.
Menu VolumeProfileGroup();

// The menus of more than one group.
Menu UpTo();
Menu Support();
Menu Surface();
Menu PointOrCurve();
Menu PointSupport();
Menu BisectingPoint();
Menu Limit();
Menu ExtrudeDirection();
Menu ReferencePoint();
Menu AxisReference();

} // namespace FieldMenus
