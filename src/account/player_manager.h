// The client's copy of the player's state. Web replies fill it and screens read it.
#pragma once

#include <span>

#include "account/in_game_scene_value.h"
#include "account/item_inventory.h"
#include "frame/singleton.h"
#include "net/records/account_records.h"
#include "net/records/achievement_records.h"
#include "net/web/web_ticket.h"
#include "platform/core/date_time.h"

class ArrayBadge;
class uAchieveInfo;
class uBadgeManager;
class uCardInfo;
class uChampInfo;
class uVictoryRewardBoxInfo;
enum class BADGE_TYPE : int32_t;
struct GameResult_Lobby;
struct LevelupData;
struct LobbyInfoAck;
struct NewChamp_Lobby;
struct pack_SNP_LOAD_BATTLE;
struct pack_SNP_RECONN_INFO;
struct PLAYER_INFO;
struct SeasonResult_Lobby;
struct SHOT_CHAMP_STAT;
struct SHOT_MINION_STAT;
struct uJson_Tutorial_LoadBattle;
struct uProfile;

/// Takes a box's TID and what came out of it.
using RewardCallback = Callback<void(int, const std::vector<ProductContent>&)>;

/// It sits on the system object. Times are local, and `DateTime()` stands for no time.
///
/// A request routine (`Co...`) gives true once its reply is applied. When its request fails it gives false, with the
/// indicator hidden, the records as they were and the callback not called. An `Ack_...` applies a reply's data.
class sMGRPlayer : public ObjectSingleton<sMGRPlayer> {
public:
    sMGRPlayer();

    /// Forgets the level, the nickname, the block, the tutorials, the badges and the collections, and nothing else.
    void ClearPlayer();

    /// Registers the reply handlers. Once, at start-up, so that they run before any screen's.
    void InitPacketkEvent();
    void ClearPacketkEvent();

    // Account
    const WebText& VID() const { return mVID; }
    void SetVID(WebText aValue) { mVID = std::move(aValue); }
    const std::string& NickName() const { return mNickName; }
    void SetNickName(std::string aValue);
    const std::string& CSCode() const { return mCSCode; }
    void SetCSCode(std::string aValue) { mCSCode = std::move(aValue); }
    /// The device id that the developer login sends.
    const WebText& ServiceId() const { return mServiceId; }
    void SetServiceId(WebText aValue) { mServiceId = std::move(aValue); }
    int NickChangedCnt() const { return mNickChangedCnt; }
    void SetNickChangedCnt(int aValue) { mNickChangedCnt = aValue; }
    /// When a login block ends.
    DateTime BlockTime() const { return mBlockTime; }
    void SetBlockTime(DateTime aValue) { mBlockTime = aValue; }

    // Level, rank and season
    int LegendPoint() const { return mLegendPoint; }
    void SetLegendPoint(int aValue) { mLegendPoint = aValue; }
    int Level() const { return mLevel; }
    void SetLevel(int aValue) { mLevel = aValue; }
    int Exp() const { return mExp; }
    void SetExp(int aValue) { mExp = aValue; }
    /// The TID of the rank's row.
    int RankPoint() const { return mRankPoint; }
    void SetRankPoint(int aValue) { mRankPoint = aValue; }
    int ChellengerRanking() const { return mChellengerRanking; }
    void SetChellengerRanking(int aValue) { mChellengerRanking = aValue; }
    int ChallengerPoint() const { return mChallengerPoint; }
    void SetChallengerPoint(int aValue) { mChallengerPoint = aValue; }
    /// The winning streak.
    int VictoryStack() const { return mVictoryStack; }
    void SetVictoryStack(int aValue) { mVictoryStack = aValue; }
    /// The tier is better than the first one seen on this device.
    bool IsGradeUp() const { return mIsGradeUp; }
    void SetIsGradeUp(bool aValue) { mIsGradeUp = aValue; }
    int SeasonID() const { return mSeasonID; }
    void SetSeasonID(int aValue) { mSeasonID = aValue; }
    DateTime SeasonEndTime() const { return mSeasonEndTime; }
    void SetSeasonEndTime(DateTime aValue) { mSeasonEndTime = aValue; }
    /// The next daily reset.
    DateTime VictoryEndTime() const { return mVictoryEndTime; }
    void SetVictoryEndTime(DateTime aValue) { mVictoryEndTime = aValue; }

