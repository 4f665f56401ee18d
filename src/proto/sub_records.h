// The records that battle messages nest. They have no packet id.
#pragma once

#include "proto/proto_message.h"

/// One block of five stats.
struct BASE_STAT : ProtoMessage {
    int hp = 0;
    int mp = 0;
    int a_power = 0;
    int m_power = 0;
    int armor = 0;

    WIRE_TABLE(WIRE(1, hp), WIRE(2, mp), WIRE(3, a_power), WIRE(4, m_power), WIRE(5, armor));
};

/// The state of a champion or a minion.
struct UNIT_STAT : ProtoMessage {
    int type = 0;  ///< 1 minion, 2 champion.
    int oid = 0;   ///< A champion's is its player's user id.
    int hp = 0;
    int mp = 0;
    int gold = 0;
    int cellpos = 0;
    int eff = 0;  ///< Effect flags.
    std::optional<BASE_STAT> sbase;
    std::optional<BASE_STAT> sitem;
    std::optional<BASE_STAT> sbuff;
    std::optional<BASE_STAT> saura;
    std::vector<int> items;
    std::vector<int> buffs;

    WIRE_TABLE(WIRE(2, type), WIRE(3, oid), WIRE(4, hp), WIRE(5, mp), WIRE(6, gold), WIRE(7, cellpos), WIRE(8, eff),
               WIRE(9, sbase), WIRE(10, sitem), WIRE(11, sbuff), WIRE(12, saura), WIRE(13, items), WIRE(14, buffs));
};

/// The state of one card.
struct CARD_STATUS : ProtoMessage {
    int ia = 0;   ///< Above 0 when the card can be played now.
    int cid = 0;  ///< The card's id within the match.
    int tid = 0;
    int cst = 0;  ///< Cost type: 1 gold, 2 mana.
    int cs = 0;   ///< Current cost.
    int sd1 = 0;  ///< First value shown in the description.
    int sd2 = 0;  ///< Second value shown in the description.
    int lv = 0;   ///< Minion level.
    int mav = 0;  ///< Minion attack.
    int mhv = 0;  ///< Minion hit points.

    WIRE_TABLE(WIRE(1, ia), WIRE(2, cid), WIRE(3, tid), WIRE(4, cst), WIRE(5, cs), WIRE_UNLESS_ZERO(6, sd1),
               WIRE_UNLESS_ZERO(7, sd2), WIRE_UNLESS_ZERO(8, lv), WIRE_UNLESS_ZERO(9, mav), WIRE_UNLESS_ZERO(10, mhv));
};

/// A minion that died, and the gold paid for it.
struct DEAD_MINION_INFO : ProtoMessage {
    int minion_id = 0;
    int recv_gold = 0;

    WIRE_TABLE(WIRE(1, minion_id), WIRE(2, recv_gold));
};

/// A unit hit by a dice skill, and its state afterwards.
struct DICE_SKILL : ProtoMessage {
    int dmg = 0;
    std::optional<UNIT_STAT> stat;

    WIRE_TABLE(WIRE(1, dmg), WIRE(2, stat));
};

/// A card in a hand.
struct HAND_CARD_INFO : ProtoMessage {
    int oid = 0;
    int tid = 0;

    WIRE_TABLE(WIRE(1, oid), WIRE(2, tid));
};

/// One player of a match that is about to load.
struct PLAYER_INFO : ProtoMessage {
    int guid = 0;
    int char_class = 0;                    ///< Champion template id.
    std::optional<std::string> nick_name;  ///< A string key for the training opponent.
    int rank_score = 0;                    ///< Rank template id.
    int ranking = 0;
    int challenger_score = 0;
    int champ_skin = 0;
    int card_skin = 0;
    int dice_skin = 0;
    int level = 0;
    int exp = 0;
    std::vector<int> deck;

    WIRE_TABLE(WIRE(1, guid), WIRE(2, char_class), WIRE(3, nick_name), WIRE(4, rank_score), WIRE(5, ranking),
               WIRE(6, challenger_score), WIRE(7, champ_skin), WIRE(8, card_skin), WIRE(9, dice_skin), WIRE(10, level),
               WIRE(11, exp), WIRE(12, deck));
};

/// One player's champion in a reconnect snapshot.
struct SHOT_CHAMP_STAT : ProtoMessage {
    int champ_class = 0;                   ///< Champion template id.
    std::optional<std::string> nick_name;  ///< A string key for the training opponent.
    int rank_score = 0;                    ///< Rank template id.
    int ranking = 0;
    int challenger_score = 0;
    int champ_skin = 0;
    int card_skin = 0;
    int dice_skin = 0;
    std::optional<std::string> status;      ///< Actor status as JSON.
    std::optional<std::string> hand_cards;  ///< Card statuses as a JSON array.
    int level = 0;
    int exp = 0;
    std::vector<int> deck;

    WIRE_TABLE(WIRE(1, champ_class), WIRE(2, nick_name), WIRE(3, rank_score), WIRE(4, ranking),
               WIRE(5, challenger_score), WIRE(6, champ_skin), WIRE(7, card_skin), WIRE(8, dice_skin), WIRE(9, status),
               WIRE(10, hand_cards), WIRE(11, level), WIRE(12, exp), WIRE(13, deck));
};

/// One minion in a reconnect snapshot.
struct SHOT_MINION_STAT : ProtoMessage {
    int tid = 0;
    int owner = 0;
    std::optional<std::string> status;  ///< Actor status as JSON.

    WIRE_TABLE(WIRE(1, tid), WIRE(2, owner), WIRE(3, status));
};
