/*
 * Shows web pages in a popup, either one notice or a row of banners. Both Init methods open the
 * popup and prepare the web view before loading the first page. OnClick_Cancel drives the rest: it
 * quits the game under a notice, and otherwise takes the next banner from mReserveBannerList or
 * closes when none is left. The address of the page on view also serves as the key under which a
 * banner is hidden for the day.
 */
#include "events/banners/web_view_popup.h"

#include "account/player_manager.h"
#include "frame/strings/local_text.h"
#include "platform/app/app.h"
#include "platform/app/device.h"
#include "platform/render/screen.h"
#include "platform/scene/registry.h"
#include "platform/services/browser.h"
#include "platform/services/web_view.h"
#include "platform/ui/toggle.h"

REGISTER_COMPONENT(uWebViewPopup);

namespace {

constexpr float kTransitionSeconds = 0.4f;

/// The stored form has no leading zeros.
std::string TodayMark() {
    // Local time, so a hidden banner comes back when the day changes on the player's device.
    const DateTime now = Clock::LocalNow();
    return Format("{0}{1}{2}", now.Year(), now.Month(), now.Day());
}

}  // namespace

void uWebViewPopup::Init_Notice(const std::vector<Banner>& aBannerList, ResultCallback aCallback) {
    Open();
    PrepareWebView();
    mCallback = std::move(aCallback);
    meWebViewType = E_WEBVIEW_TYPE::eWT_NOTICE;
    CustomToggle->SetActive(false);
    // The list must not be empty, as at() throws on an empty one.
    SetDetail(aBannerList.at(0).href);
    SetShortCut(false);
    ShowWebView(aBannerList.at(0).url);
}

void uWebViewPopup::Init_Banner(const std::vector<Banner>& aBannerList, ResultCallback aCallback,
                                ::Callback<void(int, int, int)> aShortCut) {
    Open();
    PrepareWebView();
    mCallback = std::move(aCallback);
    mShortCut = std::move(aShortCut);
    meWebViewType = E_WEBVIEW_TYPE::eWT_BANNER;
    CustomToggle->SetActive(true);
    _set_banner_info(aBannerList.at(0));
    // Of three banners the first is on view and two wait here. Starting at begin() + 1 is valid
    // because at(0) above has already thrown for an empty list.
    mReserveBannerList.insert(mReserveBannerList.end(), aBannerList.begin() + 1, aBannerList.end());
}

void uWebViewPopup::CheckEventBannerOnce(std::vector<Banner>& aBannerList) {
    // This may leave the list empty, which Init_Banner cannot take, so the caller has to check in
    // between.
    std::erase_if(aBannerList, [today = TodayMark()](const Banner& banner) {
        return sMGRPlayer::GetEventBanner(banner.url) == today;
    });
}

void uWebViewPopup::PrepareWebView() {
    // An existing view is kept along with its callbacks; Close empties the reference, and the next
    // call builds a new one.
    if (mWebView) return;
    mWebView = GetComponent<WebView>();
    mWebView->SetShowSpinnerWhileLoading(true);
    mWebView->SetUnreachablePage({LocalText("webview_unreachable_title"), LocalText("webview_unreachable_text")});
    // Scales the strip from layout units to pixels. With a content height of 1080, an edge of 108
    // and a screen 2160 high, the page gets 2160 - 108 * 2160 / 1080 = 1944. Multiplying first
    // keeps the integer division from dropping the fraction too early.
    const int height = Screen::Height() - iBottomEdge * Screen::Height() / iContentHeight;
    mWebView->SetFrame({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(height)});
    mWebView->onPageFinished = {this, &uWebViewPopup::OnPageFinished};
    mWebView->onPageError = {this, &uWebViewPopup::OnPageErrorReceived};
    mWebView->onMessage = {this, &uWebViewPopup::OnMessageReceived};
    mWebView->onKeyCode = {this, &uWebViewPopup::OnKeyCodeReceived};
}

void uWebViewPopup::_set_banner_info(const Banner& aBanner) {
    SetDetail(aBanner.href);
    ShowWebView(aBanner.url);
    mUIShortCut = {aBanner.uiidx, aBanner.uitab, aBanner.uiopt};
    SetShortCut(aBanner.uiidx != 0);
}

void uWebViewPopup::SetDetail(std::string astrUrl) {
    mDetailUrl = std::move(astrUrl);
    ObjDetailButton->SetActive(!mDetailUrl.empty());
}

void uWebViewPopup::SetShortCut(bool abVisible) {
    ObjShortCutButton->SetActive(abVisible);
}

void uWebViewPopup::ShowWebView(std::string astrUrl) {
    mCurUrl = std::move(astrUrl);
    mWebView->Load(mCurUrl);
    mWebView->Show(kTransitionSeconds);
}

void uWebViewPopup::Close(E_POPUP_RESULT aResult) {
    // The member is emptied first, so a second Close finds no view and does not destroy it twice.
    if (const Ref<WebView> view = std::exchange(mWebView, {})) {
        view->Hide(kTransitionSeconds);
        view->ClearCache();
        view->DestroyComponent();
    }
    Callback(aResult);
}

void uWebViewPopup::OnClick_Cancel() {
    if (meWebViewType == E_WEBVIEW_TYPE::eWT_NOTICE) return App::Quit();
    // Saves today's mark under the address still on view, before the next banner replaces mCurUrl.
    // The toggle is then cleared so that the choice does not carry over.
    if (CustomToggle->Value()) {
        sMGRPlayer::SetEventBanner(mCurUrl, TodayMark());
        CustomToggle->SetValue(false);
    }
    if (mReserveBannerList.empty()) return Close(E_POPUP_RESULT::ePR_OK);
    // A copy, since pop_front destroys the element that a reference would point to.
    const Banner next = mReserveBannerList.front();
    mReserveBannerList.pop_front();
    _set_banner_info(next);
}

void uWebViewPopup::OnClick_Toggle() {
    CustomToggle->SetValue(!CustomToggle->Value());
    // Ticking the box acts at once: the banner is marked for today and the next one appears, or
    // the popup closes.
    OnClick_Cancel();
}

void uWebViewPopup::OnClick_Detail() {
    if (mDetailUrl.empty()) return;
    const bool whole = Contains(mDetailUrl, "https://") || mDetailUrl.starts_with("http://");
    Browser::Open(whole ? mDetailUrl : "https://" + mDetailUrl);
}

void uWebViewPopup::OnClick_ShortCut() {
    mShortCut(mUIShortCut[0], mUIShortCut[1], mUIShortCut[2]);
    // Banners still waiting are not shown, and ePR_NONE lets the callback tell this from the
    // ePR_OK of a row viewed to its end.
    Close(E_POPUP_RESULT::ePR_NONE);
}

void uWebViewPopup::OnPageFinished(int aiStatusCode) {
    Debug::Log(Format("WebViewControl::OnPageFinished // {0}", aiStatusCode));
}

void uWebViewPopup::OnPageErrorReceived(const std::string& astrMessage) {
    Debug::LogWarning("WebViewControl::OnPageErrorReceived // " + astrMessage);
}

void uWebViewPopup::OnMessageReceived(const std::string& astrPath) {
    Browser::Open("https://" + astrPath);
}

void uWebViewPopup::OnKeyCodeReceived(int aiKeyCode) {
    Debug::Log(Format("WebViewControl::OnKeyCodeReceived // {0}", aiKeyCode));
    // The back key takes the same path as the cancel button, so under a notice it quits the game.
    if (aiKeyCode == WebView::kBackKeyCode) OnClick_Cancel();
}
