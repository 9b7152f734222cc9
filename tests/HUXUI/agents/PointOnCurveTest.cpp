/*
 * Checks what the point agents accept: points that lie on a given curve, bare points from a
 * factory with another unit, and the list of types after a switch to clouds.
 */
#include "tests/HUXUI/agents/AgentHost.h"

#include "agents/ZOLHUXUIPointOnCurveAgent.h"
#include "agents/ZOLHUXUIPrivateFeatureAgent.h"

using FeatureAgents = WorkbenchTest;

TEST_F(FeatureAgents, OnlyPointsOnTheCurveAreTaken)
{
    const ZOLISpecObject_var on = workbench.AddPoint({30, -55, 0});
    // Only 0.01mm away from the point on the arc, which is already too far.
    const ZOLISpecObject_var off = workbench.AddPoint({30, -55.01, 0});
    workbench.AddLine({55, -30, 0}, {120, -30, 0});
    const auto agent = MakeComponent<ZOLHUXUIPointOnCurveAgent>("Agent");
    agent->SetOrderedPointAcq();
    AgentHost& host = AgentHost::Start(user, [&] { return agent; });

    user.Pick(on);
    EXPECT_TRUE(host.acquired.empty()) << "there is no curve yet";
    agent->SetCurve(Feature("Arc.1"));
    user.Pick(off);
    user.Pick(on);
    EXPECT_EQ(host.acquired, std::vector{on});

    user.ClickAt({55, -30, 0});
    EXPECT_EQ(host.acquired.size(), 1U) << "the end of a line needs the factory";
    // The arc passes through (55, -30, 0), one end of the added line, but not through the other
    // end at (120, -30, 0), so just one of the next two clicks counts.
    agent->SetFactory(Feature("Arc.1"));
    user.ClickAt({120, -30, 0});
    user.ClickAt({55, -30, 0});
    ASSERT_EQ(host.acquired.size(), 2U);
    EXPECT_TRUE(IsNear(PositionOf(host.acquired[1]), {55, -30, 0}));
    // Neither the refused clicks nor the accepted one may leave a temporary body.
    EXPECT_EQ(ZOLCensus::Take().Count("temporary bodies"), 0);
}

TEST_F(FeatureAgents, BarePointIsReadInTheUnitsOfItsOwnFactory)
{
    ZOLHUXUIPointOnCurveAgent agent("Agent");
    agent.SetCurve(Feature("Line.2"));
    agent.SetFactory(Feature("Line.2"));
    // One unit of this factory is 10mm: (6, 2, 0) is read as (60, 20, 0), on Line.2, while (60,
    // 20, 0) becomes (600, 200, 0), off it.
    const auto centimetres = MakeComponent<ZOLGeoFactory>(10.0);
    const auto accepts = [&](const ZOLMathPoint& point) {
        return agent.ExtraCheckPath(MakeComponent<ZOLPathElement>(centimetres->CreatePoint(point)).Get(), 1) != nullptr;
    };
    EXPECT_TRUE(accepts({6, 2, 0}));
    EXPECT_FALSE(accepts({60, 20, 0}));
}

TEST_F(FeatureAgents, CloudTypesReplaceTheOthers)
{
    ZOLHUXUIPrivateFeatureAgent agent("Agent");
    agent.AddOrderedPointAcq();
    agent.SetOrderedCloudAcq(0x40);
    // None of the point types added first is left in the list.
    EXPECT_EQ(agent.GetOrderedTypeList(), (ZOLListValZOLString{"ZOLCldBody", "ZOLICLDGeom", "ZOLIHUXCloudResult"}));
    EXPECT_EQ(agent.GetBehavior(), 0x40U);
}
