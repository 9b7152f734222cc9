/*
 * Lets a derived agent turn a click on the current support into a point, and keeps the work that
 * does not depend on the support's shape. The support and origin are read once, at construction.
 * For each notification the derived agent calls DecodeNotification first, which erases the marker
 * and settles _OTFAllowed, then draws with CreateReps and hands its modelling code to ValueClick
 * on a click. That code leaves its point in _OTFFeature, which the update, the datum conversion
 * and the undo history all work on. _ReplacedPoint holds a datum that the next click is to
 * supersede.
 */
#include "agents/ZOLGuiWOSPointAgent.h"

#include "WorkOnSupport.h"
#include "agents/ZOLGuiWorkingSupportServices.h"
#include "command/ZOLHUXUIConvertRep.h"

#include "platform/core/ZOLDictionary.h"
#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/editor/viewer/ZOLISO.h"
#include "platform/editor/viewer/ZOLManipulator.h"
#include "platform/editor/viewer/ZOLVisuHandle.h"
#include "platform/editor/viewer/ZOLVueNotification.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/model/ZOLTransactions.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"
#include "platform/shapedesign/services/ZOLPreferences.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

#include <cmath>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLGuiWOSPointAgent, ZOLHUXUIPrivateFeatureAgent);

namespace {

ZOL3DRep_var MarkerRep(const ZOLMathPoint& point, const ZOLUnicodeString* text)
{
    constexpr float kRoom = 10.0F;
    const auto attributes = ZOLGraphicAttributeSet().SetColour(ZOLColour::Green).SetNoPick(true);
    const auto rep = ZOL3DCustomRep::CreateRep(MakeComponent<ZOL3DMarkerGP>(point, ZOLSymbolType::Plus), attributes);
    if (text)
        rep->AddGP(MakeComponent<ZOL3DAnnotationTextGP>(point, *text, ZOLAnchorPoint::BaseLeft), attributes);
    rep->SetBoundingElement({point, kRoom, kRoom});
    return rep;
}

ZOL3DRep_var LeaderRep(const ZOLMathPoint& from, const ZOLMathPoint& to)
{
    const auto rep = ZOL3DLineRep::CreateRep(from, to);
    rep->SetColor(ZOLColour::Green);
    rep->SetLineType(ZOLLineType::Dotted);
    rep->SetPickMode(ZOLPickMode::NoPick);
    // The full length is used as the extent around the far end, so the bound also reaches the
    // start: a leader of 25 gets 25 for both values.
    const auto length = static_cast<float>(from.DistanceTo(to));
    rep->SetBoundingElement({to, length, length});
    return rep;
}

// Answers false when the preferences cannot be found or read, so a point stays unconverted unless
// the setting is positively on.
bool AreDatumsPreferred()
{
    using Preference = ZOLIMmiPartInfrastructurePreferencesAtt::Preference;
    const ZOLIMmiPartInfrastructurePreferencesAtt_var preferences =
        ZOLInstantiateComponent(kPartInfrastructurePreferences);
    bool on = false;
    return preferences && Succeeded(preferences->GetPreference(Preference::CreateDatums, on)) && on;
}

} // namespace

ZOLGuiWOSPointAgent::ZOLGuiWOSPointAgent(const ZOLString& name, const char* type, ZOLDlgEngBehavior behavior,
                                         unsigned featurization, const ZOLBaseUnknown_var& support,
                                         ZOLImplicitSelection implicit, ZOLConnexSelection connex, unsigned supportType)
    : ZOLHUXUIPrivateFeatureAgent(name, type, behavior, featurization, support, implicit, connex, supportType),
      _Container(ZOLGuiBasicUtilitiesServices::GetCurrentContainer())
{
    // Without an editor _ISO stays unset; CreateReps then builds its marker but displays it
    // nowhere.
    if (const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor())
        _ISO = editor->GetISO();
    if (ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings()) {
        _Snap = settings->IsWorkOnSupportSnapOn();
        // The id is kept for Initialize, which withdraws the callback when the agent is cleared or
        // destroyed.
        _SnapCallback = AddCallback(settings, ZOLHUXSettings::WorkOnSupportMode(), &ZOLGuiWOSPointAgent::ModifySnap);
    }
    ReadWorkingContext();
    // _InverseConversion stays empty when there is no conversion, and
    // GetIntersection_FlyPoint_Plane then uses the pointer's line as it comes.
    if (ZOL4x4Matrix conversion; ZOLHUXUIGetConversionMatrix(conversion))
        _InverseConversion = conversion.Inverse();
}

