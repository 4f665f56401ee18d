// One card of the player's collection, owned or not.
#pragma once

#include "account/item_inventory.h"
#include "data/tables/card_tables.h"

class uCardInfo : public ItemClass {
public:
    uCardInfo(bool bIsExist, int aTotalCardCount, int aLevel, const uCardTemplate* aCardTemplate)
        : ItemClass(aCardTemplate->miTID),
          CardTemplate(aCardTemplate),
          mbIsExist(bIsExist),
          mTotalCardCount(aTotalCardCount),
          mLevel(aLevel) {}

    /// Whether the player owns it.
    bool IsExist() const { return mbIsExist; }
    void SetIsExist(bool abIsExist) { mbIsExist = abIsExist; }
    /// The copies held, with those that its level has taken.
    int TotalCardCount() const { return mTotalCardCount; }
    void SetTotalCardCount(int aiCount) { mTotalCardCount = aiCount; }
    int Level() const { return mLevel; }
    void SetLevel(int aiLevel) { mLevel = aiLevel; }

    const uCardTemplate* CardTemplate;

private:
    bool mbIsExist;
    int mTotalCardCount;
    int mLevel;
};
