// A field that is greyed waits for no pick, even while it is still lit: the keyboard goes on to the value to type.

#include "tests/workbench/window/PersonAtTheWindow.h"

#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

namespace {

TEST_F(PersonAtTheWindow, AGreyedFieldThatIsLitLeavesTheKeyboardToTheNextTypableValue)
{
    auto* panel = new ZOLDlgDialog(nullptr, "Panel");
    auto* field = new ZOLHUXUISelector(panel, "LitButGreyed");
    field->SetSelect();
    field->SetSensitivity(Sensitivity::Off);
    new ZOLDlgSpinner(panel, "Typable");
    Open(*panel);

    ASSERT_TRUE(field->GetEditor()->Describe().selection.size() == 1) << "the field is lit";
    ASSERT_NE(KeyboardControl(), nullptr);
    EXPECT_EQ(KeyboardControl()->GetName().Std(), "Typable");
}

} // namespace
