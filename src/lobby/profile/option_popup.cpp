/*
 * Runs the options screen and its dialogs. Open sets the controls from the player, the current
 * language and the login type, closes leftover dialogs and selects the first tab. Linking and
 * renaming go out as web requests: the connecting state is switched on before the work starts, and
 * the reply handlers, or the error path of linking, switch it off. Those handlers must therefore
 * be registered through InitPacketHandler before a request is made. The language list is a
 * component of its own, which builds its rows once and reports a chosen row back to the popup
 * above it.
 */
#include "lobby/profile/option_popup.h"

#include "account/auth/auth_error_box.h"
#include "account/auth/auth_manager.h"
#include "account/badge_types.h"
#include "account/player_manager.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/log/debug.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/global_string.h"
#include "frame/strings/language_followers.h"
#include "frame/system_manager.h"
#include "lobby/profile/nick_name_validate.h"
#include "net/records/account_records.h"
#include "net/web/web_manager.h"
#include "platform/app/device.h"
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "platform/scene/registry.h"
#include "platform/services/browser.h"
#include "platform/services/support_portal.h"
#include "platform/services/web_view.h"
#include "platform/ui/grid.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"

REGISTER_COMPONENT(uOptionPopup);
REGISTER_COMPONENT(uOptionLanguage);

namespace {

using enum E_LANGUAGE_MODE;

// Error-table ids for the manager's ShowErrorMessage: the first for a name that fails the local
// checks, the second for a guest who tries to rename.
constexpr int kNickRefused = 12002, kGuestRename = 12003;
constexpr const char* kNickNameKey = "NickName";
// Takes the language's number plus one, in two digits: language 0 uses etc_option_language_01.
constexpr const char* kLanguageKey = "etc_option_language_{0:D2}";
constexpr const char* kPortalPath = "/portals/147/mobile/";
constexpr Color kPortalTitleColor = Color::FromBytes(2, 43, 45, 255);

/// The look of a provider's link button: the icon of the dialog and the word that names the provider.
struct LinkLook {
    LoginTypes type;
    const char* icon;
    const char* word;
};
// A login type without a row here has no look of its own, and LinkPopup::ShowPopup then leaves the
// icon and title as they were.
constexpr LinkLook kLinkLooks[] = {{LoginTypes::Google, "NewLobby_Option_Google", "login_lobby_07"},
                                   {LoginTypes::FaceBook, "NewLobby_Option_Facebook", "login_lobby_08"}};

/// What the buttons of both providers show for a login type: not linked, linked, not available.
struct LinkButtons {
    LoginTypes type;
    std::array<bool, 3> google, facebook;
};
// Exactly one flag of each triple is true, so a provider never shows two looks at once. An account
// linked to one provider shows the other as not available.
constexpr LinkButtons kLinkButtons[] = {
    {LoginTypes::Guest, {true, false, false}, {true, false, false}},
    {LoginTypes::Google, {false, true, false}, {false, false, true}},
    {LoginTypes::FaceBook, {false, false, true}, {false, true, false}},
    {LoginTypes::None, {false, false, true}, {false, false, true}},
};

/// The support portal's names for the languages; any other is "en".
constexpr std::pair<E_LANGUAGE_MODE, const char*> kPortalLanguages[] = {
    {eLM_KR, "ko"}, {eLM_ZH, "zh-cn"}, {eLM_JA, "ja"}, {eLM_NAN, "zh-tw"}};

Ref<uAuthManager> Auth() {
    return sMGRSystem::Instance()->_sAuthManger();
}

E_LANGUAGE_MODE Language() {
    return sMGRGlobalString::GetCurLangIdx();
}

bool IsGuest() {
    return Auth()->LoginType() == LoginTypes::Guest;
}

void SetConnecting(bool abShow) {
    sMGRSystem::Instance()->SetConnecting(abShow);
}

// Korean gets the "_ko" page and every other language "_en", so "/PrivacyPolicy" becomes
// "/PrivacyPolicy_ko" or "/PrivacyPolicy_en" after the site's address.
void OpenSitePage(std::string_view page) {
    Browser::Open(Format("{0}{1}{2}", Settings::Get("ProductSiteUrl"), page, Language() == eLM_KR ? "_ko" : "_en"));
}

// Japanese gives "ja"; English has no row in the table and takes the fallback.
std::string PortalLanguage(E_LANGUAGE_MODE aLanguage) {
    const auto* known = std::ranges::find(kPortalLanguages, aLanguage, &std::pair<E_LANGUAGE_MODE, const char*>::first);
    return known == std::end(kPortalLanguages) ? "en" : known->second;
}

void ShowLook(std::string_view logPrefix, const Ref<SceneObject>& look, bool abShow) {
    look->SetActive(abShow);
    Debug::Log(Format("{0}{1}", logPrefix, look->Name()));
}

}  // namespace

