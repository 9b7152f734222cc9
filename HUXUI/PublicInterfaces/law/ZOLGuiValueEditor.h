#pragma once

#include "Quillon.h"

#include "platform/dialog/ZOLDlgWindow.h"

class ZOLDlgSpinner;

/// A small floating window that edits one real value. At each change by the user it sends its father a notification
/// of the class `kValueChanged`; the father reads the value back. Its close box only hides it, and its owner ends it.
class QUILLON_API ZOLGuiValueEditor : public ZOLFrmDialog
{
public:
    static constexpr const char* kValueChanged = "ZOLHUXEditValueChangedNotification";

    ZOLGuiValueEditor(ZOLDialog* father, ZOLString name);
    ~ZOLGuiValueEditor() override;

    float GetValue() const;
    /// Sends no notification.
    void SetValue(float value);
    /// Without `notify` the next change is not reported, whatever causes it.
    void SetSpinnerRange(float minimum, float maximum, int steps, bool notify);

private:
    void ValueHasChanged(ZOLCommand*, ZOLNotification*, void*);
    void Exit(ZOLCommand*, ZOLNotification*, void*);

    ZOLDlgSpinner* _Spinner;
    ZOLNotification_var _Changed;
    bool _NotifyNextChange = true;
};
