#pragma once

#include <string>
#include <string_view>

class TextParser;

/// The names under which a patchable table is fetched and cached. Its row class holds them as `TABLE`.
struct TableInfo {
    std::string_view TABLE_KEY;
    std::string_view TXT_FILEPATH;
    int cellCount;

    std::string CSV_DATA_URL() const { return "/controller/ViewTable.php?key=" + std::string(TABLE_KEY); }
};

/// Base of the rows that are found by TID and by alias.
class uXlTemplate {
public:
    virtual ~uXlTemplate() = default;

    /// Reads the cells that follow TID and alias. False drops the row and ends the load.
    virtual bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) = 0;
};

/// Base of the rows that are found by alias alone.
template <class T>
class MetaTemplate {
public:
    virtual ~MetaTemplate() = default;

    /// Reads the cells that follow the alias. False drops the row and ends the load.
    virtual bool ParseTemplate(const std::string& astrTID, TextParser& aParser) = 0;
};
