/*
 * Opens contextual menus on a field and a table of a small panel, and on the fields of the Line
 * command, and checks which items appear, in which order, and what is sent when one is chosen. The
 * fixture's callback writes the notifications it receives into one list, so a test can compare
 * their order as well as their kind. Which items appear depends on the command headers that exist
 * at that moment, on the current feature, and on the column for a table. The remaining tests cover
 * the label a field shows in the viewer and a panel that ends under its open menu.
 */
#include "tests/support/WorkbenchTest.h"

#include "platform/dialog/ZOLDlgWindow.h"
#include "platform/editor/ZOLCommandHeader.h"
#include "platform/editor/viewer/host/ZOLViewerInput.h"
#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"
#include "platform/shapedesign/selection/ZOLHUXUIMultiList.h"
#include "platform/shapedesign/selection/ZOLHUXUISelector.h"

namespace {

using Menu = ZOLGuiContextualMenuData;
using Texts = std::vector<std::string>;

constexpr const char* kWireframe = "ZOLHUXWireframeCategory";

/// A panel with a field and a table, which notes what they send.
class FieldMenus : public WorkbenchTest
{
protected:
    FieldMenus()
    {
        panel->SetVisibility(Visibility::Shown);
        // Registered for the base class of notifications, so that different kinds reach this one
        // callback. What the field or the table sends is noted by class name; a list selection
        // that comes from another sender is noted as "selected".
        panel->AddAnalyseNotificationCB(nullptr, ZOLNotification::ClassName(),
                                        [this](ZOLCommand* sender, ZOLNotification* sent) {
                                            if (sender == field || sender == table)
                                                heard.push_back(sent->IsA());
                                            else if (sent == ZOLDlgMultiList::GetListSelectNotification())
                                                heard.push_back("selected");
                                        });
    }

