/*
 * Drives the point panel as its command would and checks fields, menus, events and the point
 * feature. Open creates point, dialog and widget together; OpenWithFrame goes on with the calls
 * that build the frame of the type. The on-curve frame has the most states, since its controls,
 * texts and reference menu depend on how the length is measured. Values given with GiveLiterals
 * are shared with the widget, so a test can watch them change. What the next panel takes over is
 * checked by opening one after WriteValues or, for fine and coarse, without it.
 */
#include "PanelTest.h"

#include "immersive/ZOLHUXUIPointPanelVid.h"
#include "immersive/ZOLHUXUIPointPanelVidWidget.h"

#include "platform/shapedesign/immersive/ZOLHUXUIDefaultValues.h"
#include "tests/support/Near.h"

namespace {

using Widget = ZOLHUXUIPointPanelVidWidget;
using Type = ZOLHUXPointType;
using LengthType = ZOLHUXCurveLengthType;

class PointPanel : public PanelTest
{
protected:
    // Replaces the panel and its point by new ones. With kLastUsedType the point starts with
    // coordinates, because the request is no type a point can have. Listening starts before
    // BuildPanel, which may throw the event of the type it restores.
    void Open(Type type)
    {
        if (dialog)
            user.Do("Close the panel", [this] { dialog->RequestDelayedDestruction(); });
        point = factory->CreatePoint(type == Widget::kLastUsedType ? Type::Coordinates : type);
        dialog = new ZOLHUXUIPointPanelVid(nullptr);
        dialog->SetFeature(point);
        dialog->Initialize();
        widget = dialog->GetVidWidget();
        Listen(*widget, {Widget::OnFirstPtEditorSelected(), Widget::OnSecondPtEditorSelected(),
                         Widget::OnPointThirdPtEditoSelected(), Widget::ZOLHUXPointSurfaceSelectNotification(),
                         Widget::ZOLHUXPointAxisSystemSelectNotification(), Widget::OnPointEraseRefSelected(),
                         Widget::OnPointCoordClick(), Widget::OnPointOnCrvClick(), Widget::OnPointBetweenClick(),
                         Widget::OnPointChangeEucSelected()});
        Type next = Widget::kNoType;
        widget->BuildPanel(type, next);
    }

    // Plays the steps of the command that follow BuildPanel. The direction and the length type are
    // set before a frame is built, because the frame reads them to decide which controls to show.
    void OpenWithFrame(Type type, LengthType lengthType = LengthType::Distance)
    {
        Open(type);
        widget->SetDirection(factory->CreateDirection());
        widget->SetLengthSelected(lengthType);
        widget->SetLengthTypeInitialize(lengthType);
        // The conversion gives null for a point of any other type, so the length type is set on
        // the feature and the on-curve frame built only where they apply.
        if (const ZOLIHUXPointOnCurve_var onCurve = point) {
            onCurve->SetLengthType(lengthType);
            widget->BuildOnCurveFrameLayoutInitialize(0, Widget::kCurrentMeasure, ZOLCommandMode::Normal);
        }
        const std::map<Type, void (Widget::*)()> frames = {
            {Type::Coordinates, &Widget::BuildCoordFrameLayout},
            {Type::OnPlane, &Widget::BuildOnPlaneFrameLayout},
            {Type::OnSurface, &Widget::BuildOnSurfaceFrameLayoutInitialize},
            {Type::Center, &Widget::BuildCenterFrameLayout},
            {Type::Tangent, &Widget::BuildTangentFrameLayoutFinalize},
            {Type::Between, &Widget::BuildBetweenFrameLayoutFinalize},
        };
        // On-curve points were dealt with above, and a type without an entry, such as explicit,
        // gets no frame call.
        if (frames.contains(type))
            (widget->*frames.at(type))();
    }

