/*
 * Turns picks, tree selections and what is already selected into the value of an agent. A path
 * offered by the user goes through `Check`, which cuts it to an accepted type and applies the
 * further checks and the filter. What passes goes to `Take`, which records it for undo, makes it
 * the value and accepts the notification; a mere move of the pointer only preselects it.
 * `SetValue` goes round both, so it is neither checked nor recorded.
 */
#include "platform/editor/ZOLPathElementAgent.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/editor/ZOLIBuildPath.h"
#include "platform/editor/src/SelectionNotification.h"
#include "platform/editor/viewer/ZOLVueNotification.h"

#include <algorithm>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLAcquisitionAgent, ZOLDialogAgent);
ZOL_IMPLEMENT_CLASS(ZOLPathElementAgent, ZOLAcquisitionAgent);

namespace {

ZOLSO_var SetOf(ZOLPathElement* path)
{
    // No path gives a null set, not an empty one, so `SetValue(nullptr)` clears the value.
    if (!path)
        return {};
    ZOLSO_var set = MakeComponent<ZOLSO>();
    set->AddElement(path);
    return set;
}

void Preselect(ZOLPathElement* path)
{
    if (const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor()) {
        // The old preselection goes in any case. `AddElement` ignores null, so a null path just
        // clears.
        editor->GetPSO()->Empty();
        editor->GetPSO()->AddElement(path);
    }
}

} // namespace

ZOLPathElementAgent::ZOLPathElementAgent(ZOLString name, const char* type, ZOLDlgEngBehavior behavior)
    : ZOLAcquisitionAgent(std::move(name), behavior)
{
    if (type && *type)
        _Types.Append(type);
}

void ZOLPathElementAgent::AddOrderedElementType(const ZOLString& type)
{
    if (!_Types.Contains(type))
        _Types.Append(type);
}

ZOLBaseUnknown_var ZOLPathElementAgent::GetElementValue()
{
    return GetValue() ? GetValue()->GetLeaf() : nullptr;
}

void ZOLPathElementAgent::SetValue(ZOLPathElement* path)
{
    SetListOfValues(SetOf(path));
}

bool ZOLPathElementAgent::Acquire(const ZOLSO& paths, ZOLNotification* notification)
{
    const ZOLSO_var accepted = MakeComponent<ZOLSO>();
    for (const ZOLPathElement_var& path : paths) {
        // `Check` gives null for a path it refuses, and `AddElement` skips that. An agent for a
        // single value stops at the first path accepted; others go through the whole set and keep
        // what fits.
        accepted->AddElement(Check(*path).Get(), false);
        if (accepted->GetSize() > 0 && (GetBehavior() & kSingleValue))
            break;
    }
    if (accepted->GetSize() == 0)
        return false;
    Take(accepted, notification);
    return true;
}

bool ZOLPathElementAgent::Examine(ZOLCommand* sender, ZOLNotification* notification)
{
    if (ZOLAcquisitionAgent::Examine(sender, notification))
        return true;
    // These features come without a sender to decode them, since the notification carries its own
    // paths.
    if (const auto* selection = ZOLSysDynamicCast<SelectionNotification>(notification))
        return Acquire(*selection->paths, notification);
    if (!ZOLSysDynamicCast<ZOLVueNotification>(notification))
        return false;

    const ZOLPathElement_var path = DecodeNotification(sender, notification);
    if (!path)
        return false;
    if (ZOLSysDynamicCast<ZOLActivate>(notification))
        Take(SetOf(path.Get()), notification);
    else if (ZOLSysDynamicCast<ZOLMove>(notification))
        Preselect(path.Get());
    else
        return false;
    return true;
}

bool ZOLPathElementAgent::TryValue(ZOLBaseUnknown* value)
{
    const ZOLPathElement_var path = ZOLPathTo(value);
    return path && Check(*path);
}

void ZOLPathElementAgent::InitializeAcquisition()
{
    SetListOfValues({});
    ZOLAcquisitionAgent::InitializeAcquisition();
}

ZOLStatus ZOLPathElementAgent::UndoValue()
{
    MoveInHistory(_UndoPosition - 1);
    return kOk;
}

ZOLStatus ZOLPathElementAgent::RedoValue()
{
    MoveInHistory(_UndoPosition + 1);
    return kOk;
}

