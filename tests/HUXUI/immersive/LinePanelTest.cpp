/*
 * Drives the line panel as its command would and checks what the user sees, which events are
 * thrown and what reaches the line feature. Open joins a new line, a dialog and its widget, and
 * the tests then alternate user actions with the calls a command makes in answer. A click on a
 * type button or a removal only throws an event; the feature changes when the widget is told to go
 * on, for instance by ChangeType. Values outlive a panel through WriteValues, which the next panel
 * reads when it is opened with kLastUsedType.
 */
#include "PanelTest.h"

#include "immersive/ZOLHUXUILinePanelVidWidget.h"
#include "immersive/ZOLHUXUIVidLinePanel.h"

#include "platform/immersive/host/ZOLImmersiveHost.h"
#include "platform/shapedesign/immersive/ZOLHUXUIDefaultValues.h"

namespace {

using Widget = ZOLHUXUILinePanelVidWidget;
using Type = ZOLHUXLineType;

class LinePanel : public PanelTest
{
protected:
    // Replaces the open panel, if there is one, by a new panel on a new line. Whatever a test took
    // from the earlier line or widget no longer concerns the current one. The parameters are start
    // length, end length and angle, in that order; left out, they are null.
    void Open(Type type, std::array<ZOLICkeParm_var, 3> parameters = {})
    {
        if (dialog)
            dialog->RequestDelayedDestruction();
        // kLastUsedType is a request to the panel and no type a line can have, so the line starts
        // as point to point and BuildPanel turns it into the stored type.
        line = factory->CreateLine(type == Widget::kLastUsedType ? Type::PointPoint : type);
        dialog = new ZOLHUXUIVidLinePanel(nullptr);
        dialog->SetFeature(line);
        dialog->Initialize();
        widget = dialog->GetVidWidget();
        // Must come before BuildPanel, since building can already throw the event of the type it
        // chooses, and some tests expect exactly that event.
        Listen(*widget, {Widget::ZOLHUXPoint1EditorSelected(),   Widget::ZOLHUXPoint2EditorSelected(),
                         Widget::ZOLHUXPoint3EditorSelected(),   Widget::ZOLHUXPoint4EditorSelected(),
                         Widget::ZOLHUXSupportEditorSelected(),  Widget::ZOLHUXStartEleEditorSelected(),
                         Widget::ZOLHUXEndEleEditorSelected(),   Widget::ZOLHUXUISupportRemove(),
                         Widget::ZOLHUXUIRemoveFirstUpto(),      Widget::ZOLHUXUIRemoveSecondUpto(),
                         Widget::ZOLHUXUIRemoveDirection(),      Widget::ZOLHUXUIRemoveBisectingPoint(),
                         Widget::ZOLHUXParameterModified(),      Widget::ZOLHUXOnLineLengthSelected(),
                         Widget::ZOLHUXBiTangentSelected(),      Widget::ZOLHUXMonoTangentSelected(),
                         Widget::ZOLHUXUILinePtPtSelected(),     Widget::ZOLHUXUILineAngleSelected(),
                         Widget::ZOLHUXUILineTangencySelected(), Widget::ZOLHUXUIDirContextualMenuClick()});
        widget->SetLitteraux(parameters);
        widget->BuildPanel(type);
    }

    // Made anew at each call from the workbench's part, so it suits both reading what WriteValues
    // stored and planting a value for the next panel.
    ZOLHUXUIDefaultValues LastUsed() const { return ZOLHUXUIDefaultValues(workbench.Part()); }

