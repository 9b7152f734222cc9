/*
 * Ties scene representations to the manipulators that move them, and turns pointer positions into
 * drags. A shared table maps a representation to one manipulator, the last one added, while each
 * manipulator lists its own representations so that it can withdraw them. BeginDrag has to come
 * before Drag, because it records the grip that keeps the manipulator from jumping to the pointer.
 */
#include "platform/editor/viewer/ZOLViewer.h"
#include "platform/editor/viewer/ZOLVisuHandle.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLVueNotification, ZOLNotification);
ZOL_IMPLEMENT_CLASS(ZOLContext, ZOLVueNotification);
ZOL_IMPLEMENT_CLASS(ZOLTransformation2DNotification, ZOLManipulate);
ZOL_IMPLEMENT_CLASS(ZOLIndicationSegment, ZOLBaseUnknown);
ZOL_IMPLEMENT_CLASS(ZOLManipulator, ZOLCommand);
ZOL_IMPLEMENT_CLASS(ZOL3DManipulator, ZOLManipulator);
ZOL_IMPLEMENT_CLASS(ZOL2DManipulator, ZOLManipulator);
ZOL_IMPLEMENT_CLASS(ZOLVisuHandle, ZOLManipulator);
ZOL_IMPLEMENT_CLASS(ZOL3DVisuHandle, ZOLVisuHandle);

namespace {

struct Association
{
    ZOLSysWeakRef<ZOLRep> rep; ///< tells a dead representation from a new one at the same address
    // Not owned, so a manipulator must withdraw its entries before it dies.
    ZOLManipulator* manipulator;
};

/// Kept apart from the representations, of which there may be millions and few have a manipulator.
std::unordered_map<const ZOLRep*, Association>& Associations()
{
    static auto* const associations = new std::unordered_map<const ZOLRep*, Association>;
    return *associations;
}

// Leaves the entry alone if another manipulator has taken the representation over since. The
// address serves only as a key, so the representation may be dead.
void Dissociate(const ZOLRep* rep, const ZOLManipulator* manipulator)
{
    const auto found = Associations().find(rep);
    if (found != Associations().end() && found->second.manipulator == manipulator)
        Associations().erase(found);
}

ZOLMathPoint2Df FlatPointUnder(const ZOLPointer& pointer)
{
    const ZOLMathPoint2Df pixel{static_cast<float>(pointer.pixel.x), static_cast<float>(pointer.pixel.y)};
    return pointer.viewer->GetMain2DViewpoint().ComputeModelFromPixel(pixel);
}

} // namespace

ZOLManipulator::ZOLManipulator(ZOLCommand* father, ZOLString name, const ZOLRep_var& rep)
    : ZOLCommand(father, std::move(name))
{
    AddRepToManipulate(rep);
}

ZOLManipulator::~ZOLManipulator()
{
    ForgetReps();
}

void ZOLManipulator::Destroy()
{
    // Forgotten first, because other references may keep the object alive after Release, and Of
    // must not find it by then.
    ForgetReps();
    SetFather(nullptr);
    Release();
}

void ZOLManipulator::RequestDelayedDestruction()
{
    // The object lives on until the delayed destruction, but can no longer be found from its
    // representations.
    ForgetReps();
    ZOLCommand::RequestDelayedDestruction();
}

void ZOLManipulator::ForgetReps()
{
    for (const ZOLRep* rep : std::exchange(_Reps, {}))
        Dissociate(rep, this);
}

void ZOLManipulator::AssociateToRep(const ZOLRep_var& rep)
{
    ForgetReps();
    AddRepToManipulate(rep);
}

void ZOLManipulator::AddRepToManipulate(const ZOLRep_var& rep)
{
    if (!rep)
        return;
    // Replaces the entry of an earlier manipulator, whose own list still names the representation;
    // the check in Dissociate copes with that.
    Associations()[rep.Get()] = {rep.Get(), this};
    _Reps.push_back(rep.Get());
}

void ZOLManipulator::RemoveRepToManipulate(const ZOLRep_var& rep)
{
    Dissociate(rep.Get(), this);
    std::erase(_Reps, rep.Get());
}

ZOLManipulator* ZOLManipulator::Of(const ZOLRep& rep)
{
    const auto found = Associations().find(&rep);
    // An entry can outlast its representation, and a new one may take the same address; the weak
    // reference is then empty and the answer is null.
    return found != Associations().end() && found->second.rep ? found->second.manipulator : nullptr;
}

ZOLBaseUnknown_var ZOLManipulator::SendObject(std::string_view className, ZOLNotification* notification)
{
    const auto* event = ZOLSysDynamicCast<ZOLVueNotification>(notification);
    if (!event || !event->GetViewer() || className != ZOLIndicationSegment::ClassName())
        return nullptr;
    return event->GetViewer()->SendObject(className, notification);
}

// Styles other than PlaneTranslation slide along the third direction: the result is the point of
// that rail nearest to the view line.
std::optional<ZOLMathPoint> ZOL3DManipulator::PointUnder(const ZOLPointer& pointer) const
{
    if (_Style == PlaneTranslation)
        return Intersect(_Position.GetPlane(), pointer.viewLine);
    const ZOLMathLine rail(_Position.GetOrigin(), _Position.GetThirdDirection());
    const std::optional<double> parameter = rail.ParameterNearest(pointer.viewLine);
    return parameter ? std::optional(rail.EvalPoint(*parameter)) : std::nullopt;
}

bool ZOL3DManipulator::BeginDrag(const ZOLPointer& pointer)
{
    // Without a point under the pointer the grip is zero, and the origin then goes to the first
    // point that a drag finds.
    _Grip = _Position.GetOrigin() - PointUnder(pointer).value_or(_Position.GetOrigin());
    return _Style != NoManipulation;
}

ZOLVar<ZOLManipulate> ZOL3DManipulator::Drag(const ZOLPointer& pointer)
{
    // If no point is found the position stays, but the notification is still sent back.
    if (const std::optional<ZOLMathPoint> point = PointUnder(pointer))
        _Position.SetOrigin(*point + _Grip);
    return MakeComponent<ZOLManipulate>(pointer);
}

bool ZOL2DManipulator::BeginDrag(const ZOLPointer& pointer)
{
    _LastPoint = FlatPointUnder(pointer);
    _Grip = _Position.GetOrigin() - _LastPoint;
    return _Style != NoManipulation;
}

ZOLVar<ZOLManipulate> ZOL2DManipulator::Drag(const ZOLPointer& pointer)
{
    ZOLMathPoint2Df point = FlatPointUnder(pointer);
    // Keeps the y of the start: from (10, 4), a pointer at (13, 9) counts as (13, 4), a move of
    // (3, 0).
    if (_Style == DirectionTranslation)
        point.y = _LastPoint.y;
    _Position.SetOrigin(point + _Grip);
    // The move is counted from the previous drag, not from the start: x going 10, 13, 15 gives 3,
    // then 2.
    return MakeComponent<ZOLTransformation2DNotification>(pointer, point - std::exchange(_LastPoint, point));
}

ZOLVisuHandle::ZOLVisuHandle(ZOLCommand* father, ZOLString name, ZOL3DRep_var rep)
    : ZOLManipulator(father, std::move(name))
{
    SetRep(std::move(rep));
}

void ZOLVisuHandle::SetRep(ZOL3DRep_var rep)
{
    _Rep = std::move(rep);
    AssociateToRep(_Rep);
}