// Either look may be missing, so each is tested before it is switched.
void uOptionPopup::CustomToggle::Check(bool abCheck) {
    _mbCheck = abCheck;
    if (_ObjOn) _ObjOn->SetActive(_mbCheck);
    if (_ObjOff) _ObjOff->SetActive(!_mbCheck);
}

void uOptionPopup::CustomComboBox::Expand(bool abOpen) const {
    _ObjButton->SetActive(!abOpen);
    _ObjListRoot->SetActive(abOpen);
}

// The type is stored before anything else because OnClick_Confirm_Link_Popup chooses the provider
// by it.
void uOptionPopup::LinkPopup::ShowPopup(LoginTypes aType) {
    PopupType = aType;
    _mRoot->SetActive(true);
    const auto* look = std::ranges::find(kLinkLooks, aType, &LinkLook::type);
    if (look == std::end(kLinkLooks)) return;
    _ImgIcon->SetSpriteName(look->icon);
    _mTitle->SetText(LocalText("login_lobby_01", LocalText(look->word)));
}

void uOptionPopup::NamePopup::Show() const {
    _mRoot->SetActive(true);
    _mInput->SetHint(LocalText("name_change_03"));
}

void uOptionPopup::NamePopup::Close() const {
    _mRoot->SetActive(false);
    _mInput->SetText("");
}

// ClearPacketHandler removes the same pairs of name and method, so a handler added here must be
// added there too.
void uOptionPopup::InitPacketHandler() {
    sMGR_Web::Instance()->AddHandler(OAuthSignReq::kName, {this, &uOptionPopup::Ack_OAUTHSIGN});
    sMGR_Web::Instance()->AddHandler(NickChangeReq::kName, {this, &uOptionPopup::Ack_NICKCHANGE});
}

void uOptionPopup::ClearPacketHandler() {
    sMGR_Web::Instance()->DeleteHandler(OAuthSignReq::kName, {this, &uOptionPopup::Ack_OAUTHSIGN});
    sMGR_Web::Instance()->DeleteHandler(NickChangeReq::kName, {this, &uOptionPopup::Ack_NICKCHANGE});
}

// Also runs when a failed link is acknowledged, so it must be able to start from whatever state
// the last use left behind.
void uOptionPopup::Open() {
    uBasePopup::Open();
    SetLanguageList();
    mComboLanguage.Expand(false);
    mToggleNotice.Check(false);
    mTogglePush.Check(false);
    ShowMainPage();
    mBGMSlider->SetValue(sMGRPlayer::GetBGMVolume());
    mEffectSlider->SetValue(sMGRPlayer::GetEffectVolume());
    SetLinkButtons(Auth()->LoginType());
    ShowNameButton();
    mLabelCsCode->SetText(sMGRPlayer::Instance()->CSCode());
    // A dialog may still be up from an earlier opening, and ShowMainPage alone would leave it over
    // the main page.
    CloseDialogs();
    // The access is checked: a popup set up without tab contents throws here.
    OnClick_Tab(_mTabContents.at(0));
}

void uOptionPopup::OnClick_Close() {
    Close();
    mManager->UpdateUI();
}

// Shared by Open and OnChangeLanguage, so the closed combo's label follows a change made while the
// popup is up.
void uOptionPopup::SetLanguageList() {
    mComboLanguage._LabelLangauge->SetText(LocalText(Format(kLanguageKey, ToInt(Language()) + 1)));
    mKoeanCommunity->SetActive(Language() == eLM_KR);
}

