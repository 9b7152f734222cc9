#pragma once

#include "platform/editor/ZOLSO.h"
#include "platform/math/ZOLMathLine.h"
#include "platform/model/ZOLISpecObject.h"

#include <optional>

class ZOLHUXUIStateCommand;

/// The companion of a state command. It remembers what the command changes on the display for as long as it runs, to
/// put back exactly that, and how the edited feature was oriented, to ask the user when it has turned over.
///
/// An operation answers kFalse when there was nothing for it to do.
class ZOLHUXUIStateCommandDelegate : public ZOLBaseUnknown
{
    ZOL_DECLARE_CLASS(ZOLHUXUIStateCommandDelegate);

    enum class PickStatus { Restored = -2, Untouched = -1, WasUnpickable = 0, MadeUnpickable = 1 };
    enum class ShowStatus { Untouched = -1, Changed = 0, Left = 1 };

    /// `keepShown` says whether the edited feature is shown or hidden during the command.
    ZOLHUXUIStateCommandDelegate(ZOLHUXUIStateCommand& father, bool keepShown) : _Father(father), _KeepShown(keepShown)
    {}

    ZOLStatus SaveHighlight();
    ZOLStatus RestoreHighlight();

    /// Each acts once in the life of a command; in multi-selection mode, on the real features.
    ZOLStatus SetEditedUnpickable(const ZOLISpecObject_var& feature);
    ZOLStatus SetEditedShowMode(const ZOLISpecObject_var& feature);
    ZOLStatus RestorePickStatus(const ZOLISpecObject_var& feature);
    ZOLStatus RestoreShowStatus(const ZOLISpecObject_var& feature);

    PickStatus GetPickStatus() const { return _PickStatus; }
    ShowStatus GetShowStatus() const { return _ShowStatus; }
    void SetPickStatus(PickStatus status) { _PickStatus = status; }
    void SetShowStatus(ShowStatus status) { _ShowStatus = status; }

    ZOLStatus RecordReferenceDirections(const ZOLISpecObject_var& feature);
    /// Opens a question for each result that has turned over, and counts it.
    ZOLStatus CheckInputOrientations(const ZOLISpecObject_var& feature, bool updateAll, int& subCommandCount);

private:
    /// The direction of a line or the normal of a plane.
    static ZOLStatus ComputeReferenceLine(const ZOLISpecObject_var& input, std::optional<ZOLMathLine>& line);
    ZOLStatus RecordLinesOfChildren(const ZOLISpecObject_var& multiSel);
    ZOLStatus CheckInputOrientation(const ZOLISpecObject_var& input, const ZOLMathLine& reference, bool updateAll,
                                    int& subCommandCount);
    ZOLStatus HasOtherUsers(const ZOLISpecObject_var& input) const;
    bool IsMultiSelection() const;

    ZOLHUXUIStateCommand& _Father;
    const bool _KeepShown;
    PickStatus _PickStatus = PickStatus::Untouched;
    ShowStatus _ShowStatus = ShowStatus::Untouched;
    std::optional<ZOLMathLine> _ReferenceLine;
    /// The children that a multi-selection had at the start, and their lines, entry for entry.
    ZOLListValZOLISpecObject_var _ReferenceChildren;
    ZOLList<ZOLMathLine> _ReferenceLines;
    ZOLSO_var _SavedHighlight;
};
