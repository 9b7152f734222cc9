/*
 * Takes a creation command through its life: insertion and update of its feature, display events,
 * failure reports, then OK or Cancel and what follows, such as repetition and datums. Most tests
 * make a ProbeCommand, hand it a feature through Build, act as the user and look at the model.
 * Options in info that a command depends on are set before it is made. A command started from the
 * menu stacks on the one that waits, so the command count tells whether one has ended. Feature
 * types registered at the top supply warnings, diagnoses and refusals on demand.
 */
#include "tests/HUXUI/command/ProbeCommand.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIInterrupt.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/commands/host/ZOLRecording.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

namespace {

const ZOLFeatureType warningType({.name = "FeatureThatWarns", .build = [](ZOLFeature& feature) -> ZOLBody_var {
                                      feature.AddWarning("Only just.");
                                      return nullptr;
                                  }});

const ZOLFeatureType diagnosedType({.name = "DiagnosedFeature", .build = [](ZOLFeature& feature) -> ZOLBody_var {
                                        const auto diagnosis = MakeComponent<ZOLError>();
                                        diagnosis->SetDiagnosticText("Look here.");
                                        // Filed under the feature itself, so the test can ask the
                                        // collector for it by that feature once the command has
                                        // ended.
                                        ZOLGmoBuildDiagnosisAdapt::AddDiagnosisToCollector(&feature, diagnosis);
                                        return nullptr;
                                    }});

/// A feature whose procedural view has no room for it.
const ZOLFeatureType homelessType({.name = "HomelessFeature"});
struct RefusingView : ZOLIHUXProceduralView
{
    ZOLStatus InsertInProceduralView(const ZOLIDescendants_var&, bool, const ZOLISpecObject_var&) override
    {
        // This exact status has to come back from the insertion, which shows that the refusal is
        // passed on and not turned into a general failure.
        return kNotImplemented;
    }
};
const ZOLExtensionRow<RefusingView> refusingRow{"HomelessFeature"};

struct ProbeRunCommand : ZOLIHUXRunCommand
{
    ZOLCommand* Creation(ZOLHUXUIStateCmdInfo* info, const ZOLString&, ZOLDlgEngBehavior, ZOLCommandMode mode) override
    {
        return new ProbeCommand(info, mode);
    }
    ZOLCommand* Edit(const ZOLISpecObject_var&, const ZOLString&, ZOLDlgEngBehavior, ZOLCommandMode) override
    {
        return nullptr;
    }
};
// Lets a menu start with "ProbedType" make a ProbeCommand. CreateFromMenu casts the active command
// without a check and depends on this row.
const ZOLExtensionRow<ProbeRunCommand> probeRow{"ProbedType"};

class Creation : public ProbeTest
{
protected:
    ProbeCommand& CreateFromMenu()
    {
        StartFromMenu("ProbedType");
        return *static_cast<ProbeCommand*>(ZOLCommand::GetActiveCommand());
    }

    /// Gives the command the feature, inserted and updated.
    ZOLStatus Build(ProbeCommand& command, const ZOLISpecObject_var& feature)
    {
        // Assigned first, since the update is given no feature and works on the one the command
        // holds.
        command.feature = feature;
        return command.UpdateCurrentFeature(nullptr, false, true);
    }

    ZOLISpecObject_var NewLine()
    {
        return QuillonServices::GetCurrentHUXFactory()->CreateLine(Feature("Point.1"), Feature("Point.3"));
    }

    /// Notes the display events of a feature in `events`.
    void Watch(const ZOLISpecObject_var& feature)
    {
        // IsA gives the event's name, and adding 3 to the pointer skips "ZOL", so a creation
        // followed by a change reads "CreateModify".
        for (const char* event : {"ZOLCreate", "ZOLModify", "ZOLDelete"})
            _Watcher.AddCallback(feature.Get(), event, [this](ZOLNotification* sent) { events += sent->IsA() + 3; });
    }

