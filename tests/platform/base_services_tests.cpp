/*
 * Tests the services the program reads its surroundings through: the version text and window
 * title, the registry, and the clock, which a ManualClock installed by ScopedClock replaces until
 * the scope ends. Fixtures put shared state back in TearDown (the version resource, the registry
 * contents, the application's wheel setting) so one test cannot leak into the next.
 */
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Registry.h"
#include "platform/Version.h"

#include "tests/platform/base_files.h"

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// ---- version ----------------------------------------------------------------------------------

class Version : public ::testing::Test {
protected:
    // Puts the version resource back as present, since TitleFormat switches it off.
    void TearDown() override { plat::SetVersionResourceForTest(true); }
};

TEST_F(Version, TheBuildsProjectVersionIsTheProductVersion) {
    // The string literals join at compile time, so the expected text is the label followed by the
    // build's project version.
    EXPECT_EQ(plat::GetVersionText(), "Version : " QV_TEST_PROJECT_VERSION);
}

TEST_F(Version, TitleFormat) {
    // The title is the product prefix, the given caption, then the version text in parentheses,
    // here built from the four numbers in order.
    plat::SetVersionResourceForTest(true, plat::ProductVersion{1, 2, 0, 14});
    EXPECT_EQ(plat::FrameTitle("radio account writing tools"),
              "QV-510 - radio account writing tools (Version : 1.2.0.14)");
    plat::SetVersionResourceForTest(false);
    // Without a resource only the label remains, and the title keeps it inside the parentheses
    // with nothing after.
    EXPECT_EQ(plat::GetVersionText(), "Version : ");
    EXPECT_EQ(plat::FrameTitle(cp::A("对讲机写码工具")),
              "QV-510 - " + cp::A("对讲机写码工具") + " (Version : )");
}

// ---- registry ---------------------------------------------------------------------------------

class Registry : public ::testing::Test {
protected:
    void SetUp() override { plat::RegResetForTest(); }
    void TearDown() override {
        plat::RegResetForTest();
        // Restores the application-wide wheel setting that WheelLinesComeFromTheSystemUnlessStored
        // changes.
        QApplication::setWheelScrollLines(3);
    }
};

TEST_F(Registry, NamesIgnoreCaseAndNarrowValuesAreAnsi) {
    using plat::RegHive;
    // Key and value names match regardless of case, and a value stored from ANSI text reads back
    // as UTF-16 or as ANSI alike.
    plat::RegSetStringA(RegHive::CurrentUser, "Software\\Test", "Title", cp::A("对讲机"));
    EXPECT_EQ(plat::RegGetString(RegHive::CurrentUser, "SOFTWARE\\test", u"TITLE"), u"对讲机");
    EXPECT_EQ(plat::RegGetStringA(RegHive::CurrentUser, "software\\TEST", "title"), cp::A("对讲机"));
    // The same key under another hive is a separate value.
    EXPECT_FALSE(plat::RegGetString(RegHive::LocalMachine, "Software\\Test", u"Title"));

    plat::RegSetDword(RegHive::CurrentUser, "Software\\Test", u"Count", 7);
    EXPECT_EQ(plat::RegGetDword(RegHive::CurrentUser, "Software\\Test", u"count"), 7u);
    // A DWORD is not handed out as a string: reading with the wrong type gives nothing.
    EXPECT_FALSE(plat::RegGetString(RegHive::CurrentUser, "Software\\Test", u"Count")); // other type

    plat::RegSetString(RegHive::CurrentUser, "Software\\Test", u"TITLE", u"x"); // replaces, keeps one
    // Setting TITLE replaced Title instead of adding a value, so the snapshot holds Title and
    // Count: two entries.
    EXPECT_EQ(plat::RegSnapshot().size(), 2u);
    EXPECT_TRUE(plat::RegDeleteValue(RegHive::CurrentUser, "Software\\Test", u"title"));
    // A second delete of the same value reports false.
    EXPECT_FALSE(plat::RegDeleteValue(RegHive::CurrentUser, "Software\\Test", u"title"));
    EXPECT_EQ(plat::RegSnapshot().size(), 1u);
}

