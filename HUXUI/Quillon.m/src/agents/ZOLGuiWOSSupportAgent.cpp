/*
 * Values a support selection by itself when the working context already provides a support. The
 * support is looked up once, at construction; Activate then has TakeSupport turn it into a path
 * and value the agent with it.
 */
#include "agents/ZOLGuiWOSSupportAgent.h"

#include "WorkOnSupport.h"
#include "agents/ZOLGuiWorkingSupportServices.h"

#include "platform/editor/ZOLIBuildPath.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/support/ZOLIHUXWorkingSupport.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLGuiWOSSupportAgent, ZOLHUXUIFeatureAgent);

namespace {

// The sources are tried in order, and the first one present decides: the plane of a 2D section,
// then the current working support, then the support of a section that is the part's current
// feature.
ZOLISpecObject_var CurrentSupport()
{
    ZOLISpecObject_var sectionPlane;
    ZOLGuiGet2DViewSectionViewPlane(sectionPlane);
    if (sectionPlane)
        return sectionPlane;

    ZOLIHUXWorkingSupport_var workingSupport;
    ZOLGuiGetCurrentWorkingSupport(nullptr, workingSupport);
    if (workingSupport)
        return workingSupport->GetSupport();

    const ZOLIPrtPart_var part = QuillonServices::GetCurrentPart();
    const ZOLIHUXSection_var section = part ? part->GetCurrentFeature() : nullptr;
    return section ? section->GetSupport() : nullptr;
}

} // namespace

ZOLGuiWOSSupportAgent::ZOLGuiWOSSupportAgent(const ZOLString& name, const char* type, ZOLDlgEngBehavior behavior,
                                             unsigned featurization, const ZOLBaseUnknown_var& support,
                                             ZOLImplicitSelection implicit, ZOLConnexSelection connex,
                                             unsigned supportType)
    : ZOLHUXUIFeatureAgent(name, type, behavior, featurization, support, implicit, connex, supportType),
      _Support(CurrentSupport())
{}

StatusChange ZOLGuiWOSSupportAgent::Activate(ZOLCommand* from, ZOLNotification* why)
{
    if (_Support) {
        // The exchange reports whether _Activity was still on and turns it off, so the support is
        // taken on one activation and not again on the next.
        _SupportComputed = std::exchange(_Activity, false);
        if (_SupportComputed)
            TakeSupport();
    }
    return ZOLHUXUIFeatureAgent::Activate(from, why);
}

void ZOLGuiWOSSupportAgent::TakeSupport()
{
    const ZOLISpecObject_var support = WorkOnSupport::AsOwnInput(_Support);
    // AsOwnInput may return another object than _Support; that one is updated before its path is
    // used.
    if (support && support != _Support)
        support->Update();
    const ZOLIPathAccess_var access = support;
    const ZOLPathElement_var path = access ? access->GetPathElement() : nullptr;
    // A path that TryValue refuses leaves the agent without a value, as does a support without a
    // path.
    if (!path || !TryValue(path.Get()))
        return;
    SetValue(path.Get());
    SetValuation();
}
