// Battle events as Protocol Buffers messages. They belong to the protocol, but the game never meets them in this
// form: events arrive as JSON texts in pack_SNP_COMMON_JSON, whose keys are not always the same.
#pragma once

#include "proto/sub_records.h"

/// The match begins.
struct pack_JSON_GAME_START : ProtoMessage {
    int beginer = 0;  ///< The user who takes the first turn.
    std::vector<int> mulligan_cards0;
    std::vector<int> mulligan_cards1;

    WIRE_TABLE(WIRE(2, beginer), WIRE(5, mulligan_cards0), WIRE(6, mulligan_cards1));
};

/// The cards that a player put back, and those received instead.
struct pack_JSON_MULLIGAN : ProtoMessage {
    int actor_guid = 0;
    std::vector<int> del_cid;
    std::vector<int> add_cid;

    WIRE_TABLE(WIRE(2, actor_guid), WIRE(3, del_cid), WIRE(4, add_cid));
};

/// A turn begins.
struct pack_JSON_START_TURN : ProtoMessage {
    int turn_guid = 0;
    int acc_turn = 0;
    int max_mana = 0;
    std::vector<int> curr_mana;  ///< By user id.
    std::vector<int> curr_pos;   ///< By user id.

    WIRE_TABLE(WIRE(2, turn_guid), WIRE(3, acc_turn), WIRE(4, max_mana), WIRE(5, curr_mana), WIRE(6, curr_pos));
};

/// A turn ends.
struct pack_JSON_END_OF_TURN : Packet<E_PACKET::JSON_END_OF_TURN> {
    int actor_guid = 0;

    WIRE_TABLE(WIRE(2, actor_guid));
};

/// The turn's time is running out.
struct pack_JSON_HURRY_UP : ProtoMessage {
    int left_time_sec = 0;

    WIRE_TABLE(WIRE(2, left_time_sec));
};

/// The turn's time is over.
struct pack_JSON_TIME_OUT : ProtoMessage {
    WIRE_TABLE();
};

/// A notice to both players.
struct pack_JSON_NOTI : ProtoMessage {
    int type = 0;  ///< 1 the last turn has come, 0 the end is near.

    WIRE_TABLE(WIRE(1, type));
};

/// The closing phase begins.
struct pack_JSON_FEVER_START : ProtoMessage {
    int end_game_left_count = 0;

    WIRE_TABLE(WIRE(1, end_game_left_count));
};

/// A player shows an emotion.
struct pack_JSON_EMOTION : ProtoMessage {
    int actor_guid = 0;
    int emotion_id = 0;

    WIRE_TABLE(WIRE(2, actor_guid), WIRE(3, emotion_id));
};

/// A player is offered the dice.
struct pack_JSON_DICE_OPEN : ProtoMessage {
    int actor_guid = 0;

    WIRE_TABLE(WIRE(2, actor_guid));
};

/// A player may roll once more.
struct pack_JSON_DICE_DICE : ProtoMessage {
    int actor_guid = 0;

    WIRE_TABLE(WIRE(2, actor_guid));
};

/// The result of a roll.
struct pack_JSON_DICE_DISPLAY : ProtoMessage {
    int actor_guid = 0;
    int dice_value = 0;
    int add_value = 0;

    WIRE_TABLE(WIRE(2, actor_guid), WIRE(3, dice_value), WIRE(4, add_value));
};

/// A champion moves along the ring.
struct pack_JSON_CHAMP_MOVE : ProtoMessage {
    int actor_guid = 0;
    int pos = 0;  ///< The cell that the move starts from.
    int step = 0;
    int left_move = 0;

    WIRE_TABLE(WIRE(2, actor_guid), WIRE(3, pos), WIRE(4, step), WIRE(5, left_move));
};

/// The hits of a dice skill.
struct pack_JSON_DICE_SKILL : ProtoMessage {
    std::vector<DICE_SKILL> targets;

