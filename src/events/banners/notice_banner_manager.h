// Fetches and keeps the ban banners, which stop the start-up, and the alarm banners.
#pragma once

#include "events/banners/banner_list.h"
#include "frame/singleton.h"

class sNoticeBannerMgr : public InstanceSingleton<sNoticeBannerMgr>, public uBannerFetcher {
public:
    Routine Init();
    BannerList GetBanBannerList() const { return mBanBannerList; }
    /// Starts a new fetch as long as no alarm banner has come.
    BannerList GetAlarmBannerList();

    Routine CoGetBannerList(std::string astrUrl);
    void _load_web_banner_list(std::string_view astrText) override;

private:
    BannerList mBanBannerList = std::make_shared<std::vector<Banner>>();
    BannerList mAlarmBannerList = std::make_shared<std::vector<Banner>>();
};
