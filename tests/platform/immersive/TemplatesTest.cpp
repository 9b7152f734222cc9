/*
 * Drives a dialog whose parts are made from style files and checks what the user would see, what
 * the widget hears and what is logged for a faulty file. A small widget class is registered by
 * name with one property and one handler, and the templates bind their controls to these. The
 * fixture attaches a widget to a visible dialog; the tests then act on named controls through the
 * host, or change the widget and look at the controls. Faults are read with TakeLog, which has to
 * be called after the style is set.
 */
#include "platform/command/host/ZOLEventLoop.h"
#include "platform/core/ZOLDictionary.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/dialog/ZOLDlgControls.h"
#include "platform/dialog/host/ZOLDialogHost.h"
#include "platform/immersive/ZOLSYPMetaClassBuilder.h"
#include "platform/immersive/ZOLVidControls.h"
#include "platform/immersive/ZOLVidFraDialog.h"
#include "tests/support/CleanTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

class PumpWidget : public ZOLVidCtl
{
    ZOL_INLINE_CLASS(PumpWidget, ZOLVidCtl);
    ZOL_DECLARE_RESOURCE(PumpWidget, ZOLVidCtl);

    void OnSpeed(ZOLBaseUnknown*, ZOLSYPEventArgs*) { ++speedClicks; }

    int speedClicks = 0;
    int gear = 0;
};

using PumpHandler = ZOLSYPWRefMethEventHandler<PumpWidget>;

ZOLBaseUnknown* NewPumpBuilder()
{
    // The accessors get the widget as its base and cast it without a check, so this table may be
    // used for PumpWidget objects only.
    const ZOLSYPMetaClassBuilderPropertyStruct_int properties[] = {
        {"Gear", [](ZOLBaseUnknown* pump) { return static_cast<PumpWidget*>(pump)->gear; },
         [](ZOLBaseUnknown* pump, int gear) { static_cast<PumpWidget*>(pump)->gear = gear; }}};
    const ZOLSYPMetaClassBuilderEventHandlerStruct handlers[] = {
        {"OnSpeed", ZOLSYPEventArgs::MetaObject(),
         [](ZOLBaseUnknown* pump) { return new PumpHandler(static_cast<PumpWidget*>(pump), &PumpWidget::OnSpeed); }}};

    auto* builder = new ZOLSYPMetaClassBuilder("PumpWidget");
    builder->SetProperties_int(properties);
    builder->SetEventHandlers(handlers);
    // The properties and handlers are set before the class is made from them.
    builder->CreateMetaClass(PumpWidget::CreateItself, "ZOLVidCtl");
    return builder;
}

// Registered while statics are initialised, before a test runs. The key is the class name followed
// by SYPMetaClassBuilder, and the function is handed over, not a builder.
const ZOLFillDictionary pumpRow("PumpWidgetSYPMetaClassBuilder", NewPumpBuilder);

class Templates : public CleanTest
{
protected:
    Templates()
    {
        pump->SetTemplateName("Default");
        pump->SetCustomStyle("PumpWidget.sypstyle", "Default", "");
        dialog->SetApplicativeWidget(pump);
        dialog->SetVisibleFlag(true);
    }

    // Runs before the members are destroyed, so what is still queued in the event loop finds the
    // host in place.
    ~Templates() override { ZOLEventLoop::Settle(); }

    // The result of FindControl is dereferenced at once, so the name must be that of a control the
    // dialog has.
    ZOLDialog& Part(const char* name) const { return *dialog->FindControl(name); }
    // Gives an empty string when the action was done, and otherwise the reason why it could not
    // be.
    std::string Do(const char* name, const ZOLUserAction& action = {}) const
    {
        return ZOLDialogHost::Perform(Part(name), action);
    }

    ZOLDialogHost host;
    ZOLVidFraDialog* dialog = new ZOLVidFraDialog(nullptr, "Dialog");
    PumpWidget* pump = new PumpWidget;
};

TEST_F(Templates, RowsFollowTheCheckedButtonAndTheCombo)
{
    EXPECT_EQ(Part("Fast").GetTitle(), "Quickly");
    // The combo refuses a choice until Fast is checked; the same action is accepted below.
    EXPECT_NE(Do("Gear", ZOLUserAction::Select({1})), "");

    EXPECT_EQ(Do("Fast"), "");
    EXPECT_FALSE(Part("Slow").Describe().checked);
    EXPECT_FALSE(Part("Boost").IsOnScreen());
    EXPECT_EQ(Do("Gear", ZOLUserAction::Select({1})), "");
    EXPECT_TRUE(Part("Boost").IsOnScreen());

    const ZOLControlLayout::Cell boost = Part("Boost").GetParent()->GetLayout().cells.back();
    EXPECT_EQ(std::tuple(boost.row, boost.column, boost.columnSpan), std::tuple(2, 1, 2));

    Do("Slow");
    Do("Slow");
    EXPECT_FALSE(Part("Boost").IsOnScreen());
    EXPECT_EQ(Part("Boost").GetParent()->GetLayout().cells.size(), 2u);
    EXPECT_TRUE(Part("Slow").Describe().checked);
    // Fast once and Slow twice. Pressing the button that is already checked still raises the
    // event, but leaves it checked.
    EXPECT_EQ(pump->speedClicks, 3);
}

