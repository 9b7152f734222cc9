// Mirror: the least that a transformation command on ZOLHUXUITransform can be. It copies one or many elements to the
// other side of a plane. This is the worked example of docs/writing-a-transformation.md.

#include "workbench/commands/FieldsPanel.h"
#include "workbench/commands/ListStates.h"
#include "workbench/commands/SampleCommand.h"

#include "multiselection/ZOLHUXMSManager.h"
#include "multiselection/ZOLHUXUIMultiSelFeatureAgent.h"
#include "transform/ZOLHUXUITransform.h"
#include "transform/ZOLHUXUITransformEdit.h"
#include "transform/ZOLHUXUITransformPanel.h"
#include "transform/ZOLHUXUITransformRunCmd.h"
#include "transform/ZOLIHUXUITransformPanel.h"

#include "platform/dialog/ZOLDlgControls.h"
#include "platform/geometry/ZOLGeometry.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/math/ZOLMathTransformation.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/multiselection/ZOLHUXUIMultiSelector.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"
#include "platform/shapedesign/services/QuillonServices.h"

namespace {

// The feature

constexpr const char* kMirrorType = "HUXMirror";
// The names under which the inputs are stored. Build, the extension and the command reach them
// through these constants, so that writer and reader agree.
constexpr const char* kElement = "Element";
constexpr const char* kPlane = "Plane";

/// The reflection in the plane of a planar body. Raises the update error for any other body.
ZOLMathTransformation ReflectionIn(const ZOLBody& support)
{
    // The first cell alone decides. A body without cells ends in the same error as a body whose
    // first cell is not planar.
    const ZOLCell* cell = support.GetFirstCell();
    const auto* plane = cell ? ZOLSysDynamicCast<ZOLPlane>(cell->GetGeometry()) : nullptr;
    if (!plane)
        throw ZOLMfErrUpdate(ZOLMfErrUpdate::Impossible, "The mirror is not a plane.");
    const ZOLMathVector normal = plane->GetMathPlane().GetNormal();
    // Takes away twice the part of the axis that lies along the normal, which is right for a
    // normal of length 1. With the normal along Z, X and Y stay as they are and Z becomes -Z.
    const auto reflected = [&](const ZOLMathVector& axis) { return axis - 2 * axis.Dot(normal) * normal; };
    // The signed distance from the origin to the plane, measured along the normal. For the plane z
    // = 5 it is 5, so the translation is 10 along Z, and a point at z = 2 goes to -2 + 10 = 8,
    // three units beyond the plane. A normal turned the other way changes the sign of both factors
    // and gives the same result.
    const double offset = (plane->GetMathPlane().GetOrigin() - ZOLMathPoint()).Dot(normal);
    return {{reflected(ZOLMathI), reflected(ZOLMathJ), reflected(ZOLMathK)}, 2 * offset * normal};
}

// Nothing is caught here, so the error of a support that is not planar reaches whoever updates the
// feature. PreviewOf uses the same reflection but turns the error into a missing preview.
ZOLBody_var Build(ZOLFeature& mirror)
{
    return ZOLShapes::Transformed(mirror.RequireBody(kElement), ReflectionIn(mirror.RequireBody(kPlane)));
}

// The type name is also the key of the extension rows and of the run and edit commands below, and
// CreateMatrix makes new mirrors from this object.
const ZOLFeatureType mirrorType({.name = kMirrorType, .stem = "Mirror", .build = Build});

/// How a multi-selection gives each result its element.
class ElementOfMirror : public ZOLExtension<ZOLIHUXMultiSelAccess, ZOLFeature>
{
    // Elements are the one list that a mirror has. The plane is common to all results and goes
    // through TakePlane instead, so any other list number fails.
    ZOLStatus SetInput(const ZOLISpecObject_var& input, int list) override
    {
        if (list != kFirstList)
            return kFail;
        Self().Set(kElement, input);
        return kOk;
    }

    ZOLStatus GetInput(ZOLISpecObject_var& input, int list) override
    {
        if (list != kFirstList)
            return kFail;
        // Succeeds even if no element is set; the caller then gets null.
        input = Self().GetInput(kElement);
        return kOk;
    }

