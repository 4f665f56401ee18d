// The battle screen's card layer: the pool of cards, the slots of both hands, and the cards shown beside the board.
#pragma once

#include "battle/model/card_use.h"
#include "battleview/cards/card.h"

class uCardUI : public Component {
public:
    void Init();
    void Clear() { mCardPool.Clear(); }
    void PreLoadingCard(int aiCount);

    // Hand cards

    Ref<uCard> CreateCard(int aiUserID);
    void RemoveCard(const Ref<uCard>& aCard, bool abClearStatus);
    /// The last card takes slot 0. Empty for a hand with more cards than slots.
    Ref<SceneObject> GetCardPosTrans_Hand(int aiUserID, int aiCardIndex, int aiCardCount) const;
    Ref<SceneObject> GetCardPosTrans_Mulligan() const { return _CardPosArray_Mulligan.at(1); }
    Ref<SceneObject> GetCardPosTrans_Side() const { return _TransSideRight; }
    /// The side slot across the board from that point of it.
    Ref<SceneObject> GetCardPosTrans_Side(Vector3 aWorldPos) const;
    /// Gives each card its slot and depth. A hand with more entries than slots is left alone.
    void RefreshHandCardPos(int aiUserID, const std::vector<Ref<uCard>>& aHandCardList, E_CARD_PHASE aCardPhase,
                            bool abIsMove, const Ref<uCard>& aNotMoveCard = {});
    void SetBattleLog(bool abIsShow);

    // Cards beside the board. They show across from `aWorldPos`; those that give an object give the card's body.

    bool IsShowInfoCard() const;
    Ref<SceneObject> SetCardInfo_Minion(int aiCardTID, const uActorStatus& aActorStatus, Vector3 aWorldPos,
                                        E_CARD_POS aCardPos);
    Ref<SceneObject> SetCardInfo_Gimmick(int aiCardTID, int aiDamage1, int aiDamage2, Vector3 aWorldPos,
                                         E_CARD_POS aCardPos);
    void ClearCardInfo();
    void SetCardUse_Gimmick(int aiCardTID, int aiDamage1, int aiDamage2, Vector3 aWorldPos);
    void ClearCardUse() { mCard_GimmickUse->SetActive(false); }

private:
    using Slots = std::vector<Ref<SceneObject>>;

    Ref<uCard> CreateCardInfo(int aiDepth);
    Ref<uCard> TakeCard(const Ref<SceneObject>& aParent, int aiDepth);
    const Slots& HandSlots(int aiUserID) const;
    Ref<SceneObject> PlaceCardInfo(uCard& aCard, Vector3 aWorldPos, E_CARD_POS aCardPos) const;

    static constexpr float mfBattleLogPosOrigin = 491, mfBattleLogPosMove = 533;

    Ref<SceneObject> _CardPool, _CardHand_Player, _CardHand_Enemy, _TransCardInfo;
    /// Holds the player's slots.
    Ref<SceneObject> _CardPos_Player;
    Slots _CardPosArray_Player, _CardPosArray_Enemy, _CardPosArray_Mulligan;
    Ref<SceneObject> _TransSideLeft, _TransSideRight, _TransInfoSingleLeft, _TransInfoSingleRight;
    Ref<SceneObject> _TransInfoDoubleLeftUp, _TransInfoDoubleLeftDown, _TransInfoDoubleRightUp,
        _TransInfoDoubleRightDown;
    OptionalRef<SceneObject> _TransInfoOutLeft, _TransInfoOutRight, _TransInfoInLeft, _TransInfoInRight;

    Ref<uCard> mCard_MinionInfo, mCard_GimmickInfo, mCard_GimmickUse;
    uMGRObjPool<uCard> mCardPool;

    FIELDS(_CardPool, _CardHand_Player, _CardPos_Player, _CardPosArray_Player, _CardHand_Enemy, _CardPosArray_Enemy,
           _CardPosArray_Mulligan, _TransSideLeft, _TransSideRight, _TransInfoSingleLeft, _TransInfoSingleRight,
           _TransInfoDoubleLeftUp, _TransInfoDoubleLeftDown, _TransInfoDoubleRightUp, _TransInfoDoubleRightDown,
           _TransInfoOutLeft, _TransInfoOutRight, _TransInfoInLeft, _TransInfoInRight, _TransCardInfo);
};
