/*
 * Checks which features offer the interfaces for interruption and for having no temporary
 * properties, and when the stop function of a feature answers yes.
 */
#include "tests/support/WorkbenchTest.h"

#include "command/ZOLIHUXNoTemporaryProperties.h"

#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIInterrupt.h"

using FeatureExtensions = WorkbenchTest;

TEST_F(FeatureExtensions, ServeTheirOwnTypesOnly)
{
    // Find looks these two up by name below; HUXOffset is found without being declared here.
    const ZOLFeatureType fillet({.name = "HUXFillet"});
    const ZOLFeatureType midSurface({.name = "HUXMidSurface"});
    const auto create = [](const char* type) {
        return ZOLFeatureType::Find(type)->Create(ZOLIContainer::GetCurrent());
    };

    for (const auto& [type, expected] : {std::pair{"HUXFillet", true}, {"HUXMidSurface", true}, {"HUXOffset", false}}) {
        const ZOLIInterrupt_var interrupt = create(type);
        // Starts as the opposite of the expected answer, so a call that leaves it untouched fails
        // the test.
        bool flag = !expected;
        double value = 0;
        EXPECT_EQ(interrupt->GetInterruptFlag(flag), kOk);
        EXPECT_EQ(interrupt->GetInterruptValue(value), kOk);
        EXPECT_EQ(flag, expected) << type;
        EXPECT_EQ(value, 5000.0);
    }
    EXPECT_FALSE(ZOLIInterrupt_var(Feature("Point.1")));
    EXPECT_TRUE(ZOLIHUXNoTemporaryProperties_var(create("HUX3DWSupport")));
    EXPECT_FALSE(ZOLIHUXNoTemporaryProperties_var(Feature("Plane.1")));
}

TEST_F(FeatureExtensions, OnlyAnInterruptibleUpdateCanBeStopped)
{
    const ZOLIInterrupt_var offset = ZOLFeatureType::Find("HUXOffset")->Create(ZOLIContainer::GetCurrent());
    // Fetched once, before the loop sets up a task, so it has to consult the feature's current
    // task at each call.
    const ZOLIInterrupt::InterruptFunction mustStop = offset->GetInteruptFunction();
    for (const bool interruptible : {false, true}) {
        const ZOLProgressTaskUI_var task = offset->GetProgressTaskUI();
        task->SetInterruptible(interruptible);
        task->Interrupt();
        EXPECT_EQ(mustStop(*offset), interruptible);
        // With the task gone even an accepted interrupt no longer counts. The next pass asks for a
        // task again and must get one.
        offset->SetProgressTaskUI(nullptr);
        EXPECT_FALSE(mustStop(*offset));
    }
}
