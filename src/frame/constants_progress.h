// Codes of achievements, events, mail and ranks.
#pragma once

/// Kinds of achievement, among them the records of tutorial progress.
struct E_ACHIEVEMENT_TYPE {
    static constexpr int eRT_ACHIEVEMENT = 1;
    static constexpr int eRT_QUEST = 2;
    static constexpr int eRT_ATTEND_QUEST = 3;
    static constexpr int eRT_LEVEL_UP = 4;
    // The records come in bands: 101 and 102, 201 to 212, and 301 to 303. Dividing by 100 gives
    // the band, so 205 falls in band 2.
    static constexpr int eRT_TUTORIAL_INGAME_1 = 101;
    static constexpr int eRT_TUTORIAL_INGAME_2 = 102;
    static constexpr int eRT_TUTORIAL_BATTLE = 201;
    static constexpr int eRT_TUTORIAL_CHAMPDISPLAY = 202;
    static constexpr int eRT_TUTORIAL_DECKEDIT = 203;
    static constexpr int eRT_TUTORIAL_MART = 204;
    static constexpr int eRT_TUTORIAL_UPGRADE_CARD = 205;
    static constexpr int eRT_TUTORIAL_EXCHANGE_CARD = 206;
    static constexpr int eRT_TUTORIAL_ACHIEVEMENT = 207;
    static constexpr int eRT_TUTORIAL_DAILY_QUEST = 208;
    static constexpr int eRT_TUTORIAL_RANK_MATCH = 209;
    // Shares the band of the tutorial records. A range test that ends at eRT_TUTORIAL_RANK_MATCH
    // leaves out this code and the two after it.
    static constexpr int eRT_SFG_UI_LOCK = 210;
    static constexpr int eRT_COMPLETE_TUTORIAL_MART = 211;
    static constexpr int eRT_SFG_TUTORIAL = 212;
    static constexpr int eRT_INCUBATING_AI_TRAINING_01 = 301;
    static constexpr int eRT_INCUBATING_AI_TRAINING_02 = 302;
    static constexpr int eRT_INCUBATING_AI_TRAINING_03 = 303;
    static constexpr int eRT_EVENT = 999;
};

/// What a step of an event gives.
struct E_ATTEND_REWARD_TYPE {
    // Codes 1 to 3 agree with E_MAIL_ITEM_TYPE. From 4 on they exist only here, so a step's reward
    // type cannot simply be used as a mail item type.
    static constexpr int e_GP = 1;
    static constexpr int e_GEM = 2;
    static constexpr int e_BOX = 3;
    static constexpr int e_DICE_SKIN = 4;
    static constexpr int e_CHMAP_SKIN = 5;
    static constexpr int e_CARD_BACK = 6;
    static constexpr int e_CHAMP = 7;
};

/// What an event counts.
struct E_EVENT_TYPE {
    static constexpr int e_PLAY_GAME = 300;
    static constexpr int e_LEVEL = 500;
    static constexpr int e_FREE_CARD_OPEN = 600;
    static constexpr int e_ATTENDANCE = 800;
    // Negative, so it cannot collide with the other kinds, which are all positive.
    static constexpr int e_DUMMY_EVENT = -1009;
};

/// What is attached to a mail.
struct E_MAIL_ITEM_TYPE {
    static constexpr int e_GP = 1;
    static constexpr int e_GEM = 2;
    static constexpr int e_BOX = 3;
};

/// Who sent a mail.
struct E_MAIL_SENDER_TYPE {
    static constexpr int e_SYSTEM = 1;
    static constexpr int e_EVENT = 2;
    static constexpr int e_ATTENDANCE = 3;
    static constexpr int e_SEASON_REWARD = 4;
    static constexpr int e_CUSTOM = 5;
    static constexpr int e_DAILY_PRIZE = 6;
};

/// The leagues of the rank ladder.
struct E_RANK_TYPE {
    // The leagues rise by one from 100 to 106, so they can be compared by size: 104 is above 102.
    // E_MART_PRODUCT_INSTANCE repeats these numbers for its grades.
    static constexpr int eRT_BRONZE = 100;
    static constexpr int eRT_SILVER = 101;
    static constexpr int eRT_GOLD = 102;
    static constexpr int eRT_PLATINUM = 103;
    static constexpr int eRT_DIAMOND = 104;
    static constexpr int eRT_MASTER = 105;
    static constexpr int eRT_CHALLENGER = 106;
    // Far outside the run. Code - eRT_BRONZE gives 0 to 6 for the leagues but 9899 here, so treat
    // it separately before indexing.
    static constexpr int eRT_RANKER = 9999;
};

/// Kinds of step in the fast-growth chain.
struct E_SFG_TYPE {
    // The prefix also occurs in E_EQUIP_TYPE, where eET_ARMOR is 1 as well, so the struct name is
    // what tells them apart.
    static constexpr int eET_MINI_GAME = 1;
    static constexpr int eET_CONTENTS = 2;
    static constexpr int eET_AI_BATTLE = 3;
    static constexpr int eET_GRADE_BATTLE = 4;
};
