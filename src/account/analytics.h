// The game's one door to the analytics services.
#pragma once

#include <string>

// Everything here is static, so there is no object to create or pass round. Callers either name an
// event themselves through LogEvent, or hand a number to a SetAnalytics method, which picks the
// name from tables in analytics.cpp.
class sAnalytics {
public:
    /// The services' reports are read by these names.
    struct FB_EVENT_TYPE {
        // The text on the right is what gets sent; the constant's name never leaves the program. A
        // constant can be renamed freely, but changing its text starts a new event in the reports.
        static constexpr const char* GAME_START = "Game_Start";
        static constexpr const char* TERM_OF_USE = "Term_of_Use";
        static constexpr const char* CDN_START = "CDN_Start";
        static constexpr const char* CDN_SUCCESS = "CDN_Success";
        static constexpr const char* TRY_LOGIN = "Try_Login";
        static constexpr const char* LOGIN_METHOD = "Login_Method";
        static constexpr const char* LOGIN_GOOGLE = "Login_Google";
        static constexpr const char* LOGIN_FACEBOOK = "Login_Facebook";
        static constexpr const char* LOGIN_GUEST = "Login_Guest";
        static constexpr const char* REQUEST_LOGIN = "Request_Login";
        // Here constant and text differ: GAME_TT_BATTLE_START is sent as Tutorial_Start, so search
        // the reports for the text and not for the constant.
        static constexpr const char* GAME_TT_BATTLE_START = "Tutorial_Start";
        static constexpr const char* GAME_TT_BATTLE_DICE = "Tutorial_Dice";
        static constexpr const char* GAME_TT_BATTLE_MINION = "Tutorial_Minions";
        static constexpr const char* GAME_TT_BATTLE_SKILL = "Tutorial_SkillCard";
        static constexpr const char* GAME_TT_BATTLE_WIN = "Tutorial_Win";
        static constexpr const char* GAME_TT_BATTLE_END = "Tutorial_End";
        static constexpr const char* OPEN_FREE_CARDPACK = "Open_Free_Cardpack";
        static constexpr const char* AI_TUTORIAL_REWARD = "AI_Tutorial_Reward";
        // The level names stand in two groups, this one up to 30 and another from 50 to 100. A new
        // level needs a constant here and also a row in kLevels, or SetAnalytics_UserLevel will
        // pass over it.
        static constexpr const char* LEVEL_3 = "Level_3";
        static constexpr const char* LEVEL_5 = "Level_5";
        static constexpr const char* LEVEL_10 = "Level_10";
        static constexpr const char* LEVEL_20 = "Level_20";
        static constexpr const char* LEVEL_30 = "Level_30";
        static constexpr const char* GAME_PLAY = "Game_Play";
        // Sent as Tutorial_Skip, which is a different event from the Champion_Skip, Deck_Skip and
        // Store_Skip of SetAnalytics_Tutorial_Skip.
        static constexpr const char* GAME_TT_BATTLE_SKIP = "Tutorial_Skip";
        static constexpr const char* GAME_END = "Game_End";
        static constexpr const char* GAME_TRAINING_END = "Training_End";
        static constexpr const char* GAME_TRAINING_START = "Training_Start";
        static constexpr const char* TUTORIAL_CHAMPION_START = "Champion_Start";
        static constexpr const char* TUTORIAL_CHAMPION_SKIP = "Champion_Skip";
        static constexpr const char* TUTORIAL_CHAMPION_END = "Champion_End";
        // The deck has a skip and an end but no start, unlike the champion and the store around
        // it.
        static constexpr const char* TUTORIAL_DECK_SKIP = "Deck_Skip";
        static constexpr const char* TUTORIAL_DECK_END = "Deck_End";
        static constexpr const char* TUTORIAL_STORE_START = "Store_Start";
        static constexpr const char* TUTORIAL_STORE_SKIP = "Store_Skip";
        static constexpr const char* TUTORIAL_STORE_END = "Store_End";
        static constexpr const char* INCUBATING_AI_TRAINING_01 = "Incubating_AI_Training_01";
        static constexpr const char* INCUBATING_AI_TRAINING_02 = "Incubating_AI_Training_02";
        static constexpr const char* INCUBATING_AI_TRAINING_03 = "Incubating_AI_Training_03";
        static constexpr const char* OPEN_GP_CARDPACK = "Open_GP_Cardpack";
        static constexpr const char* DAILY_QUEST = "Daily_Quest";
        // Chosen by SetAnalytics_UserGrade from rank types 101 (silver) to 106 (challenger), in
        // the order listed here.
        static constexpr const char* GRADE_SILVER = "Grade_Silver";
        static constexpr const char* GRADE_GOLD = "Grade_Gold";
        static constexpr const char* GRADE_PLATINUM = "Grade_Platinum";
        static constexpr const char* GRADE_DIAMOND = "Grade_Diamond";
        static constexpr const char* GRADE_MASTER = "Grade_Master";
        static constexpr const char* GRADE_CHALLENGER = "Grade_Challenger";
        static constexpr const char* LEVEL_50 = "Level_50";
        static constexpr const char* LEVEL_70 = "Level_70";
        static constexpr const char* LEVEL_90 = "Level_90";
        static constexpr const char* LEVEL_100 = "Level_100";
        // The number is part of the event's name, so these two are counted apart from the plain
        // Event_CardCraft.
        static constexpr const char* EVENT_CARD_CRAFT20011280 = "Event_CardCraft_20011280";
        static constexpr const char* EVENT_CARD_CRAFT20011450 = "Event_CardCraft_20011450";
        static constexpr const char* EVENT_CARD_CRAFT = "Event_CardCraft";
        // Take care with the starts: SFG_ENTER is the one sent as Sfg_Start, while SFG_START_POPUP
        // and SFG_START_CONFIRM are sent as Sfg_Button_01 and Sfg_Button_02.
        static constexpr const char* SFG_ENTER = "Sfg_Start";
        static constexpr const char* SFG_CLOSE = "Sfg_Back";
        static constexpr const char* SFG_START_POPUP = "Sfg_Button_01";
        static constexpr const char* SFG_START_CONFIRM = "Sfg_Button_02";
        static constexpr const char* SFG_INGAME_SUCCESS = "Sfg_F_Success";
        static constexpr const char* SFG_INGAME_FAIL = "Sfg_F_FAIL";
        static constexpr const char* SFG_REWARD = "Sfg_Reward";
    };

