// The root of the lobby scene. It owns the panels, windows and popups, and is the manager of them all.
#pragma once

#include "events/attendance/attendance_ui.h"
#include "events/goals/achievement.h"
#include "events/goals/daily_quest_ui.h"
#include "events/goals/reward_chart_ui.h"
#include "events/growth/high_growth_ui.h"
#include "events/mail/post_ui.h"
#include "events/ranking/rank_info_ui.h"
#include "events/ranking/season_result_popup.h"
#include "frame/scene/base_scene.h"
#include "lobby/champions/champ_display_ui.h"
#include "lobby/deck/deck_edit_ui.h"
#include "lobby/home/lobby_ui.h"
#include "lobby/lobby_ani_controller.h"
#include "lobby/menu_navigator_ui.h"
#include "lobby/popups/lobby_alram.h"
#include "lobby/popups/sfg_popup.h"
#include "lobby/profile/option_popup.h"
#include "lobby/profile/personal_info_ui.h"
#include "lobby/reward_presentation.h"
#include "shop/catalogue/lobby_shop_ui.h"
#include "shop/daily_prize_ui_manager.h"
#include "shop/global_goods.h"
#include "shop/need_money_popup.h"
#include "shop/rewards/random_reward_popup.h"

class Animator;
class uDailyPrizeUI;
class uReviewPopup;
class uSpineChamp;

