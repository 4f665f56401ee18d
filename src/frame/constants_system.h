// Codes of error handling, and the keys of the game values.
#pragma once

/// What follows an error message.
struct E_ERROR_ACTION_TYPE {
    static constexpr int eRT_NONE = 0;
    // The prefix eRT_ is used by several structs with other meanings; 4 is eRT_DELETE_USER here
    // and eRT_LEVEL_UP in E_ACHIEVEMENT_TYPE. Keep the struct name at each use.
    static constexpr int eRT_MOVE_LOGIN = 1;
    static constexpr int eRT_MOVE_BATTLE = 2;
    static constexpr int eRT_QUIT_APP = 3;
    static constexpr int eRT_DELETE_USER = 4;
    static constexpr int eRT_MOVE_MARKET = 5;
    static constexpr int eRT_LOGOUT = 6;
};

/// How an error message is shown.
struct E_ERROR_SHOW_TYPE {
    // Zero is a real choice here, unlike in E_ERROR_ACTION_TYPE. An error with both codes at zero
    // means a popup with no action after it.
    static constexpr int eRT_POPUP = 0;
    static constexpr int eRT_POSITIVE_ALRAM = 1;
    static constexpr int eRT_NEGATIVE_ALRAM = 2;
    static constexpr int eRT_ERROR_ALRAM = 3;
};

/// Keys of the game-value table.
struct E_GAMEVALUE_KEY {
    // The text identifies the value, not the constant's name. Renaming a constant is harmless, but
    // changing its text makes it ask for a different key.
    static constexpr const char* E_Normal_Purchase_Cnt = "dailymart_maxbuy_normal";
    static constexpr const char* E_Rare_Purchase_Cnt = "dailymart_maxbuy_rare";
    static constexpr const char* E_Hero_Purchase_Cnt = "dailymart_maxbuy_hero";
    static constexpr const char* E_Legend_Purchase_Cnt = "dailymart_maxbuy_legend";
    // Counts and prices have separate keys for each grade, so a further grade would need one of
    // both.
    static constexpr const char* E_Normal_Purchase_Price = "dailymart_price_normal";
    static constexpr const char* E_Rare_Purchase_Price = "dailymart_price_rare";
    static constexpr const char* E_Hero_Purchase_Price = "dailymart_price_hero";
    static constexpr const char* E_Legend_Purchase_Price = "dailymart_price_legend";
    // Name and text differ, so search the table for the text.
    static constexpr const char* E_GemToMinute = "box_direct_time";
    static constexpr const char* E_GemToGP = "gem_to_gp";
    static constexpr const char* E_UnLock_Skill_Price = "skill_active_cost_gp";
    // The capitals belong to the key; an exact comparison tells them from lower case.
    static constexpr const char* E_Purchase_Pack_Cnt = "FixedProductBuyCnt";
    // The level is part of the text, so this constant names a single entry whatever the level of
    // the player.
    static constexpr const char* E_MaxExp = "account_exp_lv_1";
    static constexpr const char* E_Account_Lv_Limit = "account_lv_limit";
    static constexpr const char* E_Summon_PosSelect = "summon_posselect";
    static constexpr const char* E_MaxHand = "maxhand";
    static constexpr const char* E_Legend_Max_Point = "CardPackPointLimit";
    static constexpr const char* E_Legend_Purchase_BoxTID = "FixedProductBoxId";
    // Keep the spelling of this key and the next as it stands, because the table must hold the
    // same letters.
    static constexpr const char* E_Mart_Invisiable_Day = "mart_invisiable_day";
    static constexpr const char* E_Mart_Invisiable_Count = "mart_invisiable_count";
    static constexpr const char* E_Time_Tutorial = "time_tutorial";
    // The key before it is the beginning of this one, and the game reward pair below is alike, so
    // compare whole keys and not prefixes.
    static constexpr const char* E_Time_TutorialShow = "time_tutorialshow";
    static constexpr const char* E_Time_GameResult = "time_gameresult";
    static constexpr const char* E_Time_GameReward = "time_gamereward";
    static constexpr const char* E_Time_GameRewardShow = "time_gamerewardshow";
    static constexpr const char* E_Time_SavingMode = "time_waitlobby";
    static constexpr const char* E_Daily_GPpack_Cnt = "daily_gppack_cnt";
    static constexpr const char* E_Review_Cool_hour = "review_cool_hour";
    static constexpr const char* E_Review_popup_apply = "review_popup_apply";
    static constexpr const char* E_Freebox_max_cnt = "freebox_max_cnt";
    static constexpr const char* E_Ach_Levelup_Name = "ach_levelup_name";
    static constexpr const char* E_legend_craft_name = "legend_craft_name";
    // The two ends of the span are separate values, so code that uses the span has to read both
    // keys.
    static constexpr const char* E_IGNORE_PUSH_START_TIME = "push_no_hour_begin";
    static constexpr const char* E_IGNORE_PUSH_END_TIME = "push_no_hour_end";
    static constexpr const char* E_OPT_LANGUAGE = "trans_language_display";
    static constexpr const char* E_SFG_TOTAL_REWARD = "sfg_total_reward";
};
