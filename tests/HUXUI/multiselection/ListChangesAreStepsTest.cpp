#include "tests/HUXUI/multiselection/Links.h"

#include "multiselection/ZOLHUXMSManager.h"

#include "platform/command/host/ZOLEventLoop.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLTransactions.h"

namespace {

using Names = std::vector<std::string>;

/// A manager in an open transaction, as a running command has it. Each click is an event.
class ListChanges : public LinkTest
{
protected:
    ListChanges()
    {
        Click([&] { manager.Declare(Feature("Point.1"), false); });
    }

    ~ListChanges() override { transactions.Abort(transaction); }

    static void Click(const std::function<void()>& action) { ZOLEventLoop::Dispatch(action); }

    Names Listed() const
    {
        ZOLListValZOLISpecObject_var elements;
        manager.GetMSList(elements, kFirstList);
        Names names;
        for (const ZOLISpecObject_var& element : elements)
            names.push_back(element->GetDisplayName().Std());
        return names;
    }

    ZOLTransactions& transactions = ZOLIContainer::GetCurrent()->GetTransactions();
    ZOLTransactions::Id transaction = transactions.Begin();
    ZOLHUXMSManager manager{NewLink(), nullptr};
};

// The engine undoes a step of a command by taking back what changed in the model since the step began: a pick that
// declares elements, or replaces one, can then be a step as a removal is.
TEST_F(ListChanges, EachClickThatChangesTheListCanBeTakenBackAndReapplied)
{
    const struct
    {
        const char* click;
        std::function<void()> change;
        Names after;
    } cases[] = {
        {"a pick of two",
         [&] {
             manager.Declare(Feature("Point.2"), false);
             manager.Declare(Feature("Point.3"), false);
         },
         {"Point.1", "Point.2", "Point.3"}},
        {"a replacement", [&] { manager.Replace(Feature("Point.1"), Feature("Point.4"), kFirstList); }, {"Point.4"}},
        {"a removal", [&] { manager.Remove(Feature("Point.1"), kFirstList); }, {}},
    };
    for (const auto& [click, change, after] : cases) {
        SCOPED_TRACE(click);
        const std::size_t mark = transactions.GetMark();
        Click(change);
        EXPECT_EQ(Listed(), after);
        ZOLTransactions::Changes undone = transactions.TakeBack(mark);
        EXPECT_EQ(Listed(), Names{"Point.1"});
        transactions.Reapply(std::move(undone));
        EXPECT_EQ(Listed(), after);
        transactions.TakeBack(mark);
    }
}

} // namespace
