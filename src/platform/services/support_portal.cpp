/*
 * Opens the support page in a web view made from a template. ShowWebView dresses the title bar,
 * puts the user's details into the address through PageAddress and passes the extras to the view
 * as headers only. The back key and the close button both end in OnClick_Close, which destroys the
 * portal's object.
 */
#include "platform/services/support_portal.h"

#include "platform/core/engine_log.h"
#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/scene/templates.h"
#include "platform/services/web_view.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(SupportPortal);

namespace {

/// Percent-encodes all but the unreserved characters of RFC 3986.
std::string EncodeQueryValue(std::string_view text) {
    constexpr std::string_view kUnreserved = "-._~";
    const auto isUnreserved = [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               Contains(kUnreserved, {&c, 1});
    };
    std::string encoded;
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9" and a space "%20". The cast keeps bytes
    // above 0x7F from being formatted as negative numbers.
    for (const char c : text)
        encoded += isUnreserved(c) ? std::string(1, c) : Format("%{0:X2}", static_cast<unsigned char>(c));
    return encoded;
}

}  // namespace

std::string SupportPortal::PageAddress(const std::string& url, const SupportAppInfo& info) {
    const std::pair<const char*, const std::string*> query[] = {
        {"name", &info.userName}, {"id", &info.userId}, {"language", &info.applicationLanguage}};
    std::string address = url;
    for (const auto& [name, value] : query) {
        // Looks at the address as built so far, so a url with a query of its own keeps it:
        // "page?a=1" goes on with "&name=", and "page" with "?name=" and then "&id=".
        address += address.find('?') == address.npos ? '?' : '&';
        address += Format("{0}={1}", name, EncodeQueryValue(*value));
    }
    return address;
}

Ref<SupportPortal> SupportPortal::ShowWebView(const std::string& url, const SupportAppInfo& info, bool showTitleBar,
                                              std::string_view title, Color titleColor, WebPage unreachable) {
    const Ref<SceneObject> root = Instantiate(kTemplate);
    // A template that cannot be instantiated and one without this component end in the same
    // warning and an empty result.
    const Ref<SupportPortal> portal = root ? root->GetComponent<SupportPortal>() : nullptr;
    if (!portal) {
        EngineLog::Warning(Format("SupportPortal: {0} cannot be made", kTemplate));
        return nullptr;
    }
    portal->titleBar->SetActive(showTitleBar);
    portal->titleBack->SetColor(titleColor);
    portal->titleLabel->SetText(title);
    const std::string address = PageAddress(url, info);
    EngineLog::Info("SupportPortal: opening " + address);
    // The handler, spinner and unreachable page are set before Load, so they are in place whenever
    // its routine needs them.
    portal->view->onKeyCode = {portal, &SupportPortal::OnKeyCode};
    portal->view->SetShowSpinnerWhileLoading(true);
    portal->view->SetUnreachablePage(std::move(unreachable));
    portal->view->Load(address, info.extras);
    return portal;
}

void SupportPortal::OnClick_Close() {
    Object()->Destroy();
}

void SupportPortal::OnKeyCode(int code) {
    if (code == WebView::kBackKeyCode) OnClick_Close();
}