    WIRE_TABLE(WIRE(1, targets));
};

/// A player draws a card.
struct pack_JSON_DRAW_CARD : ProtoMessage {
    int actor_guid = 0;
    int cid = 0;

    WIRE_TABLE(WIRE(2, actor_guid), WIRE(3, cid));
};

/// A player's cards become playable.
struct pack_JSON_CARD_ENABLE : ProtoMessage {
    int actor_guid = 0;

    WIRE_TABLE(WIRE(1, actor_guid));
};

/// The state of the hand.
struct pack_JSON_CARD_STATUS : ProtoMessage {
    std::vector<CARD_STATUS> hand;

    WIRE_TABLE(WIRE(1, hand));
};

/// The state of a player's hand as the server holds it.
struct pack_JSON_CARD_STATUS_SERVER : ProtoMessage {
    int actor = 0;
    int status_owner = 0;
    std::vector<CARD_STATUS> hand;

    WIRE_TABLE(WIRE(1, actor), WIRE(2, status_owner), WIRE(3, hand));
};

/// The states of two cards.
struct pack_JSON_ABILITY_STATUS : ProtoMessage {
    std::optional<CARD_STATUS> cstat0;
    std::optional<CARD_STATUS> cstat1;

    WIRE_TABLE(WIRE(1, cstat0), WIRE(2, cstat1));
};

/// A card in a hand turns into another.
struct pack_JSON_CHANGE_CARD : ProtoMessage {
    int actor = 0;
    int cid = 0;
    int card_src = 0;  ///< Template id before.
    int card_dec = 0;  ///< Template id after.

    WIRE_TABLE(WIRE(1, actor), WIRE(2, cid), WIRE(3, card_src), WIRE(4, card_dec));
};

/// The battle shop opens for a player.
struct pack_JSON_SHOP_OPEN : Packet<E_PACKET::JSON_SHOP_OPEN> {
    int actor_guid = 0;
    int get_minion_gold = 0;
    int get_champ_gold = 0;
    std::optional<UNIT_STAT> stat;

    WIRE_TABLE(WIRE(2, actor_guid), WIRE(3, get_minion_gold), WIRE(4, get_champ_gold), WIRE(5, stat));
};

/// The snapshot of a running match.
struct pack_JSON_RECONN_INFO : ProtoMessage {
    int battle_room_status = 0;
    int curr_turn_id = 0;
    int curr_turn_phase = 0;
    int curr_turn_count = 0;
    int max_turn = 0;
    int fever_turn_count = 0;
    std::optional<SHOT_CHAMP_STAT> my_champ;
    std::optional<SHOT_CHAMP_STAT> en_champ;
    std::vector<SHOT_MINION_STAT> minions;
    std::vector<int> cells;
    std::vector<int> room_id;

    WIRE_TABLE(WIRE(1, battle_room_status), WIRE(2, curr_turn_id), WIRE(3, curr_turn_phase), WIRE(4, curr_turn_count),
               WIRE(5, max_turn), WIRE(6, fever_turn_count), WIRE(7, my_champ), WIRE(8, en_champ), WIRE(9, minions),
               WIRE(10, cells), WIRE(11, room_id));
};

/// A summon begins.
struct pack_JSON_SUMMON_DO : ProtoMessage {
    int actor_guid = 0;
    int minion_id = 0;
    int skill_id = 0;
    std::optional<UNIT_STAT> stat;
    std::optional<CARD_STATUS> cstat;

    WIRE_TABLE(WIRE(2, actor_guid), WIRE(3, minion_id), WIRE(6, skill_id), WIRE(7, stat), WIRE(8, cstat));
};

/// The summon is complete.
struct pack_JSON_SUMMON_END : ProtoMessage {
    int skill_id = 0;

    WIRE_TABLE(WIRE(1, skill_id));
};

