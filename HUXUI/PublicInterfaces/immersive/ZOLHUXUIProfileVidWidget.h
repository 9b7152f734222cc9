#pragma once

#include "Quillon.h"

#include "platform/immersive/ZOLVidControls.h"

class ZOLBvkVidDirectionSelector;
class ZOLBvkVidSelector;
ZOL_HANDLE(ZOLIHUXDirection);
ZOL_HANDLE(ZOLISpecObject);

/// What the extrude and cylinder widgets share: a profile (the cylinder's centre), a direction and a symmetry check.
/// It has no meta-class; to the host both widgets derive from `ZOLVidCtl`.
class QUILLON_API ZOLHUXUIProfileVidWidget : public ZOLVidCtl
{
public:
    /// The numbers of the fields, for `SetHighlight`. Only an extrusion has limits.
    enum Field { kNoField = 0, kProfile = 1, kDirection = 2, kFirstLimit = 4, kSecondLimit = 5 };

    // The dialog gives these three before `InitializeWidget`.
    void SetFeature(const ZOLISpecObject_var& feature) { _Feature = feature; }
    /// The command that is to get the requests of the fields' menus to create an element.
    void SetFatherCommand(ZOLCommand* command) { _FatherCommand = command; }
    void SetDirection(const ZOLIHUXDirection_var& direction) { _Direction = direction; }

    /// A null profile leaves the field as it is; `DeSelectProfile` empties it.
    void SetExtruded(const ZOLISpecObject_var& profile);
    void DeSelectProfile();

    /// Likewise. A feature that is itself a direction also becomes the widget's direction.
    void SetDirectionFeature(const ZOLISpecObject_var& feature);
    /// Empties the direction field, which then shows this text.
    void SetDirectionText(const ZOLUnicodeString& text);
    void DeSelectAxis();

    void SetMirrorSensitivity(bool enabled);
    void SetMirrorStatus(bool mirrored);
    bool GetMirrorStatus() const;

    void TemplateDataUpdated() override;

protected:
    ZOLHUXUIProfileVidWidget() = default;

    void RelayCommandStackNotifications();
    /// Any number but the profile's and the direction's takes the focus from both.
    void FocusInput(int field);
    void ShowDirection();

    ZOLISpecObject_var _Feature;

private:
    void ResendNotifStackCommand(ZOLCommand* sender, ZOLNotification* notification, void* data);

    ZOLSysWeakRef<ZOLCommand> _FatherCommand;
    ZOLIHUXDirection_var _Direction;
    ZOLBvkVidSelector* _ProfileSelector = nullptr;
    ZOLBvkVidDirectionSelector* _DirectionSelector = nullptr;
    ZOLVidCtlButton* _SymmetryCheck = nullptr;
};