void uOptionPopup::ShowMainPage() {
    _mOptionRoot->SetActive(true);
}

void uOptionPopup::CloseDialogs() {
    mLogoutPopup._mRoot->SetActive(false);
    mLinkPopup._mRoot->SetActive(false);
    mNamePopup.Close();
    mGuestLogoutPopup._mRoot->SetActive(false);
}

// Tabs and contents are parallel lists: content i belongs to tab i, and a content without a tab
// makes the checked access throw.
void uOptionPopup::OnClick_Tab(Ref<SceneObject> aContent) {
    for (size_t i = 0; i < _mTabContents.size(); ++i) {
        const bool selected = _mTabContents[i] == aContent;
        _mTabs.at(i)->SetValue(selected);
        _mTabContents[i]->SetActive(selected);
        if (selected) continue;
        mEngCommunity->SetActive(Language() == eLM_EN);
        mKoeanCommunity->SetActive(Language() == eLM_KR);
        _GridCommunity->Reposition();
    }
}

// The player keeps the value, from which Open sets the slider again, and the sound manager applies
// it at once.
void uOptionPopup::OnChange_BGM(float afVolume) {
    sMGRPlayer::SetBGMVolume(afVolume);
    sMGRGameSound::Instance()->SetBGMVolume(afVolume);
}

void uOptionPopup::OnChange_EFFECT(float afVolume) {
    sMGRPlayer::SetBEffectVolume(afVolume);
    sMGRGameSound::Instance()->SetEffectVolume(afVolume);
}

void uOptionPopup::OnClick_Language() {
    // The list is expanded first because its rows are built when it is first shown; before that
    // RowOf finds nothing.
    mComboLanguage.Expand(true);
    // The marker starts on the language shown, before any has been chosen here.
    if (const auto row = mOptionLanguage->RowOf(ToInt(Language()))) {
        // Only the height changes, so the marker keeps its own column and depth.
        Vector3 position = mComboLanguage._ObjectMaker->Position();
        position.y = row->y;
        mComboLanguage._ObjectMaker->SetPosition(position);
    }
}

void uOptionPopup::OnClick_ChildLanguageButton(Rect aRect) {
    // The language travels as a float in the rectangle, which holds such small whole numbers
    // exactly, so the cast restores it.
    const int language = static_cast<int>(aRect.x);
    sMGRGlobalString::ChangeLanguage(E_LANGUAGE_MODE(language));
    sMGRPlayer::SetLangIdx(language);
    Vector3 position = mComboLanguage._ObjectMaker->Position();
    position.y = aRect.y;
    mComboLanguage._ObjectMaker->SetPosition(position);
    mComboLanguage.Expand(false);
}

// A type without a row in kLinkButtons leaves the buttons as they are.
void uOptionPopup::SetLinkButtons(LoginTypes aType) {
    Debug::Log(Format("SetLinkButtons : {0}", aType));
    const auto* shown = std::ranges::find(kLinkButtons, aType, &LinkButtons::type);
    if (shown == std::end(kLinkButtons)) return;
    // The mUnLink objects are the look of a provider that is not linked yet, and the mLink objects
    // that of a linked one; the indices follow the order of the flags in LinkButtons.
    ShowLook("mUnLinkGoogle : ", mUnLinkGoogle, shown->google[0]);
    ShowLook("mUnLinkFacebook : ", mUnLinkFacebook, shown->facebook[0]);
    ShowLook("mLinkGoogle : ", mLinkGoogle, shown->google[1]);
    ShowLook("mLinkFacebook : ", mLinkFacebook, shown->facebook[1]);
    mDisableLinkGoogle->SetActive(shown->google[2]);
    mDisableLinkFacebook->SetActive(shown->facebook[2]);
}

void uOptionPopup::SetLinkButtons_Guset() {
    SetLinkButtons(LoginTypes::Guest);
}

void uOptionPopup::SetLinkButtons_Google() {
    SetLinkButtons(LoginTypes::Google);
}

void uOptionPopup::SetLinkButtons_FaceBook() {
    SetLinkButtons(LoginTypes::FaceBook);
}

void uOptionPopup::SetLinkButtons_None() {
    SetLinkButtons(LoginTypes::None);
}