    // A mirror reports no internal elements. The caller's list is emptied, so nothing from before
    // the call is left in it.
    ZOLStatus GetInternalElements(ZOLListValZOLISpecObject_var& elements) override
    {
        elements = {};
        return kOk;
    }
};
const ZOLExtensionRow<ElementOfMirror> elementRow{kMirrorType};

/// Marks the feature as a transformation. A mirror keeps the element's kind, so the panel offers no choice.
class ResultOfMirror : public ZOLExtension<ZOLIHUXTransfo, ZOLFeature>
{
    // The answer is fixed and the setter below ignores its argument, so the two cannot disagree.
    bool IsVolumeResult() const override { return false; }
    void SetVolumeResult(bool) override {}
};
const ZOLExtensionRow<ResultOfMirror> resultRow{kMirrorType};

// The panel

class MirrorPanel : public ZOLHUXUITransformPanel, public ZOLIHUXUITransformPanel
{
    // The panel stands between two sides: the base class does the work of the dialog, and the
    // interface is what GetPanel hands out for the command. This class adds the plane field and
    // joins the two.
    ZOL_DECLARE_RESOURCE(MirrorPanel, ZOLHUXUITransformPanel);

    // Passed to SetHighlight as a plain number beside kElementsField, so it has to differ from
    // that one.
    static constexpr int kPlaneField = 2;

    MirrorPanel() : ZOLHUXUITransformPanel(nullptr, "MirrorPanel", /*withoutResultChoice=*/0)
    {
        (new ZOLDlgLabel(this, "ElementLabel"))->SetGridConstraints({.row = 0, .column = 0});
        _ElementsList = new ZOLHUXUIMultiSelector(this, "ElementSelector");
        _ElementsList->SetGridConstraints({.row = 0, .column = 1});
        (new ZOLDlgLabel(this, "PlaneLabel"))->SetGridConstraints({.row = 1, .column = 0});
        plane = new ZOLHUXUISelector(this, "PlaneSelector");
        plane->SetGridConstraints({.row = 1, .column = 1});
        // The column of the selectors takes the extra width when the panel is enlarged; the labels
        // keep theirs.
        SetGridColumnResizable(1);

        // A click in the element field is passed on as a notification of the panel itself. The
        // command listens to the panel for it, not to the editor inside.
        AddAnalyseNotificationCB(_ElementsList->GetEditor(), ZOLDlgSelectorList::GetListSelectNotification(),
                                 [this](auto...) { SendNotification(GetFather(), _ToTransformNotification.Get()); });
        // Opening and closing the list go to one handler of the base, which tells them apart by
        // the button in the data.
        AddAnalyseNotificationCB(_ElementsList, ZOLHUXUIListOpenedNotification::ClassName(),
                                 &MirrorPanel::AnalyseNotifsMultiSelButton, DataOf(ListButton::Bag));
        AddAnalyseNotificationCB(_ElementsList, ZOLHUXUIListClosedNotification::ClassName(),
                                 &MirrorPanel::AnalyseNotifsMultiSelButton, DataOf(ListButton::Close));
    }

    ZOLHUXUIMultiSelector& Elements() const { return *_ElementsList; }
    // Public because the command listens to its editor and fills it in ShowInputs.
    ZOLHUXUISelector* plane;

    // The list of elements is closed along with the panel that it was opened from.
    void PrepareDestruction() override { CloseElementsListPanel(); }
    // The number is not looked at, as the plane is the one field that this class adds.
    void SetHighlightSpecific(int) override { plane->SetSelect(); }
    void ResetHighlightSpecific() override { plane->ClearSelect(); }

    ZOLDialog* GetDialog() override { return this; }
    bool IsFeatureListEmpty() override { return GetHUXSelectorList()->GetFeatures().IsEmpty(); }
    bool IsReplaceModeOn() override { return _ElementsList->IsReplaceModeOn(); }
    // The status says nothing about whether a line is to be replaced; IsReplaceModeOn does.
    ZOLStatus GetLineToReplace(int& line) override
    {
        line = _ElementsList->GetLineToReplace();
        return kOk;
    }
    void ReplaceFeature(const ZOLISpecObject_var& replaced, const ZOLISpecObject_var& replacement) override
    {
        _ElementsList->ReplaceFeature(replaced, replacement);
    }
    // The interface and the base spell these setters differently, Ok and OK, so the call goes to
    // the base's method and not back to this one.
    void SetOkSensitivity(Sensitivity sensitivity) override { SetOKSensitivity(sensitivity); }
    void SetPreviewSensitivity(Sensitivity sensitivity) override { SetPREVIEWSensitivity(sensitivity); }

