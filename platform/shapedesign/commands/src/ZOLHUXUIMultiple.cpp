#include "platform/shapedesign/commands/ZOLHUXUIMultiple.h"

#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/editor/ZOLSO.h"
#include "platform/model/ZOLFeature.h"
#include "platform/model/ZOLICkeParm.h"
#include "platform/shapedesign/multiselection/ZOLIHUXMultiSel.h"
#include "platform/shapedesign/services/QuillonServices.h"
#include "platform/shapedesign/services/ZOLGmoServices.h"

#include <cmath>
#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLHUXUIMultiple, ZOLSurfacicUIStateCommand);
ZOL_IMPLEMENT_CLASS(ZOLHUXUIMultiplePoint, ZOLHUXUIMultiple);

namespace {

constexpr int kMostInstances = 100;

/// The parameter by which the feature goes a step from its input: its angle, else its first other value.
ZOLIParmAsStored_var FindStep(const ZOLISpecObject_var& feature)
{
    ZOLICkeParm_var step;
    for (const ZOLICkeParm_var parameter : ZOLFeature::Of(feature)->GetInternalElements()) {
        if (!parameter || !parameter->GetLiteralActivity() || ZOLStoredValueOf(parameter) == 0.0)
            continue;
        if (!step || parameter->GetMagnitude() == ZOLCke::Magnitude::Angle)
            step = parameter;
    }
    return step;
}

} // namespace

ZOLHUXUIMultiple::ZOLHUXUIMultiple(ZOLHUXUIStateCmdInfo* info, ZOLString name, ZOLDlgEngBehavior behavior,
                                   ZOLCommandMode mode)
    : ZOLSurfacicUIStateCommand(std::move(name), behavior, mode, true, nullptr, nullptr, info)
{}

ZOLHUXUIMultiple::~ZOLHUXUIMultiple()
{
    // The information may be shared with the commands to come.
    if (_CmdInfo)
        _CmdInfo->SetRepeatAfterOkMode(false);
}

void ZOLHUXUIMultiple::BuildGraph()
{
    if (GetCSO())
        for (const ZOLPathElement_var& path : *GetCSO())
            if (const ZOLISpecObject_var feature = path->GetLeaf())
                _Originals.Append(feature);
    EmptySO();
    for (const ZOLISpecObject_var& original : _Originals)
        ZOLHUXUIHighlight(original);

    _Panel = new ZOLFrmDialog(ZOLApplicationFrame::FindMainWindow(), "RepetitionPanel");
    _Panel->SetTitle(FindResource("PanelTitle"));
    auto* label = new ZOLDlgLabel(_Panel, "CountLabel");
    label->SetTitle(FindResource("CountLabel"));
    _Count = new ZOLDlgSpinner(_Panel, "InstanceCount", ZOLDlgSpinner::kEntry);
    _Count->SetFormat("%.0f");
    _Count->SetRange(1, kMostInstances, kMostInstances - 1);
    label->SetGridConstraints({.row = 0, .column = 0});
    _Count->SetGridConstraints({.row = 0, .column = 1});

    GetInitialPanelState("Count");
}

bool ZOLHUXUIMultiple::OkAction(void*)
{
    const long count = std::lrint(_Count->GetCurrentValue());
    ZOLListValZOLISpecObject_var instances;
    for (const ZOLISpecObject_var& original : _Originals) {
        for (int rank = 1; rank <= count; ++rank) {
            if (Succeeded(AddInstance(original, rank, instances)))
                continue;
            // The user has been told why, and may try fewer or cancel.
            for (const ZOLISpecObject_var& instance : instances)
                QuillonServices::Remove(instance);
            return false;
        }
    }
    if (IsDatumModeOn())
        for (const ZOLISpecObject_var& instance : instances)
            if (ConvertToDatum(instance) == kFalse)
                QuillonServices::Remove(instance);
    return true;
}

ZOLStatus ZOLHUXUIMultiple::AddInstance(const ZOLISpecObject_var& original, int rank,
                                        ZOLListValZOLISpecObject_var& instances)
{
    ZOLISpecObject_var instance;
    if (Failed(ZOLGmoUtilitiesCCP::DuplicateSpec(nullptr, original, nullptr, instance, false)))
        return kFail;
    instances.Append(instance);
    const ZOLIParmAsStored_var step = FindStep(instance);
    if (!step) {
        ZOLGuiInputError error("NoStep", "ZOLHUXUIMultiple");
        error.SetNLSDiagnosticParams({original->GetDisplayName()});
        new ZOLHUXUIPanelError(error, _Panel);
        return kFail;
    }
    step->SetStoredValue(step->GetStoredValue() * (rank + 1));

    // A multi-selection holds only the results of its own inputs.
    ZOLISpecObject_var father = original->GetFather();
    if (ZOLIHUXMultiSel_var(father))
        father = father->GetFather();
    const ZOLStatus inserted = InsertInCurrentContext(instance, father, IsDatumModeOn());
    return Failed(inserted) ? inserted : RunUpdate(instance, false, true);
}