    // What the lobby offers
    bool EnableGPCardpack() const { return mEnableGPCardpack; }
    void SetEnableGPCardpack(bool aValue) { mEnableGPCardpack = aValue; }
    bool EnableShareReward() const { return mEnableShareReward; }
    void SetEnableShareReward(bool aValue) { mEnableShareReward = aValue; }
    bool SFGEnable() const { return mSFGEnable; }
    void SetSFGEnable(bool aValue) { mSFGEnable = aValue; }
    int SFGMaxCount() const { return mSFGMaxCount; }
    void SetSFGMaxCount(int aValue) { mSFGMaxCount = aValue; }
    int SFGCurrentCount() const { return mSFGCurrentCount; }
    void SetSFGCurrentCount(int aValue) { mSFGCurrentCount = aValue; }
    int SFGPlaysLeft() const { return mSFGMaxCount - mSFGCurrentCount; }
    /// 1 as a rule; 0 and 2 make the lobby play its lock and unlock tutorials.
    int UIState() const { return mUIState; }
    void SetUIState(int aValue) { mUIState = aValue; }
    bool ExistNewPackage() const { return mExistNewPackage; }
    void SetExistNewPackage(bool aValue) { mExistNewPackage = aValue; }

    // Results that wait for the lobby; null when there is none
    std::shared_ptr<uProfile> PofileData() const { return mPofileData; }
    void SetPofileData(std::shared_ptr<uProfile> aValue) { mPofileData = std::move(aValue); }
    std::shared_ptr<GameResult_Lobby> GameResult() const { return mGameResult; }
    void SetGameResult(std::shared_ptr<GameResult_Lobby> aValue) { mGameResult = std::move(aValue); }
    std::shared_ptr<SeasonResult_Lobby> SeasonResult() const { return mSeasonResult; }
    void SetSeasonResult(std::shared_ptr<SeasonResult_Lobby> aValue) { mSeasonResult = std::move(aValue); }
    std::shared_ptr<NewChamp_Lobby> NewChamp() const { return mNewChamp; }
    void SetNewChamp(std::shared_ptr<NewChamp_Lobby> aValue) { mNewChamp = std::move(aValue); }
    void ClearSeasonResult() { mSeasonResult.reset(); }
    void ClearNewChamp() { mNewChamp.reset(); }

    // Scenes
    /// Where the toss scene goes on to; empty for nowhere.
    const std::string& TossSceneName() const { return mTossSceneName; }
    void SetTossSceneName(std::string aValue) { mTossSceneName = std::move(aValue); }

    // The item store
    template <class T>
    bool IsEmpty() const {
        return PlayerItemInventory.IsEmpty<T>();
    }
    template <class T>
    int GetCount() const {
        return PlayerItemInventory.GetCount<T>();
    }
    template <class T>
    int GetCount(std::predicate<T&> auto aMatch) const {
        return PlayerItemInventory.GetCount<T>(aMatch);
    }
    template <class T>
    std::shared_ptr<T> FindItem(int aiCardTID) const {
        return PlayerItemInventory.FindItem<T>(aiCardTID);
    }
    template <class T>
    std::shared_ptr<T> FindItem(std::predicate<T&> auto aMatch) const {
        return PlayerItemInventory.FindItem<T>(aMatch);
    }
    template <class T>
    std::optional<ItemList<T>> FindAllItems(std::predicate<T&> auto aMatch) const {
        return PlayerItemInventory.FindAllItems<T>(aMatch);
    }
    template <class T>
    ItemList<T> Items() const {
        return PlayerItemInventory.Items<T>();
    }
    template <class T>
    std::shared_ptr<T> GetItem(int aListIndex) const {
        return PlayerItemInventory.GetItem<T>(aListIndex);
    }
    template <class T>
    void ForEach(std::invocable<T&> auto aAction) const {
        PlayerItemInventory.ForEach<T>(aAction);
    }
    template <class T>
    void ClearInventory() {
        PlayerItemInventory.Clear<T>();
    }

