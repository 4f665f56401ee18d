/*
 * Fills the rows of products, boxes, upgrades, crafts and daily prizes from the cells after TID
 * and alias. Cells are consumed strictly in column order through one shared cursor, so a parser
 * may split its reading over several calls but may not skip a column. A few values are adjusted
 * after reading, and pockets keep only the pairs that are in use.
 */
#include "data/tables/shop_tables.h"

#include "data/tables/columns.h"

bool uMartTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_product_alias = astrTID;
    ReadColumns(aParser, Multiline{ms_product_name}, Multiline{ms_product_img}, mi_box_open_type, mRewardList,
                mi_product_type, mi_pay_type, mi_cost_gp, mi_cost_gem, mi_cost_lp, Multiline{ms_iap_id},
                TrueAboveZero{mi_orderable}, mi_sell_duration, mi_pocket_group_id, mi_sort_priority, ms_product_info,
                TrueAtOne{mb_use_prob_notice});
    // A cell of "0" means that there is no info text, so readers of the row need only test for an
    // empty string.
    if (ms_product_info == "0") ms_product_info.clear();
    return true;
}

bool uPocketTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_pocket_alias = astrTID;
    ReadColumns(aParser, mi_group_id);
    // All 15 pairs are read even when unused, so that the cursor ends behind the record: 2 key
    // cells, the group and 30 pair cells make 33.
    for (int pair = 0; pair < kPairCount; ++pair) {
        int type = 0;
        int value = 0;
        ReadColumns(aParser, type, value);
        // Unused pairs leave no gap. With types 5, 0 and 7, the list holds two entries and index 1
        // is the 7, so an index is not a column position.
        if (type > 0) mPocketDatas.emplace_back(type, value);
    }
    return true;
}

// The pointer leads into the row's own vector and is valid only as long as the row stays in its
// container.
const uPocketTemplate::PorketValue* uPocketTemplate::GetPorketValue(int aiIndex) const {
    return aiIndex >= 0 && aiIndex < std::ssize(mPocketDatas) ? &mPocketDatas[aiIndex] : nullptr;
}

bool uBoxRewardTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_reward_alias = astrTID;
    ReadColumns(aParser, Multiline{ms_reward_name}, mRewardList, Multiline{ms_reward_img}, mi_box_open_type,
                mi_open_type, mi_open_time, mi_reward_type, mi_reward_order, mi_pocket_group_id);
    // Derived from the image cell, so it must follow ReadColumns. The comparison is exact,
    // including case.
    bUseDescImg = ms_reward_img == "Use_Desc";
    return true;
}

bool uCardLevelUpTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_cardlv_alias = astrTID;
    ReadColumns(aParser, mi_card_grade, mi_card_level, mi_cost_type, mi_cost_value, mi_card_cnt);
    return true;
}

bool uCardCraftTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_card_alias = astrTID;
    ReadColumns(aParser, TrueAboveZero{mi_Enable}, mi_card_grade, mi_cost_type, mi_cost_value, mi_proportion,
                mi_card_cnt);
    return true;
}

bool uDailyPrizeTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_dailyprize_alias = astrTID;
    ReadColumns(aParser, mi_mart_tid, mi_dailyprize_day, TrueAboveZero{mb_dailyprize_sp}, mi_box_tid, mi_label_color);
    return true;
}
