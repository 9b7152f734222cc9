#pragma once

#include "platform/core/ZOLString.h"

#include <utility>

/// Whether the result is cut loose from its inputs at OK. By default the user's preferences decide.
enum class ZOLHUXUIStateCmdDatumMode { Default = 0, On = 1, Off = 2 };

/// Whether a feature made for another command's field is aggregated by that command's feature.
enum class ZOLHUXUIStateCmdContextualBehavior { NotAggregated = 0, Aggregated = 1 };

/// What a command creates: a feature of a geometrical set, a feature in the flow of a shape body, or a cloud.
enum class ShapeFeatureMode { Off = 0, On = 1, Cloud = 2 };

/// The circumstances in which a creation command runs. A command only points to it, so it must outlive the command.
class ZOLHUXUIStateCmdInfo
{
public:
    using ContextualBehavior = ZOLHUXUIStateCmdContextualBehavior;

    ZOLHUXUIStateCmdInfo() = default;
    explicit ZOLHUXUIStateCmdInfo(ZOLHUXUIStateCmdDatumMode datumMode) : _DatumMode(datumMode) {}

    ZOLHUXUIStateCmdDatumMode GetDatumMode() const { return _DatumMode; }

    ContextualBehavior GetContextualAgregMode() const { return _Aggregation; }
    void SetContextualAgregMode(ContextualBehavior mode) { _Aggregation = mode; }

    bool GetInsertAfterCurrentFeatMode() const { return _InsertAfterCurrent; }
    void SetInsertAfterCurrentFeatMode(bool on) { _InsertAfterCurrent = on; }

    /// The id of the menu item that started the command.
    const ZOLUnicodeString& GetSelectorContextualItem() const { return _SelectorItem; }
    void SetSelectorContextualItem(ZOLUnicodeString item) { _SelectorItem = std::move(item); }

    ShapeFeatureMode IsShapeFeatureModeOn() const { return _ShapeFeatureMode; }
    void SetShapeFeatureMode(ShapeFeatureMode mode) { _ShapeFeatureMode = mode; }

    /// Whether the command was started from another workbench, whose current feature it must leave as it was.
    bool IsCreationOutsideYARModeOn() const { return _OutsideWorkbench; }
    void SetCreationOutsideYARMode(bool on) { _OutsideWorkbench = on; }

    /// On while a repetition command runs.
    bool IsRepeatAfterOkMode() const { return _RepeatAfterOk; }
    void SetRepeatAfterOkMode(bool on) { _RepeatAfterOk = on; }

private:
    ZOLHUXUIStateCmdDatumMode _DatumMode = ZOLHUXUIStateCmdDatumMode::Default;
    ContextualBehavior _Aggregation = ContextualBehavior::NotAggregated;
    bool _InsertAfterCurrent = false;
    ZOLUnicodeString _SelectorItem;
    ShapeFeatureMode _ShapeFeatureMode = ShapeFeatureMode::Off;
    bool _OutsideWorkbench = false;
    bool _RepeatAfterOk = false;
};