    ZOLIHUXLine_var line;
    ZOLHUXUIVidLinePanel* dialog = nullptr;
    // Obtained from the dialog and replaced with it by Open, so a copy of this pointer must not be
    // used across a call to Open.
    Widget* widget = nullptr;
};

TEST_F(LinePanel, EachFieldShowsItsInputAndReportsAClickAndARemovalOnce)
{
    // The number is what SetElemFeature and SetHighlight take. Click and removal are the varying
    // parts of event names: for the third row a click gives "ZOLHUXSupportEditorSelected" and the
    // removal "ZOLHUXUISupportRemove". A row without a removal states that the field's menu has no
    // such entry.
    const struct
    {
        Type type;
        int number;
        const char* field;
        std::string click;
        std::string removal = {};
    } cases[] = {
        {Type::PointPoint, 1, "Point1Selector", "Point1"},
        {Type::PointPoint, 2, "Point2Selector", "Point2"},
        {Type::PointPoint, 3, "PointSupportSelector", "Support", "SupportRemove"},
        {Type::PointPoint, 5, "StartDimEltSelector", "StartEle", "RemoveFirstUpto"},
        {Type::PointPoint, 6, "EndDimEltSelector", "EndEle", "RemoveSecondUpto"},
        {Type::PointDirection, 1, "PointSelector", "Point1"},
        {Type::PointDirection, 2, "DirectionSelector", "Point2"},
        {Type::PointDirection, 3, "PtDirSupportSelector", "Support", "SupportRemove"},
        {Type::PointDirection, 5, "StartValueEltSelector", "StartEle", "RemoveFirstUpto"},
        {Type::PointDirection, 6, "PtDirEltSelector", "EndEle", "RemoveSecondUpto"},
        {Type::Angle, 1, "AngleNormalCurveSelector", "Point1"},
        {Type::Angle, 2, "LineAngleSupportSelector", "Point2", "RemoveDirection"},
        {Type::Angle, 3, "AngleNormalPtSelector", "Point3"},
        {Type::Angle, 6, "AngleNormalEltSelector", "EndEle", "RemoveSecondUpto"},
        {Type::Tangent, 1, "TangentCurveSelector", "Point1"},
        {Type::Tangent, 2, "TangentElement2Selector", "Point2"},
        {Type::Tangent, 3, "LineTangentSupportSelector", "Support", "SupportRemove"},
        {Type::Tangent, 6, "TangentEltSelector", "EndEle", "RemoveSecondUpto"},
        {Type::Normal, 1, "SurfaceSelector", "Point1"},
        {Type::Normal, 2, "SurPointSelector", "Point2"},
        {Type::Normal, 6, "SurNormalEltSelector", "EndEle", "RemoveSecondUpto"},
        {Type::Bisecting, 1, "Line1Selector", "Point1"},
        {Type::Bisecting, 2, "Line2Selector", "Point2"},
        {Type::Bisecting, 3, "LineBisectingSupportSelector", "Support", "SupportRemove"},
        {Type::Bisecting, 4, "BisectingPointSelector", "Point4", "RemoveBisectingPoint"},
        {Type::Bisecting, 6, "BisectingEltSelector", "EndEle", "RemoveSecondUpto"},
    };
    Open(Type::PointPoint);
    widget->InitializeWidget();

    for (const auto& [type, number, field, click, removal] : cases) {
        SCOPED_TRACE(field);
        // One panel serves all the rows and changes its type in place, so this also checks that a
        // field still works after other frames have been shown.
        widget->SetCurrentLine(type, 0);
        widget->SetElemFeature(Feature("Plane.1"), number);
        widget->SetHighlight(number);
        EXPECT_EQ(user.Text(field), "Plane.1");
        EXPECT_TRUE(HasFocus(field));

        // Drops what the change of type and the highlight may have thrown, so that the next check
        // sees the click alone.
        TakeEvents();
        user.Click(field);
        const std::string clicked = "ZOLHUX" + click + "EditorSelected";
        EXPECT_EQ(TakeEvents(), clicked);

        EXPECT_EQ(MenuOffers(field, "RemoveSel"), !removal.empty());
        if (!removal.empty()) {
            user.ChooseFromMenu(field, "RemoveSel");
            // Choosing from the menu selects the field first, hence two events in this order. A
            // command can rely on knowing the field before it hears of the removal.
            EXPECT_EQ(TakeEvents(), clicked + " ZOLHUXUI" + removal);
        }
    }
}

TEST_F(LinePanel, ATypeButtonOnlyAsksAndTheCommandDecides)
{
    Open(Type::PointPoint);
    widget->SetElemFeature(Feature("Point.2"), Widget::kFirst);
    user.Click("PointPointType");
    // The button of the type that is already current asks for nothing.
    EXPECT_EQ(TakeEvents(), "");

    user.Click("LineAngleType");
    EXPECT_EQ(TakeEvents(), "ZOLHUXUILineAngleSelected");
    EXPECT_EQ(line->GetLineType(), Type::PointPoint);

    // Carries out the request that the click left waiting; until here the line is still point to
    // point.
    widget->ChangeType();
    int* combination = nullptr;
    widget->GetNewFeatureCombinaison(combination);
    EXPECT_EQ(line->GetLineType(), Type::Angle);
    // The array is indexed by the new input and holds the number of the old one. Entry 2, the
    // third input of the angle line, is 1 because Point.2 was the first input of the point to
    // point line.
    EXPECT_EQ(combination[2], 1);
    EXPECT_FALSE(user.IsShown("Point1Selector"));
    EXPECT_EQ(user.Text("LineAngleSupportSelector"), "Default (Plane)");

    widget->SetSelectIndex(6); // the explicit type, which this panel does not offer
    widget->SetSelectIndex(3);
    // Two calls, one event: index 6 is passed over without a request, and index 3 asks for the
    // tangent type.
    EXPECT_EQ(TakeEvents(), "ZOLHUXUILineTangencySelected");
    EXPECT_FALSE(user.IsShown("ExplicitType"));

    // A frame built under another type's button imposes its own, and takes the highlight that was waiting.
    widget->SetCurrentLine(Type::Tangent, Widget::kSupport);
    widget->BuildFrame(Type::Angle);
    EXPECT_EQ(TakeEvents(), "ZOLHUXUILineAngleSelected");
    EXPECT_EQ(line->GetLineType(), Type::Angle);
    // The highlight was requested for the tangent frame's support and lands on the support field
    // of the angle frame, since that is the frame finally built.
    EXPECT_TRUE(HasFocus("LineAngleSupportSelector"));
}

TEST_F(LinePanel, TheLengthTypeDecidesWhatCanBeTypedPickedMirroredAndReversed)
{
    // Each frame has its own controls: the prefix of its four length buttons, the end length, the
    // symmetry box and the reverse button. Point to point has no reverse button, hence the null.
    const struct
    {
        Type type;
        std::string radios;
        const char* end;
        const char* mirror;
        const char* reverse;
    } frames[] = {
        {Type::PointPoint, "PtPt", "EndDimParmCtrl", "SymStartEndCheckBox", nullptr},
        {Type::Angle, "AngleNr", "AngleNormalParmCtrl", "LineAngleSym", "LineAngleRevDir"},
        {Type::Tangent, "Tangent", "TangentParmCtrl", "TangentSym", "TangentToCurveRevDir"},
        {Type::Normal, "SurNormal", "SurNormalParmCtrl", "NormalToSurfSym", "NormalToSurfaceRevDir"},
        {Type::Bisecting, "Bisecting", "BisectingParmCtrl", "BisectingSym", "BisectingRevDir"},
        {Type::PointDirection, "PtDir", "PtDirParmCtrl", "PtDirSym", "PtDirRevDir"},
    };
    // The flags tell which ends are finite and can therefore be typed or limited by an element.
    // "InfStartButton" makes the start infinite, so only the end stays open to input.
    const struct
    {
        const char* radio;
        bool start;
        bool end;
    } lengthTypes[] = {
        {"InfButton", false, false},
        {"InfStartButton", false, true},
        {"InfEndButton", true, false},
        {"LengthButton", true, true},
    };

    for (const auto& frame : frames) {
        Open(frame.type);
        for (const auto& [radio, start, end] : lengthTypes) {
            SCOPED_TRACE(frame.radios + radio);
            user.Click(frame.radios + radio);
            EXPECT_EQ(TakeEvents(), "ZOLHUXOnLineLengthSelected");
            // The point to point frame has a start field of its own; the other five types share
            // StartValueParmCtrl.
            EXPECT_EQ(CanTypeIn(frame.type == Type::PointPoint ? "StartDimParmCtrl" : "StartValueParmCtrl"), start);
            EXPECT_EQ(CanTypeIn(frame.end), end);
            EXPECT_EQ(widget->GetUptoSensitivity(Widget::kStart), start);
            EXPECT_EQ(widget->GetUptoSensitivity(Widget::kEnd), end);
            // Symmetry needs two finite ends, while reversing needs at least one. With
            // "InfStartButton" the symmetry box is off and the reverse button on; with "InfButton"
            // both are off.
            EXPECT_EQ(user.IsEnabled(frame.mirror), start && end);
            // A frame without a reverse button passes here without asking the user object for a
            // null name.
            EXPECT_TRUE(!frame.reverse || user.IsEnabled(frame.reverse) == (start || end));
        }
    }

    // Relies on the loops ending with the point and direction frame and "LengthButton", where the
    // end can be typed. An element that limits the end takes precedence: even SetLengths with both
    // ends does not open the field again.
    widget->SetElemFeature(Feature("Plane.1"), Widget::kEndUpTo);
    widget->SetLengths(Widget::TypedEnds::Both);
    EXPECT_FALSE(CanTypeIn("PtDirParmCtrl"));
}

TEST_F(LinePanel, AnInfiniteEndTakesTheSymmetryOffAndTheStartIsStillFollowed)
{
    Open(Type::PointDirection);
    line->SetSymmetry(true);
    // An infinite start leaves the symmetry of the feature as it was; the infinite end below is
    // what removes it.
    user.Click("PtDirInfStartButton");
    EXPECT_TRUE(line->IsSymmetric());

    user.Click("PtDirInfEndButton");
    EXPECT_FALSE(line->IsSymmetric());

    TakeEvents();
    // With an infinite end the start is still a live value, and a change to it must reach the
    // command. A negative start is accepted for this type, whereas the point to point frame
    // refuses "-1mm".
    user.Type("StartValueParmCtrl", "-5mm");
    EXPECT_EQ(TakeEvents(), "ZOLHUXParameterModified");
}

TEST_F(LinePanel, ABadValueIsRefusedAndAFormulaIsNotReported)
{
    Open(Type::PointPoint);
    user.Type("StartDimParmCtrl", "1cm");
    EXPECT_EQ(TakeEvents(), "ZOLHUXParameterModified");

    // Text without a number, an angle where a length is due, an entry with no value and a negative
    // length are each refused. The field keeps the earlier entry, 1cm shown as 10mm.
    for (const char* text : {"long", "3deg", "", "-1mm"})
        user.Type("StartDimParmCtrl", text);
    EXPECT_EQ(user.Text("StartDimParmCtrl"), "10mm");

    std::array<ZOLICkeParm_var, 3> parameters;
    widget->GetLitteraux(parameters);
    // The end length now follows the start length, so its field shows 10mm too. The parameter
    // changed without the user typing in that field, and the command is not told.
    parameters[1]->SetFormula(parameters[0]);
    EXPECT_EQ(user.Text("EndDimParmCtrl"), "10mm");
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(LinePanel, TheNextPanelOpensWithTheLastUsedTypeValuesAndLock)
{
    Open(Widget::kLastUsedType);
    // Nothing has been stored yet, so the panel falls back on point to point and announces it.
    // Only a type chosen by the panel itself is announced this way.
    EXPECT_EQ(TakeEvents(), "ZOLHUXUILinePtPtSelected");
    user.Type("EndDimParmCtrl", "7mm");
    // The type changes before WriteValues, so the 7mm belongs to a frame that is no longer shown.
    // It must be kept with its own type, as the return to point to point in the second panel
    // checks.
    widget->SetCurrentLine(Type::Angle, 0);
    user.Type("AngleNormalParmCtrl", "35mm");
    user.Type("AngleNormalangleParmCtrl", "30deg");
    user.Click("AngleNrInfStartButton");
    user.Click("AutochangeLock");
    // Stores the type, the values, the length type and the lock for the next panel. The events
    // heard up to here are dropped so that the next check sees the opening alone.
    widget->WriteValues();
    TakeEvents();

    Open(Widget::kLastUsedType);
    EXPECT_EQ(TakeEvents(), "ZOLHUXUILineAngleSelected");
    EXPECT_EQ(user.Text("AngleNormalParmCtrl"), "35mm");
    EXPECT_EQ(user.Text("AngleNormalangleParmCtrl"), "30deg");
    EXPECT_EQ(widget->GetLengthType(), ZOLHUXLineLengthType::InfiniteStart);
    EXPECT_FALSE(CanTypeIn("StartValueParmCtrl"));
    EXPECT_TRUE(widget->GetComboLock());
    EXPECT_TRUE(user.IsChecked("AutochangeLock"));
    widget->SetCurrentLine(Type::PointPoint, 0);
    EXPECT_EQ(user.Text("EndDimParmCtrl"), "7mm");

    // Two stored values are now unusable: the explicit type, which the panel does not offer, and
    // the infinite start, with the variable at 0. The panel opens with point to point and a plain
    // length instead of failing.
    SetEnvironment("YAR_INFINITE_LINE", "0");
    LastUsed().SetLineType(static_cast<int>(Type::Explicit));
    Open(Widget::kLastUsedType);
    EXPECT_EQ(widget->GetCurrentLine(), Type::PointPoint);
    EXPECT_EQ(widget->GetLengthType(), ZOLHUXLineLengthType::Length);
}

TEST_F(LinePanel, TheTangentModeIsReportedWhenItChangesAndIsStoredAsItsOwnType)
{
    Open(Type::Tangent);
    user.Choose("TangentToCurveCombo", "Bi-tangent");
    // The combo already reported the new mode when it was chosen. Running the handler again
    // without a change must not throw a second event.
    widget->OnSelectTangentCurveCombo(nullptr, nullptr);
    EXPECT_EQ(TakeEvents(), "ZOLHUXBiTangentSelected");

    // The command's answer to the event. Bi-tangent is a mode of the tangent frame on the screen
    // but a type of its own on the line, and it is stored as 5.
    widget->SetBiTangentOn();
    widget->WriteValues();
    EXPECT_EQ(line->GetLineType(), Type::BiTangent);
    EXPECT_EQ(LastUsed().GetLineType(), 5);
    // All three controls must be off: a bi-tangent line takes neither a typed end, nor symmetry,
    // nor a limiting element.
    EXPECT_FALSE(CanTypeIn("TangentParmCtrl") || user.IsEnabled("TangentSym") || user.IsEnabled("TangentEltSelector"));

    widget->SetBiTangentStatus(false, false);
    EXPECT_EQ(TakeEvents(), "ZOLHUXMonoTangentSelected");
    widget->SetBiTangentOff();
    user.Type("TangentParmCtrl", "12mm");
    ZOLICkeParm_var start, end;
    line->GetLengths(start, end);
    // The typed end reaches the line again once the mode is off; 12mm is stored as 12.0.
    EXPECT_EQ(ZOLStoredValueOf(end), 12.0);
    EXPECT_FALSE(user.IsEnabled("TangentToCurveNextSolution"));

    Open(Widget::kLastUsedType);
    // The stored 5 has no frame of its own, so the panel opens with the tangent one.
    EXPECT_EQ(widget->GetCurrentLine(), Type::Tangent);
}

TEST_F(LinePanel, APanelForAnExistingLineShowsItsParametersAndLeavesItsType)
{
    const auto parameter = [](ZOLCke::Magnitude kind, double value) {
        return ZOLCreateParameter(nullptr, kind, "Given", value);
    };
    // The parameters are handed over before the panel is built, and the fields show them in place
    // of default values: the second is the end length, the third the angle. No event is thrown,
    // because the line already has its type.
    Open(Type::Angle, {parameter(ZOLCke::Magnitude::Length, 1), parameter(ZOLCke::Magnitude::Length, 2),
                       parameter(ZOLCke::Magnitude::Angle, 45)});
    EXPECT_EQ(user.Text("AngleNormalParmCtrl"), "2mm");
    EXPECT_EQ(user.Text("AngleNormalangleParmCtrl"), "45deg");
    EXPECT_EQ(TakeEvents(), "");

    Open(Type::BiTangent);
    // The panel shows the tangent frame for this line but must not turn it into a plain tangent
    // line. The mode is reported so that the command can follow.
    EXPECT_EQ(line->GetLineType(), Type::BiTangent);
    EXPECT_EQ(TakeEvents(), "ZOLHUXBiTangentSelected");
}

TEST_F(LinePanel, ALineThatComesBackToPointAndDirectionHasADirectionAgain)
{
    Open(Type::PointDirection);
    widget->SetCurrentLine(Type::Normal, 0);
    // A normal line has no direction input, so the way back has to supply one. The widget and the
    // line must then hold the same direction object, or a later change to one would miss the
    // other.
    widget->SetCurrentLine(Type::PointDirection, 0);

    ZOLIHUXDirection_var direction;
    widget->GetDirection(direction);
    ASSERT_TRUE(direction);
    EXPECT_TRUE(ZOLIHUXLinePtDir_var(line)->GetDirection() == direction);
}

TEST_F(LinePanel, TheCommandCanSetTheSupportItsEmptyTextAndTheReverseButton)
{
    Open(Type::PointPoint);
    // Sets only the text of the empty support field, according to the type named. The frame shown
    // remains point to point throughout.
    widget->SetAppropriateText(Type::Normal, false);
    EXPECT_EQ(user.Text("PointSupportSelector"), "Default (None)");
    widget->SetAppropriateText(Type::Angle, false);
    EXPECT_EQ(user.Text("PointSupportSelector"), "Default (Plane)");

    widget->SetGeodesicFeature(Feature("Plane.1"));
    ZOLISpecObject_var support;
    widget->GetGeodesicFeature(support);
    EXPECT_TRUE(support == Feature("Plane.1"));
    widget->SetCurrentLine(Type::Bisecting, 0);
    // The support outlives the change of type: it becomes the third input, the number that the
    // bisecting frame uses for its support field.
    EXPECT_TRUE(line->GetInput(3) == Feature("Plane.1"));

    widget->SetLengthType(ZOLHUXLineLengthType::Infinite);
    // Clicking the infinite button switches reversing off, as the length type test checks. The
    // command can still switch it on through this call.
    widget->SetReverseDirectionStatus();
    EXPECT_TRUE(user.IsEnabled("BisectingRevDir"));

    ZOLUnicodeString title;
    widget->GetResourceValueFromKey("Title", title);
    EXPECT_EQ(title, "Line Definition");
}

TEST_F(LinePanel, AWidgetWithoutPartsOrFeatureCanStillBeDriven)
{
    // Neither template nor feature is given, so each call below has to cope with absent controls
    // and an absent line. The same codes serve as type, field number and highlight, including some
    // that match no field; the widget must end up with point to point as its type.
    const auto bare = MakeComponent<Widget>();
    bare->InitializeWidget();
    bare->BuildPanel(Widget::kLastUsedType);
    for (int code : {1, 2, 3, 4, 5, 6, 30, 17}) {
        bare->BuildFrame(static_cast<Type>(code));
        bare->SetElemFeature(Feature("Point.1"), code);
        bare->SetHighlight(code);
    }
    bare->SetBiTangentOn();
    bare->SetBiTangentOff();
    bare->OnInfEndRdButtonClick(nullptr, nullptr);
    bare->WriteValues();
    EXPECT_EQ(bare->GetCurrentLine(), Type::PointPoint);
}

TEST_F(LinePanel, ATemplateThatLacksPartsWorksWithThoseItHas)
{
    Open(Type::PointPoint);
    widget->SetCustomStyle("SparseLinePanel.sypstyle", "Default", "");
    // The controls have to be looked up again after the template is replaced, and the frame built
    // again on them. Without this the widget would go on with the parts of the former template.
    widget->InitializeWidget();
    widget->BuildPanel(Type::PointPoint);
    widget->SetElemFeature(Feature("Point.1"), Widget::kFirst);
    user.Click("Point1Selector");
    user.Click("Point2Selector");
    // Both fields are clicked and only the second answers, so the part missing for the first point
    // does not disturb its neighbour.
    EXPECT_EQ(TakeEvents(), "ZOLHUXPoint2EditorSelected");

    widget->SetCurrentLine(Type::Angle, Widget::kNoField);
    EXPECT_EQ(line->GetLineType(), Type::PointPoint) << "the template has no such type";
    user.Click("NormalToSurfaceType");
    widget->ChangeType();
    // A type that the template does have still works after the refused one, down to the value in
    // its end field.
    EXPECT_EQ(user.Text("SurNormalParmCtrl"), "20mm");
}

TEST_F(LinePanel, WithoutAnEventFactoryNothingIsThrown)
{
    Open(Type::PointPoint);
    // Named so that it lasts to the end of the test; as a temporary it would be gone before the
    // click.
    const ZOLEventFactoryWithdrawal withdrawal;
    user.Click("Point1Selector");

    EXPECT_EQ(TakeEvents(), "");
    const std::vector<std::string> log = TakeLog();
    // One click leaves one line in the log, naming the missing factory and the widget's class. The
    // event is lost without an exception reaching the user's action.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_PRED2(Contains, log[0], "pEventFactory");
    EXPECT_PRED2(Contains, log[0], "ZOLHUXUILinePanelVidWidget");
}

} // namespace
