#include "platform/shapedesign/selection/ZOLFieldLabel.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLISpecObject.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/scene/ZOLRender.h"

#include <algorithm>
#include <vector>

ZOL_IMPLEMENT_CLASS(ZOLFieldLabel, ZOLViewerLayer);

namespace {

// In millimetres on the screen.
constexpr int kLeaderLength = 8;
constexpr int kLedgeLength = 3;
constexpr int kLineSpacing = 6;

/// The labels that name a feature, in the order in which they were given it.
std::vector<const ZOLFieldLabel*> placedLabels;

ZOLViewer* CurrentViewer()
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    return editor ? editor->GetWindow()->GetViewer() : nullptr;
}

} // namespace

ZOLFieldLabel::ZOLFieldLabel(ZOLDialog& field) : ZOLViewerLayer(CurrentViewer()), _Field(&field) {}

ZOLFieldLabel::~ZOLFieldLabel()
{
    std::erase(placedLabels, this);
}

void ZOLFieldLabel::SetText(const ZOLUnicodeString& text)
{
    _Text = text;
    Redraw();
}

void ZOLFieldLabel::SetFeature(const ZOLISpecObject_var& feature)
{
    if (feature && !_Feature)
        placedLabels.push_back(this);
    else if (!feature)
        std::erase(placedLabels, this);
    _Feature = feature;
    Redraw();
}

void ZOLFieldLabel::Draw(ZOLRender& render)
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    _Drawn = IsDrawn();
    if (!editor || !_Drawn)
        return;
    const ZOLMathPoint anchor = editor->GetModelMatrix() * _Feature->GetBody()->GetFirstCell()->EstimateCenter();
    const int leaderLength = kLeaderLength + kLineSpacing * CountLabelsBelow();
    const auto symbol = MakeComponent<ZOLGuiTextSymbolGP>(anchor, ZOLMathK, leaderLength, kLedgeLength);
    symbol->AssociateText(_Text);
    render.DrawRep(*ZOL3DCustomRep::CreateRep(symbol, ZOLGraphicAttributeSet().SetColour(ZOLColour::Foreground)));
}

bool ZOLFieldLabel::IsDrawn() const
{
    const ZOLBody* body = _Feature ? _Feature->GetBody() : nullptr;
    if (!body || !body->GetFirstCell() || _Text.IsEmpty() || !_Field || !_Field->IsOnScreen())
        return false;
    // A panel that waits for another command stays in sight, greyed, but the viewer is the other command's.
    const ZOLDlgWindow* window = _Field->GetFatherWindow();
    return !window || window->GetSensitivity() == Sensitivity::On;
}

int ZOLFieldLabel::CountLabelsBelow() const
{
    const auto sharesTheSpot = [this](const ZOLFieldLabel* other) {
        return other->_Feature == _Feature && other->IsDrawn();
    };
    return static_cast<int>(std::count_if(placedLabels.begin(), std::ranges::find(placedLabels, this), sharesTheSpot));
}

void ZOLFieldLabel::Redraw() const
{
    // Only the label is drawn again: the rest of the viewer's drawing is kept.
    DrawChanges();
}
