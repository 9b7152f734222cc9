#pragma once

#include "frames/ZOLGuiPPFNotifications.h"
#include "frames/ZOLIHUXPositioningUser.h"

#include "platform/command/ZOLStateCommand.h"
#include "platform/shapedesign/positioning/ZOLIHUXPositionTransfo.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>

class ZOLAuiPlaneTranslator;
class ZOLAuiRotator;
class ZOLDialog;
class ZOLDlgFrame;
class ZOLDlgToggle;
class ZOLHUXUIFrameDirection;
class ZOLHUXUISelector;
class ZOLHUXUIStateCommand;
class ZOLISO;
enum class ZOLAuiVisuMode;
ZOL_HANDLE(ZOL3DBagRep);
ZOL_HANDLE(ZOLHUXUIFeatureAgent);
ZOL_HANDLE(ZOLSt3DISO);

/// Which axis system is the *main* one, with literals, swap buttons and free handles. The other, the *second*, is given
/// by elements alone.
enum class ZOLHUXPPFMode {
    Target = 1,  ///< picked in turn: origin and direction of the target system, then of the initial one
    Initial = 2, ///< picked in turn: origin of the target system, then origin and direction of the initial one
};

/// The layout of the panel section. Mode `Initial` always has the first; mode `Target` has either of the others.
enum class ZOLHUXPPFVisu { None = 0, SecondOriginOnTop = 1, Full = 2, SwapButtonsOnly = 3 };

/// Lets the user of a command position a flat profile, from an initial axis system (index 0) to a target one (index 1).
/// It brings a section for the command's panel, four states for its graph, and handles in the viewer.
///
/// The command offers `ZOLIHUXPositioningUser`, and its feature `ZOLIHUXDefaultPositioner`. In `BuildGraph` it calls
///  - `SetPositionTransfo` in an edition, or `GetPositionTransfo` in a creation;
///  - `BuildLayout`, and again at each `RebuildPositioningPanel`;
///  - `InitializeDialog`, and `PlugPlanarPosIndication` for each state of its own.
///
/// It calls `CreateManipulators` whenever the axis systems may have moved. In its `Cancel` it calls
/// `ResetUsedComponents` and then `RequestDelayedDestruction`; the frame holds a reference to it until then.
class QUILLON_API ZOLGuiPlanarPosFrame : public ZOLCommand
{
public:
    ZOLGuiPlanarPosFrame(ZOLHUXUIStateCommand* father, ZOLHUXPPFMode mode);
    ~ZOLGuiPlanarPosFrame() override;
    void RequestDelayedDestruction() override;

    // The transformation

    /// Fails for a null one, and when the frame already has one.
    ZOLStatus SetPositionTransfo(const ZOLIHUXPositionTransfo_var& transfo);
    /// Creates it if the frame has none.
    void GetPositionTransfo(ZOLIHUXPositionTransfo_var& transfo);
    /// Gives the transformation the literals of the main axis system.
    ZOLStatus StoreLiterals();
    ZOLHUXPositionMode ConvertModeFrameToModel(ZOLHUXPPFMode mode) const;
    /// Lets go of what has become part of the model. The frame removes whatever it still holds when it dies.
    void ResetUsedComponents();

    // The panel section

    /// The caller places `frame` in `parent`, which owns it. Fails for a layout that the mode does not have.
    ZOLStatus BuildLayout(ZOLDlgFrame* parent, ZOLDlgFrame*& frame, ZOLHUXPPFVisu visu);
    /// Forgets the controls, until the next `BuildLayout`.
    void ResetDialogVariables();
    void RemoveAll3DLabels();

    /// Whether positioning is on, and whether its parameters are shown. The argument lets them serve as conditions.
    bool IsPositioningSelected(void* = nullptr) { return _Selected; }
    bool IsPositioningDisplayed(void* = nullptr) { return _Displayed; }
    /// Makes the handles; in the layout `SwapButtonsOnly` it shows the buttons instead.
    void EnablePositioning();
    void DisablePositioning();
    /// Toggles positioning, and sends `ZOLGuiPPFNotifSelectPos`.
    void ChangePosSelection();
    /// The parameters can be shown only while positioning is on.
    void ShowPositioning();
    void HidePositioning();
    void ChangePosVisibility();

    // The dialog graph

    /// Adds the frame's states, the last of which leads to `exit`, and returns the first.
    ZOLDialogState* InitializeDialog(ZOLDialogState* exit);
    /// Makes the frame's fields work while the command is in that state.
    void PlugPlanarPosIndication(ZOLDialogState* state);

