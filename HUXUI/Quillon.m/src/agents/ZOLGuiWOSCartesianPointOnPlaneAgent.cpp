/*
 * Lets the user point on the plane of a working support, previews the position with its
 * coordinates, and on a click creates a point on plane or moves the current one. The constructor
 * reads the steps and the axes of the grid; `DecodeNotification` then handles each notification,
 * first as an ordinary pick and only then as a position. `_H` and `_V` carry the coordinates from
 * `UpdateLitterals` to `CreatePoint`, and are let go after each click.
 */
#include "agents/ZOLGuiWOSCartesianPointOnPlaneAgent.h"

#include "WorkOnSupport.h"

#include "platform/core/ZOLError.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/editor/viewer/ZOLVueNotification.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

using namespace WorkOnSupport;

ZOL_IMPLEMENT_CLASS(ZOLGuiWOSCartesianPointOnPlaneAgent, ZOLGuiWOSPointAgent);

namespace {

ZOLIHUXCartesianGrid_var GridOf(const ZOLIHUXWorkingSupport_var& support)
{
    return support ? support->GetGrid() : nullptr;
}

double GraduationOf(const ZOLIHUXCartesianGrid& grid, ZOLIHUXCartesianGrid::Axis axis)
{
    constexpr double kDefaultSpacing = 10.0;
    constexpr double kDefaultGraduations = 10.0;
    const double spacing = ZOLStoredValueOf(grid.GetSpacing(axis), kDefaultSpacing);
    const double graduations = ZOLStoredValueOf(grid.GetGraduations(axis), kDefaultGraduations);
    // A spacing of 20 with 4 graduations gives a step of 5, and the two defaults give 1. With 0
    // graduations the whole spacing is the step, which avoids a division by zero.
    return graduations == 0.0 ? spacing : spacing / graduations;
}

} // namespace

ZOLGuiWOSCartesianPointOnPlaneAgent::ZOLGuiWOSCartesianPointOnPlaneAgent(
    const ZOLString& name, const char* type, ZOLDlgEngBehavior behavior, unsigned featurization,
    const ZOLBaseUnknown_var& support, ZOLImplicitSelection implicit, ZOLConnexSelection connex, unsigned supportType)
    : ZOLGuiWOSPointAgent(name, type, behavior, featurization, support, implicit, connex, supportType)
{
    // Virtual calls made in a constructor do not reach a derived class; the qualified name makes
    // that plain.
    ZOLGuiWOSCartesianPointOnPlaneAgent::ComputeStep();
    ReadGridAxes();
    const ZOLFrmLayout* layout = ZOLFrmLayout::GetCurrentLayout();
    if (const ZOLFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr)
        _Viewer = window->GetViewer();
}

// The steps and the plane are kept. Without a viewer the cursor is no longer changed, and without
// a direction element a new point takes its direction from the plane.
void ZOLGuiWOSCartesianPointOnPlaneAgent::Initialize()
{
    _Viewer = nullptr;
    _H = _V = nullptr;
    _DirectionElement = nullptr;
}

void ZOLGuiWOSCartesianPointOnPlaneAgent::ReadGridAxes()
{
    if (!_Support)
        return;
    const ZOLIHUXCartesianGrid_var grid = GridOf(_WorkingSupport);
    if (!grid) {
        _Plane = ZOLMathPlane();
        return;
    }
    const ZOLIHUXDirection_var direction = grid->GetHDirection();
    // Only a direction defined by an element is remembered, so that a new point can refer to that
    // element; for the others `CreatePoint` copies components from the plane.
    if (direction && direction->GetDirectionType() == ZOLHUXDirectionType::ByElement)
        _DirectionElement = direction->GetDirectionElement();
    try {
        _Plane = ZOLHUXGetAxis(_Support, grid);
    } catch (const ZOLError&) {
        // The support is in error or no longer flat: there is nowhere to point.
    }
}

void ZOLGuiWOSCartesianPointOnPlaneAgent::ComputeStep()
{
    // With snapping off the grid is ignored, as if there were none, and both steps are the finest.
    const ZOLIHUXCartesianGrid_var grid = _Snap ? GridOf(_WorkingSupport) : nullptr;
    _HStep = grid ? GraduationOf(*grid, ZOLIHUXCartesianGrid::Axis::H) : FinestStep();
    _VStep = grid ? GraduationOf(*grid, ZOLIHUXCartesianGrid::Axis::V) : FinestStep();
}

