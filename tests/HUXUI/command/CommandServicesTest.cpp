#include "tests/HUXUI/command/ProbeCommand.h"

#include "command/ZOLGuiNLSMessage.h"
#include "command/ZOLHUXUIEditAdapter.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/commands/ZOLISurfacicUEServices.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"

namespace {

using CommandServices = ProbeTest;

TEST_F(CommandServices, MessageIsLookedUpThroughTheFathersAndFallsBack)
{
    Create();
    ZOLCommand frame(ZOLCommand::GetActiveCommand());
    ZOLDialogAgent field("Field");
    field.SetFather(&frame);

    const char* general = "The command met a problem that it cannot describe.";
    const struct
    {
        const char *key, *agent, *title, *text;
    } cases[] = {
        {"TooLong", " ", "Message from Probing", "Shorten it.\nIt is 3m long."},
        {"Done", "Probe", "Finished", "All done."},
        {"Empty", "Field", "Message", "The field is empty."},
        {"Empty", " ", "Message from Probing", general}, // the agent that has that name has no resource file
    };
    const ZOLListValZOLUnicodeString parameters{"3m"};
    for (const auto& [key, agent, title, text] : cases) {
        ZOLGuiNLSMessage message;
        EXPECT_EQ(message.Build(&field, key, &parameters, agent), kOk);
        EXPECT_EQ(message.GetTitle(), title);
        EXPECT_EQ(message.GetMessageW(), text);
    }
    EXPECT_TRUE(Failed(ZOLGuiNLSMessage().Build(nullptr, "Done", nullptr, " ")));
}

TEST_F(CommandServices, NotifyBlocksForAnAnswerAndFlushesTheError)
{
    ProbeCommand& command = Create();
    ZOLError* error = new ZOLGuiInputError("HUXUIINPUT_ERR_4550", "ZOLGuiInputError");
    user.WillAnswer("Cancel");
    EXPECT_EQ(command.ZOLHUXUINotify(error, ZOLDlgNotify::kOkCancel), ZOLDlgNotify::kAnswerCancel);
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(command.ZOLHUXUINotify(kOk, 0), 0);

    ZOLError failure;
    failure.SetDiagnosticText("Out of ink.");
    command.ZOLHUXUINotify(ZOLError::GetReturn(ReturnKind::FromError, &failure), 0);
    const std::vector<std::string> messages = user.TakeMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(Contains(messages[0], "No datum was created.\nThe result could not"));
    EXPECT_TRUE(Contains(messages[1], "Out of ink."));
}

TEST_F(CommandServices, RequestCancelTellsWhyAndUndoesTheCommand)
{
    const std::string before = workbench.Print();
    ProbeCommand& command = Create();
    command.InsertInCurrentContext(NewOffset("Point.1"), nullptr, false);
    user.Do("give up", [&] { command.ZOLHUXUIRequestCancel("Done", nullptr); });

    EXPECT_EQ(user.TakeMessages(), std::vector<std::string>{"All done."});
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(CommandServices, PickAndColourRefuseWhatTheyCannotDo)
{
    ProbeCommand& command = Create();
    const ZOLISpecObject_var line = Feature("Line.1");
    EXPECT_EQ(command.ZOLHUXUIPick(line), kFail);
    EXPECT_EQ(command.ZOLHUXUINoPick(nullptr), kFail);
    EXPECT_EQ(command.ZOLHUXUINoPick(line), kOk);
    EXPECT_TRUE(command.ZOLHUXUIIsInNoPick(line));

    EXPECT_EQ(command.ZOLHUXUIColor(line, 255, 128, 0), kOk);
    EXPECT_EQ(command.ZOLHUXUIColor(line, 256, 0, 0), kFail);
    EXPECT_EQ(command.ZOLHUXUIColor(line, 0, -1, 0), kFail);
    ZOLVisPropertiesValues values;
    Look(line)->GetPropertiesAtt(values, ZOLVisPropertyType::Color, ZOLVisGeomType::Line);
    EXPECT_EQ(values.Get(ZOLVisPropertyType::Color), 0xFF8000);

    ZOLString key, catalogue;
    command.GetLongHelpIdKey(key, catalogue);
    EXPECT_EQ(catalogue + ":" + key, "ZOLPlenformCommands:ProbeCommand.LongHelpId");
}

TEST_F(CommandServices, UndoReturnsToTheValuesOfARegisteredStep)
{
    workbench.Add(NewOffset("Point.1"));
    user.Edit("Offset.1");
    user.Type("Length", "15mm");
    EXPECT_EQ(static_cast<ZOLHUXUIStateCommand*>(ZOLCommand::GetActiveCommand())->RegisterUndo(), kOk);
    user.Type("Length", "25mm");
    user.Undo();
    EXPECT_EQ(user.Text("Length"), "15mm");
    user.Redo();
    EXPECT_EQ(user.Text("Length"), "25mm");
}

TEST_F(CommandServices, SketchAmongTheInputsIsRedrawnAfterUndoAndRedo)
{
    const ZOLIHUXFactory_var factory = QuillonServices::GetCurrentHUXFactory();
    const ZOLISpecObject_var sketch = workbench.Add(factory->CreateSketch(*ZOLShapes::Point({1, 2, 3})));
    Create().feature = factory->CreateOffset(sketch, 5);
    user.Ok();

    ZOLEventSubscriber viewer;
    int redraws = 0;
    viewer.AddCallback(sketch.Get(), "ZOLModifyShowAttribut", [&](ZOLNotification*) { ++redraws; });
    user.Undo();
    user.Redo();
    EXPECT_EQ(redraws, 2);
}

TEST_F(CommandServices, OldContextualFeaturesAreConvertedByACommandThatEndsAtOnce)
{
    ZOLIHUXFeatureType_var(Feature("Point.1"))->SetContextualFeature(true);
    EXPECT_TRUE(ZOLEventLoop::StartCommandByName("ZOLGuiConvertOldContextualFeat"));

    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_TRUE(ZOLIMmiContextualManager_var(Feature("Point.1"))->IsContextual());
    EXPECT_TRUE(Contains(user.Message(), "have been converted"));
    user.Answer("OK");
    EXPECT_EQ(user.FindControl("InfoPanel"), nullptr);
}

/// Notes what the factory hands it, and declines.
struct NotingRunCommand : ZOLIHUXRunCommand
{
    ZOLCommand* Creation(ZOLHUXUIStateCmdInfo* info, const ZOLString&, ZOLDlgEngBehavior, ZOLCommandMode) override
    {
        received.push_back(info);
        return nullptr;
    }
    ZOLCommand* Edit(const ZOLISpecObject_var&, const ZOLString&, ZOLDlgEngBehavior, ZOLCommandMode) override
    {
        return nullptr;
    }

    static inline std::vector<ZOLHUXUIStateCmdInfo*> received;
};
const ZOLExtensionRow<NotingRunCommand> notingRow{"NotedType"};
const bool notingClass = ZOLFillDictionary::RegisterFunctionCreation("Noting", [] { return new NotingRunCommand; });

using Factory = WorkbenchTest;

TEST_F(Factory, HandsOnASharedInformationForEachDatumMode)
{
    ZOLHUXUICmdInfo byType("NotedType"), byClass, byNothing;
    byType.SetSelectorContextualItem("ItemPtCreate");
    byClass.SetClassName("Noting");
    byClass.SetInsertAfterCurrentFeatMode(true);
    for (const ZOLHUXUICmdInfo* info : {&byNothing, &byType, &byClass})
        ZOLStartCreationCommand(*info);
    for (const int datumMode : {1, 2}) {
        byClass.SetDatumMode(datumMode);
        ZOLStartCreationCommand(byClass);
    }

    const auto received = std::exchange(NotingRunCommand::received, {});
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0], received[1]);
    EXPECT_EQ(received[0]->GetDatumMode(), ZOLHUXUIStateCmdDatumMode::Off);
    EXPECT_EQ(received[0]->GetSelectorContextualItem(), "ItemPtCreate");
    EXPECT_TRUE(received[0]->GetInsertAfterCurrentFeatMode());
    EXPECT_EQ(received[2]->GetDatumMode(), ZOLHUXUIStateCmdDatumMode::On);
    EXPECT_EQ(received[3], nullptr);
}

