// Calls each member that an earlier package had and a later one took away or renamed, as a command built on that
// package does. It only has to compile: the package must still give every one of them.

#include "platform/dialog/ZOLDialog.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/editor/viewer/ZOLAuiDragHandles.h"
#include "platform/math/ZOLMathBox.h"
#include "platform/math/ZOLMathPlane.h"
#include "platform/math/ZOLMathTransformation.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLTransactions.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/scene/ZOLBagRep.h"
#include "platform/shapedesign/commands/ZOLHUXUIStackStateCommand.h"
#include "platform/shapedesign/commands/ZOLHuxJournaling.h"
#include "platform/shapedesign/multiselection/ZOLHUXUIMultiSelector.h"
#include "platform/shapedesign/split/ZOLIHUXSplit.h"

// The functions share one name and differ in their parameters. Taking everything by reference or
// handle lets the calls compile without an object having to be built.
void UseEarlierMembers(ZOLHUXUIMultiSelector& selector, const ZOLISpecObject_var& feature)
{
    selector.RemoveFeature(feature);
}

// The product in the last statement needs two operators: one that combines two transformations and
// one that applies the outcome to an axis.
void UseEarlierMembers(ZOLMathBox& box, const ZOLMathPlane& plane, const ZOLMathAxis& axis)
{
    // Passes a temporary, so Add has to accept a box that cannot be modified by name afterwards.
    box.Add(ZOLMathBox());
    (void)box.GetDiagonal();
    (void)(ZOLMathTransformation::Scaling(plane.GetOrigin(), 2.0) * ZOLMathTransformation::Reflection(plane) * axis);
}

// The feature and the transactions are const here, so their two getters must stay callable on
// const objects.
void UseEarlierMembers(const ZOLFeature& feature, const ZOLIParmManipulator_var& manipulator,
                       const ZOLIMechanicalFeature_var& mechanical, const ZOLIMmiMechanicalFeature_var& mmi,
                       const ZOLTransactions& transactions)
{
    (void)feature.GetText("Name");
    manipulator->SetStep(1.0);
    (void)mechanical->GetTool();
    (void)mmi->GetFatherFeature();
    (void)transactions.GetRedoTitle();
}

// All three arguments are const, and GetAttributeSet must accept a geometry type with an index.
void UseEarlierMembers(const ZOL3DMarkerGP& marker, const ZOL3DBagRep& bag, const ZOL3DGeomRep& rep)
{
    (void)marker.GetSymbol();
    (void)bag.GetLentChildren();
    (void)rep.GetAttributeSet(ZOLGeomType::Face, 0);
}

// Besides calls, this names two constants through their classes; the casts to void discard values
// that are not needed.
void UseEarlierMembers(ZOLHUXUIStackStateCommand& command, ZOLDlgToggle& toggle, ZOLDialog& dialog)
{
    (void)command.GetCmdInfo();
    // Called through the class, without an object, so Write must remain static and accept a plain
    // string literal.
    ZOLHuxJournaling::Write("Point.1 = Point()");
    (void)toggle.GetState();
    (void)ZOLDlgEditor::kReadOnly;
    // The cursor type is named through ZOLDialog, so it has to stay reachable as a member of that
    // class.
    dialog.SetCursor(ZOLDialog::ZOLDlgCursor::Cross);
    (void)ZOLAuiVisuMode::WithSector;
}

// Not const, because the fields are written to as well as read.
void UseEarlierMembers(ZOLGmoBuildDiagnosisDataSplitTrim& diagnosis)
{
    // The assignment also requires that the types of the two fields remain compatible.
    diagnosis.bodies = diagnosis.contextBodies;
    diagnosis.topObjects.clear();
    (void)(diagnosis.messageKey.IsEmpty() && diagnosis.messageCatalogue.IsEmpty());
}
