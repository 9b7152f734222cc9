/*
 * Describes buttons, combos and editors for display and turns user actions on buttons and combos
 * into a state change followed by an event. CompleteDescription copies the current state out;
 * Perform checks the action, updates the state, then dispatches, so a handler already sees the new
 * value. Setting a combo's index from code dispatches nothing.
 */
#include "platform/immersive/ZOLVidControls.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLVidGPLabel, ZOLVidWidget);
ZOL_IMPLEMENT_CLASS(ZOLVidCtlButton, ZOLVidCtl);
ZOL_IMPLEMENT_CLASS(ZOLVidCtlCheckBox, ZOLVidCtlButton);
ZOL_IMPLEMENT_CLASS(ZOLVidCtlRadioButton, ZOLVidCtlButton);
ZOL_IMPLEMENT_CLASS(ZOLVidCtlSimpleCombo, ZOLVidCtl);
ZOL_IMPLEMENT_CLASS(ZOLVidCtlEditor, ZOLVidCtl);

ZOLSYPEvent* ZOLVidCtlButton::ButtonClick()
{
    // Created on the first call and shared by later ones; Dispatch matches events by address, so
    // there must be a single object.
    static ZOLSYPEvent* const event = NewControlEvent("ButtonClick", MetaObject());
    return event;
}

void ZOLVidCtlButton::CompleteDescription(ZOLControlDescription& description) const
{
    description.checked = GetCheckState();
    description.iconOnly = _IconOnly;
}

bool ZOLVidCtlButton::Perform(const ZOLUserAction& action)
{
    if (action.kind != ZOLUserAction::Kind::Click)
        return false;

    // A click toggles a check button but can only turn a radio button on. Other kinds just send
    // the event.
    if (GetKind() == ZOLControlKind::CheckButton)
        SetCheckState(!GetCheckState());
    else if (GetKind() == ZOLControlKind::RadioButton)
        SetCheckState(true);
    DispatchEvent(ButtonClick());
    return true;
}

// The group shares one pointer to its checked button, so checking this one unchecks the former
// without visiting it. Unchecking clears the pointer only when this button is checked, so it
// cannot drop a sibling's check.
void ZOLVidCtlRadioButton::SetCheckState(bool checked)
{
    if (checked)
        *_CheckedOfGroup = this;
    else if (GetCheckState())
        *_CheckedOfGroup = nullptr;
}

ZOLSYPEvent* ZOLVidCtlSimpleCombo::SelectionChange()
{
    static ZOLSYPEvent* const event = NewControlEvent("SelectionChange", MetaObject());
    return event;
}

void ZOLVidCtlSimpleCombo::SetSelectedIndex(int index)
{
    // An index without an item is ignored and the former selection stays.
    if (HasItem(index))
        _Index = index;
}

void ZOLVidCtlSimpleCombo::CompleteDescription(ZOLControlDescription& description) const
{
    for (const ZOLUnicodeString& item : _Items)
        description.lines.push_back({item});
    if (HasItem(_Index))
        description.selection = {_Index};
}

bool ZOLVidCtlSimpleCombo::Perform(const ZOLUserAction& action)
{
    if (action.kind != ZOLUserAction::Kind::Select || action.lines.size() != 1 || !HasItem(action.lines.front()))
        return false;

    // The exchange yields the former index: with 2 selected, selecting 2 again succeeds but sends
    // no event.
    if (std::exchange(_Index, action.lines.front()) != action.lines.front())
        DispatchEvent(SelectionChange());
    return true;
}

void ZOLVidCtlEditor::CompleteDescription(ZOLControlDescription& description) const
{
    constexpr int kCharacters = 9;
    description.text = _Text;
    description.readOnly = true;
    description.columnWidths = {kCharacters};
}
