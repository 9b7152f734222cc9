/*
 * Lets a running panel command give way to another command that creates or edits a feature, then
 * puts a created result into the field that was waiting. Serve subscribes a command to the
 * requests; Start pushes it on one shared stack, and WaitFor takes it off when the stacked command
 * ends. The result of a creation ended by OK is handed over once the waiting command resumes, when
 * FillWaitingField offers it to the agents of the current state. Undoing an inversion or making a
 * reference element happens on the spot, without a push.
 */
#include "platform/shapedesign/selection/ZOLGuiCommandStack.h"

#include "platform/command/ZOLCommandNotifications.h"
#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/editor/ZOLCommandHeader.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLPathElementAgent.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/commands/ZOLHUXUIStackStateCommand.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/selection/ZOLSrmRemoveUnusedCtxFeatsSwitch.h"
#include "platform/shapedesign/selection/src/ReferenceElements.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <memory>
#include <vector>

namespace {

using Command = ZOLHUXUIStackStateCommand;

ZOLList<ZOLPathElementAgent*> PathAgentsOf(const Command& command)
{
    ZOLList<ZOLPathElementAgent*> agents;
    if (const ZOLDialogState* state = command.GetCurrentState())
        for (const ZOLDialogAgent_var& agent : state->GetAgents())
            if (auto* pathAgent = ZOLSysDynamicCast<ZOLPathElementAgent>(agent.Get()))
                agents.Append(pathAgent);
    return agents;
}

class Stack final : public ZOLGuiCommandStack
{
public:
    static Stack& Get()
    {
        // Made on first use and never deleted, so the stack can still be reached while other
        // static objects are destroyed at exit.
        static auto* const stack = new Stack;
        return *stack;
    }

    /// The waiting commands, the outermost first. One that was given up while it waited has left by itself.
    std::vector<Command*> Waiting() const
    {
        std::vector<Command*> commands;
        // A weak reference whose command is gone reads as null. Such entries are skipped here and
        // erased by the next Remove.
        for (const auto& command : _Waiting)
            if (command && command->IsRunning())
                commands.push_back(command.Get());
        return commands;
    }

    void Push(Command& command) { _Waiting.emplace_back(&command); }

    void Remove(const Command& command)
    {
        std::erase_if(_Waiting, [&](const auto& waiting) { return !waiting || waiting.Get() == &command; });
    }

    ZOLList<ZOLDialogAgent*> GetWaitingAgents() const override
    {
        ZOLList<ZOLDialogAgent*> agents;
        // The innermost command is at the back. With A waiting for B and B for a third command,
        // the agents are those of B.
        if (const std::vector<Command*> waiting = Waiting(); !waiting.empty())
            for (ZOLPathElementAgent* agent : PathAgentsOf(*waiting.back()))
                agents.Append(agent);
        return agents;
    }

    ZOLListValZOLISpecObject_var GiveFullStack() const override
    {
        ZOLListValZOLISpecObject_var features;
        for (Command* command : Waiting())
            features.Append(command->GiveMyFeature());
        return features;
    }

