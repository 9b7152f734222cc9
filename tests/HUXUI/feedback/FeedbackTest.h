#pragma once

#include "tests/support/WorkbenchTest.h"
#include "workbench/user/Scene.h"

#include "platform/dialog/ZOLDlgNotify.h"
#include "platform/editor/ZOLFrmEditor.h"
#include "platform/geometry/ZOLShapes.h"
#include "platform/model/ZOLIContainer.h"

/// Looks at what is drawn beside the part. Whatever a test shows must be gone when it ends.
class FeedbackTest : public WorkbenchTest
{
protected:
    using Kind = ZOLShape::Kind;
    using Texts = std::vector<std::string>;

    void TearDown() override { EXPECT_EQ(CountTemporaries(), 0); }

    std::vector<ZOLShape> Shown(Kind kind) const
    {
        const ZOLDrawing drawing = ZOLViewerInput::Draw(user.Viewer());
        return drawing.Select(
            [&](const ZOLShape& shape) { return shape.kind == kind && !ZOLISpecObject_var(drawing.GetModel(shape)); });
    }

    int Count(Kind kind) const { return static_cast<int>(Shown(kind).size()); }
    unsigned ColourOfFirst(Kind kind) const { return Shown(kind).at(0).attributes.GetColour(); }

    ZOLGeoFactory& Factory() const { return *ZOLIContainer::GetCurrent()->GetGeoFactory(); }

    /// Two faces that share an edge: seven edges and six vertices in all.
    static ZOLBody_var FoldedSheet()
    {
        return ZOLShapes::Extrusion(*ZOLShapes::Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), ZOLMathK, 0, 10);
    }

    /// The keys of the error windows that are open, which the user then dismisses.
    Texts TakeErrorKeys()
    {
        Texts keys;
        for (ZOLDlgWindow* window : ZOLDialogHost::GetWindows())
            keys.push_back(ZOLSysDynamicCast<ZOLHUXUIPanelError>(window)->GetMessageKey().Std());
        while (!ZOLDialogHost::GetWindows().empty())
            user.Answer("OK");
        return keys;
    }
};
