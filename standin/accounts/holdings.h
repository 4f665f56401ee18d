// Looking into an account, and paying from it.
#pragma once

#include <algorithm>
#include <vector>

#include "standin/accounts/account.h"

class Tables;
struct uBoxRewardTemplate;

constexpr int kDeckSize = 10;
constexpr int kDecksPerChampion = 3;

inline bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

/// Each is null when the account has no such thing.
OwnedCard* FindCard(Account& account, int tid);
OwnedChampion* FindChampion(Account& account, int tid);
Deck* FindDeck(Account& account, int champion, int index);

/// The skin in use of one `E_SKIN_TYPE`, or 0. The champion counts only for champion skins.
int WornSkin(const Account& account, const Tables& tables, int skinType, int champion = 0);
int Level(const Account& account, const Tables& tables);

struct Price {
    int64_t gp = 0;
    int64_t gem = 0;
    int64_t lp = 0;
};

/// Refuses with the code of the currency that is short.
void Pay(Account& account, Price price);

/// Fills a reply's `curr_gp`, `curr_gem` and, if it has one, `curr_lp`.
template <class Ack>
void TellBalances(Ack& ack, const Account& account) {
    ack.curr_gp = account.gp;
    ack.curr_gem = account.gem;
    if constexpr (requires { ack.curr_lp; }) ack.curr_lp = account.lp;
}

/// The row of the box that refills by itself, or null.
const uBoxRewardTemplate* FreeBox(const Tables& tables);
