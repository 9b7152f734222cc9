#pragma once

#include "Quillon.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/scene/ZOLBagRep.h"
#include "platform/shapedesign/law/ZOLIHUXLaw.h"

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class ZOLDlgCheckButton;
class ZOLDlgCombo;
class ZOLDlgMultiList;
class ZOLDlgRadioButton;
class ZOLGuiValueEditor;
class ZOLHUXUIMultiList;
class ZOLHUXUISelector;
class ZOLNavigation2DViewer;
ZOL_HANDLE(ZOL2DManipulator);

QUILLON_NOTIFICATION(ZOLGuiBasicLawPanelInvertLawNotif);
QUILLON_NOTIFICATION(ZOLGuiBasicLawPanelChangeLawTypeNotif);
/// The user clicked the field of the advanced law.
QUILLON_NOTIFICATION(ZOLGuiBasicLawPanelIndAdvancedLawNotif);
/// A line of the implicit law's list was selected.
QUILLON_NOTIFICATION(ZOLGuiBasicLawPanelIndPointsParamsNotif);
QUILLON_NOTIFICATION(ZOLGuiBasicLawPanelChangeInterpoModeNotif);
/// The user asks to remove the point that `GetListSelectedLine` names.
QUILLON_NOTIFICATION(ZOLGuiBasicLawPanelRemovePointFromListNotif);

/// What the values of a law measure.
enum class ZOLHUXUsedLawMode { None = 0, Length = 1, Angle = 2, Real = 3 };

/// A panel in which the user defines a law, a function of a parameter from 0 to 1, and watches its curve.
///
/// Construct it, call `SetWithImplicitLawCreationMode` if wanted, then `BuildPanel` once. The panel changes nothing in
/// the model but the literals that the user edits. It tells its father of each decision by one of the six notifications
/// above; the father reads the state back, and answers with `SetLawFeature`, `SetLiterals` or `RefreshPanel`.
class QUILLON_API ZOLGuiBasicLawPanel : public ZOLFrmDialog
{
    ZOL_DECLARE_RESOURCE(ZOLGuiBasicLawPanel, ZOLFrmDialog);

    /// The options of `BuildPanel`. `kAdvanced` also brings the law's field and the inversion button.
    static constexpr int kConstant = 1, kLinear = 2, kSType = 4, kAdvanced = 8;

    ZOLGuiBasicLawPanel(ZOLDialog* father, ZOLDlgStyle style);
    ~ZOLGuiBasicLawPanel() override;

    /// Offers the implicit type, beside the advanced one.
    void SetWithImplicitLawCreationMode(bool on) { _WithImplicitLaw = on; }
    /// False, with nothing built, without a start literal. The end literal may be null.
    bool BuildPanel(const ZOLICkeParm_var& start, const ZOLICkeParm_var& end, ZOLHUXBasicLawType type, int options);
    /// Takes the whole state from the feature, and sends no notification. From then on the curve is that feature's,
    /// until a null feature hands it back to the panel's own type and literals.
    void RefreshPanel(const ZOLIHUXIntegratedLaw_var& law);

    /// A null literal leaves the present one. The curve is not drawn again.
    void SetLiterals(const ZOLICkeParm_var& start, const ZOLICkeParm_var& end);
    void GetLiterals(ZOLICkeParm_var& start, ZOLICkeParm_var& end) const;
    /// What the law's values measure.
    ZOLHUXUsedLawMode GetAssociedLawMode() const;

    /// With `notify` it is as if the user had clicked the type's button.
    void SetBasicLawType(ZOLHUXBasicLawType type, bool notify);
    ZOLHUXBasicLawType GetBasicLawType() const { return _Type; }
    /// A feature that is not null also makes the type advanced.
    void SetLawFeature(const ZOLICkeLaw_var& law);
    /// Changes neither the button nor the curve.
    void SetLawInversion(bool inverted) { _Inverted = inverted; }
    bool GetLawInversion() const { return _Inverted; }

