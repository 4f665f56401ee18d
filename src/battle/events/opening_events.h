// The opening of a match: the intro, the first hands and their exchange.
#pragma once

#include "battle/events/base_event.h"

// Shows both users before the first hands. It is filled through Create and has no FIELDS, unlike
// the exchange below, so its values come from the caller and not from a record. The phase moves on
// only when the panel has ended.
struct uEvent_Intro : iBaseEvent {
    static std::shared_ptr<uEvent_Intro> Create(int aiChampSkinTID_Player, std::string astrNickName_Player,
                                                int aiRankTID_Player, int aiChallengerScore_Player,
                                                int aiRanking_Player, int aiChampSkinTID_Enemy,
                                                std::string astrNickName_Enemy, int aiRankTID_Enemy,
                                                int aiChallengerScore_Enemy, int aiRanking_Enemy);
    Routine CoUpdate() override;

    int miChampSkinTID_Player = kNoValue;
    std::string mstrNickName_Player;
    int miRankTID_Player = kNoValue, miChallengerScore_Player = kNoValue, miRanking_Player = kNoValue;
    int miChampSkinTID_Enemy = kNoValue;
    std::string mstrNickName_Enemy;
    int miRankTID_Enemy = kNoValue, miChallengerScore_Enemy = kNoValue, miRanking_Enemy = kNoValue;
};

/// What the two kinds of opening share.
struct uOpeningHands : iBaseEvent {
    // SetHands must have filled these four before CoDeal runs. The player's id is compared with
    // the first user's to choose the notice.
    int miPlayerID = kNoValue;
    std::vector<int> mPlayerCardList;
    int miEnemyID = kNoValue;
    std::vector<int> mEnemyCardList;

protected:
    // Takes the lists by value, so a caller that moves them in pays for no copy.
    void SetHands(int aiPlayerID, std::vector<int> aPlayerCardList, int aiEnemyID, std::vector<int> aEnemyCardList);
    /// Says who goes first, and deals both hands.
    Routine CoDeal();
};

/// At least one of the two may exchange cards.
struct uEvent_Mulligan : uOpeningHands {
    static std::shared_ptr<uEvent_Mulligan> Create(int aiPlayerID, std::vector<int> aPlayerCardList, int aiEnemyID,
                                                   std::vector<int> aEnemyCardList, bool abIsPlayerMulligan);
    Routine CoUpdate() override;

    // When false, the player sees the waiting panel and an empty exchange is sent at once.
    bool mbIsPlayerMulligan = true;
};

// Neither user exchanges: the hands are dealt and shown for a moment, and the queue moves on.
struct uEvent_MulliganNone : uOpeningHands {
    static std::shared_ptr<uEvent_MulliganNone> Create(int aiPlayerID, std::vector<int> aPlayerCardList, int aiEnemyID,
                                                       std::vector<int> aEnemyCardList);
    Routine CoUpdate() override;
};

/// One user's exchange.
struct uEvent_DrawMulligan : uPooledEvent<uEvent_DrawMulligan> {
    Routine CoUpdate() override;

    int actor_guid = kNoValue;
    // All of del_cid leave the hand before the first of add_cid enters. Both may be empty, which
    // still ends this user's exchange.
    std::vector<int> del_cid, add_cid;
    FIELDS(actor_guid, del_cid, add_cid);
};
