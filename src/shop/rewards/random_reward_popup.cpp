/*
 * Turns a list of rewards into pages of icons under a title. The ShowPopup methods choose the
 * title, and two of them first filter the list; Show then copies it, sizes the background and
 * hands the page UI a callback. That callback, ShowRewardPage, gives each icon its reward, and the
 * icon picks a picture and a label by the reward's kind, with table lookups for champions and
 * skins. Closing empties the copy before the manager is told.
 */
#include "shop/rewards/random_reward_popup.h"

#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/page_ui.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uRandomRewardPopup);

namespace {

using Kind = E_POCKET_CONTENT_TYPE;
using Word = E_PRODUCT_CONTENT_TYPE_NAME;

constexpr int kPageSize = 5, kMaxWidth = 1900;

struct Currency {
    int kind;
    std::string_view picture, word;
};
// The kinds that are shown as a picture with an amount. RewardIcon::Show finds the row by the
// reward's kind.
constexpr Currency kCurrencies[] = {
    {Kind::e_GP, "GP_02", Word::e_GP},
    {Kind::e_GEM, "Gem_04", Word::e_GEM},
    {Kind::e_LEGEND_POINT, "LP_01", Word::e_LEGEND_POINT},
};

// A skin is a default one only if its champion's row names it. When that row is missing the answer
// is false, so the skin is kept as a reward.
bool IsDefaultSkin(const uSkinTemplate& aSkin) {
    const auto* champion = FindRow<uChampTemplate>(aSkin.mi_skin_champ);
    return aSkin.mi_type == E_SKIN_TYPE::e_CHAMPION && champion && champion->miDefaultSkinTID == aSkin.mi_tid;
}

}  // namespace

void uRandomRewardPopup::RemoveDefaultSkin(std::vector<ProductContent>& rewardsList) {
    std::erase_if(rewardsList, [](const ProductContent& reward) {
        // Rewards of other kinds, and skins without a table row, give null here and stay in the
        // list.
        const auto* skin = reward.added_type == Kind::e_SKIN ? FindRow<uSkinTemplate>(reward.added_tid) : nullptr;
        return skin && IsDefaultSkin(*skin);
    });
}

void uRandomRewardPopup::ShowPopup_Mart(int aMartTID, std::vector<ProductContent>& rewardsList) {
    const auto* product = FindRow<uMartTemplate>(aMartTID);
    // Done before Show, so that the width and the page count leave the removed skins out. A
    // champion together with its default skin counts as one reward.
    RemoveDefaultSkin(rewardsList);
    // Without a table row the title is blank, but the popup still opens with the rewards.
    Show(rewardsList, product ? LocalText("popup_Purchase_complete", LocalText(product->ms_product_name)) : "");
    Debug::Log(Format("_mRewardsList : {0}", std::ssize(_mRewardsList)));
    Debug::Log(Format("rewardsList : {0}", std::ssize(rewardsList)));
    Debug::Log(Format("aMartTID : {0}", aMartTID));
    Debug::Log(Format("martTemplate : {0}", product ? product->ms_product_alias : ""));
}

void uRandomRewardPopup::ShowPopup_Box(int aBoxTID, std::vector<ProductContent>& rewardsList) {
    const auto* box = FindRow<uBoxRewardTemplate>(aBoxTID);
    RemoveDefaultSkin(rewardsList);
    Show(rewardsList, box ? LocalText("Info_reward_message_02", LocalText(box->ms_reward_name)) : "");
}

void uRandomRewardPopup::ShowPopup_NewChamp(const std::vector<ProductContent>& rewardsList) {
    Show(rewardsList, LocalText("lobby_unlock_champion"));
}

void uRandomRewardPopup::Show(const std::vector<ProductContent>& rewardsList, std::string_view aTitle) {
    Open();
    // A copy, because later pages are read from it when the caller's list may have changed.
    _mRewardsList = rewardsList;
    _LabelTitle->SetText(aTitle);
    const int count = static_cast<int>(_mRewardsList.size());
    _PageUI->Initialized(count, kPageSize, {this, &uRandomRewardPopup::ShowRewardPage});
    // One reward gives 1500 and two give 1900; from there on the width stays at 1900.
    _SpriteBG->SetWidth(static_cast<float>(std::min(minWidth + addWidth * count, kMaxWidth)));
    _PageUI->ShowCurrentPage();
}

