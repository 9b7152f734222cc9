#pragma once

#include "immersive/ZOLHUXUIProfileVidWidget.h"

#include "platform/shapedesign/features/ZOLIHUXSurfaces.h"

/// The panel of the extrude command: profile, direction and two limits, each a dimension or an up-to element. In the
/// volume context an up-to limit has an offset too. `ZOLHUXUIExtrudePanelVid` makes and owns it. It changes no feature:
/// it shows what the command gives it, and reports the user's actions as events to which the command subscribes.
class QUILLON_API ZOLHUXUIExtrudePanelVidWidget : public ZOLHUXUIProfileVidWidget
{
    ZOL_DECLARE_CLASS(ZOLHUXUIExtrudePanelVidWidget);
    ZOL_DECLARE_RESOURCE(ZOLHUXUIExtrudePanelVidWidget, ZOLVidCtl);

    /// The father and the name are not kept.
    ZOLHUXUIExtrudePanelVidWidget(ZOLCommand* father, const ZOLString& name, ZOLHUXFeatureContextType context);
    /// For the introspection: a widget of the surface context without a style, which relays nothing.
    ZOLHUXUIExtrudePanelVidWidget();

    /// Shows the feature's two lengths and wires the fields.
    void InitializeWidget();

    /// These select the combo's item, and do nothing else that the user's choice would.
    void SetPanelFirstLimitType(ZOLHUXFeatureLimitType type) { _First.SetType(type); }
    void SetPanelSecondLimitType(ZOLHUXFeatureLimitType type) { _Second.SetType(type); }
    ZOLHUXFeatureLimitType GetPanelFirstLimitType() const { return _First.type; }
    ZOLHUXFeatureLimitType GetPanelSecondLimitType() const { return _Second.type; }

    void SetPanelFirstUptoElement(const ZOLISpecObject_var& element) { _First.SetElement(element); }
    void SetPanelSecondUptoElement(const ZOLISpecObject_var& element) { _Second.SetElement(element); }
    ZOLISpecObject_var GetPanelFirstUptoElement() const { return _First.element; }
    ZOLISpecObject_var GetPanelSecondUptoElement() const { return _Second.element; }

    /// The parameter is shown as the offset of a volume's up-to limit, and as the dimension of any other.
    void SetLimit1(const ZOLICkeParm_var& length) { ShowLength(_First, length); }
    void SetLimit2(const ZOLICkeParm_var& length) { ShowLength(_Second, length); }

    /// Gives the focus to that `Field`, and takes it from the others.
    void SetHighlight(int field);
    void ResetHighlight() { SetHighlight(kNoField); }

    // Events
    static ZOLSYPEvent* ZOLHUXExtrudeDirectionContextualMenuNotification();
    static ZOLSYPEvent* ZOLHUXExtrudeDirectionSelectNotification();
    static ZOLSYPEvent* ZOLHUXExtrudeFirstLimitComboSelect();
    static ZOLSYPEvent* ZOLHUXExtrudeLimit1SelectNotification();
    static ZOLSYPEvent* ZOLHUXExtrudeLimit2SelectNotification();
    static ZOLSYPEvent* ZOLHUXExtrudeProfileSelectNotification();
    static ZOLSYPEvent* ZOLHUXExtrudeRevDirNotification();
    static ZOLSYPEvent* ZOLHUXExtrudeSecondLimitComboSelect();
    static ZOLSYPEvent* ZOLHUXExtrudeSymmetryNotification();
    // The widget itself never throws these two.
    static ZOLSYPEvent* ZOLHUXExtrudeFirstUptoComboSelect();
    static ZOLSYPEvent* ZOLHUXExtrudeSecondUptoComboSelect();

    // Handlers that the template names. Choosing an up-to limit disables the symmetry check; only the command enables
    // it again.
    void OnSelectFirstLimitCombo(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnSelectSecondLimitCombo(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnClickSymetricalCheck(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnClickDirectionButton(ZOLBaseUnknown*, ZOLSYPEventArgs*);

    void TemplateDataUpdated() override;

private:
    struct Limit
    {
        void SetType(ZOLHUXFeatureLimitType newType);
        void SetElement(const ZOLISpecObject_var& newElement);

        const char* dimensionName;
        const char* offsetName;
        ZOLHUXFeatureLimitType type = ZOLHUXFeatureLimitType::Dimension;
        ZOLISpecObject_var element;
        ZOLVidCtlSimpleCombo* combo = nullptr;
        ZOLBvkVidSelector* selector = nullptr;
        ZOLVidCtl* dimension = nullptr;
        ZOLVidCtl* offset = nullptr;
        ZOLVidGPLabel* offsetLabel = nullptr;
    };

    void BindLimit(Limit& limit, const char* combo, const char* selector, const char* offsetLabel);
    void ReadCombo(Limit& limit);
    bool HasOffset(const Limit& limit) const;
    void ShowLength(const Limit& limit, const ZOLICkeParm_var& length);

    void OnDirContextualMenuClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnDirectionEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnProfileEditorClick(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnLimit1EditorClicked(ZOLBaseUnknown*, ZOLSYPEventArgs*);
    void OnLimit2EditorClicked(ZOLBaseUnknown*, ZOLSYPEventArgs*);

    ZOLHUXFeatureContextType _Context = ZOLHUXFeatureContextType::Surface;
    Limit _First{"DepthTopParmCtrl", "DepthLimit1ParmCtrlVol"};
    Limit _Second{"DepthLimit2ParmCtrl", "DepthLimit2ParmCtrlVol"};
};
