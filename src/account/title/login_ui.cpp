/*
 * Shows the title's login steps one at a time and hands the player's answers to the manager. Each
 * step is a LoginStep with its own root object; the Show methods close every step, open the wanted
 * one and, for most of them, open the config step beside it. Button handlers either move between
 * steps here or call mManager, which decides what comes next. The conditions step also keeps its
 * start and agree buttons in line with its toggles, and its two long texts are filled a frame
 * later by a routine.
 */
#include "account/title/login_ui.h"

#include "account/auth/auth_manager.h"
#include "account/player_manager.h"
#include "data/static_table.h"
#include "frame/strings/global_string.h"
#include "frame/widgets/ui_util.h"
#include "net/cdn/build_version.h"
#include "net/cdn/connecting_info.h"
#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "platform/scene/registry.h"
#include "platform/services/browser.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

REGISTER_COMPONENT(uLoginUI);

namespace {

constexpr int kServerNameRepeats = 6;

// Every language other than Korean counts as English here, both for the site pages and for the
// terms table.
bool IsKorean() {
    return sMGRGlobalString::GetCurLangIdx() == E_LANGUAGE_MODE::eLM_KR;
}

// The page needs its own leading slash. In Korean, "/TermsOfService" becomes the site address
// followed by "/TermsOfService_ko"; in any other language the ending is "_en".
void OpenSitePage(std::string_view page) {
    Browser::Open(Format("{0}{1}{2}", Settings::Get("ProductSiteUrl"), page, IsKorean() ? "_ko" : "_en"));
}

/// Keeps at most two empty lines in a row.
void AddLine(std::vector<std::string>& lines, const std::string& line) {
    const size_t count = lines.size();
    // With the lines "a", "", "" a further "" is dropped, while "b" is still added. The test of
    // count comes first because the two look-backs would index out of range on a shorter list.
    if (line.empty() && count >= 2 && lines[count - 1].empty() && lines[count - 2].empty()) return;
    lines.push_back(line);
}

// Expects one label below the view and replaces its whole text. The position is reset after the
// text is set, so the reset works on the new content.
void ShowLines(ScrollView& view, const std::vector<std::string>& lines) {
    view.Object()->GetComponentInChildren<Label>()->SetText(Join(lines, "\n"));
    view.ResetPosition();
}

}  // namespace

void uLoginUI::DownLoadPoup::SetTitle(std::string_view aValue) {
    mTitle->SetText(LocalText("login_front_01", aValue));
}

void uLoginUI::DownLoading::SetFileCnt(int aCurrent, int aCount) {
    mLabel->SetText(Format("{0} / {1}", aCurrent, aCount));
}

void uLoginUI::DownLoading::SetGauge(float aValue) {
    mProgress->SetValue(aValue);
}

// Uses the same label as SetFileCnt, so a file count set afterwards would replace this text. A
// gauge value of 1 is full.
void uLoginUI::DownLoading::SetComplete() {
    mLabel->SetText(LocalText("에셋완료"));
    SetGauge(1);
}

// Opens the root first and then loads the stored answers through SetAgree, so the start and agree
// buttons also match them from the outset.
void uLoginUI::Conditions::Open() {
    LoginStep::Open();
    for (int i = 0; i < std::ssize(mToggles); ++i) SetAgree(i, sMGRPlayer::GetConditions_Agree(i));
}

// A value above 0 means agreed, so both stored numbers and plain bools fit. After each change
// exactly one of mObjStart and mObjAgree is active, depending on the two required toggles. An
// index outside mToggles throws.
void uLoginUI::Conditions::SetAgree(int aIndex, int aValue) {
    mToggles.at(aIndex)->SetValue(aValue > 0);
    mObjStart->SetActive(IsRequiredAgreed());
    mObjAgree->SetActive(!IsRequiredAgreed());
}

void uLoginUI::Conditions::ToggleAgree(const Ref<Toggle>& aToggle) {
    int index = 0;
    for (int i = 0; i < std::ssize(mToggles); ++i) {
        if (mToggles[i] == aToggle) index = i;
    }
    // Flips the toggle through SetAgree rather than directly, so that the two buttons are updated
    // with it.
    SetAgree(index, !mToggles.at(index)->Value());
}

void uLoginUI::Conditions::ToggleAll() {
    // Worked out once, before the loop changes the toggles. Asked again on each pass from off,
    // off, off, it would turn the first two on, find the required ones agreed and then leave the
    // third off. As it is, on, off, off becomes all on, and on, on, off becomes all off.
    const bool agree = !IsRequiredAgreed();
    for (int i = 0; i < std::ssize(mToggles); ++i) SetAgree(i, agree);
}

// Only the first two toggles count, so mToggles must hold at least two and their order matters.
bool uLoginUI::Conditions::IsRequiredAgreed() const {
    return mToggles.at(0)->Value() && mToggles.at(1)->Value();
}

void uLoginUI::BlockPopup::SetTitle(double aSecondsLeft) {
    mTitle->SetText(LocalText("login_front_15", uUIUtil::GetTimeText(aSecondsLeft)));
}

// The screen starts hidden, with no step open. ShowOnly is what makes it active again.
void uLoginUI::OnCreate() {
    uDummyBaseUI::OnCreate();
    SetActive(false);
    AllClose();
}

// Closes the steps but leaves the screen object itself active. A new step has to join this list,
// or it would stay open beside the next one.
void uLoginUI::AllClose() {
    for (LoginStep* step :
         std::initializer_list<LoginStep*>{&mDownloadPopup, &mDownLoading, &mDownLoadComplete, &mConditions,
                                           &mSelectLoginType, &mObjConfig, &mAlertGuest, &mBlockPopup}) {
        step->Close();
    }
}