    // The rest of the interface is what the base does.
    using Base = ZOLHUXUITransformPanel;
    // The qualified calls matter: without Base, each of these forwarders would call itself without
    // end.
    void SetHighlight(int field) override { Base::SetHighlight(field); }
    void ResetHighlight() override { Base::ResetHighlight(); }
    void GetFeatureList(ZOLListValZOLISpecObject_var& features) override { Base::GetFeatureList(features); }
    void SetTransformedFeature(const ZOLISpecObject_var& feature) override { Base::SetTransformedFeature(feature); }
    ZOLHUXUISelectorList* GetHUXSelectorList() override { return Base::GetHUXSelectorList(); }
    void CloseElementsListPanel() override { Base::CloseElementsListPanel(); }
    bool GetVolumeResult() override { return Base::GetVolumeResult(); }
    void SetVolumeResult(bool volume) override { Base::SetVolumeResult(volume); }
    void SetResultFrameSensitivity(Sensitivity sensitivity) override { Base::SetResultFrameSensitivity(sensitivity); }
};

// The command

class MirrorCommand : public ZOLHUXUITransform
{
    ZOL_DECLARE_RESOURCE(MirrorCommand, ZOLHUXUITransform);

    using ZOLHUXUITransform::ZOLHUXUITransform;

    // Builds in an order that the later steps depend on: the matrix, then the panel, the agents
    // that listen to it, the states, the list that groups three of them, and the transitions last.
    void BuildGraph() override
    {
        // Comes first because the manager has to hold the matrix before Plane or ShowInputs can
        // read from it.
        initMultiSelMode(_TransformManager, CreateMatrix(), _InputFeature);
        _MultiSelMode = true;
        _SelectedSet = GetCSO();
        _HighlightSet = GetHSO();
        _Panel = new MirrorPanel;

        BuildAgents();
        // The status bar asks for what is missing, and once the elements and the plane are given, for OK; an edition
        // starts with both given.
        _ReadyState = _InputFeature ? GetInitialPanelState("Ready") : nullptr;
        // One state is the initial one: Ready in an edition, Elements in a creation. The other of
        // the two is added as an ordinary state, here or below.
        _ElementsState = _ReadyState ? AddPanelState("Elements") : GetInitialPanelState("Elements");
        _PlaneState = AddPanelState("Plane");
        // A click in the filled field asks for another, and still offers OK while it can be pressed.
        _PlaneAgainState = AddPanelState("PlaneAgain");
        if (!_ReadyState)
            _ReadyState = AddPanelState("Ready");
        _ListState = AddPanelState("List");
        _ListWithoutPlaneState = AddPanelState("ListWithoutPlane");
        _ListReadyState = AddPanelState("ListReady");
        // The open list's prompt offers OK once it can be pressed, and names what is missing until then.
        _List = std::make_unique<ListStates>(
            *this, std::vector<ListStates::Step>{{_ListReadyState, [this] { return InputsAreSpecified(); }},
                                                 {_ListWithoutPlaneState, [this] { return HasElements(); }},
                                                 {_ListState, {}}});
        // Elements can still be picked in the ready state, so that more can be added after the
        // plane is given. The plane states are left out and listen for a plane instead.
        for (ZOLDialogState* state : {_ElementsState, _ListState, _ListWithoutPlaneState, _ListReadyState, _ReadyState})
            state->AddDialogAgent(_ToTransformAgent);
        for (ZOLDialogState* state : {_PlaneState, _PlaneAgainState})
            state->AddDialogAgent(_PlaneAgent);
        // The transitions on picks are added ahead of the common ones. The common ones use _List
        // and name most of the states as targets, so all of these have to exist by now.
        AddPickTransitions();
        for (ZOLDialogState* state : {_ElementsState, _ListState, _ListWithoutPlaneState, _ListReadyState, _PlaneState,
                                      _PlaneAgainState, _ReadyState})
            PlugCommonTransitions(state);
    }

    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }
    ZOLIHUXUITransformPanel* GetPanel() override { return _Panel; }
    const char* GiveMyClassName() override { return "Mirror"; }
    ZOLList<ZOLCommand*> GiveMyManipulators() override { return {}; }
    void UpdateFeat() override { ShowInputs(); }