    ZOLList<ZOLDialogState*> GiveStateList() const override
    {
        ZOLList<ZOLDialogState*> states;
        // A command without a current state is left out, so positions here need not match those of
        // GiveFullStack.
        for (const Command* command : Waiting())
            if (ZOLDialogState* state = command->GetCurrentState())
                states.Append(state);
        return states;
    }

private:
    std::vector<ZOLSysWeakRef<Command>> _Waiting;
};

void Tell(const char* key, const char* catalogue, const ZOLListValZOLUnicodeString& parameters = {})
{
    ZOLGuiInputError error(key, catalogue);
    error.SetNLSDiagnosticParams(parameters);
    new ZOLHUXUIPanelError(error);
}

bool EndedByOk(ZOLNotification* why)
{
    const auto* end = ZOLSysDynamicCast<ZOLStateCancelNotification>(why);
    return end && end->GetType() == ZOLStateCancelNotification::Type::End;
}

/// The user may give the field another element after all.
void RemoveAtEndIfUnused(Command& command, const ZOLISpecObject_var& element)
{
    // The check waits for the command's own end, when its choice is final, and reads the switch
    // then. A cancel removes nothing here.
    command.AddCallback(&command, ZOLCommand::EndEvent(), [element](ZOLNotification* why) {
        if (EndedByOk(why) && ZOLSrmRemoveUnusedCtxFeatsSwitch::IsOn())
            ZOLGmoUtilitiesServices::RemoveIfUnusedContextual(element);
    });
}

void FillWaitingField(Command& command, const ZOLISpecObject_var& result)
{
    // Of a group of results, the field takes the first.
    const ZOLIDescendants_var group = result;
    // Positions count from 1. A result that is no group, or a group without children, is offered
    // itself.
    const ZOLISpecObject_var element =
        group && group->GetNumberOfChildren() > 0 ? group->GetChildAtPosition(1) : result;
    const ZOLList<ZOLPathElementAgent*> agents = PathAgentsOf(command);
    if (agents.IsEmpty())
        return RemoveAtEndIfUnused(command, element);

    ZOLSO offer;
    offer.AddElement(element.Get(), false);
    // The agents are tried in their order in the state, and the first that accepts the element
    // ends the search.
    for (ZOLPathElementAgent* agent : agents)
        if (agent->Acquire(offer))
            return RemoveAtEndIfUnused(command, element);
    // The command's feature cannot take what is built on it, whatever the field: that is the reason to give.
    if (ZOLUnicodeString why;
        Failed(ZOLMmrOrderingServices::CheckLink(command.GiveMyFeature(), element, &why)) && !why.IsEmpty())
        Tell("HUXUIINPUT_ERR_1310", "ZOLGuiInputError", {element->GetDisplayName(), why});
    else
        Tell("HUXUIINPUT_ERR_1300", "ZOLGuiInputError", {element->GetDisplayName()});
    // Once every agent has refused, the whole result goes, not just the child that was offered.
    // The messages come first because they need the element's name.
    QuillonServices::Remove(result);
}

/// Keeps the command on the stack until the stacked one has ended, and then fills its field when `creation` is set.
void WaitFor(Command& command, ZOLCommand& stacked, bool creation)
{
    // The command leaves the stack however the stacked one ended. A result is taken only from a
    // creation that ended by OK; after a cancel or an edition the field stays as it was.
    command.AddCallback(&stacked, ZOLCommand::EndEvent(), [&command, &stacked, creation](ZOLNotification* why) {
        Stack::Get().Remove(command);
        auto* maker = ZOLSysDynamicCast<Command>(&stacked);
        const ZOLISpecObject_var result = creation && maker && EndedByOk(why) ? maker->GetResultFeature() : nullptr;
        if (!result)
            return;
        // The callback has to remove itself, or each later resume would fill the field with the
        // same result again. Its subscription is known only after AddCallback returns, when the
        // lambda has already been made, so both share an object that is filled in afterwards.
        const auto subscription = std::make_shared<ZOLCallback>();
        *subscription =
            command.AddCallback(&command, ZOLCommand::ResumeEvent(), [&command, result, subscription](auto) {
                command.RemoveCallback(*subscription);
                FillWaitingField(command, result);
            });
    });
}

// Gives null when the current container yields no factory or an edition names no feature; Start
// then reports that there is no command.
ZOLCommand* MakeCommand(const ZOLGuiCommandStackInfo& request)
{
    const ZOLIHUXUIFactory_var factory = ZOLIContainer::GetCurrent();
    if (!factory)
        return nullptr;
    constexpr auto kMode = ZOLCommandMode::FromSelection;
    if (request.GetCreationMode() == ZOLGuiCommandStackInfo::Mode::Edition) {
        const ZOLISpecObject_var& feature = request.GetFeature();
        return feature ? factory->GetEditionCommand(feature, feature->GetType().Std(), 0, kMode) : nullptr;
    }
    ZOLHUXUICmdInfo info(request.GetFeatureType());
    info.SetSelectorContextualItem(request.GetItemId());
    return ZOLStartCreationCommand(info, kMode);
}

/// An inversion made for one input has no panel: to edit it is to undo it.
bool UndoInversion(const ZOLISpecObject_var& feature)
{
    // A local inverse has its orientation reset, an inverted sub-element its mode. For another
    // feature the answer is false with nothing changed, and Start goes on to the edition command.
    if (ZOLIHUXInverseLocal_var(feature))
        ZOLIHUXInverse_var(feature)->SetOrientation(ZOLHUXOrientation::Same);
    else if (const ZOLIMfBRep_var subElement = feature)
        subElement->SetInverseMode(ZOLMfBRepInverseMode::Direct);
    else
        return false;
    feature->Update();
    return true;
}

void Start(Command& command, const ZOLGuiCommandStackInfo& request)
{
    const bool creation = request.GetCreationMode() == ZOLGuiCommandStackInfo::Mode::Creation;
    if (!creation && UndoInversion(request.GetFeature()))
        return;
    // The element exists at once, so the field is filled without a push or a wait for a resume.
    // When the id names no reference element, or a local one finds no current axis system, null
    // comes back and the request goes on to the ordinary creation command.
    if (creation && request.GetFeatureType() == strHUXAxisExplicit)
        if (const ZOLISpecObject_var element = CreateReferenceElement(request.GetItemId(), command.GiveMyFeature()))
            return FillWaitingField(command, element);

    // Pushed first, since the new command may look at the stack while it is being made.
    Stack::Get().Push(command);
    if (ZOLCommand* stacked = MakeCommand(request))
        return WaitFor(command, *stacked, creation);
    // Takes back the push made above; otherwise Instance would go on reporting a waiting command
    // though nothing was stacked on it.
    Stack::Get().Remove(command);
    Tell(creation ? "NoCreationCommand" : "NoEditionCommand", "ZOLGuiCommandStack");
}

void RunHeader(const ZOLGuiCommandStackDefaultVisuNotification& request)
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    const ZOLCommandHeader* header = ZOLCommandHeader::GetHeaderFromList(request.GetHeaderName());
    if (!editor || !header)
        return;
    // Emptied first, so that the started command finds just the request's features. The early
    // return above leaves the selection as it was when nothing can be started.
    editor->GetCSO()->Empty();
    for (const ZOLISpecObject_var& feature : request.GetListOfFeatures())
        editor->GetCSO()->AddElement(feature.Get());
    header->StartCommand();
}

