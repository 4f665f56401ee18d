#include <unicode/ucnv.h>

#include "account/auth/auth_manager.h"
#include "account/badge_types.h"
#include "data/static_table.h"
#include "lobby/profile/nick_name_validate.h"
#include "net/records/nick_name_rule.h"
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "platform/scene/scenes.h"
#include "platform/services/identity.h"
#include "platform/services/support_portal.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "standin/accounts/account.h"
#include "standin/refusal.h"
#include "tests/support/lobby_test.h"

namespace {

using enum E_LANGUAGE_MODE;
using testing::ElementsAre;
using testing::IsEmpty;

// The number of buttons when no mask limits the list; the height of the list's background is
// worked out from it.
constexpr int kLanguages = 10;

Ref<uAuthManager> Auth() {
    return sMGRSystem::Instance()->_sAuthManger();
}

/// With the stand-in's portal and its keys, and the player signed in to the local identity service as a guest.
class Options : public LobbyTest {
protected:
    // The order matters. The sign-in ends some frames after the call, so the login type is awaited
    // before the window opens and shows the account. If the wait fails, GoogleTest skips the body
    // of the test, and mPopup is not used while empty.
    void SetUp() override {
        EnterLobby();
        Settings::Set("SupportPortalHost", mStandIn.Url());
        Auth()->SignInGuest([](AuthError) {});
        ASSERT_TRUE(StepUntil([] { return Auth()->LoginType() == LoginTypes::Guest; }));
        OpenWindow("Corner/Options");
        mPopup = Find<uOptionPopup>();
    }

    // Goes the player's way through the account page. It gets as far as the name field with a
    // linked account; a guest is turned away at the Change button. The field is looked for among
    // inactive objects too, and Submit stands for the confirming key.
    void Rename(std::string_view name) {
        Tap("Tabs/AccountTab/Touch");
        Tap("Account/Name/Change");
        const auto input = mPopup->Object()->GetComponentInChildren<InputField>(Search::WithInactive);
        input->SetText(name);
        input->Submit();
        Settle();
    }
    size_t Requests(std::string_view name) { return mStandIn.Requests(name).size(); }
    /// Of the main page.
    Ref<SceneObject> Part(std::string_view path) const {
        return mPopup->Object()->Find("Body/Main/" + std::string(path));
    }

    Ref<uOptionPopup> mPopup;
};

}  // namespace

TEST(NickNames, EachLanguageAllowsItsOwnLettersOnly) {
    // Some rows mark the edges of a rule. Korean takes whole syllables, so a lone ㄱ fails, and so
    // does 똠, which the old eight-bit set lacks. A byte that is no UTF-8 is refused. The Russian
    // name that fails ends in a Latin a. The signs × and ÷ pass in Spanish, since in Unicode they
    // lie between the accented letters. An empty name passes here, so whoever calls Validate has
    // to deal with it separately.
    const struct {
        E_LANGUAGE_MODE language;
        const char* name;
        bool allowed;
    } cases[] = {
        {eLM_KR, "가나abcXYZ", true},
        {eLM_EN, "가abc", true},
        {eLM_KR, "", true},
        {eLM_KR, "abc1", false},
        {eLM_KR, "가 나", false},
        {eLM_KR, "똠방", false},
        {eLM_KR, "ㄱ", false},
        {eLM_EN, "힣", false},
        {eLM_KR, "\xff", false},
        {eLM_RSV, "가abc", true},
        {eLM_UNKNOWN, "가", true},
        {eLM_RU, "ИванЁё", true},
        {eLM_RU, "Иванa", false},
        {eLM_DE, "Straße", true},
        {eLM_DE, "Strasse1", false},
        {eLM_DE, "ẞÄÖÜ", true},
        {eLM_FR, "ÉloïseŒuvre", true},
        {eLM_FR, "Niño", false},
        {eLM_ES, "Niño×÷", true},
        {eLM_PT, "JoãoŽž", true},
        {eLM_ES, "Ł", false},
        {eLM_JA, "さくらｻｸﾗﾞ漢字ー", true},
        {eLM_JA, "ＡＢｃabcヽヾ", true},
        {eLM_JA, "한글", false},
        {eLM_JA, "ゕ", false},
        {eLM_ZH, "李Lee", true},
        {eLM_NAN, "カ", false},
    };
    for (const auto& [language, name, allowed] : cases)
        EXPECT_EQ(uNickNameValidate::Validate(name, ToInt(language)), allowed) << EnumName(language) << ' ' << name;
}

