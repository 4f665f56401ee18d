// Rows of the tables of game values, errors, terms, banned words and resource paths.
#pragma once

#include <string>
#include <vector>

#include "data/tables/table_row.h"

/// A tunable value. Its alias is its key.
struct uGameValue : uXlTemplate {
    static constexpr TableInfo TABLE{"GameValue", "GameValue.txt", 3};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_value_key;
    std::string ms_value_data;
};

/// How a server's return code is shown and what follows. The TID is the code.
struct uErrorHandleTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"ErrorHandle", "ErrorHandleData.txt", 5};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int miTID = 0;
    std::string mstrTID;
    std::string mstrGSKey;
    int mShowType = 0;    ///< E_ERROR_SHOW_TYPE
    int mActionType = 0;  ///< E_ERROR_ACTION_TYPE
};

/// One paragraph of each of the two terms texts.
struct uTOSTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"Tos", "Tos.txt", 14};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_tos_alias;
    std::string ms_str_ko;
    std::string ms_str_en;
    std::string ms_str_zh;
    std::string ms_str_ja;
    std::string ms_str_nan;
    std::string ms_str_rsv;
    std::string ms_str2_ko;
    std::string ms_str2_en;
    std::string ms_str2_zh;
    std::string ms_str2_ja;
    std::string ms_str2_nan;
    std::string ms_str2_rsv;
};

/// Where a built-in impact script, effect or model is. This table is never patched.
struct uResPathTemplate : uXlTemplate {
    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int miTID = 0;
    std::string mstrTID;
    std::string mstrResource;
};

/// A word that no nickname may contain.
struct BanNameTemplate : uXlTemplate {
    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int mi_tid = 0;
    std::string ms_ban_name;
};

struct uBanName0Template : BanNameTemplate {
    static constexpr TableInfo TABLE{"BanName0", "BanName0.txt", 2};
};

struct uBanName1Template : BanNameTemplate {
    static constexpr TableInfo TABLE{"BanName1", "BanName1.txt", 2};
};

struct uBanName2Template : BanNameTemplate {
    static constexpr TableInfo TABLE{"BanName2", "BanName2.txt", 2};
};

/// Stands for the string table, which sMGRGlobalString reads itself.
struct uTempGlobalStr {
    static constexpr TableInfo TABLE{"GlobalString", "GlobalString.txt", 13};
};

/// One line of a story scene.
struct StoryDialogueTable {
    int id = 0;
    std::string imgId;
    std::string name;
    std::string lr;
    std::string text;
};

/// The lines of a story scene, in order.
struct StoryEventTable {
    int id = 0;
    std::vector<int> seq;
};