void uRandomRewardPopup::ShowRewardPage(int aPage) {
    _Grid->RepositionLater();
    // Pages count from zero and advance by the number of slots, which must equal kPageSize for one
    // page to follow on from the last. With five slots and seven rewards, page 1 starts at index
    // 5, shows two icons and hides three.
    size_t index = aPage * _Slots.size();
    for (RewardIcon& icon : _Slots) {
        index < _mRewardsList.size() ? icon.Show(_mRewardsList[index]) : icon._IconLabel->SetActive(false);
        ++index;
    }
}

void uRandomRewardPopup::Onclick_Close() {
    if (!IsActivePopup()) return;  // a second tap while it closes
    _mRewardsList.clear();
    Close();
    // Last, as the manager may show the next rewards here.
    if (_mManager) _mManager->CloseRandomRewardPopup();
}

void uRandomRewardPopup::RewardIcon::Show(const ProductContent& aReward) {
    if (aReward.added_type == Kind::e_CHAMP) return ShowChampion(aReward);
    if (aReward.added_type == Kind::e_SKIN) return ShowSkin(aReward);
    // Gives a pointer into the table, or the table's end for a kind that it does not list.
    const auto* currency = std::ranges::find(kCurrencies, aReward.added_type, &Currency::kind);
    if (currency == std::end(kCurrencies)) return;
    ShowOnly(_spGoods);
    uUIUtil::SetProductImage(_spGoods, uUIUtil::kProductAtlas, currency->picture);
    _mOverlap->SetActive(false);
    ShowLabel(currency->word, aReward.added_count, true);
}

void uRandomRewardPopup::RewardIcon::ShowChampion(const ProductContent& aReward) {
    const auto* champion = FindRow<uChampTemplate>(aReward.added_tid);
    if (!champion) return _IconLabel->SetActive(false);
    // A champion is drawn with the small image of its default skin, or with a blank sprite name if
    // that skin has no row.
    const auto* skin = FindRow<uSkinTemplate>(champion->miDefaultSkinTID);
    ShowOnly(_spChampSkin);
    _spChampSkin->SetSpriteName(skin ? skin->ms_image_small : "");
    ShowName(Word::e_CHAMP, aReward);
}

void uRandomRewardPopup::RewardIcon::ShowSkin(const ProductContent& aReward) {
    const auto* skin = FindRow<uSkinTemplate>(aReward.added_tid);
    if (!skin) return _IconLabel->SetActive(false);
    if (skin->mi_type == E_SKIN_TYPE::e_DICE || skin->mi_type == E_SKIN_TYPE::e_CARD_BACK) {
        ShowOnly(_spSkin);
        uUIUtil::SetProductImage(_spSkin, uUIUtil::kProductAtlas, skin->ms_image_small);
        ShowName(Word::e_CARD_BACK, aReward);
    } else if (skin->mi_type == E_SKIN_TYPE::e_CHAMPION && !IsDefaultSkin(*skin)) {
        ShowOnly(_spChampSkin);
        _spChampSkin->SetSpriteName(skin->ms_image_small);
        ShowName(Word::e_CHMAP_SKIN, aReward);
    }
}

void uRandomRewardPopup::RewardIcon::ShowOnly(const Ref<Sprite>& aPicture) {
    // Compares references, so aPicture has to be one of these three for a picture to stay on.
    for (const auto& picture : {_spGoods, _spSkin, _spChampSkin}) picture->SetActive(picture == aPicture);
}

void uRandomRewardPopup::RewardIcon::ShowName(std::string_view aWord, const ProductContent& aReward) {
    // Names show no count, so this mark is what tells two copies from one.
    _mOverlap->SetActive(aReward.added_count > 1);
    ShowLabel(aWord, aReward.added_tid, false);
}

void uRandomRewardPopup::RewardIcon::ShowLabel(std::string_view aWord, int aValue, bool bIcon) {
    _IconLabel->ShowIcon(bIcon);
    _IconLabel->SetLabel(aWord, ToText(aValue));
}