/// A gimmick is placed on a cell.
struct pack_JSON_GIMMICK : ProtoMessage {
    int actor_guid = 0;
    int gimmick_id = 0;
    int gimmick_pos = 0;
    int card_tid = 0;
    int sd1 = 0;
    int sd2 = 0;

    WIRE_TABLE(WIRE(1, actor_guid), WIRE(2, gimmick_id), WIRE(3, gimmick_pos), WIRE(4, card_tid), WIRE(5, sd1),
               WIRE(6, sd2));
};

/// The removal of a gimmick begins.
struct pack_JSON_UN_GIMMICK_DO : ProtoMessage {
    int gimmick_id = 0;
    int guid = 0;
    int skill_id = 0;

    WIRE_TABLE(WIRE(1, gimmick_id), WIRE(2, guid), WIRE(3, skill_id));
};

/// The removal is complete.
struct pack_JSON_UN_GIMMICK_END : ProtoMessage {
    WIRE_TABLE();
};

/// A minion comes onto the board.
struct pack_JSON_APPEAR_MINION : ProtoMessage {
    int minion_id = 0;
    int card_tid = 0;
    std::optional<UNIT_STAT> stat;

    WIRE_TABLE(WIRE(1, minion_id), WIRE(2, card_tid), WIRE(3, stat));
};

/// New states of units.
struct pack_JSON_UPDATE_STAT : ProtoMessage {
    std::vector<UNIT_STAT> data;

    WIRE_TABLE(WIRE(1, data));
};

/// A unit uses a skill. Its hit groups follow.
struct pack_JSON_DO_SKILL : ProtoMessage {
    int type = 0;
    int oid = 0;
    int skill_id = 0;
    std::optional<CARD_STATUS> cstat;

    WIRE_TABLE(WIRE(1, type), WIRE(2, oid), WIRE(3, skill_id), WIRE(4, cstat));
};

/// Separates two hit groups of a skill.
struct pack_JSON_COMMA : Packet<E_PACKET::JSON_COMMA> {
    WIRE_TABLE();
};

/// The skill's result is complete.
struct pack_JSON_END_SKILL : ProtoMessage {
    int skill_id = 0;

    WIRE_TABLE(WIRE(4, skill_id));
};

/// The cells that a skill affects.
struct pack_JSON_SKILL_CELL : ProtoMessage {
    std::vector<int> cells;

    WIRE_TABLE(WIRE(2, cells));
};

/// A skill moves a unit.
struct pack_JSON_SKILL_MOVE : ProtoMessage {
    int type = 0;
    int oid = 0;
    int cell_pos = 0;

    WIRE_TABLE(WIRE(2, type), WIRE(3, oid), WIRE(4, cell_pos));
};

/// A skill deals damage.
struct pack_JSON_SKILL_DMG : ProtoMessage {
    int dmg = 0;
    int dmg_disp = 0;
    std::optional<UNIT_STAT> stat;

    WIRE_TABLE(WIRE(2, dmg), WIRE(3, dmg_disp), WIRE(4, stat));
};

/// A skill changes hit points and mana.
struct pack_JSON_SKILL_HEAL : ProtoMessage {
    int is_plus = 0;
    int hp = 0;
    int mp = 0;
    std::optional<UNIT_STAT> stat;

    WIRE_TABLE(WIRE(2, is_plus), WIRE(3, hp), WIRE(4, mp), WIRE(5, stat));
};

/// A skill gives a buff.
struct pack_JSON_SKILL_BUFF : ProtoMessage {
    int buff_tid = 0;
    std::optional<UNIT_STAT> stat;

    WIRE_TABLE(WIRE(2, buff_tid), WIRE(3, stat));
};

/// A skill changes a player's gold.
struct pack_JSON_SKILL_GOLD : ProtoMessage {
    int is_plus = 0;
    int gold = 0;
    std::optional<UNIT_STAT> stat;

