#include "tests/support/WorkbenchTest.h"

#include "command/ZOLIHUXNoTemporaryProperties.h"

#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIInterrupt.h"

using FeatureExtensions = WorkbenchTest;

TEST_F(FeatureExtensions, ServeTheirOwnTypesOnly)
{
    const ZOLFeatureType fillet({.name = "HUXFillet"});
    const auto create = [](const char* type) {
        return ZOLFeatureType::Find(type)->Create(ZOLIContainer::GetCurrent());
    };

    for (const auto& [type, expected] : {std::pair{"HUXFillet", true}, {"HUXOffset", false}}) {
        const ZOLIInterrupt_var interrupt = create(type);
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
