// Translate: a transformation command that always works through a multi-selection, be it of one element.

#include "workbench/commands/FieldsPanel.h"
#include "workbench/commands/ListStates.h"
#include "workbench/commands/SampleCommand.h"
#include "workbench/commands/TranslateFeature.h"
#include "workbench/commands/TranslatePanel.h"

#include "multiselection/ZOLHUXMSManager.h"
#include "multiselection/ZOLHUXUIMultiSelFeatureAgent.h"
#include "transform/ZOLHUXUITransform.h"
#include "transform/ZOLHUXUITransformEdit.h"
#include "transform/ZOLHUXUITransformRunCmd.h"

#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/multiselection/ZOLHUXUIMultiSelector.h"
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

// The transformation manager holds the elements and a matrix feature, which carries the direction,
// the distance and the kind of result. Picks and panel notifications arrive through agents,
// transitions run the matching action, and the action writes to the manager or the matrix. After
// that `ShowInputs` rebuilds the panel from them, and the preview is computed again.
class TranslateCommand : public ZOLHUXUITransform
{
    ZOL_DECLARE_RESOURCE(TranslateCommand, ZOLHUXUITransform);

    using ZOLHUXUITransform::ZOLHUXUITransform;

    // The order matters. The matrix comes first because the panel needs its distance, the panel
    // comes before the agents that listen to it, and all states exist before the transitions that
    // lead from one to another.
    void BuildGraph() override
    {
        // `Matrix()` reads the feature handed over here, so nothing before this call may use it,
        // nor `Direction()`.
        initMultiSelMode(_TransformManager, CreateMatrix(), _InputFeature);
        _MultiSelMode = true;
        _SelectedSet = GetCSO();
        _HighlightSet = GetHSO();

        const ZOLICkeParm_var distance = TranslateFeature::DistanceOf(Matrix());
        _Panel = new TranslatePanel(distance);
        const ZOLIParmEvents_var events = distance;
        // The distance is the parameter of the matrix itself, so a new value needs no copying;
        // only the results have to be drawn again.
        AddCallback(events->GetPublisher(), events->GetValueChangeEvent(), [this](auto) { RedrawAll(); });

        BuildAgents();
        // The status bar asks for what is missing, and once the elements and the direction are given, for the
        // distance and OK; an edition starts with both given.
        _ReadyState = _InputFeature ? GetInitialPanelState("Ready") : nullptr;
        // The initial state differs: with no input feature `_ReadyState` is still null here and
        // Elements becomes the initial one, while in an edition Ready already is and Elements is
        // merely added.
        _ElementsState = _ReadyState ? AddPanelState("Elements") : GetInitialPanelState("Elements");
        _DirectionState = AddPanelState("Direction");
        // A click in the filled field asks for another, and still offers OK while it can be pressed.
        _DirectionAgainState = AddPanelState("DirectionAgain");
        if (!_ReadyState)
            _ReadyState = AddPanelState("Ready");
        _ListState = AddPanelState("List");
        _ListWithoutDirectionState = AddPanelState("ListWithoutDirection");
        _ListReadyState = AddPanelState("ListReady");
        // The open list's prompt offers OK once it can be pressed, and names what is missing until then.
        _List = std::make_unique<ListStates>(
            *this, std::vector<ListStates::Step>{{_ListReadyState, [this] { return InputsAreSpecified(); }},
                                                 {_ListWithoutDirectionState, [this] { return HasElements(); }},
                                                 {_ListState, {}}});
        // A state holds either the elements agent or the direction agent, never both, so the
        // current state decides which field a pick goes to.
        for (ZOLDialogState* state :
             {_ElementsState, _ListState, _ListWithoutDirectionState, _ListReadyState, _ReadyState})
            state->AddDialogAgent(_ToTransformAgent);
        for (ZOLDialogState* state : {_DirectionState, _DirectionAgainState})
            state->AddDialogAgent(_DirectionAgent);
        AddPickTransitions();
        // `AddSpecificTransitions` reads `_List` and leads to nearly all of these states, so this
        // step has to follow their creation.
        for (ZOLDialogState* state : {_ElementsState, _ListState, _ListWithoutDirectionState, _ListReadyState,
                                      _DirectionState, _DirectionAgainState, _ReadyState})
            PlugCommonTransitions(state);
        UpdateResultFrame();
    }

    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }
    ZOLIHUXUITransformPanel* GetPanel() override { return _Panel; }
    const char* GiveMyClassName() override { return "Translate"; }
    ZOLList<ZOLCommand*> GiveMyManipulators() override { return {}; }

    /// Called at every activation.
    void UpdateFeat() override
    {
        ShowInputs();
        RedrawAll();
    }

    ZOLStatus CreationJournal(const ZOLISpecObject_var& feature, const ZOLISpecObject_var&) override
    {
        return ZOLHuxJournaling::WriteCreation(
            feature, "AddNewTranslate", {Direction()->GetDirectionElement(), TranslateFeature::DistanceOf(Matrix())});
    }