    /// Allow and forbid the types whose two ends may differ: linear, S-type and advanced.
    void EnableNotClosableLaw() { SetNotClosableSensitivity(Sensitivity::On); }
    void DisableNotClosableLaw() { SetNotClosableSensitivity(Sensitivity::Off); }
    /// Clears the selection of the law's field and of the list of points.
    void ResetHighlight();

    ZOLHUXImplicitLawInterpolationMode GetImplicitLawInterpoMode() const;
    /// The law's own number, from 1, of the selected point; 0 unless exactly one line is selected.
    int GetListSelectedLine() const;
    /// The points, by the law's own numbers, that the list's menu does not offer to remove. Call it after each
    /// `RefreshPanel`.
    void SetListElemToNotRemove(const ZOLRawCollint& numbers);

    ZOLNotification* GetBasicLawPanelInvertLawNotif() const { return _Notifications[InvertLaw].Get(); }
    ZOLNotification* GetBasicLawPanelChangeLawTypeNotif() const { return _Notifications[ChangeLawType].Get(); }
    ZOLNotification* GetBasicLawPanelIndAdvancedLawNotif() const { return _Notifications[IndAdvancedLaw].Get(); }
    ZOLNotification* GetBasicLawPanelIndPointsParamsNotif() const { return _Notifications[IndPointsParams].Get(); }
    ZOLNotification* GetBasicLawPanelChangeInterpoModeNotif() const { return _Notifications[ChangeInterpoMode].Get(); }
    ZOLNotification* GetBasicLawPanelRemovePointFromListNotif() const
    {
        return _Notifications[RemovePointFromList].Get();
    }

private:
    enum Event { InvertLaw, IndAdvancedLaw, IndPointsParams, ChangeInterpoMode, RemovePointFromList, ChangeLawType };
    enum class ViewerMenuItem { ReframeOn, ChangeStep };

    struct Literal
    {
        ZOLICkeParm_var parameter;
        ZOLDlgFrame* editor = nullptr;
        ZOLCallback changed = 0;
    };

    /// The controls that exist only while the type is implicit.
    struct ImplicitControls
    {
        ZOLDlgFrame* frame = nullptr;
        ZOLHUXUIMultiList* points = nullptr;
        ZOLDlgMultiList* list = nullptr;
        ZOLDlgFrame* valueFrame = nullptr;
        ZOLDlgFrame* valueEditor = nullptr;
        ZOLDlgCombo* interpolation = nullptr;
    };

    // ZOLGuiBasicLawPanel.cpp

    void BuildDrawingFrame();
    void BuildSelectorFrame();
    void BuildTypeButtons();
    void BuildStepEditor();
    void SetGlobalFrameAttachment();
    void ResetGlobalFrameAttachment();
    static ZOLDlgFrame* MakeEditor(const ZOLICkeParm_var& parameter, ZOLDlgFrame* parent, const ZOLString& name);
    static bool ReplaceEditor(ZOLDlgFrame*& editor, const ZOLICkeParm_var& parameter, ZOLDlgFrame* parent);
    ZOLCallback Watch(const ZOLIParmEvents_var& parameter, void (ZOLGuiBasicLawPanel::*changed)(ZOLNotification*));
    void SetLiteral(Literal& literal, const ZOLICkeParm_var& parameter);

    ZOLDlgRadioButton* ButtonOf(ZOLHUXBasicLawType type) const;
    void CheckButtonOf(ZOLHUXBasicLawType type, bool notify = false);
    void SetNotClosableSensitivity(Sensitivity sensitivity);
    void RefreshPanelButtons();
    /// The law selector names what the present type draws the law from: the advanced law, or an implicit law's curve.
    void ShowLawElement();
    void RedrawInPlace();

    void SendNotifToFather(Event event);
    void UpdateDrawing(ZOLHUXBasicLawType type);
    void InverseCB(ZOLCommand*, ZOLNotification*, void*);
    void LawStepIsEdited(ZOLCommand*, ZOLNotification*, void*);
    void ManageBasicLawPanelClose(ZOLCommand*, ZOLNotification*, void*);
    void LiteralValueChanged(ZOLNotification* notification);

    // ZOLGuiBasicLawPanelViewer.cpp

