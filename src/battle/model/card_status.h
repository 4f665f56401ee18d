// What the server says about hand cards and about a user's rule switches.
#pragma once

#include "battle/pooled_record.h"

/// A hand card's current values.
struct uCardStatus : uPooledRecord<uCardStatus> {
    int ia = kNoValue;   ///< 1 when it can be used.
    int cid = kNoValue;  ///< The card's id in this match.
    int tid = kNoValue;
    int cst = kNoValue;                                 ///< E_COST_TYPE
    int cs = kNoValue;                                  ///< The cost.
    int sd1 = kNoValue, sd2 = kNoValue;                 ///< The two skill values of its description.
    int lv = kNoValue, mav = kNoValue, mhv = kNoValue;  ///< A minion's level, attack and health.

    std::shared_ptr<uCardStatus> Copy() const {
        auto copy = uJsonParser::GetJsonClass<uCardStatus>();
        *copy = *this;
        return copy;
    }
    FIELDS(ia, cid, tid, cst, cs, sd1, sd2, lv, mav, mhv);
};

/// A hand card turns into another.
struct uCardChange : uPooledRecord<uCardChange> {
    int actor = kNoValue, cid = kNoValue, card_src = kNoValue, card_decc = kNoValue;
    FIELDS(actor, cid, card_src, card_decc);
};

struct uGameStatus : uPooledRecord<uGameStatus> {
    int oid = kNoValue;
    int value = kNoValue;  ///< E_GAME_VALUE bits.
    FIELDS(oid, value);
};
