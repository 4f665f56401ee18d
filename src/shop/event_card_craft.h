// The event page that crafts one legend card from spare copies of two others.
#pragma once

#include <array>

#include "shop/event_card_craft_popup.h"

class Sprite;
class uDynamicImgFraction;

class uEventCardCraftManager {
public:
    /// The shortfall is negative.
    virtual void NotEnoughGP(int aShortfall) = 0;

protected:
    ~uEventCardCraftManager() = default;
};

/// "lobby/prEventCardCraft" is one, 1200 by 640. It redraws itself whenever it is shown.
class uEventCardCraft : public Component, public EventCardCraftPopupManager {
public:
    void SetManager(Ref<uEventCardCraftManager> aManager) { mManager = std::move(aManager); }
    /// Makes the confirmation popup, once.
    void Init();
    void refresh();
    void btCraft();

    void Craft() override;
    void NotEnoughGP(int aShortfall) override;

    void OnCreate() override;
    void OnEnable() override { refresh(); }
    void OnDisable() override { StopAllRoutines(); }

private:
    static constexpr int kSources = 2;

    Routine CoOpen();
    void ShowSource(int aIndex);

    Ref<uCardSlot> _TargetCard;
    std::vector<Ref<uCardSlot>> _SourceCards;
    std::vector<Ref<uDynamicImgFraction>> _SourceCardCnt;
    Ref<SceneObject> _DisableMsg, _ButtonCraft;
    Ref<uAlignLabel> _mAlignLabelPrice;
    /// One from each source, and the last towards the target.
    std::vector<Ref<Sprite>> _Lines;

    Ref<uEventCardCraftPopup> _mCraftPopup;
    Ref<uEventCardCraftManager> mManager;
    std::array<bool, kSources> mSrcEnables{};
    std::array<int, kSources> mSrcNeedCnt{}, mSrcCurCnt{};
    bool mbCraftEnable = false;

    FIELDS(_TargetCard, _SourceCards, _SourceCardCnt, _DisableMsg, _ButtonCraft, _mAlignLabelPrice, _Lines);
    HANDLERS(btCraft);
};
