// The battle panel, which is the lobby's home: the player's standing, the deck in use, and the ways into a match.
#pragma once

#include "account/in_game_scene_value.h"
#include "lobby/home/deck_menu.h"
#include "lobby/popups/inspection_popup.h"
#include "lobby/popups/lobby_popup.h"
#include "net/records/product_content.h"

class ProgressBar;
class WebTicket;
class uMatchGrade;
class uMatchingPopup;
struct NewChamp_Lobby;
struct SeasonResult_Lobby;

/// `CloseLobbyPopup` comes from the base, which is all that the panel's popup knows of it.
class ILobbyUIManager : public LobbyPopupManager {
public:
    virtual void SetChampInfo(int aiChampTID, int aiDeckIndex) = 0;
    virtual void OpenChampSelect() = 0;
    /// At the current level, or else at the reward that is waiting.
    virtual void OpenRewardChartUI(bool abCurrent) = 0;
    virtual void OpenDailyQuestUI() = 0;
    virtual void OpenPersonalInfo() = 0;
    /// The achievements.
    virtual void OpenQuest() = 0;
    virtual void OpenMailBox() = 0;
    virtual void OpenRankInfo() = 0;
    virtual void OpenDailyPrizeUI() = 0;
    virtual void OpenOption() = 0;
    virtual void OpenAttendanceUI(int aiGroupID) = 0;
    virtual void OpenBuffPopup() = 0;
    virtual void OpenHighGrowthUI() = 0;
    virtual void NotEnoughGem() = 0;
    virtual void OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;
    virtual void OpenSeasonResult(const SeasonResult_Lobby& aResult) = 0;
    virtual void OpenRandomRewardPopUp_Champ(const NewChamp_Lobby& aNewChamp) = 0;
    virtual void ShowLobbyAlram() = 0;

protected:
    ~ILobbyUIManager() = default;
};

class uLobbyUI : public uDummyBaseUI, public InspectionPopupManager {
public:
    void Initialize(int aiChampTID, int aiDeckIndex);
    /// After `Initialize`.
    void SetManager(Ref<ILobbyUIManager> aManager);
    void ClearPacketHandler();

    /// Asks for the lobby info again, unless that was done moments ago.
    void Open(int aiChampTID, int aiDeckIndex);
    /// Shows champion 1 with deck 0, whatever is in use.
    void Open() override { Open(1, 0); }
    /// Folds what is unfolded. It does not hide the panel.
    void Close() override;

    /// Shows the player's state, and raises the notices that wait in it.
    void SetLobbyInfo();
    void SelectChamp(int aiChampTID, int aiDeckIndex);
    void UpdateNickName();
    void ShowLevelUpPopup(int aLevel, int aGem);
    void UpdateBadge() override;
    void UpdateReward() { UpdateBadge(); }
    void OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts);

    UITYPE UIType() const override { return UITYPE::BATTLE; }
    void OnUpdate() override;
    void OnChangeLanguage() override;

    // The start of a match (lobby_ui_matching.cpp)

    /// Whether the deck is full. When it is not, a box says so.
    bool MatchingCheck() const;
    void OnClick_Matching(E_MATCHING_TYPE aeType);
    void Ack_MY_STATUS(const std::string& astrJson);
    void Ack_JOIN_ROOM(const std::string& astrJson);
    void Callback_Matching(E_POPUP_RESULT aResult);
    void PushedForceJoinRoom() override;

