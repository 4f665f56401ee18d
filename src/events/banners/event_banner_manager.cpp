/*
 * Downloads the event banners and appends them to a shared list. Init sets up a new list,
 * CoGetBannerList waits for the text, and _load_web_banner_list parses it and adapts each address
 * to the language. mInitEvent turns true only once a banner has arrived, so until then each
 * request for the list starts over.
 */
#include "events/banners/event_banner_manager.h"

#include "net/cdn/connecting_info.h"

namespace {

struct BannerListPack {
    std::vector<Banner> EventBanner;
    FIELDS(EventBanner);
};

}  // namespace

Routine sEventBannerMgr::Init() {
    mEventBannerList = std::make_shared<std::vector<Banner>>();
    co_await CoGetBannerList(sConnectingInfo::EventBannerUrl().value_or(""));
}

BannerList sEventBannerMgr::GetEventBannerList() {
    if (!mInitEvent) StartRoutine(Init());
    // Erases in the shared vector itself, so whoever already holds this list loses those banners
    // too.
    if (std::exchange(mbFirstEventBanner, false))
        std::erase_if(*mEventBannerList, [](const Banner& banner) { return banner.repeat == 0; });
    return mEventBannerList;
}

Routine sEventBannerMgr::CoGetBannerList(std::string astrUrl) {
    const auto text = co_await CoFetch(astrUrl, "Patch");
    if (!text) co_return;
    _load_web_banner_list(*text);
    Debug::LogToFilterTime("=== Done ", "InitStep");
}

void sEventBannerMgr::_load_web_banner_list(std::string_view astrText) {
    // Must precede Localise, which builds its endings from the code stored here.
    _get_langcode();
    if (astrText.empty()) Debug::LogWarning("@@ Warning : Invalid Banner List");
    BannerListPack pack;
    if (!Parse(astrText, pack)) return;

    if (pack.EventBanner.empty()) return Debug::LogWarning("@@ Warning : Event Banner List");
    for (const Banner& listed : pack.EventBanner) {
        const Banner& banner = mEventBannerList->emplace_back(Localise(listed));
        Debug::LogToFilterTime(" Event Banner Url: " + banner.url + " href: " + banner.href, "ConInfo");
    }
    mInitEvent = true;
}
