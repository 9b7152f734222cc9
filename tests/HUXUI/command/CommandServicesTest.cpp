/*
 * Checks the services that a running command offers (messages, notification, cancelling,
 * dimensions, colours, undo), then the factory and the edit adapter through which commands are
 * started. A test usually creates or edits through the fixture, calls the service directly and
 * reads the effect back from the user, the printed workbench or the log. The factory tests
 * register small classes by type or class name and look at what reaches them. The list of received
 * pointers is static, so the tests that read it also empty it.
 */
#include "tests/HUXUI/command/ProbeCommand.h"

#include "command/ZOLGuiNLSMessage.h"
#include "command/ZOLHUXUIEditAdapter.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIMfResults.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/commands/ZOLIHUXUIFactory.h"
#include "platform/shapedesign/commands/ZOLISurfacicUEServices.h"
#include "platform/shapedesign/features/ZOLHUXFeatureTypes.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"

namespace {

using CommandServices = ProbeTest;

TEST_F(CommandServices, MessageIsLookedUpThroughTheFathersAndFallsBack)
{
    // The field's father is the frame, and the frame is built on the created command, so a key can
    // be looked up at more than one level. With a blank agent name the title comes out as the
    // command's, "Message from Probing".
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
    // The same list goes to each row, though only the text of TooLong shows its value. A row that
    // falls back to the general text still has to return kOk.
    const ZOLListValZOLUnicodeString parameters{"3m"};
    for (const auto& [key, agent, title, text] : cases) {
        ZOLGuiNLSMessage message;
        EXPECT_EQ(message.Build(&field, key, &parameters, agent), kOk);
        EXPECT_EQ(message.GetTitle(), title);
        EXPECT_EQ(message.GetMessageW(), text);
    }
    EXPECT_EQ(ZOLGuiNLSMessage().GetDiagnostic(), general);
    EXPECT_TRUE(Failed(ZOLGuiNLSMessage().Build(nullptr, "Done", nullptr, " ")));
}

TEST_F(CommandServices, NotifyBlocksForAnAnswerAndFlushesTheError)
{
    ProbeCommand& command = Create();
    ZOLError* error = new ZOLGuiInputError("HUXUIINPUT_ERR_4550", "ZOLGuiInputError");
    // The answer has to be queued before the call, which does not return until it is answered. The
    // error is passed by reference and comes back null, so the caller must neither use nor delete
    // it afterwards.
    user.WillAnswer("Cancel");
    EXPECT_EQ(command.ZOLHUXUINotify(error, ZOLDlgNotify::kOkCancel), ZOLDlgNotify::kAnswerCancel);
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(command.ZOLHUXUINotify(kOk, 0), 0);

    ZOLError failure;
    failure.SetDiagnosticText("Out of ink.");
    command.ZOLHUXUINotify(ZOLError::GetReturn(ReturnKind::FromError, &failure), 0);
    command.ZOLHUXUINotify("Done", 0, "Probe");
    // Four notifications leave three messages, since kOk with no flags returns 0 without showing
    // anything. The size is asserted first because the lines below index the list.
    const std::vector<std::string> messages = user.TakeMessages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_TRUE(Contains(messages[0], "No datum was created.\nThe result could not"));
    EXPECT_TRUE(Contains(messages[1], "Out of ink."));
    EXPECT_EQ(messages[2], "All done.");
}

TEST_F(CommandServices, RequestCancelTellsWhyAndUndoesTheCommand)
{
    const std::string before = workbench.Print();
    ZOLError* error = new ZOLError;
    error->SetDiagnosticText("Out of ink.");
    // Three ways to give up: with a message key, with an error, and with a success status. Each
    // runs on a fresh command that has already inserted an offset, so there is something to undo.
    // The last one cancels without a word, hence two messages at the end.
    const std::function<bool(ProbeCommand&)> requests[] = {
        [](ProbeCommand& command) { return command.ZOLHUXUIRequestCancel("Done", nullptr); },
        [&](ProbeCommand& command) { return command.ZOLHUXUIRequestCancel(error); },
        [](ProbeCommand& command) { return command.ZOLHUXUIRequestCancel(kOk); },
    };
    for (const auto& request : requests) {
        ProbeCommand& command = Create();
        command.InsertInCurrentContext(NewOffset("Point.1"), nullptr, false);
        user.Do("give up", [&] { EXPECT_TRUE(request(command)); });
        EXPECT_EQ(user.CommandCount(), 0);
        EXPECT_EQ(workbench.Print(), before);
    }
    EXPECT_EQ(user.TakeMessages(), (std::vector<std::string>{"All done.", "Out of ink."}));
}

TEST_F(CommandServices, DimensionsAreShownWithThePresentValuesUnlessTheCommandHasNone)
{
    const ZOLISpecObject_var offset = workbench.Add(NewOffset("Point.1", 12));
    ProbeCommand& command = Edit(offset);
    command.UpdateDim();
    EXPECT_EQ(ZOLIDimVisualization_var(offset)->GetDimensionTexts(), ZOLListValZOLUnicodeString{"Offset=12mm"});
    // The order matters: the pass with false shows the dimensions, so the pass with true proves
    // that they are taken away again and not merely left unshown.
    for (const bool none : {false, true}) {
        command._NoDimensions = none;
        command.AppendDimensions(nullptr);
        EXPECT_EQ(ZOLIModelEvents_var(offset)->AreDimensionsShown(), !none);
    }
}

TEST_F(CommandServices, AnswerForTheCloudModeAndTheObsoleteCheck)
{
    ProbeCommand& command = Create();
    for (const auto mode : {ShapeFeatureMode::On, ShapeFeatureMode::Cloud, ShapeFeatureMode::Off}) {
        info.SetShapeFeatureMode(mode);
        EXPECT_EQ(command.IsCloudFeatureModeOn(), mode == ShapeFeatureMode::Cloud);
    }
    EXPECT_EQ(command.CheckOrientations(), 0);
    EXPECT_TRUE(Contains(TakeLog().at(0), "CheckOrientations: methode depreciee"));
    EXPECT_FALSE(Edit(Feature("Line.1")).IsCloudFeatureModeOn());
}

/// A pick of a cell that one feature made and another has taken over.
struct InheritedCell : ZOLIBRepAccess
{
    InheritedCell(ZOLISpecObject_var initial, ZOLISpecObject_var last) : initial(initial), last(last) {}
    ZOLISpecObject_var GetLastFeature() const override { return last; }
    ZOLISpecObject_var GetInitialFeature() const override { return initial; }
    ZOLCell* GetCell() const override { return nullptr; }
    bool IsOfKind(ZOLBRepKind) const override { return false; }

