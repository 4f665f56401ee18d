// Rows of the tables of products, boxes, upgrades and crafts.
#pragma once

#include <string>
#include <vector>

#include "data/tables/reward_string.h"
#include "data/tables/table_row.h"

/// A product of the shop.
struct uMartTemplate : uXlTemplate, RewardList {
    static constexpr TableInfo TABLE{"Mart", "Mart.txt", 18};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_product_alias;
    std::string ms_product_name;  ///< String key.
    std::string ms_product_img;
    int mi_box_open_type = 0;  ///< Which box the opening shows.
    int mi_product_type = 0;   ///< E_MART_PRODUCT_TYPE
    int mi_pay_type = 0;       ///< E_MART_PAY_TYPE
    int mi_cost_gp = 0;
    int mi_cost_gem = 0;
    int mi_cost_lp = 0;
    std::string ms_iap_id;  ///< The store's product id, or "undefined".
    bool mi_orderable = false;
    int mi_sell_duration = 0;  ///< Hours.
    int mi_pocket_group_id = 0;
    int mi_sort_priority = 0;
    std::string ms_product_info;  ///< String key, or empty.
    bool mb_use_prob_notice = false;
};

/// One list of what a product or a box can hold. The rows of a group belong together.
struct uPocketTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"Pocket", "PocketData.txt", 33};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    struct PorketValue {
        PorketValue(int aiType, int aiValue) : Type(aiType), Value(aiValue) {}

        int Type;   ///< A card TID, a card-pack code or a content code.
        int Value;  ///< The amount.
    };

    static constexpr int kPairCount = 15;

    /// Null outside the list.
    const PorketValue* GetPorketValue(int aiIndex) const;

    int mi_tid = 0;
    std::string ms_pocket_alias;
    int mi_group_id = 0;
    std::vector<PorketValue> mPocketDatas;
};

/// A reward box.
struct uBoxRewardTemplate : uXlTemplate, RewardList {
    static constexpr TableInfo TABLE{"BoxReward", "BoxReward.txt", 11};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_reward_alias;
    std::string ms_reward_name;  ///< String key.
    std::string ms_reward_img;
    int mi_box_open_type = 0;  ///< Which box the opening shows.
    int mi_open_type = 0;
    int mi_open_time = 0;    ///< Seconds that one box takes to refill.
    int mi_reward_type = 0;  ///< E_REWARD_BOX_TYPE
    int mi_reward_order = 0;
    int mi_pocket_group_id = 0;
    bool bUseDescImg = false;  ///< Screens show the first reward in place of a box.
};

/// What it costs to raise a card of one grade to one level.
struct uCardLevelUpTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"CardLevelUp", "CardLevelUp.txt", 7};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_cardlv_alias;
    int mi_card_grade = 0;
    int mi_card_level = 0;  ///< The level that this row leads to.
    int mi_cost_type = 0;   ///< 1 is GP, anything else gems.
    int mi_cost_value = 0;
    int mi_card_cnt = 0;  ///< Copies used up.
};

/// What it costs to craft a card. The TID is the grade.
struct uCardCraftTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"CardCraft", "CardCraft.txt", 8};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_card_alias;
    bool mi_Enable = false;
    int mi_card_grade = 0;
    int mi_cost_type = 0;  ///< 1 is GP, anything else gems.
    int mi_cost_value = 0;
    int mi_proportion = 0;  ///< Surcharge for each earlier craft of the day, in ten-thousandths.
    int mi_card_cnt = 0;    ///< Spare cards used up.
};

/// One day of a daily-prize product.
struct uDailyPrizeTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"DailyPrize", "Src_DailyPrize.txt", 7};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_dailyprize_alias;
    int mi_mart_tid = 0;
    int mi_dailyprize_day = 0;  ///< From 1.
    bool mb_dailyprize_sp = false;
    int mi_box_tid = 0;
    int mi_label_color = 0;
};