    void BuildViewerInteractions();
    ZOLStatus ComputeTheLaw();
    void SampleTheLaw(const ZOLLaw_var& law);
    float ParameterOfSample(int number) const;
    std::optional<float> ValueAt(float parameter) const;
    float GetScale() const;

    void DrawLawViewer(bool compute);
    void DrawFailure(ZOLStatus status);
    void CreateAxesAndTextsRep();
    void CreateLawRep();
    void RenewBag(ZOL2DBagRep_var& bag);
    ZOLUnicodeString ValueText(float value) const;
    std::pair<ZOLUnicodeString, ZOLUnicodeString> RangeTexts() const;

    void DrawManipulator(float parameter, float fallbackHeight, bool highlight);
    void RemoveManipulator();
    void LawManipulatorModified(ZOLCommand*, ZOLNotification*, void*);
    void HighlightManipulator(bool highlight);
    void ContextMenu(ZOLCommand*, ZOLNotification*, void*);
    void ContextMenuEnd(ZOLCommand*, ZOLNotification*, void*);
    void CallBackContextualMenu(ViewerMenuItem item);

    // ZOLGuiBasicLawPanelImplicit.cpp

    void BuildImplicitLawCreationFrame();
    void BuildPointsList();
    void BuildValueFrame();
    void DeleteImplicitLawCreationFrame();
    void FillImplicitLawFrame();
    void AddImplicitLawParamsNotifs();
    void RemoveImplicitLawParamsNotifs();
    ZOLListValZOLUnicodeString ImplicitValueTexts() const;

    void SelInPointsParamsList();
    void SelectListPointsParamsCxtMenu(ZOLDialog& menu);
    void ListPointsParamsRemove(ZOLCommand*, ZOLNotification*, void*);
    void ModifyInterpoMode(ZOLCommand*, ZOLNotification*, void*);
    void ImplicitLawParamChanged(ZOLNotification*);

    std::array<ZOLNotification_var, ChangeLawType + 1> _Notifications;
    bool _NotificationsOn = true;
    int _Options = 0;
    bool _WithImplicitLaw = false;

    ZOLHUXBasicLawType _Type = ZOLHUXBasicLawType::None;
    Literal _Start;
    Literal _End;
    bool _Inverted = false;
    ZOLICkeLaw_var _LawFeature;
    ZOLIHUXIntegratedLaw_var _IntegratedLaw;

    ZOLDlgFrame* _DrawingFrame = nullptr;
    ZOLDlgFrame* _LiteralFrame = nullptr;
    ZOLDlgFrame* _SelectorFrame = nullptr;
    ZOLDlgFrame* _ButtonFrame = nullptr;
    ZOLDialog* _Separator = nullptr;
    ZOLHUXUISelector* _Selector = nullptr;
    std::map<ZOLHUXBasicLawType, ZOLDlgRadioButton*> _TypeButtons;
    ZOLDlgCheckButton* _InversionButton = nullptr;
    ZOLGuiValueEditor* _StepEditor = nullptr;

    ZOLNavigation2DViewer* _Viewer = nullptr;
    float _Width = 400;
    float _Height = 300;
    float _Step = 0.01F;
    ZOLRawCollfloat _Samples;
    float _Minimum = 0;
    float _Maximum = 1;
    ZOL2DBagRep_var _AxesBag;
    ZOL2DBagRep_var _LawBag;
    ZOL2DBagRep_var _ManipulatorBag;
    ZOL2DManipulator_var _Manipulator;
    float _ManipulatorParameter = 0.5F;
    std::vector<ZOLCallback> _ViewerMenuCallbacks;

    ImplicitControls _Implicit;
    ZOLICkeParm_var _TemporaryParameter;  ///< fills the value editor until a point is selected
    ZOLListValZOLISpecObject_var _Values; ///< in the order of the list
    std::vector<ZOLCallback> _ValueCallbacks;
    ZOLRawCollint _Mapping;     ///< the law's own number of the point on each line
    ZOLRawCollint _LinesToKeep; ///< from 1
    int _SelectedLine = 0;      ///< from 0; it outlasts the list, which each refresh builds anew
};
