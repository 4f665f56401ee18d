/*
 * Fills the rows of game values, error handling, terms, resource paths and banned words. Each
 * parser stores the two keys that the container passes in and then reads whatever cells are left,
 * which for banned words is none.
 */
#include "data/tables/system_tables.h"

#include "data/tables/columns.h"

bool uGameValue::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_value_key = astrTID;
    ReadColumns(aParser, Multiline{ms_value_data});
    return true;
}

bool uErrorHandleTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    miTID = aiTID;
    mstrTID = astrTID;
    ReadColumns(aParser, mstrGSKey, mShowType, mActionType);
    return true;
}

bool uTOSTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_tos_alias = astrTID;
    // All six languages of the first text come before the six of the second, in the same language
    // order.
    ReadColumns(aParser, Multiline{ms_str_ko}, Multiline{ms_str_en}, Multiline{ms_str_zh}, Multiline{ms_str_ja},
                Multiline{ms_str_nan}, Multiline{ms_str_rsv}, Multiline{ms_str2_ko, " \n"}, Multiline{ms_str2_en},
                Multiline{ms_str2_zh}, Multiline{ms_str2_ja}, Multiline{ms_str2_nan}, Multiline{ms_str2_rsv});
    return true;
}

// The class has no TABLE, so TableKey() of its container is empty and LoadTable cannot be used
// with it.
bool uResPathTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    miTID = aiTID;
    mstrTID = astrTID;
    ReadColumns(aParser, mstrResource);
    return true;
}

// The word itself is the alias, so there is no cell left to read and a lookup by alias finds a
// banned word.
bool BanNameTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser&) {
    mi_tid = aiTID;
    ms_ban_name = astrTID;
    return true;
}
