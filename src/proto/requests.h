// What the client sends to the battle server.
#pragma once

#include "proto/proto_message.h"

/// Asks for an echo. The game never sends it.
struct pack_LNP_ECHO : Packet<E_PACKET::LNP_ECHO> {
    int type = 0;

    WIRE_TABLE(WIRE(2, type));
};

/// Checks the link; the answer repeats the index.
struct pack_LNP_PING : Packet<E_PACKET::LNP_PING> {
    int index = 0;

    WIRE_TABLE(WIRE(2, index));
};

/// Asks for a match of no particular kind. The game never sends it.
struct pack_LNP_MATCHING : Packet<E_PACKET::LNP_MATCHING> {
    int user_uid = 0;
    std::optional<std::string> user_vid;
    std::optional<std::string> match_key;
    int champ_type = 0;
    int deck_index = 0;
    int pid = 0;

    WIRE_TABLE(WIRE(2, user_uid), WIRE(3, user_vid), WIRE(4, match_key), WIRE(5, champ_type), WIRE(6, deck_index),
               WIRE(7, pid));
};

/// Asks for a ranked match.
struct pack_LNP_MATCHING_RANK : Packet<E_PACKET::LNP_MATCHING_RANK> {
    int user_uid = 0;
    std::optional<std::string> user_vid;   ///< The account id.
    std::optional<std::string> match_key;  ///< Handed out with the room.
    int champ_type = 0;                    ///< Champion template id.
    int deck_index = 0;
    int pid = 0;

    WIRE_TABLE(WIRE(2, user_uid), WIRE(3, user_vid), WIRE(4, match_key), WIRE(5, champ_type), WIRE(6, deck_index),
               WIRE(7, pid));
};

/// Asks for a training match.
struct pack_LNP_MATCHING_TRAINING : Packet<E_PACKET::LNP_MATCHING_TRAINING> {
    int user_uid = 0;
    std::optional<std::string> user_vid;
    std::optional<std::string> match_key;
    int champ_type = 0;
    int deck_index = 0;
    int pid = 0;
    int vs_champ_type = 0;

    WIRE_TABLE(WIRE(2, user_uid), WIRE(3, user_vid), WIRE(4, match_key), WIRE(5, champ_type), WIRE(6, deck_index),
               WIRE(7, pid), WIRE(8, vs_champ_type));
};

/// Opens a room for a friend.
struct pack_LNP_MATCHING_FRIEND_HOST : Packet<E_PACKET::LNP_MATCHING_FRIEND_HOST> {
    int user_uid = 0;
    std::optional<std::string> user_vid;
    std::optional<std::string> match_key;
    int champ_type = 0;
    int deck_index = 0;
    int pid = 0;

    WIRE_TABLE(WIRE(2, user_uid), WIRE(3, user_vid), WIRE(4, match_key), WIRE(5, champ_type), WIRE(6, deck_index),
               WIRE(7, pid));
};

/// Joins a friend's room.
struct pack_LNP_MATCHING_FRIEND_GUEST : Packet<E_PACKET::LNP_MATCHING_FRIEND_GUEST> {
    int user_uid = 0;
    std::optional<std::string> user_vid;
    std::optional<std::string> match_key;
    std::optional<std::string> room_key;  ///< The five-character room number.
    int champ_type = 0;
    int deck_index = 0;
    int pid = 0;

    WIRE_TABLE(WIRE(2, user_uid), WIRE(3, user_vid), WIRE(4, match_key), WIRE(5, room_key), WIRE(6, champ_type),
               WIRE(7, deck_index), WIRE(8, pid));
};

/// Takes the seat on the server that the match was moved to.
struct pack_LNP_MATCHING_TRANS_CONN : Packet<E_PACKET::LNP_MATCHING_TRANS_CONN> {
    int user_uid = 0;
    std::optional<std::string> user_vid;
    std::optional<std::string> match_key;
    int champ_type = 0;
    int deck_index = 0;
    int pid = 0;

    WIRE_TABLE(WIRE(2, user_uid), WIRE(3, user_vid), WIRE(4, match_key), WIRE(5, champ_type), WIRE(6, deck_index),
               WIRE(7, pid));
};

/// Asks for the snapshot of a running match.
struct pack_LNP_RECONN_INFO : Packet<E_PACKET::LNP_RECONN_INFO> {
    int user_uid = 0;
    std::optional<std::string> user_vid;
    std::optional<std::string> match_key;

    WIRE_TABLE(WIRE(2, user_uid), WIRE(3, user_vid), WIRE(4, match_key));
};

/// The battle has loaded.
struct pack_LNP_IM_READY : Packet<E_PACKET::LNP_IM_READY> {
    int pid = 0;

    WIRE_TABLE(WIRE(2, pid));
};

/// Surrenders.
struct pack_LNP_QUIT_ROOM : Packet<E_PACKET::LNP_QUIT_ROOM> {
    WIRE_TABLE();
};

/// Confirms which cards of the first hand are replaced.
struct pack_LNP_MULLIGAN : Packet<E_PACKET::LNP_MULLIGAN> {
    std::vector<int> cards;