    // Preferences (player_preferences.cpp)
    static int GetPlayerGrade();
    static void SetPlayerGrade(int aiTier);
    /// -1 until a language is chosen.
    static int GetLangIdx();
    static void SetLangIdx(int aiIndex);
    static int GetUseChamp();
    static void SetUseChamp(int aiChampIndex);
    static int GetUseDeck(int aiChampIndex);
    static void SetUseDeck(int aiChampIndex, int aiDeckIndex);
    static std::string GetRankPopupTime();
    static void SetRankPopupTime(std::string_view astrTime);
    static bool GetShowRankPopup();
    static void SetShowRankPopup(bool abShow);
    static std::string GetReviewTime();
    static void SetReviewTime(std::string_view astrTime);
    static bool GetLeaveReview();
    static void SetLeaveReview(bool abLeft);
    static bool GetConditions_Agree(int aiType);
    static void SetConditions_Agree(int aiType, bool abAgree);
    /// The day for which a banner was hidden, or the empty text.
    static std::string GetEventBanner(std::string_view astrKey);
    static void SetEventBanner(std::string_view astrKey, std::string_view astrDay);
    static float GetBGMVolume();
    static void SetBGMVolume(float afVolume);
    static float GetEffectVolume();
    static void SetBEffectVolume(float afVolume);
    static bool GetInGameAutoDice();
    static void SetInGameAutoDice(bool abAuto);
    static void GetDeviceFixNumber(std::span<int> aDigits);
    static void SetDeviceFixNumber(std::span<const int> aDigits);

    // Badges (player_badges.cpp). There are none before the first `SetBadgeCnt`.
    void SetBadgeCnt(BADGE_TYPE aType, int aCount);
    int GetBadgeCount(BADGE_TYPE aType) const;
    std::shared_ptr<ArrayBadge> GetArrayBadge(BADGE_TYPE aType) const;
    void HideBadge(BADGE_TYPE aType);
    void ApplyList(BADGE_TYPE aType);
    void ClearBadgeLocalData();
    /// Whether the marks stored on the device are this nickname's. From now on they are.
    bool IsEnableBadge();
    /// Drops the stored marks of another player.
    void InitBadgeManager();

    // The lobby (player_lobby.cpp)
    RoutineOf<bool> CoRefreshProfile();
    /// With a callback, the waiting results are dropped after it has run.
    RoutineOf<bool> CoLobbyInfo(Action aCallBack = {});
    RoutineOf<bool> CoRefreshQuest(int questTID, int slotID, Action aCallback = {});
    void Ack_Profile(const std::string& astrJson);
    void Ack_LobbyInfo(const std::string& astrJson);
    void Ack_Quest_Refresh(const std::string& astrJson);

    // Rewards (player_rewards.cpp)
    RoutineOf<bool> CoRecvQuestReward(int aQuestTID, int BoxTID, RewardCallback aCallBack = {});
    RoutineOf<bool> CoOpenRewardBox(int aiSlotIndex, RewardCallback aCallBack = {});
    /// False at once when there is no share reward to claim.
    RoutineOf<bool> CoShareReward(RewardCallback aCallBack = {});
    void Ack_RewardBoxOpen(const std::string& astrJson);
    void Ack_Share_Reward(const std::string& astrJson);
    /// A champion or a skin that was owned already gets an `added_count` of 2.
    void UpdateProductList(std::vector<ProductContent>& aProducts);
    void UpdateProduct(ProductContent* aProduct);

    // Tutorials (player_tutorials.cpp). A tutorial's type is its achievement's category.
    void CreateTutorialList();
    RoutineOf<bool> CoRefreshTutorialList(Action aCallback = {});
    RoutineOf<bool> CoCompelteTutorial(int tutorialType, Action aCallback = {});
    void Ack_TutorialList(const std::string& astrJson);
    void Ack_Complete_Tutorial(const std::string& astrJson);
    bool IsCompleteTutorial(int tutorialType) const;
    std::shared_ptr<uAchieveInfo> GetTutorialInfo(int tutorialType) const;
    std::shared_ptr<uAchieveInfo> GetGroupTutorialInfo(int tutorialType) const;

