// Everything that the stand-in remembers about one player.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/records/achievement_records.h"
#include "net/records/collection_records.h"
#include "net/records/lobby_records.h"
#include "net/records/mail_records.h"
#include "net/records/match_records.h"

// These records are stored as JSON, so a new field needs only a default. Times are seconds of the `ServerClock`.

struct OwnedChampion {
    int tid = 0;
    int matches = 0;
    std::vector<Deck> decks;

    FIELDS(tid, matches, decks);
};

struct VictoryBox {
    int slot = 0;  ///< 1 to 4.
    int tid = 0;
    std::optional<int64_t> opensAt;  ///< Absent while it is locked.

    FIELDS(slot, tid, opensAt);
};

struct FinishedMatch {
    std::string roomKey;
    GameResultAck result;

    FIELDS(roomKey, result);
};

struct KeptMail {
    Mail mail;
    int64_t expiresAt = 0;

    FIELDS(mail, expiresAt);
};

/// A daily-prize product that was bought.
struct PrizeProgram {
    int martTid = 0;
    int64_t firstDay = 0;
    std::string days = {};  ///< For each day so far, "1" if its prize was sent and "0" if the player stayed away.

    FIELDS(martTid, firstDay, days);
};

/// The fast-growth chain. The current stage is the first that was not rewarded.
struct GrowthChain {
    std::vector<int> rewarded;
    bool cleared = false;  ///< The current stage's reward is waiting.

    FIELDS(rewarded, cleared);
};

/// What starts afresh at the daily reset.
struct DailyState {
    int64_t day = 0;
    std::vector<Quest> quests;
    std::vector<int> crafts = {0, 0, 0, 0};  ///< By grade.
    int growthStages = 0;
    int gpPacksBought = 0;
    bool shared = false;
    bool wonRanked = false;

    std::map<int, int> dailyCardsBought;  ///< By slot.
    bool dailyCardsSeen = false;

    FIELDS(dailyCardsBought, dailyCardsSeen, day, quests, crafts, growthStages, gpPacksBought, shared, wonRanked);
};

/// What the next lobby info tells once.
struct LobbyNews {
    std::optional<LobbyInfoAck::GameResult> gameResult;
    std::optional<SeasonResult> seasonResult;
    std::vector<int> unlockedChampions;
    std::vector<int> renewedPackages;

    FIELDS(gameResult, seasonResult, unlockedChampions, renewedPackages);
};

struct Account {
    std::string vid;
    std::string nick;
    int nickChanges = 0;
    int64_t createdAt = 0;
    int64_t blockedUntil = 0;
    int daysSeen = 0;

    int gp = 0;
    int gem = 0;
    int lp = 0;
    int exp = 0;  ///< The total since level 1.

    int rankPoint = 0;
    int bestRankPoint = 0;
    int challengerScore = 0;
    int challengerPlace = 0;
    int season = 0;  ///< The `ServerClock::Season` that the rank belongs to.
    std::optional<RankingInfo> lastSeason;
    int matches = 0;
    int wins = 0;
    int winStreak = 0;
    int minionsSummoned = 0;
    int skillsUsed = 0;
    int upgrades = 0;
    int boxesOpened = 0;
    std::optional<FinishedMatch> lastMatch;
    /// How many dice the account's own stream of chance has given (`Chance::ForAccount`).
    int64_t diceDrawn = 0;

    std::vector<OwnedCard> cards;  ///< Counts are lifetime totals: an upgrade does not lower them.
    std::vector<OwnedChampion> champions;
    std::vector<int> skins;
    std::vector<int> skinsInUse;

    int64_t freeBoxStartedAt = 0;
    int freeBoxesOpened = 0;
    std::vector<VictoryBox> victoryBoxes;

    std::vector<int> finishedTutorials;  ///< Achievement categories.
    std::vector<int> claimedAchievements;
    std::vector<int> claimedEventSteps;
    std::vector<int> seenEventGroups;
    int uiState = 1;  ///< 1 is the plain lobby; 0 and 2 play the lock and the unlock tutorial.
    bool fastGrowthOpen = true;
    GrowthChain growth;

    std::vector<KeptMail> mailbox;
    int mailsSent = 0;
    std::vector<PrizeProgram> prizePrograms;
    int unseenPrizes = 0;  ///< Sent since the player last looked at the programs.

    std::map<int, int> packagesBought;  ///< By mart row.
    int64_t offersCheckedAt = 0;
    std::vector<std::string> receipts;  ///< The MD5 of each store receipt that has been granted.

    DailyState today;
    LobbyNews news;

    FIELDS(vid, nick, nickChanges, createdAt, blockedUntil, daysSeen,                                            //
           gp, gem, lp, exp,                                                                                     //
           rankPoint, bestRankPoint, challengerScore, challengerPlace, matches, wins, winStreak, lastMatch,      //
           minionsSummoned, skillsUsed, upgrades, boxesOpened, season, lastSeason,                               //
           cards, champions, skins, skinsInUse,                                                                  //
           freeBoxStartedAt, freeBoxesOpened, victoryBoxes,                                                      //
           finishedTutorials, claimedAchievements, claimedEventSteps, seenEventGroups, uiState, fastGrowthOpen,  //
           growth, mailbox, mailsSent, prizePrograms, unseenPrizes,                                              //
           packagesBought, offersCheckedAt, receipts, today, news, diceDrawn);
};