    ZOLISpecObject_var initial, last;
};

TEST_F(CommandServices, CellThatTheEditedBodyInheritsIsNamedAfterItsFirstResult)
{
    const ZOLISpecObject_var body = Feature("PartBody");
    ZOLIPrtPart_var(workbench.Part())->SetCurrentFeature(body);
    const ZOLISpecObject_var first = NewOffset("Plane.1");
    ZOLInsertInTool(first, body);
    ProbeCommand& command = Edit(body);

    // Each call wraps the pair in a new path, gives it to the agent and runs the check, which
    // answers through the support left in the agent's behaviour.
    const auto supportFor = [&](const ZOLISpecObject_var& initial, const ZOLISpecObject_var& last) {
        const auto path = MakeComponent<ZOLPathElement>(MakeComponent<InheritedCell>(initial, last).Get());
        command.agent->SetValue(path.Get());
        EXPECT_TRUE(command.IsAValidFeatBrepForPart(command.agent.Get(), nullptr));
        return command.agent->GetAgentBehavior().support;
    };
    // A support is named only when the edited body is the last feature and another one made the
    // cell. The other two pairs give null, which also shows that the support from the first call
    // does not linger.
    EXPECT_EQ(supportFor(first, body), first);
    EXPECT_EQ(supportFor(body, body), nullptr);
    EXPECT_EQ(supportFor(first, first), nullptr);
    EXPECT_TRUE(command.IsAValidFeatBrepForPart(nullptr, nullptr));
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
    // Components outside 0 to 255 are refused and change nothing: the colour read below is still
    // the first one, where 255, 128 and 0 give FF, 80 and 00.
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
    // The step is registered while Length holds 15mm, so Undo can return to that value once 25mm
    // is typed. The cast is unchecked and relies on a state command being active.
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

    // The viewer subscribes after OK, so redraws during the creation are not counted. One redraw
    // for Undo and one for Redo make the two.
    ZOLEventSubscriber viewer;
    int redraws = 0;
    viewer.AddCallback(sketch.Get(), "ZOLModifyShowAttribut", [&](ZOLNotification*) { ++redraws; });
    user.Undo();
    user.Redo();
    EXPECT_EQ(redraws, 2);
}

TEST_F(CommandServices, OrientationQuestionMadeByNameHasNothingToInvert)
{
    const std::string before = workbench.Print();
    EXPECT_TRUE(ZOLEventLoop::StartCommandByName("ZOLHUXUIOrients"));
    user.Click("OrientsPanel/OK");
    EXPECT_EQ(user.CommandCount(), 0);
    EXPECT_EQ(workbench.Print(), before);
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

    // Static because the instances are made through the registrations below and the tests hold
    // none of them. Whoever reads the list must empty it, or its entries count in the next test.
    static inline std::vector<ZOLHUXUIStateCmdInfo*> received;
};
// One class, two routes: this row is found by feature type, the registration below by class name.
// Both are made before the tests run.
const ZOLExtensionRow<NotingRunCommand> notingRow{"NotedType"};
const bool notingClass = ZOLFillDictionary::RegisterFunctionCreation("Noting", [] { return new NotingRunCommand; });

using Factory = WorkbenchTest;

TEST_F(Factory, HandsOnASharedInformationForEachDatumMode)
{
    ZOLHUXUICmdInfo byType("NotedType"), byClass, byNothing;
    byType.SetSelectorContextualItem("ItemPtCreate");
    byType.SetClassName("NeverAsked");
    byClass.SetClassName("Noting");
    byClass.SetContextualFeaturesAggregMode(1);
    byClass.SetInsertAfterCurrentFeatMode(true);
    // In this order byNothing reaches no run command, byType gives entry 0 and byClass entry 1.
    // byType is found by its type, although its class name is registered nowhere here. The two
    // datum modes below add entries 2 and 3.
    for (const ZOLHUXUICmdInfo* info : {&byNothing, &byType, &byClass})
        ZOLStartCreationCommand(*info);
    for (const int datumMode : {1, 2}) {
        byClass.SetDatumMode(datumMode);
        ZOLStartCreationCommand(byClass);
    }

    const auto received = std::exchange(NotingRunCommand::received, {});
    ASSERT_EQ(received.size(), 4u);
    // Both starts hand on the same object. It keeps the contextual item from byType, which byClass
    // leaves unset, and has the aggregation and insertion modes from byClass. Datum mode 1 brings
    // another setting, On, while mode 2 brings null, so a run command must be ready for a null
    // pointer.
    EXPECT_EQ(received[0], received[1]);
    EXPECT_EQ(received[0]->GetDatumMode(), ZOLHUXUIStateCmdDatumMode::Off);
    EXPECT_EQ(received[0]->GetSelectorContextualItem(), "ItemPtCreate");
    EXPECT_EQ(received[0]->GetContextualAgregMode(), ZOLHUXUIStateCmdContextualBehavior::Aggregated);
    EXPECT_TRUE(received[0]->GetInsertAfterCurrentFeatMode());
    EXPECT_EQ(received[2]->GetDatumMode(), ZOLHUXUIStateCmdDatumMode::On);
    EXPECT_EQ(received[3], nullptr);
}

TEST_F(Factory, MakesTheWorkingPartTheWorkingPath)
{
    ZOLHUXUICmdInfo info("NotedType");
    // The part is the second element, so the check below shows that the whole path reaches the
    // editor and not just the part.
    info.SetWorkingPart(MakeComponent<ZOLPathElement>(
        std::vector<ZOLBaseUnknown_var>{MakeComponent<ZOLBaseUnknown>(), workbench.Part()}));
    ZOLStartCreationCommand(info);
    EXPECT_EQ(std::exchange(NotingRunCommand::received, {}).size(), 1u);
    EXPECT_TRUE(workbench.Editor().GetWorkingPath()->IsSameAs(*info.GetWorkingPart()));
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

    // Registered after the adapter was made, and replaced further down, so the adapter has to look
    // the services up when it is activated. A function that makes no services is a valid case: the
    // element is not taken and the result is null.
    ZOLFillDictionary::RegisterFunctionCreation("ZOLSurfacicUEServices", [] { return new TakingServices; });
    EXPECT_EQ(edit("Line.2"), nullptr);
    user.Do("edit", [&] { EXPECT_EQ(edit("Taken")->GetName(), "Taker"); });

    ZOLFillDictionary::RegisterFunctionCreation("ZOLSurfacicUEServices", [] { return nullptr; });
    EXPECT_EQ(edit("Taken"), nullptr);
}

} // namespace
