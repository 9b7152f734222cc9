#include "platform/shapedesign/selection/ZOLFieldLabel.h"

#include "platform/editor/ZOLFrmEditor.h"
#include "platform/geometry/ZOLBody.h"
#include "platform/model/ZOLISpecObject.h"
#include "platform/scene/ZOL3DPrimitives.h"
#include "platform/scene/ZOL3DReps.h"
#include "platform/scene/ZOLRender.h"

ZOL_IMPLEMENT_CLASS(ZOLFieldLabel, ZOLViewerLayer);

namespace {

// In millimetres on the screen.
constexpr int kLeaderLength = 8;
constexpr int kLedgeLength = 3;

ZOLViewer* CurrentViewer()
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    return editor ? editor->GetWindow()->GetViewer() : nullptr;
}

} // namespace

ZOLFieldLabel::ZOLFieldLabel(ZOLDialog& field) : ZOLViewerLayer(CurrentViewer()), _Field(&field) {}

void ZOLFieldLabel::SetText(const ZOLUnicodeString& text)
{
    _Text = text;
    Redraw();
}

void ZOLFieldLabel::SetFeature(const ZOLISpecObject_var& feature)
{
    _Feature = feature;
    Redraw();
}

void ZOLFieldLabel::Draw(ZOLRender& render)
{
    const ZOLFrmEditor* editor = ZOLFrmEditor::GetCurrentEditor();
    const ZOLBody* body = _Feature ? _Feature->GetBody() : nullptr;
    if (!editor || !body || !body->GetFirstCell() || _Text.IsEmpty() || !_Field || !_Field->IsOnScreen())
        return;
    const ZOLMathPoint anchor = editor->GetModelMatrix() * body->GetFirstCell()->EstimateCenter();
    const auto symbol = MakeComponent<ZOLGuiTextSymbolGP>(anchor, ZOLMathK, kLeaderLength, kLedgeLength);
    symbol->AssociateText(_Text);
    render.DrawRep(*ZOL3DCustomRep::CreateRep(symbol, ZOLGraphicAttributeSet().SetColour(ZOLColour::Foreground)));
}

void ZOLFieldLabel::Redraw() const
{
    if (ZOLViewer* viewer = GetViewer())
        viewer->Draw();
}
