/*
 * Defines a link feature, a segment between two input points, and the helpers that tests share to
 * create links, group them and read them back as text. NewLink yields a lone link, which AddGroup
 * also hands to a manager as its model. AddGroup fills the manager's two lists, validates and
 * finalizes, and returns the group, whose contents Describe turns into one comparable string.
 */
#include "tests/HUXUI/multiselection/Links.h"

#include "multiselection/ZOLHUXMSManager.h"
#include "tests/support/TwoInputs.h"

#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIContainer.h"

namespace {

ZOLBody_var BuildLink(ZOLFeature& link)
{
    return ZOLShapes::Segment(PositionOf(&link.RequireInput("From")), PositionOf(&link.RequireInput("To")));
}

const ZOLFeatureType linkType({.name = "TestLink", .stem = "Link", .build = BuildLink});

struct InputsOfLink : TwoInputs
{
    InputsOfLink() : TwoInputs("From", "To", "Width") {}
};
const ZOLExtensionRow<InputsOfLink> inputsRow{"TestLink"};

} // namespace

ZOLISpecObject_var LinkTest::NewLink(const char* from, const char* to) const
{
    const ZOLIContainer_var container = ZOLIContainer::GetCurrent();
    const ZOLFeature_var link = linkType.Create(container);
    link->Set("Width", ZOLISpecObject_var(ZOLCreateParameter(container, ZOLCke::Magnitude::Length, "Width", 1)));
    link->Set("From", from ? Feature(from) : nullptr);
    link->Set("To", to ? Feature(to) : nullptr);
    return link;
}

ZOLISpecObject_var LinkTest::AddGroup(std::initializer_list<std::pair<const char*, const char*>> links)
{
    ZOLHUXMSManager manager(NewLink(), nullptr);
    // Both lists grow by one element per pair, so the nth entries of the two lists make the nth
    // link.
    for (const auto& [from, to] : links) {
        manager.Declare(Feature(from), kFirstList, false);
        manager.Declare(Feature(to), kSecondList, false);
    }
    // The group joins the set that holds Point.1 before its links are validated and finalized.
    ZOLIDescendants_var(Feature("Point.1")->GetFather())->Append(manager.GetMultiSel());
    manager.ValidateResults();
    manager.FinalizeMultisel(true, false);
    manager.GetMultiSel()->Update();
    return manager.GetMultiSel();
}

std::string LinkTest::Describe(const ZOLISpecObject_var& feature)
{
    std::string text;
    // An empty group gives an empty string, whereas a link without points gives "-".
    if (const ZOLIDescendants_var group = feature) {
        for (const ZOLISpecObject_var& link : group->GetDirectChildren())
            text += (text.empty() ? "" : " ") + Describe(link);
        return text;
    }
    const auto nameOf = [&](const char* attribute) {
        const ZOLISpecObject_var point = ZOLFeature::Of(feature)->GetInput(attribute);
        return point ? point->GetDisplayName().Std() : "";
    };
    return nameOf("From") + "-" + nameOf("To");
}
