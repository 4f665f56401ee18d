#include "events/banners/event_banner_manager.h"
#include "events/banners/notice_banner_manager.h"
#include "events/banners/web_view_popup.h"
#include "platform/app/device.h"
#include "platform/services/web_view.h"
#include "tests/support/online_test.h"

namespace {

// The UTF-8 byte order mark. The list files need it: the same JSON without it is expected to be
// refused.
const std::string kMark = "\xEF\xBB\xBF";

class BannerTest : public OnlineTest {
protected:
    BannerTest() { Connect(); }

    // Each page gets a title of its own, by which Await can tell that it has arrived.
    Banner Page(const std::string& name) {
        mStandIn.Serve("/pages/" + name, "<title>Page " + name + "</title><p>Text");
        Banner banner;
        banner.url = mStandIn.Url() + "/pages/" + name;
        return banner;
    }
    static Ref<uWebViewPopup> NewPopup() {
        return sMGRSystem::Instance()->CreatePopup<uWebViewPopup>(uWebViewPopup::kTemplate, 30);
    }
    static void Await(const std::string& title) {
        ASSERT_TRUE(StepUntil([&] { return TextOf("Page/Title") == title; }));
        StepSeconds(0.5);
    }
};

TEST_F(BannerTest, AddressesFollowTheLanguageAndOneOffBannersAreDropped) {
    mStandIn.Serve(
        "event.json",
        kMark +
            R"({"EventBanner":[{"url":"once"},{"url":"a","gurl":1,"href":"b","ghref":2,"repeat":1},{"gurl":1,"repeat":1}]})");
    RunToEnd(sEventBannerMgr::Instance()->Init());
    const std::vector<Banner> banners = *sEventBannerMgr::Instance()->GetEventBannerList();
    ASSERT_EQ(banners.size(), 2u);
    // The first banner lacks "repeat" and is dropped. In the second, gurl 1 turns "a" into
    // "a_en.html", while ghref 2 leaves "b" alone. The third has no url and stays empty instead of
    // becoming "_en.html", hence the trailing space.
    EXPECT_EQ(banners[0].url + " " + banners[0].href + " " + banners[1].url, "a_en.html b ");
}

TEST_F(BannerTest, ABadFileLeavesTheListsEmptyAndIsFetchedAgain) {
    const std::string file = R"({"AlarmBanner":[{"url":"a"}]})";
    // The first body is valid JSON that merely lacks the mark; the second is too short to be a
    // file.
    for (const auto& [body, line] : {std::pair{file, "BannerListPack json error"}, {"x", " WWW is empty: "}}) {
        mStandIn.Serve("notice.json", body);
        RunToEnd(sNoticeBannerMgr::Instance()->Init());
        EXPECT_TRUE(mLog.Has(line)) << line;
        mStandIn.ClearFaults();
    }
    mStandIn.Serve("notice.json", kMark + file);
    // Init is not run again, yet the file is fetched. The list is filled in place, so the pointer
    // taken while it was empty later shows the entry.
    const BannerList live = sNoticeBannerMgr::Instance()->GetAlarmBannerList();
    EXPECT_TRUE(live->empty());
    EXPECT_TRUE(StepUntil([&] { return live->size() == 1; }));
}

TEST_F(BannerTest, BannersShowInTurnAndATickedOneIsGoneForTheDay) {
    std::vector<Banner> banners = {Page("one"), Page("two"), Page("three")};
    std::optional<E_POPUP_RESULT> result;
    NewPopup()->Init_Banner(banners, [&](E_POPUP_RESULT answer) { result = answer; }, {});
    Await("Page one");
    EXPECT_FALSE(IsShown("Buttons/Details") || IsShown("Buttons/ShortCut"));
    // Ticking moves on to the next page by itself, without Close.
    Tap("HideToday");
    Await("Page two");
    Tap("Buttons/Close");
    Await("Page three");
    Tap("Buttons/Close");
    EXPECT_EQ(result, E_POPUP_RESULT::ePR_OK);

    // The check removes ticked banners from the list it is given, so it gets a copy and the full
    // list is kept for the next day.
    std::vector<Banner> today = banners;
    uWebViewPopup::CheckEventBannerOnce(today);
    EXPECT_EQ(today.size(), 2u);
    Clock::SetUtcNow(Clock::UtcNow().AddDays(1));
    uWebViewPopup::CheckEventBannerOnce(banners);
    EXPECT_EQ(banners.size(), 3u);
}

TEST_F(BannerTest, DetailsOpenTheBrowserAndAShortcutHandsOverItsNumbers) {
    Banner banner = Page("one");
    banner.href = "http://a";
    banner.uiidx = 4;
    banner.uitab = 2;
    std::string shortcut;
    const auto popup = NewPopup();
    popup->Init_Banner({banner}, {}, [&](int a, int b, int c) { shortcut = Format("{0}{1}{2}", a, b, c); });
    Await("Page one");
    Tap("Buttons/Details");
    // An address that already has a scheme is opened as it is, with no second one put in front.
    EXPECT_TRUE(mLog.Has(" http://a") && !mLog.Has("https://http://a"));
    popup->GetComponent<WebView>()->Load("webview://example.org/x");
    EXPECT_TRUE(mLog.Has("https://example.org/x"));
    Tap("Buttons/ShortCut");
    Step();
    // The two numbers set above, then 0 for the one left unset.
    EXPECT_EQ(shortcut, "420");
    EXPECT_FALSE(popup);
}

TEST_F(BannerTest, BackQuitsFromANotice) {
    const auto popup = NewPopup();
    popup->Init_Notice({Page("closed")}, {});
    Await("Page closed");
    popup->GetComponent<WebView>()->PressKey(4);
    EXPECT_TRUE(App::IsQuitting());
}

TEST(WebPage, KeepsTitleAndParagraphsOnly) {
    const WebPage page = WebPage::FromHtml(
        "<TITLE>A &amp; B</TITLE><style>p{}</style><p>One\n  <b>two</b></p>three<br/>four"
        "<p class=x>five<p>six<unclosed");
    EXPECT_EQ(page.title, "A & B");
    // Tag case does not matter, the style block is dropped, and the line break with its spaces
    // shrinks to one space. Bare text, a br and an unclosed p each start a paragraph, and the
    // cut-off tag at the end disappears.
    EXPECT_EQ(page.text, "One two\n\nthree\n\nfour\n\nfive\n\nsix");
}

}  // namespace
