#pragma once

#include "tests/support/CleanTest.h"
#include "workbench/user/Measures.h"
#include "workbench/user/User.h"

/// A workbench on the built-in part, and a user at it. The workbench closes before the census is checked.
class WorkbenchTest : public CleanTest
{
protected:
    explicit WorkbenchTest(Workbench::Content content = Workbench::Content::BuiltInPart) : workbench(content) {}

    ZOLISpecObject_var Feature(std::string_view name) const { return user.Feature(name); }

    Workbench workbench;
    User user{workbench};
};

/// The same on a part that holds only its reference planes and an empty geometrical set.
class EmptyPartTest : public WorkbenchTest
{
protected:
    EmptyPartTest() : WorkbenchTest(Workbench::Content::EmptyPart) {}
};
