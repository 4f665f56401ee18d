/*
 * Fetches a page, reduces its HTML to a title and plain text and puts these into two labels. Load
 * starts CoLoad, which ends with a cached page, the unreachable page or the fetched one, and tells
 * the application through a callback. Show and Hide fade the panel and set `mHidden`, by which
 * TakeBackKey passes over hidden views.
 */
#include "platform/services/web_view.h"

#include "platform/anim/tween.h"
#include "platform/core/text.h"
#include "platform/io/http_request.h"
#include "platform/render/screen.h"
#include "platform/scene/registry.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

REGISTER_COMPONENT(WebView);

namespace {

constexpr int kStatusOk = 200;
constexpr size_t kLongestPage = 64 * 1024;
constexpr float kLayoutHeight = 1080;
/// A paragraph may leave its end tag out, so a block's start breaks the line as well as its end.
constexpr std::string_view kLineTags[] = {"br", "p",   "/p", "div", "/div", "li", "/li",
                                          "h1", "/h1", "h2", "/h2", "h3",   "/h3"};
// "&amp;" comes last, so that "&amp;lt;" ends as the text "&lt;" and is not decoded twice into
// "<".
constexpr std::pair<const char*, const char*> kEntities[] = {{"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
                                                             {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};

// A form feed marks a line break that FromHtml found. Blank lines drop out and runs of spaces
// shrink to one; entities are replaced only afterwards, so the space from "&nbsp;" survives.
std::string Tidy(std::string_view raw) {
    std::vector<std::string> lines;
    for (const std::string& line : SplitWords(raw, "\f")) {
        if (const auto words = SplitWords(line); !words.empty()) lines.push_back(Join(words, " "));
    }
    std::string tidy = Join(lines, "\n\n");
    for (const auto& [entity, character] : kEntities) tidy = ReplaceAll(tidy, entity, character);
    return tidy;
}

}  // namespace

// Each round takes the text up to the next tag and files it by the tag before it. In
// "<title>Hi</title><p>A", "Hi" follows "title" and goes to the title, while "A" follows "p" and
// goes to the body after a line break.
WebPage WebPage::FromHtml(std::string_view html) {
    html = WithoutByteOrderMark(html).substr(0, kLongestPage);
    std::string title, body, tag;
    while (!html.empty()) {
        const std::string_view content = html.substr(0, html.find('<'));
        if (tag != "script" && tag != "style") (tag == "title" ? title : body) += content;
        // Ends the loop after the last text, and also at a tag that the length limit has cut off.
        const size_t close = html.find('>', content.size());
        if (close == html.npos) break;
        const std::string_view inside = html.substr(content.size() + 1, close - content.size() - 1);
        // The search starts at 1 to keep the slash of an end tag: "/p" stays whole, while "br/"
        // and "p class=x" become "br" and "p".
        tag = ToLower(inside.substr(0, inside.find_first_of(" \t\r\n/", 1)));
        if (std::ranges::count(kLineTags, tag) > 0) body += '\f';
        html.remove_prefix(close + 1);
    }
    return {Tidy(title), Tidy(body)};
}

void WebView::Load(const std::string& url, HttpHeaders headers) {
    if (url.starts_with(kMessageScheme)) return onMessage(url.substr(kMessageScheme.size()));
    mLoading.Stop();
    mLoading = StartRoutine(CoLoad(url, std::move(headers)));
}

// Takes its arguments by value, since a coroutine that is suspended outlives the caller's
// references.
Routine WebView::CoLoad(std::string url, HttpHeaders headers) {
    const auto cached = std::ranges::find(mCache, url, &std::pair<std::string, WebPage>::first);
    if (cached != mCache.end()) {
        Present(cached->second);
        co_return onPageFinished(kStatusOk);
    }
    Present({});
    // Must follow Present, which switches the spinner off.
    spinner->SetActive(mShowSpinner);
    const HttpRequest request = HttpRequest::Get(url, headers, kPageLimit);
    co_await request;
    if (request.IsNetworkError()) {
        Present(mUnreachable);
        co_return onPageError(request.Error());
    }
    const WebPage content = WebPage::FromHtml(request.Body());
    // A response with an error is still shown but not kept, so the next Load of that address asks
    // again.
    if (!request.HasError()) mCache.emplace_back(url, content);
    Present(content);
    onPageFinished(request.Status());
}

void WebView::Present(const WebPage& content) const {
    spinner->SetActive(false);
    title->SetText(content.title);
    text->SetText(content.text);
}

bool WebView::TakeBackKey() {
    const std::vector<Ref<WebView>> views = Scenes::FindComponents<WebView>();
    // Goes from the back of the list, and the key counts as taken whatever the view's handler does
    // with it.
    const auto shown = std::ranges::find_if(
        views.rbegin(), views.rend(), [](const Ref<WebView>& view) { return view->IsEnabled() && !view->mHidden; });
    if (shown == views.rend()) return false;
    (*shown)->PressKey(kBackKeyCode);
    return true;
}

void WebView::Show(float seconds) {
    // Set at once, so the view takes or gives up the back key before the fade ends. Running tweens
    // are killed first, lest an opposite fade pull against this one.
    mHidden = false;
    Tween::KillAll(*page);
    Tween::Alpha(page, 1, seconds);
}

void WebView::Hide(float seconds) {
    mHidden = true;
    Tween::KillAll(*page);
    Tween::Alpha(page, 0, seconds);
}

// Turns pixels into layout units and flips y, which grows downwards on the screen. On a screen
// 2160 high, a frame centred 540 pixels above the middle gives -540 * 1080 / 2160 = -270, so the
// page moves to y = 270. The frame's size is not applied.
void WebView::SetFrame(Rect frame) {
    const Vector2 offset =
        (frame.Centre() - Vector2(Screen::Size()) / 2.f) * kLayoutHeight / static_cast<float>(Screen::Height());
    page->Object()->SetLocalPosition({offset.x, -offset.y, 0});
}

void WebView::OnDestroy() {
    page->SetActive(false);
}
