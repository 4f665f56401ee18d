// The six views of the purchase popup.
#include "account/records/card_info.h"
#include "battleview/cards/card.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/custom_progress.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/ui_util.h"
#include "lobby/deck/card_slot.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "shop/catalogue/mart_popup.h"
#include "shop/product_manager.h"

using namespace ProductDisplay;

namespace {

using Word = E_PRODUCT_CONTENT_TYPE_NAME;

// White, so that tinting with it leaves the currency's own colour unchanged.
constexpr Color kAffordable{1, 1, 1, 1};
// Distance from the pressed reward to its detail card. OnPressPackageRewardSlot picks the sign of
// x.
constexpr Vector2 kDetailCardOffset{270, 150};

struct RewardTray {
    float scale;
    Vector2 size;
};
constexpr RewardTray kNarrowTray{1.2f, {650, 300}}, kWideTray{1, {1020, 300}};
constexpr int kNarrowTrayRewards = 3;

// Multiplies the cost by the count for the three currencies of the game, so 50 gems and a count of
// 3 show 150. A cash price is finished text from the store and ignores the count. Another pay type
// turns the icon on and leaves the text as it was.
void ShowPrice(uIconLabel& aLabel, const uMartTemplate& aRow, int aiCount) {
    switch (aRow.mi_pay_type) {
        case E_MART_PAY_TYPE::e_GP: return ShowAmount(aLabel, Word::e_GP, aRow.mi_cost_gp * aiCount);
        case E_MART_PAY_TYPE::e_GEM: return ShowAmount(aLabel, Word::e_GEM, aRow.mi_cost_gem * aiCount);
        case E_MART_PAY_TYPE::e_CASH: return ShowText(aLabel, StorePrice(aRow));
        case E_MART_PAY_TYPE::e_LEGEND_POINT:
            return ShowAmount(aLabel, Word::e_LEGEND_POINT, aRow.mi_cost_lp * aiCount);
        default: return aLabel.ShowIcon(true);
    }
}

/// Without a skin it shows neither picture.
void ShowSkin(const uSkinTemplate* aSkin, const Ref<Sprite>& aChampion, const Ref<Sprite>& aAccessory) {
    // The null test comes first, so mi_type is read only from a skin that exists.
    const bool isChampion = aSkin && aSkin->mi_type == E_SKIN_TYPE::e_CHAMPION;
    aChampion->SetActive(isChampion);
    // Needs its own null test: without a skin isChampion is false as well, and the negation alone
    // would show an empty accessory.
    aAccessory->SetActive(aSkin && !isChampion);
    if (!aSkin) return;
    aChampion->SetSpriteName(aSkin->ms_image_small);
    ShowPicture(aAccessory, aSkin->ms_image_small);
}

}  // namespace

// The price grows by the same step for each copy, and cnt starts at 1. With a first price of 100
// and a rate of 0.5, copy 1 costs 100, copy 2 costs 150 and copy 3 costs 200. The fraction is
// dropped only at the end.
int uMartPopup::DailyCard::CalcCardPrice(int firstPrice, float rate, int cnt) {
    return TruncateToInt((static_cast<float>(cnt - 1) * rate + 1.f) * static_cast<float>(firstPrice));
}

// Adds up an even series as count times the mean of its ends: with 100 and a rate of 0.5, copies 2
// and 3 give 2 * 0.5 * (150 + 200) = 350. It can differ from a sum over the copies, because each
// price is truncated. With 7 and a rate of 0.25, four copies cost 7, 8, 10 and 12, which makes 37,
// but the ends give 4 * 0.5 * 19 = 38.
int uMartPopup::DailyCard::TotalCardPrice(int buyCnt, int firstCopy, int lastCopy) const {
    const auto priceOf = [&](int copy) {
        return CalcCardPrice(_mDailyCardInfo->FirstPrice, _mDailyCardInfo->ProgressRatio, copy);
    };
    const int ends = priceOf(firstCopy) + priceOf(lastCopy);
    // The half is applied in floating point, so an odd sum of the ends loses nothing before the
    // last truncation: 3 copies with ends of 15 give 22.5, then 22.
    return TruncateToInt(static_cast<float>(buyCnt) * 0.5f * static_cast<float>(ends));
}

int uMartPopup::DailyCard::PriceType() const {
    return _mDailyCardInfo->CostType;
}

int uMartPopup::DailyCard::BuyCnt() const {
    return _mProgress->Value();
}