    ZOLStatus CreationJournal(const ZOLISpecObject_var& feature, const ZOLISpecObject_var&) override
    {
        return ZOLHuxJournaling::WriteCreation(feature, "AddNewMirror", {Plane()});
    }

private:
    // The matrix is the pattern of the results: a mirror that carries the plane and that is not
    // itself one of the results. A plane set on it is there for results made later.
    ZOLISpecObject_var Matrix() const { return _TransformManager->GetMatrixFeature(); }
    // Null until a plane is given. The matrix is the one place where the command looks for it, so
    // the panel, the preview and the conditions cannot differ.
    ZOLISpecObject_var Plane() const { return ZOLFeature::Of(Matrix())->GetInput(kPlane); }

    /// In an edition, the matrix is a copy of the first result, with its plane.
    ZOLISpecObject_var CreateMatrix() const
    {
        // A creation has no result to copy and starts from an empty mirror in the current
        // container.
        if (!_InputFeature)
            return mirrorType.Create(ZOLGuiBasicUtilitiesServices::GetCurrentContainer());
        // The edited feature can be a group of results or a single mirror. For a group, the first
        // child, at position 1, is the model; a feature that does not convert is the model itself.
        const ZOLIDescendants_var group = _InputFeature;
        const ZOLISpecObject_var model = group ? group->GetChildAtPosition(1) : _InputFeature;
        return ZOLFeature::Of(model)->Duplicate(/*shareInternalElements=*/true);
    }

    /// Refuses the results and whatever is built on them, which an edition may meet.
    bool CanBuildOn(const ZOLISpecObject_var& input)
    {
        // The command's own feature is checked along with the real results, so there is something
        // to check even before any result exists.
        ZOLListValZOLISpecObject_var users;
        _TransformManager->GetRealFeaturesList(users);
        users.Append(GiveMyFeature());
        // One refusal is enough. If mirror M is being edited, M and a feature built on M are both
        // refused as its plane, since M would otherwise depend on itself.
        return std::ranges::all_of(users, [&](const ZOLISpecObject_var& user) {
            return Succeeded(ZOLMmrOrderingServices::CheckLink(user, input));
        });
    }

    void BuildAgents()
    {
        _ToTransformAgent = MakeComponent<ZOLHUXUIMultiSelFeatureAgent>(GiveMyFeature(), "ElementAgent");
        _ToTransformAgent->SetOrderedElementType("ZOLIMechanicalFeature");
        _ToTransformAgent->SetFilter([this](ZOLDialogAgent* agent) {
            // An element needs a body, since both the result and the preview are made by
            // transforming one.
            const ZOLISpecObject_var element = _ToTransformAgent->GetElementValue();
            if (!element || !element->GetBody() || !IsAValidGeometricalElement(agent, nullptr))
                return false;
            // An own result gets through, for `IsMultiSelAgent` to select the line of its input.
            return !IsAFeatureInCurrentMObis(agent, nullptr) || CanBuildOn(element);
        });
        AddCSOClient(_ToTransformAgent.Get());
        _PlaneAgent = MakeComponent<ZOLHUXUIFeatureAgent>("PlaneAgent");
        _PlaneAgent->SetOrderedPlaneAcq();
        // The plane goes through the same check as the elements, but with no exception for the
        // command's own results.
        _PlaneAgent->SetFilter(
            [this](ZOLDialogAgent*) { return CanBuildOn(_PlaneAgent->GetValue()->Find<ZOLISpecObject>()); });

        // Makes an agent that answers to one notification of one sender. The transitions can then
        // test a click in the panel just as they test a pick in the model.
        const auto listenTo = [](ZOLCommand* sender, ZOLNotificationClass notification) {
            auto agent = MakeComponent<ZOLDialogAgent>(ZOLString(notification.name), kNotificationAgentBehavior);
            agent->AcceptOnNotify(sender, notification);
            return agent;
        };
        _ListToTransformAgent = listenTo(_Panel, ZOLHUXUIToTransformNotification::ClassName());
        _PushBagAgent = listenTo(_Panel, ZOLHUXUITransformPushBagButtonNotification::ClassName());
        _PushCloseAgent = listenTo(_Panel, ZOLHUXUITransformPushCloseButtonNotification::ClassName());
        _RemoveAgent = listenTo(&_Panel->Elements(), ZOLHUXUISelectorRemoveNotification::ClassName());
        _RemoveAllAgent = listenTo(&_Panel->Elements(), ZOLHUXUISelectorRemoveAllNotification::ClassName());
        // The plane selector has no notification of its own passed on by the panel, so this agent
        // listens to its editor directly.
        _PlaneFieldAgent = listenTo(_Panel->plane->GetEditor(), ZOLDlgSelectorList::GetListSelectNotification());
    }

