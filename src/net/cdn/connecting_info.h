// Fetches and keeps the file that names every other outside address.
#pragma once

#include "frame/popup/base_popup.h"
#include "frame/singleton.h"
#include "frame/start_setting.h"
#include "net/records/cdn_records.h"

class sConnectingInfo : public InstanceSingleton<sConnectingInfo> {
public:
    /// Ends once the file has been read, however many retries that takes.
    static Routine Init(E_START_SERVER_TYPE aServerEnv);
    /// One try; a failure opens the retry box.
    static Routine GetConnectingInfo();
    static Routine CoGetConnectingInfo(std::string astrUrl);
    static void Callback_ReTry(E_POPUP_RESULT aResult);

    // Absent until the file has been read.
    static const WebText& WebUrl() { return mConnInfo.wu; }
    static const WebText& NoticeBannerUrl() { return mConnInfo.nbl; }
    static const WebText& EventBannerUrl() { return mConnInfo.ebl; }
    static const WebText& StaticTableUrl() { return mConnInfo.st; }
    static const WebText& HashListUrl() { return mConnInfo.hl; }
    static const WebText& AssetUrl() { return mConnInfo.cd; }
    static const WebText& LoadingUrl() { return mConnInfo.ll; }

    static inline std::string mServerName = "None";

private:
    static void ChooseServer(E_START_SERVER_TYPE aServerEnv);
    static void NameServerByWebUrl();

    static inline ConnectingInfo mConnInfo;
    static inline bool mbEnable = false;
    static inline std::string mCniUrl;
};
