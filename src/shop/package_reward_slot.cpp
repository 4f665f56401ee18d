#include "shop/package_reward_slot.h"

#include "battleview/cards/card.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uPackageRewardSlot);

namespace {

using Type = E_PRODUCT_CONTENT_TYPE_NAME;

struct Delivery {
    std::string_view schedule, key;
};
constexpr Delivery kDeliveries[] = {
    {"1", "cashshop_Dailyprize_Direct"},
    {"2", "cashshop_Dailyprize_Everyday"},
    {"3", "cashshop_Dailyprize_28Day"},
};

struct Currency {
    std::string_view type, picture, format;
};
constexpr Currency kCurrencies[] = {
    {Type::e_GP, "GP_01", " [FFC600]{0} GP[-]"},
    {Type::e_LEGEND_POINT, "LP_01", "[4ee6c0]{0} LP[-]"},
    {Type::e_GEM, "Gem_04", "[63DBF6]{0} GEM[-]"},
    {Type::e_STAR, "Grade_Star", "[ffffff]{0}[-]"},
};

void ShowText(const Ref<Label>& aLabel, std::string_view aText) {
    aLabel->SetActive(true);
    aLabel->SetText(aText);
}

void ShowProductPicture(const Ref<Sprite>& aSprite, std::string_view aName) {
    aSprite->SetActive(true);
    uUIUtil::SetProductImage(aSprite, uUIUtil::kProductAtlas, aName);
}

void ShowPortrait(const Ref<Sprite>& aSprite, const uSkinTemplate& aSkin) {
    aSprite->SetActive(true);
    aSprite->SetSpriteName(aSkin.ms_image_small);
}

}  // namespace

void uPackageRewardSlot::SetRewardSlot(const RewardStrData& aReward) {
    SetRewardSlot(aReward.Type, aReward.Value, aReward.Opt1, aReward.Opt2);
}

void uPackageRewardSlot::SetRewardSlot(std::string_view aType, std::string_view aValue, std::string_view aOpt1,
                                       std::string_view aOpt2) {
    SetActive(true);
    HideAll();
    ShowDelivery(aOpt2);
    if (ShowCurrency(aType, aValue) || ShowRandomCards(aType, aValue)) return;

    const int tid = ParseInt(aValue).value_or(0);
    if (aType == Type::e_CARD_TID) ShowCard(tid, aOpt1);
    if (aType == Type::e_CHAMP) ShowChampion(tid);
    if (aType == Type::e_CHMAP_SKIN) ShowChampionSkin(tid);
    if (aType == Type::e_DICE_SKIN || aType == Type::e_CARD_BACK) ShowAccessory(tid);
    if (aType == Type::e_EVENT_BOX) ShowBox(tid);
}

void uPackageRewardSlot::HideName() {
    _LabelName->SetActive(false);
}

void uPackageRewardSlot::HideAll() {
    for (const auto& sprite : {_SpriteStar, _SpriteGoods, _SpriteSkin, _SpriteChamp, _SpriteCard})
        sprite->SetActive(false);
    for (const auto& label : {_LabelDesc, _LabelName, _LabelAmount, _LabelGoodsName}) label->SetActive(false);
    _ObjCard->SetActive(false);
}

void uPackageRewardSlot::ShowDelivery(std::string_view aSchedule) {
    const auto* delivery = std::ranges::find(kDeliveries, aSchedule, &Delivery::schedule);
    if (delivery != std::end(kDeliveries)) ShowText(_LabelDesc, LocalText(delivery->key));
}

bool uPackageRewardSlot::ShowCurrency(std::string_view aType, std::string_view aAmount) {
    const auto* currency = std::ranges::find(kCurrencies, aType, &Currency::type);
    if (currency == std::end(kCurrencies)) return false;
    ShowProductPicture(aType == Type::e_STAR ? _SpriteStar : _SpriteGoods, currency->picture);
    ShowText(_LabelGoodsName, Format(currency->format, aAmount));
    return true;
}

bool uPackageRewardSlot::ShowRandomCards(std::string_view aType, std::string_view aAmount) {
    struct Kind {
        std::string_view type, picture, key;
        Color tint;
    };
    static constexpr Kind kKinds[] = {
        {Type::e_NORMAL_CARD, "Card_Big_Normal", "name_card_common", GradeNormalBG},
        {Type::e_RARE_CARD, "Card_Big_Rare", "name_card_rare", GradeRareBG},
        {Type::e_HERO_CARD, "Card_Big_Hero", "name_card_hero", GradeHeroBG},
        {Type::e_LEGEND_CARD, "Card_Big_Legend", "name_card_legend", GradeLegendBG},
        {Type::e_RANDOM_CARD, "Card_Big_Random", "name_card_random", GradeNormalBG},
    };
    const Kind* kind = std::ranges::find(kKinds, aType, &Kind::type);
    if (kind == std::end(kKinds)) return false;

    ShowProductPicture(_SpriteCard, kind->picture);
    _SpriteCardBG->SetColor(kind->tint);
    const std::string name = LocalText(kind->key);
    const bool graded = aType != Type::e_RANDOM_CARD;
    ShowText(_LabelName, graded ? uUIUtil::GetGradeColorText(E_CARD_GRADE::e_NORMAL, name) : name);
    ShowText(_LabelAmount, aAmount);
    return true;
}

void uPackageRewardSlot::ShowCard(int aTID, std::string_view aAmount) {
    const auto* card = FindRow<uCardTemplate>(aTID);
    _ObjCard->SetActive(true);
    _mCard->SetCard_Lobby(card, 1);
    if (!card) return;
    ShowText(_LabelName, uUIUtil::GetGradeColorText(card->miCardGrade, LocalText(card->mstrName)));
    ShowText(_LabelAmount, aAmount);
}

void uPackageRewardSlot::ShowChampion(int aTID) {
    const auto* champion = FindRow<uChampTemplate>(aTID);
    if (!champion) return;
    if (const auto* skin = FindRow<uSkinTemplate>(champion->miDefaultSkinTID)) ShowPortrait(_SpriteChamp, *skin);
    ShowText(_LabelName, LocalText(champion->mstrName));
}

void uPackageRewardSlot::ShowChampionSkin(int aTID) {
    const auto* skin = FindRow<uSkinTemplate>(aTID);
    if (!skin) return;
    ShowPortrait(_SpriteChamp, *skin);
    ShowText(_LabelName, LocalText(skin->ms_skin_name_gskey));
}

void uPackageRewardSlot::ShowAccessory(int aTID) {
    const auto* skin = FindRow<uSkinTemplate>(aTID);
    if (!skin) return;
    ShowProductPicture(_SpriteSkin, skin->ms_image_small);
    ShowText(_LabelName, LocalText(skin->ms_skin_name_gskey));
}

void uPackageRewardSlot::ShowBox(int aTID) {
    const auto* box = FindRow<uBoxRewardTemplate>(aTID);
    if (!box) return;
    ShowProductPicture(_SpriteGoods, box->ms_reward_img);
    ShowText(_LabelName, LocalText(box->ms_reward_name));
}

void uPackageRewardSlot::OnPress(bool bPress) {
    if (!_mManager || !_ObjCard->IsActiveInHierarchy() || !_mCard->CardTemplate()) return;
    _mManager->OnPressPackageRewardSlot(bPress, Object(), _mCard->CardTemplate()->miTID);
}
