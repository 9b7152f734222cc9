#pragma once

// A test that plays every journey takes them as its parameters, named as gtest allows.

#include "workbench/user/Journey.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

inline std::vector<std::string> JourneyNames()
{
    std::vector<std::string> names;
    for (const auto& [name, journey] : Journey::All())
        names.push_back(name);
    return names;
}

inline std::string JourneyTestName(const testing::TestParamInfo<std::string>& journey)
{
    std::string name = journey.param;
    std::ranges::replace(name, '-', '_');
    return name;
}
