#pragma once

#include "Quillon.h"

#include "platform/immersive/ZOLVidControls.h"
#include "platform/math/ZOLMathPoint.h"
#include "platform/shapedesign/features/ZOLIHUXLine.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class ZOLBvkVidDirectionSelector;
class ZOLBvkVidSelector;
class ZOLGuiExplicitEditor;
class ZOLHUXUIDefaultValues;

/// The panel of the line command: a row of construction types, and the frame of the one that is chosen.
///
/// `ZOLHUXUIVidLinePanel` makes and owns it. The command subscribes to its events with `AddHandler` and calls
/// `BuildPanel`; to edit a line it gives the line's parameters first, with `SetLitteraux`. The widget never changes the
/// type by itself: it throws the type's event, and the command answers with `ChangeType` or `SetCurrentLine`. The
/// widget then changes the feature's type and gives it new parameters; inputs and options are the command's to set. At
/// OK the command calls `WriteValues`.
class QUILLON_API ZOLHUXUILinePanelVidWidget : public ZOLVidCtl
{
    ZOL_DECLARE_CLASS(ZOLHUXUILinePanelVidWidget);
    ZOL_DECLARE_RESOURCE(ZOLHUXUILinePanelVidWidget, ZOLVidCtl);

    /// Asks `BuildPanel` for the type that was last used in the part.
    static constexpr ZOLHUXLineType kLastUsedType{-100};

    /// The numbers of the fields. The first four are the inputs of the type; `kSupport` only serves `SetHighlight`.
    enum Field { kNoField = 0, kFirst, kSecond, kThird, kFourth, kStartUpTo, kEndUpTo, kSupport = 9 };

    /// For `GetUptoSensitivity`.
    enum End { kStart = 1, kEnd = 2 };

    /// The ends that have a length to type.
    enum class TypedEnds { Both = 0, End = 1, Start = 2, None = 3 };

    /// The father is not kept.
    explicit ZOLHUXUILinePanelVidWidget(ZOLCommand* father);
    /// For the introspection: a widget without a style or last-used values.
    ZOLHUXUILinePanelVidWidget();
    ~ZOLHUXUILinePanelVidWidget() override;

    void SetFeature(const ZOLISpecObject_var& feature) { _Line = feature; }
    /// Gives the selector fields their menus, texts and handlers.
    void InitializeWidget();
    /// A command that runs for another's field cannot be repeated.
    void SetCommandStartMode(ZOLCommandMode mode) { _StartMode = mode; }
    /// What the explicit frame is to show.
    void SetExplicitMath(const ZOLMathPoint& point, const ZOLMathDirection& direction);

    // Types. The unnamed arguments are not read.

    /// Only a panel built for the explicit type offers it. The last-used type is announced by its event.
    void BuildPanel(ZOLHUXLineType type);
    /// Forgets the elements, and makes those parameters of the frame that the widget does not have yet.
    void BuildFrame(ZOLHUXLineType type, int = 0);
    /// Imposes a type, and throws its event if it is another. `highlight` is the field to focus after the next build.
    void SetCurrentLine(ZOLHUXLineType type, int highlight, int = 0);
    /// The same by the position of the type's button.
    void SetSelectIndex(int index);
    /// Accepts the type whose button is on.
    void ChangeType();
    ZOLHUXLineType GetCurrentLine() const;
    /// Six numbers: for each input after the last type change, its position before, or 0.
    void GetNewFeatureCombinaison(int*& combination) { combination = _Combination.data(); }
    /// Throws the event of the type; bi-tangent has none.
    void ThrowNotifs(ZOLHUXLineType type);
    /// Whether the user wants the type to stay whatever is selected.
    bool GetComboLock() const { return _Locked; }

    // Inputs

    void SetElemFeature(const ZOLISpecObject_var& element, int field);
    void SetGeodesicFeature(const ZOLISpecObject_var& support);
    void GetGeodesicFeature(ZOLISpecObject_var& support) const { support = _SupportElement; }
    void GetDirection(ZOLIHUXDirection_var& direction) const { direction = _Direction; }
    /// Gives the focus to that field, and takes it from all others.
    void SetHighlight(int field);
    void ResetHighlight();
    /// For the angle and bi-tangent types: whether the empty point-point support says "None" or "Plane".
    void SetAppropriateText(ZOLHUXLineType type, bool none);

