#pragma once

#include "tests/support/WorkbenchTest.h"

#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"

/// Tests on a feature with two inputs: a link, which runs from one point to another and has a parameter.
class LinkTest : public WorkbenchTest
{
protected:
    using Features = ZOLListValZOLISpecObject_var;

    /// Without a father.
    ZOLISpecObject_var NewLink(const char* from = nullptr, const char* to = nullptr) const;
    /// A finished multi-selection of links, each given by the names of its two points.
    ZOLISpecObject_var AddGroup(std::initializer_list<std::pair<const char*, const char*>> links);

    /// As "Point.1-Point.2 Point.3-", for a link or a multi-selection of links.
    static std::string Describe(const ZOLISpecObject_var& feature);
};
