// The window of the daily prize programs: the days of one that is owned, or the offer of one that is not.
#pragma once

#include "events/daily_prize/daily_prize_product_page.h"
#include "events/daily_prize/daily_prize_slots.h"
#include "frame/popup/dummy_base_ui.h"
#include "shop/daily_prize_ui_manager.h"

class ProgressBar;
class uIconLabel;

/// The lobby has one as a window, and the shop panel another as a page.
class uDailyPrizeUI : public uDummyBaseUI,
                      public uDailyPrizeMenuSlotManager,
                      public DailyPrizeSlotManager,
                      public DailyPrizeProductPage {
public:
    void SetManager(Ref<DailyPrizeUIManager> aManager) { _mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::DAILY_PRIZE; }
    void Open() override;
    void Init() override;
    void Close() override { SetActive(false); }

    Color GetSlotColor(int aiIndex) const override;
    void PushMenu(int aiMartTID) override;
    void ShowTooltip(bool abPressed, const SceneObject& aCell, int aiBoxTID) override;
    void MoveMart_DailyPrize(int aiMartTID) override { _mManager->Purchase_DailyPrize(aiMartTID); }

    void UpdateMenuList();
    void ShowDailyPrize();
    /// An index outside the table leaves the colours as they are.
    void SetBGColor(int aiIndex);
    void OnClick_Close();
    void OnClick_Tooltip() { _mToolTip.Hide(); }
    void OnUpdate() override;

private:
    struct BGColor {
        Color _mBase, _mCloud;

        FIELDS(_mBase, _mCloud);
    };
    struct InfoLabel {
        void Show(const RewardStrData* aReward) const;

        Ref<Label> _mTitle;
        Ref<uIconLabel> _iconLabel;

        FIELDS(_mTitle, _iconLabel);
    };

    Routine CoOpen();
    void _Open();
    void ShowContents();
    void ShowRemainTime();
    void ShowDays();
    void ShowProductPage();

    /// Both are indexed by a day's `mi_label_color`.
    std::vector<Color> _mSlotColorArray;
    std::vector<BGColor> _mBGColorArray;
    Ref<RecyclingGrid> _mMenuGrid, _mSlotGrid;
    Ref<SceneObject> _mRootContents, _mBottomNotice, _mRootProduct;
    Ref<Label> _mLabelTitle;
    std::vector<InfoLabel> _InfoSlotArray;
    Ref<ProgressBar> _mProgressRemainTime;
    Ref<Label> _mLbelRemainTime;
    Ref<Sprite> _mTopBg, _mMidBg, _mBotBg;
    DetailTooltip _mToolTip;

    std::vector<Ref<uDailyPrizeProductPage>> _mProductPage;
    std::shared_ptr<uDailyPrizeInfo> selectInfo;
    Ref<DailyPrizeUIManager> _mManager;
    bool mbCountingDown = false;

    FIELDS(_mSlotColorArray, _mBGColorArray, _mMenuGrid, _mSlotGrid, _mRootContents, _mBottomNotice, _mRootProduct,
           _mLabelTitle, _InfoSlotArray, _mProgressRemainTime, _mLbelRemainTime, _mTopBg, _mMidBg, _mBotBg, _mToolTip);
    HANDLERS(OnClick_Close, OnClick_Tooltip);
};
