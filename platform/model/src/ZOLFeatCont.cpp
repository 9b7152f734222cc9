/*
 * Keeps the features of a document, the numbers used in their names and the revisions that count
 * changes. ZOLDocument creates a container and has FurnishPart open it with a part; its destructor
 * closes it, which cuts the links between features. Enter and Leave keep each feature's slot equal
 * to its index in the list.
 */
#include "platform/model/src/ZOLFeatCont.h"

#include "platform/core/ZOLEventSubscriber.h"
#include "platform/model/host/ZOLDocument.h"

#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// Those that are open, the current one last.
std::vector<ZOLFeatCont*> openContainers;

// Searches depth first with a father before its children, so the first match in that order wins
// when aliases repeat.
ZOLFeature* FindIn(ZOLFeature& feature, const ZOLUnicodeString& alias)
{
    if (feature.GetDisplayName() == alias)
        return &feature;
    for (ZOLFeature* child = feature.GetChild(1); child; child = child->GetNextSibling())
        if (ZOLFeature* found = FindIn(*child, alias))
            return found;
    return nullptr;
}

class PartOfContainer : public ZOLExtension<ZOLIPrtContainer, ZOLFeatCont>
{
    ZOLISpecObject_var GetPart() const override { return Self().GetPart(); }
};
const ZOLExtensionRow<PartOfContainer> partRow{"ZOLFeatCont"};

} // namespace

ZOLIContainer_var ZOLIContainer::GetCurrent()
{
    return openContainers.empty() ? nullptr : openContainers.back();
}

void ZOLFeatCont::MakeCurrent()
{
    if (IsClosed())
        return;
    // Removing it first keeps each container in the list once and moves it to the end.
    std::erase(openContainers, this);
    openContainers.push_back(this);
}

ZOLISpecObject_var ZOLFeatCont::FindFeature(const ZOLUnicodeString& alias) const
{
    return _Part ? FindIn(*_Part, alias) : nullptr;
}

void ZOLFeatCont::Open(const ZOLFeatureType& partType)
{
    _Part = partType.Create(this);
    MakeCurrent();
}

void ZOLFeatCont::Close()
{
    std::erase(openContainers, this);

    // All are held first: features may refer to each other in cycles, and in chains too long to release recursively.
    std::vector<ZOLFeature_var> features;
    for (ZOLFeature::Data* feature : std::exchange(_Features, {})) {
        features.emplace_back(&feature->self);
        // From here on PartOf finds no part for the feature.
        feature->container = nullptr;
    }
    _Transactions.Clear();
    for (const ZOLFeature_var& feature : features)
        feature->GetData().Empty();
    _Part = nullptr;
    // IsClosed tests this pointer, so clearing it is what marks the container as closed.
    _GeoFactory = nullptr;
    ++_Revision;
    ++_DataRevision;
}

void ZOLFeatCont::Enter(ZOLFeature::Data& feature)
{
    feature.slotInContainer = _Features.size();
    _Features.push_back(&feature);
}

void ZOLFeatCont::Leave(ZOLFeature::Data& feature)
{
    // Fills the gap with the last feature instead of shifting the rest. With A, B and C in slots 0
    // to 2, removing A moves C to slot 0.
    ZOLFeature::Data* const last = _Features.back();
    last->slotInContainer = feature.slotInContainer;
    _Features[last->slotInContainer] = last;
    _Features.pop_back();
}

void ZOLFeatCont::Announce(const ZOLModelEvent& event)
{
    // Counted before publishing, so subscribers already see the new revision.
    ++_Revision;
    ZOLPublish(this, ChangeEvent(), const_cast<ZOLModelEvent*>(&event));
}

void ZOLFeatCont::AnnounceDataChange(const ZOLModelEvent& event)
{
    ++_DataRevision;
    Announce(event);
}

int ZOLFeatCont::PeekNumber(const char* stem) const
{
    const auto last = _LastNumbers.find(std::string_view(stem));
    return last == _LastNumbers.end() ? 1 : last->second + 1;
}

void ZOLFeatCont::ReserveNumberOf(std::string_view alias)
{
    const size_t dot = alias.rfind('.');
    int number = 0;
    // The text after the last dot must be a number to its end: "Part1" and "Plane.3b" reserve
    // nothing.
    if (dot == alias.npos || std::from_chars(alias.data() + dot + 1, alias.end(), number).ptr != alias.end())
        return;
    int& last = _LastNumbers[std::string(alias.substr(0, dot))];
    // The largest int is left out because PeekNumber adds 1 to the stored number.
    if (number <= last || number == std::numeric_limits<int>::max())
        return;
    // The reference stays valid because map entries do not move. Swapping lets the same step put
    // the old number back and, when run again, the new one.
    _Transactions.Record([&last, other = last]() mutable { std::swap(last, other); });
    last = number;
}

ZOLDocument::ZOLDocument()
{
    const auto container = MakeComponent<ZOLFeatCont>();
    FurnishPart(*container);
    _Container = container;
}

ZOLDocument::~ZOLDocument()
{
    static_cast<ZOLFeatCont&>(*_Container).Close();
}

ZOLISpecObject_var ZOLDocument::GetPart() const
{
    return static_cast<ZOLFeatCont&>(*_Container).GetPart();
}

std::string ZOLDocument::Print() const
{
    return ZOLPrint(GetPart());
}
