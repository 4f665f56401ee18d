// The customer-support portal's SDK, which opens a web view of its own over the game. Locally that view is the
// built-in template "services/prSupportPortal": a title bar and a close button over a `WebView`.
#pragma once

#include "platform/scene/component.h"

class Label;
class Sprite;
class WebView;
struct WebPage;

/// Who asks, in the portal's terms.
struct SupportAppInfo {
    std::string userName, userId;
    /// Such as "ko", "zh-cn" or "en".
    std::string applicationLanguage;
    /// Keys and the like, which the portal alone reads: they go as request headers, and never into the address or a
    /// log.
    std::vector<std::pair<std::string, std::string>> extras;
};

class SupportPortal : public Component {
public:
    static constexpr const char* kTemplate = "services/prSupportPortal";

    /// Opens a view of the portal's page, which learns the user and the language from the address. When the page
    /// cannot be fetched the view shows `unreachable`. Empty, and logged, when the view cannot be made.
    static Ref<SupportPortal> ShowWebView(const std::string& url, const SupportAppInfo& info, bool showTitleBar,
                                          std::string_view title, Color titleColor, WebPage unreachable);
    /// The address with the user's name, id and language as its query.
    static std::string PageAddress(const std::string& url, const SupportAppInfo& info);

    void OnClick_Close();

private:
    /// The portal's view closes on the back key, as the close button does.
    void OnKeyCode(int code);

    Ref<SceneObject> titleBar;
    Ref<Sprite> titleBack;
    Ref<Label> titleLabel;
    Ref<WebView> view;

    FIELDS(titleBar, titleBack, titleLabel, view);
    HANDLERS(OnClick_Close);
};
