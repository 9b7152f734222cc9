#pragma once

#include "platform/dialog/ZOLDlgLists.h"

/// What the lists of couplings and of coupling points share. Indices count from 1.
namespace CouplingLists {

/// Fills the first column of an empty list with the numbers from 1 on, or with dots when there is nothing to number.
void Number(ZOLDlgMultiList& list, int count);

/// Selects a line without notifying, and scrolls to it. An index outside the list stands for its last line.
void Select(ZOLDlgMultiList& list, int index);

/// `otherwise` unless exactly one line is selected.
int Selected(const ZOLDlgMultiList& list, int otherwise);

} // namespace CouplingLists
