// Pick, colour, dimensions, undo, help and messages.

#include "command/ZOLHUXUIStateCommand.h"

#include "CommandSupport.h"
#include "command/ZOLGuiNLSMessage.h"
#include "command/ZOLIHUXNoTemporaryProperties.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/command/ZOLCommandGlobalUndo.h"
#include "platform/command/ZOLCommandNotifications.h"
#include "platform/core/ZOLError.h"
#include "platform/core/ZOLTrace.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <utility>

namespace {

constexpr ZOLDlgStyle kErrorBox = ZOLDlgNotify::kError | ZOLDlgNotify::kModal;
constexpr ZOLDlgStyle kInformationBox = ZOLDlgNotify::kInformation | ZOLDlgNotify::kModal;

/// Whether the feature stands in for its main input, both in ordered sets; the modeler then rules what can be picked.
bool ModifiesInOrderedSet(const ZOLISpecObject_var& feature)
{
    // Each test guards the next one: the sets service must exist before it is asked, and the main
    // input must be found before it is looked up. IsInOrderedSet is compared with kOk itself, so
    // another status counts as not being in an ordered set.
    ZOLIMmiSetServices_var sets;
    const ZOLIInputDescription_var description = feature;
    ZOLISpecObject_var input;
    return Succeeded(ZOLMmiImplementServicesAccess::CreateMmiSetServices(sets)) &&
           sets->IsInOrderedSet(feature) == kOk && description &&
           description->GetFeatureType() == ZOLInputDescriptionType::Modification &&
           Succeeded(description->GetMainInput(input)) && input && sets->IsInOrderedSet(input) == kOk;
}

// Tries the point, line and mesh interfaces in that order and takes the first one the feature
// supports. The result is null for a feature with none of them, and ZOLHUXUIColor then sets no
// colour.
ZOLIGraphicProperties_var FindGraphicProperties(const ZOLISpecObject_var& feature)
{
    if (const ZOLIPointGraphicProperties_var points = feature)
        return points;
    if (const ZOLILineicGraphicProperties_var lines = feature)
        return lines;
    return ZOLIMeshGraphicProperties_var(feature);
}

bool IsColourComponent(int value)
{
    return value >= 0 && value <= 255;
}

int Display(const ZOLGuiNLSMessage& message, ZOLDlgStyle style)
{
    ZOLDlgWindow* mainWindow = ZOLApplicationFrame::FindMainWindow();
    if (!mainWindow)
        return 0;
    auto* box = new ZOLDlgNotify(mainWindow, "Notify", style);
    const int answer = box->DisplayBlocked(message.GetMessageW(), message.GetTitle());
    box->RequestDelayedDestruction();
    return answer;
}

bool SendCancel(ZOLCommand& command)
{
    // The command sends the notification to itself. The cleaner is told of it before it is sent,
    // so its removal is tied to the end of the transaction and not to this call.
    const auto cancel = MakeComponent<ZOLNotifyCancel>();
    ZOLCleaner::DeleteOnTransactionEnd(cancel);
    command.SendNotification(&command, cancel.Get());
    return true;
}

} // namespace

ZOLStatus ZOLHUXUIStateCommand::ZOLHUXUIPick(const ZOLISpecObject_var& feature)
{
    return feature ? SetPickMode(feature, true) : kFail;
}

ZOLStatus ZOLHUXUIStateCommand::ZOLHUXUINoPick(const ZOLISpecObject_var& feature)
{
    return feature ? SetPickMode(feature, false) : kFail;
}

bool ZOLHUXUIStateCommand::ZOLHUXUIIsInNoPick(const ZOLISpecObject_var& feature) const
{
    const ZOLIVisProperties_var properties = feature;
    return properties && properties->IsNoPick();
}

