/*
 * Decides whether menu items are offered, mostly from the selection in a `MenuQuery`, the command
 * headers or the part in work. Two rules do more than answer: `PassSelectionToHeader` fills the
 * item's request, and `CanRemoveUnused` writes the item's state through the reference in the
 * query. `HasLocalAxisSystem` takes no query and reads the current container instead.
 */
#include "MenuRules.h"

#include "platform/editor/ZOLCommandHeader.h"
#include "platform/model/ZOLIMechanicalFeature.h"
#include "platform/model/ZOLIMf3DAxisSystem.h"
#include "platform/model/ZOLIPrtPart.h"
#include "platform/shapedesign/features/ZOLIHUXFeature.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"
#include "platform/shapedesign/selection/ZOLSrmRemoveUnusedCtxFeatsSwitch.h"
#include "platform/shapedesign/services/QuillonServices.h"

#include <algorithm>

namespace MenuRules {

bool Installed(const char* header, const char* otherHeader)
{
    return ZOLCommandHeader::GetHeaderFromList(header, false) ||
           (otherHeader && ZOLCommandHeader::GetHeaderFromList(otherHeader, false));
}

bool HasSelection(const MenuQuery& query)
{
    return !query.selection.IsEmpty();
}

// A notification of another type does not hide the item: the cast gives null, the features are not
// handed over, and the answer is still true.
bool PassSelectionToHeader(const MenuQuery& query)
{
    if (!HasSelection(query))
        return false;
    if (auto* request = ZOLSysDynamicCast<ZOLGuiCommandStackDefaultVisuNotification>(query.notification))
        request->SetListOfFeatures(query.selection);
    return true;
}

bool HasLocalAxisSystem()
{
    const ZOLIContainer_var container = ZOLGuiBasicUtilitiesServices::GetCurrentContainer();
    const ZOLIMf3DAxisSystemManager_var manager = container;
    const ZOLIPrtContainer_var partContainer = container;
    if (!manager || !partContainer)
        return false;
    const ZOLISpecObject_var axisSystem = manager->GetCurrentAxisSystem();
    const ZOLIPrtPart_var part = partContainer->GetPart();
    const ZOLISpecObject_var inWork = part ? part->GetCurrentFeature() : nullptr;
    if (!axisSystem || !inWork || ZOLMmrOrderingServices::CheckLink(inWork, axisSystem) != kOk)
        return false;

    // Two features that no order holds between may always refer to each other.
    int position = 0;
    // A position of 1 refuses the axis system; 0 or -1 accepts it.
    return ZOLMmrOrderingServices::ComparePosition(axisSystem, inWork, position) != kOk || position <= 0;
}

bool CanRemoveUnused(const MenuQuery& query)
{
    // An empty selection is refused here too, because none_of holds for an empty range.
    if (!ZOLSrmRemoveUnusedCtxFeatsSwitch::IsOn() ||
        std::none_of(query.selection.begin(), query.selection.end(), IsContextual))
        return false;

    // Without settings, or with a mode other than these two, the caller's state stays as it was
    // and the item is still offered.
    if (const ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings()) {
        const int mode = settings->GetUnusedCtxFeatsRemovalMode();
        if (mode == ZOLHUXSettings::kKeepUnused)
            query.state = ZOLIHUXCtxItem::State::Unchecked;
        else if (mode == ZOLHUXSettings::kRemoveUnused)
            query.state = ZOLIHUXCtxItem::State::Checked;
    }
    return true;
}

bool IsContextual(const ZOLISpecObject_var& feature)
{
    const ZOLIMmiContextualManager_var manager = feature;
    if (!manager)
        return false;
    const ZOLIHUXFeatureType_var type = feature;
    return manager->IsContextual() || (type && type->IsContextualFeature());
}

} // namespace MenuRules
