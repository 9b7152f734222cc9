/*
 * Adds a coupling of two points through the panels, then draws the viewer and compares the lines
 * drawn for the coupling feature with those of an ordinary line.
 */
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "tests/support/WorkbenchTest.h"

namespace {

using CouplingLines = WorkbenchTest;

TEST_F(CouplingLines, AreDrawnDashedAndInAnotherColourThanTheWiresOfThePart)
{
    user.Start("Couplings");
    user.ChooseFromMenu("CouplingList", "Add");
    user.Pick("Point.1");
    user.Pick("Point.4");
    user.Click("ZOLGuiCouplingPanel/OK");
    user.Ok();

    const ZOLDrawing drawing = ZOLViewerInput::Draw(user.Viewer());
    const auto linesOf = [&](const char* feature) {
        return drawing.Select([&](const ZOLShape& shape) {
            return shape.kind == ZOLShape::Kind::Line && Feature(feature) == drawing.GetModel(shape);
        });
    };
    const std::vector<ZOLShape> couplings = linesOf("Couplings.1"), wires = linesOf("Line.1");
    // The first shape of both lists is read below, so an empty list has to end the test here.
    ASSERT_FALSE(couplings.empty() || wires.empty());
    EXPECT_EQ(couplings[0].attributes.GetLineType(), ZOLLineType::Dashed);
    EXPECT_NE(couplings[0].colour, wires[0].colour);
}

} // namespace
