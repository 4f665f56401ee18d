/*
 * Requests rewards, applies what the server grants to the player's records, and hands the products
 * to the caller's callback. The public routines send a request and wait in CoAwaitReward.
 * Meanwhile a reply handler sets the balances and calls ReceiveProducts, which fills
 * mProductContents and grants each product in place. The filled field is the signal that ends the
 * wait, so a handler must finish its other state first. All reward routines share that field and
 * _mBoxTID.
 */
#include "account/analytics.h"
#include "account/badges/badge_manager.h"
#include "account/pending_request.h"
#include "account/player_manager.h"
#include "account/records/card_info.h"
#include "account/records/champ_info.h"
#include "account/records/reward_box_info.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "net/records/reward_records.h"
#include "net/web/web_manager.h"
#include "shop/product_manager.h"

using enum BADGE_TYPE;

namespace {

/// The `added_count` by which the reward popups know a champion or a skin that the player had already.
constexpr int kOwnedAlready = 2;

/// Makes a champion or a skin the player's. False when it was so before.
bool Acquire(auto& aRecord, ProductContent& aProduct) {
    // The mark is written through the reference into the stored product, so the callback sees 2
    // for a duplicate, while a first grant keeps the count that the server sent.
    if (aRecord.IsExist()) {
        aProduct.added_count = kOwnedAlready;
        return false;
    }
    aRecord.SetIsExist(true);
    return true;
}

}  // namespace

// Clears mProductContents before waiting, so that products left from an earlier reward cannot pass
// for this reply. When the wait fails the result is false and the callback is not run.
RoutineOf<bool> sMGRPlayer::CoAwaitReward(WebTicket aTicket, std::optional<int> aBoxTID, RewardCallback aCallBack) {
    PendingRequest request(*this);
    request.ShowIndicator();
    mProductContents.reset();

    // Copied as the reply arrives, since another reward routine may reset the field before this one resumes.
    const auto products = std::make_shared<WebList<ProductContent>>();
    // Copies and tests in one step. An empty list still has a value, so a reply without products
    // also ends the wait.
    const auto takeProducts = [this, products] { return (*products = mProductContents).has_value(); };
    if (!co_await request.Await(aTicket, takeProducts)) co_return false;

    request.HideIndicator();
    // _mBoxTID is read only after the wait, because Ack_RewardBoxOpen sets it while this routine
    // is suspended.
    aCallBack(aBoxTID.value_or(_mBoxTID), **products);
    mProductContents.reset();
    co_return true;
}

RoutineOf<bool> sMGRPlayer::CoRecvQuestReward(int aQuestTID, int BoxTID, RewardCallback aCallBack) {
    co_return co_await CoAwaitReward(sMGR_Web::Instance()->request_ACHIEVE_REWARD(aQuestTID), BoxTID, aCallBack);
}

RoutineOf<bool> sMGRPlayer::CoOpenRewardBox(int aiSlotIndex, RewardCallback aCallBack) {
    const WebTicket ticket = sMGR_Web::Instance()->request_REWARD_BOX_OPEN(aiSlotIndex);
    // No box TID is passed, as only the slot index is known here; the reply handler finds the box
    // and stores its TID.
    co_return co_await CoAwaitReward(ticket, std::nullopt, aCallBack);
}

RoutineOf<bool> sMGRPlayer::CoShareReward(RewardCallback aCallBack) {
    // Refused before anything is sent, and without a callback. Ack_Share_Reward renews this
    // permission from each readable reply.
    if (!EnableShareReward()) co_return false;
    const auto* box = StaticTable::Instance()->GetFBShareRewardTemplate();
    // Without a template the value is kNoBox, not nullopt, which would make CoAwaitReward report
    // the box opened last.
    const int boxTID = box ? box->mi_tid : uRewardBoxInfo::kNoBox;
    co_return co_await CoAwaitReward(sMGR_Web::Instance()->request_SHARE_REWARD(), boxTID, aCallBack);
}

void sMGRPlayer::Ack_RewardBoxOpen(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<BoxOpenAck>(astrJson);
    Debug::Log(astrJson);
    // An unreadable reply changes nothing and leaves mProductContents unset, so it does not count
    // as a reward for the waiting routine.
    if (!ack) return;
    SetBalances(ack->curr_gem, ack->curr_gp, ack->curr_lp);

    // Victory slots are tried first; an index that matches none of them is taken to mean the free
    // box. The TID is saved before the slot is cleared.
    if (const auto slot = FindVictorySlot(ack->box_index)) {
        _mBoxTID = slot->BoxTID();
        slot->Clear();
    } else if (const auto freeBox = GetItem<uFreeRewardBoxInfo>(0)) {
        _mBoxTID = freeBox->BoxTID();
        freeBox->SetOverTime(static_cast<float>(ack->free_box_time));
        SetBadgeCnt(MART_CARD_FREECARDPACK, freeBox->GetBoxCount());
        sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::OPEN_FREE_CARDPACK);
    }
    // Comes last, because filling mProductContents lets CoAwaitReward go on, and _mBoxTID must be
    // right by then.
    ReceiveProducts(ack->added_product_box);
}

