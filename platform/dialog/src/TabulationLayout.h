#pragma once

#include "platform/dialog/ZOLDlgFrame.h"

#include <vector>

/// The grid that keeps the order and the alignments of a container's tabulation lines. Lines that contradict each
/// other give a poor layout, but never one in which controls overlap.
ZOLControlLayout ResolveTabulations(const std::vector<ZOLDialog*>& controls,
                                    const ZOLDlgContainer::Tabulations& vertical,
                                    const ZOLDlgContainer::Tabulations& horizontal);
