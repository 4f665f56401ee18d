// What a player owns, and the decks and skins chosen from it.
#include "data/tables/card_tables.h"
#include "data/tables/champion_tables.h"
#include "frame/constants.h"
#include "platform/core/text.h"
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

bool FitsDeck(int tid, int champion, Account& account, const Tables& tables) {
    const auto* card = tables.Find<uCardTemplate>(tid);
    if (!card || !FindCard(account, tid)) return false;
    return card->miCardType == E_CARD_TYPE::eCT_MINION ||
           (card->miCardType == E_CARD_TYPE::eCT_SKILL && card->miCardChamp == champion);
}

/// As many letters as the deck editor's name field takes.
constexpr size_t kMostDeckNameLetters = 20;
constexpr size_t kMostBytesPerLetter = 4;

/// Marks that turn the order of the text around it, which would show another name than the one stored.
bool IsDirectionMark(char32_t letter) {
    return letter == U'\u061C' || letter == U'\u200E' || letter == U'\u200F' ||
           (letter >= U'\u202A' && letter <= U'\u202E') || (letter >= U'\u2066' && letter <= U'\u2069');
}

bool IsControl(char32_t letter) {
    return letter < U' ' || (letter >= U'\x7F' && letter <= U'\x9F');
}

/// What the deck editor's field could have sent: at most its length, with neither a control character nor a
/// direction mark. The editor takes the spaces out itself, and a deck may keep the empty name that it started with.
bool MayBeDeckName(const std::string& name) {
    if (name.size() > kMostDeckNameLetters * kMostBytesPerLetter || ValidUtf8(name) != name) return false;
    const std::u32string letters = ToCodePoints(name);
    return letters.size() <= kMostDeckNameLetters &&
           std::ranges::none_of(letters, [](char32_t letter) { return IsControl(letter) || IsDirectionMark(letter); });
}

/// The request is a difference. A card is in a deck at most once, so one that is sent again changes nothing.
BuildDeckAck BuildDeck(const BuildDeckReq& request, Account& account, Backend& backend) {
    OwnedChampion* champion = FindChampion(account, request.champType);
    Require(champion, ReturnCode::NotAvailable, "the champion is not owned");
    Require(request.deckIndex >= 0 && request.deckIndex < kDecksPerChampion, ReturnCode::BadDeck, "no such deck");
    Require(!request.deckName || MayBeDeckName(*request.deckName), ReturnCode::NameRefused,
            "not a name that the deck editor takes");
    Deck* deck = FindDeck(account, champion->tid, request.deckIndex);
    if (!deck) deck = &champion->decks.emplace_back(Deck{.id = request.deckIndex, .name = ""});

    std::vector<int> cards = OrEmpty(deck->deckInfo);
    for (const int tid : OrEmpty(request.removeCardList)) std::erase(cards, tid);
    for (const int tid : OrEmpty(request.addCardList)) {
        Require(FitsDeck(tid, champion->tid, account, backend.tables), ReturnCode::BadDeck, "a card does not fit");
        if (!Holds(cards, tid)) cards.push_back(tid);
    }
    Require(cards.size() <= kDeckSize, ReturnCode::BadDeck, "too many cards");

    deck->deckInfo = cards;
    if (request.deckName) deck->name = request.deckName;
    return {.deck = *deck};
}

void Wear(int tid, int type, int champion, Account& account, const Tables& tables) {
    const auto* skin = tables.Find<uSkinTemplate>(tid);
    const bool fits =
        skin && skin->mi_type == type && (type != E_SKIN_TYPE::e_CHAMPION || skin->mi_skin_champ == champion);
    Require(fits && Holds(account.skins, tid), ReturnCode::NotAvailable, "no such skin is owned");
    std::erase(account.skinsInUse, WornSkin(account, tables, type, champion));
    account.skinsInUse.push_back(tid);
}

SkinChangeAck ChangeSkin(const SkinChangeReq& request, Account& account, Backend& backend) {
    Wear(request.skinTid, request.skinType, 0, account, backend.tables);
    return {.skinType = request.skinType, .skinTid = request.skinTid};
}

SkinChampChangeAck ChangeChampionSkin(const SkinChampChangeReq& request, Account& account, Backend& backend) {
    Require(FindChampion(account, request.champType), ReturnCode::NotAvailable, "the champion is not owned");
    Wear(request.skinTid, E_SKIN_TYPE::e_CHAMPION, request.champType, account, backend.tables);
    return {.champType = request.champType, .skinTid = request.skinTid};
}

const WebRoute kRoutes[] = {{CardList, kReads},          {ChampList, kReads},  {SkinList, kReads},
                            {ChampDeck, kReads},         {BuildDeck, kSpends}, {ChangeSkin, kReads},
                            {ChangeChampionSkin, kReads}};

}  // namespace
