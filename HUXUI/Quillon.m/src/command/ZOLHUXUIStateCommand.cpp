// Construction, activation and deactivation.

#include "command/ZOLHUXUIStateCommand.h"

#include "CommandSupport.h"
#include "ZOLHUXUIStateCommandDelegate.h"
#include "command/ZOLHUXUIDialog.h"
#include "multiselection/ZOLHUXMSManager.h"

#include "platform/command/ZOLCommandNotifications.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/shapedesign/commands/ZOLSurfacicUIRecordServices.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIStateCommand, ZOLSurfacicUIStateCommand);

namespace {

constexpr const char* kRecordLevelName = "SurfacicRecordLevel";

// Makes the contextual children of an edited feature visible. If they cannot be listed, nothing is
// shown and the feature is not refreshed either.
void ShowContextualChildren(const ZOLISpecObject_var& feature)
{
    ZOLListValZOLISpecObject_var children;
    if (Failed(ZOLGmoMecModServices::GetContextualChildren(feature, children)))
        return;
    for (const ZOLISpecObject_var& child : children) {
        if (const ZOLIHUXContextualVisu_var visu = child)
            visu->SetContextualVisu();
        ZOLSurfacicUIStateCommand::ZOLHUXUIShow(child);
    }
    // The refresh comes once, after the loop, so it covers all the children together.
    if (IsContextualVisuOff()) {
        Dispatch(feature, ZOLModify(feature));
        Redraw(feature);
    }
}

} // namespace

// Leaves state information and paths to the base class defaults and starts in the Displayed
// insertion mode; the other constructor passes them on and starts as NotInserted.
ZOLHUXUIStateCommand::ZOLHUXUIStateCommand(const ZOLString& name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode,
                                           bool keepEditedShown)
    : ZOLSurfacicUIStateCommand(name, behavior, mode), _InsertionMode(InsertionMode::Displayed)
{
    CreateDelegate(keepEditedShown);
    Initialize();
}

ZOLHUXUIStateCommand::ZOLHUXUIStateCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name,
                                           ZOLDlgEngBehavior behavior, ZOLCommandMode mode,
                                           const ZOLPathElement* workingPath, const ZOLPathElement* activeObject,
                                           bool keepEditedShown)
    : ZOLSurfacicUIStateCommand(name, behavior, mode, true, workingPath, activeObject, info),
      _InsertionMode(InsertionMode::NotInserted)
{
    CreateDelegate(keepEditedShown);
    Initialize();
}

ZOLHUXUIStateCommand::~ZOLHUXUIStateCommand() = default;

void ZOLHUXUIStateCommand::CreateDelegate(bool keepEditedShown)
{
    // The inputs display switch forces the edited feature to stay shown, whatever the caller asked
    // for.
    _Delegate = MakeComponent<ZOLHUXUIStateCommandDelegate>(*this, keepEditedShown || IsInputsDisplayOn());
}

// Runs once from each constructor, after the delegate exists, and gives both the same starting
// state.
void ZOLHUXUIStateCommand::Initialize()
{
    _UpdateReportMode = true;
    _FirstStateEntered = false;
    _FirstActivation = true;
    _CancelRequested = false;
    _SavedCurrentFeature = nullptr;
    _JournalData = nullptr;
    _EditorPath = ZOLPathElement();
    _SketchList.RemoveAll();

    using namespace ZOLSurfacicUIRecordServices;
    SetRecordLevel(kRecordLevelName, kWarningsRecordLevel);
    // The level is read back rather than assumed, since the one in force may differ from the one
    // just requested.
    GetRecordLevel(kRecordLevelName, kWarningsRecordLevel, _RecordLevel);
    // A level of 10 registers the warning record here; a level of 14 or more does not need it.
    if (_RecordLevel < kWarningsRecordLevel)
        SetRecordWarning(kRecordLevelName, kWarningsRecordLevel, "Pv7 Warning diagnosis");
}

ZOLHUXMSManager* ZOLHUXUIStateCommand::GetManager()
{
    return _MSManager.Get();
}

ZOLListValZOLISpecObject_var ZOLHUXUIStateCommand::GetRealFeatures() const
{
    ZOLListValZOLISpecObject_var features;
    // Without a multi-selection manager the list is empty, not null, so callers can append it
    // directly.
    if (_MSManager)
        _MSManager->GetRealFeaturesList(features);
    return features;
}

bool ZOLHUXUIStateCommand::EnterFirstStateAction(void* data)
{
    // The flag is raised before InitAction runs, so returning to the first state, even from within
    // that call, does not initialise the command twice.
    if (!std::exchange(_FirstStateEntered, true))
        InitAction(nullptr);
    return ZOLSurfacicUIStateCommand::EnterFirstStateAction(data);
}

bool ZOLHUXUIStateCommand::InitAction(void*)
{
    // Without an editor the path stays empty, as Initialize left it. When the command starts from
    // a selection, the previously active object is remembered instead of the present one.
    if (const ZOLFrmEditor* editor = GetEditor())
        _EditorPath = GetStartMode() == ZOLCommandMode::FromSelection ? editor->GetPreviousUIActiveObject()
                                                                      : editor->GetUIActiveObject();
    const ZOLISpecObject_var feature = GiveMyFeature();
    if (!feature)
        return true;
    // A working support or a 3D grid does not become the active object here.
    if (!ZOLIHUXWorkingSupport_var(feature) && !ZOLVar<ZOLIHUX3DFurtiveGrid>(feature))
        MakeActiveObject(feature);
    if (IsShapeFeatureModeOn())
        Dispatch(feature, ZOLMuiAppendConstraint(feature));
    return true;
}