ZOLGuiWOSPointAgent::~ZOLGuiWOSPointAgent()
{
    // Inside a destructor this runs the version of this class, even if the object was of a derived
    // class with an Initialize of its own.
    Initialize();
}

void ZOLGuiWOSPointAgent::Initialize()
{
    // The exchange leaves 0 behind, so a second run, such as the destructor's after an explicit
    // call, does not withdraw the same id again.
    RemoveCallback(std::exchange(_SnapCallback, 0));
    // Has to come before _ISO is cleared: EraseReps takes the marker out through it, and the
    // marker would otherwise stay in the viewer.
    EraseReps();
    _ISO = nullptr;
    _Support = _Origin = _ReplacedPoint = nullptr;
    _ShowReps = true;
}

void ZOLGuiWOSPointAgent::ReadWorkingContext()
{
    // The plane of a 2D section wins over a working support. When there is one, _WorkingSupport
    // and _Origin stay unset, so InsertPoint registers the point nowhere and a derived agent has
    // to find its own origin.
    ZOLGuiGet2DViewSectionViewPlane(_Support);
    if (_Support)
        return;
    ZOLGuiGetCurrentWorkingSupport(nullptr, _WorkingSupport);
    if (!_WorkingSupport)
        return;
    _Support = _WorkingSupport->GetSupport();
    _Origin = _WorkingSupport->GetOrigin();
    _OriginBody = ZOLGmoUtilitiesBody::GetFirstBody(_Origin);
    if (const ZOLPoint_var point = ZOLHUXGetGeoFromBody(_OriginBody.Get()))
        _OriginPoint = point->GetMathPoint();
}

StatusChange ZOLGuiWOSPointAgent::Desactivate(ZOLCommand* from, ZOLNotification* why)
{
    EraseReps();
    return ZOLHUXUIPrivateFeatureAgent::Desactivate(from, why);
}

StatusChange ZOLGuiWOSPointAgent::Cancel(ZOLCommand* from, ZOLNotification* why)
{
    EraseReps();
    return ZOLHUXUIPrivateFeatureAgent::Cancel(from, why);
}

// Returns the base agent's selection if it made one, with _OTFAllowed left true. Without a
// selection the result is null, and _OTFAllowed goes false for events sent by a handle or
// manipulator, and for a working support that fails the linearity check. The marker goes first, so
// the one for the previous pointer position is gone on each way out.
ZOLPathElement_var ZOLGuiWOSPointAgent::DecodeNotification(ZOLCommand* sender, ZOLNotification* notification)
{
    EraseReps();
    _OTFAllowed = true;
    if (ZOLPathElement_var selection = ZOLHUXUIPrivateFeatureAgent::DecodeNotification(sender, notification))
        return selection;

    const bool fromHandle = ZOLSysDynamicCast<ZOLVisuHandle>(sender) || ZOLSysDynamicCast<ZOL3DManipulator>(sender);
    if (fromHandle || (_WorkingSupport && Failed(IsWorkingSupportUsableWithLinearityRules(_WorkingSupport))))
        _OTFAllowed = false;
    return nullptr;
}

// Finding the place

std::optional<std::array<double, 2>> ZOLGuiWOSPointAgent::LocateOn(const ZOLMathPlane& plane, ZOLCommand* sender,
                                                                   ZOLNotification* notification) const
{
    // Gives the plane's two parameters under the pointer, or nothing when there is no sender, no
    // indication segment, or no intersection with the plane.
    if (!sender)
        return std::nullopt;
    const ZOLIndicationSegment_var segment = sender->SendObject(ZOLIndicationSegment::ClassName(), notification);
    if (!segment)
        return std::nullopt;
    // The line through the near and far points is the line of sight, so the hit is the place on
    // the plane that is seen under the pointer.
    const ZOLMathLine viewLine(segment->GetNearPoint(), segment->GetFarPoint());
    std::array<double, 2> parameters{};
    ZOLMathPoint lineOrigin;
    if (!GetIntersection_FlyPoint_Plane(plane, parameters.data(), viewLine, lineOrigin))
        return std::nullopt;
    return parameters;
}

