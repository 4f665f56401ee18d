// Who takes a seat: a player with an account, or the automatic one.
#pragma once

#include <optional>
#include <string>

#include "proto/sub_records.h"
#include "standin/battle/rules/opponent.h"
#include "standin/match_desk.h"

class Backend;

/// Numbered as a snapshot's `room_type`.
enum class RoomType { Rank, Training, Friend };

struct Entrant {
    std::string vid;  ///< Empty for the automatic player.
    std::string matchKey;
    rules::Lineup lineup;
    PLAYER_INFO profile;      ///< Without the seat and the deck.
    rules::Craft craft = {};  ///< The automatic player's.

    bool IsAutomatic() const { return vid.empty(); }
};

/// Absent when the ticket's deck is gone or cannot be played.
std::optional<Entrant> EnterPlayer(Backend& backend, const MatchTicket& ticket, const std::string& matchKey);
/// A fair match for the player: an easy one in training and in the first league, and a harder one in each league
/// above. Champion 0 is any but the player's. Drawn with the dice of the match that it enters.
Entrant EnterOpponent(Backend& backend, Dice& dice, const Entrant& player, RoomType type, int champion);