void ZOLHUXUIStateCommand::MakeActiveObject(const ZOLISpecObject_var& feature)
{
    // An active object other than the part being worked in is someone else's choice.
    const ZOLPathElement_var active = GetActiveObject();
    const ZOLPathElement_var working = GetWorkingPath();
    // If either path is missing there is nothing to compare, and the feature becomes active too.
    if (!active || !working || active->IsSameAs(*working))
        SetActiveObject(feature);
}

// Prepares the edited feature before the base class activates, then brings sketches, lists and the
// feature itself up to date. _FirstActivation has to keep its value until the end, because both
// the preparation and the list refresh depend on it.
StatusChange ZOLHUXUIStateCommand::Activate(ZOLCommand* from, ZOLNotification* why)
{
    // Counterpart of SaveHighlight in Desactivate.
    _Delegate->RestoreHighlight();
    const ZOLISpecObject_var feature = GiveMyFeature();
    // Until the first state has been entered, making the feature active is left to InitAction.
    if (IsInputsDisplayOn() && _FirstStateEntered)
        MakeActiveObject(feature);
    // The mode and the edited feature belong to a global switch, so they are set at each
    // activation rather than once per command.
    SetInputDescriptionMode(IsShapeFeatureModeOn() ? InputDescriptionMode::WithModifications
                                                   : InputDescriptionMode::AllCreations);
    ZOLGmoInputDescriptionSwitch::SetCurrentEditedFeature(feature);
    if (feature && IsEditModeOn())
        PrepareEditedFeature(feature);
    BeginOrResume(feature, why);

    SetDiagnosisModeOn();
    const StatusChange status = ZOLSurfacicUIStateCommand::Activate(from, why);

    for (const ZOLISpecObject_var& sketch : _SketchList)
        ZOLGmoUtilitiesServices::Update(sketch, nullptr, true);
    // On the first activation there is no earlier pause whose changes the lists would have to
    // catch up with.
    if (!_FirstActivation)
        RefreshMultiList();
    ConfirmToolMode(feature, /*isPrivate=*/true);
    UpdateFeat();
    _FirstActivation = false;
    return status;
}

// Makes the edited feature unpickable and visible while it is being edited. Picking and showing
// are decided separately: with YAR_NO_SWITCH_INPUTDESC at 1 and YAR_INPUTSDISPLAY off, picking can
// be overridden temporarily while the show mode goes through the delegate.
void ZOLHUXUIStateCommand::PrepareEditedFeature(const ZOLISpecObject_var& feature)
{
    // Temporary properties last until the command ends, so they are set once.
    ZOLListValZOLISpecObject_var overridden;
    // On later activations the list stays empty, so the loops over it do nothing, whereas the
    // delegate calls below are repeated each time.
    if (_FirstActivation) {
        overridden.Append(feature);
        overridden.AppendAll(GetRealFeatures());
    }

    if (TakesTemporaryPick(feature)) {
        for (const ZOLISpecObject_var& each : overridden)
            SetTemporaryPickProperty(each, false);
    } else {
        _Delegate->SetEditedUnpickable(feature);
    }

    ShowContextualChildren(feature);

    // Only the switch counts here; unlike picking, showing does not depend on whether the feature
    // refuses temporary properties.
    if (IsInputsDisplayOn()) {
        for (const ZOLISpecObject_var& each : overridden)
            SetTemporaryShowProperty(each, true);
    } else {
        _Delegate->SetEditedShowMode(feature);
    }
}

void ZOLHUXUIStateCommand::BeginOrResume(const ZOLISpecObject_var& feature, ZOLNotification* why)
{
    // Any other notification, or none, neither begins nor resumes the command.
    const auto* activation = ZOLSysDynamicCast<ZOLStateActivateNotification>(why);
    if (!activation)
        return;
    // A resumed command only needs its dimensions back, since Desactivate removed them.
    if (activation->GetType() != ZOLStateActivateNotification::Type::Begin)
        return AppendDimensions(nullptr);

    auto* panel = ZOLSysDynamicCast<ZOLHUXUIDialog>(GiveMyPanel());
    // A command started from a selection cannot be repeated from its panel. Panels of other
    // classes give null and are left alone.
    if (panel && GetStartMode() == ZOLCommandMode::FromSelection)
        panel->DisableRepetition();
    // Recorded at the beginning only, so that resuming the command does not overwrite the
    // reference directions.
    if (IsEditModeOn())
        _Delegate->RecordReferenceDirections(feature);
}

// Saves the highlight, lets go of the tool mode and removes the dimensions before the base class
// deactivates; the next Activate restores them.
StatusChange ZOLHUXUIStateCommand::Desactivate(ZOLCommand* from, ZOLNotification* why)
{
    _Delegate->SaveHighlight();
    // False makes this call act on tools that are not private, the opposite of the call in
    // Activate.
    ConfirmToolMode(GiveMyFeature(), /*isPrivate=*/false);
    RemoveDimensions(nullptr);
    return ZOLSurfacicUIStateCommand::Desactivate(from, why);
}