    // Lengths

    /// The start length, the end length and the angle. Those that are set are followed from the next frame build on.
    void GetLitteraux(std::span<ZOLICkeParm_var, 3> parameters) const;
    void SetLitteraux(std::span<const ZOLICkeParm_var, 3> parameters);
    ZOLHUXLineLengthType GetLengthType() const;
    /// Sets the radio buttons, and with them what can be typed, picked, mirrored and reversed.
    void SetLengthType(ZOLHUXLineLengthType type);
    /// Both leave an end read-only while it has an up-to element.
    void SetLitteralAccess(ZOLHUXLineLengthType type);
    void SetLengths(TypedEnds ends);
    void SetUptoSensitivity();
    bool GetUptoSensitivity(int end) const;

    // Options

    /// "Mirror" is the symmetry of the two lengths about the first point: it mirrors nothing.
    bool GetMirrorStatus() const;
    void SetMirrorStatus(bool mirrored);
    void SetReverseDirectionStatus();
    bool GetRepeatStatus() const;
    void SetRepeatStatus(bool repeat);
    bool GetGeodesicStatus() const;
    void SetGeodesicStatus(bool onSupport);

    // Tangent modes. The command answers the two tangent events with `SetBiTangentOn` and `SetBiTangentOff`, which
    // change the feature's type.

    bool GetBiTangentStatus() const;
    /// Chooses the mode as the user would, and throws its event; with `skipButtons` the frame's look is left as it is.
    void SetBiTangentStatus(bool on, bool skipButtons);
    void SetBiTangentOn();
    void SetBiTangentOff();
    /// Tells the widget which mode the command knows of, so that only the other is reported.
    void UpdateOldTangentType(bool biTangent) { _ReportedTangentMode = biTangent ? kBiTangentMode : kMonoTangentMode; }
    int GetSelectTangentCurveComboIndex() const;
    void SetSelectTangentCurveComboIndex(int index);

    /// Makes the type and values that are shown the part's last-used ones.
    void WriteValues();
    /// A text of the catalogue "ZOLHUXUILinePanel".
    void GetResourceValueFromKey(const ZOLString& key, ZOLUnicodeString& text) const;

    // Events: a click in a field. The angle frame's support is its second input.
    static ZOLSYPEvent* ZOLHUXPoint1EditorSelected();
    static ZOLSYPEvent* ZOLHUXPoint2EditorSelected();
    static ZOLSYPEvent* ZOLHUXPoint3EditorSelected();
    static ZOLSYPEvent* ZOLHUXPoint4EditorSelected();
    static ZOLSYPEvent* ZOLHUXSupportEditorSelected();
    static ZOLSYPEvent* ZOLHUXStartEleEditorSelected();
    static ZOLSYPEvent* ZOLHUXEndEleEditorSelected();
    static ZOLSYPEvent* ZOLHUXUIDirContextualMenuClick();

    // Events: the user wants a field emptied. `ZOLHUXUIRemoveDirection` stands for the angle frame's support.
    static ZOLSYPEvent* ZOLHUXUISupportRemove();
    static ZOLSYPEvent* ZOLHUXUIRemoveFirstUpto();
    static ZOLSYPEvent* ZOLHUXUIRemoveSecondUpto();
    static ZOLSYPEvent* ZOLHUXUIRemoveDirection();
    static ZOLSYPEvent* ZOLHUXUIRemoveBisectingPoint();

