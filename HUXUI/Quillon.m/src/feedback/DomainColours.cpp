/*
 * Computes the colours of a list of domains from a fixed ring of 30 entries. A fresh or respread
 * list takes evenly spaced entries from the first two thirds of the ring, while an extended list
 * keeps its colours and searches the ring for unused ones. The functions share no state and return
 * new lists.
 */
#include "DomainColours.h"

#include <algorithm>
#include <cstdint>

namespace {

/// Palette entries from one domain to the next, cut to thousandths.
float EntriesPerDomain(int count)
{
    // For 7 domains, 20000 / 7 is 2857 in integers, which gives 2.857 entries. The count must not
    // be 0; the callers' loops do not run for it.
    return static_cast<float>(20000 / count) / 1000;
}

ZOLRgba UnusedColourFrom(int firstEntry, const DomainColours& used)
{
    for (int entry = firstEntry; entry < firstEntry + kPaletteSize; ++entry) {
        const ZOLRgba candidate = GetPaletteColor(entry % kPaletteSize);
        if (std::none_of(used.begin(), used.end(),
                         [&](const DomainColour& other) { return other.colour == candidate; }))
            return candidate;
    }
    return GetPaletteColor(firstEntry);
}

} // namespace

ZOLRgba GetPaletteColor(int index)
{
    constexpr std::uint8_t kLow = 33;
    constexpr std::uint8_t kHigh = 255;
    constexpr std::uint8_t kRising[] = {kLow, 77, 121, 166, 210};
    constexpr std::uint8_t kFalling[] = {kHigh, 210, 166, 121, 77};
    constexpr int kRampLength = std::size(kRising);

    if (index < 0 || index >= kPaletteSize)
        index = 0;
    // The six ramps of five steps make up kPaletteSize. Index 12 is step 2 of ramp 2, which gives
    // (255, 33, 121).
    const std::uint8_t rising = kRising[index % kRampLength];
    const std::uint8_t falling = kFalling[index % kRampLength];
    const ZOLRgba ramps[] = {{rising, kHigh, kLow},  {kHigh, falling, kLow}, {kHigh, kLow, rising},
                             {falling, kLow, kHigh}, {kLow, rising, kHigh},  {kLow, kHigh, falling}};
    return ramps[index / kRampLength];
}

DomainColours DefaultDomainColours(int count)
{
    DomainColours colours;
    for (int domain = 0; domain < count; ++domain)
        colours.push_back({GetPaletteColor(static_cast<int>(static_cast<float>(domain) * EntriesPerDomain(count)))});
    return colours;
}

DomainColours RespreadColours(const DomainColours& colours, int count)
{
    DomainColours result = DefaultDomainColours(count);
    for (std::size_t domain = 0; domain < std::min(colours.size(), result.size()); ++domain)
        result[domain].shown = colours[domain].shown;
    return result;
}

DomainColours ExtendColours(const DomainColours& colours, int count)
{
    DomainColours result = colours;
    result.resize(count);
    for (auto domain = std::ssize(colours); domain < count; ++domain) {
        // Growing from 3 to 4 domains gives 5 entries per domain, so domain 3 starts its search at
        // 14 + 1 = 15.
        const int firstEntry = static_cast<int>(static_cast<float>(domain) * EntriesPerDomain(count) - 1) + 1;
        result[domain].colour = UnusedColourFrom(firstEntry, colours);
    }
    return result;
}
