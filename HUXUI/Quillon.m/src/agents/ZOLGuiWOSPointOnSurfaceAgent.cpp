/*
 * Places a point on a surface by its direction and length along the surface from an origin. Each
 * notification first gets the chance to be an ordinary selection. Otherwise a candidate place is
 * found, by intersection if the support is a single planar cell and through a remote acquisition
 * agent if not. MeasureTo turns the candidate into a geodesic, whose length is rounded to the step
 * and shown. On a click, PlacePoint runs inside ValueClick and either moves the current point or
 * creates a new one.
 */
#include "agents/ZOLGuiWOSPointOnSurfaceAgent.h"

#include "WorkOnSupport.h"

#include "platform/core/ZOLError.h"
#include "platform/editor/viewer/ZOLVueNotification.h"
#include "platform/geometry/ZOLTopOperators.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace WorkOnSupport;

ZOL_IMPLEMENT_CLASS(ZOLGuiWOSPointOnSurfaceAgent, ZOLGuiWOSPointAgent);

namespace {

// Only a body whose first domain has exactly one cell counts as a plane. A support of several
// coplanar faces gives nothing here and is handled through the remote agent.
std::optional<ZOLMathPlane> PlaneOf(const ZOLBody* body)
{
    if (!body || body->GetNbDomains() == 0 || body->GetDomain(1)->GetNbCells() != 1)
        return std::nullopt;
    const auto* plane = ZOLSysDynamicCast<ZOLPlane>(body->GetFirstCell()->GetGeometry());
    return plane ? std::optional(plane->GetMathPlane()) : std::nullopt;
}

bool IsGroupType(const ZOLString& type)
{
    return type == ZOLIHUXMultiSel::ClassName() || type == ZOLIMmiNonOrderedGeometricalSet::ClassName();
}

} // namespace

// _Plane is computed from _SupportBody, and members are initialised in the order of their
// declaration, so _SupportBody has to be declared first. _Support is ready by then, because the
// base constructor has read it.
ZOLGuiWOSPointOnSurfaceAgent::ZOLGuiWOSPointOnSurfaceAgent(const ZOLString& name, const char* type,
                                                           ZOLDlgEngBehavior behavior, unsigned featurization,
                                                           const ZOLBaseUnknown_var& support,
                                                           ZOLImplicitSelection implicit, ZOLConnexSelection connex,
                                                           unsigned supportType)
    : ZOLGuiWOSPointAgent(name, type, behavior, featurization, support, implicit, connex, supportType),
      _GeoFactory(QuillonServices::GetCurrentGeoFactory()), _SupportBody(ZOLGmoUtilitiesBody::GetFirstBody(_Support)),
      _Plane(PlaneOf(_SupportBody.Get()))
{
    // Without an origin, the centre of the support's first cell takes its place, as a vertex made
    // just for this agent.
    if (!_Origin && Succeeded(ZOLGmoUtilitiesBody::EstimateFirstCellCenter(_SupportBody.Get(), _OriginPoint)))
        _OriginBody = CreateVertex(_OriginPoint);
}

ZOLGuiWOSPointOnSurfaceAgent::~ZOLGuiWOSPointOnSurfaceAgent()
{
    // A null _Origin means that _OriginBody is the agent's own vertex; the body of a real origin
    // must stay. The base destructor, which clears _Origin, runs only after this test.
    if (!_Origin && _GeoFactory)
        _GeoFactory->Remove(_OriginBody.Get());
}

void ZOLGuiWOSPointOnSurfaceAgent::Initialize()
{
    if (!_RemoteAgent)
        return;
    _RemoteAgent->ResetAll();
    // Detaching empties the member, so a second call returns at once and the next activation can
    // build a new remote agent.
    _RemoteAgent.Detach()->RequestDelayedDestruction();
}

StatusChange ZOLGuiWOSPointOnSurfaceAgent::Activate(ZOLCommand* from, ZOLNotification* why)
{
    // A plane is met by direct intersection and needs no remote agent.
    if (!_Plane)
        AddDecodeType();
    return ZOLGuiWOSPointAgent::Activate(from, why);
}

StatusChange ZOLGuiWOSPointOnSurfaceAgent::Cancel(ZOLCommand* from, ZOLNotification* why)
{
    Initialize();
    return ZOLGuiWOSPointAgent::Cancel(from, why);
}

void ZOLGuiWOSPointOnSurfaceAgent::SetOTFFeature(const ZOLISpecObject_var& feature)
{
    // The literal belongs to the previous feature. Once it is dropped, CreateLitterals fetches or
    // makes the one that suits the new feature.
    _Length = nullptr;
    ZOLGuiWOSPointAgent::SetOTFFeature(feature);
}