void SwitchRemovalMode()
{
    ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings();
    if (!settings)
        return;
    const bool kept = settings->GetUnusedCtxFeatsRemovalMode() == ZOLHUXSettings::kKeepUnused;
    settings->SetUnusedCtxFeatsRemovalMode(kept ? ZOLHUXSettings::kRemoveUnused : ZOLHUXSettings::kKeepUnused);
}

} // namespace

ZOLGuiCommandStack* ZOLGuiCommandStack::Instance(ZOLCommand*, ZOLCommand*)
{
    // Callers must expect null, which means that no command waits. Waiting is asked rather than
    // the raw list, so entries of ended commands do not count; the two arguments play no part.
    return Stack::Get().Waiting().empty() ? nullptr : &Stack::Get();
}

void ZOLGuiCommandStack::Serve(ZOLHUXUIStackStateCommand& command)
{
    command.AddAnalyseNotificationCB(
        nullptr, ZOLGuiCommandStackNotification::ClassName(), [&command](ZOLCommand*, ZOLNotification* sent) {
            const ZOLGuiCommandStackInfo* request = static_cast<ZOLGuiCommandStackNotification*>(sent)->GetInfo();
            // Each served command has its own callback for this request, and the waiting ones are
            // still subscribed. The test lets just the active command act, so one request does not
            // start several commands.
            if (request && ZOLCommand::GetActiveCommand() == &command)
                Start(command, *request);
        });
    command.AddAnalyseNotificationCB(nullptr, ZOLGuiCommandStackDefaultVisuNotification::ClassName(),
                                     [](ZOLCommand*, ZOLNotification* sent) {
                                         RunHeader(*static_cast<ZOLGuiCommandStackDefaultVisuNotification*>(sent));
                                     });
    command.AddAnalyseNotificationCB(nullptr, ZOLGuiCommandStackRemoveUnusedCtxFeatsNotification::ClassName(),
                                     [](auto...) { SwitchRemovalMode(); });
}