    // Where several transitions leave one state on the same pick, those with an extra condition
    // are added before the one without. The order has to stay: the plain one would also fit in the
    // cases meant for the others.
    void AddPickTransitions()
    {
        using Self = MirrorCommand;
        // The field number travels in the action's data pointer, as a value and not as an address.
        const auto markField = [this](std::intptr_t field) {
            return Action(&Self::SetHighlight, nullptr, nullptr, reinterpret_cast<void*>(field));
        };
        // These states may already have an enter action, which is kept and run together with the
        // mark.
        for (ZOLDialogState* state : {_ElementsState, _ListState, _ListWithoutPlaneState, _ListReadyState, _ReadyState})
            state->SetEnterAction(AndAction(state->GetEnterAction(), markField(MirrorPanel::kElementsField)));
        for (ZOLDialogState* state : {_PlaneState, _PlaneAgainState})
            state->SetEnterAction(markField(MirrorPanel::kPlaneField));

        // While the list is open, the elements are still being picked.
        const auto wantsPlane = [this] { return !_ListPanelOpen && !Plane(); };
        const auto hasPlane = [this] { return !_ListPanelOpen && Plane(); };
        const auto pickedElements = IsOutputSetCondition(_ToTransformAgent);
        // With the list closed, a first pick leads to the plane if it is missing, or else to the
        // ready state. With the list open, both conditions fail and the third transition stays for
        // more elements.
        AddTransition(_ElementsState, _PlaneState, AndCondition(pickedElements, wantsPlane),
                      Action(&Self::TakeElements));
        AddTransition(_ElementsState, _ReadyState, AndCondition(pickedElements, hasPlane), Action(&Self::TakeElements));
        AddTransition(_ElementsState, _ElementsState, pickedElements, Action(&Self::TakeElements));
        // The target is the state itself just to begin with. TakeElements calls ShowInputs, which
        // updates the buttons and so has _List point this transition at the state that now fits.
        for (ZOLDialogState* state : {_ListState, _ListWithoutPlaneState, _ListReadyState})
            AddTransition(state, state, pickedElements, Action(&Self::TakeElements));
        AddTransition(_ReadyState, _ReadyState, pickedElements, Action(&Self::TakeElements));
        const auto pickedPlane = IsOutputSetCondition(_PlaneAgent);
        for (ZOLDialogState* state : {_PlaneState, _PlaneAgainState}) {
            // The plane can be given before the elements, by a click in its field. The command
            // then goes back to ask for elements instead of offering OK.
            AddTransition(state, _ReadyState, AndCondition(pickedPlane, [this] { return HasElements(); }),
                          Action(&Self::TakePlane));
            AddTransition(state, _ElementsState, pickedPlane, Action(&Self::TakePlane));
        }
    }

    bool HasElements()
    {
        // Starts as false, so that the answer is no if the manager leaves it untouched.
        bool any = false;
        _TransformManager->IsThereAnyFeatureManaged(any);
        return any;
    }

    void AddSpecificAgents(ZOLDialogState* state) override
    {
        // AddSpecificTransitions tests these four agents, so a state that gets those transitions
        // needs the agents too.
        for (const auto& agent : {_ListToTransformAgent, _PushBagAgent, _PushCloseAgent, _PlaneFieldAgent})
            state->AddDialogAgent(agent);
    }

