// The names of the web requests. Each is the class name of its record, and keys the reply handlers.
#pragma once

#include <string_view>

// Gathers the request names as compile-time strings, one constant for each, and lists them again
// in kAll for code that has to walk the whole set. Nothing here ties a string to its record class,
// so renaming a record means changing its string by hand, and a new request needs both a constant
// and an entry in kAll. The constants are plain C strings: == between two of them compares
// addresses, so compare them as std::string_view or std::string.
struct E_REQUEST {
    static constexpr const char* eRT_MOCKUP = "MockUpReq";
    static constexpr const char* eRT_COREHASH = "CoreHashReq";
    static constexpr const char* eRT_VERSION = "VersionReq";
    static constexpr const char* eRT_LOGIN = "LoginReq";
    static constexpr const char* eRT_OAUTHSIGN = "OAuthSignReq";
    static constexpr const char* eRT_NICKCHANGE = "NickChangeReq";
    static constexpr const char* eRT_PROFILE = "ProfileReq";
    static constexpr const char* eRT_CARD_LIST = "CardListReq";
    static constexpr const char* eRT_CHAMP_LIST = "ChampListReq";
    static constexpr const char* eRT_SKIN_LIST = "SkinListReq";
    // The string starts with "Champ", which the constant's name leaves out.
    static constexpr const char* eRT_SKIN_MART_INFO = "ChampSkinMartInfoReq";
    // This string and the next differ only by "Champ" in the middle. Swapping the two would still
    // compile, and each request would then go by the other's name.
    static constexpr const char* eRT_CHANGE_SKIN = "SkinChangeReq";
    static constexpr const char* eRT_CHANGE_CHAMP_SKIN = "SkinChampChangeReq";
    static constexpr const char* eRT_CHAMP_DECK = "ChampDeckReq";
    static constexpr const char* eRT_GEM_TO_GP = "GemToGpReq";
    static constexpr const char* eRT_BUFF_LIST = "BuffListReq";
    // Both tutorial strings say "Tutor" and begin with "Achieve", so a search for "Tutorial" finds
    // the constants but not the records.
    static constexpr const char* eRT_TUTORIAL_LIST = "AchieveListTutorReq";
    static constexpr const char* eRT_COMPLETE_TUTORIAL = "AchieveTutorCompleteReq";
    // Four strings begin with "AchieveList": this one and those for tutorials, level-ups and
    // events. A lookup has to match the whole string, as a prefix would hit all four.
    static constexpr const char* eRT_ACHIEVE_LIST = "AchieveListReq";
    // "AchieveReward" also begins the two event reward strings further down, so this one too is
    // told apart only by its full text.
    static constexpr const char* eRT_ACHIEVE_REWARD = "AchieveRewardReq";
    static constexpr const char* eRT_QUEST_REFRESH = "QuestRefreshReq";
    static constexpr const char* eRT_FB_REWARD = "FbRewardReq";
    static constexpr const char* eRT_ACHIEVE_LEVELUP_LIST = "AchieveListLevelUpReq";
    static constexpr const char* eRT_PUSH_LIST = "PushListReq";
    static constexpr const char* eRT_DAILY_PRIZE_LIST = "DailyPrizeListReq";
    // The string has "Mart" between "Prize" and "Soldout", which the constant's name does not
    // show.
    static constexpr const char* eRT_DAILY_PRIZE_SOLDOUT_LIST = "DailyPrizeMartSoldoutListReq";
    static constexpr const char* eRT_JOIN_ROOM = "JoinRoomReq";
    static constexpr const char* eRT_MY_STATUS = "MyStatusReq";
    static constexpr const char* eRT_GAME_RESULT = "GameResultReq";
    static constexpr const char* eRT_LOBBY_INFO = "LobbyInfoReq";
    // The three box strings drop the "Reward" of their constants: this one is "BoxUnlockReq", not
    // "RewardBoxUnlockReq".
    static constexpr const char* eRT_REWARD_BOX_UNLOCK = "BoxUnlockReq";
    static constexpr const char* eRT_REWARD_BOX_OPEN_NOW = "BoxOpenNowReq";
    static constexpr const char* eRT_REWARD_BOX_OPEN = "BoxOpenReq";
    static constexpr const char* eRT_UPGRADE_CARD = "UpgradeCardReq";
    // Names the one record type that KeptRequests stores on disk. That class picks it by its C++
    // type and not by this string, so changing the string alone does not change what is kept.
    static constexpr const char* eRT_BUILD_DECK = "BuildDeckReq";
    // "EventCardCraftReq" ends with this whole string, so a search for it as a substring finds
    // both.
    static constexpr const char* eRT_CARD_CRAFT = "CardCraftReq";
    static constexpr const char* eRT_CARD_ACTIVE = "CardActiveReq";
    static constexpr const char* eRT_SHOP_BUY_PRODUCT = "ShopBuyProductReq";
    static constexpr const char* eRT_DAILY_MART_INFO = "DailyMartInfoReq";
    static constexpr const char* eRT_DAILY_MART_BUY = "DailyMartBuyReq";
    // The string shortens "Package" to "Pkg" and, like the gem list after it, adds "Shop" in
    // front.
    static constexpr const char* eRT_PACKAGE_LIST = "ShopPkgListReq";
    static constexpr const char* eRT_GEM_LIST = "ShopGemListReq";
    static constexpr const char* eRT_MAIL_LIST = "MailListReq";
    static constexpr const char* eRT_MAIL_READ = "MailReadReq";
    static constexpr const char* eRT_RANKING_LIST = "RankingListReq";
    static constexpr const char* eRT_ACHIEVE_EVENT_LIST = "AchieveListEventReq";
    static constexpr const char* eRT_ACHIEVE_REWARD_STEP_EVENT = "AchieveRewardStepEventReq";
    // The word order is turned round here: the constant says event reward, the string
    // "RewardEvent". The step variant above has "Step" before "Event" in both.
    static constexpr const char* eRT_ACHIEVE_EVENT_REWARD = "AchieveRewardEventReq";
    static constexpr const char* eRT_EVENT_CARD_CRAFT = "EventCardCraftReq";
    static constexpr const char* eRT_SFG_LIST = "SfgListReq";
    static constexpr const char* eRT_SFG_UPDATE = "SfgUpdateReq";
    static constexpr const char* eRT_SFG_REWARD = "SfgRewardReq";