    // The match set-up (player_match.cpp)
    uInGameSceneValue& GetInGameSceneValue() { return mInGameSceneValue; }
    /// These two run the fillers below for a message of the battle server. When it is faulty they give false, with the
    /// set-up as it was.
    [[nodiscard]] bool SetUpNewMatch(E_MATCHING_TYPE aeMatchingType, pack_SNP_LOAD_BATTLE aPacket);
    /// Rejoin info must name the player as one of its two players; with `abSameMatch`, the game knows the match that it
    /// rejoins (it was in it), and the info must be of its room and seat.
    [[nodiscard]] bool SetUpRunningMatch(pack_SNP_RECONN_INFO aPacket, bool abSameMatch = false);
    void InGameSceneValue_Matching(E_MATCHING_TYPE aeMatchingType, E_BATTLE_LOAD aeBattleLoadType,
                                   std::string astrStageSceneName, std::vector<int> aCellTypeList);
    /// An unknown room type changes nothing.
    void InGameSceneValue_Matching(int aiRoomType, E_BATTLE_LOAD aeBattleLoadType, std::string astrStageSceneName,
                                   std::vector<int> aCellTypeList);
    /// These two give false, and change nothing, for a message that lacks a player or cannot be read.
    /// In a training match they put the opponent's localised name into the message.
    [[nodiscard]] bool InGameSceneValue_LoadBattle(pack_SNP_LOAD_BATTLE& aPacket);
    [[nodiscard]] bool InGameSceneValue_ReConnInfo(pack_SNP_RECONN_INFO& aPacket);
    void InGameValue_Tutorial(const uJson_Tutorial_LoadBattle& aLoad, const std::vector<int>& aDeckList);
    static void InGameSceneValue_PlayerInfo(uInGameSceneValue::uPlayerInfo& aInfo, const PLAYER_INFO& aPlayer,
                                            const std::vector<int>& aDeckList);
    /// These two throw `JsonError` for a text that cannot be read.
    static void InGameSceneValue_PlayerInfo(uInGameSceneValue::uPlayerInfo& aInfo, const SHOT_CHAMP_STAT& aPlayer,
                                            const std::vector<int>& aDeckList, std::shared_ptr<uActorStatus> aStatus);
    static uInGameSceneValue::uMinionInfo InGameSceneValue_MinionInfo(const SHOT_MINION_STAT& aMinion);

    // Achievements and the level-up chart (player_achievements.cpp)
    /// One record for each chain, at its first step.
    void CreateAchieveGroupList();
    /// Those with a reward waiting come first, and the closed ones last.
    static int SortAchieveList(const uAchieveInfo& aLeft, const uAchieveInfo& aRight);
    RoutineOf<bool> CoRecvAchieveReward(int aAchieveTID, int BoxTID, RewardCallback aCallBack = {});
    RoutineOf<bool> CoAchieveLevelUpList(Action aCallBack = {});
    void Ack_AchieveList(const std::string& astrJson);
    /// Also the reply for a daily quest, a step of the chart and some tutorials.
    void Ack_AchieveReward(const std::string& astrJson);
    void Ack_Levelup_List(const std::string& astrJson);

    // Events, daily prizes and fast growth (player_events.cpp)
    RoutineOf<bool> CoAchieveEventList(Action aCallBack = {});
    /// The rewards of these two come by mail.
    RoutineOf<bool> CoStepEventReward(int achTid, Action aCallBack = {});
    RoutineOf<bool> CoEvnetReward(int achTid, Action aCallBack = {});
    void Ack_Event_List(const std::string& astrJson);
    void Ack_Attendance_Reward(const std::string& astrJson);
    void Ack_Event_Reward(const std::string& astrJson);
    void CreateDailyPrizeList();
    RoutineOf<bool> CoDailyPrizeInfoList(Action aCallBack = {});
    void Ack_Daily_Prize_List(const std::string& astrJson);
    RoutineOf<bool> CoHighGrowthInfoList(Action aCallBack = {});
    /// Reports a cleared stage. Its record changes only with the next list.
    RoutineOf<bool> CoRecvHighGrowthUpdate(int aSFGTID, Action aCallBack = {});
    RoutineOf<bool> CoRecvHighGrowthReward(int aSFGTID, int BoxTID, RewardCallback aCallBack = {});
    void Ack_SFG_List(const std::string& astrJson);
    void Ack_SFG_Update(const std::string& astrJson);
    void Ack_SFG_Reward(const std::string& astrJson);

