/*
 * Checks how commands hand notifications up their tree, stack on one another, end, time out and
 * find their texts. The tests share one string, story: each Narrator appends a sentence when the
 * host activates, suspends or cancels it, and callbacks append words of their own, so one
 * comparison checks both what happened and in which order. Nothing runs by itself: Settle lets
 * waiting commands start, Dispatch plays one whole event, and AdvanceClock moves the time. What is
 * to be destroyed later goes at the end of a Dispatch, so tests look for it after that call.
 */
#include "platform/command/ZOLApplication.h"
#include "platform/command/ZOLCleaner.h"
#include "platform/command/ZOLCommand.h"
#include "platform/command/ZOLCommandNotifications.h"
#include "platform/command/host/ZOLEventLoop.h"
#include "platform/core/ZOLError.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "tests/support/CleanTest.h"

#include <filesystem>

ZOL_NOTIFICATION(Ping);

namespace {

using ZOLEventLoop::Dispatch;

/// Writes what the host tells it into a story.
class Narrator : public ZOLCommand
{
public:
    Narrator(const char* name, ZOLCommandMode mode, std::string& story) : ZOLCommand(name, mode), _Story(story) {}

    StatusChange Activate(ZOLCommand*, ZOLNotification* why) override
    {
        // One method serves both the first start and the return from waiting; the type inside the
        // notification is what tells them apart.
        const auto type = ZOLSysDynamicCast<ZOLStateActivateNotification>(why)->GetType();
        return Tell(type == ZOLStateActivateNotification::Type::Begin ? "begins" : "resumes");
    }

    StatusChange Desactivate(ZOLCommand*, ZOLNotification*) override { return Tell("waits"); }

    StatusChange Cancel(ZOLCommand*, ZOLNotification* why) override
    {
        const auto type = ZOLSysDynamicCast<ZOLStateCancelNotification>(why)->GetType();
        // Delayed destruction of a command counts as End, while cancelling or replacing it gives
        // "aborts".
        return Tell(type == ZOLStateCancelNotification::Type::End ? "ends" : "aborts");
    }

private:
    StatusChange Tell(const char* what)
    {
        // The space after the full stop belongs to the expected stories, which end with one too.
        _Story += GetName().Std() + " " + what + ". ";
        return StatusChange::Completed;
    }

    // Held by reference, so the string must outlive the command, which writes to it even while
    // being cancelled.
    std::string& _Story;
};

class Greeter : public ZOLCommand
{
    // The first argument names the catalogue, which need not be the class name: Greeter reads
    // Greetings.catalog.
    ZOL_DECLARE_RESOURCE(Greetings, ZOLCommand);
};

/// Written as a command library would, which forgot to install its catalogue.
class Stranger : public Greeter
{
    ZOL_DECLARE_RESOURCE(StrangerCommand, Greeter);
};

/// Its texts are its own, or else those of the bases.
class Heir : public Stranger
{
    ZOL_DECLARE_RESOURCE(Greetings, Stranger);
};

class CommandTree : public CleanTest
{
protected:
    // A destructor's body runs before the members go, so Narrators that are still alive can write
    // their last words into story.
    ~CommandTree() override { ZOLEventLoop::CancelAllCommands(); }

    ZOLCommand* Start(const char* name, ZOLCommandMode mode)
    {
        ZOLCommand* command = new Narrator(name, mode, story);
        // A new command begins only when the loop settles; without this, its "begins" would be
        // missing when the caller goes on.
        ZOLEventLoop::Settle();
        return command;
    }

