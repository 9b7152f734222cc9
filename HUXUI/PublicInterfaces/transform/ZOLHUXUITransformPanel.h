#pragma once

#include "command/ZOLHUXUIDialog.h"

#include <cstdint>

class ZOLDlgRadioButton;
class ZOLHUXUIMultiSelector;
class ZOLHUXUISelectorList;

QUILLON_NOTIFICATION(ZOLHUXUIToTransformNotification);
QUILLON_NOTIFICATION(ZOLHUXUITransformListToTransformNotification);
QUILLON_NOTIFICATION(ZOLHUXUITransformPushBagButtonNotification);
QUILLON_NOTIFICATION(ZOLHUXUITransformPushCloseButtonNotification);
QUILLON_NOTIFICATION(ZOLHUXUITransformShowNotification);
QUILLON_NOTIFICATION(ZOLHUXUIVolumeResultNotification);

/// Base of the classic panels of transformation commands.
///
/// The derived panel builds the controls and names four of them in the protected members; an operation whose control
/// is missing does nothing. It also derives from `ZOLIHUXUITransformPanel`, and forwards to the operations of the same
/// name here, since the two classes are unrelated. The notifications belong to this class; the derived panel relays
/// them to its father: a click in the elements field as `_ToTransformNotification`, the show button's click as
/// `_ShowNotification`, each radio button's change as `_VolumeResultNotification`, and the elements field's
/// `ZOLHUXUIListOpenedNotification` and `ZOLHUXUIListClosedNotification` to `AnalyseNotifsMultiSelButton`.
class QUILLON_API ZOLHUXUITransformPanel : public ZOLHUXUIDialog
{
    ZOL_DECLARE_CLASS(ZOLHUXUITransformPanel);
    ZOL_DECLARE_RESOURCE(ZOLHUXUITransformPanel, ZOLHUXUIDialog);

    ZOLHUXUITransformPanel(ZOLDialog* parent, const ZOLString& name);
    /// A panel with a help button and without the choice between surface and volume. The number is not read.
    ZOLHUXUITransformPanel(ZOLDialog* parent, const ZOLString& name, int);
    ~ZOLHUXUITransformPanel() override;

    void RequestDelayedDestruction() override;
    /// Called first when the panel is asked to end.
    virtual void PrepareDestruction() = 0;

    virtual void SetHighlight(int field);
    /// For the fields other than that of the elements.
    virtual void SetHighlightSpecific(int field) = 0;
    virtual void ResetHighlight();
    virtual void ResetHighlightSpecific() = 0;

    virtual void SetTransformedFeature(const ZOLISpecObject_var& feature);
    virtual void GetFeatureList(ZOLListValZOLISpecObject_var& features);
    virtual ZOLHUXUISelectorList* GetHUXSelectorList();
    virtual void CloseElementsListPanel();

    virtual bool GetVolumeResult();
    virtual void SetVolumeResult(bool volume);
    virtual void SetResultFrameSensitivity(Sensitivity sensitivity);
    /// Offers the repetition, or withdraws and unticks it.
    virtual void SetRepetition(bool offered);

protected:
    /// The callback data that tells `AnalyseNotifsMultiSelButton` which button was pushed.
    enum class ListButton : std::intptr_t { Bag = 7, Close = 8 };
    static void* DataOf(ListButton button) { return reinterpret_cast<void*>(button); }

    virtual void AnalyseNotifsMultiSelButton(ZOLCommand* sender, ZOLNotification* notification, void* data);

    /// The field of the elements, not their list.
    ZOLHUXUIMultiSelector* _ElementsList = nullptr;
    ZOLDlgRadioButton* _SurfaceRadio = nullptr;
    ZOLDlgRadioButton* _VolumeRadio = nullptr;
    ZOLDialog* _ResultFrame = nullptr;

    /// Both are set by the first constructor only.
    bool _VolumeOptionOffered = false;
    bool _DefaultBuild = false;

    ZOLNotification_var _ToTransformNotification = MakeComponent<ZOLHUXUIToTransformNotification>();
    ZOLNotification_var _ShowNotification = MakeComponent<ZOLHUXUITransformShowNotification>();
    ZOLNotification_var _PushBagNotification = MakeComponent<ZOLHUXUITransformPushBagButtonNotification>();
    ZOLNotification_var _PushCloseNotification = MakeComponent<ZOLHUXUITransformPushCloseButtonNotification>();
    ZOLNotification_var _ListToTransformNotification = MakeComponent<ZOLHUXUITransformListToTransformNotification>();
    /// Null unless the volume option is offered.
    ZOLNotification_var _VolumeResultNotification;
};
