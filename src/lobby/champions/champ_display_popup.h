// Asks before a champion is bought for GP.
#pragma once

#include "frame/popup/base_popup.h"

class Button;
class Label;
class Sprite;
class uAlignLabel;

class ChampDisplayPopupManager {
public:
    /// A skin of -1 is none: the champion alone.
    virtual void BuyChampSkin(int aiMartTID, int aiSkinTID) = 0;

protected:
    ~ChampDisplayPopupManager() = default;
};

class uChampDisplayPopup : public uBasePopup {
public:
    static constexpr std::string_view kTemplate = "prefabUI/Popup/prPopup_ChampDisplay";

    void SetManager(Ref<ChampDisplayPopupManager> aManager) { _mManager = std::move(aManager); }
    bool OneTimePopup() const override { return false; }
    /// Does not open for a champion without a row or a product.
    void ShowChampPopup(int aiChampTID);
    void OnClick_Popup_OK(int aiMartTID, int aiSkinTID);

private:
    Ref<Label> PopupTitle;
    Ref<Sprite> PopupImg, PopupSkinImg;
    Ref<Label> PopupName;
    Ref<uAlignLabel> PopupPrice;
    Ref<Sprite> PopupPriceType;
    Ref<Button> _PopupBtn;
    Ref<ChampDisplayPopupManager> _mManager;

    FIELDS(PopupTitle, PopupImg, PopupSkinImg, PopupName, PopupPrice, PopupPriceType, _PopupBtn);
    HANDLERS(OnClick_Popup_OK);
};
