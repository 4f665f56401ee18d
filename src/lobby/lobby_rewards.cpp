// How the lobby shows rewards, and what follows them: waiting purchases, a level-up, the review prompt.
#include "account/player_manager.h"
#include "account/records/card_info.h"
#include "account/records/lobby_results.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/system_manager.h"
#include "lobby/lobby_scene.h"
#include "lobby/popups/review_popup.h"
#include "platform/app/device.h"
#include "shop/product_manager.h"

namespace {

using RewardTypes = RewardPresentation::RewardTypes;

constexpr int kCraftedLegendBox = 238;
constexpr int kReviewDepth = 2;

/// On the player's object: a scene change half way would leave the champions without their skins.
Routine CoRefreshCollections() {
    // The requests run one after another, and their results are not looked at: a failed one does
    // not stop those behind it.
    const auto player = sMGRPlayer::Instance();
    co_await player->CoRefreshCardList();
    co_await player->CoRefreshChampList();
    co_await player->CoSkinList();
    co_await player->CoRefreshChampDeck(sMGRPlayer::GetUseChamp(), false);
}

int OwnedLegends() {
    return sMGRPlayer::Instance()->GetCount<uCardInfo>([](const uCardInfo& card) {
        return card.IsExist() && card.CardTemplate->miCardGrade == E_CARD_GRADE::e_LEGEND;
    });
}

}  // namespace

void uLobbyScene::Present(RewardTypes aType, int aTID, const std::vector<Contents>& aLists, Action aAfterwards) {
    // Hidden before the box appears. UpdateUI leaves the lobby hidden for as long as the box is
    // shown, so a refresh in the meantime does no harm.
    ShowNormalLobby(false);
    const auto onOpened = [this, aAfterwards] {
        ShowSkinRewardPopup();
        aAfterwards();
    };
    // The goods bar goes only if ShowBoxOpen gives true.
    if (_mRewards.ShowBoxOpen(aType, aTID, aLists, {this, onOpened})) _mGlobalGoods->SetActive(false);
}

void uLobbyScene::OpenRandomRewardPopUp(int aBoxTID, const Contents& aProducts) {
    Present(RewardTypes::Box, aBoxTID, {aProducts});
}

void uLobbyScene::OpenAchieveRandomRewardPopUp(int aBoxTID, const Contents& aProducts) {
    Present(RewardTypes::Box, aBoxTID, {aProducts}, [this] { _sAchievementUI->UpdateAchievementList(); });
}

void uLobbyScene::OpenRewardChartRandomRewardPopUp(int aBoxTID, const Contents& aProducts) {
    Present(RewardTypes::Box, aBoxTID, {aProducts}, [this] { _mRewardChartUI->UpdateList(); });
}

void uLobbyScene::OpenMailRandomRewardPopUp(int aBoxTID, const Contents& aProducts) {
    // The Post type is what later leads back to the mailbox, instead of on to waiting purchases
    // and the review prompt.
    Present(RewardTypes::Post, aBoxTID, {aProducts});
}

void uLobbyScene::OpenMartRandomRewardPopUp(int aMartTID, const std::vector<Contents>& aProducts) {
    // With no contents there is no box to open, and a message names the product instead. A product
    // without a row shows nothing.
    if (!aProducts.empty()) return Present(RewardTypes::Mart, aMartTID, aProducts);
    if (const auto* product = FindRow<uMartTemplate>(aMartTID))
        ShowLobbyMessage(LocalText("popup_Purchase_complete", LocalText(product->ms_product_name)));
}

void uLobbyScene::EventCardCraftBoxOpen() {
    const int cardTID = GameValue("legend_craft_target_card_tid");
    const auto card = sMGRPlayer::Instance()->FindItem<uCardInfo>(cardTID);
    const Contents crafted = {{E_POCKET_CONTENT_TYPE::e_CARD, cardTID, 1, card ? card->TotalCardCount() : 0}};
    ShowNormalLobby(false);
    // Bypasses Present, so only UpdateUI follows this box: no reward popup, no waiting purchase
    // and no review prompt.
    _mRewards.ShowBoxOpen(RewardTypes::Box, kCraftedLegendBox, crafted, {this, &uLobbyScene::UpdateUI});
}

