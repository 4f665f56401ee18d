/*
 * Takes one guest through the profile and the options in a single run, where each step rests on
 * those before it. Choosing Korean decides the texts that are awaited from then on, and the Google
 * link made on the account tab is what lets the renamed account be found again after signing out.
 * At the end the game quits, and its preferences file is read to see that the volume, the language
 * and the name were kept.
 */
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"

namespace {

constexpr int kFadeFrames = 40;

class Options : public LobbyJourney {
protected:
    // Steps past the fade, so that the taps and shots that follow meet a window that is fully
    // there.
    void Open(std::string_view button) {
        OpenWindow(button);
        mGame.Step(kFadeFrames);
    }
    std::string TextOf(std::string_view path) { return mGame.Look().TextOf(path); }
};

/// What the game keeps in its preferences file.
struct StoredPreferences {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> texts;

    FIELDS(ints, floats, texts);
};

}  // namespace

TEST_F(Options, AGuestSeesTheProfileSetsSoundAndLanguageLinksRenamesAndSignsOut) {
    EnterLobby(R"({"exp":130,"wins":4})");
    Open("Player/Profile");
    mGame.WaitShown("prPersonalInfo/Body/Profile/Player");
    EXPECT_EQ(TextOf("Profile/Player/Wins/Value"), "4");
    // The 130 given at the start hold one full hundred, which leaves 30 of the next.
    EXPECT_EQ(TextOf("Profile/Player/Experience/Label"), "30 / 100");
    EXPECT_EQ(TextOf("Profile/Season/Current/Name"), "Bronze 5");
    mGame.Shot("profile");
    mGame.Tap("prPersonalInfo/Window/Close");
    mGame.Step(kFadeFrames);

    Open("Corner/Options");
    mGame.Shot("options_game");
    const View::Item music = *mGame.Look().Find("Game/Music/Slider");
    // Drags to 30% of the slider's width from its left edge: a slider at x 200 that is 400 wide
    // gives 200 + 120 = 320. The stored volume is checked against this at the end.
    mGame.Drag(music.Centre(), {music.rect[0] + music.rect[2] * 0.3f, music.Centre().y});
    mGame.Tap("Language/Combo");
    mGame.Shot("options_languages");
    mGame.Tap("Buttons/Language0");
    mGame.WaitText("음악");
    EXPECT_EQ(TextOf("Language/Combo/Label"), "한국어");
    mGame.Shot("options_game_korean");

    mGame.Tap("Tabs/AccountTab/Touch");
    mGame.Shot("options_account_korean");
    mGame.Tap("Google/Link");
    mGame.WaitText("Google 계정 연동");
    mGame.Shot("options_link");
    mGame.Tap("Link/Confirm");
    mGame.WaitShown("Google/Linked");
    EXPECT_TRUE(mGame.Look().Find("Facebook/Unavailable"));

    mGame.Tap("Name/Change");
    mGame.Tap("Rename/Input");
    mGame.Type("별빛");
    mGame.Shot("options_rename");
    mGame.Tap("Rename/Confirm");
    mGame.WaitShown("Name/Changed");
    mGame.WaitText("닉네임이 변경되었습니다.");
    EXPECT_EQ(mStandIn.ReadAccount().nick, "별빛");
    EXPECT_FALSE(mGame.Look().Find("Name/Change"));
    mGame.Shot("options_renamed");

    mGame.Tap("Tabs/SupportTab/Touch");
    mGame.Shot("options_support");
    mGame.Tap("Support/Portal");
    mGame.WaitText("별빛님, 무엇을 도와드릴까요?");
    mGame.Shot("options_portal");
    mGame.Tap("CloseCorner/Close");

    mGame.Tap("Tabs/AccountTab/Touch");
    mGame.Tap("Account/LogOut");
    mGame.WaitText("로그아웃하고 타이틀 화면으로 돌아갈까요?");
    mGame.Tap("LogOut/Confirm");
    mGame.WaitScene("sc_title");
    mGame.WaitText("Google로 로그인");
    mGame.Shot("signed_out");

    // The link keeps the account: Google leads back to it, renamed.
    ChooseSignIn(mGame, "Google");
    WaitForLobby(mGame);
    EXPECT_EQ(TextOf("Player/Name"), "별빛");
    mGame.Quit();
    const auto stored = FromJson<StoredPreferences>(Files::Read(mGame.DataDir() + "/files/preferences.json").value());
    // Takes 0.2 to 0.4, as the volume comes from where a drag ended.
    EXPECT_NEAR(stored.floats.at("BGM Volume"), 0.3f, 0.1f);
    EXPECT_EQ(stored.ints.at("LangIdx"), 0);
    EXPECT_EQ(stored.texts.at("NickName"), "별빛");
}
