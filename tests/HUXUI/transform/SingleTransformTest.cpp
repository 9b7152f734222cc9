/*
 * Checks what a transformation command and its panel inherit from their base classes, by means of
 * small derived classes that do as little as possible. SingleTranslate builds its graph around one
 * point and writes a word into the fixture's steps from each hook of interest, so that a test can
 * compare the order in which the base calls them. FailingTranslate replaces the single point by a
 * multi-selection manager, and BarePanel has none of the optional controls. The steps are shared
 * by reference, so each test ends its command by OK or Cancel before the fixture goes.
 */
#include "tests/support/WorkbenchTest.h"
#include "workbench/commands/TranslateFeature.h"
#include "workbench/commands/TranslatePanel.h"

#include "multiselection/ZOLHUXMSManager.h"
#include "transform/ZOLHUXUITransform.h"

#include "platform/dialog/ZOLDlgControls.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/shapedesign/multiselection/ZOLHUXUIMultiSelector.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"

namespace {

using Steps = std::vector<std::string>;

/// Moves Point.4 along Line.1 without a multi-selection, and notes the steps that its base calls.
class SingleTranslate : public ZOLHUXUITransform
{
public:
    // Start is either the command information, which begins a creation, or an existing feature,
    // which begins an edition. The argument goes straight to the base constructor that accepts it.
    template <class Start>
    SingleTranslate(Start start, Steps& steps)
        : ZOLHUXUITransform(start, "Single", 0, ZOLCommandMode::Normal), _Steps(steps)
    {}

    // The order matters: the feature must exist before its inputs and panel can be set, and the
    // agents are made before the common transitions are plugged. The result frame and the preview
    // come last, when inputs and panel are both there.
    void BuildGraph() override
    {
        const ZOLIContainer_var container = ZOLIContainer::GetCurrent();
        // An edition works on the feature that it was given; only a creation makes a new one.
        _TransformFeature = _EditMode ? _InputFeature : TranslateFeature::Create(container);
        _ElementToTransform = container->FindFeature("Point.4");
        ZOLIHUXMultiSelAccess_var(_TransformFeature)->SetInput(_ElementToTransform, kFirstList);
        TranslateFeature::DirectionOf(_TransformFeature)->SetDirectionElement(container->FindFeature("Line.1"));
        InsertInCurrentContext(nullptr, nullptr, false);
        _HighlightSet = GetHSO();
        // A bare notification is enough as companion, since ValidateCompanion here only notes its
        // step.
        _CompanionObject = MakeComponent<ZOLNotification>();

        // The panel edits the feature's own distance parameter, so a value typed there reaches the
        // feature directly.
        _Panel = new TranslatePanel(TranslateFeature::DistanceOf(_TransformFeature));
        _ShowAgent = ListenTo(ZOLHUXUITransformShowNotification::ClassName());
        _VolumeResultAgent = ListenTo(ZOLHUXUIVolumeResultNotification::ClassName());
        _RemoveAllAgent = ListenTo(ZOLHUXUISelectorRemoveAllNotification::ClassName());
        PlugCommonTransitions(GetInitialPanelState("Only"));
        UpdateResultFrame();
        UpdatePreview();
    }

    ZOLDlgDialog* GiveMyPanel() override { return _Panel; }
    ZOLIHUXUITransformPanel* GetPanel() override { return _Panel; }
    // Makes CheckFeatureInputs answer false from then on, which is how a test takes the input away
    // from a running command.
    void ClearSingleInput() override { _ElementToTransform = nullptr; }

    using ZOLHUXUITransform::ResetHighlight;
    using ZOLHUXUITransform::SetHighlight;

protected:
    // The same string names the agent and the notification that it accepts, and no sender is
    // named.
    static ZOLDialogAgent_var ListenTo(const char* notification)
    {
        auto agent = MakeComponent<ZOLDialogAgent>(notification);
        agent->AcceptOnNotify(nullptr, notification);
        return agent;
    }

    // The assignment is meant: it hands the feature out and answers whether there is one.
    bool GiveFeatureToCheck(ZOLISpecObject_var& feature) override { return bool(feature = _TransformFeature); }
    bool CheckFeatureInputs(const ZOLISpecObject_var&) override { return bool(_ElementToTransform); }