void ZOLGuiWOSPointOnSurfaceAgent::AddDecodeType()
{
    // The type list is extended only once, whereas the remote agent is built again after a Cancel
    // has released it.
    if (_DecodeState == DecodeState::Unprepared)
        AddSurfaceType();
    if (_RemoteAgent)
        return;
    _RemoteAgent = MakeComponent<ZOLGuiRemoteAcqAgent>(_GeoFactory.Get(), "ZOLGuiRemoteAcqAgent", 0);
    _RemoteAgent->SetAuthorizedDimension(ZOLStRemoteAcqu::kFaces);
    _RemoteAgent->SetActivityOnResult(ZOLStRemoteAcqu::kFollowPointer);
    _RemoteAgent->SetActivityOnSpace(ZOLStRemoteAcqu::kFollowPointer);
}

void ZOLGuiWOSPointOnSurfaceAgent::AddSurfaceType()
{
    ZOLListValZOLString types = GetOrderedTypeList();
    const int surface = types.Locate(ZOLSurface::ClassName());
    const int wholeSurface = types.Locate(ZOLIMfBiDimResult::ClassName());
    // Positions count from 1, and 0 means absent. With the whole result at 2 and the surface at 5
    // or absent, a selection ends at the feature; with the surface at 1 it ends at the surface.
    // This is judged on the list as it was before the insertion below.
    const bool prefersWhole = wholeSurface != 0 && (surface == 0 || wholeSurface < surface);
    _DecodeState = prefersWhole ? DecodeState::SelectionEndsAtFeature : DecodeState::SelectionEndsAtSurface;
    if (surface != 0)
        return;

    // The path of every surface passes through a group, which would be taken in its place.
    const auto firstGroup = std::find_if(types.begin(), types.end(), IsGroupType);
    // The offset counts from 0 and the list from 1: a first group at offset 2 gives position 3,
    // which puts the surface just ahead of it. Without a group the surface goes to the end.
    types.InsertAt(static_cast<int>(firstGroup - types.begin()) + 1, ZOLSurface::ClassName());
    SetOrderedTypeList(std::move(types));
}

ZOLPathElement_var ZOLGuiWOSPointOnSurfaceAgent::DecodeNotification(ZOLCommand* sender, ZOLNotification* notification)
{
    // Has to come first, since it erases the old marker and sets _OTFAllowed, which FindOnPlane
    // reads.
    const ZOLPathElement_var selection = ZOLGuiWOSPointAgent::DecodeNotification(sender, notification);
    const ZOLPathElement_var pick = GetPickPath(selection, sender, notification);
    // A pick of another feature, or of an edge or vertex of the support, is an ordinary selection
    // and gets neither marker nor point.
    if (pick && !IsPlaceOnSupport(*pick)) {
        if (_RemoteAgent)
            _RemoteAgent->ResetAll();
        return selection;
    }

    const auto candidate = _Plane ? FindOnPlane(sender, notification) : FindRemotely(pick.Get(), sender, notification);
    if (!candidate)
        return selection;
    std::optional<ZOLGeodesic> way = MeasureTo(candidate->body);
    if (_RemoteAgent)
        _RemoteAgent->RemoveFromPSO();
    // A candidate that cannot be measured drops the selection as well, so the result here is null.
    if (!way)
        return nullptr;

    // Rounded before it is shown and before it is used, so the text gives the very length that the
    // point will get.
    StepValue(way->length, _Step);
    const ZOLUnicodeString text = ShowLength(way->length, _GeoFactory);
    CreateReps(way->end, &candidate->place, &text);
    // Short of an activation this was only feedback for a moving pointer, and no point is made.
    if (!ZOLSysDynamicCast<ZOLActivate>(notification))
        return selection;

    return ValueClick([&] { PlacePoint(way->direction, way->length); });
}

ZOLPathElement_var ZOLGuiWOSPointOnSurfaceAgent::GetPickPath(const ZOLPathElement_var& selection, ZOLCommand* sender,
                                                             ZOLNotification* notification) const
{
    // In this state the selection ends above the face, so the sender is asked for the whole path,
    // which is then cut at the surface. Where that yields nothing, the selection serves as it is.
    if (!selection || !sender || _DecodeState != DecodeState::SelectionEndsAtFeature)
        return selection;
    const ZOLPathElement_var whole = sender->SendObject(ZOLPathElement::ClassName(), notification);
    const ZOLPathElement_var toSurface = whole ? whole->GetSubPath(ZOLSurface::ClassName()) : nullptr;
    return toSurface ? toSurface : selection;
}

bool ZOLGuiWOSPointOnSurfaceAgent::IsPlaceOnSupport(const ZOLPathElement& pick) const
{
    const ZOLISpecObject_var feature = pick.Find<ZOLISpecObject>();
    if (!feature)
        return true;
    const ZOLIMfBRep_var subElement = _Support;
    // If the support is a sub-element, the path names the feature that carries it, so that feature
    // is what has to match.
    if (feature != (subElement ? subElement->GetSupport() : _Support))
        return false;
    const ZOLIBRepAccess_var cell = pick.Find<ZOLIBRepAccess>();
    // A path without a cell still counts as a place on the support; only vertices and edges are
    // turned down.
    return !cell || !(cell->IsOfKind(ZOLBRepKind::Vertex) || cell->IsOfKind(ZOLBRepKind::Edge) ||
                      cell->IsOfKind(ZOLBRepKind::BorderEdge));
}

