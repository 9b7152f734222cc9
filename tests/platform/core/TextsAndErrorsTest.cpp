/*
 * Checks the basic services: lists that count from one, Unicode texts, message catalogues, errors
 * carried behind a status, and settings that notify their subscribers. Several tests read the log
 * with TakeLog, which also empties it, so each expectation covers what was logged since the last
 * reading.
 */
#include "tests/support/CleanTest.h"

#include "platform/core/ZOLError.h"
#include "platform/core/ZOLEventSubscriber.h"
#include "platform/core/ZOLHUXSettings.h"
#include "platform/core/ZOLMsgCatalog.h"
#include "platform/core/ZOLTrace.h"

#include <string>

namespace {

using Lists = CleanTest;
using Texts = CleanTest;
using Errors = CleanTest;
using Settings = CleanTest;

TEST_F(Lists, CountFromOneAndCheckTheirRange)
{
    ZOLRawCollint list{10, 30};
    // Gives 10, 20, 30. Locate returns a position, or 0 when nothing is found: searching for 10
    // from position 2 misses it.
    list.InsertAt(2, 20);
    EXPECT_EQ(list.Locate(30), 3);
    EXPECT_EQ(list.Locate(10, 2), 0);
    EXPECT_EQ(list.RemoveValue(10), 1);
    EXPECT_EQ(list[1], 20);
    EXPECT_EQ(ErrorOf([&] { list[0]; }), "AssertionFailed: list index 0 is outside 1..2");
    EXPECT_EQ(ErrorOf([&] { list[3]; }), "AssertionFailed: list index 3 is outside 1..2");
}

TEST_F(Texts, CountCharactersAndEditThemselves)
{
    ZOLUnicodeString text = " é a\nb\n ";
    // The é counts as one character although UTF-8 needs two bytes for it.
    EXPECT_EQ(text.GetLengthInChar(), 8);
    // The inserted line breaks are not searched again, or this would never end.
    text.ReplaceAll("\n", "\n\n");
    // Blanks go from both ends, but the line breaks at the end stay.
    EXPECT_EQ(text.Strip(ZOLUnicodeString::StripMode::Both), "é a\n\nb\n\n");
    // That is 301 digits, the point and one decimal, so the length must not be bound to a small
    // buffer.
    EXPECT_EQ(text.BuildFromNum(1e300, "%.1f").GetLengthInChar(), 303);
}

TEST_F(Texts, ComeFromTheCatalogueWithTheirParameters)
{
    // A parameter that looks like a placeholder is inserted as it stands and not replaced in turn.
    EXPECT_EQ(ZOLMsgCatalog::BuildMessage("Greetings", "Hello", {"{2}"}), "Bonjour {2}, \"\"\n{x}");
    EXPECT_EQ(ZOLMsgCatalog::BuildMessage("Greetings", "Bye", {"Ada"}, "Bye {1}"), "Bye Ada");
}

TEST_F(Texts, ABadCatalogueIsReportedOnceAndGivesTheDefaults)
{
    for (const auto& [name, report] : {std::pair{"Malformed", "Malformed.catalog:3: "}, {"Absent", "Absent.catalog"}}) {
        EXPECT_EQ(ZOLMsgCatalog::BuildMessage(name, "Hello", {}, "Hi"), "Hi");
        // The second attempt fails too, but must add no second line to the log.
        EXPECT_FALSE(ZOLMsgCatalog().LoadMsgCatalog(name));
        const auto log = TakeLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_TRUE(Contains(log[0], report)) << log[0];
    }
}

TEST_F(Errors, TravelBehindAFailingStatus)
{
    ZOLGuiInputError error("Late", "Greetings");
    error.SetNLSRequestParams({"Ada"});
    const ZOLStatus status = ZOLError::GetReturn(ReturnKind::FromError, &error);

    const ZOLError_var last = Adopt(ZOLError::ZOLGetLastError(status));
    EXPECT_STREQ(last->IsA(), "ZOLGuiInputError");
    EXPECT_EQ(last->GetNLSMessage(), "Cannot meet Ada.\nCome earlier.");
    // Reading the error takes it away, so a second reading finds nothing.
    EXPECT_EQ(ZOLError::ZOLGetLastError(status), nullptr);

    // This error is left unread on purpose: the plain failure that follows must not pass it off as
    // its own.
    ZOLError::GetReturn(ReturnKind::FromError, &error);
    EXPECT_EQ(ZOLError::ZOLGetLastError(ZOLError::GetReturn(ReturnKind::Failure)), nullptr);
}

TEST_F(Errors, AndFailedChecksNameTheLineOfTheirCall)
{
    const auto here = [](int line) { return "TextsAndErrorsTest.cpp:" + std::to_string(line); };
    // The offsets here and at checkedAt count source lines down to the call, so no line may be
    // added in between.
    const int raisedAt = __LINE__ + 2;
    try {
        ZOLError::Raise("Nothing there");
    } catch (const ZOLError& error) {
        EXPECT_TRUE(
            Contains(error.GetSourceFile().Std() + ":" + std::to_string(error.GetSourceLine()), here(raisedAt)));
    }

    const int checkedAt = __LINE__ + 1;
    ZOLReportFailedCheck("pointer");
    const auto log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(Contains(log[0], here(checkedAt))) << log[0];
}

TEST_F(Settings, TellTheirSubscribersOfARealChange)
{
    ZOLHUXSettings* settings = ZOLHUXSettings::GetHUXSettings();
    ZOLEventSubscriber subscriber;
    int changes = 0;
    subscriber.AddCallback(settings, ZOLHUXSettings::WorkOnSupportMode(), [&](auto) { ++changes; });
    settings->SetWorkOnSupportSnap(false);
    // Sets the same value again, which must not notify. The count of 1 also relies on the snap
    // being on at the start.
    settings->SetWorkOnSupportSnap(false);
    EXPECT_EQ(changes, 1);
}

} // namespace
