/*
 * Answers questions about one champion: how it is sold, which skin is in use, and which skins and
 * decks it has. Look-ups by list index check the range, while those by TID or deck index search
 * the list. SetDeckList rebuilds the decks from a reply so that both kinds of deck index agree.
 */
#include "account/records/champ_info.h"

#include <algorithm>

#include "data/tables/shop_tables.h"
#include "frame/constants_shop.h"
#include "net/records/collection_records.h"
#include "platform/app/device.h"

uChampInfo::uChampInfo(bool bIsExist, const uChampTemplate* aChampTemplate, const uMartTemplate* martTemplate)
    : ItemClass(aChampTemplate->miTID),
      ChampTemplate(aChampTemplate),
      MartTemplate(martTemplate),
      mbIsChampExist(bIsExist) {}

uChampInfo::SaleTypes uChampInfo::SaleType() const {
    if (!MartTemplate) return SaleTypes::Disable;
    // A disabled pay type means the champion is not for sale, but a positive unlock level still
    // makes it obtainable.
    if (MartTemplate->mi_pay_type == E_MART_PAY_TYPE::e_DISABLE)
        return ChampTemplate->miUnlockLevel > 0 ? SaleTypes::Unlock : SaleTypes::Disable;
    // Compared on each call, so a champion set to release in 60 seconds turns from Await to
    // Release without any update.
    return ReleaseTime <= Clock::LocalNow() ? SaleTypes::Release : SaleTypes::Await;
}

void uChampInfo::SetReleaseTime(float afSeconds) {
    ReleaseTime = Clock::LocalNow().AddSeconds(afSeconds);
}

int uChampInfo::UseChampSkinTID() const {
    const auto skin = std::ranges::find_if(mChampSkinList, &uSkinInfo::IsUse);
    return skin == mChampSkinList.end() ? -1 : (*skin)->ID;
}

std::shared_ptr<uSkinInfo> uChampInfo::GetChampSkinByListIndex(int aiListIndex) const {
    return aiListIndex >= 0 && aiListIndex < GetSkinCount() ? mChampSkinList[aiListIndex] : nullptr;
}

std::shared_ptr<uSkinInfo> uChampInfo::FindChampSkin(int aiSkinTID) const {
    const auto skin = std::ranges::find(mChampSkinList, aiSkinTID, &uSkinInfo::ID);
    return skin == mChampSkinList.end() ? nullptr : *skin;
}

std::shared_ptr<uChampDeck> uChampInfo::GetChampDeckByListIndex(int aiListIndex) const {
    return aiListIndex >= 0 && aiListIndex < GetDeckCount() ? mChampDeckList[aiListIndex] : nullptr;
}

std::shared_ptr<uChampDeck> uChampInfo::GetChampDeckByDeckIndex(int aiDeckIndex) const {
    const auto deck = std::ranges::find(mChampDeckList, aiDeckIndex, &uChampDeck::DeckIndex);
    return deck == mChampDeckList.end() ? nullptr : *deck;
}

void uChampInfo::SetDeckList(const ChampDeckAck& aAck) {
    // Set even if the reply holds no decks, since the defaults made below count as loaded.
    mbLoadedDeck = true;
    mChampDeckList.clear();
    const auto& decks = OrEmpty(aAck.deckList);
    for (int index = 0; index < kDeckCount; ++index) {
        // For ids 0 and 2, slot 1 gets an empty deck. Ids outside 0 to 2 are ignored, and the
        // first of any duplicates wins.
        const auto deck = std::ranges::find(decks, index, &Deck::id);
        AddChampDeck(deck == decks.end() ? std::make_shared<uChampDeck>(index) : std::make_shared<uChampDeck>(*deck));
    }
}
