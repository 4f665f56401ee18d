// Login, account linking, nickname, profile and reminders.
#pragma once

#include "net/records/web_record.h"

struct LoginAck {
    WebText vid = {};
    int curr_gem = 0;
    int curr_gp = 0;
    int curr_lp = 0;
    int nickChanged = 0;  ///< How often the nickname was changed.
    WebText nick = {};
    int block_leftmin = 0;  ///< The account is blocked when above 0.
    WebText cs_code = {};   ///< The customer-support code.

    FIELDS(vid, curr_gem, curr_gp, curr_lp, nickChanged, nick, block_leftmin, cs_code);
    /// A sign-in that names no account is no sign-in.
    static constexpr std::string_view kRequired[] = {"vid"};
};

struct LoginReq : WebRequest<LoginReq, LoginAck, ReqBase> {
    static constexpr std::string_view kName = "LoginReq";

    WebText nationCode = {};
    WebText deviceId = {};
    WebText idToken = {};  ///< Empty under the developer login.
    WebText platform = {};
    WebText nickName = {};
    WebText appId = ApplicationKey();
    WebText majorVersion = {};
    WebText coreHash = {};  ///< Never set.

    FIELDS_AFTER(ReqBase, nationCode, deviceId, idToken, platform, nickName, appId, majorVersion, coreHash);
};

struct OAuthSignAck {
    FIELDS();
};

struct OAuthSignReq : WebRequest<OAuthSignReq, OAuthSignAck> {
    static constexpr std::string_view kName = "OAuthSignReq";

    WebText idToken = {};

    FIELDS_AFTER(PlayerReq, idToken);
};

struct NickChangeAck {
    WebText nick = {};

    FIELDS(nick);
};

struct NickChangeReq : WebRequest<NickChangeReq, NickChangeAck> {
    static constexpr std::string_view kName = "NickChangeReq";

    WebText nick = {};

    FIELDS_AFTER(PlayerReq, nick);
};

struct ProfileAck {
    int seasonLeftSec = 0;
    int winCnt = 0;
    int champ = 0;  ///< The most played champion.
    int curRankPoint = 0;
    int bestRankPoint = 0;

    FIELDS(seasonLeftSec, winCnt, champ, curRankPoint, bestRankPoint);
};

struct ProfileReq : WebRequest<ProfileReq, ProfileAck> {
    static constexpr std::string_view kName = "ProfileReq";
};

struct PushInfo {
    int tid = 0;
    int push_cond_type = 0;
    WebText push_send_time = {};  ///< "hh:mm" in UTC, on a 12-hour clock.
    int push_duration_day = 0;
    int push_online = 0;
    WebText title_gsKey = {};
    WebText content_gsKey = {};

    FIELDS(tid, push_cond_type, push_send_time, push_duration_day, push_online, title_gsKey, content_gsKey);
};

struct PushListAck {
    WebList<PushInfo> list = {};

    FIELDS(list);
};

struct PushListReq : WebRequest<PushListReq, PushListAck> {
    static constexpr std::string_view kName = "PushListReq";
};
