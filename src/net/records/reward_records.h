// Reward boxes, lobby buffs, the share reward and the daily prizes.
#pragma once

#include "net/records/product_content.h"
#include "net/records/web_record.h"

struct BoxUnlockAck {
    int index = 0;
    int box_tid = 0;
    int left_time = 0;

    FIELDS(index, box_tid, left_time);
};

struct BoxUnlockReq : WebRequest<BoxUnlockReq, BoxUnlockAck> {
    static constexpr std::string_view kName = "BoxUnlockReq";

    int index = 0;

    FIELDS_AFTER(PlayerReq, index);
};

struct BoxOpenAck {
    int curr_gem = 0;
    int curr_gp = 0;
    int curr_lp = 0;
    int box_index = 0;      ///< The free box, when no victory box has this slot.
    int free_box_time = 0;  ///< Seconds since the free box's timer started.
    WebList<ProductContent> added_product_box = {};

    FIELDS(curr_gem, curr_gp, curr_lp, box_index, free_box_time, added_product_box);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gem", "curr_gp", "curr_lp"};
};

struct BoxOpenReq : WebRequest<BoxOpenReq, BoxOpenAck> {
    static constexpr std::string_view kName = "BoxOpenReq";

    int box_index = 0;

    FIELDS_AFTER(PlayerReq, box_index);
};

struct BoxOpenNowAck {
    int curr_gem = 0;
    int curr_gp = 0;
    int curr_lp = 0;
    int box_index = 0;
    WebList<ProductContent> added_product_box = {};

    FIELDS(curr_gem, curr_gp, curr_lp, box_index, added_product_box);
};

struct BoxOpenNowReq : WebRequest<BoxOpenNowReq, BoxOpenNowAck> {
    static constexpr std::string_view kName = "BoxOpenNowReq";

    int index = 0;
    int use_gem = 0;

    FIELDS_AFTER(PlayerReq, index, use_gem);
};

struct BuffListAck {
    struct Buff {
        int tid = 0;
        int leftTime = 0;

        FIELDS(tid, leftTime);
    };

    WebList<Buff> buffList = {};

    FIELDS(buffList);
};

struct BuffListReq : WebRequest<BuffListReq, BuffListAck> {
    static constexpr std::string_view kName = "BuffListReq";
};

struct FbRewardAck {
    int curr_gem = 0;
    int curr_gp = 0;
    int curr_lp = 0;
    bool fb_can_share = false;
    WebList<ProductContent> added_product_box = {};

    FIELDS(curr_gem, curr_gp, curr_lp, fb_can_share, added_product_box);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gem", "curr_gp", "curr_lp"};
};

struct FbRewardReq : WebRequest<FbRewardReq, FbRewardAck> {
    static constexpr std::string_view kName = "FbRewardReq";

    int content_type = 0;

    FIELDS_AFTER(PlayerReq, content_type);
};

struct DailyPrizeListAck {
    struct DailyPrizeInfo {
        int martTid = 0;
        WebText state = {};  ///< One character for each day so far: "1" received, any other missed.
        int leftSec = 0;

        FIELDS(martTid, state, leftSec);
    };

    WebList<DailyPrizeInfo> list = {};

    FIELDS(list);
};

struct DailyPrizeListReq : WebRequest<DailyPrizeListReq, DailyPrizeListAck> {
    static constexpr std::string_view kName = "DailyPrizeListReq";
};

struct DailyPrizeMartSoldoutListAck {
    WebList<int> list = {};

    FIELDS(list);
};

struct DailyPrizeMartSoldoutListReq : WebRequest<DailyPrizeMartSoldoutListReq, DailyPrizeMartSoldoutListAck> {
    static constexpr std::string_view kName = "DailyPrizeMartSoldoutListReq";
};
