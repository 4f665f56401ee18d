// The whole state of the lobby in one reply.
#pragma once

#include "net/records/achievement_records.h"
#include "net/records/match_records.h"
#include "net/records/web_record.h"

struct LobbyGameResult {
    int gp = 0;
    int box_slot = 0;

    FIELDS(gp, box_slot);
};

struct LobbyBadges {
    int quest = 0;
    int achieve = 0;
    int dailyMart = 0;
    int achEvent = 0;
    int dailyLoginEvent = 0;
    int dailyPrize = 0;
    int sfg = 0;

    FIELDS(quest, achieve, dailyMart, achEvent, dailyLoginEvent, dailyPrize, sfg);
};

struct LobbyInfoAck {
    struct BoxInfo {
        int index = 0;
        int box_type = 0;  ///< 1 the free box, 2 a victory box.
        int box_tid = 0;
        int left_time = 0;  ///< Seconds elapsed for the free box, seconds left for a victory box.

        FIELDS(index, box_type, box_tid, left_time);
    };

    using GameResult = LobbyGameResult;
    using Badge = LobbyBadges;

    int lv = 0;
    int exp = 0;
    int curr_gp = 0;
    int curr_gem = 0;
    int curr_lp = 0;
    int ranking = 0;  ///< The challenger place.
    WebList<BoxInfo> box_list = {};
    int mail_cnt = 0;
    WebList<int> daily_craft_cnt = {};
    std::optional<GameResult> game_result = {};
    int rank_score = 0;          ///< The rank row's TID.
    int match_continue_cnt = 0;  ///< The win streak.
    int challanger_rank = 0;     ///< The challenger points.
    int daily_init_left = 0;     ///< Seconds until the daily reset.
    int season_tid = 0;
    bool sfg_active = false;
    std::optional<Badge> badge = {};
    std::optional<SeasonResult> season_result = {};
    WebList<int> new_packages = {};
    WebList<int> packages = {};
    bool fb_can_share = false;
    WebList<Quest> quest_list = {};
    bool cardpack_gp_buy = false;
    WebList<int> champ_unlock_list = {};
    WebList<int> event_list = {};
    WebList<int> new_event_list = {};
    std::optional<Achieve> ach_levelup = {};
    WebList<std::string> etc_event_list = {};
    WebList<std::string> etc_event_new_list = {};
    int ui_active = 0;

    FIELDS(lv, exp, curr_gp, curr_gem, curr_lp, ranking, box_list, mail_cnt, daily_craft_cnt, game_result, rank_score,
           match_continue_cnt, challanger_rank, daily_init_left, season_tid, sfg_active, badge, season_result,
           new_packages, packages, fb_can_share, quest_list, cardpack_gp_buy, champ_unlock_list, event_list,
           new_event_list, ach_levelup, etc_event_list, etc_event_new_list, ui_active);
    /// Its reader sets the balances, so a reply that leaves one out answers another request.
    static constexpr std::string_view kRequired[] = {"curr_gp", "curr_gem", "curr_lp"};
};

struct LobbyInfoReq : WebRequest<LobbyInfoReq, LobbyInfoAck> {
    static constexpr std::string_view kName = "LobbyInfoReq";
};
