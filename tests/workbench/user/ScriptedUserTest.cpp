/*
 * Checks the scripted user itself: that it acts on the control a person would reach, and refuses
 * what a person could not do. The tests open small windows or a blocking box, act through the
 * fixture's user, and read back the text, the answers or the words of the refusal. The first test
 * pins the built-in part's geometry.
 */
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "tests/support/WorkbenchTest.h"

namespace {

using ScriptedUser = WorkbenchTest;

// Only a Refusal becomes text; another exception passes through and fails the test. An action that
// succeeds gives "not refused", which matches none of the expected words.
std::string RefusalOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
    return "not refused";
}

/// A window with an editor "Value" in each of its frames "Left" and "Right".
ZOLDlgDialog* OpenPanel(const char* name)
{
    auto* panel = new ZOLDlgDialog(nullptr, name);
    for (const char* frame : {"Left", "Right"})
        new ZOLDlgEditor(new ZOLDlgFrame(panel, frame), "Value");
    panel->SetVisibility(Visibility::Shown);
    return panel;
}

TEST_F(ScriptedUser, FindsTheBuiltInPartAsItIsDescribed)
{
    EXPECT_TRUE(IsNear(PositionOf(Feature("Point.4")), {0, 40, 30}));
    EXPECT_TRUE(IsNear(EndsOf(Feature("Line.2")).second, {60, 40, 0}));
    EXPECT_TRUE(IsNear(LengthOf(Feature("Line.3")), 80));
    EXPECT_TRUE(IsNear(EndsOf(Feature("Arc.1")).first, {5, -30, 0}));
    EXPECT_TRUE(Feature("Plane.1")->GetBody() && Feature("Cylinder.1")->GetBody());
    EXPECT_EQ(RefusalOf([&] { user.Undo(); }), "there is nothing to undo");
}

TEST_F(ScriptedUser, TakesTheShownControlOfTheNewestWindow)
{
    OpenPanel("Older");
    // With Newer/Left hidden, the bare name "Value" has to resolve to Newer/Right, while the path
    // "Older/Left" still reaches the window behind.
    OpenPanel("Newer")->FindControl("Left")->SetVisibility(Visibility::Hidden);

    user.Type("Value", "first");
    user.Type("Older/Left", "second");

    EXPECT_EQ(user.Text("Newer/Right/Value"), "first");
    EXPECT_EQ(user.Text("Older/Left/Value"), "second");
    EXPECT_EQ(user.Text("Older/Right/Value"), "");
}

TEST_F(ScriptedUser, RefusesWhatAPersonCouldNotDo)
{
    ZOLDlgDialog* panel = OpenPanel("Panel");
    panel->FindControl("Left")->SetVisibility(Visibility::Hidden);
    // The state is set on the frames, not on the editors, so the refusals below show that a
    // control is judged by its parents too.
    panel->FindControl("Right")->SetSensitivity(Sensitivity::Off);

    EXPECT_TRUE(Contains(RefusalOf([&] { user.Type("Left/Value", "1"); }), "not shown"));
    EXPECT_TRUE(Contains(RefusalOf([&] { user.Type("Right/Value", "1"); }), "insensitive"));
    EXPECT_TRUE(Contains(RefusalOf([&] { user.Click("Nowhere"); }), "no control"));
    EXPECT_TRUE(Contains(RefusalOf([&] { user.Pick("Point.99"); }), "no feature"));
    EXPECT_TRUE(Contains(RefusalOf([&] { user.Start("Nothing"); }), "no command"));

    (new ZOLDlgDialog(nullptr, "Question", ZOLDlgWindow::kModal))->SetVisibility(Visibility::Shown);
    EXPECT_TRUE(Contains(RefusalOf([&] { user.Pick("Point.1"); }), "waits for an answer"));
    EXPECT_TRUE(Contains(RefusalOf([&] { user.ClickAt(ZOLMathO); }), "waits for an answer"));
}

TEST_F(ScriptedUser, AnswersABlockingBoxAsDecidedBefore)
{
    auto* box = new ZOLDlgNotify(nullptr, "Box", ZOLDlgNotify::kOkCancel);
    std::vector<int> answers;
    user.WillAnswer("Cancel");
    for (const char* question : {"First?", "Second?"})
        user.Do("Ask", [&] { answers.push_back(box->DisplayBlocked(question, "Title")); });

    // The one decided answer serves "First?" and is then used up, so "Second?" gets OK.
    EXPECT_EQ(answers, (std::vector{ZOLDlgNotify::kAnswerCancel, ZOLDlgNotify::kAnswerOk}));
    EXPECT_EQ(user.TakeMessages(), (std::vector<std::string>{"First?", "Second?"}));
}

} // namespace
