/*
 * Lets the user step through numbered solutions with two buttons or by typing a number. Every
 * input ends in SetCurrent, which limits the index, updates the editor and sends `_Changed` to the
 * father if the index really changed. SetTotal changes the upper bound, the label and the state of
 * the buttons.
 */
#include "frames/ZOLGuiSolutionSelectorFrame.h"

#include "platform/command/ZOLCleaner.h"
#include "platform/dialog/ZOLDlgControls.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace {
constexpr int kNotify = 1;
}

ZOLGuiSolutionSelectorFrame::ZOLGuiSolutionSelectorFrame(ZOLDialog* parent, int current, int total, bool flushLeft,
                                                         ZOLCommand* father)
    : ZOLDlgFrame(parent, "SolutionSelectorFrame", kNoBorder), _Current(current), _Total(total)
{
    if (father)
        SetFather(father);

    AddSpace("EspaceLabel1", flushLeft ? "" : "  ");
    // The target is computed at each click, so it follows later changes of the total. Stepping
    // wraps around: with 5 solutions, previous from 1 gives 5 and next from 5 gives 1.
    _PreviousButton = AddButton("PreviousButton", [this] { return _Current > 1 ? _Current - 1 : _Total; });
    AddSpace("EspaceLabel2", "  ");

    _Editor = new ZOLDlgEditor(this, "CurrentEditor", ZOLDlgEditor::kInteger);
    _Editor->SetVisibleTextWidth(3);
    _Editor->SetIntegerValue(current);
    for (auto* event : {_Editor->GetEditSelectionChangeNotification(), _Editor->GetEditModifyNotification()})
        AddAnalyseNotificationCB(_Editor, event,
                                 [this](auto*, auto*) { SetCurrent(_Editor->GetIntegerValue(), kNotify); });

    _TotalLabel = new ZOLDlgLabel(this, "TotalLabel", ZOLDlgLabel::kCaption);
    ShowTotal();
    AddSpace("EspaceLabel3", "    ");
    _NextButton = AddButton("NextButton", [this] { return _Current < _Total ? _Current + 1 : 1; });

    SetHorizontalAttachment(1, Attachment::Centre, GetChildren());
    // Columns follow the order in which the controls were created, starting at 1, so this loop
    // must come after the last of them.
    for (int column = 0; ZOLDialog * control : GetChildren())
        SetVerticalAttachment(++column, Attachment::Leading, {control});
}

ZOLGuiSolutionSelectorFrame::~ZOLGuiSolutionSelectorFrame()
{
    ZOLCleaner::DeleteOnTransactionEnd(std::move(_Changed));
}

void ZOLGuiSolutionSelectorFrame::AddSpace(const char* name, const char* blanks)
{
    auto* label = new ZOLDlgLabel(this, name);
    label->SetTitle(blanks);
}

ZOLDialog* ZOLGuiSolutionSelectorFrame::AddButton(const char* name, std::function<int()> target)
{
    auto* button = new ZOLDlgPushButton(this, name);
    button->SetTitle(GetResourceText(name));
    AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(),
                             [this, target](auto*, auto*) { SetCurrent(target(), kNotify); });
    return button;
}

// With a total of 5, index 7 becomes 5 and index 0 becomes 1; with a total of 0 the result is 0.
void ZOLGuiSolutionSelectorFrame::SetCurrent(int index, int notify)
{
    index = std::min(index, _Total);
    if (index < 1)
        index = _Total != 0 ? 1 : 0;
    // `_Current` is updated before the editor is written, so a callback caused by that write finds
    // the same index and stops here.
    if (std::exchange(_Current, index) == index)
        return;
    _Editor->SetIntegerValue(index);
    if (notify == kNotify)
        SendNotification(GetFather(), _Changed.Get());
}

void ZOLGuiSolutionSelectorFrame::SetTotal(int total)
{
    // A total of 0 is processed even when unchanged, so the label and buttons are refreshed.
    if (std::exchange(_Total, total) == total && total != 0)
        return;
    ShowTotal();
    _PreviousButton->SetSensitivity(SensitiveIf(total >= 2));
    _NextButton->SetSensitivity(SensitiveIf(total >= 2));
}

void ZOLGuiSolutionSelectorFrame::ShowTotal()
{
    _TotalLabel->SetTitle(" / " + std::to_string(_Total));
}