    /// Act as a click in an origin field: the main one for 0, else the second.
    void ModifyPanelOrigin(int field);
    /// Act as a click in a direction field, and as its being given components: the main one for 1, the second for 2.
    void LeftDirectionSelect(int field);
    void RightDirectionSelect(int field);

    /// Has the command highlight the elements that give the origins and directions.
    void HighlightInputs();
    /// How many of the two origins and two directions are that element.
    int CountElementSelections(const ZOLISpecObject_var& element) const;

    /// As the command's own.
    template <class Class>
    ZOLStateCondition Condition(bool (Class::*method)(void*), void* data = nullptr)
    {
        return GetGraph()->Condition(method, data);
    }
    ZOLDiaAction AndAction(ZOLDiaAction first, ZOLDiaAction second) const;
    ZOLStateCondition OrCondition(ZOLStateCondition first, ZOLStateCondition second) const;

    // The viewer

    /// Draws the two default axis systems and, while positioning is on, makes the handles or puts them in place. Fails
    /// without a transformation, and while the command's feature cannot give its axis systems.
    ZOLStatus CreateManipulators();
    void EraseManipulators();
    /// The code is the one given to `SubscribeToManipulator`.
    void UpdateManipulators(int code);
    /// Adds two arrows to the feedback, in that entry of the colour map. They go with the next `CreateManipulators`.
    /// Unnamed where the system's rotators name its axes.
    void DrawPlaneAxis(const ZOLMathAxis& axis, unsigned colour, bool named);
    /// Named.
    void DrawPlaneAxis(const ZOLMathAxis& axis, unsigned colour);
    /// Whether the system is given a translator and rotators.
    bool HasHandles(int system) const;

private:
    class Layout;

    using SystemAction = void (ZOLGuiPlanarPosFrame::*)(int system);

    enum class Input { Origin, Direction };
    /// Which of the two origin fields, or of the two direction fields.
    enum FieldRole { kMainField, kSecondField };
    /// What an event of a handle means. The code is this number for system 0; see `CodeOf`.
    enum class HandleEvent { Translate = 1, TurnX = 3, InvertX = 4, TurnY = 5, InvertY = 6, End = 21 };

    /// The two radio buttons that show how an origin or a direction is given.
    struct Ways
    {
        ZOLSysWeakRef<ZOLDlgToggle> byValue, byElement;

        void Show(bool usesElement) const;
    };

    /// The controls die with the command's panel, which may be before the frame does.
    struct Controls
    {
        ZOLSysWeakRef<ZOLDlgToggle> swapX, swapY;
        Ways originWays, directionWays;
        ZOLSysWeakRef<ZOLHUXUISelector> origin;
    };

    struct AxisSystem
    {
        ZOLICkeParm_var x, y, angle;
        ZOLISpecObject_var origin;
        ZOLIHUXDirection_var direction;
        ZOLHUXAxisInversionMode inversion = ZOLHUXAxisInversionMode::None;

        ZOLDialogAgent_var originIndication, directionIndication, componentsIndication;
        ZOLAuiPlaneTranslator* translator = nullptr;
        ZOLAuiRotator* xRotator = nullptr;
        ZOLAuiRotator* yRotator = nullptr;
        Controls controls;

        bool HasDirection() const;
        ZOLISpecObject_var GetDirectionElement() const;
        ZOLHUXUIFrameDirection* GetDirectionFrame() const;

        /// Does nothing while the panel has no such field.
        template <class Action>
        void WithField(Input input, Action action) const
        {
            if (input == Input::Origin && controls.origin)
                action(*controls.origin.Get());
            else if (input == Input::Direction && GetDirectionFrame())
                action(*GetDirectionFrame());
        }
    };

    /// The transformation counts its axis systems from 1.
    static int NumberOf(int system) { return system + 1; }
    bool IsKnownMode() const { return _Mode == ZOLHUXPPFMode::Target || _Mode == ZOLHUXPPFMode::Initial; }
    ZOLStateCommand* GetGraph() const;
    void Send(const ZOLNotification_var& notification);
    void ReportModification();

    void ReadLiterals(int system);
    void CompleteComponents();
    void StoreDirection(int system);
    void StorePositionMode();
    void RemoveUnusedComponents();
    void DetachInactiveLiterals();

    void RebuildPanel();
    void ShowSwitches();
    void ArrangeLayout();
    void SetTypeOrigine(bool byElement, int system);
    void SetTypeDirection(bool byElement, int system);
    void SetSwapAxes(ZOLHUXAxisInversionMode mode, int system);