    // Does nothing, so no other method here depends on its having been called.
    static void Init() {}
    static void LogEvent(const std::string& aName);
    static void LogEvent(const std::string& aName, const std::string& aParameterName, int aValue);
    // A string literal as the value lands here, since a pointer does not convert to int; a bool or
    // an enum without a class goes to the int overload.
    static void LogEvent(const std::string& aName, const std::string& aParameterName, const std::string& aValue);

    static void SetAnalytics_Complete_Daily_Quest(int aCount);
    // These send nothing for a value that is no milestone.
    static void SetAnalytics_Tutorial_Start(int aTutorialIndex);
    // Knows 202, 203 and 204 only; the training indexes 301 to 303 have a start but no skip or
    // end.
    static void SetAnalytics_Tutorial_Skip(int aTutorialIndex);
    static void SetAnalytics_Tutorial_End(int aTutorialIndex);
    // Compares the rank type exactly, so 101 sends Grade_Silver and 100 sends nothing.
    static void SetAnalytics_UserGrade(int aRankType);
    static void SetAnalytics_UserLevel(int aLevel);

    /// Only writes to the log.
    static void Purchase(const std::string& aOrderID, const std::string& aProductID, const std::string& aProductName,
                         double aPrice, int aQuantity, const std::string& aCurrency);
    // This and the next method use event and parameter names fixed in their bodies, not those of
    // FB_EVENT_TYPE.
    static void LogCompletedRegistrationEvent(const std::string& aMethod);
    static void LogCompletedTutorialEvent(const std::string& aContentType, bool aSuccess);
};
