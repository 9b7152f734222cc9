/*
 * Lets a point stand for a line: `GetFeature` replaces a point by an infinite line through it,
 * normal to the plane given at construction. The base class handles the pointing and the point;
 * this class creates the line, updates it, inserts it and makes it `_OTFFeature` in place of the
 * point. Anything that is not a point passes through unchanged.
 */
#include "agents/ZOLGuiWOSAxisAgent.h"

#include "WorkOnSupport.h"

#include "platform/shapedesign/features/ZOLIHUXFactory.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"
#include "platform/shapedesign/services/ZOLGmoUtilitiesBody.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLGuiWOSAxisAgent, ZOLGuiWOSCartesianPointOnPlaneAgent);

namespace {

ZOLICkeParm_var CreateLimit(const char* name)
{
    using Bound = ZOLIParmManipulator::Bound;
    const ZOLICkeParm_var limit =
        InstanciateLitteral("Longueur", ZOLGuiBasicUtilitiesServices::GetCurrentContainer(), name);
    WorkOnSupport::SetLength(limit, 0.0);
    // The lower bound of 0 is included, so 0 itself is valid and negative lengths are not. The
    // second 0 has no effect, since its bound is `None`.
    limit->GetManipulator()->SetRange(0.0, Bound::Included, 0.0, Bound::None);
    return limit;
}

} // namespace

ZOLGuiWOSAxisAgent::ZOLGuiWOSAxisAgent(const ZOLString& name, const char* type, ZOLDlgEngBehavior behavior,
                                       unsigned featurization, const ZOLBaseUnknown_var& support,
                                       ZOLImplicitSelection implicit, ZOLConnexSelection connex, unsigned supportType,
                                       ZOLISpecObject_var plane)
    : ZOLGuiWOSCartesianPointOnPlaneAgent(name, type, behavior, featurization, support, implicit, connex, supportType),
      _PlaneFeature(std::move(plane))
{}

ZOLISpecObject_var ZOLGuiWOSAxisAgent::GetFeature()
{
    const ZOLISpecObject_var feature = ZOLHUXUIFeatureAgent::GetFeature();
    ZOLISpecObject_var axis;
    // Dimension 0 is a point. For any other dimension the creation is not even tried, and if the
    // creation fails the caller gets the point itself.
    if (ZOLGmoUtilitiesBody::GetHigherDimFromSpec(feature) != 0 || Failed(CreateAxisFromPoint(feature, axis)))
        return feature;

    // This has to come before `SetOTFFeature`: once that has run, `_OTFFeature` is no longer the
    // point, and the new line would be hidden instead.
    QuillonServices::SetHidden(_OTFFeature, true);
    InsertAxis(axis);
    SetOTFFeature(axis);
    // The pick of the point has been counted as a step already; the line takes its place there.
    ValueAsStep(GetUndoPosition());
    return _OTFFeature ? _OTFFeature : axis;
}

ZOLStatus ZOLGuiWOSAxisAgent::CreateAxisFromPoint(const ZOLISpecObject_var& point, ZOLISpecObject_var& axis)
{
    const ZOLIHUXFactory_var factory = QuillonServices::GetCurrentHUXFactory();
    if (!factory || !_PlaneFeature)
        return kFail;
    const ZOLICkeParm_var start = CreateLimit("Start");
    const ZOLICkeParm_var end = CreateLimit("End");
    const ZOLIHUXLineNormal_var line =
        factory->CreateLineNormal(_PlaneFeature, nullptr, start, end, ZOLHUXOrientation::Same);
    // Both limits are 0, so it is this length type that gives the line its extent.
    line->SetLengthType(ZOLHUXLineLengthType::Infinite);
    line->SetPoint(point);
    // The update waits until the point is set, since the line was created without one.
    ZOLGmoUtilitiesServices::Update(line);
    axis = line;
    return kOk;
}

// `GetFeature` does not read the status: a line without a procedural view is still used, but is
// not inserted.
ZOLStatus ZOLGuiWOSAxisAgent::InsertAxis(const ZOLISpecObject_var& axis)
{
    if (const ZOLIMmiContextualManager_var contextual = axis)
        contextual->SetContextualMode(ZOLIMmiContextualManager::Mode::Contextual);
    const ZOLIHUXProceduralView_var view = axis;
    if (!view)
        return kFail;
    const ZOLISpecObject_var tool = ZOLGmoUtilitiesHUXTool::GetCurrentHUXTool(_Container);
    view->InsertInProceduralView(tool, /*makeCurrent=*/false, WorkOnSupport::PositionIn(tool));
    return kOk;
}
