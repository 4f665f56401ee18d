// Reads the rows of the string table from its two sources.
#pragma once

#include "frame/strings/global_string.h"

/// A source that is missing or unreadable is logged and gives no rows.
class sMGRGlobalString_Loader {
public:
    static constexpr const char* STRNG_DB_RSCNAME = "string/default_global_string";

    static std::vector<uStrPackCore> LoadAllResources_rsc();
    /// From the cached table text.
    static std::vector<uStrPackCore> LoadAllResources_normal();
};