private:
    // Direction and distance are not kept in the command; they are read through the matrix each
    // time, so there is no second copy to keep in step.
    ZOLISpecObject_var Matrix() const { return _TransformManager->GetMatrixFeature(); }
    ZOLIHUXDirection_var Direction() const { return TranslateFeature::DirectionOf(Matrix()); }

    /// In an edition the matrix shares its direction and distance with the results that are there.
    ZOLISpecObject_var CreateMatrix() const
    {
        if (!_InputFeature)
            return TranslateFeature::Create(ZOLGuiBasicUtilitiesServices::GetCurrentContainer());
        // The input is either a whole multi-selection or a single result. Of a group the first
        // child serves as the model, which is enough because its results share direction and
        // distance; a single result is its own model.
        const ZOLIDescendants_var group = _InputFeature;
        const ZOLISpecObject_var model = group ? group->GetChildAtPosition(1) : _InputFeature;
        return ZOLFeature::Of(model)->Duplicate(/*shareInternalElements=*/true);
    }

    /// Refuses the results, whatever is built on them and, in an ordered set, what comes after them.
    bool CanBuildOn(const ZOLISpecObject_var& input)
    {
        // The input must be acceptable to every real result and to the command's own feature. With
        // three results, one failed link check is enough to refuse it.
        ZOLListValZOLISpecObject_var users;
        _TransformManager->GetRealFeaturesList(users);
        users.Append(GiveMyFeature());
        return std::ranges::all_of(users, [&](const ZOLISpecObject_var& user) {
            return Succeeded(ZOLMmrOrderingServices::CheckLink(user, input));
        });
    }

    void BuildAgents()
    {
        _ToTransformAgent = MakeComponent<ZOLHUXUIMultiSelFeatureAgent>(GiveMyFeature(), "ElementAgent");
        _ToTransformAgent->SetOrderedElementType("ZOLIMechanicalFeature");
        // The order of the tests matters: the element is checked for null before its body is asked
        // for. An element without a body is refused, as there would be nothing to move.
        _ToTransformAgent->SetFilter([this](ZOLDialogAgent* agent) {
            const ZOLISpecObject_var element = _ToTransformAgent->GetElementValue();
            if (!element || !element->GetBody() || !IsAValidGeometricalElement(agent, nullptr))
                return false;
            // An own result gets through, for `IsMultiSelAgent` to select the line of its input.
            return !IsAFeatureInCurrentMObis(agent, nullptr) || CanBuildOn(element);
        });
        AddCSOClient(_ToTransformAgent.Get());
        _DirectionAgent = MakeComponent<ZOLHUXUIFeatureAgent>("DirectionAgent");
        // A line or a plane can give the direction; the filter below then applies the same link
        // check as for the elements.
        _DirectionAgent->SetOrderedLineAcq();
        _DirectionAgent->AddOrderedPlaneAcq();
        _DirectionAgent->SetFilter(
            [this](ZOLDialogAgent*) { return CanBuildOn(_DirectionAgent->GetValue()->Find<ZOLISpecObject>()); });

        // Turns a notification into an agent, so that a button or field of the panel can drive a
        // transition through `IsOutputSetCondition`, just as a pick does.
        const auto listenTo = [](ZOLCommand* sender, ZOLNotificationClass notification) {
            auto agent = MakeComponent<ZOLDialogAgent>(ZOLString(notification.name), kNotificationAgentBehavior);
            agent->AcceptOnNotify(sender, notification);
            return agent;
        };
        _ListToTransformAgent = listenTo(_Panel, ZOLHUXUIToTransformNotification::ClassName());
        _PushBagAgent = listenTo(_Panel, ZOLHUXUITransformPushBagButtonNotification::ClassName());
        _PushCloseAgent = listenTo(_Panel, ZOLHUXUITransformPushCloseButtonNotification::ClassName());
        _ShowAgent = listenTo(_Panel, ZOLHUXUITransformShowNotification::ClassName());
        _VolumeResultAgent = listenTo(_Panel, ZOLHUXUIVolumeResultNotification::ClassName());
        // The two remove notifications are sent by the element list itself, unlike those above,
        // for which the panel is the sender.
        _RemoveAgent = listenTo(&_Panel->Elements(), ZOLHUXUISelectorRemoveNotification::ClassName());
        _RemoveAllAgent = listenTo(&_Panel->Elements(), ZOLHUXUISelectorRemoveAllNotification::ClassName());
        _DirectionFieldAgent =
            listenTo(_Panel->Direction().GetEditor(), ZOLDlgSelectorList::GetListSelectNotification());
    }

    void AddPickTransitions()
    {
        using Self = TranslateCommand;
        // The field number travels inside the data pointer of the action. It is a plain integer
        // and must never be dereferenced.
        const auto markField = [this](std::intptr_t field) {
            return Action(&Self::SetHighlight, nullptr, nullptr, reinterpret_cast<void*>(field));
        };
        // These states may already have an enter action, so the highlight is joined to it. The two
        // direction states below get theirs set outright.
        for (ZOLDialogState* state :
             {_ElementsState, _ListState, _ListWithoutDirectionState, _ListReadyState, _ReadyState})
            state->SetEnterAction(AndAction(state->GetEnterAction(), markField(TranslatePanel::kElementsField)));
        for (ZOLDialogState* state : {_DirectionState, _DirectionAgainState})
            state->SetEnterAction(markField(TranslatePanel::kDirectionField));

        // While the list is open, the elements are still being picked.
        const auto wantsDirection = [this] { return !_ListPanelOpen && !Direction()->IsDirectionDefined(); };
        const auto hasDirection = [this] { return !_ListPanelOpen && Direction()->IsDirectionDefined(); };
        const auto pickedElements = IsOutputSetCondition(_ToTransformAgent);
        // These three transitions go from the special case to the general one. With the list
        // closed, a first pick leads to Direction while no direction is defined and to Ready once
        // there is one. The last has no further condition and would match in both cases, so it
        // must stay behind them.
        AddTransition(_ElementsState, _DirectionState, AndCondition(pickedElements, wantsDirection),
                      Action(&Self::TakeElements));
        AddTransition(_ElementsState, _ReadyState, AndCondition(pickedElements, hasDirection),
                      Action(&Self::TakeElements));
        AddTransition(_ElementsState, _ElementsState, pickedElements, Action(&Self::TakeElements));
        // A pick never leaves the list state by itself. `TakeElements` calls `ShowInputs`, which
        // updates the buttons, and `_List->Follow()` is called from there.
        for (ZOLDialogState* state : {_ListState, _ListWithoutDirectionState, _ListReadyState})
            AddTransition(state, state, pickedElements, Action(&Self::TakeElements));
        AddTransition(_ReadyState, _ReadyState, pickedElements, Action(&Self::TakeElements));
        for (ZOLDialogState* state : {_DirectionState, _DirectionAgainState}) {
            // With elements present, a direction completes the input and leads to Ready. When the
            // direction is given first, the second transition goes back to ask for the elements.
            AddTransition(state, _ReadyState,
                          AndCondition(IsOutputSetCondition(_DirectionAgent), [this] { return HasElements(); }),
                          Action(&Self::TakeDirection));
            AddTransition(state, _ElementsState, IsOutputSetCondition(_DirectionAgent), Action(&Self::TakeDirection));
        }
    }

    // Asks the manager, not the panel, so the answer also holds while the panel is being refilled.
    bool HasElements()
    {
        bool any = false;
        _TransformManager->IsThereAnyFeatureManaged(any);
        return any;
    }

    void AddSpecificAgents(ZOLDialogState* state) override
    {
        // The transitions below test the output of these agents, so a state that lacks one of them
        // would not react to the matching click.
        for (const auto& agent : {_ListToTransformAgent, _PushBagAgent, _PushCloseAgent, _DirectionFieldAgent})
            state->AddDialogAgent(agent);
    }

    void AddSpecificTransitions(ZOLDialogState* state) override
    {
        using Self = TranslateCommand;
        // A click in the filled fields asks for another element, and still offers OK while it can be pressed.
        const auto complete = [this] { return InputsAreSpecified(); };
        // A click in the elements field leads to Ready when all inputs are there and to Elements
        // otherwise. Both run the same action; only the prompt differs. The conditional transition
        // has to come first.
        AddTransition(state, _ReadyState, AndCondition(IsOutputSetCondition(_ListToTransformAgent), complete),
                      Action(&Self::ManageIndToTransform));
        AddTransition(state, _ElementsState, IsOutputSetCondition(_ListToTransformAgent),
                      Action(&Self::ManageIndToTransform));
        // One transition is added for each list state, and its condition compares that state with
        // `_List->Fitting()`. The three states are distinct, so at most one of the conditions can
        // hold, and the choice is made when the button is pressed, not when the graph is built.
        for (ZOLDialogState* list : {_ListReadyState, _ListWithoutDirectionState, _ListState})
            AddTransition(
                state, list,
                AndCondition(IsOutputSetCondition(_PushBagAgent), [this, list] { return _List->Fitting() == list; }),
                Action(&Self::StartMultiSelAgent));
        // Closing the list leads to the distance once nothing else is missing.
        AddTransition(state, _ReadyState,
                      AndCondition(IsOutputSetCondition(_PushCloseAgent), [this] { return InputsAreSpecified(); }),
                      Action(&Self::ExitMultiSelAgent));
        // Closed, the list no longer speaks for the prompt: what is still missing does.
        if (_List->Holds(state)) {
            // Complete input was dealt with by the transition above, so this one serves elements
            // without a direction. Closing the list with two elements and no direction leads to
            // Direction; closing an empty list falls through to Elements.
            AddTransition(state, _DirectionState,
                          AndCondition(IsOutputSetCondition(_PushCloseAgent), [this] { return HasElements(); }),
                          Action(&Self::ExitMultiSelAgent));
            AddTransition(state, _ElementsState, IsOutputSetCondition(_PushCloseAgent),
                          Action(&Self::ExitMultiSelAgent));
        }
        // For a state outside the list this is the fallback: the panel is closed and the prompt
        // stays as it was. A list state is already served by the two transitions above.
        AddTransition(state, state, IsOutputSetCondition(_PushCloseAgent), Action(&Self::ExitMultiSelAgent));
        // The agent is reset first, since an output left set would satisfy its condition again.
        // The open list is then closed, because picks now go to the direction.
        const ZOLDiaAction clicked{[this] {
            _DirectionFieldAgent->InitializeAcquisition();
            return CloseLittlePanel(nullptr);
        }};
        // Both transitions run the same action. With complete input the prompt becomes
        // DirectionAgain, otherwise Direction; the order again puts the narrower condition first.
        AddTransition(state, _DirectionAgainState, AndCondition(IsOutputSetCondition(_DirectionFieldAgent), complete),
                      clicked);
        AddTransition(state, _DirectionState, IsOutputSetCondition(_DirectionFieldAgent), clicked);
    }

    /// The open list's prompt offers OK as soon as OK can be pressed, and stops as soon as it cannot.
    void UpdatePanelButtons() override
    {
        ZOLHUXUITransform::UpdatePanelButtons();
        // `_List` is null until `BuildGraph` has made it, so a call before that updates only the
        // buttons. The base goes first, as the prompt follows what the buttons offer.
        if (_List)
            _List->Follow();
    }

    // Hands the picked elements to the manager. There are three cases: replacing the chosen line,
    // replacing the single element while the list is closed, and adding. A false result leaves
    // panel and preview as they are.
    bool TakeElements(void*)
    {
        const bool listClosed = IsMultiSelAgent(nullptr);
        // The picked set is held here before the agent is reset, because the reset empties the
        // agent for the next pick. It happens before the early returns too, so a refused pick does
        // not linger.
        const ZOLSO_var picked = _ToTransformAgent->GetListOfValues();
        _ToTransformAgent->InitializeAcquisition();
        if (!picked)
            return false;

        if (_Panel->IsReplaceModeOn()) {
            ZOLListValZOLISpecObject_var elements;
            _Panel->GetFeatureList(elements);
            if (AnalyseListForReplacement(picked.Get(), elements) != kOk)
                return false;
        } else {
            // Only a single pick with the list closed replaces. One element picked that way is
            // declared with true; three picked at once are each declared with false, as otherwise
            // each would replace the one before it.
            const bool replaceMode = listClosed && picked->GetSize() == 1;
            for (const ZOLPathElement_var& path : *picked)
                _TransformManager->Declare(path->GetLeaf(), replaceMode);
        }
        ShowInputs();
        UpdatePreview();
        return true;
    }

    bool TakeDirection(void*)
    {
        // The direction is written to the matrix and so concerns all results at once. That is why
        // `RedrawAll` follows, and not just the preview update that suffices for new elements.
        Direction()->SetDirectionElement(_DirectionAgent->GetFeature());
        _DirectionAgent->InitializeAcquisition();
        ShowInputs();
        RedrawAll();
        return true;
    }

    // Rebuilds the whole display of the inputs from the manager and the matrix instead of patching
    // it. Any action that changes them can therefore end with this call, whatever the panel showed
    // before.
    void ShowInputs()
    {
        ZOLListValZOLISpecObject_var elements;
        _TransformManager->GetMSList(elements, kFirstList);
        // Null empties the list, and the loop then adds the elements one by one. Without it the
        // elements shown earlier would remain beside the new ones.
        _Panel->SetTransformedFeature(nullptr);
        // The set is emptied and refilled without notification, so the highlight is not announced
        // once per element.
        _HighlightSet->Empty(/*notify=*/false);
        for (const ZOLISpecObject_var& element : elements) {
            _Panel->SetTransformedFeature(element);
            ZOLHUXUIHighlight(element, /*notify=*/false);
        }
        _Panel->Direction().SetFeature(Direction()->GetDirectionElement());
        HighlightHeldIn(*_Panel, _HighlightSet);
        // The matrix decides on the kind of result; the command and the panel only mirror it.
        // Reading it here also brings both back in line after an undo.
        _VolumeResult = ZOLIHUXTransfo_var(Matrix())->IsVolumeResult();
        _Panel->SetVolumeResult(_VolumeResult);
        // Comes last, because the buttons and the list's prompt depend on the inputs set above.
        UpdatePanelButtons();
    }

    // For changes to the matrix: the manager has to learn that the reference changed before the
    // preview is computed, or results would still be shown with the old distance or direction.
    void RedrawAll()
    {
        _TransformManager->RefElementChanged();
        UpdatePreview();
    }

    // Handles two groups. Features that really exist are updated themselves, while for the other
    // elements a temporary body is computed and handed to the manager.
    void UpdateOwnPreview() override
    {
        ZOLListValZOLISpecObject_var realFeatures, elements;
        _TransformManager->GetImpactedFeatures(realFeatures, elements);
        for (const ZOLISpecObject_var& feature : realFeatures)
            feature->Update();
        ZOLListPtrZOLBody bodies;
        // A null body is appended as well, so that the list keeps one entry per element in the
        // same order.
        for (const ZOLISpecObject_var& element : elements)
            bodies.Append(PreviewOf(element));
        _TransformManager->ValidateTempManipulations(bodies, true);
    }

    /// Null for an element that cannot be translated; OK will say why.
    ZOLBody* PreviewOf(const ZOLISpecObject_var& element) const
    {
        // `Compute` throws when the direction is missing or a volume is asked of something else.
        // Catching per element lets the other elements keep their previews.
        try {
            const ZOLBody* body = element->GetBody();
            return body ? QuillonServices::GetCurrentGeoFactory()->Add(TranslateFeature::Compute(Matrix(), *body))
                        : nullptr;
        } catch (const ZOLError&) {
            return nullptr;
        }
    }

    void DesactivateCommand() override
    {
        // The open list is closed while the command is still active, before the base deactivates
        // it.
        CloseLittlePanel(nullptr);
        ZOLHUXUITransform::DesactivateCommand();
    }

    void RemovePreview() override { _TransformManager->SetVirtFeatsPreviewsToNull(); }

    bool UndoRedoCommonAction(void*) override
    {
        // Undo and redo change the model without the manager taking part. It must catch up first,
        // since `UpdateFeat` fills the panel from its list.
        _TransformManager->Synchronize();
        UpdateFeat();
        return true;
    }

    // Reports the lines selected in the list and takes them out of the display at once.
    // `AfterListRemove` later rebuilds the list from the manager.
    void GetFeaturesToRemove(ZOLNotification*, ZOLListValZOLISpecObject_var& features) override
    {
        features = _Panel->GetHUXSelectorList()->GetSelectedFeatures();
        _Panel->Elements().RemoveFeatures(features);
    }

    void AfterListRemove() override { ShowInputs(); }
    void AfterListRemoveAll() override { ShowInputs(); }

    bool CheckFeatureInputs(const ZOLISpecObject_var& feature) override
    {
        // Looks at the direction of the given feature, not at that of the matrix.
        return TranslateFeature::DirectionOf(feature)->IsDirectionDefined();
    }

    void AfterPreviewDone() override { DisplayDimensions(); }

    // It has no single mode, no shape-feature mode and no companion, and nothing to add to these steps.
    bool GiveFeatureToCheck(ZOLISpecObject_var&) override { return false; }
    void ClearSingleInput() override {}
    void BuildPreviewBody() override {}
    void ValidateCompanion() override {}
    void BeforePreviewDone() override {}
    void ReactivateTransform() override {}

    /// The base lights the elements again as the list is closed; what the other field holds is lit with them.
    bool ManageIndToTransform(void* data) override
    {
        const bool done = ZOLHUXUITransform::ManageIndToTransform(data);
        HighlightHeldIn(*_Panel, _HighlightSet);
        return done;
    }
    void AddDimensionFeatures(ZOLListValZOLISpecObject_var&) override {}
    void PrepareResultFeature(const ZOLISpecObject_var&) override {}
    void BeginCancel() override {}
    void ReleaseSpecificAgents() override {}
    void EndCancel() override {}

    TranslatePanel* _Panel = nullptr;
    ZOLDialogState* _ElementsState = nullptr;
    ZOLDialogState* _ListState = nullptr;
    ZOLDialogState* _ListWithoutDirectionState = nullptr;
    ZOLDialogState* _ListReadyState = nullptr;
    // Keeps plain pointers to the three list states and lambdas that use the command, so it is
    // built only after the states exist.
    std::unique_ptr<ListStates> _List;
    ZOLDialogState* _DirectionState = nullptr;
    ZOLDialogState* _DirectionAgainState = nullptr;
    ZOLDialogState* _ReadyState = nullptr;
    ZOLHUXUIFeatureAgent_var _DirectionAgent;
    ZOLDialogAgent_var _DirectionFieldAgent;
};

