// Offers gems for missing GP, or the way to the shop for missing gems.
#pragma once

#include "frame/popup/base_popup.h"

class Label;
class uAlignLabel;

class NeedMoneyPopupManager {
public:
    virtual void MoveMart() = 0;
    virtual void BuyNeedGP(int useGem, int addGP) = 0;

protected:
    ~NeedMoneyPopupManager() = default;
};

class uNeedMoneyPopup : public uBasePopup {
public:
    NESTED_ENUM(E_NEED_MONEY_POPUP_TYPE, GP, GEM);

    void SetManager(Ref<NeedMoneyPopupManager> aManager) { mManager = std::move(aManager); }
    void ShowPopup(E_NEED_MONEY_POPUP_TYPE aType, int needGP = 0);
    void OnClick_OK();
    void OnClick_Close() { Close(); }

    bool OneTimePopup() const override { return false; }

private:
    Ref<SceneObject> _ObjGem, _ObjGP;
    Ref<Label> _LabelGemTitle, _LabelGemDesc, _LabelGPTitle, _LabelGPDesc;
    Ref<uAlignLabel> _AlignLabelPrice;
    FIELDS(_ObjGem, _ObjGP, _LabelGemTitle, _LabelGemDesc, _LabelGPTitle, _LabelGPDesc, _AlignLabelPrice);
    HANDLERS(OnClick_OK, OnClick_Close);

    Ref<NeedMoneyPopupManager> mManager;
    E_NEED_MONEY_POPUP_TYPE mType = E_NEED_MONEY_POPUP_TYPE::GEM;
    int _mUseGem = 0, _mNeedGP = 0;
};