    // Declared before the field and the table, because members are initialised in this order and
    // both take the panel as their parent.
    ZOLDlgDialog* panel = new ZOLDlgDialog(nullptr, "Panel");
    ZOLHUXUISelector* field = new ZOLHUXUISelector(panel, "Input");
    ZOLHUXUIMultiList* table = new ZOLHUXUIMultiList(panel, "Table");
    Texts heard;
};

TEST_F(FieldMenus, ShowsWhatIsAvailableOnceAndByCategory)
{
    // Makes the split item available while it exists; the volume loft has no such header here and
    // must not show.
    const ZOLCommandHeader split("ZOLPlenformSplit");
    // Mixes items that should show with a duplicate, items that are not available, and an unknown
    // category, whose item still appears.
    field->SetContextualMenu(Menu(nullptr, "ZOLHUXRemoveMenu") | Menu(kWireframe, "ZOLHUXMidpointMenu") |
                             Menu("ZOLHUXOperationsCategory", "ZOLHUXSplitMenu") |
                             Menu(kWireframe, "ZOLHUXSRSPointMenu") | Menu(kWireframe, "ZOLHUXEndpointMenu") |
                             Menu(kWireframe, "ZOLHUXMidpointMenu") |
                             Menu("ZOLHUXVolumesCategory", "ZOLHUXVolumeLoftMenu") | Menu(nullptr, "ZOLHUXListMenu") |
                             Menu("NoSuchCategory", "ZOLHUXRotationMenu"));
    EXPECT_EQ(TakeLog(), (Texts{"Contextual menu: no library defines the category class NoSuchCategory, so the menu "
                                "leaves it out"}));
    user.OpenMenu("Input");
    EXPECT_EQ(user.MenuIds(), (Texts{"ItemMidPtCreate", "ItemEndPtCreate", "ItemSplitCreate", "Rotation"}));
    EXPECT_EQ(user.Text("ItemWireframeCategory"), "Insert Wireframe");
    // A category without an available item is left out altogether.
    EXPECT_FALSE(user.FindControl("ItemVolumesCategory"));
    user.DismissMenu();
    EXPECT_TRUE(heard.empty());

    // The removal item needs a feature in the field, which is why it was missing from the menu
    // above.
    field->SetFeature(Feature("Point.1"));
    user.ChooseFromMenu("Input", "Clear Selection");
    EXPECT_EQ(heard, (Texts{"selected", "ZOLHUXUISelectorRemoveNotification"}));
}

TEST_F(FieldMenus, EachColumnOfATableHasItsOwnMenuForTheFeatureOfTheLine)
{
    table->GiveMyDlgMultiList()->SetColumnItems(0, {"1", "2", "3"});
    table->SetColumnFeatures(1, {Feature("Point.1"), Feature("Point.2")});
    table->SetColumnContextualMenu(1, Menu(nullptr, "ZOLHUXRemoveMenu") | Menu(kWireframe, "ZOLHUXMidpointMenu"));
    // Three lines but two features, so the last line has an empty cell.
    EXPECT_EQ(user.Lines("Table", 1), (Texts{"Point.1", "Point.2", ""}));

    // Arguments are line, then column; column 0 was given no menu.
    EXPECT_THROW(user.OpenMenu("Table", 1, 0), Refusal);
    // The empty cell offers no removal, while the midpoint item needs no feature.
    user.OpenMenu("Table", 2, 1);
    EXPECT_EQ(user.MenuIds(), Texts{"ItemMidPtCreate"});
    user.ChooseFromMenu("Table", "RemoveSel", 1, 1);
    EXPECT_EQ(table->GiveMyDlgMultiList()->GetSelect(), 1);
    EXPECT_EQ(heard, (Texts{"selected", "ZOLHUXUISelectorRemoveNotification"}));
}

TEST_F(FieldMenus, AFieldLabelsItsFeatureWhileTheUserSeesIt)
{
    field->Set3DLabelText("Origin");
    // A label text alone draws nothing until the field has a feature.
    EXPECT_EQ(user.ViewerTexts(), Texts{});
    field->SetFeature(Feature("Point.2"));
    EXPECT_EQ(user.Text("Input"), "Point.2");
    EXPECT_EQ(user.ViewerTexts(), Texts{"Origin"});
    panel->SetVisibility(Visibility::Hidden);
    EXPECT_EQ(user.ViewerTexts(), Texts{});
}

TEST_F(FieldMenus, TwoLabelsOfOneFeatureStandClearOfEachOther)
{
    auto* other = new ZOLHUXUISelector(panel, "Other");
    for (ZOLHUXUISelector* each : {field, other}) {
        each->Set3DLabelText(each->GetName().Std());
        each->SetFeature(Feature("Point.2"));
    }
    // Must outlive the two references below, which point into it.
    const ZOLDrawing drawing = ZOLViewerInput::Draw(user.Viewer());
    const std::vector<ZOLPixel>&one = drawing.FindText("Input")->points, &two = drawing.FindText("Other")->points;
    // Two boxes overlap when each starts before the other ends on both axes. With y ranges 0 to 10
    // and 12 to 22, 12 < 10 fails, so the labels stand clear.
    EXPECT_FALSE(one[0].x < two[1].x && two[0].x < one[1].x && one[0].y < two[1].y && two[0].y < one[1].y);
}

TEST_F(FieldMenus, TheComposedMenusOfferTheirGroupsInOrder)
{
    // A deque adds headers without moving those it already holds, and keeps them all until the
    // test ends.
    std::deque<ZOLCommandHeader> installed;
    for (const char* name : {"Assemble", "Boundary", "Curve", "Parallel", "ExtractSolide", "ExtractSMultiC", "Extrapol",
                             "Extremum", "Fill", "Intersect", "Loft", "Plane", "Project", "Revol", "Sweep"})
        installed.emplace_back(ZOLString("ZOLPlenform") + name);
    installed.emplace_back("ZOLPlfIsoparamCrvHdr");
    installed.emplace_back("ZOLTesselateCmdHdr");

    // The ids without their "Item" and "Create".
    const auto offered = [this](const char* selector) {
        user.OpenMenu(selector);
        std::string names;
        // Drops 4 characters in front and 6 behind: "ItemMidPtCreate" has 15, so 5 remain from
        // index 4, "MidPt". An id shorter than 10 characters would make the count wrap around.
        for (const std::string& id : user.MenuIds())
            names += id.substr(4, id.size() - 10) + ' ';
        user.DismissMenu();
        return names;
    };
    user.Start("Line");
    // Boundary and Curve are installed too but do not appear here: the composition of the field's
    // menu decides, not the headers alone.
    EXPECT_EQ(offered("StartDimEltSelector"),
              "EndPt Extremum Inter MidPt Pt Project Ln X_Axis Y_Axis Z_Axis C_CompassDirection Pln XYPlane YZPlane "
              "ZXPlane Extract Tesselate ExtractC0 ExtractC1 ExtractMulti Ass Extrapol Extrude Fill Loft Offset Revol "
              "Sweep ");
    user.Click("LineAngleType");
    EXPECT_EQ(offered("AngleNormalCurveSelector"),
              "Ln Inter Curve CurvePar Project Isopar Sketch X_Axis Y_Axis Z_Axis C_CompassDirection Ass Boundary "
              "Extract Tesselate ExtractC0 ExtractC1 ExtractMulti ");
    // Ends the command while the headers still exist.
    user.Cancel();
}

TEST_F(FieldMenus, APanelMayEndWhileItsMenuIsOpen)
{
    field->SetContextualMenu(Menu(kWireframe, "ZOLHUXMidpointMenu"));
    const ZOLSysWeakRef<> alive = field;
    user.OpenMenu("Input");
    // The request comes while the menu is open. Afterwards the field is gone with its panel, so
    // the fixture's pointers must not be used again.
    user.Do("End the panel", [this] { panel->RequestDelayedDestruction(); });
    EXPECT_FALSE(alive);
}

} // namespace