TEST(NickNames, TheWebApiTakesTheNamesThatTheGameTakesAndNoOther) {
    using namespace std::string_literals;
    // Twelve letters are the most: the twelve syllables pass although they take 36 bytes in UTF-8,
    // and thirteen Latin letters fail. The name with a zero inside needs the s suffix, because as
    // a plain literal it would end at Star and be accepted. Straße is refused although German
    // allows it, since the two languages checked are Korean and English.
    const struct {
        std::string name;
        bool taken;
    } cases[] = {
        {"Brave", true},
        {"가나다", true},
        {"abcdefghijkl", true},
        {"가나다라마바사아자차카타", true},
        {"Brave1", false},
        {"abcdefghijklm", false},
        {std::string(200'000, 'a'), false},
        {"Star\0light"s, false},
        {"Bell\a", false},
        {"Esc\x1b[31m", false},
        {"\u202Eevil", false},
        {"   ", false},
        {"ab cd", false},
        {"똠방", false},
        {"Straße", false},
    };
    StandIn standIn;
    int player = 0;
    for (const auto& [name, taken] : cases) {
        // Shortened, because one of the names is 200,000 letters long.
        SCOPED_TRACE(name.substr(0, 20));
        // The name field takes so many letters, and the game checks them in the languages that it offers.
        const bool typed = !name.empty() && ToCodePoints(name).size() <= size_t{kMostNickNameLetters};
        EXPECT_EQ(typed && (uNickNameValidate::Validate(name, ToInt(eLM_KR)) ||
                            uNickNameValidate::Validate(name, ToInt(eLM_EN))),
                  taken);
        // A new player for each name, so that a change already made cannot decide the answer for
        // the next one.
        standIn.LogInByAdmin(Format("player{0}", ++player));
        NickChangeReq change;
        change.nick = name;
        EXPECT_EQ(standIn.ReturnCodeOf(change), taken ? 0 : static_cast<int>(ReturnCode::NameRefused));
    }
}

// Takes ICU's EUC-KR converter as the measure and compares it with Validate for all syllables from
// 가 to 힣.
TEST(NickNames, TheKoreanSyllablesAreThoseOfTheOldEightBitSet) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("EUC-KR", &status);
    ASSERT_TRUE(U_SUCCESS(status));
    // By default ICU writes a substitute for a character that the set lacks and reports success.
    // With the stop callback such a syllable gives an error, which is what inSet relies on.
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    int allowed = 0;
    for (char32_t syllable = U'가'; syllable <= U'힣'; ++syllable) {
        const auto unit = static_cast<UChar>(syllable);
        char bytes[8];
        // ICU functions do nothing when they are handed a status that already holds a failure, so
        // one syllable outside the set would spoil all that follow.
        status = U_ZERO_ERROR;
        const int32_t length = ucnv_fromUChars(converter, bytes, sizeof bytes, &unit, 1, &status);
        const bool inSet = U_SUCCESS(status) && length == 2;
        const bool passes = uNickNameValidate::Validate(ToUtf8(std::u32string(1, syllable)), ToInt(eLM_KR));
        // EXPECT and not ASSERT, so that the loop runs to its end and the converter is closed.
        EXPECT_EQ(passes, inSet) << static_cast<int>(syllable);
        allowed += passes;
    }
    ucnv_close(converter);
    // The total guards against both sides being wrong in the same way: the set has 2350 of the
    // 11,172 syllables.
    EXPECT_EQ(allowed, 2350);
}

TEST(LanguageList, TakesTheLanguagesOfTheSetBitsWhileButtonsLast) {
    // Bit n stands for language n. -1 has all bits set and gives the ten languages, or the first
    // four when there are four buttons. Of the bits 1, 10, 20 and 31 only 1 belongs to a language.
    // 0b1000101000 has bits 3, 5 and 9, and two buttons leave room for 3 and 5.
    const struct {
        int32_t mask;
        size_t buttons;
        std::vector<int32_t> languages;
    } cases[] = {
        {0x3, 10, {0, 1}},         {-1, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {-1, 4, {0, 1, 2, 3}},     {1 << 1 | 1 << 10 | 1 << 20 | 1 << 31, 10, {1}},
        {0b1000101000, 2, {3, 5}}, {0, 10, {}},
    };
    for (const auto& [mask, buttons, languages] : cases)
        EXPECT_EQ(uOptionLanguage::LanguagesOf(mask, buttons), languages) << mask << ' ' << buttons;
}

TEST_F(Options, TheLanguageListShowsWhatTheGameValueAllowsAndAChoiceIsKept) {
    // The rest of the test depends on this mask: bits 0 and 1 allow Korean and English and nothing
    // else.
    ASSERT_EQ(StaticTable::Instance()->GetGameValue_Int("trans_language_display"), 0x3);
    EXPECT_EQ(TextOf("Language/Combo/Label"), "English");
    Tap("Language/Combo");
    Shot("options_languages");
    EXPECT_EQ(TextOf("Buttons/Language0/Label"), "한국어");
    EXPECT_EQ(TextOf("Buttons/Language1/Label"), "English");
    EXPECT_FALSE(IsShown("Buttons/Language2"));
    // Two buttons of 60 and a margin of 40 make 160.
    EXPECT_EQ(Part("Game/Language/List/Back")->GetComponent<Sprite>()->size.y, 160);
    EXPECT_FLOAT_EQ(Part("Game/Language/List/Marker")->Position().y,
                    Part("Game/Language/List/Buttons/Language1")->Position().y);

    // The choice has to arrive in several places at once: the marker, the current language, the
    // stored index, the texts already on screen and the links of the support page.
    Tap("Buttons/Language0");
    EXPECT_FLOAT_EQ(Part("Game/Language/List/Marker")->Position().y,
                    Part("Game/Language/List/Buttons/Language0")->Position().y);
    EXPECT_EQ(sMGRGlobalString::GetCurLangIdx(), eLM_KR);
    EXPECT_EQ(sMGRPlayer::GetLangIdx(), 0);
    EXPECT_EQ(TextOf("Language/Combo/Label"), "한국어");
    EXPECT_EQ(TextOf("Game/Music/Caption"), "음악");
    EXPECT_FALSE(IsShown("Game/Language/List"));
    Tap("Tabs/SupportTab/Touch");
    EXPECT_TRUE(IsShown("Links/Korean") && !IsShown("Links/English"));
}

/// Without the game value, every language has a button.
class OptionsWithoutLanguages : public Options {
protected:
    // The changed table has to be written before Options::SetUp enters the lobby, which is why the
    // base is called last.
    void SetUp() override {
        std::string values = StaticTable::LoadFromCacher(uGameValue::TABLE).value();
        // The tabs on both sides make sure that the whole name is matched and not a part of a
        // longer one.
        const size_t row = values.find("\ttrans_language_display\t");
        // Removes the row together with its line break. With line breaks at 100 and 140 around it,
        // 40 characters go from position 101 on, which ends with the break at 140, so no empty
        // line is left.
        values.erase(values.rfind('\n', row) + 1, values.find('\n', row) - values.rfind('\n', row));
        WriteTable("GameValue.txt", values);
        Options::SetUp();
    }
};

TEST_F(OptionsWithoutLanguages, EveryLanguageGetsAButton) {
    // A value without a row reads as -1, which as a mask has all bits set. This also proves that
    // the row is really gone.
    ASSERT_EQ(StaticTable::Instance()->GetGameValue_Int("trans_language_display"), -1);
    Tap("Language/Combo");
    Shot("options_every_language");
    // Ten buttons of 60 and the margin of 40 make 640.
    EXPECT_EQ(Part("Game/Language/List/Back")->GetComponent<Sprite>()->size.y, kLanguages * 60 + 40);
    EXPECT_EQ(TextOf("Buttons/Language9/Label"), "Português");
    Tap("Buttons/Language3");
    EXPECT_EQ(sMGRGlobalString::GetCurLangIdx(), eLM_JA);
    EXPECT_EQ(TextOf("Language/Combo/Label"), "日本語");
}

TEST_F(Options, VolumesAreStoredAndTheTogglesOnlyChangeTheirLook) {
    mPopup->OnChange_BGM(0.25f);
    mPopup->OnChange_EFFECT(0.5f);
    Tap("Notices/Switch/Touch");
    EXPECT_TRUE(IsShown("Notices/Switch/On"));
    mPopup->OnClick_Close();
    Settle();
    // Part still goes through the mPopup found in SetUp, so the window opened here has to be the
    // same object, shown again. The volumes come back from what was stored, while the switch falls
    // back to off.
    OpenWindow("Corner/Options");
    EXPECT_FLOAT_EQ(sMGRPlayer::GetBGMVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Part("Game/Music/Slider")->GetComponent<Slider>()->Value(), 0.25f);
    EXPECT_FLOAT_EQ(Part("Game/Effects/Slider")->GetComponent<Slider>()->Value(), 0.5f);
    EXPECT_FALSE(IsShown("Notices/Switch/On"));
}

TEST_F(Options, AGuestIsToldToLinkFirstAndANameIsCheckedBeforeItIsSent) {
    // The badge goes away with the first tap on Change, even though a guest gets no further than
    // the hint to link an account.
    ASSERT_EQ(Player()->GetBadgeCount(BADGE_TYPE::OPTION_CHANGE_NAME), 1);
    Tap("Tabs/AccountTab/Touch");
    EXPECT_TRUE(IsShown("Google/Link") && IsShown("Facebook/Link") && !IsShown("Google/Linked"));
    Tap("Account/Name/Change");
    EXPECT_TRUE(StepUntil([] { return IsTextShown(LocalText("guide_error_12003")); }));
    EXPECT_FALSE(IsShown("Rename"));
    EXPECT_EQ(Player()->GetBadgeCount(BADGE_TYPE::OPTION_CHANGE_NAME), 0);

    Tap("Google/Link");
    EXPECT_EQ(TextOf("Link/Title"), "Link to Google");
    EXPECT_FALSE(IsShown("Body/Main"));
    Tap("Link/Confirm");
    Settle();
    EXPECT_EQ(Requests("OAuthSignReq"), 1);
    // One link is all an account gets: with Google linked, Facebook can no longer be chosen.
    EXPECT_TRUE(IsShown("Google/Linked") && IsShown("Facebook/Unavailable") && !IsShown("Google/Link"));

    // The digit and the space break the rule for letters. The last name has allowed letters and is
    // stopped by the list of banned words. None of the four may reach the server, as the count of
    // NickChangeReq shows.
    for (const char* refused : {"", "Star1", "Star light", "superadmin"}) {
        Rename(refused);
        EXPECT_TRUE(IsShown("Body/Main") && !IsShown("Rename")) << refused;
    }
    EXPECT_TRUE(mLog.Has("FALSE!! 언어별 입력제한에 걸림 : Star light") && mLog.Has("BanName0 : superadmin"));
    EXPECT_EQ(Requests("NickChangeReq"), 0);
    EXPECT_TRUE(StepUntil([] { return IsTextShown(LocalText("guide_error_12002")); }));

    Rename("Starlight");
    EXPECT_EQ(mStandIn.ReadAccount().nick, "Starlight");
    EXPECT_EQ(Player()->NickName(), "Starlight");
    EXPECT_EQ(Player()->NickChangedCnt(), 1);
    EXPECT_EQ(Preferences::GetString("NickName"), "Starlight");
    EXPECT_TRUE(IsShown("Name/Changed") && !IsShown("Name/Change"));
    EXPECT_EQ(TextOf("Player/Name"), "Starlight");
    EXPECT_TRUE(StepUntil([] { return IsTextShown(LocalText("name_change_04")); }));
}

TEST_F(Options, ARefusedNameChangesNothing) {
    // Linked without the window, because a guest would not get as far as the name field.
    Auth()->LinkGoogle([](AuthError) {});
    ASSERT_TRUE(StepUntil([] { return Auth()->LoginType() == LoginTypes::Google; }));
    mStandIn.Order({.on = "NickChangeReq", .retCode = static_cast<int>(ReturnCode::NameTaken)});
    const std::string before = Player()->NickName();
    Rename("Starlight");
    EXPECT_TRUE(StepUntil([] { return IsTextShown(LocalText("guide_error_12001")); }));
    // The name and the count must wait for the server's consent, so a refusal leaves both as they
    // were and the Change button in place. The blocker has to be gone too, or the window would
    // stay locked.
    EXPECT_EQ(Player()->NickName(), before);
    EXPECT_EQ(Player()->NickChangedCnt(), 0);
    EXPECT_TRUE(IsShown("Name/Change"));
    EXPECT_FALSE(IsShown("ConnectBlocker"));
}

TEST_F(Options, ALinkErrorIsShownAndTheOptionsOpenAgainSignedOutOfTheProvider) {
    // The text that belongs to each failure. Cancelling has no key, because the player did it on
    // purpose and gets no box.
    const std::pair<const char*, const char*> cases[] = {{"10", "guide_client_error_03"},
                                                         {"6", "guide_client_error_01"},
                                                         {"19", "guide_client_error_04"},
                                                         {"23", "guide_client_error_05"},
                                                         {"cancel", nullptr}};
    for (const auto& [outcome, key] : cases) {
        Settings::Set("LinkOutcome", std::string(outcome) + ",ok");
        mPopup->OnClick_Link_Facebook();
        mPopup->OnClick_Confirm_Link_Popup();
        Settle();
        EXPECT_FALSE(IsShown("ConnectBlocker")) << outcome;
        if (!key) {
            EXPECT_FALSE(Box()) << outcome;
            continue;
        }
        EXPECT_EQ(BoxText(), LocalText(key)) << outcome;
        // The window steps aside while the box is open and returns when it is confirmed. The next
        // round needs it back.
        EXPECT_FALSE(mPopup->IsActivePopup());
        PressOk();
        Settle();
        // This test does not open the account page, so the link button is judged by its own active
        // flag and not by whether it can be seen.
        EXPECT_TRUE(mPopup->IsActivePopup() && Part("Account/Facebook/Link")->IsActiveSelf()) << outcome;
    }
    EXPECT_EQ(Requests("OAuthSignReq"), 0);
}

TEST_F(Options, AGuestConfirmsTwiceBeforeSigningOut) {
    Tap("Tabs/AccountTab/Touch");
    Tap("Account/LogOut");
    EXPECT_EQ(TextOf("LogOut/Text"), LocalText("login_lobby_05"));
    Tap("LogOut/Confirm");
    EXPECT_TRUE(IsShown("GuestLogOut") && !IsShown("LogOut") && !IsShown("Body/Main"));
    // Cancelling at the second question has to lead back to the main page with the lobby
    // untouched. The full way is then walked again from the start.
    Tap("GuestLogOut/Cancel");
    EXPECT_TRUE(IsShown("Body/Main") && !IsShown("GuestLogOut"));
    EXPECT_TRUE(Lobby());

    Tap("Account/LogOut");
    Tap("LogOut/Confirm");
    Tap("GuestLogOut/Confirm");
    ASSERT_TRUE(StepUntil([] { return uScene::CurrScene() && uScene::CurrScene()->Object()->Name() == "sc_title"; }));
    EXPECT_EQ(Auth()->LoginType(), LoginTypes::None);
    EXPECT_FALSE(Auth()->IsSignIn());
}

TEST_F(Options, PagesFollowTheLanguageAndThePortalOpensWithThePlayersDetails) {
    const std::string site = Settings::Get("ProductSiteUrl");
    // Korean has pages of its own; Japanese stands for the languages that are sent to the English
    // ones.
    for (const auto& [language, ending] : {std::pair{eLM_KR, "_ko"}, {eLM_JA, "_en"}, {eLM_EN, "_en"}}) {
        sMGRGlobalString::ChangeLanguage(language);
        mPopup->OnClick_Conditions();
        mPopup->OnClick_PrivacyPolicy();
        EXPECT_TRUE(mLog.Has(site + "/TermsOfService" + ending) && mLog.Has(site + "/PrivacyPolicy" + ending))
            << EnumName(language);
    }
    mPopup->OnClick_Copy_CSCode();
    EXPECT_EQ(Clipboard::Text(), Player()->CSCode());
    EXPECT_TRUE(IsTextShown(LocalText("etc_option_csclipsuccess")));

    sMGRGlobalString::ChangeLanguage(eLM_KR);
    Tap("Tabs/SupportTab/Touch");
    Tap("Support/Portal");
    const std::string greeting = Player()->NickName() + "님, 무엇을 도와드릴까요?";
    ASSERT_TRUE(StepUntil([&] { return IsTextShown(greeting); }));
    EXPECT_EQ(TextOf("Bar/Title"), LocalText("etc_option_service"));
    EXPECT_TRUE(mLog.Has("language=ko"));
    EXPECT_TRUE(mLog.Has("appInfo.applicationLanguage : ko"));
    // The log shows the details handed to the portal, but the key itself must not turn up in it.
    EXPECT_FALSE(mLog.Has(Settings::Get("SupportSecretKey")));
    Shot("options_portal");
    Tap("CloseCorner/Close");
    Step();
    EXPECT_FALSE(IsTextShown(greeting));

    // The stand-in checks the keys themselves, not only that some were sent.
    for (const char* secret : {"not the key", ""}) {
        Settings::Set("SupportSecretKey", secret);
        mPopup->OnClick_CustomerCenter();
        StepSeconds(1);
        EXPECT_TRUE(IsShown("Bar/Title"));
        EXPECT_FALSE(IsTextShown(greeting)) << secret;
    }
}

TEST_F(Options, AnUnreachablePortalSaysSoInThePlayersLanguage) {
    sMGRGlobalString::ChangeLanguage(eLM_KR);
    // Replaces the host that SetUp chose. This works since the portal reads it when it is opened.
    Settings::Set("SupportPortalHost", "http://127.0.0.1:1");
    Tap("Tabs/SupportTab/Touch");
    Tap("Support/Portal");
    ASSERT_TRUE(StepUntil([] { return IsTextShown(LocalText("webview_unreachable_title")); }));
    EXPECT_TRUE(IsTextShown(LocalText("webview_unreachable_text")));
    // The translated title and text have to be all there is: a label with the word connect would
    // be an untranslated error showing through.
    EXPECT_FALSE(std::ranges::any_of(Scenes::FindComponents<Label>(),
                                     [](const Ref<Label>& label) { return Contains(label->Text(), "connect"); }));
}

TEST_F(Options, TheBackKeyClosesThePortalFirstAndOpensNothingBehindIt) {
    Tap("Tabs/SupportTab/Touch");
    Tap("Support/Portal");
    ASSERT_TRUE(StepUntil([] { return IsShown("Bar/Title"); }));
    // Counted with the portal open. The same number afterwards shows that the portal is no counted
    // popup, and that the key neither closed the options nor opened the question about leaving.
    const int popups = sMGRSystem::Instance()->GetPopupCount();
    PressKey(Key::Escape);
    Step();
    EXPECT_FALSE(IsShown("Bar/Title"));
    EXPECT_EQ(sMGRSystem::Instance()->GetPopupCount(), popups);
    EXPECT_FALSE(IsTextShown(LocalText("popup_question_close")));
    EXPECT_TRUE(mPopup->Object()->IsActiveInHierarchy());
}

// A space becomes %20, an ampersand %26 and a slash %2F, so a name cannot break up the query.
// Where the address already has a query the parameters are joined to it with an ampersand instead
// of a second question mark. Empty extras add nothing.
TEST(SupportPortal, TheAddressCarriesTheUserEncoded) {
    const SupportAppInfo info{.userName = "Ann & Bo", .userId = "u/1", .applicationLanguage = "zh-cn", .extras = {}};
    EXPECT_EQ(SupportPortal::PageAddress("http://portal/147/", info),
              "http://portal/147/?name=Ann%20%26%20Bo&id=u%2F1&language=zh-cn");
    EXPECT_EQ(SupportPortal::PageAddress("http://portal/?a=1", info),
              "http://portal/?a=1&name=Ann%20%26%20Bo&id=u%2F1&language=zh-cn");
}
