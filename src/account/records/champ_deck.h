// One of a champion's three decks.
#pragma once

#include <string>
#include <vector>

struct Deck;

class uChampDeck {
public:
    /// Empty, with the default name of its slot.
    explicit uChampDeck(int aiDeckIndex);
    uChampDeck(int aiDeckIndex, std::string astrName, std::vector<int> aDeckInfoList);
    explicit uChampDeck(const Deck& aDeck);

    /// An empty name becomes the default name of the slot.
    void Init(int aiDeckIndex, std::string astrName, std::vector<int> aDeckInfoList);

    int GetDeckCardCount() const { return static_cast<int>(mCardTIDList.size()); }
    /// -1 outside the list.
    int GetDeckCardTID(int aiListIndex) const;
    void SetDeckName(std::string astrName) { DeckName = std::move(astrName); }
    void SetDeckCardList(std::vector<int> aCardTIDList) { mCardTIDList = std::move(aCardTIDList); }

    int DeckIndex = 0;
    std::string DeckName;
    std::vector<int> mCardTIDList;
};
