// The container announces each change of a feature of the part, which the views of the part follow.

#include "platform/core/ZOLEventSubscriber.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/model/ZOLIUpdateError.h"
#include "platform/model/ZOLIVisProperties.h"
#include "platform/model/host/ZOLDocument.h"
#include "tests/support/CleanTest.h"

#include <set>

namespace {

// Has no build function, so its features carry no geometry and an update of one simply succeeds.
const ZOLFeatureType noteType({.name = "TestNote", .stem = "Note"});

class ChangeNotices : public CleanTest
{
protected:
    ChangeNotices()
    {
        listener->AddCallback(document.GetContainer().GetImpl(), ZOLIContainer::ChangeEvent(),
                              [this](ZOLNotification* notification) {
                                  const auto* event = ZOLSysDynamicCast<ZOLModelEvent>(notification);
                                  // A notice that is not a model event is kept as null instead of
                                  // being dropped, so the test for silence below catches it too.
                                  // The pointers are compared and never followed.
                                  heard.insert(event ? event->GetObject().Get() : nullptr);
                              });
    }

    // Made outside a step and not yet in the set, so putting it there is a change the tests can
    // make and undo.
    ZOLFeature_var MakeNote() const { return noteType.Create(document.GetContainer()); }

    /// In one step of the history, as a command makes it.
    void InOneStep(const std::function<void()>& change)
    {
        const ZOLTransactions::Id step = history.Begin();
        change();
        history.Commit(step);
    }

    // The document comes first because the members after it are initialised from it.
    ZOLDocument document;
    ZOLTransactions& history = document.GetTransactions();
    ZOLFeature_var set = document.Find("Geometrical Set.1");
    ZOLVar<ZOLEventSubscriber> listener = MakeComponent<ZOLEventSubscriber>();
    std::set<const ZOLBaseUnknown*> heard;
};

TEST_F(ChangeNotices, NameTheFeatureOfEachChangeUndoAndRedoIncluded)
{
    const ZOLFeature_var note = MakeNote();
    const ZOLIContainer_var container = document.GetContainer();
    // The order matters, as each row starts from what the one before left: the undo and redo act
    // on the removal, and the last row takes back the six steps from the removal to the insertion.
    const struct
    {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"into the part", [&] { InOneStep([&] { set->InsertChild(*note); }); }},
        {"a rename", [&] { InOneStep([&] { note->SetAlias("Corner"); }); }},
        {"a hide", [&] { InOneStep([&] { ZOLIVisProperties_var(note)->SetHidden(true); }); }},
        {"an error",
         [&] { InOneStep([&] { note->SetError(MakeComponent<ZOLMfErrUpdate>(ZOLMfErrUpdate::Cycle, "A cycle.")); }); }},
        {"a deactivation", [&] { InOneStep([&] { note->SetActive(false); }); }},
        {"a removal", [&] { InOneStep([&] { note->Remove(); }); }},
        {"its undo", [&] { history.Undo(); }},
        {"its redo", [&] { history.Redo(); }},
        {"the undo of the rest",
         [&] {
             while (history.CanUndo())
                 history.Undo();
         }},
    };
    for (const auto& [step, change] : steps) {
        heard.clear();
        // Read afresh for each step. An undo must raise it as well: it counts changes and does not
        // return to the number the older state had.
        const std::uint64_t revision = container->GetRevision();
        change();
        EXPECT_TRUE(heard.contains(note.Get())) << step;
        EXPECT_GT(container->GetRevision(), revision) << step;
    }
    // With the insertion undone too, the note is outside the set again, as it was made.
    EXPECT_FALSE(note->GetFather());
}

TEST_F(ChangeNotices, LeaveOutWhatShowsNowhereAndCountItAsData)
{
    const ZOLFeature_var note = MakeNote();
    InOneStep([&] { set->InsertChild(*note); });
    // Brought up to date first, for otherwise Invalidate would have nothing to change.
    ASSERT_EQ(note->Update(), kOk);
    const ZOLIContainer_var container = document.GetContainer();
    heard.clear();
    // Both numbers are taken after the update, so that only the invalidation is measured.
    const std::uint64_t revision = container->GetRevision(), data = container->GetDataRevision();
    // Out of date, the note and the groups that hold it show what they showed.
    InOneStep([&] { note->Invalidate(); });
    EXPECT_FALSE(note->IsUpToDate());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(container->GetRevision(), revision);
    // The two counters part here: views that follow the revision have nothing to redraw, while the
    // data did change.
    EXPECT_GT(container->GetDataRevision(), data);
    history.Undo();
    // The step was recorded although it was not announced, so undoing it brings the state back,
    // again in silence.
    EXPECT_TRUE(note->IsUpToDate());
    EXPECT_TRUE(heard.empty());
}

} // namespace