// Stores the product first, since the slider's limit is read from it and a callback that leads to
// ChangeValue needs it too.
void uMartPopup::DailyCard::SetData(const uCardInfo& aCardInfo, std::shared_ptr<uDailyCardProduct> aProduct,
                                    Action aOnChange) {
    _mDailyCardInfo = std::move(aProduct);
    _LabelTitle->SetText(LocalText("Purchase_Desc"));
    _mDailyCardSlot->SetActive(true);
    _mDailyCardSlot->SetDailyCardSlot(aCardInfo);
    for (const auto& copy : _mDailyCardSlots) copy->Initialize_Lobby(aCardInfo);
    // The limit is what remains of the day's allowance: with 5 allowed and 2 bought, the slider
    // gets 3.
    _mProgress->Init(std::move(aOnChange), _mDailyCardInfo->PurchaseMaxCnt - _mDailyCardInfo->PurchaseCnt);
}

// Reads the count from the slider and updates all that depends on it. The copies already bought
// shift the price range: with 2 bought and a count of 3, copies 3 to 5 are charged.
void uMartPopup::DailyCard::ChangeValue() {
    const int count = BuyCnt(), bought = _mDailyCardInfo->PurchaseCnt;
    Price = TotalCardPrice(count, bought + 1, bought + count);
    // The slot itself stands for the first copy, so the extra cards number one less than the
    // count: a count of 3 shows the cards at 0 and 1.
    for (int i = 0; i < std::ssize(_mDailyCardSlots); ++i) _mDailyCardSlots[i]->SetActive(count > i + 1);

    const std::string_view currency = CurrencyOf(PriceType());
    // By now the total and the copies are up to date; with another pay type just the price label
    // stays as it was.
    if (currency.empty()) return;
    const auto products = sMGRProduct::Instance();
    // CurrencyOf gives gems, GP or nothing, and nothing has been ruled out, so the other branch is
    // GP.
    const bool affordable = currency == Word::e_GEM ? products->ValidBuyGem(Price) : products->ValidBuyGP(Price);
    ShowAmount(*_LabelPrice, currency, Price);
    _LabelPrice->SetTextColor(affordable ? kAffordable : uUIUtil::_ColorNeedCost);
    // The currency's own colour would darken the red.
    if (!affordable) _LabelPrice->SetText(ToText(Price));
}

// Fills the parts that a card pack and a package have in common. Rows without content are hidden,
// and if the pocket isn't found that means all of them.
void uMartPopup::CardPackProduct::SetData(const uMartTemplate& aRow, int Cnt) const {
    _LabelName->SetText(BundleName(aRow.ms_product_name, Cnt));
    ShowPicture(_SpriteImg, aRow.ms_product_img);
    _ObjNotice->SetActive(aRow.mb_use_prob_notice);
    ShowPrice(*_LabelPrice, aRow, Cnt);

    const auto pocket = sMGRProduct::Instance()->FindItem<uNormalrizePocket>(aRow.mi_pocket_group_id);
    for (int i = 0; i < std::ssize(_mTotalProducts); ++i) {
        const auto* content = pocket ? pocket->GetPorketContent(i) : nullptr;
        _mTotalProducts[i]->SetActive(content != nullptr);
        if (content) _mTotalProducts[i]->SetLabel(content->TypeString(), content->ValusString());
    }
    // Comes after the loop, so that the layout is worked out from the final choice of visible
    // rows.
    _mGridTotalContents->Reposition();
}

// Needs a product with a mart row, which is dereferenced at once. The popup is reused, so each
// part that depends on the package is set again, whether it ends up shown or hidden.
void uMartPopup::PackageProduct::SetData(std::shared_ptr<uPackageProduct> aPackage,
                                         const Ref<PackageRewardSlotManager>& aListener) {
    _mData = std::move(aPackage);
    const uMartTemplate& row = *_mData->MartTemplate;
    CardPackProduct::SetData(row, 1);
    ShowInfo(row);
    ShowRewards(row, aListener);
    // A detail card left open by an earlier press must not carry over to the new package.
    _mObjDetailCard->SetActive(false);
    _mPurchaseCnt->SetActive(!_mData->UnLimited);
    _mPurchaseCnt->SetText(LocalText("cashshop_package_qty", _mData->PurchaseCnt));
    _mProgrssRemainTime->SetActive(!_mData->UnLimited);
    // Fills in the time at once instead of leaving the earlier package's time up until the next
    // update.
    UpdateTime();
}

// Splits the text into a title and a description at a line break or semicolon: "Starter;Ten cards"
// gives "Starter" and "Ten cards".
void uMartPopup::PackageProduct::ShowInfo(const uMartTemplate& aRow) const {
    std::string info = aRow.ms_product_info.empty() ? "" : LocalText(aRow.ms_product_info);
    std::ranges::replace(info, '\n', ';');
    if (std::ranges::count(info, ';') > 1) return;
    const size_t split = info.find(';');
    _LabelTitle->SetText(info.substr(0, split));
    // Without a separator the title has taken the whole text. The test matters because npos + 1
    // wraps round to 0, and substr would then repeat that text as the description.
    _LabelDesc->SetText(split == std::string::npos ? "" : info.substr(split + 1));
}