void ZOLGuiWOSCartesianPointOnPlaneAgent::SetOTFFeature(const ZOLISpecObject_var& feature)
{
    // These may be the literals of the former feature; kept, they could be written to after
    // another has taken its place.
    _H = _V = nullptr;
    ZOLGuiWOSPointAgent::SetOTFFeature(feature);
}

ZOLPathElement_var ZOLGuiWOSCartesianPointOnPlaneAgent::DecodeNotification(ZOLCommand* sender,
                                                                           ZOLNotification* notification)
{
    // An ordinary selection wins over a position on the plane, so existing geometry under the
    // cursor can still be picked.
    if (ZOLPathElement_var selection = ZOLGuiWOSPointAgent::DecodeNotification(sender, notification))
        return selection;
    if (!_OTFAllowed || !_ShowReps || !_Plane)
        return nullptr;

    // `h` and `v` are measured from the plane's origin, so it is set before `LocateOn`. Projecting
    // the point keeps the plane where it is: on the plane z = 0, an origin point at (3, 4, 5)
    // gives the origin (3, 4, 0).
    _Plane->SetOrigin(_Plane->Project(_OriginPoint));
    const auto place = LocateOn(*_Plane, sender, notification);
    if (!place)
        return nullptr;
    auto [h, v] = *place;
    // Stepping comes before the text and the preview, so that they show the same values that a
    // click stores.
    StepValue(h, _HStep);
    StepValue(v, _VStep);

    const ZOLUnicodeString text = ShowLength(h, _WorkingSupport) + "," + ShowLength(v, _WorkingSupport);
    CreateReps(_Plane->EvalPoint(h, v), nullptr, &text);
    if (_Viewer)
        _Viewer->SetCursor(ZOLDialog::ZOLDlgCursor::Arrow);
    // Any other notification has only refreshed the preview; null tells the caller that nothing
    // was selected.
    if (!ZOLSysDynamicCast<ZOLActivate>(notification))
        return nullptr;

    // Copied by name, since clang 14 cannot capture a structured binding.
    return ValueClick([&, h = h, v = v] {
        // False means that an existing point was moved by writing its literals, and creating
        // another would duplicate it.
        if (UpdateLitterals(h, v))
            CreatePoint();
        // They are the point's now; kept, they would tie the next point to it.
        _H = _V = nullptr;
    });
}

// Answers whether a point still has to be created. A point that can move lends its own literals,
// so that new lengths written to them move it.
bool ZOLGuiWOSCartesianPointOnPlaneAgent::CreateLitterals()
{
    const ZOLIHUXPointOnPlane_var point = _OTFFeature;
    const bool moves = CanMove(point);
    if (moves) {
        _H = point->GetH();
        _V = point->GetV();
    }
    // The literals of a movable point are read before this call, while `_OTFFeature` is still
    // untouched by it.
    RemoveReplacedPoint();
    RequireLiteral(_H, "H");
    RequireLiteral(_V, "V");
    return !moves;
}

bool ZOLGuiWOSCartesianPointOnPlaneAgent::UpdateLitterals(double h, double v)
{
    const bool isNew = CreateLitterals();
    SetLength(_H, h);
    SetLength(_V, v);
    return isNew;
}

void ZOLGuiWOSCartesianPointOnPlaneAgent::CreatePoint()
{
    const ZOLIHUXFactory_var factory = _Container;
    if (!factory)
        return;
    // Sub-elements go in as features of their own, as the point must not refer to a part of
    // another feature.
    const ZOLIHUXPointOnPlane_var point =
        factory->CreatePointOnPlane(AsOwnInput(_Support), AsOwnInput(_Origin), _H, _V);
    const ZOLIHUXDirection_var direction = factory->CreateDirection(AsOwnInput(_DirectionElement));
    // With an element the direction follows it; without one it needs explicit components, taken
    // from the plane's first direction.
    if (!_DirectionElement)
        direction->SetComponents(_Plane->GetFirstDirection());
    point->SetDirection(direction);
    point->SetSecondDirection(_Plane->GetSecondDirection());

    InsertPoint(point);
    Journal([&] { ZOLHuxPointJournaling().CreationPointOnPlane(_OTFFeature, nullptr); });
}
