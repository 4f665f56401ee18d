// One side's champion in the model: identity, stats, the hand, and the checks made before a card is sent.
#pragma once

#include <map>

#include "battle/model/actor_status.h"
#include "battle/model/card_status.h"
#include "battle/model/card_use.h"

class uCard;
struct uChampTemplate;
struct uSkinTemplate;

class uChampion : public Tracked {
public:
    using CardStatusPtr = std::shared_ptr<uCardStatus>;

    void Initialize(std::string astrNickName, int aiUserID, int aiChampTID, int aiChampSkinTID, int aiDiceSkinTID,
                    int aiCardSkinTID, E_ROTATION_DIR aMoveDir, std::shared_ptr<uActorStatus> aActorStatus);
    void RefreshStatusUI() const { RefreshStatusUI(*mActorStatus); }
    void RefreshStatusUI(const uActorStatus& aActorStatus) const;
    /// Calls back at once when the board has no actor for it.
    void Move(int aiCellID, int aiSteps, const Action& aCallback) const;

    const std::string& NickName() const { return mstrNickName; }
    int UserID() const { return miUserID; }
    const std::shared_ptr<uActorStatus>& ActorStatus() const { return mActorStatus; }
    // A row that the tables lack is null.
    const uChampTemplate* ChampTemplate() const { return mChampTemplate; }
    const uSkinTemplate* ChampSkinTemplate() const { return mChampSkinTemplate; }
    const uSkinTemplate* DiceSkinTemplate() const { return mDiceSkinTemplate; }
    const uSkinTemplate* CardSkinTemplate() const { return mCardSkinTemplate; }
    E_ROTATION_DIR MoveDir() const { return mMoveDir; }
    /// Raised while a draw is being shown.
    bool LockCardDraw() const { return mbLockCardDraw; }
    void SetLockCardDraw(bool abLock) { mbLockCardDraw = abLock; }

    int Hp() const { return mActorStatus->hp; }
    int Mp() const { return mActorStatus->mp; }
    int MaxHp() const { return mActorStatus->max_hp; }
    int MaxMp() const { return mActorStatus->max_mp; }
    int Gold() const { return mActorStatus->gold; }
    int APower() const { return mActorStatus->a_power; }
    int MPower() const { return mActorStatus->m_power; }
    int Armor() const { return mActorStatus->armor; }
    int CellID() const { return mActorStatus->cellpos; }
    void SetCellID(int aiCellID) { mActorStatus->cellpos = aiCellID; }
    std::vector<int> ItemArray() const { return mActorStatus->items.value_or(std::vector<int>()); }
    void SetItemArray(std::vector<int> aItems) { mActorStatus->items = std::move(aItems); }
    int GeItemCount() const;

    // The hand. An emptied slot keeps its place, and counts.

    const std::vector<Ref<uCard>>& GetHandCardList() const { return mHandCardList; }
    int CardCount() const { return static_cast<int>(mHandCardList.size()); }
    Ref<uCard> GetCardToCID(int aiCID) const;
    int GetIndexToCard(const Ref<uCard>& aCard) const;
    /// Empty for a full hand.
    Ref<uCard> InsertHandCard(int aiCID, bool abApplyStatus, bool abTouchable, E_CARD_POS aCardPos);
    /// Gives the card unless its view is removed too.
    Ref<uCard> RemoveHandCard(int aiCID, bool abRefreshPos, bool abRemoveCard);
    void EmptyHandCard(int aiCID);
    void SetCardCollider(bool abEnable) const;
    void ResetAllCard() const;

    // Card statuses. One that comes before its card waits for it. The champion owns those that it is given.

    void SetCardStatus(const std::vector<CardStatusPtr>& aCardStatusArray);
    void ApplyCardStatus(CardStatusPtr aCardStatus);
    void AddCardStatus(CardStatusPtr aCardStatus);
    /// Takes the waiting status out.
    CardStatusPtr GetCardStatus(int aiCID);
    void RemoveCardStatus(int aiCID);
    /// The listener gets a copy of the next status of that card. An earlier listener stays.
    void AddCardStatusCopyCallback(int aiCID, Callback<void(CardStatusPtr)> aCallback);
    void CheckCardStatusCopyCallback(const uCardStatus& aCardStatus);
    void SetCardChange(const std::vector<std::shared_ptr<uCardChange>>& aCardChangeArray) const;
    /// Gives the number of usable cards, with those still on their way.
    int SetCardEnable(bool abEnable) const;

    // Using a card. Offline, a send is answered inside the call, so the card may be gone afterwards.

    void UseCard(Ref<uCard> aCard);
    void UseCard_SkillCheck(const Ref<uCard>& aCard, const CardStatusPtr& aCardStatus, stErrorMsgPack& aResult);
    void UserCard_MinionCheck(const Ref<uCard>& aCard, const CardStatusPtr& aCardStatus, stErrorMsgPack& aResult) const;
    void UseCard_SendSkill(int aiCID, int aiSkillTID, int aiSelectType, int aiSelectIndex);
    void UseCard_SendMinion(int aiCID, int aiCellID);
    void UseCard_Cancel(bool abUsed, int aiCID) const;
    void ReturnLastUseCard() const;

private:
    E_ERROR_MSG CheckCost(const uCardStatus& aCardStatus) const;
    /// False when the card is not in the hand, and the link has been dropped.
    bool BeginSend(int aiCID);
    void LayOutHand() const;

    std::string mstrNickName;
    int miUserID = -1;
    const uChampTemplate* mChampTemplate = nullptr;
    const uSkinTemplate* mChampSkinTemplate = nullptr;
    const uSkinTemplate* mDiceSkinTemplate = nullptr;
    const uSkinTemplate* mCardSkinTemplate = nullptr;
    E_ROTATION_DIR mMoveDir = E_ROTATION_DIR::eRD_NONE;
    bool mbLockCardDraw = false;
    std::shared_ptr<uActorStatus> mActorStatus;
    std::vector<Ref<uCard>> mHandCardList;
    std::map<int, CardStatusPtr> mCardStatusDic;
    std::map<int, Callback<void(CardStatusPtr)>> mCardStatusCopyCallbackDic;
    int miLastUseCardCID = -1;
};
