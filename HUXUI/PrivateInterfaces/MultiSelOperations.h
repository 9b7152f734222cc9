#pragma once

// The changes to the feature tree that the command-side manager and the two manager components have in common.

#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"

enum class ZOLHUXToolMode;

namespace MultiSelOperations {

/// The family of interfaces through which a caller works on features.
enum class Handles { Spec, Mechanical };

/// Puts a new multi-selection in the feature's place and the feature into it. Null when the feature has no father
/// with children, or the factory makes none.
ZOLIHUXMultiSel_var Wrap(const ZOLIHUXMultiSelFactory_var& factory, const ZOLISpecObject_var& feature);

/// Moves what the feature holds for all results, such as its parameters, to the multi-selection.
void ShareInternalElements(const ZOLISpecObject_var& feature, const ZOLIHUXMultiSel_var& multiSel, Handles handles);

/// The first child of a multi-selection that stands among its father's children; else null.
ZOLISpecObject_var OnlyResultOf(const ZOLIHUXMultiSel_var& multiSel);

/// Takes the result out of the multi-selection and puts it right after it, with its internal elements.
void Unwrap(const ZOLIHUXMultiSel_var& multiSel, const ZOLISpecObject_var& result, Handles handles);

/// A copy of the matrix that shares its parameters, as the last real feature.
ZOLISpecObject_var AppendCopy(const ZOLIHUXMultiSel_var& multiSel, const ZOLISpecObject_var& matrix);

/// Adds, after the real features, one copy of the matrix for each entry of the first list.
void CopyMatrix(const ZOLIHUXMultiSel_var& multiSel, const ZOLISpecObject_var& matrix,
                const ZOLListValZOLISpecObject_var& firstInputs, const ZOLListValZOLISpecObject_var& secondInputs);

void SetToolMode(const ZOLIHUXMultiSel_var& multiSel, ZOLHUXToolMode mode);

/// Tells the matrix, if it wants to know, whose results are copied from it.
void BindMatrix(const ZOLISpecObject_var& matrix, const ZOLIHUXMultiSel_var& multiSel);

/// Whether the element is one of the real features; false when `multiSel` is no multi-selection.
bool IsRealFeature(const ZOLISpecObject_var& multiSel, const ZOLISpecObject_var& element);

} // namespace MultiSelOperations
