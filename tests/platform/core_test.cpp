/*
 * Checks the base that the rest of the engine stands on: text, maths, JSON, XML, the clock,
 * settings and preferences. The first tests are plain calls with expected results. Those of
 * `DeviceTest` need a running engine, since the clock follows its frames and preferences are
 * written as frames pass. Some of them measure real time or the bytes that the process reads, to
 * show how often a file is touched and not just what it holds.
 */
#include <chrono>
#include <fstream>
#include <set>

#include "platform/app/device.h"
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/xml.h"
#include "platform/scene/assets.h"
#include "tests/support/engine_test.h"

namespace {

TEST(Text, Formats) {
    // A placeholder without an argument stays as it is, and so does a brace that nothing closes.
    // Halves round away from zero, so 2.5 becomes 3, and -0.04 loses its sign when it rounds to
    // zero.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}-{0} {2} {{0}}", "a", 7), "7-a {2} {0}"},
        {Format("{0:D2}:{1:00}", 5, 123, "spare"), "05:123"},
        {Format("{0:f1} {1:f1} {2:f0}", 0.25f, -0.04, 2.5), "0.3 0.0 3"},
        {Format("{0:N0} {1:#,##0.##}", -1234567, 1234.5), "-1,234,567 1,234.5"},
        {Format("{0} {1} {", 1.5f, true), "1.5 True {"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" +7 "), 7);
    // The last one is one more than the largest 32-bit integer.
    for (const char* bad : {"", "12x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Text, FollowsUnicode) {
    EXPECT_EQ(ToUpper("éя가"), "ÉЯ가");
    // By code points "é" would come after "Z"; names are compared as a reader would order them.
    EXPECT_LT(CompareNames("éclair", "Zebra"), 0);
    // The byte 0xFF does not occur in UTF-8. It becomes one replacement character, and the text
    // after it is still read.
    EXPECT_EQ(ToCodePoints("a\xff가"), U"a\uFFFD가");
}

TEST(Text, BreaksIntoLinesOfTheWidthInCharactersAndAWordLongerThanALineToo) {
    const std::tuple<const char*, size_t, const char*> cases[] = {
        {"", 10, ""},
        {"aaa bbb ccc ddd", 8, "aaa bbb\nccc ddd"},
        {"kept\nbreak here", 20, "kept\nbreak here"},
        // Letters past ASCII count once each, however many bytes they take.
        {"ééééé ééééé", 11, "ééééé ééééé"},
        // A path longer than a line is broken after a "/" near the width, or else at the width itself.
        {"see /home/ana/Données/vellomar now", 12, "see\n/home/ana/\nDonnées/\nvellomar now"},
        {"ééééééé", 3, "ééé\nééé\né"}};
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(InLines(text, width), lines) << text;
}

TEST(Maths, RoundsHalvesToEvenAndIsSafeAtZero) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(Normalized(kZero), kZero);
    // Zero has no direction, so the result is no rotation instead of a division by a length of
    // zero.
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_LT(glm::distance(LookRotation(kUp) * kForward, kUp), 1e-5);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({30, 200, 45})), {30, 200, 45}), 1e-3);
    // The curve is smooth and not straight. At 0.5 of 2 the share is t = 0.25, and 3t² - 2t³ =
    // 0.15625 of the rise of 10.
    EXPECT_FLOAT_EQ(Curve::Parse("0 0, 2 10")->Evaluate(0.5), 1.5625);
}

// The defaults differ from zero and null, so that a member left alone can be told from one that
// was cleared.
struct Sample {
    int64_t id = -1;
    int count = 9;
    std::optional<std::string> name = "kept";
    std::optional<std::vector<std::shared_ptr<Sample>>> parts;
    FIELDS(id, count, name, parts);
};

