// An embedded web view. This local one fetches a page and shows its title and its text in two labels.
#pragma once

#include "platform/io/http_request.h"
#include "platform/scene/component.h"

class Label;
class Panel;

/// What the local view can show of an HTML page.
struct WebPage {
    std::string title, text;

    static WebPage FromHtml(std::string_view html);
};

class WebView : public Component {
public:
    /// A navigation to an address that begins so is a message to the application.
    static constexpr std::string_view kMessageScheme = "webview://";
    /// The system's back key, by its Android code.
    static constexpr int kBackKeyCode = 4;

    /// Hands the back key to the newest view on screen: a view lies over the game, so it answers the key before
    /// anything of the game does. False when no view is on screen.
    static bool TakeBackKey();

    /// Replaces a load that is under way. The headers go with the request, and not with the address into the log.
    void Load(const std::string& url, HttpHeaders headers = {});
    void Show(float seconds);
    void Hide(float seconds);
    /// In screen pixels from the top left. The page is centred in it.
    void SetFrame(Rect frame);
    void SetShowSpinnerWhileLoading(bool show) { mShowSpinner = show; }
    /// What the view shows when a page cannot be fetched, in the application's words: the transport's own message
    /// is only for the log and `onPageError`.
    void SetUnreachablePage(WebPage page) { mUnreachable = std::move(page); }
    void ClearCache() { mCache.clear(); }
    /// A key that the system hands to the view, by its Android code.
    void PressKey(int code) const { onKeyCode(code); }

    void OnDestroy() override;

    Callback<void(int status)> onPageFinished;
    Callback<void(const std::string& message)> onPageError;
    Callback<void(const std::string& path)> onMessage;
    Callback<void(int code)> onKeyCode;

private:
    Routine CoLoad(std::string url, HttpHeaders headers);
    void Present(const WebPage& content) const;

    Ref<Panel> page;
    Ref<Label> title, text;
    Ref<SceneObject> spinner;
    FIELDS(page, title, text, spinner);

    RoutineHandle mLoading;
    std::vector<std::pair<std::string, WebPage>> mCache;
    WebPage mUnreachable;
    bool mShowSpinner = false;
    bool mHidden = false;
};