    void CreateAgents();
    ZOLDialogState* AddState(const char* name, Input input, int system);
    void AddPickTransitions();
    void PlugDirectionField(ZOLDialogState* state, int system, ZOLDialogState* own, ZOLDialogState* next);
    void AddDirectionAgent(int system, const ZOLDialogAgent_var& agent, ZOLDialogState* state);
    void AddIndicatedTransition(ZOLDialogState* from, ZOLDialogState* to, const ZOLDialogAgent_var& agent,
                                ZOLDiaAction action);
    ZOLDiaAction Act(std::function<void()> action);
    ZOLDiaAction Act(SystemAction action, int system);

    void PassOnIfGivenByComponents(int system);
    void IndicatePoint(int system);
    void IndicateDirectionLeft(int system);
    void IndicateDirectionRight(int system);
    void IndicateExit();
    void SelectPoint(int system);
    void SelectDirection(int system);
    void ClearSelection(int system);
    void HighlightPanelInput(Input input, int system);
    void DehighlightPanelInput(Input input, int system);
    void SetElement(const ZOLISpecObject_var& element, int system, Input input);

    static int CodeOf(HandleEvent event, int system);
    ZOLUnicodeString GetFatherText(const char* key, ZOLUnicodeString defaultText) const;
    ZOLStatus GetDefaultAxis(int system, ZOLMathAxis& axis) const;
    ZOLMathAxis GetPlacedAxis(int system) const;
    ZOLMathPlane GetManipPlane(int system) const;
    void Subscribe(ZOLAuiBasicHandle* handle, ZOLNotification* notification, HandleEvent event, int system);
    void CreateSingleAxisSystemManipulator(int system);
    ZOLAuiPlaneTranslator* CreateTranslator(int system);
    ZOLAuiRotator* CreateRotator(const char* axisName, ZOLAuiVisuMode look, HandleEvent turn, HandleEvent invert,
                                 int system);
    void PositionPlaneTranslator(int system);
    void PositionRotators(int system);
    void ManageManipFreezeMode();
    void ManageTranslatorMove(int system);
    void ManageRotatorMove(ZOLAuiRotator* moved, ZOLAuiRotator* other, const ZOLICkeParm_var& angle);
    void ManageRotatorInversion(ZOLHUXAxisInversionMode axis, int system);
    void UpdatePositionedProfileRep();
    void CleanRep();

    ZOLSysWeakRef<ZOLHUXUIStateCommand> _Command;
    ZOLIHUXPositioningUser_var _User;
    const ZOLHUXPPFMode _Mode;
    const int _Main;
    const int _Second;
    ZOLHUXPPFVisu _Visu = ZOLHUXPPFVisu::None;
    bool _Selected = false;
    bool _Displayed = false;

    ZOLIHUXPositionTransfo_var _Transfo;
    std::array<AxisSystem, 2> _Systems;
    ZOLSysWeakRef<ZOLDlgToggle> _SelectButton;
    ZOLSysWeakRef<ZOLDialog> _ShowButton;

    ZOLHUXUIFeatureAgent_var _OriginAgent, _DirectionAgent;
    ZOLDialogAgent_var _ExitIndication, _RemovalIndication;
    ZOLDialogState* _MainOriginState = nullptr;
    ZOLDialogState* _SecondOriginState = nullptr;
    ZOLDialogState* _MainDirectionState = nullptr;
    ZOLDialogState* _SecondDirectionState = nullptr;
    ZOLDialogState* _ExitState = nullptr;
    /// The field that waits for a pick, to be marked again when the section is rebuilt.
    std::optional<std::pair<Input, int>> _WaitingInput;

    ZOLSysWeakRef<ZOLISO> _ISO;
    ZOL3DBagRep_var _AxesRep;
    ZOLSt3DISO_var _AxesObject;
    ZOLCommand* _ProfileLabel = nullptr;

    /// One for each `FieldRole`.
    using NotificationPair = std::array<ZOLNotification_var, 2>;
    NotificationPair _OriginClicked{MakeComponent<ZOLGuiPPFNotifOrigin1>(), MakeComponent<ZOLGuiPPFNotifOrigin2>()};
    NotificationPair _DirectionClicked{MakeComponent<ZOLGuiPPFNotifMainDirLeft>(),
                                       MakeComponent<ZOLGuiPPFNotifSdDirLeft>()};
    NotificationPair _ComponentsGiven{MakeComponent<ZOLGuiPPFNotifMainDirRight>(),
                                      MakeComponent<ZOLGuiPPFNotifSdDirRight>()};
    ZOLNotification_var _Hidden = MakeComponent<ZOLGuiPPFNotifExit>();
    ZOLNotification_var _Switched = MakeComponent<ZOLGuiPPFNotifSelectPos>();
};