TEST(Json, TellsAbsentFromNullFromEmpty) {
    // The id is 2^53 + 1, which a double cannot hold, so it must be read as an integer. The absent
    // "name" keeps its default while the null one is cleared, the unknown "other" is skipped, and
    // a null in the list stays a null element.
    const auto sample =
        FromJson<Sample>(R"({"id":9007199254740993,"other":[1],"parts":[{"name":null,"parts":[]},null]} // end)");
    EXPECT_EQ(
        ToJson(sample),
        R"({"id":9007199254740993,"count":9,"name":"kept","parts":[{"id":-1,"count":9,"name":null,"parts":[]},null]})");
    EXPECT_EQ(ToJson(std::vector<std::string>{"\"\n\x01\xff"}), "[\"\\\"\\n\\u0001\uFFFD\"]");
}

TEST(Json, RefusesWhatDoesNotFit) {
    // 4294967296 is 2^32, which would turn into 0 if it were cut down to 32 bits.
    for (const char* bad : {"", "{", "{} {}", "[]", R"({"count":4294967296})", R"({"count":1.5})", R"({"name":{}})"}) {
        EXPECT_THROW(FromJson<Sample>(bad), JsonError) << bad;
    }
}

TEST(Xml, KeepsAttributeOrder) {
    EXPECT_EQ(ToXml(ParseXml(R"(<a z="1" b="&lt;"><c/></a>)")), "<a z=\"1\" b=\"&lt;\">\n  <c />\n</a>\n");
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheClockFollowsFramesAndTheTimeZone) {
    Settings::Set("TimeZone", "Asia/Seoul");
    // Seoul is nine hours ahead, so this is one second before midnight there. 120 frames are two
    // seconds and lead into the 29th, as 2024 is a leap year.
    Clock::SetUtcNow(*DateTime::Parse("2024-02-28 14:59:59"));
    Step(120);
    EXPECT_EQ(Clock::LocalNow().ToString(), "2024-02-29 00:00:01");
    EXPECT_EQ(Clock::ToUtc(Clock::LocalNow()), Clock::UtcNow());
}

TEST_F(DeviceTest, ASettingsFileWithAValueThatItsSettingRefusesStopsTheStart) {
    EXPECT_EQ(Settings::Refusal("TimeZone", "Asia/Seoul"), std::nullopt);
    // Only a key near a known one, as from a slip of the keyboard, is offered that one.
    for (const auto& [key, refusal] :
         {std::pair("timezone", "timezone=1: there is no setting timezone; the nearest is TimeZone"),
          {"TimeZome", "TimeZome=1: there is no setting TimeZome; the nearest is TimeZone"},
          {"Anything", "Anything=1: there is no setting Anything"},
          {"Nonexistent", "Nonexistent=1: there is no setting Nonexistent"}}) {
        EXPECT_EQ(Settings::Refusal(key, "1"), refusal);
    }
    AddResources({{"settings/zone.json", R"({"TimeZone":"Asia/Nowhere"})"}});
    EXPECT_THROW(Settings::Load({}), BadSetting);
    EXPECT_THAT([] { Settings::Load({}); },
                testing::ThrowsMessage<BadSetting>(testing::HasSubstr("TimeZone=Asia/Nowhere: TimeZone takes")));
    // A value given to `Load` comes before that of the file, so the file's bad one no longer stops
    // the start.
    EXPECT_NO_THROW(Settings::Load({{"TimeZone", "UTC"}}));
    EXPECT_EQ(Settings::Get("TimeZone"), "UTC");
}

/// What the process has read from files so far, in bytes; nothing where the system does not say.
std::optional<uint64_t> BytesRead() {
    // Its size is given as none, so it is read as a stream.
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);) {
        // `rchar` counts what read calls deliver, from the page cache too, so reading a cached
        // file again still shows.
        if (line.starts_with("rchar: ")) return ParseDigits(line.substr(7));
    }
    return std::nullopt;
}