    WIRE_TABLE(WIRE(3, cards));
};

/// Tells which cards are marked on the mulligan panel now.
struct pack_LNP_MULLIGAN_PICK : Packet<E_PACKET::LNP_MULLIGAN_PICK> {
    std::vector<int> cards;

    WIRE_TABLE(WIRE(3, cards));
};

/// Rolls the dice.
struct pack_LNP_DICE_CAST : Packet<E_PACKET::LNP_DICE_CAST> {
    int want_step = 0;  ///< The gauge's step.
    int dev_dice = 0;   ///< A forced value, or 0.

    WIRE_TABLE(WIRE(2, want_step), WIRE(3, dev_dice));
};

/// Ends the player's turn.
struct pack_LNP_END_OF_TURN : Packet<E_PACKET::LNP_END_OF_TURN> {
    WIRE_TABLE();
};

/// The client has begun to show the end of a turn.
struct pack_LNP_READY_TURN : Packet<E_PACKET::LNP_READY_TURN> {
    WIRE_TABLE();
};

/// Summons a minion card onto a cell.
struct pack_LNP_SUMMON : Packet<E_PACKET::LNP_SUMMON> {
    int cid = 0;
    int pos = 0;

    WIRE_TABLE(WIRE(2, cid), WIRE(3, pos));
};

/// Plays a skill card.
struct pack_LNP_SKILL : Packet<E_PACKET::LNP_SKILL> {
    int cid = 0;
    int skill_id = 0;
    int select_type = 0;  ///< 0 none, 1 champion, 2 minion, 3 cell, 4 direction.
    int target_idx = 0;   ///< The unit or cell; for a direction 1 forwards, -1 backwards.

    WIRE_TABLE(WIRE(2, cid), WIRE(3, skill_id), WIRE(4, select_type), WIRE(5, target_idx));
};

/// Buys equipment.
struct pack_LNP_BUY_ITEM : Packet<E_PACKET::LNP_BUY_ITEM> {
    int item_tid = 0;

    WIRE_TABLE(WIRE(2, item_tid));
};

/// Sells equipment.
struct pack_LNP_SELL_ITEM : Packet<E_PACKET::LNP_SELL_ITEM> {
    int item_idx = 0;  ///< A template id, not a slot.

    WIRE_TABLE(WIRE(2, item_idx));
};

/// Resells equipment.
struct pack_LNP_RESELL_ITEM : Packet<E_PACKET::LNP_RESELL_ITEM> {
    int item_idx = 0;  ///< A template id, not a slot.

    WIRE_TABLE(WIRE(2, item_idx));
};

/// Buys equipment directly. The server expects it under the id of an ordinary purchase.
struct pack_LNP_DIR_BUY_ITEM : Packet<E_PACKET::LNP_BUY_ITEM> {
    int item_tid = 0;

    WIRE_TABLE(WIRE(2, item_tid));
};

/// Sells equipment directly. The server expects it under the id of an ordinary sale.
struct pack_LNP_DIR_SELL_ITEM : Packet<E_PACKET::LNP_SELL_ITEM> {
    int item_idx = 0;  ///< A template id, not a slot.

    WIRE_TABLE(WIRE(2, item_idx));
};

/// Leaves the battle shop.
struct pack_LNP_CLOSE_SHOP : Packet<E_PACKET::LNP_CLOSE_SHOP> {
    WIRE_TABLE();
};

/// Shows an emotion to the opponent.
struct pack_LNP_EMOTION : Packet<E_PACKET::LNP_EMOTION> {
    int emotion_id = 0;

    WIRE_TABLE(WIRE(2, emotion_id));
};

/// Reports a line of the client's log.
struct pack_LNP_DEV_LOG : Packet<E_PACKET::LNP_DEV_LOG> {
    std::optional<std::string> log;

    WIRE_TABLE(WIRE(2, log));
};

/// Developer tool: draws a chosen card.
struct pack_LNP_DEV_DRAWDRAW : Packet<E_PACKET::LNP_DEV_DRAWDRAW> {
    int card_tid = 0;

    WIRE_TABLE(WIRE(2, card_tid));
};

/// Developer tool: the draw panel's zero button.
struct pack_LNP_DEV_ZERO : Packet<E_PACKET::LNP_DEV_ZERO> {
    WIRE_TABLE();
};

/// Developer tool: summons a chosen minion.
struct pack_LNP_DEV_SUMMON : Packet<E_PACKET::LNP_DEV_SUMMON> {
    int is_my = 0;
    int pos = 0;
    int tid = 0;
    int level = 0;

    WIRE_TABLE(WIRE(2, is_my), WIRE(3, pos), WIRE(4, tid), WIRE(5, level));
};

/// Developer tool: moves a champion.
struct pack_LNP_DEV_MOVE : Packet<E_PACKET::LNP_DEV_MOVE> {
    int is_my = 0;
    int move_count = 0;

    WIRE_TABLE(WIRE(2, is_my), WIRE(3, move_count));
};