TEST_F(Factory, IsAlsoReachedWithoutFeatureHandles)
{
    const ZOLIHUXUseUIFactory_var factory = ZOLIContainer::GetCurrent();
    const ZOLHUXUICmdInfo info(strHUXOffsetOpe);
    user.Do("create", [&] { factory->GetCreationCommand(&info, "Offset", 0, ZOLCommandMode::Normal); });
    user.Pick("Point.2");
    user.Ok();
    user.Do("edit", [&] { factory->GetEditionCommand(Feature("Offset.1"), "Offset", 0, ZOLCommandMode::Normal); });
    EXPECT_EQ(user.Text("Element"), "Point.2");

    EXPECT_EQ(factory->GetCreationCommand(nullptr, "Offset", 0, ZOLCommandMode::Normal), nullptr);
    EXPECT_EQ(factory->GetEditionCommand(nullptr, "Offset", 0, ZOLCommandMode::Normal), nullptr);
}

/// Takes over the edition of features named "Taken".
struct TakingServices : ZOLISurfacicUEServices
{
    bool CanEdit(ZOLPathElement* path) override { return path->Find<ZOLISpecObject>()->GetDisplayName() == "Taken"; }
    ZOLCommand* GetEditCommand(ZOLPathElement*) override { return new ZOLCommand("Taker", ZOLCommandMode::Normal); }
};

TEST_F(Factory, EditAdapterLetsTheServicesTakeAnElement)
{
    ZOLHUXUIEditAdapter adapter;
    ZOLIAlias_var(Feature("Line.1"))->SetAlias("Taken");
    const auto edit = [&](const char* name) { return adapter.Activate(ZOLPathTo(Feature(name).Get()).Get()); };

    ZOLFillDictionary::RegisterFunctionCreation("ZOLSurfacicUEServices", [] { return new TakingServices; });
    EXPECT_EQ(edit("Line.2"), nullptr);
    user.Do("edit", [&] { EXPECT_EQ(edit("Taken")->GetName(), "Taker"); });

    ZOLFillDictionary::RegisterFunctionCreation("ZOLSurfacicUEServices", [] { return nullptr; });
    EXPECT_EQ(edit("Taken"), nullptr);
}

} // namespace