    // Five lengths, shared by the test and the widget. The first three are the coordinates; a list
    // that is too short is filled up with zeros, so {1, 2, 3} leaves the last two at 0.
    std::array<ZOLICkeParm_var, 5> GiveLiterals(std::array<double, 5> values)
    {
        std::array<ZOLICkeParm_var, 5> literals;
        std::ranges::transform(values, literals.begin(), [](double value) {
            return ZOLCreateParameter(nullptr, ZOLCke::Magnitude::Length, "Value", value);
        });
        widget->SetLitteraux(literals);
        return literals;
    }

    /// The entries of the reference point's menu that are not ways to create one.
    std::string ReferenceMenu()
    {
        std::string entries;
        for (const char* item : {"SwapExtremities", "DefaultOrigin", "DefaultExtremity"}) {
            // The result follows the order of this list and not that of the menu, so the checks do
            // not depend on how the menu is arranged.
            if (MenuOffers(kReference, item))
                entries.append(entries.empty() ? "" : " ").append(item);
        }
        return entries;
    }

    static constexpr const char* kReference = "PointRefSelector_onCurve";

    ZOLIHUXPoint_var point;
    ZOLHUXUIPointPanelVid* dialog = nullptr;
    Widget* widget = nullptr;
};

TEST_F(PointPanel, EachFieldShowsItsInputAndReportsAClickAndARemovalOnce)
{
    // Ordered by position, which counts from 1: a field at position 3 reports clicks[2]. Fields of
    // different types at one position share an event, so the command has to know the current type
    // to tell them apart.
    const char* clicks[] = {"OnFirstPtEditorSelected", "OnSecondPtEditorSelected", "OnPointThirdPtEditoSelected",
                            "ZOLHUXPointSurfaceSelectNotification", "ZOLHUXPointAxisSystemSelectNotification"};
    const struct
    {
        Type type;
        int position;
        const char* field;
        bool removable = false;
    } cases[] = {
        {Type::Coordinates, 2, "PointRefSelector", true},
        {Type::Coordinates, 5, "AxisSystemRefSelector", true},
        {Type::Center, 1, "CircleSphereEllipseCenterSelector"},
        {Type::Tangent, 1, "CurveSelector"},
        {Type::Tangent, 2, "DirectionSelector"},
        {Type::Between, 1, "Point1Selector"},
        {Type::Between, 2, "Point2Selector"},
        {Type::Between, 4, "SupportSelector", true},
        {Type::OnSurface, 1, "SurfaceSelector"},
        {Type::OnSurface, 2, "PointRefSelector_onSurf", true},
        {Type::OnSurface, 3, "DirectionSelector_onSurface"},
        {Type::OnPlane, 1, "PlaneSelector"},
        {Type::OnPlane, 2, "PointRefSelector_onplane", true},
        {Type::OnPlane, 4, "SurfaceRefSelector", true},
        {Type::OnCurve, 1, "CurveSelector_onCurve"},
        {Type::OnCurve, 2, kReference, true},
        {Type::OnCurve, 3, "DirSelector_onCurve"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.field);
        // The length along a direction matters only to the on-curve rows, where it brings the
        // direction field into use.
        OpenWithFrame(row.type, LengthType::AlongDirection);
        widget->SetElemFeature(Feature("Line.1"), row.position);
        widget->SetHighlight(row.position);
        EXPECT_EQ(user.Text(row.field), "Line.1");
        EXPECT_TRUE(HasFocus(row.field));

        const std::string click = clicks[row.position - 1];
        user.Click(row.field);
        EXPECT_EQ(TakeEvents(), click);
        if (row.removable) {
            user.ChooseFromMenu(row.field, "RemoveSel");
            // The selection comes first and tells which field is meant, as the removal event is
            // the same for every field.
            EXPECT_EQ(TakeEvents(), click + " OnPointEraseRefSelected");
        }
        // The field must lose both its focus and its label, so nothing of the pick stays visible
        // after the command lets go.
        widget->SetHighlight(Widget::kNoPosition);
        widget->RemoveLabels();
        EXPECT_FALSE(HasFocus(row.field));
        EXPECT_NE(user.Text(row.field), "Line.1");
    }

    // Goes on with the on-curve panel of the last row. The earlier handlers remain, so choosing
    // the entry gives the click on the field and then the menu's own event.
    Listen(*widget, {Widget::OnDirSelectorContextualMenuClick()});
    user.ChooseFromMenu("DirSelector_onCurve", "ItemLnCreate");
    EXPECT_EQ(TakeEvents(), "OnPointThirdPtEditoSelected OnDirSelectorContextualMenuClick");
}

TEST_F(PointPanel, ItAsksForATypeAndLeavesTheChangeToItsCommand)
{
    Open(Type::Coordinates);
    EXPECT_FALSE(user.IsShown("ExplicitType") || user.IsShown("FormulaType"));
    user.Click("CoordinatesType");
    EXPECT_EQ(TakeEvents(), "");
    user.Click("OnCurveType");
    EXPECT_EQ(TakeEvents(), "OnPointOnCrvClick");
    // The click has only asked: until the command answers, the index still stands for coordinates.
    EXPECT_EQ(widget->GetSelectIndex(), 0);
    widget->ModifyType(nullptr, nullptr);
    EXPECT_EQ(TakeEvents(), "OnPointOnCrvClick") << "the request has not been answered";

    // Takes the on-curve type as the answer to the request, so the next ModifyType has nothing
    // left to ask. Of the four calls up to the check, one event results, that of the coordinates;
    // index 40 names no type and is passed over.
    widget->SetComboType(Type::OnCurve);
    widget->ModifyType(nullptr, nullptr);
    widget->SetSelectIndex(40);
    widget->SetCurrentPoint(Type::Explicit, Widget::kNoPosition);
    EXPECT_EQ(TakeEvents(), "OnPointCoordClick");

    Open(Type::Explicit);
    EXPECT_EQ(widget->GetSelectedIndex(), 7);
    Open(Widget::kLastUsedType);
    EXPECT_EQ(TakeEvents(), "OnPointCoordClick");
    // The stored number is 6 for a point between two others, and opening with the last used type
    // announces that type.
    ZOLHUXUIDefaultValues(workbench.Part()).SetPointType(6);
    Open(Widget::kLastUsedType);
    EXPECT_EQ(TakeEvents(), "OnPointBetweenClick");
}

TEST_F(PointPanel, TheNextPanelHasTheValuesMeasureAndLockOfTheLast)
{
    // The value expected depends on the measure: 4.0 is the fourth literal, kept for a length
    // along a direction, and 5.0 the fifth, kept for a ratio. Each round also checks that the
    // measure itself is restored.
    for (const auto& [lengthType, kept] :
         {std::pair(LengthType::AlongDirection, 4.0), std::pair(LengthType::Ratio, 5.0)}) {
        OpenWithFrame(Type::OnCurve, lengthType);
        GiveLiterals({1, 2, 3, 4, 5});
        widget->WriteValues();
        Open(Widget::kLastUsedType);
        double value = 0.0;
        widget->GetDoubleDval(value);
        EXPECT_EQ(value, kept);
        EXPECT_EQ(widget->GetLengthSelected(), lengthType);
    }

    OpenWithFrame(Type::OnCurve);
    TakeEvents();
    user.Click("EuclideanRadio");
    EXPECT_EQ(TakeEvents(), "OnPointChangeEucSelected");
    user.Click("AutochangeLock");
    // Needed for the Euclidean choice and the lock to reach the next panel, which is opened on a
    // new point.
    widget->WriteValues();
    OpenWithFrame(Type::OnCurve);
    EXPECT_TRUE(user.IsChecked("EuclideanRadio"));
    EXPECT_TRUE(user.IsChecked("AutochangeLock") && widget->GetComboLock());
}

TEST_F(PointPanel, AnotherAxisSystemConvertsTheCoordinatesThatHaveNoFormula)
{
    OpenWithFrame(Type::Coordinates);
    const auto literals = GiveLiterals({1, 2, 3});
    const auto coordinates = [&] {
        return ZOLMathPoint(ZOLStoredValueOf(literals[0]), ZOLStoredValueOf(literals[1]),
                            ZOLStoredValueOf(literals[2]));
    };
    // Setting the feature does not convert anything by itself; UpdateAxisSystem does, from the
    // former axis system to the new one. Null stands for the absolute axes.
    const auto useAxisSystem = [&](const ZOLISpecObject_var& axisSystem) {
        widget->SetElemFeature(axisSystem, Widget::kAxisSystem);
        widget->UpdateAxisSystem();
    };
    useAxisSystem(nullptr);
    EXPECT_TRUE(Near(coordinates(), {1, 2, 3}));
    useAxisSystem(AddAxisSystem({10, 0, 0}, false));
    // The place in space stays and the numbers change. Seen from (10, 0, 0), the point (1, 2, 3)
    // lies at (-9, 2, 3); on axes turned by a quarter, with X along the old Y and Y against the
    // old X, that reads (2, 9, 3).
    EXPECT_TRUE(Near(coordinates(), {2, 9, 3}));

    // From a reference point the coordinates are a vector, which only turns.
    widget->SetElemFeature(Feature("Point.2"), Widget::kSecond);
    useAxisSystem(nullptr);
    // The turn is undone but the origin's 10 is not added: (2, 9, 3) becomes (-9, 2, 3). Treated
    // as a position it would have given (1, 2, 3).
    EXPECT_TRUE(Near(coordinates(), {-9, 2, 3}));

    // The first coordinate now follows the fourth literal, which is 0. Converting (0, 2, 3) gives
    // (2, 0, 3), but the 2 may not be written over a formula, so (0, 0, 3) remains.
    literals[0]->SetFormula(literals[3]);
    useAxisSystem(Feature("Axis System.1"));
    widget->ManageCompassButton();
    EXPECT_TRUE(Near(coordinates(), {0, 0, 3}));
    EXPECT_FALSE(user.IsEnabled("RobotLocation"));
}

TEST_F(PointPanel, TheReferenceMenuFollowsWhatThePointIsMeasuredFrom)
{
    OpenWithFrame(Type::OnCurve, LengthType::AlongDirection);
    const ZOLIHUXPointOnCurveAlongDirectionType_var along = point;
    widget->ChangeRadioFrameInitialize(ZOLCommandMode::Normal);
    // The menu offers what would change something: measured from the origin, the extremity is the
    // sole entry; measured from the extremity, the origin and the swap of ends are offered.
    EXPECT_EQ(ReferenceMenu(), "DefaultExtremity");
    EXPECT_EQ(user.Text(kReference), "Default (Centre)");

    along->SetReferenceKind(ZOLHUXReferenceKind::Extremity);
    widget->ChangeRadioFrameInitialize(ZOLCommandMode::Normal);
    EXPECT_EQ(ReferenceMenu(), "SwapExtremities DefaultOrigin");
    EXPECT_EQ(user.Text(kReference), "Default (Extremity)");
    // With the variable set, swapping the extremities disappears from the menu while the default
    // origin stays. SetContextual has to be called for the menu to be worked out again.
    SetEnvironment("ZOL_EARLIER_RELEASE", "1");
    widget->SetContextual();
    EXPECT_EQ(ReferenceMenu(), "DefaultOrigin");

    AddAxisSystem({60, 0, 0}, true);
    // Taken after the axis system is added, so that the comparison below covers just the working
    // out of the menu, which must leave nothing in the model.
    const std::string before = workbench.Print();
    point->SetInput(Widget::kSecond, Feature("Point.2"));
    widget->SetContextual();
    EXPECT_EQ(ReferenceMenu(), "DefaultOrigin") << "the reference is the origin of the current axis system";
    // Point.3 is neither of the two defaults, so both are offered.
    point->SetInput(Widget::kSecond, Feature("Point.3"));
    widget->SetContextual();
    EXPECT_EQ(ReferenceMenu(), "DefaultOrigin DefaultExtremity");
    EXPECT_EQ(workbench.Print(), before);

    widget->SetDefaultContext(ZOLHUXReferenceKind::Origin);
    // During undo or redo the menu goes by the kind passed to SetDefaultContext and not by the
    // feature's reference. Once the flag is cleared, Point.3 counts again.
    widget->SetUndoRedo(true);
    EXPECT_EQ(ReferenceMenu(), "DefaultExtremity");
    widget->SetUndoRedo(false);
    EXPECT_EQ(ReferenceMenu(), "DefaultOrigin DefaultExtremity");

    user.Click("DistRadio");
    // For a plain distance none of the three entries applies.
    widget->ChangeRadioFrameInitialize(ZOLCommandMode::FromSelection);
    EXPECT_EQ(ReferenceMenu(), "");
    EXPECT_FALSE(user.IsEnabled("RepeatCheckBox"));
}

TEST_F(PointPanel, TheRatioControlsAreSwitchedTogether)
{
    using Sensitivity = Widget::RatioSensitivity;
    OpenWithFrame(Type::OnCurve);
    // Read before the loop, since the first state must leave this very text while the two after it
    // replace it.
    const std::string text = user.Text(kReference);
    for (const auto& [sensitivity, shown] : {std::pair(Sensitivity::OffKeepingText, text),
                                             {Sensitivity::Off, "Default(Centre)"},
                                             {Sensitivity::On, "Default (Extremity)"}}) {
        widget->SetRatioSensitivity(sensitivity);
        EXPECT_EQ(user.Text(kReference), shown);
        for (const char* control :
             {"DistRadio", "DistDirRadio", "RatioCurveRadio", "NearestExtremity", "MiddlePoint_onCurve"})
            EXPECT_EQ(user.IsEnabled(control), sensitivity == Sensitivity::On) << control;
    }

    // Along a direction, the empty field names the centre unless a local axis system is current.
    user.Click("DistDirRadio");
    // The plain distance is no longer the choice, and the text for the empty field follows the
    // measure now selected.
    EXPECT_FALSE(widget->GetRadio1State());
    widget->SetRatioSensitivity(Sensitivity::On);
    EXPECT_EQ(user.Text(kReference), "Default (Centre)");
    AddAxisSystem({10, 0, 0}, true);
    const std::string before = workbench.Print();
    // Switched off and on again so that the text is worked out afresh with the new axis system.
    // The texts are compared to the letter: here it has no blank before the bracket, unlike the
    // one above.
    widget->SetRatioSensitivity(Sensitivity::OffKeepingText);
    widget->SetRatioSensitivity(Sensitivity::On);
    EXPECT_EQ(user.Text(kReference), "Default(Centre)");
    EXPECT_EQ(workbench.Print(), before);
}

TEST_F(PointPanel, FineOrCoarseHoldsForTheNextPanelWithoutBeingWritten)
{
    // Both settings are tried, so a panel that merely fell back on a fixed setting would fail one
    // of the rounds.
    for (const auto& [radio, behaviour] :
         {std::pair("FineRadio", Widget::Behaviour::Fine), {"CoarseRadio", Widget::Behaviour::Coarse}}) {
        OpenWithFrame(Type::OnSurface);
        Listen(*widget, {Widget::OnChangeBehaviourFineCoarseClick()});
        user.Click(radio);
        EXPECT_EQ(TakeEvents(), "OnChangeBehaviourFineCoarseClick");

        // WriteValues is not called in between, and the widget is a new one, so the choice has to
        // be held somewhere beyond the panel.
        OpenWithFrame(Type::OnSurface);
        EXPECT_EQ(widget->GetBehaviour(), behaviour);
        EXPECT_TRUE(user.IsChecked(radio));
    }
}

TEST_F(PointPanel, AChangeOfTypeEndsTheCallbacksOnTheParameters)
{
    OpenWithFrame(Type::Coordinates);
    const auto literals = GiveLiterals({});
    int changes = 0;
    for (const ZOLIParmEvents_var events : literals)
        widget->AddCallback(events->GetPublisher(), events->GetValueChangeEvent(),
                            [&](ZOLNotification*) { ++changes; });
    // Hands the publishers to the widget, three coordinates and one each for length and ratio, so
    // that it knows which callbacks to end on a change of type.
    std::array<ZOLIParmEvents_var, 3> coordinates{literals[0], literals[1], literals[2]};
    widget->SetParmEvents(coordinates);
    widget->SetParmEventLP(literals[Widget::kLengthLiteral]);
    widget->SetParmEventRP(literals[Widget::kRatioLiteral]);
    literals[0]->Valuate(1.0);
    // Shows that the callback is alive. Without this the unchanged count further down would prove
    // nothing.
    EXPECT_EQ(changes, 1);

    int index = 0;
    widget->ChangeTypePreInitialize(index);
    // All five are changed, so a callback left on any of them would raise the count above 1.
    for (const ZOLICkeParm_var& literal : literals)
        literal->Valuate(2.0);
    EXPECT_EQ(changes, 1);
    widget->GetParmEvents(coordinates);
    // The widget must also let go of the events themselves, or the next type would start with
    // those of the former one.
    EXPECT_FALSE(coordinates[0] || widget->GetParmEventLP() || widget->GetParmEventRP());
}

TEST_F(PointPanel, TheHandlersThatAreLeftToTheCommandThrowTheirEvents)
{
    Open(Type::Coordinates);
    Listen(*widget, {Widget::ZOLHUXPointCurveSelectNotification(), Widget::OnPointClearDirSelected(),
                     Widget::OnPointCoordOKSelected(), Widget::OnPointCkeModificationClick()});
    // The handlers are called directly and without sender or arguments, neither of which they may
    // depend on. The events are not among those Open listens to, hence the extra Listen.
    widget->OnCurveEditorClick(nullptr, nullptr);
    widget->OnPointClearDirClick(nullptr, nullptr);
    widget->OnPointCoordOKClick(nullptr, nullptr);
    widget->OnPointCkeModificationSelected(nullptr, nullptr);
    EXPECT_EQ(TakeEvents(), "ZOLHUXPointCurveSelectNotification OnPointClearDirSelected OnPointCoordOKSelected "
                            "OnPointCkeModificationClick");
}

TEST_F(PointPanel, AWidgetWithoutPartsStillDrivesItsFeature)
{
    const auto bare = MakeComponent<Widget>();
    // The fixture's pointer is set so that GiveLiterals works on this widget; the local variable
    // is what keeps it alive.
    widget = bare.Get();
    point = factory->CreatePoint(Type::Coordinates);
    widget->SetFeature(point);
    widget->InitializeWidget();
    Type type = Widget::kLastUsedType, next = Widget::kNoType;
    widget->BuildPanel(type, next);
    widget->BuildOnCurveFrameLayoutInitialize(0, Widget::kCurrentMeasure, ZOLCommandMode::Normal);
    widget->ChangeRadioFrameInitialize(ZOLCommandMode::FromSelection);
    widget->SetElemFeature(Feature("Point.2"), Widget::kSecond);

    // The widget has no controls but does have a feature, so the change to the between type must
    // still carry Point.2 and the literals over to it.
    widget->ChangeTypeInitialize(widget->GetType(Type::Between), type);
    const auto literals = GiveLiterals({});
    widget->BuildBetweenFrameLayoutFinalize();
    widget->SetHighlight(Widget::kThird);
    int* combination = nullptr;
    widget->GetNewFeatureCombinaison(combination);
    // Entry 0 stands for the first input of the new type and names the old position it came from:
    // Point.2 was the reference, the second input, and is now the first point.
    EXPECT_EQ(combination[0], Widget::kSecond);
    EXPECT_EQ(point->GetInput(1), Feature("Point.2"));
    // The parameter of the point is the very literal given to the widget and not a copy, so a
    // later change of the value reaches the feature directly.
    EXPECT_EQ(point->GetParameter(1), literals[Widget::kRatioLiteral]);
}

} // namespace
