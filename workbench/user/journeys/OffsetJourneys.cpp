/*
 * Plays the Offset command through a simulated user and checks what the panel, the viewer, the
 * journal and the part show. Each scenario is a function taking a User, paired with a name in a
 * constant Journey. The scenarios fill the panel, preview or confirm, then compare feature
 * positions with worked-out numbers, and several compare printed snapshots of the workbench to
 * prove that undo or cancel leaves nothing behind. The expected numbers rest on the starting part,
 * where Plane.1 lies at height 50 and Point.3 at (60, 40, 0).
 */
#include "workbench/user/Journey.h"

#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/commands/host/ZOLRecording.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

namespace {

/// The height of a horizontal plane.
double HeightOf(User& user, std::string_view plane)
{
    ZOLMathPoint middle;
    ZOLMathDirection normal;
    // The up-to-date test comes first, so that the height of a plane whose update is still due or
    // has failed is not taken for a result.
    CHECK(user.Feature(plane)->IsUpToDate() && Succeeded(ZOLHUXGetNormale(user.Feature(plane), middle, normal)));
    return middle.GetZ();
}

/// The error windows that are shown, which the user would have to answer one by one.
long OpenReports()
{
    // The cast gives null for windows of other kinds, which are then not counted; a report that
    // exists but is hidden does not count either.
    return std::ranges::count_if(ZOLDialogHost::GetWindows(), [](const ZOLDlgWindow* window) {
        return ZOLSysDynamicCast<ZOLHUXUIPanelError>(window) && window->GetVisibility() == Visibility::Shown;
    });
}

// Leaves the panel open and unconfirmed: the caller decides whether OK, a repetition or a preview
// comes next.
void FillPanel(User& user, std::string_view element, std::string_view length)
{
    user.Start("Offset");
    user.Pick(element);
    user.Type("Length", length);
}

void CreateOffset(User& user)
{
    // The recorder has to exist before the command starts, as its lines are compared with the
    // whole journal of this one offset.
    const ZOLJournalRecorder journal;
    const std::string before = user.GetWorkbench().Print();
    user.Start("Offset");
    CHECK(!user.IsEnabled("OK"));
    CheckEqual(user.Prompt(), "Select a point, a plane or a surface");
    user.Pick("Plane.1");
    CheckEqual(user.Prompt(), "Type the length and press OK, or select another element");
    user.Type("Length", "20mm");
    // The height is read after a preview and before OK, so it shows that the preview alone builds
    // the offset: 50 + 20 = 70.
    user.Preview();
    CHECK(IsNear(HeightOf(user, "Offset.1"), 70));
    CheckEqual(user.ViewerTexts(), {"Offset=20mm"});
    user.Ok();

    CHECK(user.ViewerTexts().empty());
    CheckEqual(user.CommandCount(), 0);
    // The new feature must hang under the part's current tool, not just anywhere in the tree.
    CHECK(user.Feature("Offset.1")->GetFather() == ZOLIPrtPart_var(user.GetWorkbench().Part())->GetCurrentTool());
    CheckEqual(journal.lines, {"Offset.1 = Offset(Plane.1, 20mm)"});

    // Taken before the undo, so that the redo can be held against the exact state that OK left. A
    // single undo has to take back the whole command.
    const std::string after = user.GetWorkbench().Print();
    user.Undo();
    CheckEqual(user.GetWorkbench().Print(), before);
    user.Redo();
    CheckEqual(user.GetWorkbench().Print(), after);
    CHECK(IsNear(HeightOf(user, "Offset.1"), 70));
}
const Journey createOffset{"create-offset", CreateOffset};

void EditAndCancel(User& user)
{
    FillPanel(user, "Point.3", "20mm");
    user.Ok();
    // The snapshot is taken once the offset exists, so Cancel must bring back the 20mm offset and
    // not the empty start.
    const std::string before = user.GetWorkbench().Print();

    user.Edit("Offset.1");
    CheckEqual(user.Text("Element"), "Point.3");
    CheckEqual(user.Prompt(), "Type the length and press OK, or select another element");
    user.Type("Length", "45mm");
    user.Preview();
    // Point.3 has height 0, so the preview puts the offset at 45. The part really changes here,
    // which is what gives Cancel something to take back.
    CHECK(IsNear(PositionOf(user.Feature("Offset.1")), {60, 40, 45}));
    user.Cancel();

    CheckEqual(user.GetWorkbench().Print(), before);
    CHECK(IsNear(PositionOf(user.Feature("Offset.1")), {60, 40, 20}));
}
const Journey editAndCancel{"edit-and-cancel", EditAndCancel};

void RefusedLength(User& user)
{
    user.Start("Offset");
    user.Pick("Point.3");
    // The field that refused is marked with the reason as long as the prompt tells it.
    const auto refusal = [&] { return user.Control("Length").GetActionTarget()->Describe().refusal.Std(); };
    for (const auto& [typed, why] :
         {std::pair{"10mm5", "is not a length"}, {"5deg", "is an angle, and Offset takes a length"}}) {
        user.Type("Length", typed);
        // No length has been accepted yet, so after both refusals the field goes back to the 10mm
        // it opened with.
        CheckEqual(user.Text("Length"), "10mm");
        CHECK(AnyContains({user.Notice()}, why));
        CheckEqual(refusal(), user.Notice());
    }
    // An accepted length has to clear both the prompt's notice and the mark on the field.
    user.Type("Length", "25mm");
    CHECK(user.Notice().empty() && refusal().empty());
    user.Ok();
    CHECK(IsNear(PositionOf(user.Feature("Offset.1")), {60, 40, 25}));
}
const Journey refusedLength{"refused-length", RefusedLength};

void RepeatAfterOk(User& user)
{
    const std::string before = user.GetWorkbench().Print();
    FillPanel(user, "Plane.1", "8mm");
    user.Click("CheckRepeat");
    user.Ok();
    // With the repeat box checked, OK does not bring the count to 0: a second command asks for the
    // number of instances.
    CheckEqual(user.CommandCount(), 2);
    // The offset is done, and its panel does not wait in sight for the repetition.
    CHECK(!user.IsShown("Element"));

    user.Type("InstanceCount", "2");
    user.Ok();
    CheckEqual(user.CommandCount(), 0);
    // The repetition adds two offsets to the first, each 8 above the last: Offset.1 at 58,
    // Offset.2 at 66, Offset.3 at 74.
    CHECK(IsNear(HeightOf(user, "Offset.2"), 66) && IsNear(HeightOf(user, "Offset.3"), 74));
    CHECK(!user.HasFeature("Offset.4"));

    // One undo takes back the offset together with its repetitions, although two panels were
    // confirmed.
    user.Undo();
    CheckEqual(user.GetWorkbench().Print(), before);
}
const Journey repeatAfterOk{"repeat-after-ok", RepeatAfterOk};

void OrientationQuestion(User& user)
{
    // This becomes Plane.2. As its normal points down, moving Offset.1 onto it turns the offset
    // over, and that is what raises the question about Offset.2.
    const ZOLMathPlane facingDown({30, 20, -20}, -ZOLMathK);
    user.GetWorkbench().Add(QuillonServices::GetCurrentHUXFactory()->CreatePlane(facingDown));
    FillPanel(user, "Plane.1", "10mm");
    user.Ok();
    FillPanel(user, "Offset.1", "5mm");
    user.Ok();

    // On the new plane Offset.1 lies at -30 and faces down; Offset.2 follows whichever way it ends up facing.
    for (const auto& [answer, height] : {std::pair{"OK", -25.0}, {"Apply", -35.0}}) {
        user.Edit("Offset.1");
        user.Pick("Plane.2");
        user.Ok();
        CHECK(user.IsShown("OrientsPanel"));
        user.Click(answer);

        CheckEqual(user.CommandCount(), 0);
        // Offset.1 goes 10 down from -20 to -30 under either answer. Offset.2 stands 5 from it,
        // above at -25 after OK and below at -35 after Apply.
        CHECK(IsNear(HeightOf(user, "Offset.1"), -30) && IsNear(HeightOf(user, "Offset.2"), height));
        // Puts Offset.1 back on Plane.1, so that the second answer starts from the same part: 50 +
        // 10 + 5 = 65.
        user.Undo();
        CHECK(IsNear(HeightOf(user, "Offset.2"), 65));
    }
}
const Journey orientationQuestion{"orientation-question", OrientationQuestion};

void UpdateFails(User& user)
{
    FillPanel(user, "Cylinder.1", "-30mm");
    user.Ok();
    CHECK(AnyContains({user.Message()}, "as large as the radius"));
    user.Answer("OK");
    // The failed update keeps the command open, so the length can be corrected in the same panel.
    CheckEqual(user.CommandCount(), 1);

    // A later failure replaces the report, and an update that succeeds closes it.
    for (const char* tried : {"-25mm", "-40mm"}) {
        user.Type("Length", tried);
        user.Preview();
        // The first failure opens a report again after the answered one; the second must still
        // leave one, not two.
        CheckEqual(OpenReports(), 1);
    }
    user.Type("Length", "8mm");
    user.Preview();
    CheckEqual(OpenReports(), 0);
    user.Ok();
    CheckEqual(user.CommandCount(), 0);
    CHECK(user.Feature("Offset.1")->IsUpToDate() && user.Message().empty());
}
const Journey updateFails{"update-fails", UpdateFails};

} // namespace
