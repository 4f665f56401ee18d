// Fetches and keeps the event banners.
#pragma once

#include "events/banners/banner_list.h"
#include "frame/singleton.h"

class sEventBannerMgr : public InstanceSingleton<sEventBannerMgr>, public uBannerFetcher {
public:
    Routine Init();
    /// Starts a new fetch as long as no banner has come. The first call drops those that do not repeat.
    BannerList GetEventBannerList();

    Routine CoGetBannerList(std::string astrUrl);
    void _load_web_banner_list(std::string_view astrText) override;

private:
    static inline bool mbFirstEventBanner = true;

    BannerList mEventBannerList = std::make_shared<std::vector<Banner>>();
};
