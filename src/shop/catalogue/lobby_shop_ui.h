// The shop panel.
#pragma once

#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"

class ILobbyShopUIManager {
public:
    virtual void OpenMartRandomRewardPopUp(int aMartTID, const std::vector<std::vector<ProductContent>>& aProducts) = 0;
    virtual void OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;
    virtual void NotEnoughGP(int aNeedGP) = 0;
    virtual void NotEnoughGem() = 0;
    virtual void ShowLobbyMessage(const std::string& astrText) = 0;
    virtual void UpdateUI() = 0;

protected:
    ~ILobbyShopUIManager() = default;
};

// TODO(#16): build it.
class uLobbyShopUI : public uDummyBaseUI {
public:
    void SetManager(Ref<ILobbyShopUIManager> aManager) {
        mManager = std::move(aManager);
        SetActive(false);
    }
    UITYPE UIType() const override { return UITYPE::MART; }
    NESTED_ENUM(E_SHOP_SUB_TAB, CARD_DAILY, CARD_PACK, PACKAGE_EVENT, PACKAGE_ALWAYS, PACKAGE_DAILY_PRIZE, GOODS_GP,
                GOODS_GEM, SKIN_CHAMP, SKIN_DICE);
    void Open() override { SetActive(true); }
    void SetOpenPage(E_SHOP_SUB_TAB aTab) { _mOpenTab = aTab; }
    void UpdateUI() {}
    void ShowUnablePurchasePopup() {}
    E_SHOP_SUB_TAB _mOpenTab = E_SHOP_SUB_TAB::CARD_DAILY;

private:
    Ref<ILobbyShopUIManager> mManager;
};
