/*
 * Switches one face between three currency views and a card view, with ShowOnly keeping a single
 * view on at a time. ShowCurrency and ShowCard each test the result's type and tell whether they
 * took it, so a caller can simply try both. Init has to run before a card is shown, as it creates
 * the card slot that SetCard fills.
 */
#include "shop/rewards/random_reward_slot.h"

#include "account/records/card_info.h"
#include "account/ui_controller.h"
#include "data/tables/card_tables.h"
#include "frame/attach.h"
#include "frame/constants.h"
#include "frame/widgets/align_label.h"
#include "frame/widgets/ui_util.h"
#include "lobby/deck/card_slot.h"
#include "net/records/product_content.h"
#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uRandomRewardSlot);

using Kind = E_POCKET_CONTENT_TYPE;

void uRandomRewardSlot::Init() {
    // Init may run again on the same face; the card slot is made just once.
    if (!_mRewardSlot) {
        _mRewardSlot = InstantiateUnder<uCardSlot>(uCardSlot::kTemplate, _TransCardPos);
        _mRewardSlot->Init(false, false);
    }
    uUIUtil::SetProductImage(_SpriteGem, uUIUtil::kProductAtlas, "Gem_06");
    uUIUtil::SetProductImage(_SpriteGP, uUIUtil::kProductAtlas, "GP_01");
    uUIUtil::SetProductImage(_SpriteLP, uUIUtil::kProductAtlas, "LP_01");
    SetActive(false);
}

void uRandomRewardSlot::ShowOnly(const Ref<Sprite>& aCurrency) {
    SetActive(true);
    for (const auto& sprite : {_SpriteGem, _SpriteGP, _SpriteLP}) sprite->SetActive(sprite == aCurrency);
    // An empty aCurrency matches none of the sprites above and brings up the card view instead.
    _ObjCard->SetActive(!aCurrency);
}

void uRandomRewardSlot::SetCurrency(const Ref<Sprite>& aSprite, const Ref<Label>& aLabel, int aAmount) {
    ShowOnly(aSprite);
    aLabel->SetText(ToText(aAmount));
}

void uRandomRewardSlot::SetCard(const uCardInfo& aCard, int aAdded, int aTotal, bool bNew, bool bUpgrade) {
    ShowOnly({});
    _mRewardSlot->SetRewardCardSlot(aCard, aTotal);
    _mRewardSlot->SetActive(true);

    // Counted from the normal grade, so a normal card gives 0 and uses the first label. A grade
    // beyond the labels shows no amount.
    const int grade = aCard.CardTemplate->miCardGrade - E_CARD_GRADE::e_NORMAL;
    for (int i = 0; i < std::ssize(_mCardAmountArray); ++i) {
        _mCardAmountArray[i]->SetActive(i == grade);
        if (i == grade) _mCardAmountArray[i]->SetText(ToText(aAdded));
    }
    _ObjNewCard->SetActive(bNew);
    _ObjUpgrade->SetActive(bUpgrade);
}

bool uRandomRewardSlot::ShowCurrency(const ProductContent& aResult) {
    switch (aResult.added_type) {
        case Kind::e_GP: SetGP(aResult.added_count); return true;
        case Kind::e_GEM: SetGEM(aResult.added_count); return true;
        case Kind::e_LEGEND_POINT: SetLP(aResult.added_count); return true;
        default: return false;
    }
}

// Null means either that the result is no card or that no record has its id. The face is untouched
// in both cases.
std::shared_ptr<uCardInfo> uRandomRewardSlot::ShowCard(const ProductContent& aResult) {
    if (aResult.added_type != Kind::e_CARD) return nullptr;
    auto card = sMGRUIController::Instance()->FindItem<uCardInfo>(aResult.added_tid);
    // When the copies added equal the total, the player had none before: 3 of 3 is new, 3 of 10 is
    // not.
    if (card)
        SetCard(*card, aResult.added_count, aResult.total_count, aResult.added_count == aResult.total_count, false);
    return card;
}