TEST_F(DeviceTest, EachSettingsFileIsReadOnceAStartHoweverManyKeysItAndTheFlagsHold) {
    // Many keys, and one long value, so that each reading of the file shows.
    const TempFolder resources;
    std::string file = "{";
    for (int each = 0; each < 40; ++each) file += Format("\"Key{0}\":\"{0}\",", each);
    file += R"("Long":")" + std::string(1 << 20, 'x') + "\"}";
    ASSERT_TRUE(Files::Write(resources / "settings/many.json", file));
    // Asked before the folder is a source. The same key is accepted further down, so what is known
    // of the settings must not outlast a change of sources.
    EXPECT_EQ(Settings::Refusal("Key1", "1"), "Key1=1: there is no setting Key1");
    auto sources = Resources::Sources();
    sources.insert(sources.begin(), Bundle::FromFolder("many", resources.Path()));
    Resources::SetSources(std::move(sources));

    const auto before = BytesRead();
    if (!before) GTEST_SKIP() << "the system does not say what a process has read";
    // As the flags are checked, each on its own, and then the start loads them all.
    for (int each = 0; each < 10; ++each) EXPECT_EQ(Settings::Refusal(Format("Key{0}", each), "1"), std::nullopt);
    Settings::Load({{"Key1", "given"}});
    // The file is read at least once for its values, and a second reading would bring the count to
    // twice its size.
    EXPECT_LT(*BytesRead() - *before, 2 * file.size()) << "the file was read more than once";
    EXPECT_EQ(Settings::Get("Key1"), "given");
    EXPECT_EQ(Settings::Get("Key2"), "2");
    EXPECT_EQ(Settings::Get("Long").size(), size_t{1} << 20);
}

struct StoredInts {
    std::map<std::string, int, std::less<>> ints;

    FIELDS(ints);
};

TEST_F(DeviceTest, PreferencesChangedEachFrameAreWrittenAFewTimesASecondAndAtOnceOnPause) {
    const std::string file = Device::PersistentFolder() + "/preferences.json";
    const auto onDisk = [&] {
        const auto text = Files::Read(file);
        // -1 stands for a file that does not exist yet, which no value of `n` equals.
        return text ? FromJson<StoredInts>(*text).ints["n"] : -1;
    };
    std::set<int> written;
    const auto start = std::chrono::steady_clock::now();
    int n = 0;
    for (; std::chrono::steady_clock::now() - start < std::chrono::seconds(1); ++n) {
        Preferences::SetInt("n", n);
        Step();
        written.insert(onDisk());
    }
    // With only a few frames in the second, the limit on the writes below would prove nothing.
    ASSERT_GT(n, 20);
    EXPECT_TRUE(written.contains(0));
    // A quarter of a second between writes makes this 2 + 4 = 6 values at most, however many
    // frames ran.
    EXPECT_LE(written.size(), 2 + 1 / Preferences::kLeastSecondsBetweenWrites);

    Preferences::SetInt("n", n);
    // No frame is stepped between the change and the check, so pausing itself has to write.
    App::SetPaused(true);
    EXPECT_EQ(onDisk(), n);
    App::SetPaused(false);
    // Headless frames run flat out, and the next write is due a quarter of a second later.
    Preferences::SetInt("n", n + 1);
    // The two seconds of real time end the loop if the write does not come.
    for (const auto resumed = std::chrono::steady_clock::now();
         onDisk() != n + 1 && std::chrono::steady_clock::now() - resumed < std::chrono::seconds(2);)
        Step();
    EXPECT_EQ(onDisk(), n + 1);
}

TEST_F(DeviceTest, PreferencesLastAndADamagedFileIsSetAside) {
    const std::string file = Device::PersistentFolder() + "/preferences.json";
    Preferences::SetString("http://a/\"b\"", "x");
    Preferences::SetFloat("volume", 0.1f);
    Step();
    // Reads back what the step has written, so the checks below see the file and not the values in
    // memory. The key holds quotes and slashes, which have to survive the JSON.
    Preferences::Load(file);
    EXPECT_EQ(Preferences::GetString("http://a/\"b\""), "x");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);

    // Cut off in the middle, so it cannot be parsed. Loading moves it to ".damaged" and goes on
    // without stored values, and `GetFloat` then returns the fallback.
    ASSERT_TRUE(Files::Write(file, "{\"ints\":"));
    Preferences::Load(file);
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 1);
    EXPECT_TRUE(Files::Exists(file + ".damaged") && mLog.Has("damaged"));
}

}  // namespace
