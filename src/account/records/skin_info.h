// A skin of a champion, of the dice or of the card backs, owned or not.
#pragma once

#include "account/item_inventory.h"
#include "data/tables/champion_tables.h"
#include "platform/core/date_time.h"

struct uMartTemplate;

class uSkinInfo : public ItemClass {
public:
    enum class SaleTypes { Disable, Await, Release };

    uSkinInfo(bool bIsExist, bool bIsUse, const uSkinTemplate* aSkinTemplate, const uMartTemplate* aMartTemplate);

    /// Whether the player owns it.
    bool IsExist() const { return mbIsExist; }
    void SetIsExist(bool abIsExist) { mbIsExist = abIsExist; }
    bool IsUse() const { return mbIsUse; }
    void SetIsUse(bool abIsUse) { mbIsUse = abIsUse; }

    SaleTypes SaleType() const;
    /// From now.
    void SetReleaseTime(float afSeconds);

    const uSkinTemplate* SkinTemplate;
    const uMartTemplate* MartTemplate;  ///< May be null.
    DateTime ReleaseTime;               ///< When it goes on sale; long past until the server says otherwise.

private:
    bool mbIsExist;
    bool mbIsUse;
};
