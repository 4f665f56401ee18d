// The set-up of the current match: filled by the player state, and read by the battle scenes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class uActorStatus;
struct uCardStatus;

enum class E_MATCHING_TYPE {
    eMT_NONE,
    eMT_MATCHING_RANK,
    eMT_MATCHING_TRAINING,
    eMT_MATCHING_FRIEND,
    eMT_TUTORIAL_1,
    eMT_TUTORIAL_2,
    eMT_SFG_PILOT,  ///< An offline challenge.
};

enum class E_BATTLE_LOAD { eBL_NORMAL, eBL_RECONNECT };

/// -1 stands for "not set".
struct uInGameSceneValue {
    static constexpr const char* kDefaultStage = "stage_001";

    struct uPlayerInfo {
        std::string mstrNickName;
        int miUserID = -1;  ///< 0 or 1.
        int miChampTID = -1;
        int miRankTID = -1;
        int miChallengerScore = -1;
        int miRanking = -1;
        int miLevel = -1;
        int miExp = -1;
        int miChampSkinTID = -1;
        int miDiceSkinTID = -1;
        int miCardSkinTID = -1;
        std::vector<int> mDeckList = {};

        // The champion and the hand, after a reconnect only.
        std::shared_ptr<uActorStatus> mActorStatus = {};
        std::optional<std::vector<std::shared_ptr<uCardStatus>>> mCardStatusArray = {};
    };

    struct uMinionInfo {
        int miTID = -1;
        int miOwner = -1;
        std::shared_ptr<uActorStatus> mActorStatus;
    };

    bool IsTutorialMatching() const {
        return meMatchingType == E_MATCHING_TYPE::eMT_TUTORIAL_1 || meMatchingType == E_MATCHING_TYPE::eMT_TUTORIAL_2;
    }
    bool IsOfflineGameMode() const { return IsTutorialMatching() || meMatchingType == E_MATCHING_TYPE::eMT_SFG_PILOT; }

    E_MATCHING_TYPE meMatchingType = E_MATCHING_TYPE::eMT_NONE;
    E_BATTLE_LOAD meBattleLoadType = E_BATTLE_LOAD::eBL_NORMAL;
    std::string mstrStageSceneName;
    std::vector<int> mCellTypeList;
    uPlayerInfo mPlayerInfo;
    uPlayerInfo mEnemyInfo;
    std::vector<uMinionInfo> mMinionInfoList;  ///< Of the last reconnect; a new match leaves it as it is.
    int miCurrTurnCount = -1;                  ///< Turns already played.
    int miMaxTurnCount = -1;
    bool mbIsFever = false;
    std::optional<std::string> mstrRoomID;
    int miCurrTurnID = -1;  ///< The user whose turn it is.
    int miCurrTurnPhase = -1;
    int miLeftHurryUpTime = -1;  ///< Seconds of the turn that were left at `mfRecvPacketTime`.
    float mfRecvPacketTime = 0;
};