    // Cards (player_cards.cpp)
    RoutineOf<bool> CoRefreshCardList(Action aCallback = {});
    /// `mUpgradeCard` is the card while the callback runs.
    RoutineOf<bool> CoUpgradeCard(int aCardTID, Action aCallback = {});
    RoutineOf<bool> CoCraftCard(int aSrcCardTID, int aTargetCardTID, Action aCallback = {});
    RoutineOf<bool> CoUnlockCard(int CardTID, Action aCallback = {});
    void Ack_CardList(const std::string& astrJson);
    void Ack_UpgradeCard(const std::string& astrJson);
    void Ack_CardCraft(const std::string& astrJson);
    void Ack_CardActive(const std::string& astrJson);
    void Ack_EventCardCraft(const std::string& astrJson);
    /// Today's crafts of a grade; -1 for one that the server did not list.
    int GetCraftCount(int aGrade) const;
    void SetCraftCount(int aGrade, int aCount);
    /// How a granted card enters the collection. A first minion is marked as new.
    void _updateproduct_card(const std::shared_ptr<uCardInfo>& aCardinfo, int added_count, int total_count);

    // Champions, decks and skins (player_champions.cpp)
    /// The new records have neither skins nor decks.
    RoutineOf<bool> CoRefreshChampList(Action aCallback = {});
    /// Asks once for each champion record, and for one champion at a time. False at once without a record.
    RoutineOf<bool> CoRefreshChampDeck(int aiChampTID, bool abIsConnecting, Action aCallback = {});
    RoutineOf<bool> CoSkinList(Action aCallback = {});
    /// Hides the indicator, which its caller shows.
    RoutineOf<bool> CoSkinMartInfo(Action aCallback = {});
    void Ack_ChampList(const std::string& astrJson);
    void Ack_ChampDeck(const std::string& astrJson);
    void Ack_SkinList(const std::string& astrJson);
    void Ack_SkinMartInfo(const std::string& astrJson);
    /// These two hide the indicator.
    void Ack_Change_Skin(const std::string& astrJson);
    void Ack_Change_Champ_Skin(const std::string& astrJson);

    // Reminders (player_reminders.cpp)
    /// What a daily reminder is about.
    enum class NotificationType { NONE = 1, ATTENDANCE, GPCARDPACK, REWARD, DAILY_PRIZE_REWARD };
    /// Replaces all that is scheduled by the server's reminders and the notice of the free box.
    RoutineOf<bool> CoNotificationList(Action aCallBack = {});
    void Ack_Notification_List(const std::string& astrJson);
    /// Whether such a reminder is still due today.
    bool CheckPushCondition(NotificationType aType) const;
    /// Starts that reminder again from tomorrow, as the player has just done what it is about.
    void RefreshNotificaition(NotificationType aType);
    static int GetNotificationID(int aiTID, int aiDay);
    static void UpdatePushNotification(const PushInfo& aInfo, bool abAddDay);
    /// Whether the time is in the quiet hours, which only Korean devices keep.
    static bool IsIgnoreTime(DateTime aTime);
    /// Schedules one notification, unless its time is quiet or past.
    static void RegisterNotificaition(int aiID, const std::string& astrTitle, const std::string& astrMessage,
                                      DateTime aSendTime);

    ItemInventory PlayerItemInventory;
    ItemList<uAchieveInfo> mTutorialList;
    ItemList<uAchieveInfo> mGroupTutorialList;
    std::shared_ptr<LevelupData> UserLevelup;  ///< Waits for the lobby to show it.
    std::optional<Achieve> _mAchieveLevelUp;
    std::vector<int> _mCraftCntList;     ///< Today's crafts of each grade.
    std::vector<std::string> EventList;  ///< The names of the running events.
    WebList<PushInfo> notiList;