void uOptionPopup::OnClick_Link_Google() {
    mLinkPopup.ShowPopup(LoginTypes::Google);
    _mOptionRoot->SetActive(false);
}

void uOptionPopup::OnClick_Link_Facebook() {
    mLinkPopup.ShowPopup(LoginTypes::FaceBook);
    _mOptionRoot->SetActive(false);
}

void uOptionPopup::OnClick_Close_Link_Popup() {
    ShowMainPage();
    mLinkPopup._mRoot->SetActive(false);
}

// Closing only hides the dialog, so PopupType is still valid afterwards. The connecting state
// stays on until CoLinkResult reports an error or Ack_OAUTHSIGN arrives. Any type but the two
// providers starts nothing.
void uOptionPopup::OnClick_Confirm_Link_Popup() {
    OnClick_Close_Link_Popup();
    const ::Callback<void(AuthError)> onResult = {this, &uOptionPopup::OnCompleteLinkFireBase};
    if (mLinkPopup.PopupType == LoginTypes::Google) {
        SetConnecting(true);
        Auth()->LinkGoogle(onResult);
    } else if (mLinkPopup.PopupType == LoginTypes::FaceBook) {
        SetConnecting(true);
        Auth()->LinkFacebook(onResult);
    }
}

void uOptionPopup::OnCompleteLinkFireBase(AuthError aCode) {
    // On the system's object, which outlives the popup's being closed meanwhile.
    sMGRSystem::Instance()->StartRoutine(CoLinkResult(aCode));
}

// The code is taken by value, so it lives in the coroutine's own frame across the wait for the
// next frame.
Routine uOptionPopup::CoLinkResult(AuthError aCode) {
    co_await NextFrame();
    if (aCode == AuthError::None) {
        // The platform's link is only half of the work: the server must be told as well, so the
        // connecting state is left on for Ack_OAUTHSIGN to clear.
        sMGR_Web::Instance()->request_OAUTHSIGN();
        co_return;
    }
    SetConnecting(false);
    // When the error box returns true the popup closes, and OptionErrorCallBack opens it again
    // once the player answers OK.
    if (ShowLinkErrorBox(aCode, {this, &uOptionPopup::OptionErrorCallBack})) Close();
}

void uOptionPopup::OptionErrorCallBack(E_POPUP_RESULT aResult) {
    if (aResult != E_POPUP_RESULT::ePR_OK) return;
    // Signing out of the platform comes before Open, which reads the login type to set the link
    // buttons.
    Auth()->SignOutPlatform();
    Open();
}

// The reply's body is ignored; the buttons follow the login type that the auth manager holds by
// now.
void uOptionPopup::Ack_OAUTHSIGN(const std::string&) {
    Debug::Log("Ack_OAUTHSIGN");
    SetConnecting(false);
    Debug::Log(Format("loginType : {0}", Auth()->LoginType()));
    SetLinkButtons(Auth()->LoginType());
}

void uOptionPopup::OnClick_LogOut() {
    _mOptionRoot->SetActive(false);
    mLogoutPopup._mRoot->SetActive(true);
    // A guest gets a text of its own, and confirming leads to a second question instead of signing
    // out.
    mLogoutPopup._LabelDesc->SetText(LocalText(IsGuest() ? "login_lobby_05" : "login_lobby_06"));
}

void uOptionPopup::OnClick_Cancel_LogOut_Popup() {
    ShowMainPage();
    mLogoutPopup._mRoot->SetActive(false);
}

// A linked account signs out at once. A guest only moves on to the second dialog, whose
// confirmation calls SignOut.
void uOptionPopup::OnClick_Confirm_LogOut_Popup() {
    if (!IsGuest()) return SignOut();
    mLogoutPopup._mRoot->SetActive(false);
    _mOptionRoot->SetActive(false);
    mGuestLogoutPopup._mRoot->SetActive(true);
}

void uOptionPopup::OnClick_Cancel_Guest_LogOut_Popup() {
    ShowMainPage();
    mGuestLogoutPopup._mRoot->SetActive(false);
}

// The session ends before the title scene is requested, so the title doesn't start with the old
// login.
void uOptionPopup::SignOut() {
    Close();
    Auth()->SignOut();
    sMGRSystem::Instance()->ChangeScene(sMGRSystem::GetTitleSceneName());
}

