/*
 * Builds a champion's deck from a slot index, from explicit values or from a server record, with
 * every constructor ending in Init.
 */
#include "account/records/champ_deck.h"

#include "frame/strings/global_string.h"
#include "net/records/collection_records.h"

namespace {
constexpr int kFirstDeckNameID = 403;
}

uChampDeck::uChampDeck(int aiDeckIndex) : uChampDeck(aiDeckIndex, {}, {}) {}

uChampDeck::uChampDeck(int aiDeckIndex, std::string astrName, std::vector<int> aDeckInfoList) {
    Init(aiDeckIndex, std::move(astrName), std::move(aDeckInfoList));
}

// A name or card list missing from the record becomes empty, so Init supplies the default name.
uChampDeck::uChampDeck(const Deck& aDeck) : uChampDeck(aDeck.id, OrEmpty(aDeck.name), OrEmpty(aDeck.deckInfo)) {}

void uChampDeck::Init(int aiDeckIndex, std::string astrName, std::vector<int> aDeckInfoList) {
    // Index 0 takes string 403 and index 2 takes 405.
    if (astrName.empty()) astrName = sMGRGlobalString::GetLocalStringByID(kFirstDeckNameID + aiDeckIndex);
    DeckName = std::move(astrName);
    DeckIndex = aiDeckIndex;
    mCardTIDList = std::move(aDeckInfoList);
}

int uChampDeck::GetDeckCardTID(int aiListIndex) const {
    return aiListIndex >= 0 && aiListIndex < GetDeckCardCount() ? mCardTIDList[aiListIndex] : -1;
}
