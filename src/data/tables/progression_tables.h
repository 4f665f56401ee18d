// Rows of the tables of ranks, seasons, achievements and growth.
#pragma once

#include <string>

#include "data/tables/table_row.h"

/// One step of the rank ladder. Its TID, which only the container keeps, is the rank point.
struct uRankTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"Rank", "RankData.txt", 9};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    std::string ms_rank_name;  ///< String key.
    int mi_rank_type = 0;      ///< E_RANK_TYPE
    int mi_rank_tier = 0;
    bool mi_continue_bonus_apply = false;  ///< Whether a winning streak earns extra stars.
    int mi_rank_maxstar = 0;
    int mi_rank_nowstar = 0;
    float mf_rank_rate = 0;  ///< Percent; the cell holds tenths.
};

/// Which group of rewards a season gives.
struct uSeasonTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"Season", "Src_Season.txt", 3};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_season_alias;
    int mi_season_reward_group_id = 0;
};

/// The reward of one league at the end of a season.
struct uSeasonRewardTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"SeasonReward", "Src_SeasonReward.txt", 9};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_season_alias;
    std::string ms_season_reward_name;  ///< String key.
    int mi_season_group_id = 0;
    int mi_season_rank_type = 0;      ///< E_RANK_TYPE
    int mi_season_ranking_min = 0;    ///< For challengers: the best ranking that earns it.
    int mi_season_ranking_max = 0;    ///< For challengers: the worst ranking that earns it.
    std::string ms_season_mail_memo;  ///< String key.
    int mi_season_mail_itemtid = 0;   ///< Box TID.
};

/// One step of an achievement, a quest, a level reward or a tutorial.
struct uAchievementTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"Achievement", "Src_Achievement.txt", 10};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_ach_alias;
    std::string ms_ach_name;  ///< String key.
    std::string ms_ach_desc;  ///< String key.
    int ms_ach_category = 0;  ///< E_ACHIEVEMENT_TYPE
    int mi_ach_group_id = 0;  ///< Shared by the steps of a chain.
    int mi_ach_cnt = 0;       ///< The count to reach.
    int mi_box_tid = 0;
    int mi_account_exp = 0;
    bool mb_ach_special_reward = false;
};

/// One step of an event.
struct uAchieveEventTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"AchieveEvent", "Src_AchieveEvent.txt", 12};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_ach_alias;
    std::string ms_ach_name;     ///< String key.
    std::string ms_ach_desc;     ///< String key.
    std::string ms_ach_info;     ///< String key.
    int mi_ach_group_id = 0;     ///< Shared by the steps of an event.
    int mi_ach_group_lv = 0;     ///< The step or day within it.
    int mi_ach_type = 0;         ///< E_EVENT_TYPE
    int mi_ach_cnt = 0;          ///< The count to reach.
    int mi_ach_reward_type = 0;  ///< E_ATTEND_REWARD_TYPE
    int mi_box_tid = 0;
    bool mb_ach_cnt_special = false;
};

/// One stage of the fast-growth chain.
struct uFastGrowthTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"SuperFastGrowth", "Src_SuperFastGrowth.txt", 10};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_sfg_alias;
    int mi_sfg_type = 0;  ///< E_SFG_TYPE
    std::string ms_sfg_index;
    int mi_ui_index = 0;
    int mi_sfg_ach_tid = 0;   ///< The achievement that tracks and rewards the stage.
    std::string ms_sfg_tip;   ///< String key.
    std::string ms_sfg_info;  ///< String key.
    bool mb_sfg_special_reward = false;
    std::string ms_sfg_tutorial;  ///< The tutorial that starts with the stage, or empty.
};

/// A timed bonus on an account.
struct uLobbyBuffTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"Lbuff", "Lbuff.txt", 9};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_lbuff_alias;
    std::string ms_lbuff_name;
    std::string ms_lbuff_desc;
    int mi_duration = 0;
    int mi_inc_getgp = 0;
    int mi_inc_getexp = 0;
    int mi_dec_boxtime = 0;
    std::string ms_lbuff_img;
};
