// The lists of what a player owns.
#include "data/tables/champion_tables.h"
#include "standin/accounts/holdings.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

CardListAck CardList(const CardListReq&, Account& account, Backend&) {
    return {.cardList = account.cards};
}

ChampListAck ChampList(const ChampListReq&, Account& account, Backend&) {
    std::vector<int> tids;
    for (const OwnedChampion& champion : account.champions) tids.push_back(champion.tid);
    return {.champList = tids};
}

SkinListAck SkinList(const SkinListReq&, Account& account, Backend&) {
    return {.skinList = account.skins, .useSkinList = account.skinsInUse};
}

/// The game also asks for champions that the player is only looking at.
ChampDeckAck ChampDeck(const ChampDeckReq& request, Account& account, Backend& backend) {
    Require(backend.tables.Find<uChampTemplate>(request.champType), ReturnCode::NotAvailable, "no such champion");
    const OwnedChampion* champion = FindChampion(account, request.champType);
    return {.deckList = champion ? champion->decks : std::vector<Deck>()};
}

const WebRoute kRoutes[] = {CardList, ChampList, SkinList, ChampDeck};

}  // namespace
