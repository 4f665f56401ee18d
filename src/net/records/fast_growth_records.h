// The fast-growth chain of challenge stages.
#pragma once

#include "net/records/product_content.h"
#include "net/records/web_record.h"

// Three requests fetch the chain, update one entry by its `sfgTid` and claim an entry's reward.
// The list and reward replies share the daily count and the entry list, while the update reply
// brings back only a TID.
struct SfgDailyCntState {
    int curCnt = 0;
    int maxCnt = 0;

    FIELDS(curCnt, maxCnt);
};

struct SfgUnitInfo {
    int tid = 0;
    int state = 0;  ///< -1 none, 0 in progress, 1 reward ready, 2 closed.

    FIELDS(tid, state);
};

struct SfgListAck {
    std::optional<SfgDailyCntState> sfgDailyCnt = {};
    WebList<SfgUnitInfo> list = {};

    FIELDS(sfgDailyCnt, list);
};

struct SfgListReq : WebRequest<SfgListReq, SfgListAck> {
    static constexpr std::string_view kName = "SfgListReq";
};

struct SfgUpdateAck {
    int sfgTid = 0;

    FIELDS(sfgTid);
};

struct SfgUpdateReq : WebRequest<SfgUpdateReq, SfgUpdateAck> {
    static constexpr std::string_view kName = "SfgUpdateReq";

    int sfgTid = 0;

    FIELDS_AFTER(PlayerReq, sfgTid);
};

struct SfgRewardAck {
    std::optional<SfgDailyCntState> sfgDailyCnt = {};
    WebList<SfgUnitInfo> list = {};
    int rewardAchTid = 0;
    int curr_gp = 0;
    int curr_gem = 0;
    int curr_lp = 0;
    WebList<ProductContent> rewardProducts = {};

    // Must hold every name of `kRequired`: `ProblemOfAnswer` looks them up in this list first and
    // otherwise refuses each reply that is an object. A balance of 0 passes, but null, an empty
    // text or a missing key does not.
    FIELDS(sfgDailyCnt, list, rewardAchTid, curr_gp, curr_gem, curr_lp, rewardProducts);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gp", "curr_gem", "curr_lp"};
};

struct SfgRewardReq : WebRequest<SfgRewardReq, SfgRewardAck> {
    static constexpr std::string_view kName = "SfgRewardReq";

    int sfgTid = 0;

    FIELDS_AFTER(PlayerReq, sfgTid);
};