// The closing has to come before the opening, since AllClose would shut aStep as well.
void uLoginUI::ShowOnly(LoginStep& aStep) {
    SetActive(true);
    AllClose();
    aStep.Open();
}

void uLoginUI::ShowWithConfig(LoginStep& aStep) {
    ShowOnly(aStep);
    // Opened last, because ShowOnly has just closed the config step along with the others.
    mObjConfig.Open();
}

void uLoginUI::ShowDownLoadPopup(int aMegabytes) {
    ShowWithConfig(mDownloadPopup);
    mDownloadPopup.SetTitle(Format("{0} MB", aMegabytes));
}

void uLoginUI::ShowDownLoading() {
    ShowOnly(mDownLoading);
}

// Does not activate the screen itself; it relies on ShowDownLoading having done so before.
void uLoginUI::SetDownloadComplete() {
    AllClose();
    mDownLoadComplete.Open();
}

void uLoginUI::ShowLoginType() {
    ShowWithConfig(mSelectLoginType);
}

void uLoginUI::ShowConditionsPopup() {
    ShowWithConfig(mConditions);
    StartRoutine(_gen_tod());
}

void uLoginUI::ShowBlockPopup(DateTime aBlockEnd) {
    ShowWithConfig(mBlockPopup);
    // The time left is taken once, against the local clock, when the popup opens. This class does
    // not refresh it afterwards.
    mBlockPopup.SetTitle(aBlockEnd - Clock::LocalNow());
}

// The server name comes from sConnectingInfo, and the argument is not used. Without a full version
// the label reads just "ver".
void uLoginUI::UpdateLabel(E_START_SERVER_TYPE) {
    const std::string& server = sConnectingInfo::mServerName;
    mObjConfig.mVersion->SetText("ver" + sBuildVersion::GetFullVersion().value_or(""));
    mObjConfig.mServer->SetText(server);

    // Compared letter for letter, so a server with any other name counts as a development one and
    // gets the extra label, with its name repeated six times.
    const bool isPublic = server == "Server : LIVE" || server == "Server : iOS review";
    mObjConfig.DevLabel->SetActive(!isPublic);
    if (!isPublic) mObjConfig.DevLabel->SetText(Join(std::vector(kServerNameRepeats, server), "    "));
}

Routine uLoginUI::_gen_tod() {
    // Lets a frame pass before the texts are built, by which time ShowConditionsPopup has opened
    // the step.
    co_await NextFrame();
    std::vector<std::string> terms, privacy;
    // Each row gives one line to both texts. Where a row has text in one column only, the other
    // text gets an empty line, and AddLine keeps long runs of those down to two.
    for (const uTOSTemplate& row : StaticTable::Instance()->CheckCreated<uTOSTemplate>()) {
        AddLine(terms, IsKorean() ? row.ms_str_ko : row.ms_str_en);
        AddLine(privacy, IsKorean() ? row.ms_str2_ko : row.ms_str2_en);
    }
    ShowLines(*TOS.at(0), terms);
    ShowLines(*TOS.at(1), privacy);
}

void uLoginUI::OnClick_DownLoad() {
    if (mManager) mManager->PushedDownLoadData();
}

void uLoginUI::OnClick_DownLoadCancel() {
    if (mManager) mManager->PushedQuit();
}

// Without a manager nothing happens and the step stays open. The step closes after the manager has
// been told; uTitleScene shows the choice again after a failed sign-in no earlier than the next
// frame, so this Close cannot hide it.
void uLoginUI::PushLogin(LoginTypes aType, LoginStep& aFromStep) {
    if (!mManager) return;
    mManager->PushedLogin(aType);
    aFromStep.Close();
}

void uLoginUI::OnClick_Google() {
    PushLogin(LoginTypes::Google, mSelectLoginType);
}

void uLoginUI::OnClick_Facebook() {
    PushLogin(LoginTypes::FaceBook, mSelectLoginType);
}

// Does not sign in yet. The guest warning takes the place of the choice, and the config step stays
// open as AllClose is not used.
void uLoginUI::OnClick_Guest() {
    mAlertGuest.Open();
    mSelectLoginType.Close();
}

void uLoginUI::OnClick_Confirm_Guest() {
    PushLogin(LoginTypes::Guest, mAlertGuest);
}

void uLoginUI::OnClick_Cancel_Guest() {
    mSelectLoginType.Open();
    mAlertGuest.Close();
}

void uLoginUI::OnClick_Show_Conditions() {
    if (mManager) mManager->ShowDetailCondition();
}

void uLoginUI::OnClick_Conditions_Cancel() {
    if (mManager) mManager->PushedQuit();
}

// Writes true without reading the toggles, because the start button is active only while both
// required ones are on. The stored answers let the CONDITIONS step of uTitleScene pass without a
// popup.
void uLoginUI::OnClick_Conditions_Start() {
    if (!mManager) return;
    sMGRPlayer::SetConditions_Agree(0, true);
    sMGRPlayer::SetConditions_Agree(1, true);
    // Must come before ConfirmConditions, which goes on to the bundle check and may open the
    // download popup. Closing afterwards could hide that popup.
    AllClose();
    mManager->ConfirmConditions();
}

void uLoginUI::OnClick_Detail1() {
    OpenSitePage("/TermsOfService");
}

void uLoginUI::OnClick_Detail2() {
    OpenSitePage("/PrivacyPolicy");
}

void uLoginUI::OnClick_Block() {
    if (mManager) mManager->ConfirmBlock();
}
