/*
 * Loads text tables, switches languages and checks which text, language code or picture results. A
 * table is written as a file and then loaded explicitly, which either replaces the rows in use as
 * a whole or, on any error, leaves them untouched. The later tests cover the choice of the
 * starting language and the order in which labels, pictures and registered listeners learn of a
 * change.
 */
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "tests/support/game_test.h"

namespace {

using enum E_LANGUAGE_MODE;
using Strings = sMGRGlobalString;

/// A line of the table with only its first two languages filled.
std::string Line(std::string_view cells) {
    // Nine tabs after the four given cells make thirteen: the ID, the key and eleven languages.
    return std::string(cells) + std::string(9, '\t') + "\n";
}

class GlobalStringTest : public GameTest {
protected:
    static void LoadTable(const std::string& lines) {
        WriteTable("GlobalString.txt", Line("tid\tkey\tko\ten") + lines);
        Strings::LoadExplicit();
    }
};

TEST_F(GlobalStringTest, TheTableReplacesTheBuiltInRowsAndTheFirstOfARepeatWins) {
    // The second row repeats ID 7 and the third repeats the key first. Each is dropped only from
    // the lookup where it clashes, so Two is still found by key and Three by ID 8. A backslash and
    // n in the file become a line break.
    LoadTable(Line("7\tfirst\t하나\tOne\\nof {0}") + Line("7\tsecond\t둘\tTwo") + Line("8\tfirst\t셋\tThree"));
    EXPECT_EQ(LocalText("first", 3), "One\nof 3");
    EXPECT_EQ(LocalText("second"), "Two");
    EXPECT_EQ(Strings::GetLocalStringByID(7), "One\nof {0}");
    EXPECT_EQ(Strings::GetLocalStringByID(8), "Three");
    EXPECT_EQ(Strings::GetLocalStringByID(9), kMissingText);
    EXPECT_EQ(Strings::GetLocalString("ui_ok", "gone"), "gone");
    EXPECT_EQ(mLog.Count("repeats"), 2);
}

TEST_F(GlobalStringTest, AnUnreadableTableKeepsTheRows) {
    // The last case ends in a row that is cut off. The good row before it does not save the table,
    // since a partial load would lose the built-in texts.
    for (const std::string& text : {std::string(), std::string("<html>\n502\n</html>\n"), Line("tid\tkey\tko\ten"),
                                    Line("tid\tkey\tko\ten") + Line("1\ta\tb\tc") + "2\tcut"}) {
        mLog.Clear();
        WriteTable("GlobalString.txt", text);
        Strings::LoadExplicit();
        EXPECT_EQ(LocalText("ui_ok"), "OK") << text;
        EXPECT_TRUE(mLog.Has("@@ Error : Global string")) << text;
    }
}

TEST_F(GlobalStringTest, EveryLanguageIndexReadsSomething) {
    LoadTable(Line("1\tyes\t예\tYes"));
    Strings::AddGlobalString({.TID = 2, .GSKEY = "short", .Str = {}});
    // An empty cell reads as empty, not as another language. Index -99 shows the key itself, and
    // the other indices outside the table's eleven languages read the English text, though their
    // codes differ.
    const std::tuple<int, const char*, const char*> cases[] = {{0, "예", "ko"},   {3, "", "ja"},     {-99, "yes", "ko"},
                                                               {-1, "Yes", "en"}, {11, "Yes", "ko"}, {40, "Yes", "40"}};
    for (const auto& [index, text, code] : cases) {
        Strings::ChangeLanguage(static_cast<E_LANGUAGE_MODE>(index));
        EXPECT_EQ(LocalText("yes"), text) << index;
        EXPECT_EQ(Strings::GetLocalStringByID(1), text) << index;
        EXPECT_EQ(Strings::GetCurLangCode(), code);
    }
    // A row without any texts reads as empty, even with the index still at 40.
    EXPECT_EQ(LocalText("short"), "");
}

TEST_F(GlobalStringTest, StartsInTheSavedLanguageElseTheDevices) {
    Boot();
    // A device language that is not offered starts the game in English.
    for (const auto& [device, language] : {std::pair{"zh", eLM_EN}, {"ko", eLM_KR}, {"pt", eLM_PT}}) {
        Settings::Set("Language", device);
        Strings::InitExplicit();
        EXPECT_EQ(Strings::GetCurLangIdx(), language) << device;
    }
    // The saved index wins over the device, which is still set to pt here.
    Preferences::SetInt("LangIdx", 3);
    Strings::InitExplicit();
    EXPECT_EQ(Strings::GetCurLangIdx(), eLM_JA);
}

TEST_F(GlobalStringTest, AChangeRedrawsLabelsAndPicturesBeforeOtherListeners) {
    std::vector<std::string> seen;
    const Action listener = [&] { seen.push_back(TextOf("Text")); };
    Strings::RegisterChangeLangCallback(listener);
    // Registering twice means two calls per change, and unregistering removes one of them. That
    // gives two entries for Korean and one each for the two later changes.
    Strings::RegisterChangeLangCallback(listener);
    Build(R"(<object><uGSIMG_ForObject _LocalImgs="Ko, En"/><object name="Ko"/><object name="En"/>
             <label name="Text" key="ui_cancel"/></object>)");
    EXPECT_TRUE(IsShown("En") && !IsShown("Ko"));

    Strings::ChangeLanguage(eLM_KR);
    EXPECT_TRUE(IsShown("Ko") && !IsShown("En"));
    Strings::UnregisterChangeLangCallback(listener);
    Strings::ChangeLanguage(eLM_DEV);
    // The developer language shows all the pictures at once, while one without a picture of its
    // own, such as French, shows none.
    EXPECT_TRUE(IsShown("Ko") && IsShown("En"));
    Strings::ChangeLanguage(eLM_FR);
    EXPECT_FALSE(IsShown("Ko") || IsShown("En"));
    EXPECT_THAT(seen, testing::ElementsAre("취소", "취소", "ui_cancel", "Cancel"));
}

}  // namespace
