/*
 * Gives a selected path back as the picked element or as a feature made from it, according to the
 * agent's featurization setting and valuation state. The base agent makes the feature on demand
 * and holds it until the list of values is set again. The derived agent sets up which element
 * types a field accepts, adding to the ordered list or starting it afresh.
 */
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/geometry/ZOLGeometry.h"
#include "platform/model/ZOLIMfResults.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLFeatureAgent, ZOLPathElementAgent);
ZOL_IMPLEMENT_CLASS(ZOLHUXUIFeatureAgent, ZOLFeatureAgent);

namespace {

// The comma fold runs from left to right, so the types enter the ordered list as they are written
// in the template arguments.
template <class... Types>
void AddTypes(ZOLPathElementAgent& agent)
{
    (agent.AddOrderedElementType(Types::ClassName()), ...);
}

} // namespace

ZOLFeatureAgent::ZOLFeatureAgent(ZOLString name, const char* type, ZOLDlgEngBehavior behavior,
                                 AgentBehavior agentBehavior)
    : ZOLPathElementAgent(std::move(name), type, behavior), _AgentBehavior(std::move(agentBehavior))
{}

ZOLBaseUnknown_var ZOLFeatureAgent::GetElementValue()
{
    // A filter sees every hover, and must not leave a feature behind for each.
    if (_AgentBehavior.featurization == MfNoFeaturization || GetValuationState() == ValuationState::PreValued)
        return GetPickedElement();
    return HoldFeature();
}

// Unlike GetElementValue, makes the feature even under MfNoFeaturization or while the value is a
// pre-value.
ZOLISpecObject_var ZOLFeatureAgent::GetFeature()
{
    return HoldFeature();
}

bool ZOLFeatureAgent::ElementInContext(const ZOLPathElement* path)
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    return path && editor && path->FindElement(editor->GetWorkingPath()->GetLeaf());
}

void ZOLFeatureAgent::SetListOfValues(ZOLSO_var values)
{
    // Dropped first, or HoldFeature would go on giving the feature of the former value.
    _HeldFeature = nullptr;
    ZOLPathElementAgent::SetListOfValues(std::move(values));
}

ZOLBaseUnknown_var ZOLFeatureAgent::GetPickedElement() const
{
    const ZOLPathElement* path = GetValue();
    if (!path)
        return {};
    // A sub-element on the path is preferred; the leaf is the answer when there is none.
    if (const auto subElement = path->Find<ZOLIBRepAccess>())
        return subElement;
    return path->GetLeaf();
}

ZOLISpecObject_var ZOLFeatureAgent::HoldFeature()
{
    // Featurizes once for each value: a second call to GetFeature returns the held feature instead
    // of making another. A null outcome is not remembered, so the next call tries again.
    if (!_HeldFeature) {
        const ZOLBaseUnknown_var element = GetPickedElement();
        const ZOLIFeaturize_var subElement = element;
        _HeldFeature = subElement ? subElement->Featurize() : ZOLISpecObject_var(element);
    }
    return _HeldFeature;
}

// The unnamed arguments are accepted but not used; featurization, support and support type go into
// the base agent's behaviour.
ZOLHUXUIFeatureAgent::ZOLHUXUIFeatureAgent(const ZOLString& name, const char* type, ZOLDlgEngBehavior behavior,
                                           unsigned featurization, const ZOLBaseUnknown_var& support,
                                           ZOLImplicitSelection, ZOLConnexSelection, unsigned supportType,
                                           ZOLContextualCreation)
    : ZOLFeatureAgent(name, type, behavior, {featurization, support, supportType})
{}

// Clears the type list, which the AddOrdered methods do not. SetOrderedLineAcq followed by
// AddOrderedPlaneAcq therefore leaves ZOLIMfLine, ZOLLine, ZOLIMfPlane, ZOLPlane, while a second
// SetOrdered call would discard the lines.
void ZOLHUXUIFeatureAgent::Restart(ZOLDlgEngBehavior behavior)
{
    SetOrderedTypeList({});
    PutBehaviors(behavior);
}

void ZOLHUXUIFeatureAgent::SetOrderedPointAcq(ZOLDlgEngBehavior behavior)
{
    Restart(behavior);
    AddOrderedPointAcq();
}

void ZOLHUXUIFeatureAgent::SetOrderedLineAcq(ZOLDlgEngBehavior behavior)
{
    Restart(behavior);
    AddOrderedLineAcq();
}

void ZOLHUXUIFeatureAgent::SetOrderedCurveAcq(ZOLDlgEngBehavior behavior)
{
    Restart(behavior);
    AddOrderedCurveAcq();
}

void ZOLHUXUIFeatureAgent::SetOrderedPlaneAcq(ZOLDlgEngBehavior behavior)
{
    Restart(behavior);
    AddOrderedPlaneAcq();
}

void ZOLHUXUIFeatureAgent::SetOrderedSurfAcq(ZOLDlgEngBehavior behavior)
{
    Restart(behavior);
    AddOrderedSurfAcq();
}

void ZOLHUXUIFeatureAgent::AddOrderedPointAcq()
{
    AddTypes<ZOLIMfPoint, ZOLPoint, ZOLIMfZeroDimResult>(*this);
}

void ZOLHUXUIFeatureAgent::AddOrderedLineAcq()
{
    AddTypes<ZOLIMfLine, ZOLLine>(*this);
}

void ZOLHUXUIFeatureAgent::AddOrderedCurveAcq()
{
    AddTypes<ZOLIMfMonoDimResult, ZOLCurve>(*this);
}

void ZOLHUXUIFeatureAgent::AddOrderedPlaneAcq()
{
    AddTypes<ZOLIMfPlane, ZOLPlane>(*this);
}

void ZOLHUXUIFeatureAgent::AddOrderedSurfAcq()
{
    AddTypes<ZOLIMfBiDimResult, ZOLSurface>(*this);
}

void ZOLHUXUIFeatureAgent::AddOrderedVolumeAcq()
{
    AddTypes<ZOLIMfTriDimResult>(*this);
}