// Does nothing in shape feature mode. Otherwise the environment switch comes first: at 1, a
// feature without ZOLIHUXNoTemporaryProperties gets a temporary pick property and its ordered set
// is not looked at. The rest have the property written through ZOLIVisProperties, unless
// ModifiesInOrderedSet leaves the matter to the modeler.
ZOLStatus ZOLHUXUIStateCommand::SetPickMode(const ZOLISpecObject_var& feature, bool pickable)
{
    if (IsShapeFeatureModeOn())
        return kOk;
    if (ZOLSrmEnvValueManager::GetSwitch("YAR_NO_SWITCH_INPUTDESC") == 1 && !ZOLIHUXNoTemporaryProperties_var(feature))
        return SetTemporaryPickProperty(feature, pickable);
    if (ModifiesInOrderedSet(feature))
        return kOk;

    const ZOLIVisProperties_var properties = feature;
    // Asking for the state the feature already has is refused with kFail. For pickable = true and
    // IsNoPick() = false, false != true holds and nothing is written; with IsNoPick() = true the
    // two match and the change goes on.
    if (!properties || properties->IsNoPick() != pickable)
        return kFail;
    ZOLVisPropertiesValues values;
    values.Set(ZOLVisPropertyType::Pick, pickable ? kPickable : kNotPickable);
    const ZOLStatus status = properties->SetPropertiesAtt(values, ZOLVisPropertyType::Pick);
    // An error thrown while the change is announced goes to a panel; the status returned is still
    // the one from SetPropertiesAtt.
    try {
        Dispatch(feature,
                 ZOLModifyVisProperties(feature, GivePathElementFrom(feature), ZOLVisPropertyType::Pick, values));
    } catch (const ZOLError& error) {
        new ZOLHUXUIPanelError(error);
    }
    return status;
}

ZOLStatus ZOLHUXUIStateCommand::ZOLHUXUIColor(const ZOLISpecObject_var& feature, int red, int green, int blue,
                                              const ZOLISpecObject_var& notified)
{
    if (!feature || !IsColourComponent(red) || !IsColourComponent(green) || !IsColourComponent(blue))
        return kFail;
    if (const ZOLIGraphicProperties_var properties = FindGraphicProperties(feature))
        properties->SetColor(red, green, blue);
    // The event goes out through `notified` when that is given, but still names the coloured
    // feature. It is sent even if no graphic interface was found.
    Dispatch(notified ? notified : feature, ZOLModifyAttribut(feature));
    return kOk;
}

void ZOLHUXUIStateCommand::AppendDimensions(ZOLISpecObject_var feature)
{
    // Removal comes before the _NoDimensions test, so that dimensions shown earlier go away even
    // when no new ones may appear, and repeated calls do not pile them up.
    RemoveDimensions(feature);
    if (_NoDimensions)
        return;
    if (!feature)
        feature = GiveMyFeature();
    Dispatch(feature, ZOLMuiAppendConstraint(feature));
}

void ZOLHUXUIStateCommand::RemoveDimensions(ZOLISpecObject_var feature)
{
    if (!feature)
        feature = GiveMyFeature();
    Dispatch(feature, ZOLMuiRemoveConstraint(feature));
}

void ZOLHUXUIStateCommand::UpdateDim()
{
    const ZOLIDimVisualization_var visualization = GiveMyFeature();
    if (const ZOLIDimProvider_var provider = visualization)
        visualization->UpdateDimensions(provider);
}

bool ZOLHUXUIStateCommand::IsCloudFeatureModeOn() const
{
    return _CmdInfo && _CmdInfo->IsShapeFeatureModeOn() == ShapeFeatureMode::Cloud;
}

int ZOLHUXUIStateCommand::CheckOrientations()
{
    ZOLSysLogAbend("CheckOrientations: methode depreciee");
    return 0;
}

ZOLStatus ZOLHUXUIStateCommand::RegisterUndo()
{
    if (!GiveMyPanel())
        return kFail;
    const ZOLDialogAgentExt_var panel = GiveMyPanel();
    if (!panel)
        return kNoInterface;
    panel->SetBehavior(ZOLDialogAgentExt::kWithUndo);
    panel->RegisterUndoStep(0);
    return kOk;
}

