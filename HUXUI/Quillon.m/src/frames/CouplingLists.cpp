/*
 * Fills and selects in list widgets whose lines count from 0, for callers whose indices count from
 * 1.
 */
#include "CouplingLists.h"

#include <string>

void CouplingLists::Number(ZOLDlgMultiList& list, int count)
{
    ZOLListValZOLUnicodeString numbers;
    for (int number = 1; number <= count; ++number)
        numbers.Append(std::to_string(number));
    if (numbers.IsEmpty())
        numbers.Append("...");
    list.SetColumnItems(0, numbers, 0);
}

void CouplingLists::Select(ZOLDlgMultiList& list, int index)
{
    const int count = list.GetLineCount();
    if (count == 0)
        return;
    const bool exists = index >= 1 && index <= count;
    const int line = (exists ? index : count) - 1;
    // A line already in view is selected without moving the list.
    const int linesFromTop = line - list.GetFirstLine();
    if (!exists || linesFromTop < 0 || linesFromTop >= list.GetVisibleLineCount())
        list.SetFirstLine(line);
    list.SetSelect(line);
}

int CouplingLists::Selected(const ZOLDlgMultiList& list, int otherwise)
{
    return list.GetSelectCount() == 1 ? list.GetSelect() + 1 : otherwise;
}
