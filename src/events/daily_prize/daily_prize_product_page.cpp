/*
 * Fills the offer page of one program from its Mart row and replaces the button's text with the
 * store's price once that is known. The page keeps a pointer to the row, so the row has to outlive
 * it.
 */
#include "events/daily_prize/daily_prize_product_page.h"

#include "data/tables/shop_tables.h"
#include "frame/widgets/object_button.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"
#include "shop/product_manager.h"

REGISTER_COMPONENT(uDailyPrizeProductPage);

void uDailyPrizeProductPage::Init(const uMartTemplate& aProduct) {
    _mMartTemplate = &aProduct;
    for (const auto& picture : _mBoxList) uUIUtil::SetSpriteAtlas(picture, uUIUtil::kProductAtlas);
    _mBtn->SetActive(aProduct.mi_orderable);
    Refresh();
}

void uDailyPrizeProductPage::Refresh() {
    // Init sets the row, so a call made before it leaves the button untouched.
    if (!_mMartTemplate) return;
    // Until the store has told its prices, the button keeps the template's text.
    if (const auto price = sMGRProduct::Instance()->GetLocalPriceText(_mMartTemplate->ms_iap_id))
        _mBtn->SetText(*price);
}

int uDailyPrizeProductPage::TID() const {
    return _mMartTemplate ? _mMartTemplate->mi_tid : 0;
}
