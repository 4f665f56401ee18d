// Loads any bytes as every kind of table.
#include <cstdint>
#include <cstdlib>

#include "data/tables/tables.h"
#include "data/tables/template_container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The result is dropped: the call only has to return, without an exception.
    ParseRewardString(text);
    // Ragged text never reaches a row class.
    if (!TextParser().SetString(text)) return 0;

    PatchedTables::ForEach([text]<class T>() {
        // Row types not built on uXlTemplate are passed over at compile time.
        if constexpr (std::is_base_of_v<uXlTemplate, T>) {
            MetaDualTemplateContainer<T> table;
            table.LoadDataFromText(text);
            for (const auto& [tid, row] : table.TemplateIntMap()) {
                if (table.GetTemplateByInt(tid) != row) std::abort();
            }
            // Even when keys repeat in the text, there must be as many string keys as rows.
            if (table.TemplateStrMap().size() != table.size()) std::abort();
        }
    });
    return 0;
}
