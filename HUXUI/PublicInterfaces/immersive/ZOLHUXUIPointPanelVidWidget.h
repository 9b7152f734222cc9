#pragma once

#include "Quillon.h"

#include "platform/immersive/ZOLVidControls.h"
#include "platform/shapedesign/features/ZOLIHUXPoint.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class ZOLBvkVidDirectionSelector;
class ZOLBvkVidSelector;
class ZOLGuiExplicitEditor;
class ZOLHUXUIDefaultValues;

/// The panel of the point command: a row of construction types, and the frame of the one that is chosen.
///
/// `ZOLHUXUIPointPanelVid` makes and owns it. The command subscribes to its events with `AddHandler` and calls
/// `BuildPanel`. The widget never changes the type by itself: it throws the type's event, and the command answers with
///
///     ChangeTypePreInitialize, ChangeTypeInitialize    (not for the first frame)
///     BuildFrameInitialize, SetLitteraux, the type's Build...Layout, SetElemFeature for each input
///     ChangeTypeFinalize
///
/// The command makes the parameters, from the values that the widget keeps, and at OK it calls `WriteValues`.
class QUILLON_API ZOLHUXUIPointPanelVidWidget : public ZOLVidCtl
{
    ZOL_DECLARE_CLASS(ZOLHUXUIPointPanelVidWidget);
    ZOL_DECLARE_RESOURCE(ZOLHUXUIPointPanelVidWidget, ZOLVidCtl);

    using Type = ZOLHUXPointType;
    using LengthType = ZOLHUXCurveLengthType;
    using Measure = ZOLHUXCurveMeasure;

    /// Asks `BuildPanel` for the type that was last used in the part.
    static constexpr Type kLastUsedType{-100};
    static constexpr Type kNoType{-1};
    static constexpr LengthType kNoLengthType{-1};
    static constexpr Measure kCurrentMeasure{-1};

    /// The positions of the inputs. The direction of a tangent point stands second, any other third.
    enum Position { kNoPosition = 0, kFirst, kSecond, kThird, kSupport, kAxisSystem };
    /// The places of the parameters: X, Y and Z, H and V, or the distance on a surface come first.
    enum Literal { kFirstLiteral, kSecondLiteral, kThirdLiteral, kLengthLiteral, kRatioLiteral, kLiteralCount };
    /// How closely a point on a surface follows the pointer.
    enum class Behaviour { Coarse = 1, Fine = 2 };
    /// For `SetRatioSensitivity`. Off also says in the reference field that the centre is the default.
    enum class RatioSensitivity { OffKeepingText = -1, Off = 0, On = 1 };

    /// The father is not kept.
    explicit ZOLHUXUIPointPanelVidWidget(ZOLCommand* father);
    /// For the introspection: a widget without a style or last-used values.
    ZOLHUXUIPointPanelVidWidget();
    ~ZOLHUXUIPointPanelVidWidget() override;

    /// Anything but a point leaves the widget without a feature.
    void SetFeature(const ZOLISpecObject_var& feature) { _Point = feature; }
    void SetFeature(const ZOLIHUXPoint_var& point) { _Point = point; }
    /// Has no effect: the widget reports by events.
    void SetFatherCommand(ZOLCommand*) {}
    /// Gives the selector fields their menus, texts and handlers.
    void InitializeWidget();
    /// A command that runs for another's field cannot be repeated.
    void SetCommandStartMode(ZOLCommandMode mode) { _StartMode = mode; }
    /// What the explicit and formula frames are to show.
    void SetExplicitMathPoint(const ZOLMathPoint& point) { _ExplicitPoint = point; }

    // Types. An index is a place among the types that are offered. The unnamed arguments are not read.