TEST_F(Registry, CompatibilityLayerOnlyForAnExistingExe) {
    // The program's own executable has no ".exe": nothing is written.
    EXPECT_FALSE(plat::WriteCompatibilityLayer(QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_TRUE(plat::RegSnapshot().empty());

    testfiles::ScratchDir dir;
    EXPECT_FALSE(plat::WriteCompatibilityLayer(dir.file("missing.exe")));
    // The name must end in .exe: a longer suffix is refused whether or not the file exists.
    EXPECT_FALSE(plat::WriteCompatibilityLayer(dir.file("tool.exe.bin")));
    testfiles::WriteBytes(dir.file("tool.exe.bin"), "MZ");
    EXPECT_FALSE(plat::WriteCompatibilityLayer(dir.file("tool.exe.bin")));
    EXPECT_TRUE(plat::RegSnapshot().empty());

    const std::string exe = dir.file("Tool.EXE");
    testfiles::WriteBytes(exe, "MZ");
    // The suffix check ignores case, and the stored value is keyed by the path converted to
    // UTF-16.
    EXPECT_TRUE(plat::WriteCompatibilityLayer(exe));
    auto value =
        plat::RegGetString(plat::RegHive::CurrentUser, plat::kAppCompatLayersKey, cp::Utf8ToUtf16(exe));
    EXPECT_EQ(value, u"~ DPIUNAWARE");
}

TEST_F(Registry, WheelLinesComeFromTheSystemUnlessStored) {
    QApplication::setWheelScrollLines(5);
    EXPECT_EQ(plat::SystemWheelScrollLines(), 5u);
    // With nothing stored, a read of the desktop key reports the system setting as decimal text.
    EXPECT_EQ(plat::RegGetString(plat::RegHive::CurrentUser, plat::kDesktopKey, u"WheelScrollLines"), u"5");
    plat::RegSetString(plat::RegHive::CurrentUser, plat::kDesktopKey, u"WheelScrollLines", u"9");
    // A stored value takes precedence over the system one.
    EXPECT_EQ(plat::RegGetString(plat::RegHive::CurrentUser, plat::kDesktopKey, u"WheelScrollLines"), u"9");
}

// ---- clocks -----------------------------------------------------------------------------------

TEST(Clock, ManualClockDrivesEveryReading) {
    plat::ManualClock clock(2024, 5, 17, 9, 41, 7, 250);
    plat::ScopedClock installed(&clock);

    auto now = plat::GetLocalTime();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->year, 2024);
    EXPECT_EQ(now->month, 5);
    EXPECT_EQ(now->day, 17);
    EXPECT_EQ(now->weekday, 6); // a Friday; Sunday is 1
    EXPECT_EQ(now->hour, 9);
    EXPECT_EQ(now->minute, 41);
    EXPECT_EQ(now->second, 7);
    EXPECT_EQ(now->milliseconds, 250);

    const auto start = plat::Time();
    plat::Sleep(2749); // a sleep moves the clock, it does not wait
    // 250 ms plus 2749 ms is 2999 ms past second 7, that is second 9 at 999 ms: two seconds on.
    // The next millisecond reaches second 10.
    EXPECT_EQ(plat::Time() - start, 2);
    EXPECT_EQ(plat::Now().milliseconds, 999);
    plat::Sleep(1);
    EXPECT_EQ(plat::Time() - start, 3);
    // The clock sums every requested sleep: 2749 plus 1.
    EXPECT_EQ(clock.SleptMilliseconds(), 2750);

    clock.Advance(-1001);
    // Going back 1001 ms from second 10.000 lands on 8.999: one second past the start, at 999 ms.
    EXPECT_EQ(plat::Time() - start, 1);
    EXPECT_EQ(plat::Now().milliseconds, 999);

    clock.SetLocalTimeFails(true);
    // A failing local-time reading shows as an empty result.
    EXPECT_FALSE(plat::GetLocalTime());
}

TEST(Clock, TheMonotonicTimeMovesWithTimePassingNotWithTheCalendar) {
    plat::ManualClock clock(2024, 5, 17, 9, 41, 7, 250);
    plat::ScopedClock installed(&clock);
    // The monotonic count reads zero right after the manual clock is set up.
    EXPECT_EQ(plat::MonotonicMilliseconds(), 0);

    plat::Sleep(1500);
    clock.Advance(999);
    // Both the sleep and a forward advance count: 1500 plus 999. The seconds reading truncates
    // 2499 ms to 2.
    EXPECT_EQ(plat::MonotonicMilliseconds(), 2499);
    EXPECT_EQ(plat::MonotonicSeconds(), 2);

    // The system time set back an hour, then forward a day, then to another date: an interval
    // measured across those changes is still the time that passed.
    const std::int64_t calendar = plat::Time();
    clock.ShiftCalendar(-3600 * 1000);
    // ShiftCalendar takes milliseconds and moves only the calendar: minus one hour is 3600 seconds
    // less.
    EXPECT_EQ(plat::Time(), calendar - 3600);
    clock.ShiftCalendar(24 * 3600 * 1000);
    clock.Set(2030, 1, 1, 0, 0, 0);
    clock.SetTimestamp(plat::Timestamp{0, 0});
    // None of the calendar shifts, the new date or the new timestamp changed the monotonic count.
    EXPECT_EQ(plat::MonotonicMilliseconds(), 2499);

    // Going back is for the calendar alone.
    clock.Advance(-5000);
    // From timestamp zero, going back 5000 ms gives -5 seconds, while the monotonic count stays
    // where it was.
    EXPECT_EQ(plat::Time(), -5);
    EXPECT_EQ(plat::MonotonicMilliseconds(), 2499);
}

TEST(Clock, TheSystemsMonotonicTimeMovesWithASleep) {
    const std::int64_t before = plat::MonotonicMilliseconds();
    plat::Sleep(20);
    // Without a manual clock Sleep really waits, so at least the slept time passes on the system's
    // monotonic clock.
    EXPECT_GE(plat::MonotonicMilliseconds() - before, 20);
}

TEST(Clock, SundayIsWeekdayOne) {
    plat::ManualClock clock(2024, 5, 19, 0, 0, 0);
    plat::ScopedClock installed(&clock);
    // Two days after the Friday above is a Sunday, numbered 1.
    EXPECT_EQ(plat::GetLocalTime()->weekday, 1);
}

TEST(Clock, TheSystemClockIsBackAfterTheScope) {
    {
        plat::ManualClock clock(2000, 1, 1, 0, 0, 0);
        plat::ScopedClock installed(&clock);
        // Time() reports the manual date in whole seconds, the same unit std::time uses below.
        EXPECT_EQ(plat::Time(), 946684800);
    }
    // Once the ScopedClock is gone the readings follow the system again, within a second of
    // std::time.
    EXPECT_LE(std::llabs(plat::Time() - static_cast<long long>(std::time(nullptr))), 1);
    auto local = plat::GetLocalTime();
    ASSERT_TRUE(local);
    // The year bound holds only where the machine's clock is not set before 2024.
    EXPECT_GE(local->year, 2024);
}

} // namespace