    std::string events;

private:
    ZOLEventSubscriber _Watcher;
};

TEST_F(Creation, ViewersHearOfTheFeatureOnceItIsInserted)
{
    using Mode = ZOLHUXUIStateCommand::VisuMode;
    ProbeCommand& command = Create();
    EXPECT_EQ(command.RunUpdate(nullptr, false, true), kFail);
    command.feature = NewOffset("Point.1");
    Watch(command.feature);
    command.UpdateVisu3D(nullptr, Mode::Refresh);
    EXPECT_EQ(events, "");

    EXPECT_EQ(command.UpdateCurrentFeature(nullptr, false, true), kOk);
    EXPECT_TRUE(Look(command.feature)->IsNoPick());
    command.RunUpdate(nullptr, false, true); // up to date
    // Each pass puts the feature out of date, but only the second asks for display, so the two
    // give one Modify. The update before them found nothing to do and gives none.
    for (const bool visualization : {false, true}) {
        ZOLIHUXOffset_var(command.feature)->GetDistance()->Step(1);
        command.RunUpdate(nullptr, false, visualization);
    }
    command.UpdateVisu3D(nullptr, Mode::Delete);
    EXPECT_EQ(events, "CreateModifyDelete");
}

TEST_F(Creation, NestedFeatureIsAnnouncedByWhatHoldsItInItsSet)
{
    using Mode = ZOLHUXUIStateCommand::VisuMode;
    const ZOLISpecObject_var holder = Feature("Line.1"), nested = NewOffset("Point.1");
    ZOLFeature::Of(holder)->AttachInternal(*ZOLFeature::Of(nested), "Nested");
    std::vector<ZOLBaseUnknown_var> fathers;
    ZOLEventSubscriber viewer;
    // The viewer listens to the holder, not to the nested feature. Without a father in the call
    // the event names the holder's own father; with one, it names PartBody as given.
    viewer.AddCallback(holder.Get(), "ZOLCreate",
                       [&](ZOLNotification* sent) { fathers.push_back(static_cast<ZOLCreate*>(sent)->GetFather()); });

    ProbeCommand& command = Create();
    command.UpdateVisu3D(nested, Mode::Create);
    command.UpdateVisu3D(nested, Mode::Create, Feature("PartBody"), holder);
    EXPECT_EQ(fathers, (std::vector<ZOLBaseUnknown_var>{holder->GetFather(), Feature("PartBody")}));
}

TEST_F(Creation, WithoutACommandAFeatureGoesUnderItsFatherAndIsMarkedTheOlderWay)
{
    const ZOLISpecObject_var set = ZOLCreateTool(workbench.Part(), ZOLToolKind::GeometricalSet);
    const auto insert = [&](const ZOLISpecObject_var& feature, const ZOLISpecObject_var& father) {
        return ZOLHUXUIStateCommand::InsertInCurrentContext(feature, father, false, false, false, false, nullptr, &info,
                                                            ZOLCommandMode::FromSelection);
    };
    const ZOLISpecObject_var marked = NewOffset("Point.1"), repeated = NewOffset("Point.2");
    EXPECT_EQ(insert(marked, set), kOk);
    // Point.1 already has its place, so this succeeds without moving or marking it, and the set
    // ends up with just the two offsets. The second offset goes in but stays unmarked, as the
    // repeat mode has been set by then.
    EXPECT_EQ(insert(Feature("Point.1"), set), kOk);
    info.SetRepeatAfterOkMode(true);
    EXPECT_EQ(insert(repeated, set), kOk);

    EXPECT_EQ(ZOLIDescendants_var(set)->GetDirectChildren(), (ZOLListValZOLISpecObject_var{marked, repeated}));
    EXPECT_TRUE(ZOLIHUXFeatureType_var(marked)->IsContextualFeature());
    for (const ZOLIHUXFeatureType_var unmarked : {Feature("Point.1"), repeated})
        EXPECT_FALSE(unmarked->IsContextualFeature());
}

TEST_F(Creation, FailedInsertionIsReportedAndNotAnnounced)
{
    ProbeCommand& command = Create();
    command.feature = homelessType.Create(ZOLIContainer::GetCurrent());
    Watch(command.feature);
    EXPECT_EQ(command.InsertInCurrentContext(nullptr, nullptr, false), kNotImplemented);
    command.UpdateVisu3D(nullptr, ZOLHUXUIStateCommand::VisuMode::Refresh);
    EXPECT_EQ(events, "");
}

TEST_F(Creation, FailingUpdateIsReportedUnlessTheCommandSaysNot)
{
    ProbeCommand& command = Create();
    command._UpdateReportMode = false;
    EXPECT_EQ(Build(command, NewOffset("Cylinder.1", -30)), kFail);
    EXPECT_EQ(user.Message(), "");

    // The same failed feature is updated again with no change but the mode, so the report depends
    // on the mode while the status is kFail both times.
    command._UpdateReportMode = true;
    EXPECT_EQ(command.RunUpdate(nullptr, false, true), kFail);
    EXPECT_TRUE(Contains(user.Message(), "Offset.1: "));
    user.Cancel();
    EXPECT_EQ(user.Message(), "") << "what failed has been undone";
}

TEST_F(Creation, OnlyTheCommandsLastFailedUpdateIsReportedAndOneThatSucceedsClosesIt)
{
    const auto openReports = [] {
        // Counts only error panels that are shown, since a closed report may stay in the window
        // list for a while; the empty user actions below give it the chance to go.
        return std::ranges::count_if(ZOLDialogHost::GetWindows(), [](const ZOLDlgWindow* window) {
            return ZOLSysDynamicCast<ZOLHUXUIPanelError>(window) && window->GetVisibility() == Visibility::Shown;
        });
    };
    ProbeCommand& command = Create();
    const ZOLISpecObject_var offset = NewOffset("Cylinder.1", -30);
    const ZOLICkeParm_var distance = ZOLFeature::Of(offset)->GetInput("Distance");
    EXPECT_EQ(Build(command, offset), kFail);
    for (const double tried : {-25.0, -40.0}) {
        // Valuate takes the number tried divided by 1000: -25 goes in as -0.025. Each failure has
        // to replace the report before it, so the count stays at 1 instead of growing.
        distance->Valuate(tried / 1000);
        EXPECT_EQ(command.RunUpdate(nullptr, false, true), kFail);
        user.Do("let the closed reports go", [] {});
        EXPECT_EQ(openReports(), 1) << tried;
    }
    distance->Valuate(0.008);
    EXPECT_EQ(command.RunUpdate(nullptr, false, true), kOk);
    user.Do("let the closed reports go", [] {});
    EXPECT_EQ(openReports(), 0);
    EXPECT_EQ(user.Message(), "");
}

TEST_F(Creation, DiagnosisOfABuildIsShownAndEndsWithTheCommand)
{
    const ZOLISpecObject_var feature = diagnosedType.Create(ZOLIContainer::GetCurrent());
    Build(Create(), feature);
    EXPECT_TRUE(Contains(user.Message(), "Look here."));
    user.Answer("OK");
    user.Ok();
    EXPECT_FALSE(ZOLGmoBuildDiagnosisAdapt::GetDiagnosisFromCollector(feature));
}

TEST_F(Creation, InputsDisplayShowsTheAbsorbedInputMeanwhile)
{
    SetEnvironment("YAR_INPUTSDISPLAY", "1");
    const ZOLIVisProperties_var input = Feature("Plane.1");
    // Hidden beforehand, so that being shown can come only from the inputs display, and OK has to
    // bring the hidden state back. The environment is set before the command is made.
    input->SetHidden(true);
    const ZOLISpecObject_var offset = NewAbsorbingOffset("Plane.1");
    Build(Create(), offset);
    EXPECT_TRUE(input->IsShownInViewer() && !Look(offset)->IsPickableInViewer());
    user.Ok();
    EXPECT_TRUE(!input->IsShownInViewer() && Look(offset)->IsPickableInViewer());
}

TEST_F(Creation, OkRegistersTheFeatureWithTheWorkingSupportAndDeletesTheJournalData)
{
    const ZOLIHUXWorkingSupportSet_var supports =
        ZOLIHUXWorkingSupportFactory_var(ZOLIContainer::GetCurrent())->GetWorkingSupportSet(true);
    supports->SetCurrent(supports->CreateWorkingSupport(Feature("Plane.1"), nullptr));
    const ZOLJournalRecorder journal;
    const ZOLISpecObject_var offset = NewOffset("Point.1"), data = NewOffset("Point.2");
    ProbeCommand& command = Create();
    Build(command, offset);
    command._JournalData = data;
    user.Ok();
    EXPECT_TRUE(supports->GetCurrent()->IsRegistered(offset));
    EXPECT_TRUE(ZOLFeature::Of(data)->IsRemoved());
}

TEST_F(Creation, ItsEndReopensTheLogThatItClosed)
{
    const ZOLJournalRecorder journal;
    const auto record = [&](const char* point) {
        ZOLHuxPointJournaling().CreationPointOnPlane(Feature(point), nullptr);
    };
    Create();
    // The log closes while the command is open, so Point.1 goes unrecorded; Cancel opens it again,
    // and Point.2 gives the one line recorded.
    ZOLHuxJournaling::LogAFermer();
    record("Point.1");
    user.Cancel();
    record("Point.2");
    ASSERT_EQ(journal.lines.size(), 1u);
    EXPECT_TRUE(Contains(journal.lines[0], "Point.2"));
}

TEST_F(Creation, OkPutsTheFeatureInWorkInPlaceOfABodyOfSolids)
{
    const ZOLIPrtPart_var part = workbench.Part();
    const ZOLISpecObject_var offset = NewOffset("Plane.1");
    Build(Create(), offset);
    // The body is put in work only after the offset has been placed, so the offset's father is
    // another tool, and OK has to make that one current.
    part->SetCurrentFeature(Feature("PartBody"));
    user.Ok();
    EXPECT_EQ(part->GetCurrentTool(), offset->GetFather());
}

TEST_F(Creation, UpdateTakesUpTheFeaturesProgressTaskAndEndsIt)
{
    const ZOLIInterrupt_var offset = NewOffset("Plane.1");
    // Fetched before the update and held, so that the checks look at the very task the update
    // used. Asking the feature again afterwards gives a different one.
    const ZOLProgressTaskUI_var task = offset->GetProgressTaskUI();
    Build(Create(), offset);
    task->Interrupt();
    EXPECT_TRUE(task->GetLast() == 1000 && task->IsInterrupted());
    EXPECT_NE(offset->GetProgressTaskUI(), task);
}

TEST_F(Creation, OnlyTheOutermostCancelStopsTheEditorFromRepeatingItsCommand)
{
    workbench.Editor().SetRepeatedCommand("ZOLPlenformOffset");
    Create();
    // Two commands are stacked, and the first Cancel ends only the inner one. The repeated command
    // is cleared by the Cancel that leaves none open.
    CreateFromMenu();
    user.Cancel();
    EXPECT_EQ(workbench.Editor().GetRepeatedCommand(), "ZOLPlenformOffset");
    user.Cancel();
    EXPECT_EQ(workbench.Editor().GetRepeatedCommand(), "");
}

TEST_F(Creation, WarningsAreShownUnlessAnOlderRecordIsReplayed)
{
    Build(Create(), warningType.Create(ZOLIContainer::GetCurrent()));
    EXPECT_TRUE(Contains(user.Message(), "Only just."));
    user.Answer("OK");

    // This object lives to the end of the test. With it, the same kind of warning opens no message
    // and is noted in replay.warnings instead.
    const ZOLRecordReplay replay("SurfacicRecordLevel", 13);
    ProbeCommand& command = Create();
    Build(command, warningType.Create(ZOLIContainer::GetCurrent()));
    EXPECT_EQ(user.Message(), "");
    EXPECT_EQ(command.GetRecordToolLevel(), 13);
    EXPECT_EQ(replay.warnings, std::vector<std::string>{"Pv7 Warning diagnosis"});
}

TEST_F(Creation, InputMadeForAWaitingCommandIsContextualAndComesBeforeItsFeature)
{
    const ZOLIDescendants_var body = WorkInShapeBody();
    const ZOLISpecObject_var outer = NewOffset("Point.1"), inner = NewOffset("Point.2");
    Build(Create(), outer);
    // The second command starts while the first waits, so its feature is treated as an input of
    // the first: OK marks inner contextual and puts it before outer, though outer went in first.
    Build(CreateFromMenu(), inner);
    user.Ok();

    EXPECT_EQ(body->GetDirectChildren(), (ZOLListValZOLISpecObject_var{inner, outer}));
    EXPECT_TRUE(ZOLIMmiContextualManager_var(inner)->IsContextual());
    EXPECT_FALSE(ZOLIMmiContextualManager_var(outer)->IsContextual());
}

TEST_F(Creation, CurveThatTheWaitingCommandRefusesKeepsItsCommandOpen)
{
    ProbeCommand& waiting = Create();
    // The waiting field takes no curve yet, so OK shows the reason and ends neither command;
    // Cancel then ends the inner one. Once the field accepts lines, the same steps leave just the
    // waiting command.
    Build(CreateFromMenu(), NewLine());
    user.Ok();
    EXPECT_TRUE(Contains(user.Message(), "does not take Line.4"));
    user.Answer("OK");
    EXPECT_EQ(user.CommandCount(), 2);
    user.Cancel();

    waiting.agent->AddOrderedLineAcq();
    Build(CreateFromMenu(), NewLine());
    user.Ok();
    EXPECT_EQ(user.CommandCount(), 1);
}

TEST_F(Creation, ACurveBuiltOnTheWaitingFeatureIsRefusedWithTheReason)
{
    // Its field takes no curve, but the line could not do even for another field.
    Build(Create(), Feature("Point.1"));
    // NewLine starts at Point.1, the very feature of the waiting command, so using the line there
    // would close a cycle. The message has to give that reason, not just the refusal.
    Build(CreateFromMenu(), NewLine());
    user.Ok();
    EXPECT_TRUE(Contains(user.Message(), "does not take Line.4 in this field: Line.4 is built on Point.1, which would "
                                         "then depend on itself."))
        << user.Message();
    user.Answer("OK");
    EXPECT_EQ(user.CommandCount(), 2);
}

TEST_F(Creation, FromAnotherWorkbenchItGivesBackTheCurrentFeature)
{
    const ZOLIPrtPart_var part = workbench.Part();
    part->SetCurrentFeature(Feature("PartBody"));
    info.SetCreationOutsideYARMode(true);
    Build(Create(), NewOffset("Point.1"));
    user.Ok();
    EXPECT_EQ(part->GetCurrentFeature(), Feature("PartBody"));
}

TEST_F(Creation, InShapeFeatureModeItJoinsTheBodyAndStaysPickable)
{
    const ZOLIPrtPart_var part = workbench.Part();
    part->SetCurrentFeature(Feature("PartBody"));
    info.SetShapeFeatureMode(ShapeFeatureMode::On);
    const ZOLISpecObject_var offset = NewOffset("Plane.1");
    EXPECT_EQ(Build(Create(), offset), kOk);
    // Differs from the usual mode, where the feature cannot be picked while its command runs.
    EXPECT_FALSE(Look(offset)->IsNoPick());
    user.Ok();
    EXPECT_EQ(offset->GetFather(), Feature("PartBody"));
    EXPECT_EQ(part->GetCurrentFeature(), offset);
}

TEST_F(Creation, InShapeFeatureModeABodyIsPutInWorkByItsLastFeatureUntilItIsGivenBack)
{
    const ZOLIPrtPart_var part = workbench.Part();
    const ZOLISpecObject_var before = part->GetCurrentFeature(), body = Feature("PartBody");
    info.SetShapeFeatureMode(ShapeFeatureMode::On);
    ProbeCommand& command = Create();
    command.InitializeCurrentShapeFeature(body);
    EXPECT_EQ(part->GetCurrentFeature(), body);

    Build(command, NewOffset("Plane.1"));
    // Puts the body back so that the next call has something to change: the command now holds a
    // feature, which is chosen instead of the body. The state restored at the end is still the one
    // from before the first call, not this one.
    part->SetCurrentFeature(body);
    command.InitializeCurrentShapeFeature(body);
    EXPECT_EQ(part->GetCurrentFeature(), command.feature);
    command.RestoreCurrentShapeFeature();
    EXPECT_EQ(part->GetCurrentFeature(), before);
}

TEST_F(Creation, RepetitionThatCannotBeBuiltAddsNothingAndStaysOpen)
{
    // An offset of -8 can be built once, but its repetition steps further in and reaches the
    // radius; the line has no parameter to step at all.
    const std::pair<ZOLISpecObject_var, const char*> cases[] = {{NewOffset("Cylinder.1", -8), "as large as the radius"},
                                                                {NewLine(), "no length or angle"}};
    for (const auto& [feature, reason] : cases) {
        Build(Create(), feature);
        user.Click("CheckRepeat");
        user.Ok();
        // Counted after the first OK, which has validated the feature and opened the repetition,
        // so an instance added by the failing OK would show. Both commands stay open after the
        // failure.
        const int count = ZOLIDescendants_var(feature->GetFather())->GetNumberOfChildren();
        user.Type("InstanceCount", "2");
        user.Ok();
        EXPECT_TRUE(Contains(user.Message(), reason));
        user.Answer("OK");
        EXPECT_EQ(ZOLIDescendants_var(feature->GetFather())->GetNumberOfChildren(), count);
        EXPECT_EQ(user.CommandCount(), 2);
        user.Cancel();
    }
}

TEST_F(Creation, PointOnACurveIsRepeatedAlongIt)
{
    const ZOLVar<ZOLIHUXPointOnCurve> point =
        QuillonServices::GetCurrentHUXFactory()->CreatePoint(ZOLHUXPointType::OnCurve);
    point->SetInput(ZOLHUXPointInput::kMain, Feature("Line.1"));
    point->SetParameter(1, ZOLCreateParameter(nullptr, ZOLCke::Magnitude::Length, "Length", 12));
    Build(Create(), point);
    user.Click("CheckRepeat");
    user.Ok();
    EXPECT_EQ(ZOLCommand::GetActiveCommand()->GetName(), "ZOLHUXUIMultiplePoint");
    user.Ok();
    // The point lies at 12 along the line and the repetition steps by the same length: 12 + 12 =
    // 24.
    EXPECT_TRUE(IsNear(PositionOf(Feature("Point.6")), {24, 0, 0}));
}

TEST_F(Creation, ADoubleClickInTheTreeIsAPickForItAndEndsNothing)
{
    workbench.Add(NewOffset("Point.3"));
    user.Start("Offset");
    user.Pick("Point.2");
    user.Edit("Offset.2"); // the offset being made, which is no input of its own
    EXPECT_EQ(user.CommandCount(), 1);
    EXPECT_EQ(user.Text("Element"), "Point.2");

    user.Edit("Offset.1");
    EXPECT_EQ(user.CommandCount(), 1);
    EXPECT_EQ(user.Text("Element"), "Offset.1");
    user.Ok();
    // Offset.2 lies 10 above Offset.1, so the double click did replace Point.2 as the input.
    EXPECT_TRUE(IsNear(PositionOf(Feature("Offset.2")), PositionOf(Feature("Offset.1")) + 10 * ZOLMathK));

    // Two fields to fill: the double click fills one, as a click does.
    user.Start("Line");
    user.Edit("Point.1");
    EXPECT_EQ(user.Text("Point1Selector"), "Point.1");
    EXPECT_EQ(user.Text("Point2Selector"), "No selection");
    EXPECT_EQ(user.CommandCount(), 1);
    user.Cancel();
}

TEST_F(Creation, InDatumModeDatumsTakeThePlaceOfTheFeatureAndOfItsRepetitions)
{
    ZOLHUXUICmdInfo datumInfo(strHUXOffsetOpe);
    datumInfo.SetDatumMode(ZOLHUXUICmdInfo::kDatum);
    const ZOLIDescendants_var body = WorkInShapeBody();
    const std::string before = workbench.Print();
    user.Do("start a datum offset", [&] { ZOLStartCreationCommand(datumInfo); });
    user.Pick("Point.2");
    user.Click("CheckRepeat");
    user.Ok();
    // The first OK makes the datum and opens the repetition, the second makes the repeated one.
    // With steps of 10 they lie at heights 10 and 20, and one Undo takes back both.
    user.Ok();

    EXPECT_EQ(body->GetDirectChildren(), (ZOLListValZOLISpecObject_var{Feature("Point.5"), Feature("Point.6")}));
    EXPECT_TRUE(ZOLGmoDatumServices::IsDatum(Feature("Point.5")) && ZOLGmoDatumServices::IsDatum(Feature("Point.6")));
    EXPECT_TRUE(IsNear(PositionOf(Feature("Point.5")), {60, 0, 10}));
    EXPECT_TRUE(IsNear(PositionOf(Feature("Point.6")), {60, 0, 20}));
    EXPECT_EQ(ZOLIPrtPart_var(workbench.Part())->GetCurrentFeature(), Feature("Point.6"));
    user.Undo();
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(Creation, FeatureWithoutAResultCannotBecomeADatum)
{
    info = ZOLHUXUIStateCmdInfo(ZOLHUXUIStateCmdDatumMode::On);
    ProbeCommand& command = Create();
    Build(command, NewOffset("Point.1"));
    // Deactivated after it was built, the offset has no result to turn into a datum. OK then says
    // so, and the feature itself stays in the model.
    ZOLIMechanicalProperties_var(command.feature)->InActivate();
    user.Ok();
    EXPECT_TRUE(Contains(user.Message(), "No datum was created"));
    EXPECT_TRUE(user.HasFeature("Offset.1"));
}

TEST_F(Creation, WhatOkValidatedStaysHoweverTheRepetitionIsGivenUp)
{
    // In the second way the repetition gets no Cancel of its own: starting another command ends
    // it, and the Cancel is for that new command.
    const std::function<void()> ways[] = {[&] { user.Cancel(); }, [&] { Create(), user.Cancel(); }};
    for (const auto& giveUp : ways) {
        const ZOLISpecObject_var offset = NewOffset("Point.1");
        Build(Create(), offset);
        user.Click("CheckRepeat");
        user.Ok();
        // The mode is on while the repetition is pending. Either way of giving up has to clear it,
        // or it would still be set in info for the next command.
        EXPECT_TRUE(info.IsRepeatAfterOkMode());
        giveUp();

        EXPECT_EQ(user.CommandCount(), 0);
        EXPECT_TRUE(offset->GetFather() && !Look(offset)->IsNoPick());
        EXPECT_FALSE(info.IsRepeatAfterOkMode());
    }
}

TEST_F(Creation, RepetitionIsRefusedInAShapeBodyWhenTheInputIsAbsorbedOrNotKept)
{
    WorkInShapeBody();
    // The order keeps the two causes apart: the first pass leaves the keep mode untouched and
    // absorbs the input, while the second sets the keep mode and uses a plain offset.
    for (const bool absorbed : {true, false}) {
        if (!absorbed)
            ZOLHUXSettings::GetHUXSettings()->SetKeepMode(KeepMode::NoKeep);
        Build(Create(), absorbed ? NewAbsorbingOffset("Point.1") : NewOffset("Point.1"));
        user.Click("CheckRepeat");
        user.Ok();
        EXPECT_TRUE(Contains(user.Message(), "cannot be repeated"));
        user.Answer("OK");
        EXPECT_EQ(user.CommandCount(), 0);
    }
}

} // namespace
