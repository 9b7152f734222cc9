/*
 * Opens the extrude dialog in its extrude and cylinder modes and checks what its widgets show,
 * report and pass on. `Open` prepares a dialog completely before `Initialize` picks the widget for
 * the mode; the tests then act through `user` or call the widget directly. Events are recorded
 * from `Listen` on and taken out by `TakeEvents`, so a check sees only what came since the last
 * one.
 */
#include "PanelTest.h"

#include "immersive/ZOLHUXUICylinderPanelVidWidget.h"
#include "immersive/ZOLHUXUIExtrudePanelVid.h"
#include "immersive/ZOLHUXUIExtrudePanelVidWidget.h"

#include "platform/shapedesign/selection/ZOLGuiCommandStackNotification.h"

namespace {

using Context = ZOLHUXFeatureContextType;
using Mode = ZOLHUXUIExtrudePanelVid::Mode;
using Extrude = ZOLHUXUIExtrudePanelVidWidget;
using Cylinder = ZOLHUXUICylinderPanelVidWidget;

class ExtrudePanel : public PanelTest
{
protected:
    // May be called repeatedly in a test: the previous dialog is asked to go away before a new one
    // takes its place. Feature, father command and direction are set before `Initialize`, so the
    // widget can show them from the start.
    void Open(Mode mode, Context context, const ZOLISpecObject_var& feature = nullptr)
    {
        if (dialog)
            dialog->RequestDelayedDestruction();
        dialog = new ZOLHUXUIExtrudePanelVid(nullptr, context);
        dialog->SetFeature(feature);
        dialog->SetFatherCommand(&command);
        dialog->SetDirection(factory->CreateDirection(Feature("Line.2")));
        dialog->Initialize(mode);
    }

