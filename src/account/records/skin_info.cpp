/*
 * Joins a skin's table row with its shop row and the player's ownership flags, and derives the
 * sale state from the clock. Neither row is owned, and the skin row must not be null because its
 * ID is read on construction.
 */
#include "account/records/skin_info.h"

#include "data/tables/shop_tables.h"
#include "frame/constants_shop.h"
#include "platform/app/device.h"

uSkinInfo::uSkinInfo(bool bIsExist, bool bIsUse, const uSkinTemplate* aSkinTemplate, const uMartTemplate* aMartTemplate)
    : ItemClass(aSkinTemplate->mi_tid),
      SkinTemplate(aSkinTemplate),
      MartTemplate(aMartTemplate),
      mbIsExist(bIsExist),
      mbIsUse(bIsUse) {}

uSkinInfo::SaleTypes uSkinInfo::SaleType() const {
    if (!MartTemplate || MartTemplate->mi_pay_type == E_MART_PAY_TYPE::e_DISABLE) return SaleTypes::Disable;
    // A release time equal to now already counts as released.
    return ReleaseTime <= Clock::LocalNow() ? SaleTypes::Release : SaleTypes::Await;
}

void uSkinInfo::SetReleaseTime(float afSeconds) {
    ReleaseTime = Clock::LocalNow().AddSeconds(afSeconds);
}
