// How a finished match reaches a player's account.
#pragma once

#include <string>

#include "standin/battle/entrant.h"

struct Account;

struct MatchReport {
    std::string roomId = {};
    RoomType type = RoomType::Rank;
    int champion = 0;
    int seat = 0;
    int winner = rules::Outcome::kDraw;
    int turns = 0;
    int minionsSummoned = 0;
    int skillsUsed = 0;
};

/// Gives what was earned, and keeps the reply to `GameResultReq`.
void RecordMatch(Account& account, Backend& backend, const MatchReport& report);
