// The small results that replies leave for the lobby to show.
#pragma once

#include "net/records/account_records.h"
#include "net/records/lobby_records.h"
#include "net/records/reward_records.h"

struct uProfile {
    explicit uProfile(const ProfileAck& aAck)
        : WinCnt(aAck.winCnt), MostChampTID(aAck.champ), BestRankTID(aAck.bestRankPoint) {}

    int WinCnt;
    int MostChampTID;
    int BestRankTID;
};

struct GameResult_Lobby {
    explicit GameResult_Lobby(const LobbyInfoAck::GameResult& aResult)
        : SlotIndex(aResult.box_slot), AddGP(aResult.gp) {}

    int SlotIndex;  ///< Where the victory box went.
    int AddGP;
};

struct SeasonResult_Lobby {
    explicit SeasonResult_Lobby(const SeasonResult& aResult)
        : SeasonTid(aResult.seasonTid),
          BoxRewardTid(aResult.boxTid),
          RankPoint(aResult.rankPoint),
          ChellPoint(aResult.prevSeasonChallScore),
          ChellRank(aResult.prevSeasonRanking),
          RewardPoint(aResult.rewardPoint),
          NextSeasonTid(aResult.nextSeasonTid),
          NextRankPoint(aResult.nextRankPoint) {}

    int SeasonTid;
    int BoxRewardTid;
    int RankPoint;
    int ChellPoint;  ///< The challenger score of the season that ended.
    int ChellRank;   ///< The ranking of the season that ended.
    int RewardPoint;
    int NextSeasonTid;
    int NextRankPoint;
};

/// Champions that the player's level has just unlocked.
struct NewChamp_Lobby {
    explicit NewChamp_Lobby(const std::vector<int>& aChampTIDs);

    std::vector<ProductContent> champList;
};

struct LevelupData {
    int Level = 0;
    int Gem = 0;
};

struct LobbyBuffInfo {
    explicit LobbyBuffInfo(const BuffListAck::Buff& aBuff) { Init(aBuff.tid, aBuff.leftTime); }
    LobbyBuffInfo(int aBuffTID, int aRemainTime) { Init(aBuffTID, aRemainTime); }

    void Init(int aBuffTID, int aRemainTime) {
        BuffTID = aBuffTID;
        RemainTime = aRemainTime;
    }

    int BuffTID = 0;
    int RemainTime = 0;  ///< Seconds.
};