    // Needs _ElementToTransform, whose body is the one that is moved. The factory is kept beside
    // the body because the preview body belongs to it.
    void BuildPreviewBody() override
    {
        _PreviewFactory = ZOLIContainer::GetCurrent()->GetGeoFactory();
        _PreviewBody =
            _PreviewFactory->Add(TranslateFeature::Compute(_TransformFeature, *_ElementToTransform->GetBody()));
    }

    // The word depends on _PreviewDone as it is before the preview, so a second preview can be
    // told from the first.
    void BeforePreviewDone() override { _Steps.push_back(_PreviewDone ? "previewed again" : "first preview"); }
    void AfterPreviewDone() override { UpdateDimension(_TransformFeature); }
    void ReactivateTransform() override { _Steps.push_back("reactivate"); }
    void PrepareResultFeature(const ZOLISpecObject_var&) override { _Steps.push_back("prepare"); }
    void RemovePreview() override { _Steps.push_back("remove preview"); }
    void ValidateCompanion() override { _Steps.push_back("companion"); }
    void BeginCancel() override { _Steps.push_back("begin"); }
    // Also checks the order within the base: if the common agents were still held at this point,
    // the step would read "too early" and the comparison would fail.
    void ReleaseSpecificAgents() override { _Steps.push_back(_ShowAgent ? "too early" : "agents"); }
    void EndCancel() override { _Steps.push_back("end"); }

    ZOLStatus CreationJournal(const ZOLISpecObject_var&, const ZOLISpecObject_var&) override { return kOk; }
    const char* GiveMyClassName() override { return "Single"; }
    ZOLList<ZOLCommand*> GiveMyManipulators() override { return {}; }
    bool UndoRedoCommonAction(void*) override { return true; }
    void UpdateFeat() override {}
    void AddSpecificAgents(ZOLDialogState*) override {}
    void AddSpecificTransitions(ZOLDialogState*) override {}
    void UpdateOwnPreview() override {}
    void AddDimensionFeatures(ZOLListValZOLISpecObject_var&) override {}
    void GetFeaturesToRemove(ZOLNotification*, ZOLListValZOLISpecObject_var&) override {}
    void AfterListRemove() override {}
    void AfterListRemoveAll() override {}

    // Belongs to the fixture and must outlive the command, which still writes to it while it is
    // being cancelled.
    Steps& _Steps;
    TranslatePanel* _Panel = nullptr;
};

/// The same for two points, whose results fail. Only its base fills the panel's list.
class FailingTranslate : public SingleTranslate
{
public:
    using SingleTranslate::SingleTranslate;

    // Replaces the graph of SingleTranslate completely: it plugs no common transitions, leaves
    // _ElementToTransform null and gives the matrix no direction.
    void BuildGraph() override
    {
        const ZOLIContainer_var container = ZOLIContainer::GetCurrent();
        const ZOLISpecObject_var matrix = TranslateFeature::Create(container);
        // Fills _TransformManager, which must be there before the two points are declared to it.
        initMultiSelMode(_TransformManager, matrix, nullptr);
        _MultiSelMode = true;
        for (const char* name : {"Point.2", "Point.3"})
            _TransformManager->Declare(container->FindFeature(name), false);
        _Panel = new TranslatePanel(TranslateFeature::DistanceOf(matrix));
        GetInitialPanelState("Only");
    }

    // Brings about the state without a manager, in which the base methods published below must
    // refuse to work.
    void LoseManager() { _TransformManager = nullptr; }
    // The inherited check looks at _ElementToTransform, which stays null here, and would therefore
    // always answer false.
    bool CheckFeatureInputs(const ZOLISpecObject_var&) override { return true; }

    using SingleTranslate::CreateTransform;
    using SingleTranslate::ManageListRemove;
    using SingleTranslate::ManageListRemoveAll;
    using SingleTranslate::ManageVolumeResult;
    using SingleTranslate::UpdatePanelButtons;
};

/// A panel of the second form, to which no control has been named.
class BarePanel : public ZOLHUXUITransformPanel
{
public:
    BarePanel() : ZOLHUXUITransformPanel(nullptr, "Bare", 0) {}

    void PrepareDestruction() override {}
    // Only remembers the field, so that a test can see that the base passes the request on even
    // when it has no control to mark.
    void SetHighlightSpecific(int field) override { highlighted = field; }
    void ResetHighlightSpecific() override { highlighted = 0; }
    // The number of the button travels in the pointer of the client data, as it does in a
    // callback.
    void Push(std::intptr_t button) { AnalyseNotifsMultiSelButton(nullptr, nullptr, reinterpret_cast<void*>(button)); }
    // True as soon as either half of the volume option exists, so a false answer shows that both
    // are absent.
    bool OffersVolume() const { return _VolumeOptionOffered || _VolumeResultNotification; }

