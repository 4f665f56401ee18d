/*
 * Fills two shared lists, ban and alarm banners, from one downloaded text. The path runs from Init
 * through CoGetBannerList to _load_web_banner_list. Only the alarm banners count towards
 * mInitEvent, so a text with ban banners alone leaves GetAlarmBannerList fetching again.
 */
#include "events/banners/notice_banner_manager.h"

#include "net/cdn/connecting_info.h"

namespace {

struct BannerListPack {
    std::vector<Banner> BanBanner, AlarmBanner;
    FIELDS(BanBanner, AlarmBanner);
};

}  // namespace

Routine sNoticeBannerMgr::Init() {
    // Both lists are replaced, so a repeated fetch does not add the same ban banners twice.
    // Holders of the former lists keep those and see nothing of the new fetch.
    mBanBannerList = std::make_shared<std::vector<Banner>>();
    mAlarmBannerList = std::make_shared<std::vector<Banner>>();
    co_await CoGetBannerList(sConnectingInfo::NoticeBannerUrl().value_or(""));
}

BannerList sNoticeBannerMgr::GetAlarmBannerList() {
    if (!mInitEvent) StartRoutine(Init());
    // May still be empty here; the running fetch fills this same vector later.
    return mAlarmBannerList;
}

Routine sNoticeBannerMgr::CoGetBannerList(std::string astrUrl) {
    const auto text = co_await CoFetch(astrUrl, "ConInfo");
    if (!text) co_return;
    _load_web_banner_list(*text);
    Debug::LogToFilter(" Done : BannerList" + astrUrl, "ConInfo");
    Debug::LogToFilterTime("=== Done ", "InitStep");
}

void sNoticeBannerMgr::_load_web_banner_list(std::string_view astrText) {
    _get_langcode();
    if (astrText.empty()) Debug::LogToFilter("@@ Warning : Invalid Banner List", "Patch");
    BannerListPack pack;
    if (!Parse(astrText, pack)) return;

    // Having no ban banners is only logged, because the alarm banners below must still be read.
    if (pack.BanBanner.empty()) Debug::LogToFilter("@@ Warning : Blank Banner List", "ConInfo");
    for (const Banner& listed : pack.BanBanner) {
        const Banner& banner = mBanBannerList->emplace_back(Localise(listed));
        Debug::Log("Notice Banner Url: " + banner.url + " href: " + banner.href);
    }
    if (pack.AlarmBanner.empty()) return Debug::LogToFilter("@@ Warning : Blank Event Banner List", "ConInfo");
    for (const Banner& listed : pack.AlarmBanner) {
        const Banner& banner = mAlarmBannerList->emplace_back(Localise(listed));
        Debug::LogToFilter(" Event Banner Url: " + banner.url + " href: " + banner.href, "ConInfo");
    }
    mInitEvent = true;
}