// Origin and direction are both taken back through the inverse conversion, if there is one, before
// the plane is met. On a miss the function returns false, but lineOrigin already holds the
// converted origin, so callers must go by the result and not by the outputs.
bool ZOLGuiWOSPointAgent::GetIntersection_FlyPoint_Plane(const ZOLMathPlane& plane, double parameters[2],
                                                         const ZOLMathLine& viewLine, ZOLMathPoint& lineOrigin) const
{
    ZOLMathPointf origin = viewLine.GetOrigin();
    ZOLMathVectorf direction = viewLine.GetDirection();
    if (_InverseConversion) {
        origin = *_InverseConversion * origin;
        direction = *_InverseConversion * direction;
    }
    lineOrigin = origin.ToDouble();

    // The direction has been through single precision, which tilts a parallel line by more than the model's tolerance.
    constexpr double kParallel = 1e-6;
    parameters[0] = parameters[1] = 0.0;
    double alongLine = 0.0;
    return Intersect(plane, {lineOrigin, direction.ToDouble()}, parameters, alongLine, kParallel);
}

// Rounds to the nearest multiple of the step: 12.34 with a step of 0.5 gives round(24.68) * 0.5 =
// 12.5. A small negative value such as -0.2 rounds to -0, which ends up as plain 0.
void ZOLGuiWOSPointAgent::StepValue(double& value, double step)
{
    const double stepped = std::round(value / step) * step;
    // Not finite for a step of 0, and for a value so large that it is as good as a multiple. Adding 0 clears a -0.
    if (std::isfinite(stepped))
        value = stepped + 0.0;
}

// A thousandth of the factory's unit length; without a factory the unit counts as 1, which gives
// 0.001.
double ZOLGuiWOSPointAgent::FinestStep()
{
    const ZOLGeoFactory* factory = QuillonServices::GetCurrentGeoFactory();
    return 0.001 * (factory ? factory->GetToleranceObject().UnitLength() : 1.0);
}

void ZOLGuiWOSPointAgent::ModifySnap(ZOLNotification*)
{
    if (const ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings()) {
        _Snap = settings->IsWorkOnSupportSnapOn();
        // The step depends on the snap setting, so it is worked out again as soon as _Snap has
        // changed.
        ComputeStep();
    }
}

// The marker

void ZOLGuiWOSPointAgent::CreateReps(const ZOLMathPoint& point, const ZOLMathPoint* linePoint,
                                     const ZOLUnicodeString* text)
{
    EraseReps();
    const ZOL3DBagRep_var bag = ZOL3DBagRep::CreateRep();
    bag->AddChild(MarkerRep(point, text));
    if (linePoint)
        bag->AddChild(LeaderRep(*linePoint, point));
    // Runs once the bag is complete, so that the cross, the text and the leader all go through the
    // same conversion.
    ZOLHUXUIConvertRep(bag.Get());
    _Marker = MakeComponent<ZOLSt3DISO>(bag);
    if (_ISO)
        _ISO->AddElement(_Marker);
}

void ZOLGuiWOSPointAgent::EraseReps()
{
    // Does nothing when there is no marker, so it can be called at any time and more than once.
    if (_Marker && _ISO)
        _ISO->RemoveElement(_Marker);
    _Marker = nullptr;
}

// Making the point

bool ZOLGuiWOSPointAgent::CanMove(const ZOLIHUXPoint_var& point) const
{
    // Tells whether a click may move the existing point instead of making another. The point must
    // still be contextual and must rest on the same support and origin as this agent; a null point
    // fails the first test, before anything is asked of it.
    const ZOLIMmiContextualManager_var contextual = point;
    // Without a father, it has been removed by a command that had no more use for it.
    return contextual && contextual->IsContextual() && ZOLISpecObject_var(point)->GetFather() &&
           WorkOnSupport::IsSameInput(point->GetInput(ZOLHUXPointInput::kMain), _Support) &&
           WorkOnSupport::IsSameInput(point->GetReferencePoint(), _Origin);
}

