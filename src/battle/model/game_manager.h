// The battle manager: who is who, whose turn it is and how far the match has got. User ids are 0 and 1; -1 is unset.
#pragma once

#include "battle/model/champion.h"
#include "frame/singleton.h"

class sMGRGameTouch;
class sMGRGameUI;

class sMGRGame : public ObjectSingleton<sMGRGame> {
public:
    void Initialize();
    void Clear();
    /// Also sets up its panel, its model and its die. A negative champion adds nothing.
    void AddChampion(const std::string& astrNickName, int aiUserID, int aiChampTID,
                     const std::shared_ptr<uActorStatus>& aActorStatus, int aiChampSkinTID, int aiDiceSkinTID,
                     int aiCardSkinTID, bool abIsPlayer);

    Ref<sMGRGameTouch> Touch() const { return _sMGRGameTouch; }
    Ref<sMGRGameUI> UI() const { return _sMGRGameUI; }

    int PlayerUserID() const { return miPlayerUserID; }
    /// The first write of a battle wins.
    void SetPlayerUserID(int aiUserID);
    int FirstUserID() const { return miFirstUserID; }
    void SetFirstUserID(int aiUserID) { miFirstUserID = aiUserID; }
    int TurnUserID() const { return miTurnUserID; }
    void SetTurnUserID(int aiUserID) { miTurnUserID = aiUserID; }
    bool CheckPlayer(int aiUserID) const { return aiUserID == miPlayerUserID; }
    bool CheckPlayerTurn() const { return CheckPlayer(miTurnUserID); }

    /// The opponent has finished its mulligan.
    bool IsEnemyMulligan() const { return mbIsEnemyMulligan; }
    void SetIsEnemyMulligan(bool abValue) { mbIsEnemyMulligan = abValue; }
    bool IsEmotionBan() const { return mbIsEmotionBan; }
    void SetIsEmotionBan(bool abValue) { mbIsEmotionBan = abValue; }
    /// The intro is over, so the match may be surrendered.
    bool IsSurrender() const { return mbIsSurrender; }
    void SetIsSurrender(bool abValue) { mbIsSurrender = abValue; }
    bool IsGameEnd() const { return mbIsGameEnd; }
    void SetIsGameEnd(bool abValue) { mbIsGameEnd = abValue; }

    /// -1, and logged, for a user without a champion.
    int GetChampIndex(int aiUserID) const;
    /// Empty in that case.
    Ref<uChampion> GetChampion(int aiUserID) const;
    void ResetAllCard_Player();

    bool CheckGameStatus(int aiGameFlag) const;
    /// Keeps the local player's entry and gives the others back.
    void SetGameStatus(std::vector<std::shared_ptr<uGameStatus>> aGameStatusArray);

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Ref<sMGRGameTouch> _sMGRGameTouch;
    Ref<sMGRGameUI> _sMGRGameUI;
    FIELDS(_sMGRGameTouch, _sMGRGameUI);

    int miPlayerUserID = -1, miFirstUserID = -1, miTurnUserID = -1;
    std::shared_ptr<uGameStatus> mGameStatus;
    bool mbIsEnemyMulligan = false, mbIsEmotionBan = false, mbIsSurrender = false, mbIsGameEnd = false;
    std::vector<std::unique_ptr<uChampion>> mChampionList;
};