void uLobbyScene::OpenRandomRewardPopUp_Champ(const NewChamp_Lobby& aNewChamp) {
    _mRandomRewardPopup->ShowPopup_NewChamp(aNewChamp.champList);
    sMGRPlayer::Instance()->StartRoutine(CoRefreshCollections());
}

bool uLobbyScene::PresentWaitingPurchase() {
    const auto present = [this](int martTID, const std::vector<Contents>& products) {
        // The previous rewards are dropped before the next purchase is shown. When its box or
        // popup ends, this method is asked again, so purchases with contents follow one another
        // until none is left.
        _mRewards.Clear();
        OpenMartRandomRewardPopUp(martTID, products);
    };
    return sMGRProduct::Instance()->ProgressInCompleteProduct({this, present});
}

void uLobbyScene::ShowSkinRewardPopup() {
    // Contents that need a popup of their own come first, and CloseRandomRewardPopup then takes
    // the same decision as the branches below.
    if (_mRewards.PopupContentsCnt() > 0) {
        if (_mRewards.RewardType() == RewardTypes::Mart) {
            _mRandomRewardPopup->ShowPopup_Mart(_mRewards.TID(), _mRewards.GetPopupContents());
        } else {
            _mRandomRewardPopup->ShowPopup_Box(_mRewards.TID(), _mRewards.GetPopupContents());
        }
    } else if (_mRewards.RewardType() == RewardTypes::Post) {
        OpenMailBox();
    } else if (!PresentWaitingPurchase()) {
        // The prompt must come before Clear, because it asks _mRewards whether this is a review
        // case.
        OpenReviewPopup();
        _mRewards.Clear();
    }
    // Brings the lobby back, unless a waiting purchase has just opened another box.
    UpdateUI();
}

void uLobbyScene::CloseRandomRewardPopup() {
    const auto player = sMGRPlayer::Instance();
    if (_mRewards.RewardType() == RewardTypes::Post) {
        OpenMailBox();
    } else {
        if (!PresentWaitingPurchase()) {
            OpenReviewPopup();
            _mRewards.Clear();
        }
        // The exchange takes the record away, so a level-up is shown once. On the way back to the
        // mailbox it is left in place for a later close.
        if (const auto levelUp = std::exchange(player->UserLevelup, nullptr))
            _sLobbyUI->ShowLevelUpPopup(levelUp->Level, levelUp->Gem);
    }
    player->ClearNewChamp();
    _sMenuUI->UpdateBadge();
}

void uLobbyScene::ClosePostUI() {
    // The end of the mail route, which has kept its rewards until now.
    OpenReviewPopup();
    _mRewards.Clear();
}

void uLobbyScene::OpenReviewPopup() {
    if (GameValue(E_GAMEVALUE_KEY::E_Review_popup_apply) != 1 || sMGRPlayer::GetLeaveReview()) return;
    // A review case needs at least two legends, so a player with one is not asked. A new grade is
    // reason enough by itself.
    const bool hasReason = (_mRewards.IsReviewCase() && OwnedLegends() > 1) || sMGRPlayer::Instance()->IsGradeUp();
    const DateTime now = Clock::LocalNow();
    // A stored time in the future means not yet. One that cannot be read becomes now, and as now >
    // now is false, the prompt is due at once.
    if (!hasReason || DateTime::Parse(sMGRPlayer::GetReviewTime()).value_or(now) > now) return;
    if (!_mReviewPopup)
        _mReviewPopup =
            sMGRSystem::Instance()->CreatePopup<uReviewPopup>("prefabUI/Popup/prPopup_Review", kReviewDepth);
    _mReviewPopup->Open();
}
