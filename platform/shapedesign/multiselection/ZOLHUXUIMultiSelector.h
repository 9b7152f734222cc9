#pragma once

#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

class ZOLDlgCheckButton;
class ZOLDlgDialog;

// What a `ZOLHUXUIMultiSelector` sends, besides `ZOLHUXUISelectorRemoveNotification` for its selected lines.
ZOL_NOTIFICATION(ZOLHUXUIListOpenedNotification);
ZOL_NOTIFICATION(ZOLHUXUIListClosedNotification);
ZOL_NOTIFICATION(ZOLHUXUISelectorRemoveAllNotification);

/// The field of an input that takes several elements. Its button "Bag" opens a little panel with the list "Elements",
/// the buttons "Remove" and "RemoveAll", and the switch "Replace". Like any selector it only shows: it is the command
/// that changes the list.
class ZOL_API ZOLHUXUIMultiSelector : public ZOLHUXUISelector
{
    ZOL_DECLARE_CLASS(ZOLHUXUIMultiSelector);
    ZOL_DECLARE_RESOURCE(ZOLHUXUIMultiSelector, ZOLHUXUISelector);

    ZOLHUXUIMultiSelector(ZOLDialog* parent, const ZOLString& name, ZOLGuiContextualMenuData menu = {});

    ZOLHUXUISelectorList* GetHUXSelectorList() const override { return _List; }

    /// Adds the feature to the list; a null one empties the list.
    void SetFeature(const ZOLISpecObject_var& feature, const ZOLUnicodeString& text = {}) override;
    /// Takes those features out of the list, all at once.
    void RemoveFeatures(const ZOLListValZOLISpecObject_var& features);
    /// The same for one feature.
    void RemoveFeature(const ZOLISpecObject_var& feature);
    /// Ends the replace mode too.
    void ReplaceFeature(const ZOLISpecObject_var& old, const ZOLISpecObject_var& replacement);

    /// Whether the next pick is to take the place of a line, and of which: from 1, or 0 unless just one is selected.
    bool IsReplaceModeOn() const;
    int GetLineToReplace() const;

    /// Closes the little panel without notifying. It has the form of a callback, and reads no argument.
    void CloseCB(ZOLCommand* = nullptr, ZOLNotification* = nullptr, void* = nullptr);

private:
    void BuildListPanel();
    void Report(ZOLNotification_var notification);
    void ShowSummary();

    ZOLDlgDialog* _ListPanel;
    ZOLHUXUISelectorList* _List;
    ZOLDlgCheckButton* _Replace;
};
