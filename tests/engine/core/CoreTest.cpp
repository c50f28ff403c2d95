/*
 * Pins down edge cases of the core helpers: signals, number parsing, rounding and angles, text,
 * dates, an ordered map, file names and stored settings. Results are compared with literal values.
 * Clock and StoredSettings are static, so their tests first put them into a known state with
 * MakeVirtual and Open.
 */
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/core/maths/Math.h"
#include "engine/core/strings/Format.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/DateTime.h"
#include "tests/support/ExpectedError.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(Signal, SkipsWhoIsGoneAndOutlivesAThrow) {
    Signal<int> signal;
    auto gone = std::make_unique<Object>();
    Object leaver;
    Object stayer;
    std::string heard;
    signal.Join(gone.get(), [&](int) { heard += "gone "; });
    // Changes the list in the middle of a raise and then throws. The expected "4" means that the
    // leaver is skipped, the late handler waits for another raise, and the last handler still runs
    // after the throw.
    signal.Join(&stayer, [&](int) {
        signal.Leave(&leaver);
        signal.Join(&stayer, [&](int) { heard += "late "; });
        throw std::runtime_error("misfire");
    });
    signal.Join(&leaver, [&](int) { heard += "left "; });
    signal.Join(&stayer, [&](int value) { heard += std::to_string(value); });
    gone.reset();
    const ExpectedError error("misfire");
    // Raise must not let the exception out; its text arrives as the error announced above.
    signal.Raise(4);
    EXPECT_EQ(heard, "4");
}

TEST(Parse, TakesOnlyWholeFiniteNumbersThatFit) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<float>("-1.5e1"), -15.0f);
    // 2147483648 is one more than the largest int, and "1.5" is refused rather than cut to 1.
    for (const char* text : {"", "12x", "1.5", "2147483648", "+-1"}) {
        EXPECT_FALSE(TryParse<int>(text)) << text;
    }
    EXPECT_FALSE(TryParse<float>("nan"));
    EXPECT_FALSE(TryParse<float>("inf"));
}

TEST(Math, IntegersSaturateAndHalvesGoToEven) {
    // A plain cast of a value outside the range is undefined in C++, so ToInt clamps to the
    // nearest limit and turns NaN into 0.
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt<std::int64_t>(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Math, YawRunsClockwiseAndEulerAnglesReadBack) {
    EXPECT_LT(Distance(FromYaw(90) * Axis::Forward, Axis::Right), 1e-5f);
    // Angles read back between 0 and 360, so -30 returns as 330. Likewise, facing left gives a yaw
    // of 270 below.
    EXPECT_LT(Distance(ToEuler(FromEuler({20, -30, 40})), {20, 330, 40}), 1e-3f);
    EXPECT_LT(Distance(ToEuler(LookRotation({-1, 0, 0})), {0, 270, 0}), 1e-3f);
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-3f);
}

TEST(Strings, CutAtCharactersAndReplaceBrokenBytes) {
    // The count is in characters, not bytes: these three take 1, 3 and 4 bytes.
    EXPECT_EQ(FirstCharacters("a海😀b", 3), "a海😀");
    // The first two bytes begin a three-byte character that the z cuts short, and C0 80 is an
    // overlong form. Each of the two faults gives one replacement character, and the z survives.
    EXPECT_EQ(DecodeUtf8("\xE6\xB5z\xC0\x80"), U"\uFFFDz\uFFFD");
    EXPECT_EQ(FormatGrouped(-1234567), "-1,234,567");
    EXPECT_EQ(FormatShort(100.001), "100");
}

TEST(DateTime, LocalFieldsFollowTheOffset) {
    // This instant is 22:13:20 UTC on 14 November, so eight hours more carry the local date into
    // the next day.
    Clock::MakeVirtual(1'700'000'000'000, 8 * 3600);
    EXPECT_EQ(DateTime::Now().Local().Format("yyyy-MM-dd HH:mm:ss"), "2023-11-15 06:13:20");
    EXPECT_EQ(DateTime::ParseLocal("2023/11/15 6:13:20"), DateTime::Now());
    // A day that the month lacks is refused, not rolled over into March.
    EXPECT_FALSE(DateTime::ParseLocal("2023-02-30"));
    EXPECT_GT(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()), DateTime::Now());
}

TEST(OrderedMap, ACopyKeepsTheOrderAndStandsAlone) {
    OrderedMap<int, int> original{{9, 1}, {2, 2}, {5, 3}};
    OrderedMap<int, int> copy = original;
    original.clear();
    // A key that is erased and added again goes to the end, not back to its old place.
    copy.erase(9);
    copy[9] = 4;
    const std::vector<std::pair<int, int>> entries(copy.begin(), copy.end());
    EXPECT_EQ(entries, (decltype(entries){{2, 2}, {5, 3}, {9, 4}}));
}

TEST(Files, OutsideNamesStayInsideTheirFolder) {
    // Two dots inside a longer name are harmless; as a whole path segment they could climb out of
    // the folder.
    EXPECT_EQ(Files::Inside("top", "a/b..c"), "top/a/b..c");
    for (const char* name : {"", "/etc/passwd", "../a", "a/../../b", "a\\b"}) {
        EXPECT_FALSE(Files::Inside("top", name)) << name;
    }
}

TEST(StoredSettings, SurviveARestartAndSetADamagedFileAside) {
    // The process id keeps test runs that happen side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("skarnell-settings-" + std::to_string(getpid()));
    const auto file = folder / "settings.json";
    StoredSettings::Open(file);
    StoredSettings::SetInt("fps", 30);
    StoredSettings::SetFloat("scale", 1);
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::Open(file);
    EXPECT_EQ(StoredSettings::GetInt("fps"), 30);
    EXPECT_EQ(StoredSettings::GetFloat("scale"), 1);

    Files::Write(file, "{\"fps\": 3");
    const ExpectedError error("settings.json is damaged");
    // The cut-off JSON is kept byte for byte under a second name, and the settings start out
    // empty.
    StoredSettings::Open(file);
    EXPECT_FALSE(StoredSettings::Has("fps"));
    EXPECT_EQ(Files::Read(folder / "settings.json.damaged"), "{\"fps\": 3");
    std::filesystem::remove_all(folder);
}

} // namespace
