// The one way in which anything is given to a player.
#pragma once

#include <optional>
#include <vector>

#include "data/tables/reward_string.h"
#include "net/records/product_content.h"
#include "standin/dice.h"

struct Account;
class Backend;
struct uMartTemplate;

/// Changes the account and notes each item as the replies report it:
///
///     ack.added_product_box = Rewards(account, backend).Box(boxTid).Granted();
class Rewards {
public:
    Rewards(Account& account, Backend& backend) : mAccount(account), mBackend(backend) {}

    Rewards& Gp(int amount);
    Rewards& Gems(int amount);
    Rewards& LegendPoints(int amount);
    Rewards& Card(int tid, int count = 1);
    /// Minions of one grade; of any grade, the higher the rarer, for 0.
    Rewards& RandomCards(int count, int grade = 0);
    /// With the default skin, the starting skills and a deck that can be played.
    Rewards& Champion(int tid);
    Rewards& Skin(int tid);
    /// What a mart row or a box row lists, so that the player gets what the screen showed.
    Rewards& List(const RewardList& row);
    Rewards& Box(int boxTid);
    /// One unit: a draw from its pocket group, or else what it lists.
    Rewards& Product(const uMartTemplate& row);

    /// One entry for each card and each currency, in the order of their first grant.
    std::vector<ProductContent> Granted() const { return mGranted; }

private:
    void Entry(const RewardStrData& entry);
    void PocketContent(int type, int value);
    void Note(int type, int tid, int count, int total);
    /// The account's own, drawn at the first draw.
    Dice& OwnDice();

    Account& mAccount;
    Backend& mBackend;
    std::vector<ProductContent> mGranted;
    int mBoxDepth = 0;
    std::optional<Dice> mDice;
};

/// Adds experience, unlocks the champions that the new level earns, and returns the gems given for levelling up.
int GrantExperience(Account& account, Backend& backend, int amount);
