/*
 * Loads one container of rows per table type and reads game values from them as text or as
 * numbers.
 */
#include "standin/tables.h"

#include "data/tables/tables.h"
#include "platform/core/text.h"

Tables::Tables(const std::filesystem::path& folder) {
    PatchedTables::ForEach([&]<class Row>() {
        // Row types without this base get no container, and All throws for them.
        if constexpr (std::is_base_of_v<uXlTemplate, Row>) {
            mTables[typeid(Row)] = std::make_unique<MetaDualTemplateContainer<Row>>(LoadTable<Row>(folder));
        }
    });
}

std::string Tables::Text(std::string_view key) const {
    const uGameValue* row = All<uGameValue>().GetTemplateByStr(key);
    return row ? row->ms_value_data : "";
}

int Tables::Number(std::string_view key, int fallback) const {
    return ParseInt(Text(key)).value_or(fallback);
}