    void AddSpecificTransitions(ZOLDialogState* state) override
    {
        using Self = MirrorCommand;
        // A click in the filled fields asks for another element, and still offers OK while it can be pressed.
        const auto complete = [this] { return InputsAreSpecified(); };
        // A click in the element field while nothing is missing leads to the ready state, which
        // takes elements as well and keeps OK on offer. Otherwise the next transition asks for
        // elements.
        AddTransition(state, _ReadyState, AndCondition(IsOutputSetCondition(_ListToTransformAgent), complete),
                      Action(&Self::ManageIndToTransform));
        AddTransition(state, _ElementsState, IsOutputSetCondition(_ListToTransformAgent),
                      Action(&Self::ManageIndToTransform));
        // The right list state is known when the button is pressed, not when the graph is built.
        // So there is a transition to each, and as Fitting gives a single state, one condition
        // holds at a time.
        for (ZOLDialogState* list : {_ListReadyState, _ListWithoutPlaneState, _ListState})
            AddTransition(
                state, list,
                AndCondition(IsOutputSetCondition(_PushBagAgent), [this, list] { return _List->Fitting() == list; }),
                Action(&Self::StartMultiSelAgent));
        // Closing the list leads to OK once nothing else is missing.
        AddTransition(state, _ReadyState,
                      AndCondition(IsOutputSetCondition(_PushCloseAgent), [this] { return InputsAreSpecified(); }),
                      Action(&Self::ExitMultiSelAgent));
        // Closed, the list no longer speaks for the prompt: what is still missing does.
        if (_List->Holds(state)) {
            // The case with nothing missing was taken above, so if there are elements here, it is
            // the plane that is missing.
            AddTransition(state, _PlaneState,
                          AndCondition(IsOutputSetCondition(_PushCloseAgent), [this] { return HasElements(); }),
                          Action(&Self::ExitMultiSelAgent));
            // No elements are left, so they are asked for first, whether or not there is a plane.
            AddTransition(state, _ElementsState, IsOutputSetCondition(_PushCloseAgent),
                          Action(&Self::ExitMultiSelAgent));
        }
        // For the states outside the list, which stay where they are. A list state has its answer
        // in the transitions above.
        AddTransition(state, state, IsOutputSetCondition(_PushCloseAgent), Action(&Self::ExitMultiSelAgent));
        // The agent is reset so that the next click counts as a new one. The list is closed
        // because, while it is open, wantsPlane and hasPlane both fail.
        const ZOLDiaAction clicked{[this] {
            _PlaneFieldAgent->InitializeAcquisition();
            return CloseLittlePanel(nullptr);
        }};
        AddTransition(state, _PlaneAgainState, AndCondition(IsOutputSetCondition(_PlaneFieldAgent), complete), clicked);
        AddTransition(state, _PlaneState, IsOutputSetCondition(_PlaneFieldAgent), clicked);
    }

    /// The open list's prompt offers OK as soon as OK can be pressed, and stops as soon as it cannot.
    void UpdatePanelButtons() override
    {
        // Before BuildGraph has made _List, a call does the base's part alone.
        ZOLHUXUITransform::UpdatePanelButtons();
        if (_List)
            _List->Follow();
    }

    bool TakeElements(void*)
    {
        // Asked before the agent is reset below, while the pick is still in it.
        const bool listClosed = IsMultiSelAgent(nullptr);
        // The values have to be taken before InitializeAcquisition, which clears the agent for the
        // next pick.
        const ZOLSO_var picked = _ToTransformAgent->GetListOfValues();
        _ToTransformAgent->InitializeAcquisition();
        if (!picked)
            return false;

        // In replace mode the picks stand in for a line of the list instead of being added. If the
        // analysis does not succeed, the action ends without a new display or preview.
        if (_Panel->IsReplaceModeOn()) {
            ZOLListValZOLISpecObject_var elements;
            _Panel->GetFeatureList(elements);
            if (AnalyseListForReplacement(picked.Get(), elements) != kOk)
                return false;
        } else {
            // The flag is true just for a single pick with the list closed. One click gives true;
            // three elements taken at once give false for each, and so does a single click with
            // the list open.
            for (const ZOLPathElement_var& path : *picked)
                _TransformManager->Declare(path->GetLeaf(), listClosed && picked->GetSize() == 1);
        }
        ShowInputs();
        UpdatePreview();
        return true;
    }

