#include "preview/ZOLHUXUIPreviewCommand.h"

#include "ZOLHUXUIPreviewSite.h"
#include "preview/ZOLHUXUIActivateSiteNotification.h"

#include "platform/core/ZOLError.h"
#include "platform/dialog/ZOLApplicationFrame.h"
#include "platform/shapedesign/features/ZOLIHUXPreviewMultiple.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr ZOLDlgEngBehavior kActivateAgentBehavior = 0x44;

void Show(ZOLHUXUIPreviewSite& site, bool current, bool useVisibility)
{
    site.SetIsOther(!current);
    // Shown anew, a visible site would get a second representation, which does not answer the pointer.
    if (useVisibility && !site.IsVisible()) {
        site.SetVisibility(true);
        return;
    }
    site.RefreshColour(false);
    site.RefreshLabel(true);
}

} // namespace

ZOLHUXUIPreviewCommand::ZOLHUXUIPreviewCommand(const ZOLString& name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
    : ZOLHUXUIStateCommand(name, behavior, mode)
{
    Initialize();
}

ZOLHUXUIPreviewCommand::ZOLHUXUIPreviewCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name,
                                               ZOLDlgEngBehavior behavior, ZOLCommandMode mode)
    : ZOLHUXUIStateCommand(info, name, behavior, mode)
{
    Initialize();
}

ZOLHUXUIPreviewCommand::~ZOLHUXUIPreviewCommand()
{
    RemoveSolutions();
}

void ZOLHUXUIPreviewCommand::Initialize()
{
    RemoveSites();
    _CurrentSolution = 0;
    _ActivateAgent = MakeComponent<ZOLDialogAgent>("ActivateAgent", kActivateAgentBehavior);
    _ActivateAgent->AcceptOnNotify(nullptr, ZOLHUXUIActivateSiteNotification::ClassName());
}

StatusChange ZOLHUXUIPreviewCommand::Cancel(ZOLCommand* from, ZOLNotification* why)
{
    RemoveSites();
    _ActivateAgent = nullptr;
    return ZOLHUXUIStateCommand::Cancel(from, why);
}

// Solutions and their sites

void ZOLHUXUIPreviewCommand::ComputeSolutions()
{
    if (ZOLApplicationFrame* frame = ZOLApplicationFrame::GetFrame())
        frame->SetBusyCursor();
    const ZOLIHUXPreviewMultiple_var feature = GiveMyFeature();
    if (!feature || _SolutionCount > 0)
        return;

    ZOLListPtrZOLBody bodies;
    try {
        _SolutionCount = feature->GetSolutions(bodies, _Orientations);
    } catch (const ZOLError&) {
        // The update of the feature tells the user why it has no solution.
    }
    _SolutionBodies.assign(bodies.begin(), bodies.end());
    if (_SolutionCount <= 0)
        RemoveSolutions();
}

void ZOLHUXUIPreviewCommand::RemoveSolutions()
{
    for (const ZOLBody_var& body : _SolutionBodies) {
        if (ZOLGeoFactory* factory = body ? body->GetContainer() : nullptr)
            factory->Remove(body.Get());
    }
    _SolutionBodies.clear();
    _Orientations.clear();
    _SolutionCount = 0;
}

void ZOLHUXUIPreviewCommand::GetCurrentOrientations(const int*& orientations)
{
    if (_SolutionCount == 0)
        ComputeSolutions();
    orientations = _Orientations.empty() ? nullptr : _Orientations.data();
}

void ZOLHUXUIPreviewCommand::SetSites()
{
    ComputeSolutions();
    _CurrentSolution = std::max(std::min(_CurrentSolution, _SolutionCount - 1), 0);
    for (int number = 1; number <= _SolutionCount; ++number) {
        const auto site = MakeComponent<ZOLHUXUIPreviewSite>(
            "Site" + std::to_string(number), ZOLManipulator::NoManipulation, ZOLManipulator::NoManipulation);
        site->SetFather(this);
        if (number <= std::ssize(_SolutionBodies))
            site->SetBody(_SolutionBodies[number - 1].Get(), number);
        _Sites.push_back(site);
    }
}

void ZOLHUXUIPreviewCommand::RemoveSites()
{
    for (auto& site : std::exchange(_Sites, {})) {
        site->SetVisibility(false);
        site.Detach()->RequestDelayedDestruction();
    }
    RemoveSolutions();
}

void ZOLHUXUIPreviewCommand::ShowSolutions(bool useVisibility)
{
    // The current site comes last, so that it is drawn over the others.
    const auto count = std::ssize(_Sites);
    for (int index = 0; index < count; ++index) {
        if (index != _CurrentSolution)
            Show(*_Sites[index], /*current=*/false, useVisibility);
    }
    if (_CurrentSolution >= 0 && _CurrentSolution < count)
        Show(*_Sites[_CurrentSolution], /*current=*/true, useVisibility);
}

// Choosing

void ZOLHUXUIPreviewCommand::Compute()
{
    RemoveSites();
    SetSites();
    ShowSolutions(/*useVisibility=*/true);
    AdjustData(_CurrentSolution);
}

void ZOLHUXUIPreviewCommand::PreviewSolutions()
{
    Compute();
}

void ZOLHUXUIPreviewCommand::NextSol()
{
    _CurrentSolution = _CurrentSolution < _SolutionCount - 1 ? _CurrentSolution + 1 : 0;
    Compute();
}

void ZOLHUXUIPreviewCommand::PreviousSol()
{
    // One past the end is brought back to the last solution when the sites are made.
    _CurrentSolution = _CurrentSolution > 0 ? _CurrentSolution - 1 : _SolutionCount;
    Compute();
}

bool ZOLHUXUIPreviewCommand::SelPreviewBody(void*)
{
    for (int index = 0; index < std::ssize(_Sites); ++index) {
        if (_Sites[index]->IsActivated()) {
            _CurrentSolution = index;
            _Sites[index]->ResetActivated();
        }
    }
    if (_ActivateAgent)
        _ActivateAgent->InitializeAcquisition();
    AdjustData(_CurrentSolution);
    ShowSolutions(/*useVisibility=*/false);
    return true;
}