    std::string story;
    Ping ping;
};

TEST_F(CommandTree, NotificationClimbsUntilItIsTaken)
{
    ZOLCommand root, panel(&root), button(&panel), other(&panel);
    // A null sender matches any sender, while the panel listens to button alone. So the ping of
    // button stops at panel, and that of other passes panel and reaches root.
    root.AddAnalyseNotificationCB(nullptr, &ping, [&](ZOLCommand*, ZOLNotification*) { story += "root "; });
    panel.AddAnalyseNotificationCB(&button, &ping, [&](ZOLCommand*, ZOLNotification*) { story += "panel "; });

    button.SendNotification(&button, &ping);
    other.SendNotification(&other, &ping);
    EXPECT_EQ(story, "panel root ");

    ZOLNotification unwanted;
    EXPECT_FALSE(button.SendNotification(&button, &unwanted));
}

TEST_F(CommandTree, WhatNobodyTakesGoesToTheActiveCommandUnlessItBelongsToAWaitingOne)
{
    // A is the parent of ofWaiting and starts to wait when B begins. The ping of stray, which has
    // no parent, falls to B; that of ofWaiting ends unanswered at A although B would take it.
    ZOLCommand stray, ofWaiting(Start("A", ZOLCommandMode::Normal));
    Start("B", ZOLCommandMode::FromSelection)->AddAnalyseNotificationCB(nullptr, &ping, [](auto, auto) {});

    EXPECT_TRUE(stray.SendNotification(&stray, &ping));
    EXPECT_FALSE(ofWaiting.SendNotification(&ofWaiting, &ping));
}

TEST_F(CommandTree, CallbackMayRemoveItselfItsSenderAndItsTaker)
{
    auto taker = MakeComponent<ZOLCommand>();
    auto sender = MakeComponent<ZOLCommand>(taker.Get());
    ZOLCallback callback = 0;
    // The lambda captures callback by reference because its value is known only once this call
    // returns. It must remove the callback while taker still exists, hence the order of its three
    // steps.
    callback = taker->AddAnalyseNotificationCB(sender.Get(), &ping, [&](ZOLCommand*, ZOLNotification*) {
        taker->RemoveAnalyseNotificationCB(callback);
        sender = nullptr;
        taker = nullptr;
    });
    EXPECT_TRUE(sender->SendNotification(taker.Get(), &ping));
}

TEST_F(CommandTree, DestructionAndCleanerWaitForTheEndOfTheEventEvenAFailedOne)
{
    // Weak references own nothing and turn false when their object dies, so they can be tested
    // after the event.
    const ZOLSysWeakRef<ZOLCommand> command = new ZOLCommand;
    const ZOLSysWeakRef<ZOLNotification> notification = new Ping;
    const auto event = [&] {
        command->RequestDelayedDestruction();
        // Asking twice must still destroy the command once.
        command->RequestDelayedDestruction();
        ZOLCleaner::DeleteOnTransactionEnd(notification.Get());
        // Settling inside an event must not clean up early; both objects are still there on the
        // next line.
        ZOLEventLoop::Settle();
        EXPECT_TRUE(command && notification);
        ZOLError::Raise("trouble");
    };
    EXPECT_TRUE(Contains(ErrorOf([&] { Dispatch(event); }), "trouble"));
    EXPECT_FALSE(command || notification);
}

TEST_F(CommandTree, CommandsStackResumeAndReplaceEachOther)
{
    ZOLCommand* first = Start("A", ZOLCommandMode::Normal);
    ZOLCommand* second = Start("B", ZOLCommandMode::FromSelection);
    EXPECT_EQ(second->GetCallingCommand(), first);
    Dispatch([&] { second->RequestDelayedDestruction(); });
    EXPECT_EQ(std::exchange(story, ""), "A begins. A waits. B begins. B ends. A resumes. ");

    // C is FromSelection and puts A to wait. D is Normal and clears the whole stack from the top,
    // C and then A, before it begins.
    Start("C", ZOLCommandMode::FromSelection);
    Start("D", ZOLCommandMode::Normal);
    ZOLEventLoop::CancelActiveCommand();
    EXPECT_EQ(story, "A waits. C begins. C aborts. A aborts. D begins. D aborts. ");
}

TEST_F(CommandTree, TimeOutsFireOnceInOrderUnlessRemovedOrOrphaned)
{
    ZOLCommand owner;
    // Registered first but due at 400, after "early" at 100. It registers its successor while
    // firing, which makes that one due at 800, just beyond the first advance to 799.
    ZOLApplication::AddTimeOut(400, &owner, [&] {
        story += "late ";
        ZOLApplication::AddTimeOut(400, &owner, [&] { story += "again "; });
    });
    ZOLApplication::AddTimeOut(100, &owner, [&] { story += "early "; });
    ZOLApplication::AddTimeOut(200, &owner, [&] { story += "removed "; });
    // A time-out is identified by its delay together with its owner.
    ZOLApplication::RemoveTimeOut(200, &owner);
    // The temporary owner dies at the end of this statement, which must silence its time-out.
    ZOLApplication::AddTimeOut(50, MakeComponent<ZOLCommand>().Get(), [&] { story += "orphan "; });

    ZOLEventLoop::AdvanceClock(799);
    EXPECT_EQ(story, "early late ");
    ZOLEventLoop::AdvanceClock(1000);
    EXPECT_EQ(story, "early late again ");
}

TEST_F(CommandTree, ACatalogueThatIsNotFoundIsReportedOnceWithTheFoldersSearched)
{
    EXPECT_EQ(MakeComponent<Heir>()->FindResource("Prompt"), "");
    EXPECT_EQ(TakeLog(), std::vector<std::string>()) << "the catalogue of a base may be missing";

    const ZOLVar<Stranger> stranger = MakeComponent<Stranger>();
    // The second round shows that the missing catalogue is not reported again. Late.Advice still
    // comes from the catalogue of Greeter, the base.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(stranger->FindResource("Late.Advice"), "Come earlier.");
        EXPECT_EQ(stranger->FindResource("Prompt"), "");
    }

    const std::vector<std::string> log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    const std::string folder = std::filesystem::path(ZOLResources::Find("Greetings.catalog")).parent_path();
    EXPECT_PRED2(Contains, log[0], "StrangerCommand.catalog");
    EXPECT_PRED2(Contains, log[0], folder);
}

} // namespace