StatusChange ZOLPathElementAgent::Activate(ZOLCommand* from, ZOLNotification* why)
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    if (_CSOClient && editor && !IsOutputSet()) {
        // What is taken leaves the selection first, or the agent of the next state would take it again.
        ZOLSO usable;
        // `usable` shares ownership of the paths, so they outlive the emptying of the selection
        // below. If nothing fits, the selection stays as it is.
        for (const ZOLPathElement_var& path : *editor->GetCSO())
            if (Check(*path))
                usable.AddElement(path.Get(), false);
        if (usable.GetSize() > 0)
            editor->GetCSO()->Empty();
        Acquire(usable);
    }
    return ZOLAcquisitionAgent::Activate(from, why);
}

StatusChange ZOLPathElementAgent::Desactivate(ZOLCommand* from, ZOLNotification* why)
{
    RemoveFromPSO();
    return ZOLAcquisitionAgent::Desactivate(from, why);
}

ZOLPathElement_var ZOLPathElementAgent::DecodeNotification(ZOLCommand* sender, ZOLNotification* notification)
{
    if (!sender)
        return {};
    // The sender knows what lies under the pointer, so it is asked for the path by class name. Its
    // answer must still pass `Check`.
    const ZOLPathElement_var path = sender->SendObject(ZOLPathElement::ClassName(), notification);
    return path ? Check(*path) : nullptr;
}

void ZOLPathElementAgent::PutIntoPSO()
{
    Preselect(GetValue());
}

void ZOLPathElementAgent::RemoveFromPSO()
{
    Preselect(nullptr);
}

// Gives the path cut to what the agent accepts, or null. The order of `_Types` decides before
// depth does: with types A and B, a path that holds both is cut at A, even if B lies nearer the
// leaf. The precheck and the extra check may each replace the candidate or refuse it with null.
ZOLPathElement_var ZOLPathElementAgent::Check(const ZOLPathElement& path)
{
    ZOLPathElement_var candidate = _Types.IsEmpty() ? path.Clone() : nullptr;
    // Stays 0 when no types are set, and otherwise counts from 1, so `ExtraCheckPath` can tell
    // which type matched.
    int typeIndex = 0;
    while (!candidate && typeIndex < _Types.Size())
        candidate = path.GetSubPath(_Types[++typeIndex]);
    if (candidate)
        candidate = PrecheckPath(candidate.Get());
    if (candidate)
        candidate = ExtraCheckPath(candidate.Get(), typeIndex);
    return candidate && PassesFilterWith(*candidate) ? candidate : nullptr;
}

bool ZOLPathElementAgent::PassesFilterWith(ZOLPathElement& path)
{
    if (!HasFilter())
        return true;
    struct Prevaluation
    {
        // Puts the agent's own values and state back on leaving the function, after the filter has
        // given its result, and also if the filter throws.
        ~Prevaluation()
        {
            agent.SetListOfValues(values);
            agent.SetValuationState(state);
        }
        ZOLPathElementAgent& agent;
        ZOLSO_var values;
        ValuationState state;
    } const prevaluation{*this, _Values, GetValuationState()};

    // The filter looks at the agent's value, so the candidate has to stand in as that value while
    // it runs.
    SetValue(&path);
    SetValuationState(ValuationState::PreValued);
    return PassesFilter();
}

void ZOLPathElementAgent::Take(ZOLSO_var values, ZOLNotification* notification)
{
    // Drops what was undone before adding the new entry. After A, B, C and one undo the position
    // is 2; taking D leaves A, B, D at position 3, and C can no longer be redone.
    _History.resize(_UndoPosition++);
    _History.push_back(values);
    SetListOfValues(std::move(values));
    RemoveFromPSO();
    Accept(notification);
}

void ZOLPathElementAgent::MoveInHistory(int position)
{
    // The position counts the entries in force: 0 means no value, and 2 shows `_History[1]`.
    // Clamping makes an undo at the start or a redo at the end change nothing.
    _UndoPosition = std::clamp(position, 0, static_cast<int>(_History.size()));
    SetListOfValues(_UndoPosition > 0 ? _History[_UndoPosition - 1] : nullptr);
}
