#pragma once

#include "platform/core/fields.h"

/// One item that the web server reports as granted.
struct ProductContent {
    int added_type = 0;  ///< E_POCKET_CONTENT_TYPE
    int added_tid = 0;   ///< The card, champion or skin; currencies have none.
    int added_count = 0;
    int total_count = 0;  ///< Copies of the card now owned: the card is new when this equals added_count.

    FIELDS(added_type, added_tid, added_count, total_count);
};