// The change button is offered up to a count of 0; from 1 on, its disabled look takes its place.
void uOptionPopup::ShowNameButton() {
    const int changes = sMGRPlayer::Instance()->NickChangedCnt();
    mObjChangeNickName->SetActive(changes <= 0);
    mObjDisbaleChangeNickName->SetActive(changes > 0);
}

// A guest gets a message and stays on the main page. The badge goes away in both cases, since the
// player has now seen the feature.
void uOptionPopup::OnClick_ChangeName() {
    if (IsGuest()) {
        mManager->ShowErrorMessage(kGuestRename);
    } else {
        mNamePopup.Show();
        _mOptionRoot->SetActive(false);
    }
    sMGRPlayer::Instance()->HideBadge(BADGE_TYPE::OPTION_CHANGE_NAME);
    UpdateBadge();
}

void uOptionPopup::OnClick_ChangeName_Cancel() {
    ShowMainPage();
    mNamePopup.Close();
}

// The name is a copy of its own, so it survives the emptying of the input field by
// NamePopup::Close.
void uOptionPopup::OnClick_ChangeName_Confirm(std::string aName) {
    ShowMainPage();
    mNamePopup.Close();
    // The empty name is refused first because Validate lets it pass. The ban tables are asked only
    // about a name whose characters are allowed.
    const bool allowed = !aName.empty() && uNickNameValidate::Validate(aName, ToInt(Language())) &&
                         StaticTable::Instance()->IsAvailableName(aName);
    if (!allowed) return mManager->ShowErrorMessage(kNickRefused);
    SetConnecting(true);
    sMGR_Web::Instance()->request_NICKCHANGE(aName);
}

void uOptionPopup::Ack_NICKCHANGE(const std::string& astrJson) {
    // Cleared before the reply is parsed, so that an unreadable one can't leave the connecting
    // state on.
    SetConnecting(false);
    const auto ack = uJsonParser::Deserialize<NickChangeAck>(astrJson);
    // An unreadable reply changes neither the name nor the count.
    if (!ack) return;
    const auto player = sMGRPlayer::Instance();
    const std::string nick = OrEmpty(ack->nick);
    player->SetNickName(nick);
    // Counted here, before ShowNameButton and the badge read it. From 0 it becomes 1, which
    // disables the button and sets the badge to 0; from -1 it becomes 0, which keeps the button
    // and sets the badge to 1.
    player->SetNickChangedCnt(player->NickChangedCnt() + 1);
    Preferences::SetString(kNickNameKey, nick);
    ShowNameButton();
    player->SetBadgeCnt(BADGE_TYPE::OPTION_CHANGE_NAME, player->NickChangedCnt() <= 0 ? 1 : 0);
    UpdateBadge();
    mManager->ChangedNickName();
}

void uOptionPopup::OnClick_Copy_CSCode() {
    Clipboard::SetText(sMGRPlayer::Instance()->CSCode());
    sMGRSystem::Instance()->ShowLobbyMessage(LocalText("etc_option_csclipsuccess"));
}

void uOptionPopup::OnClick_Conditions() {
    OpenSitePage("/TermsOfService");
}

void uOptionPopup::OnClick_PrivacyPolicy() {
    OpenSitePage("/PrivacyPolicy");
}

void uOptionPopup::OnClick_Global_Community() {
    Browser::Open(Settings::Get("CommunityGlobalUrl"));
}

void uOptionPopup::OnClick_Korean_Community() {
    Browser::Open(Settings::Get("CommunityKoreanUrl"));
}

void uOptionPopup::OnClick_Eng_Community() {
    Browser::Open(Settings::Get("CommunityEnglishUrl"));
}

void uOptionPopup::OnClick_Discord_Community() {
    Browser::Open(Settings::Get("CommunityChatUrl"));
}