    // Events: values and options.
    static ZOLSYPEvent* ZOLHUXParameterModified();
    static ZOLSYPEvent* ZOLHUXSymmetriClicked();
    static ZOLSYPEvent* ZOLHUXOnLineLengthSelected();
    static ZOLSYPEvent* ZOLHUXReverDirection();
    static ZOLSYPEvent* ZOLHUXGeometryOnSupportClicked();
    static ZOLSYPEvent* ZOLHUXNormalToCurveClick();
    static ZOLSYPEvent* ZOLHUXRepeatObjectsClick();
    static ZOLSYPEvent* ZOLHUXNextSolutionClick();
    static ZOLSYPEvent* ZOLHUXBiTangentSelected();
    static ZOLSYPEvent* ZOLHUXMonoTangentSelected();

    // Events: a type is asked for.
    static ZOLSYPEvent* ZOLHUXUILinePtPtSelected();
    static ZOLSYPEvent* ZOLHUXUILinePtDirSelected();
    static ZOLSYPEvent* ZOLHUXUILineAngleSelected();
    static ZOLSYPEvent* ZOLHUXUILineTangencySelected();
    static ZOLSYPEvent* ZOLHUXUILineNormalSelected();
    static ZOLSYPEvent* ZOLHUXUILineExplicitSelected();
    static ZOLSYPEvent* ZOLHUXUILineBisectingSelected();

