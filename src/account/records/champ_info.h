// A champion, owned or not, with their skins and decks.
#pragma once

#include <memory>
#include <vector>

#include "account/records/champ_deck.h"
#include "account/records/skin_info.h"

struct ChampDeckAck;

/// Look-ups that find nothing give null.
class uChampInfo : public ItemClass {
public:
    enum class SaleTypes { Disable, Await, Release, Unlock };

    static constexpr int kDeckCount = 3;

    uChampInfo(bool bIsExist, const uChampTemplate* aChampTemplate, const uMartTemplate* martTemplate);

    int ChampTID() const { return ID; }
    /// Whether the player owns the champion.
    bool IsExist() const { return mbIsChampExist; }
    void SetIsExist(bool abIsExist) { mbIsChampExist = abIsExist; }

    SaleTypes SaleType() const;
    /// From now.
    void SetReleaseTime(float afSeconds);

    /// -1 when no skin is in use.
    int UseChampSkinTID() const;
    void ClearChampSkin() { mChampSkinList.clear(); }
    void AddChampSkin(std::shared_ptr<uSkinInfo> aSkin) { mChampSkinList.push_back(std::move(aSkin)); }
    int GetSkinCount() const { return static_cast<int>(mChampSkinList.size()); }
    std::shared_ptr<uSkinInfo> GetChampSkinByListIndex(int aiListIndex) const;
    std::shared_ptr<uSkinInfo> FindChampSkin(int aiSkinTID) const;

    bool IsLoadedDeck() const { return mbLoadedDeck; }
    void SetIsLoadedDeck(bool abLoaded) { mbLoadedDeck = abLoaded; }
    void AddChampDeck(std::shared_ptr<uChampDeck> aDeck) { mChampDeckList.push_back(std::move(aDeck)); }
    int GetDeckCount() const { return static_cast<int>(mChampDeckList.size()); }
    std::shared_ptr<uChampDeck> GetChampDeckByListIndex(int aiListIndex) const;
    std::shared_ptr<uChampDeck> GetChampDeckByDeckIndex(int aiDeckIndex) const;
    /// Leaves exactly three decks, in index order; those that the reply lacks are empty.
    void SetDeckList(const ChampDeckAck& aAck);

    const uChampTemplate* ChampTemplate;
    const uMartTemplate* MartTemplate;  ///< May be null.
    std::vector<std::shared_ptr<uSkinInfo>> mChampSkinList;
    std::vector<std::shared_ptr<uChampDeck>> mChampDeckList;
    DateTime ReleaseTime;  ///< When the champion goes on sale; long past until the server says otherwise.

private:
    bool mbLoadedDeck = false;
    bool mbIsChampExist;
};