    ZOLCommand command;
    ZOLHUXUIExtrudePanelVid* dialog = nullptr;
};

TEST_F(ExtrudePanel, TheModeAndContextChooseTheWidgetIconAndProfileMenu)
{
    // The 5 is the second limit, and the title comes from the feature. Without a feature, as in
    // the next dialog, the title is "Definition".
    Open(Mode::Extrude, Context::Surface, factory->CreateExtrude(nullptr, nullptr, 15, 5));
    EXPECT_EQ(dialog->GetTitle(), "Extrude.1");
    EXPECT_EQ(dialog->GetIconName(), "I_ExtrudeSurfaceFromCurve.png");
    EXPECT_EQ(user.Text("DepthLimit2ParmCtrl"), "5mm");
    EXPECT_EQ(user.Text("DirectionSelector"), "Line.2");
    EXPECT_TRUE(MenuOffers("ProfileSelector", "ItemLnCreate"));

    Open(Mode::Extrude, Context::Volume);
    EXPECT_EQ(dialog->GetTitle(), "Definition");
    EXPECT_EQ(dialog->GetIconName(), "I_VolumeExtrude.png");
    // A line can be created as a profile for a surface, but not for a volume.
    EXPECT_FALSE(MenuOffers("ProfileSelector", "ItemLnCreate"));

    // The same dialog changes its mode: the extrude widget is gone, and the getter for it gives
    // null.
    dialog->Initialize(Mode::Cylinder);
    EXPECT_EQ(dialog->GetIconName(), "I_CylinderFromCenterRad");
    EXPECT_EQ(dialog->GetVidWidget(), nullptr);
    EXPECT_TRUE(user.IsShown("RadiusParmCtrl"));

    const ZOLVidFraWindow::Hints hints = dialog->GetHints();
    EXPECT_TRUE(hints.resizable && hints.verticallyCompact && !hints.compact && !hints.minimizeButton);
    user.Ok();
    EXPECT_TRUE(dialog->IsOnScreen()) << "it is the command that closes it";
}

TEST_F(ExtrudePanel, OnlyAVolumesUpToLimitHasAnOffsetAndSymmetryStaysDisabled)
{
    for (Context context : {Context::Surface, Context::Volume}) {
        Open(Mode::Extrude, context);
        Extrude& widget = *dialog->GetVidWidget();
        Listen(widget, {Extrude::ZOLHUXExtrudeSecondLimitComboSelect(), Extrude::ZOLHUXExtrudeFirstLimitComboSelect(),
                        Extrude::ZOLHUXExtrudeLimit2SelectNotification(), Extrude::ZOLHUXExtrudeFirstUptoComboSelect(),
                        Extrude::ZOLHUXExtrudeSecondUptoComboSelect()});

        user.Choose("Limit2Combo", "Up to element");
        user.Click("Limit2EltSelector");
        // The combo reports before the selector, in the order of the user's actions.
        EXPECT_EQ(TakeEvents(), "ZOLHUXExtrudeSecondLimitComboSelect ZOLHUXExtrudeLimit2SelectNotification");
        EXPECT_EQ(widget.GetPanelSecondLimitType(), ZOLHUXFeatureLimitType::UpToElement);
        // Each limit has its own element, so the first stays null.
        widget.SetPanelSecondUptoElement(Feature("Plane.1"));
        EXPECT_TRUE(widget.GetPanelSecondUptoElement() == Feature("Plane.1") && !widget.GetPanelFirstUptoElement());
        EXPECT_EQ(user.IsShown("Limit2EltLabelVol"), context == Context::Volume);

        // The parameter given here is shown for a surface only; a volume does not take it over.
        widget.SetLimit2(ZOLCreateParameter(nullptr, ZOLCke::Magnitude::Length, "Given", 3));
        user.Choose("Limit2Combo", "Dimension");
        EXPECT_EQ(user.Text("DepthLimit2ParmCtrl") == "3mm", context == Context::Surface);
        EXPECT_FALSE(user.IsEnabled("CheckSym"));

        // Empties the record, so that the check below proves that a limit type set by code reaches
        // the combo without an event.
        TakeEvents();
        widget.SetPanelFirstLimitType(ZOLHUXFeatureLimitType::UpToElement);
        EXPECT_EQ(user.Text("TopLimitCombo"), "Up to element");
        EXPECT_EQ(TakeEvents(), "");
    }
}

TEST_F(ExtrudePanel, ARequestToCreateAnInputGoesToTheFatherCommand)
{
    // Requests are appended, so one that arrives a second time would show as a doubled text.
    std::string requested;
    command.AddAnalyseNotificationCB(
        nullptr, ZOLGuiCommandStackNotification::ClassName(), [&](ZOLCommand*, ZOLNotification* request) {
            requested += static_cast<ZOLGuiCommandStackNotification*>(request)->GetInfo()->GetItemId();
        });
    Open(Mode::Cylinder, Context::Surface);
    Cylinder& widget = *dialog->GetCylinderVidWidget();
    widget.InitializeWidget();
    Listen(widget, {Cylinder::ZOLHUXCylinderDirectionSelectNotification(),
                    Cylinder::ZOLHUXCylinderDirectionContextualMenuNotification()});

    user.ChooseFromMenu("DirectionSelector", "ItemLnCreate");
    EXPECT_EQ(requested, "ItemLnCreate");
    EXPECT_EQ(TakeEvents(),
              "ZOLHUXCylinderDirectionSelectNotification ZOLHUXCylinderDirectionContextualMenuNotification");

    // Without a father command the request goes nowhere, and the text from the first one stays as
    // it was.
    widget.SetFatherCommand(nullptr);
    user.ChooseFromMenu("DirectionSelector", "ItemLnCreate");
    EXPECT_EQ(requested, "ItemLnCreate");
}

TEST_F(ExtrudePanel, ANullElementLeavesAFieldAndOnlyDeselectingEmptiesIt)
{
    Open(Mode::Cylinder, Context::Surface);
    Cylinder& widget = *dialog->GetCylinderVidWidget();
    widget.SetExtruded(Feature("Point.2"));
    // Null is ignored here and for the direction, so "Point.2" and "Line.2" stay. Emptying a field
    // takes `DeSelectProfile`.
    widget.SetExtruded(nullptr);
    widget.SetDirectionFeature(nullptr);
    widget.SetHighlight(Cylinder::kDirection);
    EXPECT_EQ(user.Text("ProfileSelector"), "Point.2");
    EXPECT_EQ(user.Text("DirectionSelector"), "Line.2");
    EXPECT_TRUE(HasFocus("DirectionSelector"));

    widget.DeSelectProfile();
    widget.SetDirectionText("Z axis");
    // A number that belongs to no field takes the focus away from both.
    widget.SetHighlight(3);
    EXPECT_EQ(user.Text("ProfileSelector"), "No selection");
    EXPECT_EQ(user.Text("DirectionSelector"), "Z axis");
    EXPECT_FALSE(HasFocus("DirectionSelector") || HasFocus("ProfileSelector"));
}

} // namespace