    /// The results that are already real are copies of the matrix: each gets the plane too.
    bool TakePlane(void*)
    {
        ZOLListValZOLISpecObject_var mirrors;
        _TransformManager->GetRealFeaturesList(mirrors);
        // The matrix is included so that results made after this also get the new plane.
        mirrors.Append(Matrix());
        for (const ZOLISpecObject_var& mirror : mirrors)
            ZOLFeature::Of(mirror)->Set(kPlane, _PlaneAgent->GetFeature());
        // The reset waits until the loop is done, since each turn reads the plane from the agent.
        _PlaneAgent->InitializeAcquisition();
        // The manager hears of the change once all mirrors have the plane, and before the preview
        // is computed again.
        _TransformManager->RefElementChanged();
        ShowInputs();
        UpdatePreview();
        return true;
    }

    // Fills the panel and the highlights anew from the manager and the matrix, not from what the
    // panel showed. It can therefore be called after any change, be it a pick, a removal or an
    // undo.
    void ShowInputs()
    {
        ZOLListValZOLISpecObject_var elements;
        _TransformManager->GetMSList(elements, kFirstList);
        // Null clears the field. The loop then adds the elements one by one, and without this they
        // would be added to those already shown.
        _Panel->SetTransformedFeature(nullptr);
        _HighlightSet->Empty(/*notify=*/false);
        for (const ZOLISpecObject_var& element : elements) {
            _Panel->SetTransformedFeature(element);
            ZOLHUXUIHighlight(element, /*notify=*/false);
        }
        _Panel->plane->SetFeature(Plane());
        HighlightHeldIn(*_Panel, _HighlightSet);
        // Comes last, once the panel shows the current inputs. It also has _List choose its state
        // anew, so each call of ShowInputs keeps the prompt of the open list right.
        UpdatePanelButtons();
    }

    // Results that are already real are updated themselves. Elements that have no real result yet
    // get a temporary body.
    void UpdateOwnPreview() override
    {
        ZOLListValZOLISpecObject_var realFeatures, elements;
        _TransformManager->GetImpactedFeatures(realFeatures, elements);
        for (const ZOLISpecObject_var& feature : realFeatures)
            feature->Update();
        // One entry is added for each element, null included, so that a body has the same position
        // as its element. Skipping the nulls would shift those that follow.
        ZOLListPtrZOLBody bodies;
        for (const ZOLISpecObject_var& element : elements)
            bodies.Append(PreviewOf(element));
        _TransformManager->ValidateTempManipulations(bodies, true);
    }

    /// Null for an element that cannot be mirrored; OK will say why.
    ZOLBody* PreviewOf(const ZOLISpecObject_var& element) const
    {
        const ZOLBody* body = element->GetBody();
        const ZOLISpecObject_var plane = Plane();
        // With no plane picked yet, which is usual early in a creation, there is nothing to show
        // and that is not an error.
        if (!body || !plane || !plane->GetBody())
            return nullptr;
        // A single failing element must not stop the loop in UpdateOwnPreview; the others still
        // get their preview.
        try {
            const ZOLBody_var mirrored = ZOLShapes::Transformed(*body, ReflectionIn(*plane->GetBody()));
            return QuillonServices::GetCurrentGeoFactory()->Add(mirrored);
        } catch (const ZOLError&) {
            return nullptr;
        }
    }

    bool CheckFeatureInputs(const ZOLISpecObject_var& feature) override
    {
        // The plane is the input that this checks; the element is not looked at here.
        return ZOLFeature::Of(feature)->GetInput(kPlane) != nullptr;
    }

    void DesactivateCommand() override
    {
        // The list is closed while the command is still active, before the base does its part.
        CloseLittlePanel(nullptr);
        ZOLHUXUITransform::DesactivateCommand();
    }

    void RemovePreview() override { _TransformManager->SetVirtFeatsPreviewsToNull(); }

    bool UndoRedoCommonAction(void*) override
    {
        // The manager is brought in line with the restored features first, because ShowInputs
        // reads the elements from it.
        _TransformManager->Synchronize();
        ShowInputs();
        return true;
    }

