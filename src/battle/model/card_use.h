// Where a card lies, and why it cannot be used.
#pragma once

#include "platform/core/enum_names.h"

NAMED_ENUM(E_CARD_POS, eCP_NONE, eCP_MULLIGAN, eCP_HAND, eCP_SIDE, eCP_INFO_SINGLE, eCP_INFO_DOUBLE_UP,
           eCP_INFO_DOUBLE_DOWN);
// These numbers differ from those of E_CARD_POS: eCP_HAND is 1 here and 2 there, so a value of one
// enum must not be cast to the other.
NAMED_ENUM(E_CARD_PHASE, eCP_MULLIGAN, eCP_HAND);

// eEM_ERROR is -1, which puts eEM_NONE at 0, eEM_TUTORIAL at 1, and so on upwards.
NAMED_ENUM(E_ERROR_MSG, eEM_ERROR = -1, eEM_NONE, eEM_TUTORIAL, eEM_MORE_MANA, eEM_MORE_GOLD, eEM_CELL_MINION,
           eEM_TARGET_ALL, eEM_TARGET_ALL_CHAMP, eEM_TARGET_ALL_MINION, eEM_TARGET_ENEMY, eEM_TARGET_ENEMY_CHAMP,
           eEM_TARGET_ENEMY_MINION, eEM_TARGET_ALLY, eEM_TARGET_ALLY_MINION, eEM_TARGET_ALLY_CHAMP,
           eEM_TARGET_MY_MINION, eEM_RANGE_ALL_MINION, eEM_RANGE_ENEMY, eEM_RANGE_ENEMY_CHAMP, eEM_RANGE_ENEMY_MINION,
           eEM_RANGE_ALLY, eEM_RANGE_ALLY_CHAMP, eEM_RANGE_ALLY_MINION, eEM_SELECT_CELL, eEM_PASS_HOME_CELL,
           eEM_ACTOR_SELECT_CANCEL);
NAMED_ENUM(E_WARNING_MSG, eWM_NONE, eWM_NON_TARGET);

/// The result of checking a card's use.
struct stErrorMsgPack {
    E_ERROR_MSG mErrorMsgType = E_ERROR_MSG::eEM_NONE;
    E_WARNING_MSG mWarningMsgType = E_WARNING_MSG::eWM_NONE;

    static constexpr stErrorMsgPack NoneMsg() { return {}; }
    // Compares with eEM_NONE, so the negative eEM_ERROR counts too. A warning alone is no error,
    // and the use of the card goes on.
    bool IsError() const { return mErrorMsgType != E_ERROR_MSG::eEM_NONE; }
    bool operator==(const stErrorMsgPack&) const = default;
};
