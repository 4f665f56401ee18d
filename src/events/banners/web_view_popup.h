// Shows a notice that ends the game, or banner pages one after another.
#pragma once

#include <deque>

#include "events/banners/banner_list.h"
#include "frame/popup/base_popup.h"

class Toggle;
class WebView;

class uWebViewPopup : public uBasePopup {
public:
    static constexpr const char* kTemplate = "prefabUI/Popup/prPopup_WebView";
    NESTED_ENUM(E_WEBVIEW_TYPE, eWT_NONE, eWT_NOTICE, eWT_BANNER);

    /// Shows the first banner. Closing it quits the game.
    void Init_Notice(const std::vector<Banner>& aBannerList, ResultCallback aCallback);
    void Init_Banner(const std::vector<Banner>& aBannerList, ResultCallback aCallback,
                     ::Callback<void(int, int, int)> aShortCut);
    /// Removes the banners that were hidden for today.
    static void CheckEventBannerOnce(std::vector<Banner>& aBannerList);

    void SetDetail(std::string astrUrl);
    void SetShortCut(bool abVisible);
    void ShowWebView(std::string astrUrl);
    using uBasePopup::Close;
    void Close(E_POPUP_RESULT aResult);

    void OnClick_Cancel() override;
    void OnClick_Toggle();
    void OnClick_Detail();
    void OnClick_ShortCut();

    void OnStart() override {}
    bool UseBlur() const override { return false; }
    bool OneTimePopup() const override { return true; }

private:
    void PrepareWebView();
    void _set_banner_info(const Banner& aBanner);
    void OnPageFinished(int aiStatusCode);
    void OnPageErrorReceived(const std::string& astrMessage);
    void OnMessageReceived(const std::string& astrPath);
    void OnKeyCodeReceived(int aiKeyCode);

    Ref<Toggle> CustomToggle;
    Ref<SceneObject> ObjDetailButton, ObjShortCutButton;
    int iContentHeight = 1080;
    /// The strip at the bottom that the page leaves to the buttons.
    int iBottomEdge = 0;
    FIELDS(CustomToggle, ObjDetailButton, ObjShortCutButton, iContentHeight, iBottomEdge);
    HANDLERS(OnClick_Toggle, OnClick_Detail, OnClick_ShortCut);

    Ref<WebView> mWebView;
    std::string mDetailUrl, mCurUrl;
    std::array<int, 3> mUIShortCut = {};
    std::deque<Banner> mReserveBannerList;
    E_WEBVIEW_TYPE meWebViewType = E_WEBVIEW_TYPE::eWT_NONE;
};