private:
    struct DialyPrizeBtn {
        Ref<SceneObject> _mRoot, _mOn, _mOff;
        FIELDS(_mRoot, _mOn, _mOff);
    };

    void ShowRank();
    void ShowExperience();
    void RaiseNotices();
    void ShowMyGradeOnceADay();
    void RefillDeckMenu();

    /// Opens it on its waiting page when there is none.
    Ref<uMatchingPopup> MatchingPopup();
    void JoinRoom();
    /// Frees the screen, and starts no match.
    void AbandonMatching();
    void ShowSeasonChange(const SeasonResult_Lobby& aResult);

    /// Clicks, and gives the manager.
    ILobbyUIManager& Clicked() const;
    void OnClick_GradeMatching() { OnClick_Matching(E_MATCHING_TYPE::eMT_MATCHING_RANK); }
    void OnClick_TrainingMatching() { OnClick_Matching(E_MATCHING_TYPE::eMT_MATCHING_TRAINING); }
    void OnClick_FriendMatching() { OnClick_Matching(E_MATCHING_TYPE::eMT_MATCHING_FRIEND); }
    void OnClick_ColosseumMatching();
    void OnClick_GuildMatching();
    void OnClick_DeckButton();
    void OnClick_DeckDisableButton();
    void OnClick_DeckListButton(Ref<SceneObject> aSlotObject);
    void OnClick_FreeRewardBox();
    void OnClick_LevelRewardChart() { Clicked().OpenRewardChartUI(true); }
    void OnClick_LevelRewardToolTip() { Clicked().OpenRewardChartUI(false); }
    void OnClick_DailyQuest() { Clicked().OpenDailyQuestUI(); }
    void OnClick_Event();
    void OnClick_HighGrowth() { Clicked().OpenHighGrowthUI(); }
    void OnClick_UserIcon() { Clicked().OpenPersonalInfo(); }
    void OnClick_QuestIcon() { Clicked().OpenQuest(); }
    void OnClick_Mail() { Clicked().OpenMailBox(); }
    void Onclick_WorldInfo() { Clicked().OpenRankInfo(); }
    void Onclick_DailyPrize() { Clicked().OpenDailyPrizeUI(); }
    void OnClick_Option() { Clicked().OpenOption(); }
    void OnClick_ChampSelet() { mManager->OpenChampSelect(); }
    void OnClick_BuffList() { mManager->OpenBuffPopup(); }
    void OnClick_Open_Menu() { Clicked(); }
    void OnClick_Show_BattleInfo();
    void OnClick_Hide_BattleInfo();
    void OnClick_Close_Menu() {}
    void OnClick_ChangeLanguage() {}
    void OnClick_LevelIcon() {}
    HANDLERS(OnClick_GradeMatching, OnClick_TrainingMatching, OnClick_FriendMatching, OnClick_ColosseumMatching,
             OnClick_GuildMatching, OnClick_DeckButton, OnClick_DeckDisableButton, OnClick_DeckListButton,
             OnClick_FreeRewardBox, OnClick_LevelRewardChart, OnClick_LevelRewardToolTip, OnClick_DailyQuest,
             OnClick_Event, OnClick_HighGrowth, OnClick_UserIcon, OnClick_QuestIcon, OnClick_Mail, Onclick_WorldInfo,
             Onclick_DailyPrize, OnClick_Option, OnClick_ChampSelet, OnClick_BuffList, OnClick_Open_Menu,
             OnClick_Show_BattleInfo, OnClick_Hide_BattleInfo, OnClick_Close_Menu, OnClick_ChangeLanguage,
             OnClick_LevelIcon);

    Ref<Label> _LabelName, _LabelLevel, _LabelExp, _LabelInfo, _mLabelVictoryStackRefreshTime;
    OptionalRef<ProgressBar> _ProgressExp;
    OptionalRef<SceneObject> _ObjExp;
    DialyPrizeBtn _mDialyPrize;
    Ref<SceneObject> _TransGrade, _mVictoryStackRoot, _mQuestEffect, _mSFGButton;
    std::vector<Ref<Sprite>> _mSpriteVictoryStack;
    Ref<ProgressBar> _mProgressVictoryStackRefreshTime;
    DeckAnimationMenu _mDeckAnimationMenu;
    FIELDS(_LabelName, _LabelLevel, _ProgressExp, _LabelExp, _ObjExp, _LabelInfo, _mDialyPrize, _TransGrade,
           _mVictoryStackRoot, _mSpriteVictoryStack, _mProgressVictoryStackRefreshTime, _mLabelVictoryStackRefreshTime,
           _mQuestEffect, _mSFGButton, _mDeckAnimationMenu);

    bool bExpToggle = false;
    Ref<uMatchGrade> _mMatchGrade;
    Ref<uMatchingPopup> mMatchingPopup;
    Ref<uInspectionPopup> mInspectionPopup;
    Ref<uLobbyPopup> mLobbyPopup;
    std::shared_ptr<uChampInfo> mChampInfo;
    E_MATCHING_TYPE meMatchingType = E_MATCHING_TYPE::eMT_NONE;
    Ref<ILobbyUIManager> mManager;
    int miChampIndex = -1, miDeckIndex = 0;
    /// The game time of the last refresh of the lobby info.
    double _mopenTime = 0;
    /// What the reset label was last written for, so that an idle frame builds no text.
    std::optional<int> mShownResetSeconds;
};
