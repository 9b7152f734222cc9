/*
 * Checks which picked features the input agent of a multi-selection accepts, and what the creation
 * panel does with its list buttons and its repetition frame. The agent receives paths through
 * Acquire and offers those it kept through GetListOfValues, while PrecheckPath can shorten a path.
 * The panel is created on the heap and ended by a delayed destruction request instead of a delete.
 */
#include "tests/HUXUI/multiselection/Links.h"

#include "command/ZOLHUXUIDialog.h"
#include "multiselection/ZOLHUXUIMultiSelFeatureAgent.h"

#include "platform/core/ZOLHUXSettings.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/geometry/ZOLBody.h"

namespace {

using InputAgent = LinkTest;
using CreationPanel = WorkbenchTest;

TEST_F(InputAgent, RefusesTheCommandsOwnOutputAndOnRequestPoints)
{
    const ZOLISpecObject_var group = AddGroup({{"Point.1", "Point.2"}, {"Point.2", "Point.3"}});

    const auto taken = [&](const ZOLISpecObject_var& multiSel, bool excludePoints, const Features& picked) {
        // A new agent for each call keeps the values of one pick out of the next. When Acquire
        // accepts nothing, the result is an empty list.
        ZOLHUXUIMultiSelFeatureAgent agent(multiSel, "Inputs", excludePoints);
        ZOLSO paths;
        for (const ZOLISpecObject_var& feature : picked)
            paths.AddElement(feature.Get());
        Features values;
        if (agent.Acquire(paths))
            for (const ZOLPathElement_var& path : *agent.GetListOfValues())
                values.Append(path->GetLeaf());
        return values;
    };
    const ZOLISpecObject_var result = Feature("Link.1"), point = Feature("Point.4"), line = Feature("Line.1");
    // Among several picks the group, its father and its link are dropped and Point.4 stays, yet
    // Link.1 picked alone is taken. Without a multi-selection, asking to exclude points has no
    // effect.
    EXPECT_EQ(taken(group, false, {group, group->GetFather(), result, point}), Features{point});
    EXPECT_EQ(taken(group, false, {result}), Features{result});
    EXPECT_EQ(taken(group, true, {point, line}), Features{line});
    EXPECT_EQ(taken(nullptr, true, {group, point}), (Features{group, point}));
}

TEST_F(InputAgent, WithoutPointsAPickOfAVertexIsCutBackToItsFeature)
{
    const ZOLISpecObject_var line = Feature("Line.1");
    ZOLHUXUIMultiSelFeatureAgent agent(AddGroup({{"Point.1", "Point.2"}, {"Point.2", "Point.3"}}), "Inputs", true);
    const ZOLPathElement_var path = ZOLPathTo(line.Get());
    // The path now ends on the geometry of a vertex instead of the line; the precheck must return
    // a path whose leaf is the line again.
    path->AddChildElement(line->GetBody()->GetAllCells(0)[1]->GetGeometry());
    EXPECT_TRUE(line == agent.PrecheckPath(path.Get())->GetLeaf());
}

class ListPanel : public ZOLHUXUIDialog
{
public:
    ListPanel() : ZOLHUXUIDialog(nullptr, "ListPanel", 0) {}
    // The button number itself travels in the pointer argument; it is not an address.
    void Push(std::intptr_t button) { AnalyseNotifsMultiSelButton(nullptr, nullptr, reinterpret_cast<void*>(button)); }
};

TEST_F(CreationPanel, ReportsItsListButtonsToItsFather)
{
    ZOLCommand father;
    std::vector<std::string> heard;
    father.AddAnalyseNotificationCB(nullptr, "ZOLNotification",
                                    [&](auto, ZOLNotification* sent) { heard.push_back(sent->IsA()); });
    auto* panel = new ListPanel;
    panel->SetFather(&father);
    for (const int button : {1, 2, 3, 4})
        panel->Push(button);
    // Four pushes give three notifications, so one of the numbers is passed over in silence.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"ZOLGuiMSPushBagButtonNotification", "ZOLGuiMSPushCloseButtonNotification",
                                        "ZOLGuiMSList1ClearAllNotification"}));
    panel->RequestDelayedDestruction();
}

TEST_F(CreationPanel, OffersRepetitionFromDesignVersionFour)
{
    auto* panel = new ListPanel;
    ZOLHUXSettings::GetHUXSettings()->SetPlenformVersion(3);
    panel->AddRepetitionFrame(panel, nullptr, 0);
    EXPECT_FALSE(panel->GetRepetitionButton());

    ZOLHUXSettings::GetHUXSettings()->SetPlenformVersion(4);
    // The same panel gets its frame on this second call, so the version counts at the time of the
    // call, not when the panel is built.
    panel->AddRepetitionFrame(panel, nullptr, 0);
    panel->GetRepetitionButton()->SetState(CheckState::On);
    EXPECT_TRUE(panel->IsRepetitionOn());
    panel->DisableRepetition();
    EXPECT_FALSE(panel->IsRepetitionOn());
    panel->RequestDelayedDestruction();
}

} // namespace
