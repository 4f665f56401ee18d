/*
 * Each ParseTemplate fills one row object from one record of a table. The container has already
 * read the TID and the alias, so a parser stores them if its class keeps them and then takes the
 * remaining cells in column order. The order of the arguments to ReadColumns is therefore part of
 * the file format. All the parsers return true, so none of them ends a load by its result.
 */
#include "data/tables/progression_tables.h"

#include "data/tables/columns.h"

// Neither the TID nor the alias is stored, so iterating the container yields rows without their
// rank point. Only the pairs of TemplateIntMap give both.
bool uRankTemplate::ParseTemplate(int, const std::string&, TextParser& aParser) {
    ReadColumns(aParser, Multiline{ms_rank_name}, mi_rank_type, mi_rank_tier, TrueAboveZero{mi_continue_bonus_apply},
                mi_rank_maxstar, mi_rank_nowstar);
    // The cell holds whole tenths, so 255 becomes 25.5. It must be read after ReadColumns, because
    // both move the same cursor and this is the last cell of the record.
    mf_rank_rate = static_cast<float>(aParser.ReadBlockInt()) * 0.1f;
    return true;
}

bool uSeasonTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_season_alias = astrTID;
    ReadColumns(aParser, mi_season_reward_group_id);
    return true;
}

bool uSeasonRewardTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_season_alias = astrTID;
    ReadColumns(aParser, Multiline{ms_season_reward_name}, mi_season_group_id, mi_season_rank_type,
                mi_season_ranking_min, mi_season_ranking_max, Multiline{ms_season_mail_memo}, mi_season_mail_itemtid);
    return true;
}

bool uAchievementTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_ach_alias = astrTID;
    ReadColumns(aParser, Multiline{ms_ach_name}, Multiline{ms_ach_desc}, ms_ach_category, mi_ach_group_id, mi_ach_cnt,
                mi_box_tid, mi_account_exp, TrueAboveZero{mb_ach_special_reward});
    return true;
}

bool uAchieveEventTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_ach_alias = astrTID;
    // Ten cells follow the TID and the alias, which makes the 12 of TABLE.cellCount.
    ReadColumns(aParser, Multiline{ms_ach_name}, Multiline{ms_ach_desc}, Multiline{ms_ach_info}, mi_ach_group_id,
                mi_ach_group_lv, mi_ach_type, mi_ach_cnt, mi_ach_reward_type, mi_box_tid,
                TrueAtOne{mb_ach_cnt_special});
    return true;
}

bool uFastGrowthTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_sfg_alias = astrTID;
    ReadColumns(aParser, mi_sfg_type, Multiline{ms_sfg_index}, mi_ui_index, mi_sfg_ach_tid, Multiline{ms_sfg_tip},
                Multiline{ms_sfg_info}, TrueUnlessZero{mb_sfg_special_reward}, Multiline{ms_sfg_tutorial});
    return true;
}

bool uLobbyBuffTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_lbuff_alias = astrTID;
    ReadColumns(aParser, Multiline{ms_lbuff_name}, Multiline{ms_lbuff_desc}, mi_duration, mi_inc_getgp, mi_inc_getexp,
                mi_dec_boxtime, Multiline{ms_lbuff_img});
    return true;
}