    // What the replies fill for the routines that wait for them
    WebList<ProductContent> mProductContents;
    int _mBoxTID = -1;  ///< The box that was opened last.
    std::shared_ptr<uCardInfo> mUpgradeCard;
    std::shared_ptr<uChampInfo> mLoadingDeckChampInfo;
    bool bTutorialList = false;
    bool bCompleteTutorial = false;
    bool bRefreshAttendList = false;
    bool bRefreshAttendReward = false;
    bool bRefreshDailyPrizeList = false;
    bool bRecvSFGPacket = false;
    bool mCraftCard = false;
    bool mUnLockCard = false;
    bool bLoadSkinInfo = false;
    bool mbRecvLobbyInfo = false;
    bool bRecvQuest = false;
    bool bNotificationList = false;

private:
    /// Sees a request through whose reply fills `mProductContents`, and hands them to the callback with the box's TID.
    /// Without a TID it is that of the box which the reply opened.
    RoutineOf<bool> CoAwaitReward(WebTicket aTicket, std::optional<int> aBoxTID, RewardCallback aCallBack);
    /// Sees a request through whose reply raises a flag, behind the indicator, and lowers the flag again.
    RoutineOf<bool> CoAwaitFlag(WebTicket aTicket, bool sMGRPlayer::* aFlag, Action aCallBack);
    RoutineOf<bool> CoLoadDecks(std::shared_ptr<uChampInfo> aChampion, bool abIsConnecting);
    /// Applies a reply's products and leaves them in `mProductContents`; no list counts as an empty one.
    void ReceiveProducts(WebList<ProductContent> aProducts);
    void SetBalances(int aGem, int aGP, int aLegendPoint);
    void RefreshDailyQuestBadge();

    // The steps of the achievement reward reply
    void ApplyExperience(const AccountLevelUpdate& aUpdate);
    void ApplyRewardedStep(int aiRewardTID, const Achieve& aNext);

    // The steps of the lobby info reply
    void ApplyStanding(const LobbyInfoAck& aAck);
    void ApplyBadgeCounts(const LobbyInfoAck& aAck);
    void ApplyPackages(const LobbyInfoAck& aAck);
    void ApplyRewardBoxes(const LobbyInfoAck& aAck);
    void ApplyResults(const LobbyInfoAck& aAck);
    void ApplyDailyQuests(const LobbyInfoAck& aAck);
    void ApplyNewChamps(const LobbyInfoAck& aAck);
    void ApplyEvents(const LobbyInfoAck& aAck);
    void ApplyLevelUpAchieve(const LobbyInfoAck& aAck);

    std::shared_ptr<uVictoryRewardBoxInfo> FindVictorySlot(int aiSlotIndex) const;
    void GrantCard(const ProductContent& aProduct);
    void GrantChampion(ProductContent& aProduct);
    void GrantSkin(ProductContent& aProduct);

    WebText mVID;
    std::string mNickName;
    std::string mCSCode;
    WebText mServiceId;
    int mNickChangedCnt = 0;
    DateTime mBlockTime;
    int mLegendPoint = 0;
    int mLevel = 0;
    int mExp = 0;
    int mRankPoint = 0;
    int mChellengerRanking = 0;
    int mChallengerPoint = 0;
    int mVictoryStack = 0;
    bool mIsGradeUp = false;
    int mSeasonID = 0;
    DateTime mSeasonEndTime;
    DateTime mVictoryEndTime;
    bool mEnableGPCardpack = false;
    bool mEnableShareReward = false;
    bool mSFGEnable = false;
    int mSFGMaxCount = 0;
    int mSFGCurrentCount = 0;
    int mUIState = 0;
    bool mExistNewPackage = false;
    std::shared_ptr<uProfile> mPofileData;
    std::shared_ptr<GameResult_Lobby> mGameResult;
    std::shared_ptr<SeasonResult_Lobby> mSeasonResult;
    std::shared_ptr<NewChamp_Lobby> mNewChamp;
    std::string mTossSceneName;
    std::shared_ptr<uBadgeManager> _mBadgeManager;
    WebTicket mDeckTicket;  ///< The latest request for decks.
    uInGameSceneValue mInGameSceneValue;
};
