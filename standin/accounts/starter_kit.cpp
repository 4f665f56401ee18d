/*
 * Builds a new account step by step and equips champions with a deck they can play. OpenAccount
 * creates the record, names it, hands out currency, minions, champions and skins, then sets the
 * rank, the free box and the day, and lays the admin's patches over the result last.
 * EnlistChampion makes sure that the account owns each card of the deck it stores.
 */
#include "standin/accounts/starter_kit.h"

#include <fmt/format.h>

#include "data/tables/tables.h"
#include "frame/constants.h"
#include "platform/core/json.h"
#include "standin/accounts/daily_reset.h"
#include "standin/accounts/holdings.h"
#include "standin/backend.h"

namespace {

constexpr int kStartingGp = 2000;
constexpr int kStartingGems = 100;
constexpr int kStartingSkills = 4;
/// Of the grades from normal up.
constexpr size_t kStartingMinions[] = {10, 4, 1};
constexpr int kHiddenCategory = 999;
constexpr int kFirstVid = 100001;

// A card that is already owned keeps its level and count, so decks that share cards do not pile up
// copies.
void AddCardIfNew(Account& account, int tid) {
    if (!FindCard(account, tid)) account.cards.push_back({.id = tid, .level = 1, .count = 1});
}

std::vector<int> StartingSkills(const Tables& tables, int champion) {
    std::vector<int> skills;
    for (const uCardTemplate& card : tables.All<uCardTemplate>()) {
        const bool fits = card.miCardType == E_CARD_TYPE::eCT_SKILL && card.miCardChamp == champion &&
                          card.miCardCategory != kHiddenCategory;
        if (fits && skills.size() < kStartingSkills) skills.push_back(card.miTID);
    }
    return skills;
}

// At most 10 + 4 + 1 = 15 minions, from grades 1, 2 and 3 in that order; a grade with fewer cards
// gives all it has.
std::vector<int> StartingMinions(const Tables& tables) {
    std::vector<int> minions;
    int grade = 0;
    for (const size_t count : kStartingMinions) {
        const std::vector<int> all = CollectableMinions(tables, ++grade);
        minions.insert(minions.end(), all.begin(), all.begin() + std::min(count, all.size()));
    }
    return minions;
}

/// Skills first, then minions taken evenly from the starting ones, for a spread of tribes and grades.
std::vector<int> StartingDeck(const Tables& tables, int champion) {
    std::vector<int> deck = StartingSkills(tables, champion);
    const std::vector<int> minions = StartingMinions(tables);
    const size_t wanted = std::min(kDeckSize - deck.size(), minions.size());
    // Steps evenly through the minions and ends on the last one. With 15 minions and 8 wanted, the
    // indices are 0, 2, 4, 6, 8, 10, 12 and 14. As no more are wanted than there are, no minion is
    // taken twice, and with none wanted the division is never reached.
    for (size_t i = 1; i <= wanted; ++i) deck.push_back(minions[i * minions.size() / wanted - 1]);
    return deck;
}

// Owning and wearing are checked apart, so a skin that is owned but not in use is still put on.
// Nothing else is taken off.
void WearNewSkin(Account& account, int tid) {
    if (!Holds(account.skins, tid)) account.skins.push_back(tid);
    if (!Holds(account.skinsInUse, tid)) account.skinsInUse.push_back(tid);
}

void GiveStarterKit(Account& account, const Tables& tables) {
    account.gp = kStartingGp;
    account.gem = kStartingGems;
    for (const int tid : StartingMinions(tables)) AddCardIfNew(account, tid);
    for (const uChampTemplate& champion : tables.All<uChampTemplate>()) {
        if (champion.miStartMember > 0) EnlistChampion(account, tables, champion);
    }
    for (const int type : {E_SKIN_TYPE::e_DICE, E_SKIN_TYPE::e_CARD_BACK}) {
        const auto* skin = tables.First<uSkinTemplate>([&](auto& row) { return row.mi_type == type; });
        if (skin) WearNewSkin(account, skin->mi_tid);
    }
}

/// "WandererN", counted from the account's place among all, passing over a number that another player goes by, as an
/// earlier sign-in may have asked for it.
std::string NumberedName(Backend& backend, const Account& account, int place) {
    for (int number = place + 1;; ++number) {
        std::string nick = fmt::format("Wanderer{}", number);
        if (!backend.accounts.IsNickTaken(nick, account)) return nick;
    }
}

}  // namespace

Account& OpenAccount(Backend& backend, const std::string& nick) {
    const int number = backend.accounts.Count();
    // The first account gets 100001 and the third 100003. The count is read before the account is
    // created, and NumberedName starts from the same number plus one.
    Account& account = backend.accounts.Create(std::to_string(kFirstVid + number));
    account.nick = nick.empty() ? NumberedName(backend, account, number) : nick;
    account.createdAt = backend.clock.Now();
    GiveStarterKit(account, backend.tables);

    const auto& ladder = backend.tables.All<uRankTemplate>().TemplateIntMap();
    // Both are set, so that the best rank never starts below the current one. Without rank rows
    // they keep their defaults.
    if (!ladder.empty()) account.rankPoint = account.bestRankPoint = ladder.begin()->first;
    // The first free box is ready at once.
    const auto* freeBox = FreeBox(backend.tables);
    account.freeBoxStartedAt = account.createdAt - (freeBox ? freeBox->mi_open_time : 0);
    // The game never plays this one, and resets the chosen champion while it is open.
    account.finishedTutorials = {E_ACHIEVEMENT_TYPE::eRT_TUTORIAL_CHAMPDISPLAY};

    // The day starts before the patches are applied, so that its reset cannot overwrite what they
    // set. Patches run in the order they were given, and a later one wins where two set the same
    // field.
    StartDayIfNew(account, backend);
    for (const std::string& patch : backend.newAccountPatches) FillFromJson(patch, account);
    return account;
}

// Does not check whether the champion is already there: a second call would add a second entry, so
// the caller has to know that it is new.
void EnlistChampion(Account& account, const Tables& tables, const uChampTemplate& champion) {
    const std::vector<int> deck = StartingDeck(tables, champion.miTID);
    for (const int tid : deck) AddCardIfNew(account, tid);
    // Without a name, the game shows its own in the player's language.
    account.champions.push_back({.tid = champion.miTID, .decks = {{.id = 0, .name = "", .deckInfo = deck}}});
    WearNewSkin(account, champion.miDefaultSkinTID);
}

std::vector<int> CollectableMinions(const Tables& tables, int grade) {
    std::vector<int> minions;
    for (const uCardTemplate& card : tables.All<uCardTemplate>()) {
        if (card.miCardType == E_CARD_TYPE::eCT_MINION && card.miCardGrade == grade &&
            card.miCardCategory != kHiddenCategory) {
            minions.push_back(card.miTID);
        }
    }
    return minions;
}