void uOptionPopup::OnClick_CustomerCenter() {
    const std::string page = Settings::Get("SupportPortalHost") + kPortalPath;
    const PlatformKind platform = Device::Platform();
    // Platforms other than Android and iOS get the plain page in the browser, without the player's
    // details.
    if (platform != PlatformKind::Android && platform != PlatformKind::IOS) return Browser::Open(page);

    Debug::Log("OnClick_CustomerCenter");
    const E_LANGUAGE_MODE language = Language();
    SupportAppInfo info{.userName = sMGRPlayer::Instance()->NickName(),
                        .userId = Auth()->UserID(),
                        .applicationLanguage = PortalLanguage(language),
                        .extras = {}};
    Debug::Log(Format("index : {0} language : {1} appInfo.applicationLanguage : {2}", ToInt(language), language,
                      info.applicationLanguage));
    info.extras = {{"access_key", Settings::Get("SupportAccessKey")},
                   {"secret_key", Settings::Get("SupportSecretKey")}};
    SupportPortal::ShowWebView(page, info, true, LocalText("etc_option_service"), kPortalTitleColor,
                               {LocalText("webview_unreachable_title"), LocalText("webview_unreachable_text")});
}

// Languages come out in ascending order, which is also the order of the rows. Mask 13, binary
// 1101, gives 0, 2 and 3 with four buttons but only 0 and 2 with two, as long as these numbers lie
// below eLM_RSV.
std::vector<int32_t> uOptionLanguage::LanguagesOf(int32_t aMask, size_t aButtons) {
    // The reserved column has no texts of its own, so the languages end before it.
    constexpr int kLanguages = ToInt(eLM_RSV);
    std::vector<int32_t> languages;
    for (int32_t bit = 0; bit < kLanguages && languages.size() < aButtons; ++bit) {
        // The shift binds tighter than the bitwise and. The cast makes it a shift of an unsigned
        // value, so a mask with its top bit set brings in zeros.
        if ((static_cast<uint32_t>(aMask) >> bit & 1) != 0) languages.push_back(bit);
    }
    return languages;
}

void uOptionLanguage::OnEnable() {
    if (!mbBuilt) Build();
}

// Keeps button i and mLangCodes[i] on the same language, which RowOf and OnClick_LanguageButton
// rely on. Buttons left over stay hidden.
void uOptionLanguage::Build() {
    mbBuilt = true;
    for (const auto& button : _Buttons) button->SetActive(false);
    mIdx = 0;
    mLangCodes.clear();
    const int32_t mask = StaticTable::Instance()->GetGameValue_Int("trans_language_display");
    for (const int32_t language : LanguagesOf(mask, _Buttons.size())) {
        const std::string key = Format(kLanguageKey, language + 1);
        Debug::Log(key);
        // In range, because LanguagesOf returns no more languages than there are buttons.
        const auto& button = _Buttons[mIdx];
        button->SetActive(true);
        const auto localiser = button->GetComponentInChildren<uGSKEY_ForLabel>();
        localiser->mGlobalStrKey = key;
        localiser->AutoTranslate();
        mLangCodes.push_back(language);
        ++mIdx;
    }
    const Vector2 size = _BackImg->size;
    // mIdx is now the number of rows: five of them make the background 5 * 60 + 40 = 340 high,
    // with its width kept.
    _BackImg->size = {size.x, mIdx * kRowHeight + kListPadding};
}

// Before Build has run the list of codes is empty, so the answer is none.
std::optional<Rect> uOptionLanguage::RowOf(int32_t aLanguage) const {
    const auto found = std::ranges::find(mLangCodes, aLanguage);
    if (found == mLangCodes.end()) return std::nullopt;
    const auto& button = _Buttons[found - mLangCodes.begin()];
    return Rect{static_cast<float>(aLanguage), button->Position().y};
}

void uOptionLanguage::OnClick_LanguageButton(Ref<SceneObject> aButton) {
    const auto found = std::ranges::find(_Buttons, aButton);
    const auto index = found - _Buttons.begin();
    // An unknown button gives the index one past the last button. The codes are never more than
    // the buttons, so this test catches that case as well as a button without a language.
    if (index >= std::ssize(mLangCodes)) return;
    const int32_t language = mLangCodes[index];
    Debug::Log(Format("{0}", language));
    if (const auto popup = Object()->GetComponentInParents<uOptionPopup>())
        popup->OnClick_ChildLanguageButton(Rect{static_cast<float>(language), aButton->Position().y});
}