    WIRE_TABLE(WIRE(2, is_plus), WIRE(3, gold), WIRE(4, stat));
};

/// A skill draws a card.
struct pack_JSON_SKILL_DRAW : ProtoMessage {
    int actor_guid = 0;
    int cid = 0;

    WIRE_TABLE(WIRE(2, actor_guid), WIRE(3, cid));
};

/// The unit that a skill targets.
struct pack_JSON_SKILL_TARGET : ProtoMessage {
    int type = 0;
    int oid = 0;

    WIRE_TABLE(WIRE(2, type), WIRE(3, oid));
};

/// A skill summons a minion.
struct pack_JSON_SKILL_SUMMON : ProtoMessage {
    int actor_guid = 0;
    int oid = 0;
    int card_tid = 0;
    std::optional<UNIT_STAT> stat;

    WIRE_TABLE(WIRE(1, actor_guid), WIRE(2, oid), WIRE(3, card_tid), WIRE(4, stat));
};

/// A skill places a gimmick.
struct pack_JSON_SKILL_GIMMICK : ProtoMessage {
    int actor_guid = 0;
    int oid = 0;
    int card_tid = 0;
    int gimmick_pos = 0;
    int sd1 = 0;
    int sd2 = 0;

    WIRE_TABLE(WIRE(1, actor_guid), WIRE(2, oid), WIRE(3, card_tid), WIRE(4, gimmick_pos), WIRE(5, sd1), WIRE(6, sd2));
};

/// A skill discards cards.
struct pack_JSON_SKILL_DISCARD : ProtoMessage {
    int actor_guid = 0;
    std::vector<int> cids;

    WIRE_TABLE(WIRE(1, actor_guid), WIRE(2, cids));
};

/// A skill sets a game value. No packet id names this event.
struct pack_JSON_SKILL_GAME_VALUE : ProtoMessage {
    int type = 0;
    int value = 0;

    WIRE_TABLE(WIRE(1, type), WIRE(2, value));
};

/// One unit attacks another.
struct pack_JSON_BATTLE : Packet<E_PACKET::JSON_BATTLE> {
    int attacker_recv_dmg = 0;
    int attacker_recv_disp = 0;
    int defender_recv_dmg = 0;
    int defender_recv_disp = 0;
    int defender_attack_flag = 0;  ///< 1 when the defender strikes back.
    std::optional<UNIT_STAT> attacker_stat;
    std::optional<UNIT_STAT> defender_stat;

    WIRE_TABLE(WIRE(2, attacker_recv_dmg), WIRE(3, attacker_recv_disp), WIRE(4, defender_recv_dmg),
               WIRE(5, defender_recv_disp), WIRE(6, defender_attack_flag), WIRE(7, attacker_stat),
               WIRE(8, defender_stat));
};

/// A one-sided attack, under the id and with the field numbers of a two-sided one.
struct pack_JSON_BATTLE_ONE : Packet<E_PACKET::JSON_BATTLE> {
    int defender_recv_dmg = 0;
    int defender_recv_disp = 0;
    std::optional<UNIT_STAT> attacker_stat;
    std::optional<UNIT_STAT> defender_stat;

    WIRE_TABLE(WIRE(4, defender_recv_dmg), WIRE(5, defender_recv_disp), WIRE(7, attacker_stat), WIRE(8, defender_stat));
};

/// A champion is defeated.
struct pack_JSON_DEAD_CHAMP : Packet<E_PACKET::JSON_DEAD_CHAMP> {
    int champ_id = 0;

    WIRE_TABLE(WIRE(2, champ_id));
};

/// Minions die.
struct pack_JSON_DEAD_MINION : Packet<E_PACKET::JSON_DEAD_MINION> {
    std::vector<DEAD_MINION_INFO> minions;
    std::optional<UNIT_STAT> stat;

    WIRE_TABLE(WIRE(2, minions), WIRE(3, stat));
};