    int highlighted = 0;
};

class SingleTransform : public WorkbenchTest
{
protected:
    // The command is made inside user.Do, as an action of the user. The reference is good only
    // while the command runs.
    SingleTranslate& Start()
    {
        SingleTranslate* command = nullptr;
        user.Do("start", [&] { command = new SingleTranslate(&info, steps); });
        return *command;
    }

    // Read when the command is constructed, so a test that needs another mode sets it before
    // Start.
    ZOLHUXUIStateCmdInfo info;
    Steps steps;
};

TEST_F(SingleTransform, CallsTheDerivedCommandsStepsInTheirOrder)
{
    Start();
    user.Preview();
    user.Ok();
    // "first preview" occurs once and "previewed again" not at all: OK after a preview does not
    // preview a second time. The agents are released between "begin" and "end", before the last
    // removal of the preview.
    EXPECT_EQ(steps, (Steps{"first preview", "prepare", "remove preview", "companion", "begin", "agents",
                            "remove preview", "end"}));
    EXPECT_TRUE(IsNear(PositionOf(Feature("Translate.1")), {20, 40, 30}));

    // Passing the feature instead of the information starts an edition of the result just made.
    user.Do("edit", [&] { new SingleTranslate(Feature("Translate.1"), steps); });
    EXPECT_FALSE(user.IsEnabled("VolumeRadio")) << "an edition keeps the kind of result";
    user.Type("Distance", "5mm");
    user.Ok();
    // Only x changes, from 20 to 5, since the new distance applies to the same point and
    // direction.
    EXPECT_TRUE(IsNear(PositionOf(Feature("Translate.1")), {5, 40, 30}));
}

TEST_F(SingleTransform, AnswersTheCommonControls)
{
    Start();
    user.Click("ShowButton");
    // The button acts on the input, not on the result: Point.4 itself is hidden.
    EXPECT_TRUE(ZOLIVisProperties_var(Feature("Point.4"))->IsHidden());
    user.Click("VolumeRadio");
    EXPECT_TRUE(ZOLIHUXTransfo_var(Feature("Translate.1"))->IsVolumeResult());
    user.Click("Bag");
    user.Click("RemoveAll");
    // With its only element removed, the command has nothing to transform and must not offer OK.
    EXPECT_FALSE(user.IsEnabled("TranslatePanel/OK"));
    user.Click("TranslatePanel/Cancel");
}

TEST_F(SingleTransform, MarksOneFieldAtATime)
{
    SingleTranslate& command = Start();
    const auto& panel = *static_cast<TranslatePanel*>(command.GetPanel());
    // The field number is passed as a pointer, the form in which callbacks deliver it.
    command.SetHighlight(reinterpret_cast<void*>(TranslatePanel::kElementsField));
    // Marking the direction must unmark the elements without a call to ResetHighlight in between.
    command.SetHighlight(reinterpret_cast<void*>(TranslatePanel::kDirectionField));
    EXPECT_TRUE(panel.Direction().IsSelected() && !panel.Elements().IsSelected());
    command.ResetHighlight(nullptr);
    EXPECT_FALSE(panel.Direction().IsSelected());
    user.Cancel();
}

TEST_F(SingleTransform, OkWithAnInputMissingLeavesTheFeatureInErrorAndTheCommandRunning)
{
    // The point is lost only to the command, after the feature has been built and inserted, so
    // there is a feature that can carry the error.
    Start().ClearSingleInput();
    user.Ok();
    EXPECT_TRUE(ZOLIUpdateError_var(Feature("Translate.1"))->GetUpdateError());
    // A failed OK does not end the command, so the user can still correct the input; the test has
    // to cancel it.
    EXPECT_EQ(user.CommandCount(), 1);
    user.Cancel();
}

TEST_F(SingleTransform, InShapeFeatureModeItsPreviewIsOneHighlightedBody)
{
    // A body is made current before the command starts, as the command takes its context from
    // there.
    ZOLIPrtPart_var(workbench.Part())->SetCurrentFeature(ZOLCreateTool(workbench.Part(), ZOLToolKind::Body));
    info.SetShapeFeatureMode(ShapeFeatureMode::On);
    const ZOLGeoFactory& factory = *ZOLIContainer::GetCurrent()->GetGeoFactory();
    Start();
    EXPECT_FALSE(user.IsEnabled("VolumeRadio")) << "a hybrid body decides the kind of result";

    // Starting another command over this one and leaving it again makes the base suspend and
    // resume: the preview is removed, then the command is reactivated.
    user.Do("run a command over it", [] { new ZOLStateCommand("Over", 0, ZOLCommandMode::FromSelection); });
    user.Escape();
    EXPECT_EQ(steps, (Steps{"remove preview", "reactivate"}));
    // Exactly one body after the return shows that the preview was neither lost nor built twice.
    EXPECT_EQ(factory.GetObjectCount(), 1);

    user.Cancel();
    // Cancel must remove the preview body from the factory, not just from the highlighted objects.
    EXPECT_EQ(factory.GetObjectCount(), 0);
    EXPECT_EQ(workbench.Editor().GetHSO()->GetSize(), 0);
}

using ManyTransforms = SingleTransform;

TEST_F(ManyTransforms, TheListIsRefreshedAfterTheUpdateErrorsWithoutAReactivation)
{
    user.Do("start", [&] { new FailingTranslate(&info, steps); });
    // The preview fails for both points and brings up the list of update errors used next.
    user.Preview();
    user.SelectLines("ListOfFeatures", {0});
    user.Click("DeleteButton");
    user.Ok();
    EXPECT_EQ(user.Text("ElementSelector"), "Point.3");
    EXPECT_TRUE(workbench.Editor().GetHSO()->HasLeaf(Feature("Point.3").Get()));
    // The refresh must not come from ReactivateTransform, which would have noted its step.
    EXPECT_EQ(std::ranges::count(steps, "reactivate"), 0);
    user.Cancel();
}

TEST_F(ManyTransforms, WithoutAManagerNothingIsCreatedAndTheLogSaysSo)
{
    FailingTranslate* command = nullptr;
    user.Do("start", [&] { command = new FailingTranslate(&info, steps); });
    command->LoseManager();
    command->CreateTransform();
    EXPECT_EQ(TakeLog(), Steps{"erreur gestionnaire multiselection"});

    // Each of these must see that the manager is missing and answer false instead of using it.
    EXPECT_FALSE(command->ManageListRemove(nullptr));
    EXPECT_FALSE(command->ManageListRemoveAll(nullptr));
    EXPECT_FALSE(command->ManageVolumeResult(nullptr));
    command->UpdatePanelButtons();
    EXPECT_FALSE(user.IsEnabled("TranslatePanel/OK"));
    // The four calls since the last look at the log leave three entries.
    EXPECT_EQ(TakeLog().size(), 3u);
    user.Cancel();
}

using TransformPanel = WorkbenchTest;

TEST_F(TransformPanel, PassesOverTheControlsThatItLacks)
{
    // Made with new and given up by RequestDelayedDestruction at the end, so the test does not
    // delete it.
    auto* panel = new BarePanel;
    EXPECT_FALSE(panel->OffersVolume());
    // Without the controls the choice of a volume has no effect, and the panel goes on answering
    // false.
    panel->SetVolumeResult(true);
    EXPECT_FALSE(panel->GetVolumeResult());
    panel->SetHighlight(ZOLIHUXUITransformPanel::kElementsField);
    EXPECT_EQ(panel->highlighted, ZOLIHUXUITransformPanel::kElementsField);
    panel->SetRepetition(false);
    panel->Push(1);
    // The one entry comes from the unknown button number 1. As the log holds nothing else, the
    // earlier calls passed over the missing controls silently.
    EXPECT_EQ(TakeLog(), Steps{"Notif inconnue!"});
    panel->RequestDelayedDestruction();
}

TEST_F(TransformPanel, WithdrawingTheRepetitionUnticksItForGood)
{
    auto* panel = new BarePanel;
    // The panel serves as the parent of its own repetition frame, which gives it the one control
    // that this test needs.
    panel->AddRepetitionFrame(panel, nullptr, 0);
    panel->SetVisibility(Visibility::Shown);
    user.Click("CheckRepeat");
    panel->SetRepetition(false);
    EXPECT_FALSE(user.IsEnabled("CheckRepeat"));
    // Offering the repetition again makes the box usable but does not bring the tick back, so the
    // user has to choose it anew.
    panel->SetRepetition(true);
    EXPECT_TRUE(user.IsEnabled("CheckRepeat"));
    EXPECT_FALSE(panel->IsRepetitionOn());
    panel->RequestDelayedDestruction();
}

} // namespace
