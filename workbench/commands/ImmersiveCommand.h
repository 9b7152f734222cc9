#pragma once

#include "command/ZOLHUXUIStateCommand.h"

#include <map>

#include "platform/core/ZOLDictionary.h"
#include "platform/shapedesign/commands/ZOLIHUXRunCommand.h"
#include "platform/shapedesign/selection/ZOLHUXUIFeatureAgent.h"

class ZOLVidCtl;
class ZOLVidFraDialog;
class ZOLVidWidget;
struct ZOLSYPEvent;
ZOL_HANDLE(ZOLIHUXDirection);

/// What the samples with an immersive panel share. One numbered field at a time has the focus and gets what the user
/// picks or creates from its menu. The feature holds the truth: a handler changes it and calls `Refresh`, which shows
/// it in the panel and, highlighted, in the viewer. Errors are reported only at Preview and OK.
class ImmersiveCommand : public ZOLHUXUIStateCommand
{
public:
    /// A creation, and an edition.
    ImmersiveCommand(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                     ZOLCommandMode mode);
    ImmersiveCommand(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                     ZOLCommandMode mode);

    void BuildGraph() override;
    ZOLISpecObject_var GiveMyFeature() override { return _Feature; }
    ZOLDlgDialog* GiveMyPanel() override;
    ZOLDlgDialog* GiveMyVidPanel() override { return GiveMyPanel(); }
    bool UpdateOKAction(void* data) override;

protected:
    /// The kinds of element that a field takes.
    enum Kinds : unsigned {
        kPoints = 1,
        kLines = 2,
        kCurves = 4,
        kPlanes = 8,
        kSurfaces = 16,
        kAxisSystems = 32,
        kSupports = kPlanes | kSurfaces,
        kDirections = kLines | kPlanes,
    };

    /// Sets `_Feature`, unless it is an edition, and `_Dialog`; subscribes to the widget's events.
    virtual void BuildPanel() = 0;
    virtual unsigned KindsOf(int field) const = 0;
    /// Gives the feature that input; null takes it away.
    virtual void SetInput(int field, const ZOLISpecObject_var& element) = 0;
    /// The field that the user should fill next; 0 when there is none.
    virtual int NextField() const = 0;
    virtual bool IsComplete() const = 0;
    /// The state whose prompt asks for that field alone, once something else is given; null leaves it to the prompt
    /// of the state "Inputs", which asks for all.
    virtual const char* StepOf(int /*field*/) const { return nullptr; }
    /// Every state that `StepOf` may name; by default, those that it names for the fields as the panel opens. A
    /// command whose steps depend on its type lists them all.
    virtual std::vector<std::string> StepNames() const;
    /// The state whose prompt asks for OK once the feature has all it needs.
    virtual const char* ReadyStep() const { return "Ready"; }
    /// Makes the panel show the feature.
    virtual void ShowFeature() = 0;
    virtual void ShowFocus(int field) = 0;
    /// The user has pressed OK, and the feature is valid.
    virtual void OnValidated() {}

    /// Runs the action at each such event of the widget, for as long as the command lives.
    void On(ZOLVidWidget& widget, const ZOLSYPEvent* event, std::function<void()> action);
    /// The same for an action that changes the feature, which is then refreshed.
    void OnChange(ZOLVidWidget& widget, const ZOLSYPEvent* event, std::function<void()> action);
    /// For a widget that has no event for its parameters.
    void RefreshOnTypedValues();
    /// For a widget whose lock bears on `KindsOf`.
    void FollowLock(const ZOLVidCtl& widget);

    /// What the field of a direction holds: its line or plane, or else the direction itself.
    static ZOLISpecObject_var InputOfDirection(const ZOLIHUXDirection_var& direction);

    int GetFocusedField() const { return _Field; }
    void Focus(int field);
    /// Focuses the next field or, when all are filled, the one given.
    void FocusNextOr(int field);
    void Refresh();
    /// `SetInput`, and what follows from it.
    void Fill(int field, const ZOLISpecObject_var& element);

    ZOLISpecObject_var _Feature;
    ZOLSysWeakRef<ZOLVidFraDialog> _Dialog;

private:
    bool CanBuildOn(ZOLDialogAgent*, void*);
    bool TakePick(void*);
    void ShowHeld();
    /// The state whose prompt fits what the feature still lacks.
    ZOLDialogState* WantedState() const;

    ZOLHUXUIFeatureAgent_var _Agent;
    /// Valued when the feature gains or loses the last input that it needs.
    ZOLDialogAgent_var _Completion;
    ZOLDialogState* _Inputs = nullptr;
    ZOLDialogState* _Ready = nullptr;
    std::map<std::string, ZOLDialogState*, std::less<>> _Steps;
    int _Field = 0;
};

/// Lets the host create and edit a feature type with a command that has the two constructors above.
template <class Command>
class ImmersiveRunCommand : public ZOLExtension<ZOLIHUXRunCommand>
{
public:
    ZOLCommand* Creation(ZOLHUXUIStateCmdInfo* info, const ZOLString& name, ZOLDlgEngBehavior behavior,
                         ZOLCommandMode mode) override
    {
        return new Command(info, name, behavior, mode);
    }

    ZOLCommand* Edit(const ZOLISpecObject_var& feature, const ZOLString& name, ZOLDlgEngBehavior behavior,
                     ZOLCommandMode mode) override
    {
        return new Command(feature, name, behavior, mode);
    }
};
