// One item that the server reports as granted.
#pragma once

#include "platform/core/fields.h"

struct ProductContent {
    int added_type = 0;   ///< An `E_POCKET_CONTENT_TYPE`.
    int added_tid = 0;    ///< The card, champion or skin; unused for currencies.
    int added_count = 0;  ///< Pieces, or the amount of a currency.
    int total_count = 0;  ///< Copies of a card owned afterwards; equal to `added_count` for a new card.

    FIELDS(added_type, added_tid, added_count, total_count);
};
