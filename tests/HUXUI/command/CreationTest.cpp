#include "tests/HUXUI/command/ProbeCommand.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/commands/host/ZOLRecording.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

namespace {

const ZOLFeatureType warningType({.name = "FeatureThatWarns", .build = [](ZOLFeature& feature) -> ZOLBody_var {
                                      feature.AddWarning("Only just.");
                                      return nullptr;
                                  }});

/// A feature whose procedural view has no room for it.
const ZOLFeatureType homelessType({.name = "HomelessFeature"});
struct RefusingView : ZOLIHUXProceduralView
{
    ZOLStatus InsertInProceduralView(const ZOLIDescendants_var&, bool, const ZOLISpecObject_var&) override
    {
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
const ZOLExtensionRow<ProbeRunCommand> probeRow{"ProbedType"};

class Creation : public ProbeTest
{
protected:
    ZOLISpecObject_var WorkInShapeBody()
    {
        const ZOLISpecObject_var body = ZOLCreateTool(workbench.Part(), ZOLToolKind::ShapeBody);
        ZOLIPrtPart_var(workbench.Part())->SetCurrentFeature(body);
        return body;
    }

    /// Starts a command over the active one, as an item of a field's menu does.
    ProbeCommand& CreateFromMenu()
    {
        ZOLGuiCommandStackNotification request(std::make_unique<ZOLGuiCommandStackInfo>(
            ZOLGuiCommandStackInfo::Mode::Creation, nullptr, "ProbedType", ""));
        ZOLCommand* waiting = ZOLCommand::GetActiveCommand();
        user.Do("choose from a menu", [&] { waiting->SendNotification(waiting, &request); });
        return *static_cast<ProbeCommand*>(ZOLCommand::GetActiveCommand());
    }

    /// Gives the command the feature, inserted and updated.
    ZOLStatus Build(ProbeCommand& command, const ZOLISpecObject_var& feature)
    {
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
    for (const bool visualization : {false, true}) {
        ZOLIHUXOffset_var(command.feature)->GetDistance()->Step(1);
        command.RunUpdate(nullptr, false, visualization);
    }
    command.UpdateVisu3D(nullptr, Mode::Delete);
    EXPECT_EQ(events, "CreateModifyDelete");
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

    command._UpdateReportMode = true;
    EXPECT_EQ(command.RunUpdate(nullptr, false, true), kFail);
    EXPECT_TRUE(Contains(user.Message(), "Offset.1: "));
}

TEST_F(Creation, WarningsAreShownUnlessAnOlderRecordIsReplayed)
{
    Build(Create(), warningType.Create(ZOLIContainer::GetCurrent()));
    EXPECT_TRUE(Contains(user.Message(), "Only just."));
    user.Answer("OK");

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
    Build(CreateFromMenu(), inner);
    user.Ok();

    EXPECT_EQ(body->GetDirectChildren(), (ZOLListValZOLISpecObject_var{inner, outer}));
    EXPECT_TRUE(ZOLIMmiContextualManager_var(inner)->IsContextual());
    EXPECT_FALSE(ZOLIMmiContextualManager_var(outer)->IsContextual());
}

TEST_F(Creation, CurveThatTheWaitingCommandRefusesKeepsItsCommandOpen)
{
    ProbeCommand& waiting = Create();
    Build(CreateFromMenu(), NewLine());
    user.Ok();
    EXPECT_TRUE(Contains(user.Message(), "Line.4 is not of a kind"));
    user.Answer("OK");
    EXPECT_EQ(user.CommandCount(), 2);
    user.Cancel();

    waiting.agent->AddOrderedLineAcq();
    Build(CreateFromMenu(), NewLine());
    user.Ok();
    EXPECT_EQ(user.CommandCount(), 1);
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
    EXPECT_FALSE(Look(offset)->IsNoPick());
    user.Ok();
    EXPECT_EQ(offset->GetFather(), Feature("PartBody"));
    EXPECT_EQ(part->GetCurrentFeature(), offset);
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
    EXPECT_TRUE(IsNear(PositionOf(Feature("Point.6")), {24, 0, 0}));
}

TEST_F(Creation, DoubleClickCancelsItAndEditsOnlyWhatIsLeft)
{
    const std::string before = workbench.Print();
    user.Start("Offset");
    user.Pick("Point.2");
    user.Edit("Offset.1");
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_EQ(workbench.Print(), before);

    workbench.Add(NewOffset("Point.3"));
    user.Start("Offset");
    user.Edit("Offset.1");
    EXPECT_EQ(user.Text("Element"), "Point.3");
}

TEST_F(Creation, InDatumModeADatumTakesThePlaceOfTheFeature)
{
    ZOLHUXUICmdInfo datumInfo(strHUXOffsetOpe);
    datumInfo.SetDatumMode(1);
    const std::string before = workbench.Print();
    user.Do("start a datum offset", [&] { ZOLStartCreationCommand(datumInfo); });
    user.Pick("Point.2");
    user.Ok();

    EXPECT_FALSE(user.HasFeature("Offset.1"));
    EXPECT_TRUE(ZOLGmoDatumServices::IsDatum(Feature("Point.5")));
    EXPECT_TRUE(IsNear(PositionOf(Feature("Point.5")), {60, 0, 10}));
    user.Undo();
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(Creation, FeatureWithoutAResultCannotBecomeADatum)
{
    info = ZOLHUXUIStateCmdInfo(ZOLHUXUIStateCmdDatumMode::On);
    ProbeCommand& command = Create();
    Build(command, NewOffset("Point.1"));
    ZOLIMechanicalProperties_var(command.feature)->InActivate();
    user.Ok();
    EXPECT_TRUE(Contains(user.Message(), "No datum was created"));
    EXPECT_TRUE(user.HasFeature("Offset.1"));
}

TEST_F(Creation, WhatOkValidatedStaysHoweverTheRepetitionIsGivenUp)
{
    const std::function<void()> ways[] = {[&] { user.Cancel(); }, [&] { Create(), user.Cancel(); }};
    for (const auto& giveUp : ways) {
        const ZOLISpecObject_var offset = NewOffset("Point.1");
        Build(Create(), offset);
        user.Click("CheckRepeat");
        user.Ok();
        EXPECT_TRUE(info.IsRepeatAfterOkMode());
        giveUp();

        EXPECT_EQ(user.CommandCount(), 0);
        EXPECT_TRUE(offset->GetFather() && !Look(offset)->IsNoPick());
        EXPECT_FALSE(info.IsRepeatAfterOkMode());
    }
}

TEST_F(Creation, RepetitionIsRefusedInAShapeBodyThatKeepsNoInputs)
{
    WorkInShapeBody();
    ZOLHUXSettings::GetHUXSettings()->SetKeepMode(KeepMode::NoKeep);
    Build(Create(), NewOffset("Point.1"));
    user.Click("CheckRepeat");
    user.Ok();
    EXPECT_TRUE(Contains(user.Message(), "cannot be repeated"));
    EXPECT_EQ(user.CommandCount(), 0);
}

} // namespace
