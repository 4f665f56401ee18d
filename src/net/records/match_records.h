// Starting, rejoining and finishing an online match, and the ranking.
#pragma once

#include "net/records/web_record.h"

// Carries a player through an online match: `MyStatusReq` asks whether one can be rejoined,
// `JoinRoomReq` asks for a new one, and `GameResultReq` asks for the outcome under a room key. The
// first two replies name the server and the match in the same three texts. `SeasonResult` comes
// with the status reply here and also with the lobby's reply. The ranking request stands apart
// from this path and asks for a span of places.
struct SeasonResult {
    int seasonTid = 0;
    int boxTid = 0;
    int nextSeasonTid = 0;
    int rankPoint = 0;
    int rewardPoint = 0;  ///< Stars granted with the reward.
    int nextRankPoint = 0;
    int prevSeasonRanking = 0;
    int prevSeasonChallScore = 0;

    FIELDS(seasonTid, boxTid, nextSeasonTid, rankPoint, rewardPoint, nextRankPoint, prevSeasonRanking,
           prevSeasonChallScore);
};

struct MyStatusAck {
    int myStatus = 0;  ///< 0 in no match, 1 in one that can be rejoined.
    // The address, port and key are unset when the reply leaves them null, so test them or use
    // `OrEmpty`. The port is text as well and has to be converted before it serves as a number.
    WebText dcServerIp = {};
    WebText dcServerPort = {};
    WebText matchKey = {};
    int shutdown_lastSec = 0;  ///< Seconds of maintenance left.
    std::optional<SeasonResult> season_result = {};

    FIELDS(myStatus, dcServerIp, dcServerPort, matchKey, shutdown_lastSec, season_result);
};

struct MyStatusReq : WebRequest<MyStatusReq, MyStatusAck> {
    static constexpr std::string_view kName = "MyStatusReq";
};

struct JoinRoomAck {
    WebText dcServerIp = {};
    WebText dcServerPort = {};
    WebText matchKey = {};

    FIELDS(dcServerIp, dcServerPort, matchKey);
};

struct JoinRoomReq : WebRequest<JoinRoomReq, JoinRoomAck> {
    static constexpr std::string_view kName = "JoinRoomReq";

    int champType = 0;
    int deckIndex = 0;

    FIELDS_AFTER(PlayerReq, champType, deckIndex);
};

struct GameResultAck {
    int win_guid = 0;
    // 0 is a real outcome as well as the default, so this value alone does not show that a result
    // has arrived.
    int win_result = 0;  ///< 0 defeat, 1 victory, 2 draw.
    int add_rank_point = 0;
    int continue_rank_point = 0;  ///< The win streak's bonus.
    int challenger_score = 0;
    int ranking = 0;
    bool daily_1st_win = false;
    int account_lv = 0;
    int account_exp = 0;
    int account_reward_gem = 0;
    bool daily_exp_limit_apply = false;
    bool turn_exp_limit_apply = false;
    int reward_pack_id = 0;
    int add_gp = 0;
    bool daily_gp_limit_apply = false;

    FIELDS(win_guid, win_result, add_rank_point, continue_rank_point, challenger_score, ranking, daily_1st_win,
           account_lv, account_exp, account_reward_gem, daily_exp_limit_apply, turn_exp_limit_apply, reward_pack_id,
           add_gp, daily_gp_limit_apply);
};

struct GameResultReq : WebRequest<GameResultReq, GameResultAck> {
    static constexpr std::string_view kName = "GameResultReq";

    WebText room_key = {};

    FIELDS_AFTER(PlayerReq, room_key);
};

struct RankingInfo {
    int ranking = 0;  ///< 0 without a place.
    WebText nick = {};
    int win = 0;
    int curRank = 0;
    int bestRank = 0;
    int challScore = 0;
    int champType = 0;

    FIELDS(ranking, nick, win, curRank, bestRank, challScore, champType);
};

struct RankingListAck {
    int seasonLeftSec = 0;
    WebList<RankingInfo> rankingList = {};
    // Two cases differ here: unset means that the reply had no row for the player, while a row
    // whose `ranking` is 0 means a player without a place.
    std::optional<RankingInfo> myRanking = {};
    int prevStatus = 0;  ///< The previous season's number, if above 0.

    FIELDS(seasonLeftSec, rankingList, myRanking, prevStatus);
};

struct RankingListReq : WebRequest<RankingListReq, RankingListAck> {
    static constexpr std::string_view kName = "RankingListReq";

    bool prevList = false;
    int startIdx = 0;
    int endIdx = 0;

    FIELDS_AFTER(PlayerReq, prevList, startIdx, endIdx);
};
