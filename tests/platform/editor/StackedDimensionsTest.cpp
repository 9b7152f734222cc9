// Dimension texts that share a place hang one under the other, each from its own place: the first at a place hangs as
// a text alone there does, and each next one a line lower than the one before.

#include "tests/support/WorkbenchTest.h"

#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/model/ZOLIContainer.h"
#include "platform/model/ZOLIDimensions.h"
#include "platform/model/ZOLIModelEvents.h"
#include "platform/scene/ZOLRender.h"
#include "platform/scene/ZOLRep.h"
#include "platform/shapedesign/features/ZOLIHUXFactory.h"

namespace {

/// The representation that drew the text, drawn again alone: the viewer spreads the texts of the whole scene apart,
/// which may move any of them, so how a text hangs from its own place is read before that.
ZOLDrawing DrawnAloneBy(const ZOLViewer& viewer, const std::string& text)
{
    const ZOLDrawing& scene = ZOLViewerInput::Draw(viewer);
    const ZOLShape* shown = scene.FindText(text);
    if (!shown || shown->node < 0)
        throw std::runtime_error(text + " is not shown");
    ZOLDrawing alone;
    ZOLRender(alone, viewer.GetSceneViewpoint()).DrawRep(*scene.nodes.at(shown->node).rep);
    return alone;
}

/// How steeply the leader of the text falls.
double FallOf(const ZOLViewer& viewer, const std::string& text)
{
    const ZOLDrawing drawing = DrawnAloneBy(viewer, text);
    const ZOLShape* shown = drawing.FindText(text);
    if (!shown || shown->leader.line < 0)
        throw std::runtime_error(text + " is not shown on a leader");
    const ZOLShape& leader = drawing.shapes.at(shown->leader.line);
    const ZOLPixel &from = leader.points.front(), &to = leader.points.back();
    return (to.y - from.y) / (to.x - from.x);
}

TEST_F(WorkbenchTest, DimensionTextsThatShareAPlaceHangOneUnderTheOtherFromIt)
{
    const ZOLIHUXFactory_var factory = ZOLIContainer::GetCurrent();
    const ZOLISpecObject_var alone = workbench.Add(factory->CreateOffset(Feature("Point.1"), 10));
    const ZOLISpecObject_var stacked = workbench.Add(factory->CreateOffset(Feature("Point.4"), 10));
    for (const ZOLIModelEvents_var events : {alone, stacked})
        events->Dispatch(ZOLMuiAppendConstraint(events));
    // A line's dimensions are no inputs of the offset, so they both stand at its centre.
    ZOLIDimVisualization_var(stacked)->UpdateDimensions(Feature("Line.1"));

    const ZOLListValZOLUnicodeString texts = ZOLIDimVisualization_var(stacked)->GetDimensionTexts();
    ASSERT_EQ(texts.Size(), 2);
    const double first = FallOf(user.Viewer(), "Offset=10mm");
    EXPECT_NEAR(first, 1, 1e-6) << "a text alone at its place hangs at 45 degrees below it";
    EXPECT_NEAR(FallOf(user.Viewer(), texts[1].Std()), first, 1e-6) << "the first text at a place hangs as one alone";
    EXPECT_GT(FallOf(user.Viewer(), texts[2].Std()), first + 0.1) << "the next text hangs lower";
}

} // namespace
