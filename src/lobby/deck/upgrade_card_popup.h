// Shows a card's next level and its price, or that it is finished, or that a skill was unlocked. It changes nothing.
#pragma once

#include "frame/popup/base_popup.h"

class Button;
class Label;
class ProgressBar;
class uCard;
class uCardInfo;
class uIconLabel;

class UpgradeCardPopupManager {
public:
    // The popup has checked only the number of copies, so the implementer must check the price.
    virtual void PushedUpgrade(int aCardTID) = 0;
    // Sent when the player closes the popup through its buttons. An owner that calls Close
    // directly does not get it from this class.
    virtual void CloseUpgradePopup() = 0;

protected:
    // Protected, so the popup cannot delete its manager through this interface.
    ~UpgradeCardPopupManager() = default;
};

class uUpgradeCardPopup : public uBasePopup {
public:
    // A card with the bars that show its copies: one for too few, one for enough, one for the
    // maximum level.
    struct CardSlot {
        // These may be absent, and the code tests each before use. The labels are used without
        // such a test, so they must be assigned.
        OptionalRef<ProgressBar> _SliderNomal, _SliderUpgrade, _SliderMax;
        Ref<Label> _LabelNomal, _LabelUpgrade;
        Ref<SceneObject> _transCardPos;
        // Left out of FIELDS because Init creates it at _transCardPos.
        Ref<uCard> _mCard;

        FIELDS(_SliderNomal, _SliderUpgrade, _SliderMax, _LabelNomal, _LabelUpgrade, _transCardPos);
    };

    void SetManager(Ref<UpgradeCardPopupManager> aManager) { _mManager = std::move(aManager); }
    // The cost is only displayed; a later click passes on the card's TID and no price.
    void ShowPopup(const uCardInfo& aCardInfo, int costType, int aPrice);
    void ShowUnLockSkill(const uCardInfo& aCardInfo);

    void Init() override;
    bool OneTimePopup() const override { return false; }

private:
    void ShowView(const Ref<SceneObject>& aView, std::string_view astrTitleKey, const uCardInfo& aCardInfo);
    void ShowNextLevel(const uCardInfo& aCardInfo);
    void ShowMaxLevel(const uCardInfo& aCardInfo);
    static void SetCardSlot(const CardSlot& aSlot, const uCardInfo& aCardInfo, int aiLevel);

    void OnCilck_Upgrade(int aCardTID);
    void OnClick_UnLockSkill_OK();
    void OnClick_Close();

    // One of these is active at a time; ShowView switches them.
    Ref<SceneObject> _ObjUpgrade, _ObjMax, _ObjUnLock;
    Ref<Label> _LabelTitle;
    CardSlot _mBeforCard;
    Ref<SceneObject> _mTransAfterCard, _mTransMaxCard, _mTransUnLockCard;
    Ref<ProgressBar> _mSliderMax;
    Ref<uIconLabel> _mAlignLabelPrice;
    Ref<Button> _mDisableButton, _mUpgradeButton;
    Ref<SceneObject> _mObjOKButton, _mObjCloseButton;

    // Created by Init, so neither show method may run before it.
    Ref<uCard> _mAfterCard, _mMaxCard, _mUnLockCard;
    // May be unset; the click handlers test it before calling.
    Ref<UpgradeCardPopupManager> _mManager;

    FIELDS(_ObjUpgrade, _ObjMax, _ObjUnLock, _LabelTitle, _mBeforCard, _mTransAfterCard, _mTransMaxCard, _mSliderMax,
           _mAlignLabelPrice, _mDisableButton, _mUpgradeButton, _mObjOKButton, _mObjCloseButton, _mTransUnLockCard);
    HANDLERS(OnCilck_Upgrade, OnClick_UnLockSkill_OK, OnClick_Close);
};