void sMGRPlayer::Ack_Share_Reward(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<FbRewardAck>(astrJson);
    Debug::Log(astrJson);
    if (!ack) return;
    SetBalances(ack->curr_gem, ack->curr_gp, ack->curr_lp);
    SetEnableShareReward(ack->fb_can_share);
    ReceiveProducts(ack->added_product_box);
}

std::shared_ptr<uVictoryRewardBoxInfo> sMGRPlayer::FindVictorySlot(int aiSlotIndex) const {
    return FindItem<uVictoryRewardBoxInfo>(
        [&](const uVictoryRewardBoxInfo& slot) { return slot.SlotIndex == aiSlotIndex; });
}

// Gems and GP are kept by the product manager, legend points by this class. The amounts are handed
// on as they come, with no adding to the old ones.
void sMGRPlayer::SetBalances(int aGem, int aGP, int aLegendPoint) {
    const Ref<sMGRProduct> products = sMGRProduct::Instance();
    products->SetUserGem(aGem);
    products->SetUserGP(aGP);
    SetLegendPoint(aLegendPoint);
}

void sMGRPlayer::ReceiveProducts(WebList<ProductContent> aProducts) {
    // A missing list becomes an empty one, so the field has a value after every call. The grants
    // then work on the stored list itself, which is how duplicate marks reach the callback.
    mProductContents = OrEmpty(std::move(aProducts));
    UpdateProductList(*mProductContents);
}

// Grants the whole batch first, then applies each of the five badge lists once instead of once per
// product.
void sMGRPlayer::UpdateProductList(std::vector<ProductContent>& aProducts) {
    for (ProductContent& product : aProducts) UpdateProduct(&product);
    for (const BADGE_TYPE type :
         {DECKEDIT_MINION, DISPLAY_CHAMPION, DISPLAY_CARD_SKIN, DISPLAY_CHAMP_SKIN, DISPLAY_DICE_SKIN}) {
        ApplyList(type);
    }
}

void sMGRPlayer::UpdateProduct(ProductContent* aProduct) {
    if (!aProduct) return Debug::Log("product is NULL");
    switch (aProduct->added_type) {
        case E_POCKET_CONTENT_TYPE::e_CARD: return GrantCard(*aProduct);
        case E_POCKET_CONTENT_TYPE::e_CHAMP: return GrantChampion(*aProduct);
        case E_POCKET_CONTENT_TYPE::e_SKIN: return GrantSkin(*aProduct);
        // An unknown type is only logged; the product stays in the list that the callback
        // receives.
        default: Debug::LogFormat("UnDefined Product Type : {0}", aProduct->added_type);
    }
}

void sMGRPlayer::GrantCard(const ProductContent& aProduct) {
    if (const auto card = FindItem<uCardInfo>(aProduct.added_tid)) {
        _updateproduct_card(card, aProduct.added_count, aProduct.total_count);
    } else {
        Debug::LogFormat("Not Found Card. index : {0}", aProduct.added_tid);
    }
}

// A champion owned already gets its mark from Acquire but no badge, and a TID without a record is
// skipped silently.
void sMGRPlayer::GrantChampion(ProductContent& aProduct) {
    const auto champion = FindItem<uChampInfo>(aProduct.added_tid);
    if (champion && Acquire(*champion, aProduct)) _mBadgeManager->AddValue(DISPLAY_CHAMPION, aProduct.added_tid);
}

void sMGRPlayer::GrantSkin(ProductContent& aProduct) {
    const int tid = aProduct.added_tid;
    if (const auto skin = FindItem<uSkinInfo>(tid)) {
        if (!Acquire(*skin, aProduct)) return;
        // Only card backs and dice get a badge here; a skin of another type still becomes owned.
        if (skin->SkinTemplate->mi_type == E_SKIN_TYPE::e_CARD_BACK) _mBadgeManager->AddValue(DISPLAY_CARD_SKIN, tid);
        if (skin->SkinTemplate->mi_type == E_SKIN_TYPE::e_DICE) _mBadgeManager->AddValue(DISPLAY_DICE_SKIN, tid);
        return;
    }

    // A champion's skins are kept with the champion, not in the store.
    const auto* row = FindRow<uSkinTemplate>(tid);
    // The search goes from the skin's row to its champion and then to that champion's own skin
    // list. A gap at any step leaves the product ungranted, with no log.
    if (!row || row->mi_type != E_SKIN_TYPE::e_CHAMPION) return;
    const auto champion = FindItem<uChampInfo>(row->mi_skin_champ);
    const auto skin = champion ? champion->FindChampSkin(tid) : nullptr;
    if (skin && Acquire(*skin, aProduct)) _mBadgeManager->AddValue(DISPLAY_CHAMP_SKIN, tid);
}