// Hands the sketches among the feature's inputs to an undo object whose callbacks flip their
// visibility. The result is null when the feature has no input description or no sketch among its
// inputs.
ZOLCommandGlobalUndo_var ZOLHUXUIStateCommand::GetGlobalUndo()
{
    const ZOLIInputDescription_var description = GiveMyFeature();
    if (!description)
        return nullptr;
    ZOLListValZOLISpecObject_var sketches = description->GetListOfInputs();
    sketches.RemoveIf([](const ZOLISketch_var& sketch) { return !sketch; });
    if (sketches.IsEmpty())
        return nullptr;

    const auto undo = MakeComponent<ZOLCommandGlobalUndo>();
    undo->SetAfterUndoMeth(GlobalUndo);
    undo->SetAfterRedoMeth(GlobalRedo);
    // The callbacks get this list as a plain void pointer. CleanGlobalUndoData deletes it, so the
    // type allocated here and the casts in GlobalUndo and CleanGlobalUndoData must stay the same.
    undo->SetData(new ZOLListValZOLISpecObject_var(std::move(sketches)));
    undo->SetDeallocatMeth(CleanGlobalUndoData);
    return undo;
}

void ZOLHUXUIStateCommand::GlobalUndo(void* sketches)
{
    if (!sketches)
        return;
    // The value sent is chosen from the present state, 0 for a hidden sketch and 1 for a visible
    // one, so each run reverses the one before. GlobalRedo relies on this and runs the same code.
    for (const ZOLISpecObject_var& sketch : *static_cast<ZOLListValZOLISpecObject_var*>(sketches))
        if (const ZOLIVisProperties_var properties = sketch)
            Dispatch(sketch, ZOLModifyShowAttribut(sketch, properties->IsHidden() ? 0 : 1));
}

void ZOLHUXUIStateCommand::GlobalRedo(void* sketches)
{
    GlobalUndo(sketches);
}

void ZOLHUXUIStateCommand::CleanGlobalUndoData(void* sketches)
{
    delete static_cast<ZOLListValZOLISpecObject_var*>(sketches);
}

void ZOLHUXUIStateCommand::GetLongHelpIdKey(ZOLString& key, ZOLString& catalogue)
{
    key = ZOLString(GetResourceClass(0)) + ".LongHelpId";
    catalogue = "ZOLPlenformCommands";
}

int ZOLHUXUIStateCommand::ZOLHUXUINotify(ZOLError*& error, ZOLDlgStyle style)
{
    ZOLGuiNLSMessage message;
    // The message takes its text from the error, so it has to be built before Flush. If that
    // fails, Flush is not reached.
    if (Failed(message.Build(this, error)))
        return 0;
    Flush(error);
    return Display(message, style);
}

int ZOLHUXUIStateCommand::ZOLHUXUINotify(const ZOLString& key, const ZOLListValZOLUnicodeString* parameters,
                                         ZOLDlgStyle style, const ZOLString& agentName)
{
    ZOLGuiNLSMessage message;
    return Succeeded(message.Build(this, key, parameters, agentName)) ? Display(message, style) : 0;
}

int ZOLHUXUIStateCommand::ZOLHUXUINotify(const ZOLString& key, ZOLDlgStyle style, const ZOLString& agentName)
{
    return ZOLHUXUINotify(key, nullptr, style, agentName);
}

int ZOLHUXUIStateCommand::ZOLHUXUINotify(ZOLStatus status, ZOLDlgStyle style)
{
    if (Succeeded(status))
        return 0;
    ZOLError* error = ZOLError::ZOLGetLastError(status);
    return ZOLHUXUINotify(error, style);
}

bool ZOLHUXUIStateCommand::ZOLHUXUIRequestCancel(ZOLError*& error)
{
    // The box blocks until it is answered, so the user can read the reason before the command is
    // cancelled. The answer is not used: the cancel is sent whatever it was.
    ZOLHUXUINotify(error, kErrorBox);
    return SendCancel(*this);
}

bool ZOLHUXUIStateCommand::ZOLHUXUIRequestCancel(const ZOLString& key, const ZOLListValZOLUnicodeString* parameters)
{
    ZOLHUXUINotify(key, parameters, kInformationBox, ZOLGuiNLSMessage::kEachAgent);
    return SendCancel(*this);
}

bool ZOLHUXUIStateCommand::ZOLHUXUIRequestCancel(ZOLStatus status)
{
    ZOLHUXUINotify(status, kErrorBox);
    return SendCancel(*this);
}