// Makes the command for both ways in. Creation passes the command info on, while edition passes
// the feature to edit, which then becomes the input feature.
class TranslateRunCommand : public ZOLHUXUITransformRunCmd
{
    ZOLCommand* CreateCreationCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                      ZOLCommandMode mode) override
    {
        return new TranslateCommand(info, name, behavior, mode);
    }

    ZOLCommand* CreateEditCommand(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                  ZOLCommandMode mode) override
    {
        // The group is null when the father is no multi-selection. Editing one of three results
        // made together thus opens the whole group, and a result on its own is edited by itself.
        const ZOLIHUXMultiSel_var group = feature->GetFather();
        return new TranslateCommand(group ? ZOLISpecObject_var(group) : feature, name, behavior, mode);
    }
};
const ZOLExtensionRow<TranslateRunCommand> runCommandRow{TranslateFeature::kType};

class TranslateEdit : public ZOLHUXUITransformEdit
{
    const char* GiveEditName() override { return "Translate"; }

    ZOLCommand* GiveEditCommand(const ZOLISpecObject_var& feature) override
    {
        // The feature is passed on as it is; `CreateMatrix` accepts a group as well as a single
        // result.
        return new TranslateCommand(feature, GiveEditName(), 0, ZOLCommandMode::Normal);
    }
};
const ZOLExtensionRow<TranslateEdit> editRow{TranslateFeature::kType};

// Starts by feature type instead of constructing the command here; `runCommandRow` registers the
// run command under that same type.
const SampleCommand translate{"Translate", SampleCommand::Group::Create, "Move copies of one or many elements",
                              [] { ZOLStartCreationCommand(ZOLHUXUICmdInfo(TranslateFeature::kType)); }};

} // namespace