    // Holds the 52 constants in the order of their declaration, from "MockUpReq" at index 0 to
    // "SfgRewardReq" at index 51. A constant left out here still compiles and is simply not seen
    // by code that walks the array. An entry put in the middle shifts the index of those after it.
    // The elements are string views, so == on them compares the text, unlike on the constants
    // themselves.
    static constexpr std::string_view kAll[] = {eRT_MOCKUP,
                                                eRT_COREHASH,
                                                eRT_VERSION,
                                                eRT_LOGIN,
                                                eRT_OAUTHSIGN,
                                                eRT_NICKCHANGE,
                                                eRT_PROFILE,
                                                eRT_CARD_LIST,
                                                eRT_CHAMP_LIST,
                                                eRT_SKIN_LIST,
                                                eRT_SKIN_MART_INFO,
                                                eRT_CHANGE_SKIN,
                                                eRT_CHANGE_CHAMP_SKIN,
                                                eRT_CHAMP_DECK,
                                                eRT_GEM_TO_GP,
                                                eRT_BUFF_LIST,
                                                eRT_TUTORIAL_LIST,
                                                eRT_COMPLETE_TUTORIAL,
                                                eRT_ACHIEVE_LIST,
                                                eRT_ACHIEVE_REWARD,
                                                eRT_QUEST_REFRESH,
                                                eRT_FB_REWARD,
                                                eRT_ACHIEVE_LEVELUP_LIST,
                                                eRT_PUSH_LIST,
                                                eRT_DAILY_PRIZE_LIST,
                                                eRT_DAILY_PRIZE_SOLDOUT_LIST,
                                                eRT_JOIN_ROOM,
                                                eRT_MY_STATUS,
                                                eRT_GAME_RESULT,
                                                eRT_LOBBY_INFO,
                                                eRT_REWARD_BOX_UNLOCK,
                                                eRT_REWARD_BOX_OPEN_NOW,
                                                eRT_REWARD_BOX_OPEN,
                                                eRT_UPGRADE_CARD,
                                                eRT_BUILD_DECK,
                                                eRT_CARD_CRAFT,
                                                eRT_CARD_ACTIVE,
                                                eRT_SHOP_BUY_PRODUCT,
                                                eRT_DAILY_MART_INFO,
                                                eRT_DAILY_MART_BUY,
                                                eRT_PACKAGE_LIST,
                                                eRT_GEM_LIST,
                                                eRT_MAIL_LIST,
                                                eRT_MAIL_READ,
                                                eRT_RANKING_LIST,
                                                eRT_ACHIEVE_EVENT_LIST,
                                                eRT_ACHIEVE_REWARD_STEP_EVENT,
                                                eRT_ACHIEVE_EVENT_REWARD,
                                                eRT_EVENT_CARD_CRAFT,
                                                eRT_SFG_LIST,
                                                eRT_SFG_UPDATE,
                                                eRT_SFG_REWARD};
};
