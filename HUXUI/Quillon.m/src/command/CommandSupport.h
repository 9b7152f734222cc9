#pragma once

// What the sources of the state command and its delegate share.

#include "platform/core/ZOLHUXSettings.h"
#include "platform/model/ZOLIDescendants.h"
#include "platform/model/ZOLIModelEvents.h"

/// Whether edited features get temporary pick and show properties in place of changes to their real ones.
bool IsInputsDisplayOn();
/// Whether the pick property of this feature is to be overridden rather than changed.
bool TakesTemporaryPick(const ZOLISpecObject_var& feature);
/// Whether showing or hiding contextual children has to be followed by a refresh of their user.
bool IsContextualVisuOff();

bool IsMultiSelection(const ZOLISpecObject_var& feature);
/// The children of a multi-selection; any other feature stands for itself.
ZOLListValZOLISpecObject_var ListResults(const ZOLISpecObject_var& feature);

/// Confirms the mode of a multi-selection in a shape body: a private one when its command becomes active, any other
/// when the command stops being so.
void ConfirmToolMode(const ZOLISpecObject_var& feature, bool isPrivate);
/// Marks a feature that was made for another command's field, in the newer way when it is aggregated.
void MarkContextual(const ZOLISpecObject_var& feature, bool aggregated);

/// Writes the line to the abend log, and answers kFail.
ZOLStatus Abend(const char* line);

/// Both do nothing for a feature that has no such interface.
void Dispatch(const ZOLIModelEvents_var& events, const ZOLModelEvent& event);
void Redraw(const ZOLIRedrawEvent_var& feature);

/// Whether features that stand in for their main input count as modifications of it.
enum class InputDescriptionMode { AllCreations = 0, WithModifications = 1 };
void SetInputDescriptionMode(InputDescriptionMode mode);

/// Holds the input-description mode for as long as it lives.
class InputDescriptionScope
{
public:
    explicit InputDescriptionScope(InputDescriptionMode mode);
    ~InputDescriptionScope();
    InputDescriptionScope(const InputDescriptionScope&) = delete;
    InputDescriptionScope& operator=(const InputDescriptionScope&) = delete;

private:
    int _Before;
};

/// The level of update diagnostics from which feature warnings are shown.
inline constexpr int kWarningsRecordLevel = 14;
