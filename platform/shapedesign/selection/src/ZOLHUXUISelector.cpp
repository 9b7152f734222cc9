/*
 * Shows a single feature in a field of one line, with a context menu and a label that follows the
 * same feature. `SetFeature` stores the feature and its text and passes the feature to the label,
 * and `ShowText` then writes the row, falling back on the no-selection text when there is nothing
 * to show.
 */
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

#include "platform/core/ZOLMsgCatalog.h"
#include "platform/model/ZOLISpecObject.h"
#include "platform/shapedesign/selection/ZOLFieldLabel.h"
#include "platform/shapedesign/selection/ZOLHUXMenuHost.h"

#include <utility>

ZOL_IMPLEMENT_CLASS(ZOLHUXUISelector, ZOLDlgFrame);

namespace {
constexpr int kFieldWidth = 18;
} // namespace

ZOLHUXUISelector::ZOLHUXUISelector(ZOLDialog* parent, const ZOLString& name, ZOLGuiContextualMenuData menu,
                                   ZOLDlgStyle style)
    : ZOLDlgFrame(parent, name, style), _Editor(new ZOLDlgSelectorList(this, "Field")), _Menu(std::move(menu)),
      _NoSelectionText(ZOLMsgCatalog::BuildMessage("ZOLHUXUISelector", "NoSelection", {}, "No selection")),
      _Label(MakeComponent<ZOLFieldLabel>(*this))
{
    _Editor->SetVisibleLineCount(1);
    _Editor->SetVisibleTextWidth(kFieldWidth);
    _Editor->SetGridConstraints(0, 0, 1, 1, ZOLDlgGridConstraints::kFourSides);
    SetGridColumnResizable(0);
    ShowText();

    // Reads the members when the host asks, so the menu works on the feature held at that moment.
    auto* host = new ZOLHUXMenuHost(_Editor, this, [this] {
        ZOLHUXMenuHost::Content content{_Menu, {}};
        if (_Feature)
            content.selection.Append(_Feature);
        return content;
    });
    host->SetBeforePick([this](ZOLNotification*) { _Editor->SetSelect(0, true); });
}

void ZOLHUXUISelector::SetFeature(const ZOLISpecObject_var& feature, const ZOLUnicodeString& text)
{
    _Feature = feature;
    // A text from the caller wins over the display name; with neither, `_Text` is empty and the
    // field shows the no-selection text.
    _Text = text.IsEmpty() && feature ? feature->GetDisplayName() : text;
    _Label->SetFeature(feature);
    ShowText();
}

void ZOLHUXUISelector::SetNoSelectionText(const ZOLUnicodeString& text)
{
    _NoSelectionText = text;
    ShowText();
}

void ZOLHUXUISelector::Set3DLabelText(const ZOLUnicodeString& text)
{
    _Label->SetText(text);
}

void ZOLHUXUISelector::Remove3DLabel()
{
    // Only the label lets go of the feature; the field and the menu keep it.
    _Label->SetFeature({});
}

void ZOLHUXUISelector::ShowText()
{
    _Editor->SetLine(_Text.IsEmpty() ? _NoSelectionText : _Text, 0, LineMode::Replace);
}