void ZOLGuiWOSPointAgent::RemoveReplacedPoint()
{
    // The member is emptied before the point is removed, so a repeated call finds nothing left to
    // remove.
    if (_ReplacedPoint)
        QuillonServices::Remove(std::exchange(_ReplacedPoint, nullptr));
}

void ZOLGuiWOSPointAgent::RequireLiteral(ZOLICkeParm_var& literal, const char* name) const
{
    // A literal that is already there is kept, so a point being moved goes on using its own
    // parameter.
    if (!literal)
        literal = InstanciateLitteral("Longueur", _Container, name);
}

void ZOLGuiWOSPointAgent::InsertPoint(const ZOLISpecObject_var& point)
{
    if (_WorkingSupport)
        _WorkingSupport->Register(point);

    ZOLISpecObject_var tool;
    // When this switch is off, tool stays null and the point is inserted as current, without a
    // position.
    if (ZOLUILevelManager::OVD_SHAPEBODY())
        tool = ZOLGmoUtilitiesHUXTool::GetCurrentHUXTool(_Container);
    const bool ordered = tool && ZOLMecModServices::IsShapeBody(tool);
    // In an ordered body the point goes to the position found here and does not become current. In
    // other tools it has no position and is made current.
    const ZOLISpecObject_var position = ordered ? WorkOnSupport::PositionIn(tool) : nullptr;
    ZOLIHUXProceduralView_var(point)->InsertInProceduralView(tool, /*makeCurrent=*/!ordered, position);
    // An ordered body without a position is the one case in which the insertion neither placed the
    // point nor made it current, so it is made the in-work object here.
    if (ordered && !position)
        ZOLIPrtManagement_var(ZOLIPrtContainer_var(_Container)->GetPart())->DefineInWorkObject(point);

    // Later steps such as journaling and valuation read the new point from _OTFFeature, so they
    // have to follow this call.
    SetOTFFeature(point);
}

// Valuation

ZOLPathElement_var ZOLGuiWOSPointAgent::ValueAsStep(int step)
{
    if (!_OTFFeature || !FinishFeature())
        return nullptr;
    // Asked for only after FinishFeature, since a datum conversion in there may have put another
    // feature into _OTFFeature, and the value must lead to that one.
    const ZOLIPathAccess_var access = _OTFFeature;
    const ZOLPathElement_var path = access ? access->GetPathElement() : nullptr;
    if (!path)
        return nullptr;
    // Noted only once a path exists, so a step that yields no value leaves no entry in the
    // history.
    NoteInHistory(step);
    SetValue(path.Get());
    SetValueType(ZOLIMfPoint::ClassName());
    return path;
}

ZOLPathElement_var ZOLGuiWOSPointAgent::ValueClick(const std::function<void()>& make)
{
    // Runs the modelling code and values what it made. If no path comes out, the model goes back
    // to the mark taken here, and the two members go back to what they were before the click.
    ZOLTransactions* transactions = _Container ? &_Container->GetTransactions() : nullptr;
    const std::size_t mark = transactions ? transactions->GetMark() : 0;
    // Reverting the transactions does not touch this agent's members, and the modelling code may
    // have changed both: InsertPoint sets _OTFFeature, and RemoveReplacedPoint empties
    // _ReplacedPoint.
    const ZOLISpecObject_var feature = _OTFFeature;
    const ZOLISpecObject_var replaced = _ReplacedPoint;
    make();
    if (ZOLPathElement_var path = AgentValuation())
        return path;
    // Kept, what the click wrote would join the step before it, and an undo would take back both.
    if (transactions)
        transactions->Revert(mark);
    _OTFFeature = feature;
    _ReplacedPoint = replaced;
    return nullptr;
}

