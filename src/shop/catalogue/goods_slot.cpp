/*
 * Shows a mart row as an amount of GP or of gems. The cell holds a layout for both, and Init
 * switches on the one that fits the row, fills it and ties its button to a Select call with the
 * row's TID. That call passes the TID on to the manager.
 */
#include "shop/catalogue/goods_slot.h"

#include "data/tables/shop_tables.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shop/catalogue/product_display.h"

REGISTER_COMPONENT(uGoodsSlot);

using Kind = E_MART_PRODUCT_TYPE;

void uGoodsSlot::SetManager(Ref<GoodsSlotManager> aManager) {
    _mManager = std::move(aManager);
    SetActive(false);
}

void uGoodsSlot::Init(const uMartTemplate* aRow) {
    if (!aRow) return;
    const bool isGP = aRow->mi_product_type == Kind::e_GP;
    const bool isGem = aRow->mi_product_type == Kind::e_GEM || aRow->mi_product_type == Kind::e_GEM_FIRST;
    SetActive(isGP || isGem);
    _mGPSlot._ObjRoot->SetActive(isGP);
    _mGemSlot._ObjRoot->SetActive(isGem);
    // GP is priced in gems, whereas gems below take their price from StorePrice. The handler is
    // given as text, so renaming SelectGP means changing it here too.
    if (isGP) _mGPSlot.Show(*aRow, ToText(aRow->mi_cost_gem), {this, "SelectGP", {aRow->mi_tid}});
    if (!isGem) return;
    _mGemSlot.ShowBonus(*aRow);
    _mGemSlot.Show(*aRow, ProductDisplay::StorePrice(*aRow), {this, "SelectGem", {aRow->mi_tid}});
}

void uGoodsSlot::GP::Show(const uMartTemplate& aRow, std::string_view astrPrice, NamedCall aOnClick) const {
    ProductDisplay::ShowPicture(_SpriteImg, aRow.ms_product_img);
    _LabelName->SetText(LocalText(aRow.ms_product_name));
    _LabelPrice->SetText(astrPrice);
    _mButton->onClick.Set(std::move(aOnClick));
}

void uGoodsSlot::Gem::ShowBonus(const uMartTemplate& aRow) const {
    const bool isFirst = aRow.mi_product_type == Kind::e_GEM_FIRST;
    const RewardStrData* gems = aRow.GetRewardInfo(0);
    _mFirstFlag->SetActive(isFirst);
    // A tip named "gem_2" would show for a first-purchase picture named "shop_gem_2", and stay
    // hidden for "shop_gem_3".
    for (const auto& tip : _mFirstToolTip) tip->SetActive(isFirst && Contains(aRow.ms_product_img, tip->Name()));
    // The bonus label and the first-purchase flag exclude each other.
    _mLabelBounusGem->SetActive(!isFirst && gems);
    if (gems) _mLabelBounusGem->SetText(Format("+{0}", gems->Value));
}

void uGoodsSlot::Select(int martTID) {
    if (_mManager) _mManager->PushGoodsSlot(martTID);
}
