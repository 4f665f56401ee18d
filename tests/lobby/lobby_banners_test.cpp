// The notice banners that greet the player in the lobby, and the shortcuts that they offer.
#include "events/banners/notice_banner_manager.h"
#include "events/banners/web_view_popup.h"
#include "shop/catalogue/lobby_shop_ui.h"
#include "tests/support/lobby_test.h"

namespace {

using SubTab = uLobbyShopUI::E_SHOP_SUB_TAB;

constexpr int kShortCutShop = 2, kShortCutEvents = 10, kAttendanceGroup = 1;
/// Which the CDN's banner lists begin with.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

class LobbyBanners : public LobbyTest {
protected:
    /// One notice banner whose shortcut leads there.
    void Announce(int uiidx, int uitab) {
        mStandIn.Serve("/pages/news", "<title>News</title><p>Text");
        mStandIn.Serve(
            "notice.json",
            kByteOrderMark + Format(R"({{"AlarmBanner":[{{"url":"{0}/pages/news","uiidx":{1},"uitab":{2}}}]}})",
                                    mStandIn.Url(), uiidx, uitab));
    }
    static Ref<uWebViewPopup> Banner() {
        return sMGRSystem::Instance()->Object()->GetComponentInChildren<uWebViewPopup>();
    }
};

struct ShortCut {
    const char* name;
    int uiidx, uitab;
    /// What shows once the shortcut has been taken; none for a shortcut that leads nowhere.
    const char* shown;
};

const ShortCut kShortCuts[] = {
    {"Shop", kShortCutShop, static_cast<int>(SubTab::GOODS_GEM), "ToGems/On"},
    {"Events", kShortCutEvents, kAttendanceGroup, "prAttendance/Body"},
    {"Unknown", 7, 0, nullptr},
};

class BannerShortCut : public LobbyBanners, public testing::WithParamInterface<ShortCut> {};

TEST_P(BannerShortCut, LeadsFromTheBannerIntoTheLobby) {
    const auto& [name, uiidx, uitab, shown] = GetParam();
    Announce(uiidx, uitab);
    PrepareEntry();
    // As the title does, before the lobby.
    RunToEnd(sNoticeBannerMgr::Instance()->Init());
    LoadLobby();
    ASSERT_TRUE(StepUntil([] { return Banner() && TextOf("Page/Title") == "News"; }));
    Tap("Buttons/ShortCut");
    Settle();
    EXPECT_FALSE(Banner());
    if (shown) EXPECT_TRUE(IsShown(shown));
    for (const ShortCut& other : kShortCuts)
        if (other.shown && other.shown != shown) EXPECT_FALSE(IsShown(other.shown)) << other.shown;
}

INSTANTIATE_TEST_SUITE_P(Each, BannerShortCut, testing::ValuesIn(kShortCuts),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