/// False when that ends in an error, which is shown.
bool ZOLGuiWOSPointAgent::FinishFeature()
{
    try {
        // An interface that the feature does not have comes out null here, and the step that needs
        // it is skipped.
        if (const ZOLIMmiContextualManager_var contextual = _OTFFeature)
            contextual->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
        if (const ZOLIHUXContextualVisu_var look = _OTFFeature)
            look->SetContextualVisu();
        _OTFFeature->Update();
        // An update can fail in two ways, by throwing or by returning with the feature marked in
        // error. Both end in ShowError and false.
        if (const ZOLIUpdateError_var state = _OTFFeature; state && state->IsInError()) {
            ShowError(*state->GetUpdateError());
            return false;
        }
        // Comes after the error check, so a feature in error is not turned into a datum.
        ConvertToDatumIfPreferred();
        return true;
    } catch (const ZOLError& error) {
        ShowError(error);
        return false;
    }
}

void ZOLGuiWOSPointAgent::ShowError(const ZOLError& error)
{
    EraseReps();
    new ZOLHUXUIPanelError(error);
}

// Swaps the feature in _OTFFeature for a datum made from it, when the preference is on. Without a
// converter, or when the conversion yields nothing, the feature stays as it is.
void ZOLGuiWOSPointAgent::ConvertToDatumIfPreferred()
{
    const ZOLISpecObject_var feature = _OTFFeature;
    const ZOLIHUXDatum_var converter = feature;
    if (!converter || !AreDatumsPreferred())
        return;
    ZOLListValZOLISpecObject_var datums;
    converter->ConvertToDatum(datums, /*oneForEachDomain=*/true);
    if (datums.IsEmpty())
        return;
    // Lists here count from 1, so this is the first datum.
    _OTFFeature = datums[1];
    WorkOnSupport::Journal([&] { ZOLHuxJournaling::WriteCreation(_OTFFeature, "ConvertToDatum", {feature}); });

    const ZOLIMmiContextualManager_var contextual = feature;
    if (const ZOLIMmiContextualManager_var heir = _OTFFeature; heir && contextual)
        heir->SetContextualMode(contextual->GetContextualMode());

    // The following sibling has to be found while the feature still has its father and position;
    // after the removal neither could be asked for. For a feature at position 3, child 4 is what
    // marks the datum's place in the insertion below.
    const ZOLIDescendants_var father = feature->GetFather();
    const ZOLISpecObject_var next = father ? father->GetChildAtPosition(father->GetPosition(feature) + 1) : nullptr;
    QuillonServices::Remove(feature);
    // A datum has no inputs through which it could be moved, so with a single value it is
    // remembered, and the next click removes it and makes a new point.
    if (GetBehavior() & kSingleValue)
        _ReplacedPoint = _OTFFeature;
    ZOLIHUXProceduralView_var(_OTFFeature)->InsertInProceduralView(nullptr, /*makeCurrent=*/true, next);
}

ZOLStatus ZOLGuiWOSPointAgent::UndoValue()
{
    // The base agent goes first, because RestoreFromHistory reads the undo position that this call
    // changes.
    const ZOLStatus status = ZOLHUXUIPrivateFeatureAgent::UndoValue();
    RestoreFromHistory();
    // Back on a datum, the next click must again replace it, just as after the conversion that
    // made it.
    const ZOLIMf3DBehavior_var behavior = _OTFFeature;
    if (behavior && behavior->IsADatum() == kOk && (GetBehavior() & kSingleValue))
        _ReplacedPoint = _OTFFeature;
    return status;
}

ZOLStatus ZOLGuiWOSPointAgent::RedoValue()
{
    const ZOLStatus status = ZOLHUXUIPrivateFeatureAgent::RedoValue();
    RestoreFromHistory();
    return status;
}

void ZOLGuiWOSPointAgent::NoteInHistory(int step)
{
    // A new step discards the steps that were undone: with 1, 2 and 3 noted and an undo back to 1,
    // noting step 2 erases 2 and 3 and then writes the new 2.
    _History.erase(_History.lower_bound(step), _History.end());
    _History[step] = _OTFFeature;
}

void ZOLGuiWOSPointAgent::RestoreFromHistory()
{
    // The last feature made up to this step. One without a father has been undone for good, or removed.
    _OTFFeature = nullptr;
    // The steps come in ascending order, so the last match wins: with steps 1, 2 and 4 and an undo
    // position of 3, the feature of step 2 is taken. If none qualifies, _OTFFeature stays null.
    for (const auto& [step, feature] : _History) {
        if (step <= GetUndoPosition() && feature->GetFather())
            _OTFFeature = feature;
    }
}