    /// Shows `type`, then moves on to `pointType` unless that is `kNoType`. Only a panel built for the explicit type
    /// offers it. For `kLastUsedType` both arguments are written.
    void BuildPanel(Type& type, Type& pointType, int = 0, int = 0);
    /// Whether the formula type is offered: the variable TARVOLEN was defined when this was first asked.
    static bool IsTarvolenOn();
    /// Of the button that is on.
    int GetSelectedIndex() const;
    Type GetCurrentPoint() const { return TypeAt(GetSelectedIndex()); }
    /// The index of a type; 0 for one that is not offered.
    int GetType(Type type) const;
    /// Of the type whose frame is built. The setter throws the event of a type that it changes to.
    int GetSelectIndex() const { return _Index; }
    void SetSelectIndex(const int& index);
    /// Makes a type the current one, without an event.
    void SetComboType(Type type, int = 0);
    /// Only switches a type's button on.
    void SetPointTypeIcon(int index);
    /// Imposes a type, and throws its event if it is another. `highlight` is the position to focus after the change.
    void SetCurrentPoint(Type type, int highlight, int = 0);
    /// Asks for a type as its button does.
    void ChangeType(Type type);
    /// Asks for the type whose button is on, if it is not the current one.
    void ModifyType(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void ThrowNotifs(Type type);
    /// Has no effect: nothing depends on whether the type has just changed.
    void SetiDiff(int) {}
    /// Whether the user wants the type to stay whatever is selected.
    bool GetComboLock() const { return _Locked; }

    // Changing the type

    /// Keeps the values of the type that is left, and gives the index of the one that is asked for.
    void ChangeTypePreInitialize(int& index);
    /// Changes the feature's type, and empties the parameters and the fields.
    void ChangeTypeInitialize(const int& index, Type& type);
    void ChangeTypeFinalize();
    /// Four numbers: for each input after the last type change, its position before, or 0.
    void GetNewFeatureCombinaison(int*& combination) { combination = _Combination.data(); }

    // Frames

    /// Makes the type the current one and forgets the inputs.
    void BuildFrameInitialize(Type type);
    void BuildCoordFrameLayout();
    void BuildOnPlaneFrameLayout();
    void BuildOnSurfaceFrameLayoutInitialize();
    void BuildCenterFrameLayout();
    /// Makes the direction, unless there is one.
    void BuildTangentFrameLayoutInitialize();
    void BuildTangentFrameLayoutFinalize();
    void BuildBetweenFrameLayoutFinalize();
    void BuildCKEFrameLayout();
    void BuildExplicitFrameLayout();
    void BuildOnCurveFrameLayoutInitialize(int, Measure measure, const ZOLCommandMode& mode);
    /// Along a direction it makes the direction, unless there is one; otherwise it resets the measure to geodesic.
    void BuildOnCurveDynamicFrame(const ZOLCommandMode& mode);
    void BuildOnCurveFrameLayoutFinalize(Measure measure);
    void SetAttachmentsForOnCurve(const ZOLCommandMode& mode);
    /// One of these three shows the widget's own parameter for the length type.
    void BuildOnCurveLengthFrameLayoutFinalize(const ZOLICkeParm_var&);
    void BuildOnCurveRatioFrameLayoutFinalize(const ZOLICkeParm_var&);
    void BuildOnCurveDistAlongDirFrameLayoutFinalize(const ZOLICkeParm_var&, const ZOLCommandMode& mode);
    /// The template leaves nothing for these four to do.
    void BuildBetweenFrameLayoutInitialize() {}
    void BuildOnSurfaceFrameLayoutFinalize() {}
    void BuildFrameFinalize() {}
    void ChangeRadioFrameFinalize() {}

    // Inputs

    void SetElemFeature(const ZOLISpecObject_var& element, int position);
    /// Empties every field.
    void RemoveLabels();
    /// Gives the focus to the field of that position, and takes it from all others.
    void SetHighlight(int position);
    void ResetHighlight();
    ZOLIHUXDirection_var GetDirection() const { return _Direction; }
    void SetDirection(const ZOLIHUXDirection_var& direction) { _Direction = direction; }

    // Parameters. Callbacks that the command gives the widget on these events are removed at each change of type.

    void SetLitteraux(std::span<const ZOLICkeParm_var, kLiteralCount> parameters);
    void GetLitteraux(std::span<ZOLICkeParm_var, kLiteralCount> parameters) const;
    void SetParmEvents(std::span<const ZOLIParmEvents_var, 3> events);
    void GetParmEvents(std::span<ZOLIParmEvents_var, 3> events) const;
    void SetParmEventLP(const ZOLIParmEvents_var& events) { _Events[kLengthLiteral] = events; }
    ZOLIParmEvents_var GetParmEventLP() const { return _Events[kLengthLiteral]; }
    void SetParmEventRP(const ZOLIParmEvents_var& events) { _Events[kRatioLiteral] = events; }
    ZOLIParmEvents_var GetParmEventRP() const { return _Events[kRatioLiteral]; }
    void RemoveCallbacks();

    // Coordinates

    /// After `SetElemFeature` has changed the axis system: converts the coordinates so that the point stays.
    void UpdateAxisSystem();
    /// The compass button is enabled while no coordinate has a formula.
    void ManageCompassButton();
    void IsFormulaPresent(ZOLNotification*) { ManageCompassButton(); }
    bool IsLocalAxisSystem() const { return false; }

    // Options of a point on curve

    /// These three read the radio buttons; `GetRadio1State` that of the distance on the curve.
    LengthType GetLengthType() const;
    bool GetRadio1State() const;
    Measure GetDistanceType() const;
    void SetLengthTypeInitialize(LengthType type);
    /// The length type that the frame is built for.
    void SetLengthSelected(const LengthType& type) { _LengthType = type; }
    LengthType GetLengthSelected() const { return _LengthType; }
    /// Accepts the length type whose button is on.
    void ChangeRadioFrameInitialize(const ZOLCommandMode& mode);
    void SetEucStatus(Measure measure, bool notify, bool lockReverse);
    void SetRatioSensitivity(RatioSensitivity sensitivity);
    /// The first switches the ratio's button on, if there is one; the second gives the ratio its value.
    void PushNearestOrMiddleInitialize(bool& pushed);
    void PushNearestOrMiddleFinalize(double ratio);

    // The reference point of a point on curve along a direction

    /// Has the empty field name that default.
    void SetRefPtTxt(ZOLHUXReferenceKind kind);
    /// Gives the field the menu that suits the feature's reference.
    void SetContextual();
    void SetDefaultContext(ZOLHUXReferenceKind kind);
    /// After an undo or a redo.
    void SetUndoRedo(bool keepMenu);
    /// Whether both are at the same place; what is no point counts as the origin.
    bool CompareRefPt(const ZOLISpecObject_var& first, const ZOLISpecObject_var& second) const;
    /// A new feature, which the caller removes.
    ZOLStatus GetCurrentAxisSystemOrigin(ZOLISpecObject_var& origin) const;

    // Other options

    /// Shared by all the point panels of the process.
    Behaviour GetBehaviour() const { return _Behaviour; }
    /// The box belongs to the on-curve frame: it is off until that has been built, and means nothing for another type.
    void SetRepeatStatus(bool repeat);
    bool GetRepeatStatus() const;
    bool GetRepetitionStatus() const { return GetRepeatStatus(); }

    // Last-used values

    void ReadValues();
    /// Makes the type and values that are shown the part's last-used ones.
    void WriteValues();
    /// Takes the values of that type from the parameters.
    void StoreValues(Type type);
    /// `kNoType` for a widget without last-used values.
    Type GetPointType() const;
    void GetDoubles(double& x, double& y, double& z) const;
    void GetDoubleLval(double& onSurface) const { onSurface = _OnSurface; }
    void GetDoublesUVvals(double& h, double& v) const;
    /// A ratio or a length, as the length type says.
    void GetDoubleDval(double& onCurve) const { onCurve = _OnCurve; }
    void GetDoubleBval(double& between) const { between = _Between; }

    // Events: a type is asked for.
    static ZOLSYPEvent* OnPointCoordClick();
    static ZOLSYPEvent* OnPointOnCrvClick();
    static ZOLSYPEvent* OnPointCenterClick();
    static ZOLSYPEvent* OnPointTangentClick();
    static ZOLSYPEvent* OnPointPlanarClick();
    static ZOLSYPEvent* OnPointSpaceClick();
    static ZOLSYPEvent* OnPointBetweenClick();
    static ZOLSYPEvent* OnPointCKEClick();
    static ZOLSYPEvent* OnPointExplicitClick();

    // Events: a click in a field, or a pick in its menu, which comes after such a click.
    static ZOLSYPEvent* OnFirstPtEditorSelected();
    static ZOLSYPEvent* OnSecondPtEditorSelected();
    static ZOLSYPEvent* OnPointThirdPtEditoSelected();
    static ZOLSYPEvent* ZOLHUXPointSurfaceSelectNotification();
    static ZOLSYPEvent* ZOLHUXPointAxisSystemSelectNotification();
    static ZOLSYPEvent* ZOLHUXPointCurveSelectNotification();
    static ZOLSYPEvent* OnDirSelectorContextualMenuClick();
    static ZOLSYPEvent* OnPointEraseRefSelected();
    static ZOLSYPEvent* OnPointSwapExtremities();
    static ZOLSYPEvent* OnPointDefaultExtremity();
    static ZOLSYPEvent* OnPointDefaultOrigin();

    // Events: buttons and options.
    static ZOLSYPEvent* OnPointClearDirSelected();
    static ZOLSYPEvent* OnPointCompassClick();
    static ZOLSYPEvent* OnPointCoordOKSelected();
    static ZOLSYPEvent* OnPointRevDirSelected();
    static ZOLSYPEvent* OnPointChangeLengthEditorSelected();
    static ZOLSYPEvent* OnPointChangeEucSelected();
    static ZOLSYPEvent* OnMiddleSelected();
    static ZOLSYPEvent* OnNearestSelected();
    static ZOLSYPEvent* ZOLHUXRepeatObjectsClick();
    static ZOLSYPEvent* OnChangeBehaviourFineCoarseClick();
    /// A frame without parameters has been built.
    static ZOLSYPEvent* OnPointCkeModificationClick();

    // Handlers that the template names.
    void OnCoordinatesTypeClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(Type::Coordinates); }
    void OnCurveTypeClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(Type::OnCurve); }
    void OnPlaneTypeClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(Type::OnPlane); }
    void OnSurfaceTypeClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(Type::OnSurface); }
    void CenterTypeClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(Type::Center); }
    void TangentTypeClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(Type::Tangent); }
    void BetweenTypeClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(Type::Between); }
    void OnExplitcitClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(Type::Explicit); }
    void OnPointCKEClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(Type::Formula); }
    void ZOLHUXRepeatObjectsSelected(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void ManageAutochangeLock(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPointRevDirClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnMiddleClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnNearestClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPointChangeEucClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPointChangeLengthEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPointCompassSelected(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void ChangeBehaviourFineCoarse(ZOLBaseUnknown*, ZOLSYPEventArgs*);

    // Handlers of the fields.
    void OnFirstPtEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnSecondPtEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnThirdPtEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnSurfaceEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnAxisSysCordClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnDirSelectorContextualMenuSelected(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPointEraseRefClick(ZOLCommand*, ZOLNotification*, void*);
    void ModifyDefaultExtremityRef(ZOLCommand*, ZOLNotification*, void*);
    void ModifyDefaultOriginRef(ZOLCommand*, ZOLNotification*, void*);
    void SwapExtremities(ZOLCommand*, ZOLNotification*, void*);

    // Handlers that a command may bind; each throws its event.
    void OnCurveEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPointClearDirClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPointCoordOKClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPointCkeModificationSelected(ZOLBaseUnknown*, ZOLSYPEventArgs*);

    void TemplateDataUpdated() override;

private:
    /// The parts of one type's frame.
    struct Frame
    {
        Type type = kNoType;
        ZOLVidCtlButton* button = nullptr;
        /// By position, from 1.
        std::array<ZOLBvkVidSelector*, kAxisSystem> fields{};
        ZOLBvkVidDirectionSelector* direction = nullptr;
    };

    void AddEventHandlers();
    const Frame& FrameOf(Type type) const;
    /// Gives the fields of the frame their labels, and makes them the ones that show the inputs.
    void OpenFields(Type type);
    ZOLBvkVidSelector* GetOnCurveReference() const { return FrameOf(Type::OnCurve).fields[kSecond - 1]; }
    void ShowLiteral(Literal literal, const char* control);
    void ManageFocus(int position, bool focus);

    void OfferType(Type type);
    Type TypeAt(int index) const;
    void SetLocked(bool locked);
    void MakeCoordinatesRelative();
    void MakeDirection();

    bool HasMeasureButtons() const { return _ReverseOnCurve && _GeodesicRadio && _EuclideanRadio; }
    void ForbidRepetition();
    void SetReferenceText(const char* text);
    bool IsFromExtremityAlongDirection() const;

    static Behaviour _Behaviour;

    std::unique_ptr<ZOLHUXUIDefaultValues> _DefaultValues;
    ZOLIHUXPoint_var _Point;
    ZOLIHUXDirection_var _Direction;
    std::array<ZOLICkeParm_var, kLiteralCount> _Literals;
    std::array<ZOLIParmEvents_var, kLiteralCount> _Events;
    std::array<ZOLISpecObject_var, kAxisSystem> _Inputs;
    ZOLISpecObject_var _PreviousAxisSystem;
    std::array<int, 4> _Combination{};

    std::array<Frame, 9> _Frames;
    /// The fields of the frame that is built, by position.
    std::array<ZOLBvkVidSelector*, kAxisSystem> _Slots{};
    ZOLVidCtlButton* _LockButton = nullptr;
    ZOLVidCtlButton* _CompassButton = nullptr;
    ZOLVidCtlRadioButton* _FineRadio = nullptr;
    ZOLVidCtlRadioButton* _CoarseRadio = nullptr;
    ZOLVidCtlButton* _DistanceRadio = nullptr;
    ZOLVidCtlButton* _AlongDirectionRadio = nullptr;
    ZOLVidCtlButton* _RatioRadio = nullptr;
    ZOLVidCtlRadioButton* _GeodesicRadio = nullptr;
    ZOLVidCtlRadioButton* _EuclideanRadio = nullptr;
    ZOLVidCtlButton* _NearestButton = nullptr;
    ZOLVidCtlButton* _MiddleOnCurve = nullptr;
    ZOLVidCtlButton* _ReverseOnCurve = nullptr;
    ZOLVidCtlButton* _RepeatBox = nullptr;
    /// The repeat box, once the on-curve frame has been built.
    ZOLVidCtlButton* _ActiveRepeatBox = nullptr;
    ZOLVidCtl* _FormulaField = nullptr;
    ZOLGuiExplicitEditor* _ExplicitEditor = nullptr;
    bool _HandlersAdded = false;

    std::vector<Type> _Types;
    int _Index = 0;
    int _HighlightRequest = kNoPosition;
    LengthType _LengthType = LengthType::Distance;
    Measure _Measure = Measure::Geodesic;
    ZOLCommandMode _StartMode = ZOLCommandMode::Undefined;
    bool _Locked = false;
    bool _Repeat = false;

    ZOLMathPoint _ExplicitPoint;
    ZOLMathPoint _Coordinates;
    double _OnSurface = 0.0;
    double _H = 0.0;
    double _V = 0.0;
    double _OnCurve = 0.0;
    double _Between = 0.0;
};