    void GetFeaturesToRemove(ZOLNotification*, ZOLListValZOLISpecObject_var& features) override
    {
        // The selection is read before the lines are taken out of the selector, as it could not be
        // read from them afterwards. The caller gets the same list, to remove the features from
        // the model side.
        features = _Panel->GetHUXSelectorList()->GetSelectedFeatures();
        _Panel->Elements().RemoveFeatures(features);
    }

    // The manager has changed by now, so showing the inputs again also corrects the highlights,
    // the buttons and the prompt.
    void AfterListRemove() override { ShowInputs(); }
    void AfterListRemoveAll() override { ShowInputs(); }

    // The base asks for these; a mirror has nothing to add to them.
    bool GiveFeatureToCheck(ZOLISpecObject_var&) override { return false; }
    void ClearSingleInput() override {}
    void BuildPreviewBody() override {}
    void ValidateCompanion() override {}
    void BeforePreviewDone() override {}
    void AfterPreviewDone() override {}
    void ReactivateTransform() override {}

    /// The base lights the elements again as the list is closed; what the other field holds is lit with them.
    bool ManageIndToTransform(void* data) override
    {
        // The base goes first, since its relighting of the elements would otherwise come after the
        // highlight that is added here.
        const bool done = ZOLHUXUITransform::ManageIndToTransform(data);
        HighlightHeldIn(*_Panel, _HighlightSet);
        return done;
    }
    void AddDimensionFeatures(ZOLListValZOLISpecObject_var&) override {}
    void PrepareResultFeature(const ZOLISpecObject_var&) override {}
    void BeginCancel() override {}
    void ReleaseSpecificAgents() override {}
    void EndCancel() override {}

    // Null until BuildGraph makes it.
    MirrorPanel* _Panel = nullptr;
    ZOLDialogState* _ElementsState = nullptr;
    ZOLDialogState* _ListState = nullptr;
    ZOLDialogState* _ListWithoutPlaneState = nullptr;
    ZOLDialogState* _ListReadyState = nullptr;
    // Its conditions call back into this command, which is why the command owns it and it does not
    // outlive the command.
    std::unique_ptr<ListStates> _List;
    ZOLDialogState* _PlaneState = nullptr;
    ZOLDialogState* _PlaneAgainState = nullptr;
    ZOLDialogState* _ReadyState = nullptr;
    ZOLHUXUIFeatureAgent_var _PlaneAgent;
    ZOLDialogAgent_var _PlaneFieldAgent;
};

// Making it known

class MirrorRunCommand : public ZOLHUXUITransformRunCmd
{
    // A creation passes on the command info and no feature, so _InputFeature is empty and
    // BuildGraph starts by asking for elements.
    ZOLCommand* CreateCreationCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                      ZOLCommandMode mode) override
    {
        return new MirrorCommand(info, name, behavior, mode);
    }

    ZOLCommand* CreateEditCommand(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                                  ZOLCommandMode mode) override
    {
        // A mirror made in a multi-selection is edited through its group, so that all results are
        // open at once. The conversion gives null if the father is not such a group, and the
        // mirror is then edited alone.
        const ZOLIHUXMultiSel_var group = feature->GetFather();
        return new MirrorCommand(group ? ZOLISpecObject_var(group) : feature, name, behavior, mode);
    }
};
const ZOLExtensionRow<MirrorRunCommand> runCommandRow{kMirrorType};

class MirrorEdit : public ZOLHUXUITransformEdit
{
    const char* GiveEditName() override { return "Mirror"; }

    ZOLCommand* GiveEditCommand(const ZOLISpecObject_var& feature) override
    {
        // The feature is passed on as it comes; CreateMatrix copes with a group as well as with a
        // single mirror.
        return new MirrorCommand(feature, GiveEditName(), 0, ZOLCommandMode::Normal);
    }
};
const ZOLExtensionRow<MirrorEdit> editRow{kMirrorType};

// Starts the creation by type name, the key under which runCommandRow registers the run command
// above.
const SampleCommand mirror{"Mirror", SampleCommand::Group::Create, "Copy elements to the other side of a plane",
                           [] { ZOLStartCreationCommand(ZOLHUXUICmdInfo(kMirrorType)); }};

} // namespace