class uLobbyScene : public uBaseScene,
                    public IChampDisplayUIManager,
                    public IDeckEditUIManager,
                    public INavigatorUIManager,
                    public ILobbyUIManager,
                    public PersonalInfoUIManager,
                    public RankInfoUIManager,
                    public AchievementUIManager,
                    public AttendanceUIManager,
                    public RewardChartUIManager,
                    public DailyPrizeUIManager,
                    public DailyQuestUIManager,
                    public HighGrowthUIManager,
                    public ILobbyShopUIManager,
                    public RandomRewardPopupManager,
                    public SFGPopupManager,
                    public NeedMoneyPopupManager,
                    public OptionPopupoManager,
                    public PostUIManager,
                    public LobbyAlramManager,
                    public GlobalGoodsManager,
                    public SeasonResultPopupManager {
public:
    using Rewards = RewardPresentation;
    using Contents = Rewards::Contents;

    // The scene's steps and its panels (lobby_scene.cpp)

    bool IsLobbyScene() const override { return true; }
    void OnCreate() override;
    Routine CoLoading() override;
    void OnInitialize() override;
    Routine CoOpenAction() override;
    Routine CoUpdate() override;
    Routine CoCloseAction() override;
    Routine CoFinalize() override;

    void SelectMenu(uMenuNavigatorUI::MenuType aType) override;
    void SetLobbyPanel(E_LOBBY_PANEL aPanel);
    /// Refreshes all that shows money or badges, and brings the lobby back unless a box is being opened.
    void UpdateUI() override;
    /// The panels and windows, the navigator and every popup.
    void ShowNormalLobby(bool abShow);
    /// Gives their number.
    int OpenWebBanner();
    void Callback_ShortCut(int aiIndex, int aiTab, int aiOption);

    // The back key and errors (lobby_interruptions.cpp)

    void OnClick_Escape() override;
    static void Callback_Popup(E_POPUP_RESULT aResult);
    static void ErrorLobbyHandler(int aShowType, int aActionType, std::string_view astrGSKey);
    static void Callback_LobbyError(E_POPUP_RESULT aResult);
    void ShowErrorMessage(int aiErrorTID) override;

    // The champion and deck in use (lobby_windows.cpp)

    void SetSelectChampIndex(int aiChampTID) override;
    void SetChampInfo(int aiChampTID, int aiDeckIndex) override;
    void SelectDeck(int aiDeckIndex) override;
    void UpdateDeck() override;
    void OpenChampSelect() override { _sMenuUI->OnClick_Champion(); }
    void ShowSpineChamp(bool abShow) override;
    void SelectSkin(int aSkinTID, bool abGray) override;

    // Windows, which take the place of the battle panel and the navigator (lobby_windows.cpp)

    void OpenPersonalInfo() override;
    void ClosePersonalInfo() override;
    void OpenQuest() override { OpenWindow(*_sAchievementUI); }
    void CloseAchievementUI() override { CloseWindow(*_sAchievementUI); }
    void OpenRankInfo() override { OpenWindow(*_sRankInfoUI); }
    void CloseRankInfo() override { CloseWindow(*_sRankInfoUI); }
    void OpenAttendanceUI(int aiGroupID) override;
    void CloseAttendanceUI() override { CloseWindow(*_mAttendanceUI); }
    void OpenRewardChartUI(bool abCurrent) override;
    void CloseRewardChartUI() override { CloseWindow(*_mRewardChartUI); }
    void OpenDailyQuestUI() override { OpenWindow(*_mDailyQuestUI); }
    void CloseDailyQuestUI() override { CloseWindow(*_mDailyQuestUI); }
    void OpenDailyPrizeUI() override;
    void CloseDailyPrizeUI() override;
    void OpenHighGrowthUI() override;
    void CloseHighGrowthUI() override;

    // Popups and notices (lobby_windows.cpp)

    void OpenMailBox() override { _mPostPopup->Open(); }
    void OpenMailReward(const std::string& astrMessage) override;
    void OpenOption() override { _mOptionPopup->Open(); }
    void ChangedNickName() override;
    void OpenBuffPopup() override {}
    void OpenSeasonResult(const SeasonResult_Lobby& aResult) override;
    void CloseSeasonResult() override;
    void ShowLobbyAlram() override;
    void ShowLobbyMessage(const std::string& astrText) override;

    // Money, and the ways into the shop (lobby_purchases.cpp)

    void NotEnoughGP(int aNeedGP) override;
    void NotEnoughGem() override;
    void BuyNeedGP(int useGem, int addGP) override;
    void Purchase_DailyPrize(int aMartTID) override;
    void MoveMart() override;
    void MoveMart_GP() override { ReopenShop(ShopTab::GOODS_GP); }
    void MoveMart_GEM() override { ReopenShop(ShopTab::GOODS_GEM); }
    void MoveMart_Skin(int aSkinTID) override;
    void MoveMart_CardPack() override;
    void PushAlram() override { GoToShop(ShopTab::PACKAGE_EVENT); }

    // Fast growth (lobby_growth.cpp)

    /// Starts its introduction when that is due, and tells whether it was.
    bool LobbyTutorial();
    void OpenSFGProductPopup(const uBoxRewardTemplate& aBox) override { _mSFGPopup->ShowProductPopup(aBox); }
    void OpenSFGQuickStartPopup(int aStageTID) override { _mSFGPopup->ShowQuickPopup(aStageTID); }
    void OpenSFGTIPPopup(int aStageTID) override { _mSFGPopup->ShowTipPopup(aStageTID); }
    void OpenSFGGuidePopup() override { _mSFGPopup->ShowGuidePopup(); }
    void QuickStartSFG(int aStageTID) override;
    /// Starts the stage's offline challenge.
    void ChangeSFGScene(int aStageTID);

    // Rewards (lobby_rewards.cpp)

    void OpenRandomRewardPopUp(int aBoxTID, const Contents& aProducts) override;
    void OpenAchieveRandomRewardPopUp(int aBoxTID, const Contents& aProducts) override;
    void OpenRewardChartRandomRewardPopUp(int aBoxTID, const Contents& aProducts) override;
    void OpenMailRandomRewardPopUp(int aBoxTID, const Contents& aProducts) override;
    void OpenMartRandomRewardPopUp(int aMartTID, const std::vector<Contents>& aProducts) override;
    void OpenRandomRewardPopUp_Champ(const NewChamp_Lobby& aNewChamp) override;
    void EventCardCraftBoxOpen();
    /// What follows the box opening.
    void ShowSkinRewardPopup();
    void CloseRandomRewardPopup() override;
    void ClosePostUI() override;
    void CloseLobbyPopup() override { OpenReviewPopup(); }
    /// Only when it is allowed, has a reason and is due.
    void OpenReviewPopup();

private:
    using ShopTab = uLobbyShopUI::E_SHOP_SUB_TAB;

    RoutineOf<bool> CoChooseChampion();
    Routine CoUnveilBox();
    void ShowBuildInfo();
    void CreatePopups();
    void AdoptWindows();
    void ClosePanel(E_LOBBY_PANEL aPanel);
    void OpenPanel(E_LOBBY_PANEL aPanel);
    void ShowChampion(bool abGray, float afAlpha);
    bool CloseFrontWindow();
    void OpenWindow(uDummyBaseUI& aWindow);
    void CloseWindow(uDummyBaseUI& aWindow);
    static void ShowTutorialLocks(bool abShow);
    /// Plays it unless it was seen, or there are no stages.
    static bool PlayGrowthTutorial(Action aOnComplete);
    void GoToShop(ShopTab aTab);
    /// The same, but also when the shop is shown already.
    void ReopenShop(ShopTab aTab);
    void Present(Rewards::RewardTypes aType, int aTID, const std::vector<Contents>& aLists, Action aAfterwards = {});
    /// Starts on the oldest store purchase that no screen has shown yet. False when there is none.
    bool PresentWaitingPurchase();

    Ref<Label> _VersionLabel, _DevServerInfo;
    Ref<uLobbyAniController> AniController;
    Ref<Animator> _LobbyAnimator;
    Ref<SceneObject> _GroupPrefabWnds, mUIRoot;
    Ref<uMenuNavigatorUI> _sMenuUI;
    Ref<uLobbyUI> _sLobbyUI;
    Ref<uLobbyShopUI> _sMartUI;
    Ref<uChampDisplayUI> _sChampDisplayUI;
    Ref<uSpineChamp> _mSpineChamp;
    Ref<uDeckEditUI> _sDeckEditUI;
    Ref<uPersonalInfoUI> _sPersonalInfoUI;
    Ref<uAchievement> _sAchievementUI;
    Ref<uRankInfoUI> _sRankInfoUI;
    Ref<uAttendanceUI> _mAttendanceUI;
    Ref<uRewardChartUI> _mRewardChartUI;
    Ref<uHighGrowthUI> _mHighGrowthUI;
    Ref<uDailyPrizeUI> _mDailyPrizeUI;
    Ref<uDailyQuestUI> _mDailyQuestUI;
    OptionalRef<uLobbyAlram> _mLobbyAlram;
    FIELDS(_VersionLabel, _DevServerInfo, AniController, _LobbyAnimator, _GroupPrefabWnds, mUIRoot, _sMenuUI, _sLobbyUI,
           _sMartUI, _sChampDisplayUI, _mSpineChamp, _sDeckEditUI, _sPersonalInfoUI, _sAchievementUI, _sRankInfoUI,
           _mAttendanceUI, _mRewardChartUI, _mHighGrowthUI, _mDailyPrizeUI, _mDailyQuestUI, _mLobbyAlram);

    Ref<uGlobalGoods> _mGlobalGoods;
    Ref<uNeedMoneyPopup> _mNeedMoneyPopup;
    Ref<uOptionPopup> _mOptionPopup;
    Ref<uSeasonResultPopup> _mSeaonPopup;
    Ref<uRandomRewardPopup> _mRandomRewardPopup;
    Ref<uSFGPopup> _mSFGPopup;
    Ref<uReviewPopup> _mReviewPopup;
    Ref<uPostUI> _mPostPopup;
    Rewards _mRewards;
    int miUserChampTID = -1, miUserDeckIndex = -1;
    E_LOBBY_PANEL mCurrnetUIType = E_LOBBY_PANEL::e_MAX, mBeforeUIType = E_LOBBY_PANEL::e_MAX;
    /// False after a failed loading step: the lobby then stays shut, and only the error is shown.
    bool mbLoaded = false;
};