auto ZOLGuiWOSPointOnSurfaceAgent::FindOnPlane(ZOLCommand* sender, ZOLNotification* notification) const
    -> std::optional<Candidate>
{
    const auto parameters = _OTFAllowed ? LocateOn(*_Plane, sender, notification) : std::nullopt;
    if (!parameters)
        return std::nullopt;
    const ZOLMathPoint place = _Plane->EvalPoint((*parameters)[0], (*parameters)[1]);
    // A temporary vertex: MeasureTo has to be called with it afterwards, since that is where it
    // leaves the factory.
    const ZOLBody* vertex = CreateVertex(place);
    return vertex ? std::optional<Candidate>({place, vertex}) : std::nullopt;
}

auto ZOLGuiWOSPointOnSurfaceAgent::FindRemotely(ZOLPathElement* pick, ZOLCommand* sender, ZOLNotification* notification)
    -> std::optional<Candidate>
{
    if (!pick || !_RemoteAgent)
        return std::nullopt;
    _RemoteAgent->DecodeNotification(sender, notification);
    _RemoteAgent->Prevaluate(pick);
    _RemoteAgent->PutIntoPSO();
    _RemoteAgent->SetVisibility(false);

    const ZOLStAutoDetectionOper* result = _RemoteAgent->GetResult();
    if (!result || !result->HasSolution())
        return std::nullopt;
    // This body comes from the remote agent and not from this class, so MeasureTo does not remove
    // it.
    return Candidate{result->GetPosition(),
                     result->GetOnTheFlyBody() ? result->GetOnTheFlyBody() : result->GetReferenceBody()};
}

ZOLBody* ZOLGuiWOSPointOnSurfaceAgent::CreateVertex(const ZOLMathPoint& place) const
{
    if (!_GeoFactory)
        return nullptr;
    try {
        return ZOLWNPCreateVertexOperator(*_GeoFactory, ZOLTopData(), *_GeoFactory->CreatePoint(place)).Run();
    } catch (const ZOLError&) {
        // Seen almost edge on, a plane is met beyond the model space.
        return nullptr;
    }
}

/// Leaves nothing in the factory: neither the operator's result nor a vertex that was made for the candidate.
std::optional<ZOLGeodesic> ZOLGuiWOSPointOnSurfaceAgent::MeasureTo(const ZOLBody_var& candidate) const
{
    if (!_GeoFactory || !candidate)
        return std::nullopt;
    std::optional<ZOLLengthFromBodyOnShell> measure;
    if (_OriginBody && _SupportBody)
        measure = ZOLWNPCreateLengthFromBodyOnShell(*_GeoFactory, *_OriginBody, *candidate, *_SupportBody);
    // Comes before the result is tested, so the vertex also goes when nothing could be measured. A
    // set _Plane means that FindOnPlane made the candidate.
    if (_Plane)
        _GeoFactory->Remove(candidate.Get(), RemovalMode::RemoveDependencies);
    if (!measure)
        return std::nullopt;

    // The centre is read out while the resulting body still exists; the next line removes it.
    const ZOLGeodesic way{measure->result->GetFirstCell()->EstimateCenter(), measure->direction, measure->length};
    _GeoFactory->Remove(measure->result, RemovalMode::KeepDependencies);
    return way;
}

void ZOLGuiWOSPointOnSurfaceAgent::CreateLitterals()
{
    // A point that can be moved lends its own length parameter, so writing to it changes that
    // point. In other cases RequireLiteral makes a new one if none is held.
    if (const ZOLIHUXPointOnSurface_var point = _OTFFeature; CanMove(point))
        _Length = point->GetLength();
    // Called during ValueClick, so a click that fails brings the replaced datum back with the
    // revert.
    RemoveReplacedPoint();
    RequireLiteral(_Length, "Length");
}

void ZOLGuiWOSPointOnSurfaceAgent::UpdateLitterals(double length)
{
    CreateLitterals();
    SetLength(_Length, length);
}

void ZOLGuiWOSPointOnSurfaceAgent::PlacePoint(const ZOLMathDirection& direction, double length)
{
    UpdateLitterals(length);
    // It is the point's now; kept, it would tie the next point to it.
    const ZOLICkeParm_var literal = std::exchange(_Length, nullptr);
    // The new length has already gone in through the point's own literal, so only the direction is
    // left to set.
    if (const ZOLIHUXPointOnSurface_var point = _OTFFeature; CanMove(point)) {
        point->GetDirection()->SetComponents(direction);
        return;
    }

    const ZOLIHUXFactory_var factory = _Container;
    if (!factory)
        return;
    const ZOLIHUXDirection_var heading = factory->CreateDirection();
    heading->SetComponents(direction);
    InsertPoint(factory->CreatePointOnSurface(AsOwnInput(_Support), AsOwnInput(_Origin), literal, heading));
    // Journaling reads the new point from _OTFFeature, where InsertPoint has just put it.
    Journal([&] { ZOLHuxPointJournaling().CreationPointOnSurface(_OTFFeature, nullptr); });
}
