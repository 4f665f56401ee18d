// What the battle server sends to the client.
#pragma once

#include "proto/sub_records.h"

/// Answers an echo.
struct pack_SNP_ECHO : Packet<E_PACKET::SNP_ECHO> {
    int type = 0;

    WIRE_TABLE(WIRE(2, type));
};

/// Answers a ping with its index.
struct pack_SNP_PING : Packet<E_PACKET::SNP_PING> {
    int index = 0;

    WIRE_TABLE(WIRE(2, index));
};

/// Answers a matching request of no particular kind.
struct pack_SNP_MATCHING : Packet<E_PACKET::SNP_MATCHING> {
    int pid = 0;
    int return_code = 0;
    std::optional<std::string> return_msg;

    WIRE_TABLE(WIRE(2, pid), WIRE(3, return_code), WIRE(4, return_msg));
};

/// Answers a request for a ranked match.
struct pack_SNP_MATCHING_RANK : Packet<E_PACKET::SNP_MATCHING_RANK> {
    int pid = 0;
    int return_code = 0;  ///< 0 for success.
    std::optional<std::string> return_msg;

    WIRE_TABLE(WIRE(2, pid), WIRE(3, return_code), WIRE(4, return_msg));
};

/// Answers a request for a training match.
struct pack_SNP_MATCHING_TRAINING : Packet<E_PACKET::SNP_MATCHING_TRAINING> {
    int pid = 0;
    int return_code = 0;  ///< 0 for success.
    std::optional<std::string> return_msg;

    WIRE_TABLE(WIRE(2, pid), WIRE(3, return_code), WIRE(4, return_msg));
};

/// Gives the host the key of the new room.
struct pack_SNP_MATCHING_FRIEND_HOST : Packet<E_PACKET::SNP_MATCHING_FRIEND_HOST> {
    int pid = 0;
    std::optional<std::string> room_key;
    int time = 0;         ///< Seconds for which the room stays open.
    int return_code = 0;  ///< 0 for success.
    std::optional<std::string> return_msg;

    WIRE_TABLE(WIRE(2, pid), WIRE(3, room_key), WIRE(4, time), WIRE(5, return_code), WIRE(6, return_msg));
};

/// Answers a request to join a friend's room.
struct pack_SNP_MATCHING_FRIEND_GUEST : Packet<E_PACKET::SNP_MATCHING_FRIEND_GUEST> {
    int pid = 0;
    int return_code = 0;  ///< 0 for success.
    std::optional<std::string> return_msg;

    WIRE_TABLE(WIRE(2, pid), WIRE(3, return_code), WIRE(4, return_msg));
};

/// Moves the player to another battle server.
struct pack_SNP_MATCHING_TRANS_CONN : Packet<E_PACKET::SNP_MATCHING_TRANS_CONN> {
    std::optional<std::string> dc_server_ip;
    int dc_server_port = 0;
    std::optional<std::string> match_key;

    WIRE_TABLE(WIRE(2, dc_server_ip), WIRE(3, dc_server_port), WIRE(4, match_key));
};

/// The match is made.
struct pack_SNP_LOAD_BATTLE : Packet<E_PACKET::SNP_LOAD_BATTLE> {
    int my_guid = 0;
    std::vector<PLAYER_INFO> players;
    std::optional<std::string> room_id;
    int max_turn = 0;
    std::vector<int> cells;  ///< The type of every board cell.
    int map_id = 0;
    std::optional<std::string> map_name;  ///< The stage's scene.

    WIRE_TABLE(WIRE(2, my_guid), WIRE(3, players), WIRE(4, room_id), WIRE(5, max_turn), WIRE(6, cells), WIRE(7, map_id),
               WIRE(8, map_name));
};

/// The snapshot of a running match.
struct pack_SNP_RECONN_INFO : Packet<E_PACKET::SNP_RECONN_INFO> {
    int battle_room_status = 0;  ///< 0 when the match can be resumed.
    int curr_turn_id = 0;        ///< The user whose turn it is.
    int curr_turn_phase = 0;
    int curr_turn_count = 0;
    int left_hurry_up_time = 0;
    int max_turn = 0;
    int is_fever = 0;
    int my_guid = 0;
    std::vector<SHOT_CHAMP_STAT> players;
    std::vector<SHOT_MINION_STAT> minions;
    std::optional<std::string> room_id;
    int room_type = 0;       ///< 0 ranked, 1 training, 2 friend.
    std::vector<int> cells;  ///< The type of every board cell.
    int map_id = 0;
    std::optional<std::string> map_name;  ///< The stage's scene.

    WIRE_TABLE(WIRE(2, battle_room_status), WIRE(3, curr_turn_id), WIRE(4, curr_turn_phase), WIRE(5, curr_turn_count),
               WIRE(6, left_hurry_up_time), WIRE(7, max_turn), WIRE(8, is_fever), WIRE(9, my_guid), WIRE(10, players),
               WIRE(11, minions), WIRE(12, room_id), WIRE(13, room_type), WIRE(14, cells), WIRE(15, map_id),
               WIRE(16, map_name));
};

/// Acknowledges that the battle has loaded.
struct pack_SNP_IM_READY : Packet<E_PACKET::SNP_IM_READY> {
    int pid = 0;

    WIRE_TABLE(WIRE(2, pid));
};

/// Acknowledges that the client is ready for the next turn.
struct pack_SNP_READY_TURN : Packet<E_PACKET::SNP_READY_TURN> {
    WIRE_TABLE();
};

/// Acknowledges a surrender.
struct pack_SNP_QUIT_ROOM : Packet<E_PACKET::SNP_QUIT_ROOM> {
    int type = 0;

    WIRE_TABLE(WIRE(2, type));
};

/// A batch of battle events.
struct pack_SNP_COMMON_JSON : Packet<E_PACKET::SNP_COMMON_JSON> {
    std::vector<int> ids;              ///< The packet index of each event.
    std::vector<std::string> packets;  ///< The JSON text of each event.

    WIRE_TABLE(WIRE(2, ids), WIRE(3, packets));
};

/// The match is over. The game learns that from a battle event instead.
struct pack_SNP_END_OF_GAME : Packet<E_PACKET::SNP_END_OF_GAME> {
    int win_guid = 0;
    int win_type = 0;

    WIRE_TABLE(WIRE(2, win_guid), WIRE(3, win_type));
};

/// Switches the developer tools of a match.
struct pack_SNP_DEV_SETTING : Packet<E_PACKET::SNP_DEV_SETTING> {
    int dev_dice = 0;  ///< Above 0 shows the developer dice.

    WIRE_TABLE(WIRE(2, dev_dice));
};

/// A free-form message.
struct pack_SNP_MSG : Packet<E_PACKET::SNP_MSG> {
    std::optional<ProtoBytes> svr_msg;

    WIRE_TABLE(WIRE(2, svr_msg));
};

/// An error, by code.
struct pack_SNP_SERVER_ERROR : Packet<E_PACKET::SNP_SERVER_ERROR> {
    int error_type = 0;
    std::optional<std::string> error_msg;

    WIRE_TABLE(WIRE(2, error_type), WIRE(3, error_msg));
};

/// Counts down to the server's shutdown. It travels under SHUTDOWN_COUNT, but holds no id itself.
struct pack_SHUTDOWN_COUNT : ProtoMessage {
    int count_down = 0;

    WIRE_TABLE(WIRE(1, count_down));
};
