#pragma once

#include "command/ZOLHUXUIStateCommand.h"

#include "platform/geometry/ZOLBody.h"

#include <vector>

class ZOLHUXUIPreviewSite;

/// The base of a command whose feature has several solutions (`ZOLIHUXPreviewMultiple`). It shows each as a numbered
/// site in the viewer, and lets the user click one or step through them.
///
/// A derived command adds `_ActivateAgent` to its states with a transition whose action is `SelPreviewBody`, calls
/// `PreviewSolutions` whenever an input has changed, and overrides `AdjustData` to give the feature the chosen
/// solution. Solutions are indexed from 0 and shown to the user from 1.
class QUILLON_API ZOLHUXUIPreviewCommand : public ZOLHUXUIStateCommand
{
public:
    /// For an edition, and for a creation.
    ZOLHUXUIPreviewCommand(const ZOLString& name, ZOLDlgEngBehavior behavior, ZOLCommandMode mode);
    ZOLHUXUIPreviewCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                           ZOLCommandMode mode);
    ~ZOLHUXUIPreviewCommand() override;

    /// Leaves the command without solutions, and with a new `_ActivateAgent`. The constructors call it.
    void Initialize();

    /// Each computes the solutions again, shows them and calls `AdjustData`. Stepping goes round at both ends.
    virtual void PreviewSolutions();
    void NextSol();
    void PreviousSol();

    /// The action of a click on a site.
    virtual bool SelPreviewBody(void* data);
    /// Called with the solution that has become current; with 0 when there is none.
    virtual void AdjustData(int /*solution*/) {}

    /// It shows, and is brought into range, when the sites are next made.
    void SetCurrentSol(int solution) { _CurrentSolution = solution; }
    int GetCurrentSol() const { return _CurrentSolution; }
    int GetNbSol() const { return _SolutionCount; }
    /// One value for each solution, or null when there is none. They last until the solutions are removed.
    void GetCurrentOrientations(const int*& orientations);

    /// Asks the feature, unless its solutions are at hand.
    void ComputeSolutions();
    /// Makes a hidden site for each solution.
    void SetSites();
    /// Removes the solutions too.
    void RemoveSites();
    /// Marks the current site among the others; with `useVisibility`, hidden sites are shown.
    void ShowSolutions(bool useVisibility);

    StatusChange Cancel(ZOLCommand* from, ZOLNotification* why) override;

protected:
    /// Gets its output when the user clicks a site.
    ZOLDialogAgent_var _ActivateAgent;

private:
    void Compute();
    void RemoveSolutions();

    std::vector<ZOLVar<ZOLHUXUIPreviewSite>> _Sites;
    std::vector<ZOLBody_var> _SolutionBodies;
    std::vector<int> _Orientations;
    int _SolutionCount = 0;
    int _CurrentSolution = 0;
};
