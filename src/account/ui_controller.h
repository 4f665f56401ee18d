// The facade through which screens issue the common game commands. The tool scenes get a subclass instead.
#pragma once

#include "account/item_inventory.h"
#include "net/web/web_ticket.h"
#include "platform/scene/component.h"

class uActorStatus;
class uChampion;
class uMinion;
struct ProductContent;

class sMGRUIController : public Component {
public:
    using ProductCallback = Callback<void(int, const std::vector<std::vector<ProductContent>>&)>;

    /// The scene that is current at the first use fixes the variant.
    static Ref<sMGRUIController> Instance();
    static void CreateInstance();
    static bool Verify() { return static_cast<bool>(sinstance); }
    virtual void Initialized() {}

    // The player's items

    template <class T>
    bool IsEmpty() const {
        return PlayerItems().IsEmpty<T>();
    }
    /// All of them, or those that match.
    template <class T>
    int GetCount(auto... aMatch) const {
        return QueriedItems().GetCount<T>(aMatch...);
    }
    /// By TID or by a match.
    template <class T>
    std::shared_ptr<T> FindItem(auto aKey) const {
        return QueriedItems().FindItem<T>(aKey);
    }
    template <class T>
    std::optional<ItemList<T>> FindAllItems(auto aMatch) const {
        return QueriedItems().FindAllItems<T>(aMatch);
    }
    template <class T>
    std::shared_ptr<T> GetItem(int aListIndex) const {
        return QueriedItems().GetItem<T>(aListIndex);
    }
    virtual int GetCraftCount(int aGrade) const;

    // The lobby. A request that fails does not call back; a ticket tells its caller of that.

    virtual WebTicket CompleteEditDeck(int aChampClass, int aDeckIndex, const std::string& aDeckName,
                                       const std::vector<int>& aAddList, const std::vector<int>& aRemoveList);
    virtual void CraftCard(int aSrcCardTID, int aTargetCardTID, Action aCallback);
    virtual void UnLockSkillCard(int aCardTID, Action aCallback);
    virtual WebTicket Matching_Rank();
    virtual void BuyMartProduct(int aMartTID, ProductCallback aCallback, int aBuyCnt);
    virtual void DailyCardList(Action aCallback);
    virtual void PackageList(Action aCallback);
    virtual void GemList(Action aCallback);
    virtual void BuyDailyCard(int aSlotIndex, int aBuyCnt, Action aCallback);
    virtual WebTicket Req_MailList();
    /// The handle tells when the request has ended, either way.
    virtual RoutineHandle LoadSkinMartInfo(Action aCallback);
    virtual WebTicket ChageSkin(int aSkinType, int aSkinTID);
    virtual WebTicket ChageChampSkin(int aChampTID, int aSkinTID);

    // The battle

    virtual int GetFirstUserID() const;
    virtual bool CheckPlayer(int aiUserID) const;
    virtual Ref<uChampion> GetChampion(int aiUserID) const;
    virtual Ref<uMinion> GetMinionByUID(int aiMinionUID) const;
    /// The owner of the unit; -1 when there is none.
    virtual int GetUserID(const uActorStatus& aActorStatus) const;
    virtual void PickMulligan(const std::vector<int>& aCardList);
    virtual void ConfirmMulligan(const std::vector<int>& aCardList);
    virtual void SetDiceGauge(int aiDiceStep);
    virtual void Buy(int aiItemTID);
    virtual void Sell(int aiItemTID);
    virtual void Buy_Direct(int aiItemTID);
    virtual void Sell_Direct(int aiItemTID);
    virtual void ShopClose();
    virtual void SelectSkillTarget(const uActorStatus& aActorStatus);
    virtual void CancelSkillTarget();
    virtual void PushOptionButton();
    virtual void PushLogButton();
    virtual void PushTribeButton();
    virtual void PushEndTurnButton();

protected:
    /// The store that the item queries read.
    virtual const ItemInventory& QueriedItems() const { return PlayerItems(); }

private:
    static const ItemInventory& PlayerItems();

    static inline Ref<sMGRUIController> sinstance;
};