    // Handlers that the template names.
    void OnPointPointTypeClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(ZOLHUXLineType::PointPoint); }
    void OnPointDirClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(ZOLHUXLineType::PointDirection); }
    void OnLineAngleClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(ZOLHUXLineType::Angle); }
    void OnTangentToCurveClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(ZOLHUXLineType::Tangent); }
    void OnNormalToSurfaceTClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(ZOLHUXLineType::Normal); }
    void OnBisectingClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(ZOLHUXLineType::Bisecting); }
    void OnExplitcitClick(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ChangeType(ZOLHUXLineType::Explicit); }
    void OnSelectTangentCurveCombo(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnSymmetriClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void ReverseDirectionClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void GeometryOnSupportClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void NormalToCurveClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void RepeatObjectsClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void NextSolutionClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void ManageAutochangeLock(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnLengthRdButtonClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnInfStartRdButtonClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnInfiniteRdButtonClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnInfEndRdButtonClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);

    // Handlers of the selector fields.
    void OnPoint1EditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPoint2EditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPoint3EditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPoint4EditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnPtPtSupportEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnStartEleEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnEndEleEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnDirContextualMenuClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnRemoveFirstUpto(ZOLCommand*, ZOLNotification*, void*);
    void OnRemoveSecondUpto(ZOLCommand*, ZOLNotification*, void*);
    void OnSupportRemove(ZOLCommand*, ZOLNotification*, void*);
    void OnRemoveBisectingPoint(ZOLCommand*, ZOLNotification*, void*);

    void TemplateDataUpdated() override;

private:
    /// The items of the tangent frame's combo.
    enum TangentMode { kNoTangentMode = -1, kMonoTangentMode, kBiTangentMode };

    /// The parts of one type, by the role that they play. A role that the type lacks is null.
    struct Frame
    {
        std::array<ZOLBvkVidSelector*, 4> inputs{};
        ZOLBvkVidSelector* support = nullptr;
        ZOLBvkVidSelector* startUpTo = nullptr;
        ZOLBvkVidSelector* endUpTo = nullptr;
        ZOLVidCtl* startLength = nullptr;
        ZOLVidCtl* endLength = nullptr;
        std::array<ZOLVidCtlButton*, 4> lengthTypes{};
        ZOLVidCtlButton* symmetry = nullptr;
        ZOLVidCtlButton* reverse = nullptr;
        ZOLVidCtlButton* nextSolution = nullptr;
        ZOLVidCtlButton* onSupport = nullptr;
        ZOLVidCtlButton* repeat = nullptr;
    };

    struct Lengths
    {
        double start = 0.0;
        double end = 0.0;
    };

    /// The types that have a button, in the order of the buttons. All but the last have a `Frame`.
    static constexpr std::array kTypes{
        ZOLHUXLineType::PointPoint, ZOLHUXLineType::PointDirection, ZOLHUXLineType::Angle,   ZOLHUXLineType::Tangent,
        ZOLHUXLineType::Normal,     ZOLHUXLineType::Bisecting,      ZOLHUXLineType::Explicit};
    static constexpr int kFrameCount = kTypes.size() - 1;

    int GetSelectedIndex() const;
    /// The position of the type's button; 0 for a type that the panel does not offer.
    int GetType(ZOLHUXLineType type) const;
    const Frame& FrameOf(ZOLHUXLineType type) const;
    void SetLineTypeIcon(int index);
    /// Only asks the command for that type.
    void ChangeType(ZOLHUXLineType type);
    void ImposeType(int index);
    void ChangeFeatureType(ZOLHUXLineType type, const ZOLListValZOLISpecObject_var& inputs);
    ZOLIHUXLine_var LineIfOfType(ZOLHUXLineType type) const;

    void BindFrame(int index);
    void ClearFrame();
    void BuildFrameLayout(ZOLHUXLineType type);
    void BuildPtPtFrameLayout() { BuildCommonLayout(ZOLHUXLineType::PointPoint); }
    void BuildPtDirFrameLayout();
    void BuildAngleFrameLayout();
    void BuildTangentFrameLayout(TangentMode mode);
    void BuildNormalFrameLayout();
    void BuildBisectingFrameLayout() { BuildCommonLayout(ZOLHUXLineType::Bisecting); }
    void BuildExplicitFrameLayout();
    /// Gives the roles to the type's parts, and shows and follows its parameters.
    void BuildCommonLayout(ZOLHUXLineType type);
    void BuildLengths(ZOLHUXLineType type);
    ZOLBvkVidSelector* SelectorOf(int field) const;
    void RemoveLabels();
    void ApplyPendingHighlight();

    void ChooseLengthType(ZOLHUXLineLengthType type);
    void SwitchFeatureSymmetryOff();
    void SetLocked(bool locked);
    void ForgetParameters();
    void AddCallBacks();
    void StopFollowingParameters();
    void RemoveCallbacks();
    void UpdateCurrentBody1(ZOLNotification* notification);
    void ReadValues();
    void StoreValues(ZOLHUXLineType type);

    // The template's parts, and those of them that make the frame in front.
    std::array<ZOLVidCtlButton*, kTypes.size()> _TypeButtons{};
    std::array<Frame, kFrameCount> _Frames;
    std::vector<ZOLBvkVidSelector*> _Selectors;
    ZOLVidCtlButton* _LockButton = nullptr;
    ZOLBvkVidDirectionSelector* _DirectionSelector = nullptr;
    ZOLVidCtl* _AngleControl = nullptr;
    ZOLVidCtlSimpleCombo* _TangentCombo = nullptr;
    ZOLGuiExplicitEditor* _ExplicitEditor = nullptr;
    std::array<ZOLVidCtlEditor*, 3> _ComponentEditors{};
    Frame _Roles;

    ZOLIHUXLine_var _Line;
    ZOLIHUXDirection_var _Direction;
    std::array<ZOLISpecObject_var, 4> _Inputs;
    ZOLISpecObject_var _SupportElement;
    ZOLICkeParm_var _Start;
    ZOLICkeParm_var _End;
    ZOLICkeParm_var _Angle;
    std::vector<ZOLCallback> _ParameterCallbacks;
    std::array<int, 6> _Combination{};

    int _TypeCount = 0;
    /// The type whose frame is built. Its button is off from the user's click on another until the command's answer.
    int _CurrentIndex = 0;
    int _PendingHighlight = kNoField;
    int _ReportedTangentMode = kNoTangentMode;
    ZOLHUXLineLengthType _LengthType = ZOLHUXLineLengthType::Length;
    ZOLCommandMode _StartMode = ZOLCommandMode::Undefined;
    bool _Mirrored = false;
    bool _OnSupport = false;
    bool _Repeat = false;
    bool _Locked = false;

    ZOLMathPoint _ExplicitPoint;
    ZOLMathDirection _ExplicitDirection;
    Lengths _PointPointLengths;
    Lengths _OtherLengths;
    double _AngleValue = 0.0;
    std::unique_ptr<ZOLHUXUIDefaultValues> _DefaultValues;
};