// Each slot gets the listener, even one that stays hidden, and visibility is set after that.
void uMartPopup::PackageProduct::ShowRewards(const uMartTemplate& aRow,
                                             const Ref<PackageRewardSlotManager>& aListener) const {
    for (int i = 0; i < std::ssize(_mPointProducts); ++i) {
        const RewardStrData* reward = aRow.GetRewardInfo(i);
        _mPointProducts[i]->SetManager(aListener);
        _mPointProducts[i]->SetActive(reward != nullptr);
        if (reward) _mPointProducts[i]->SetRewardSlot(*reward);
    }
    _mGridPointProducts->Reposition();

    // Goes by the number of rewards in the row: 3 still fit the narrow tray, 4 take the wide one.
    const RewardTray& tray = aRow.GetRewardCount() <= kNarrowTrayRewards ? kNarrowTray : kWideTray;
    _mProductBG->Object()->SetLocalScale(Vector3(tray.scale));
    _mProductBG->SetSize(tray.size);
}

void uMartPopup::PackageProduct::OnPressPackageRewardSlot(bool bPress, const Ref<SceneObject>& trans, int tid) const {
    _mObjDetailCard->SetActive(bPress);
    if (!bPress) return;
    const Vector3 cell = trans->LocalPosition();
    // Opens the card towards the middle: a reward at x = 200 puts it at -70, one at x = -200 puts
    // it at 70. A reward at exactly 0 opens to the right.
    const float inwards = cell.x > 0 ? -1 : 1;
    _mObjDetailCard->SetLocalPosition(cell + Vector3(inwards * kDetailCardOffset.x, kDetailCardOffset.y, 0));
    _mDetailCard->SetCard_Lobby(FindRow<uCardTemplate>(tid), 1);
}

// Ignores the result of ShowSaleTime, so when the sale ends the last time shown simply stays.
void uMartPopup::PackageProduct::UpdateTime() {
    if (_mData && !_mData->UnLimited) ShowSaleTime(*_mData, *_mProgrssRemainTime, *_mLabelRemainTime, mCountdown);
}

void uMartPopup::Goods::SetData(const uMartTemplate& aRow) const {
    const std::string name = LocalText(aRow.ms_product_name);
    _LabelTitle->SetText(LocalText("Purchase_Desc", name));
    _LabelProduct->SetText(name);
    ShowPicture(_SpriteImg, aRow.ms_product_img);
}

// An entry names a champion or a skin by a number held as text. A champion has no picture of its
// own here and is shown by its default skin. If no row is found, the pictures are hidden and the
// name is emptied, so nothing remains of the slot's earlier entry.
void uMartPopup::Repetition::RewardIcon::SetData(const RewardStrData& aEntry, bool abOwned) const {
    _mObjOverlap->SetActive(abOwned);
    const int tid = ParseInt(aEntry.Value).value_or(0);
    if (aEntry.Type == Word::e_CHAMP) {
        const auto* champion = FindRow<uChampTemplate>(tid);
        ShowSkin(champion ? FindRow<uSkinTemplate>(champion->miDefaultSkinTID) : nullptr, _spChampSkin, _spSkin);
        _LabelName->SetText(champion ? LocalText(champion->mstrName) : "");
    } else {
        const auto* skin = FindRow<uSkinTemplate>(tid);
        ShowSkin(skin, _spChampSkin, _spSkin);
        _LabelName->SetText(skin ? LocalText(skin->ms_skin_name_gskey) : "");
    }
}

// Shows as many entries as there are slots: with 4 slots, 2 entries hide the last two slots, and a
// fifth entry would be left out. The flag picks the texts, the buttons and the overlap mark
// together.
void uMartPopup::Repetition::SetData(const std::vector<RewardStrData>& aEntries, bool abOwned) const {
    for (size_t i = 0; i < _Slots.size(); ++i) {
        _Slots[i]._mRoot->SetActive(i < aEntries.size());
        if (i < aEntries.size()) _Slots[i].SetData(aEntries[i], abOwned);
    }
    _mGrid->Reposition();
    _LabelTitle->SetText(LocalText(abOwned ? "Popup_Redundantpurchase_title" : "Popup_Restrictpurchase_title"));
    _LabelContent->SetText(LocalText(abOwned ? "Popup_Redundantpurchase_content" : "Popup_Restrictpurchase_content"));
    _mOverlapButtons->SetActive(abOwned);
    _mDisableButtons->SetActive(!abOwned);
}

// Both names come from different rows: the title uses the product's name, the label under it the
// skin's own.
void uMartPopup::SkinProduct::SetData(const uMartTemplate& aRow, const uSkinTemplate& aSkin) const {
    PopupTitle->SetText(LocalText("Purchase_Desc", LocalText(aRow.ms_product_name)));
    PopupName->SetText(LocalText(aSkin.ms_skin_name_gskey));
    ShowSkin(&aSkin, PopupImg, PopupSkinImg);
    ShowPrice(*_LabelPrice, aRow, 1);
}