TEST_F(Templates, APropertyAndItsComboFollowEachOther)
{
    Do("Fast");
    Do("Gear", ZOLUserAction::Select({1}));
    EXPECT_EQ(pump->gear, 1);

    // Writing the field directly tells nobody, so the combo follows only after the property is
    // announced.
    pump->gear = 0;
    ZOLISYPIntrospectable_var(pump)->DispatchModifyProperty("Gear");
    EXPECT_EQ(Part("Gear").Describe().selection, std::vector{0});
    EXPECT_FALSE(ZOLISYPIntrospectable_var(&Part("Gear")));
}

TEST_F(Templates, ABubblingEventReachesTheWidgetsAroundUntilTheirListenerDies)
{
    static const ZOLSYPEvent* event = ZOLVidWidget::GetEventFactory()->NewEvent(
        "Overheat", ZOLSYPPropagation::Bubble, ZOLSYPEventArgs::MetaObject(), PumpWidget::MetaObject());
    ZOLSYPEventArgs arguments(event);
    auto listener = MakeComponent<PumpWidget>();
    // The local hold on the handler ends with this statement, so the widget has to keep its own
    // for the event to arrive below. The handler in turn must not keep the listener alive.
    pump->AddHandler(event, MakeComponent<PumpHandler>(listener.Get(), &PumpWidget::OnSpeed).Get());

    static_cast<ZOLVidWidget&>(Part("Fast")).Dispatch(&arguments);
    EXPECT_EQ(listener->speedClicks, 1);

    listener = nullptr;
    // Nothing is expected after this call: the test is that the event passes the handler of a dead
    // listener without touching it.
    pump->Dispatch(&arguments);
}

TEST_F(Templates, EachFaultIsReportedWithItsLineAndTheRestWorks)
{
    pump->SetTemplateName("Faulty");

    const std::vector<std::string> log = TakeLog();
    const char* expected[] = {
        "PumpWidget.sypstyle:17: two is not",
        "PumpWidget.sypstyle:18: PumpWidget has no handler OnGo",
        "PumpWidget.sypstyle:19: unknown control Lever",
        "PumpWidget.sypstyle:19: no text for the key Unheard",
        "PumpWidget.sypstyle:20: no ZOLVidCtlButton named Nobody",
    };
    ASSERT_EQ(log.size(), std::size(expected));
    for (size_t i = 0; i < log.size(); ++i)
        EXPECT_PRED2(Contains, log[i], expected[i]);
    EXPECT_EQ(Do("Go"), "");
    EXPECT_EQ(pump->RetrieveSypNamedObject("Fast"), nullptr);
}

TEST_F(Templates, AFileThatCannotBeReadIsReportedOnceAndGivesNoParts)
{
    // Three settings but two reports: the second try at the malformed file adds nothing to the
    // log.
    for (const char* file : {"Malformed.sypstyle", "Malformed.sypstyle", "Absent.sypstyle"})
        pump->SetCustomStyle(file, "Default", "");

    const std::vector<std::string> log = TakeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_PRED2(Contains, log[0], "Malformed.sypstyle:4: ");
    EXPECT_PRED2(Contains, log[1], "Absent.sypstyle: no such style file");
    EXPECT_EQ(pump->GetChildCount(), 0);
}

TEST_F(Templates, AFileNestedDeeperThanAnyPanelIsRefusedAtTheLineWhereItGoesTooDeep)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillon-deep-styles-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    ZOLResources::AddFolder(folder);
    // Styles and Template are the first two levels, and the nesting starts on line 3.
    const struct
    {
        std::string file;
        const char *open, *close;
        int repeats, line;
    } cases[] = {
        {"DeepElements.sypstyle", "<a>", "</a>", 30000, 3 + 62},
        {"DeepGridRows.sypstyle", "<Grid><Row>", "</Row></Grid>", 10000, 3 + 31},
    };
    for (const auto& [file, open, close, repeats, line] : cases) {
        std::ofstream style(folder / file);
        style << "<Styles>\n<Template name=\"Default\">\n";
        for (int i = 0; i < repeats; ++i)
            style << open << '\n';
        for (int i = 0; i < repeats; ++i)
            style << close;
        style << "\n</Template>\n</Styles>\n";
        // Closing writes out what is buffered, so the whole file is there when the widget reads
        // it.
        style.close();
        pump->SetCustomStyle(file, "Default", "");

        const std::vector<std::string> log = TakeLog();
        ASSERT_EQ(log.size(), 1u) << file;
        EXPECT_PRED2(Contains, log[0], file + ":" + std::to_string(line) + ": elements nested more than 64 deep");
        EXPECT_EQ(pump->GetChildCount(), 0);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(Templates, TheDialogHasTheButtonsAskedForAndClosesItselfUnlessToldNotTo)
{
    dialog->SetStandardButtons(ZOLVidFraDialog::OkButton | ZOLVidFraDialog::PreviewButton);
    EXPECT_NE(Do("Cancel"), "");

    Do("Preview");
    dialog->SetAutoCloseFlag(false);
    Do("OK");
    // Holds for both actions before it: Preview does not close the dialog, and OK does not while
    // the flag is off.
    EXPECT_TRUE(dialog->IsOnScreen());

    dialog->SetAutoCloseFlag(true);
    Do("OK");
    EXPECT_FALSE(dialog->IsOnScreen());
}

} // namespace
