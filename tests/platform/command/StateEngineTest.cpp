/*
 * Checks a command built as a graph of dialog states, together with the undo and redo of its
 * steps. The fixture starts a TwoStates command and sends it notifications from a button without a
 * parent, which therefore fall to the active command. Changes to the model are judged by comparing
 * the printed document with the print taken before the command existed.
 */
#include "platform/command/ZOLCommandNotifications.h"
#include "platform/command/ZOLStateCommand.h"
#include "platform/command/host/ZOLEventLoop.h"
#include "platform/command/host/ZOLUndoRedo.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/model/host/ZOLDocument.h"
#include "tests/support/CleanTest.h"

ZOL_NOTIFICATION(Next);
ZOL_NOTIFICATION(Finish);

namespace {

/// Next goes from "first" to "second" and adds a set to the part; there, Finish ends the command.
class TwoStates : public ZOLStateCommand
{
public:
    explicit TwoStates(ZOLISpecObject_var part, ZOLCommandMode mode = ZOLCommandMode::Normal)
        : ZOLStateCommand("TwoStates", 0, mode), _Part(std::move(part))
    {}

    void BuildGraph() override
    {
        // The null sender accepts the notification from anyone; its class name is the filter.
        next->AcceptOnNotify(nullptr, Next::ClassName());
        finish->AcceptOnNotify(nullptr, Finish::ClassName());
        ZOLDialogState* first = GetInitialState("first");
        second = AddDialogState("second");
        first->AddDialogAgent(next);
        second->AddDialogAgent(finish);
        // The three functions do, undo and redo the step. Counting the last two lets a test see
        // that both ran.
        AddTransition(first, second, IsOutputSetCondition(next),
                      Action(&TwoStates::AddSet, &TwoStates::Count, &TwoStates::Count));
        // A null target ends the command. The lambda reads atFinish when the transition fires, so
        // a test may replace it after the graph is built.
        AddTransition(second, nullptr, IsOutputSetCondition(finish), {[this] { return atFinish(); }});
    }

    ZOLDialogAgent_var next = MakeComponent<ZOLDialogAgent>("next");
    ZOLDialogAgent_var finish = MakeComponent<ZOLDialogAgent>("finish");
    ZOLDialogState* second = nullptr;
    std::function<bool()> atFinish = [] { return true; };
    int undosAndRedos = 0;

private:
    bool AddSet(void*)
    {
        // Clears the agent's output, on which the transition's condition rests, so that it is not
        // still set when undo brings the first state back.
        next->InitializeAcquisition();
        return static_cast<bool>(ZOLCreateTool(_Part, ZOLToolKind::GeometricalSet));
    }

    // The incremented count is not zero, so it converts to true and reports success.
    bool Count(void*) { return ++undosAndRedos; }

    ZOLISpecObject_var _Part;
};

class StateEngine : public CleanTest
{
protected:
    // The members exist by now; settling starts the command and builds its graph, so that tests
    // find it in "first" with second already set.
    StateEngine() { ZOLEventLoop::Settle(); }
    // Commands are cancelled while the document they work on still exists.
    ~StateEngine() override { ZOLEventLoop::CancelAllCommands(); }

    template <class Notification>
    bool Send()
    {
        bool taken = false;
        // A whole event is played, so a command that ends because of the notification is gone when
        // Send returns.
        ZOLEventLoop::Dispatch([&] {
            Notification notification;
            taken = _Button.SendNotification(&_Button, &notification);
        });
        return taken;
    }

    std::string State() const { return command->GetCurrentState()->GetName().Std(); }

    ZOLDocument document;
    // Must stand between document and command: it needs the first and has to be taken before the
    // second can change anything.
    const std::string before = document.Print();
    ZOLSysWeakRef<TwoStates> command = new TwoStates(document.GetPart());

private:
    ZOLCommand _Button;
};

TEST_F(StateEngine, OnlyTheCurrentStateListensAndAFailingActionKeepsIt)
{
    EXPECT_FALSE(Send<Finish>());
    EXPECT_TRUE(Send<Next>());
    EXPECT_FALSE(Send<Next>());

    command->atFinish = [] { return false; };
    Send<Finish>();
    EXPECT_EQ(State(), "second");
}

TEST_F(StateEngine, EnterActionMayPassStraightOn)
{
    // Accepting finish on entry fulfils the next condition at once, so a single Next runs through
    // both states and ends the command.
    command->second->SetEnterAction({[this] {
        command->finish->Accept();
        return true;
    }});
    Send<Next>();
    EXPECT_FALSE(command);
}

TEST_F(StateEngine, GivingUpUndoesTheChanges)
{
    Send<Next>();
    EXPECT_NE(document.Print(), before);
    Send<ZOLNotifyCancel>();
    EXPECT_FALSE(command);
    EXPECT_EQ(document.Print(), before);
    EXPECT_FALSE(ZOLUndoRedo::CanUndo());
}

TEST_F(StateEngine, StepIsUndoneAndRedoneWithItsStateAndItsChanges)
{
    Send<Next>();
    const std::string after = document.Print();

    ZOLUndoRedo::Undo();
    EXPECT_EQ(State(), "first");
    EXPECT_EQ(document.Print(), before);
    EXPECT_FALSE(ZOLUndoRedo::CanUndo());

    ZOLUndoRedo::Redo();
    EXPECT_EQ(State(), "second");
    EXPECT_EQ(document.Print(), after);
    EXPECT_EQ(command->undosAndRedos, 2);
}

TEST_F(StateEngine, CommandAndTheOneItStartsAtItsEndAreUndoneTogether)
{
    // The pointer to the new command converts to true, so the transition succeeds. The first round
    // plays this command and the second its successor; a single undo must then take back the sets
    // of both.
    command->atFinish = [this] { return new TwoStates(document.GetPart(), ZOLCommandMode::FromSelection); };
    for (int round = 0; round < 2; ++round) {
        Send<Next>();
        Send<Finish>();
    }
    const std::string after = document.Print();

    ZOLUndoRedo::Undo();
    EXPECT_EQ(document.Print(), before);
    ZOLUndoRedo::Redo();
    EXPECT_EQ(document.Print(), after);
}

} // namespace
