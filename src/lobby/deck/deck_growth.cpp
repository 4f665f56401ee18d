// How `uDeckEditUI` grows cards: the preview, and the upgrade, unlock and craft that begin there.
#include "account/player_manager.h"
#include "account/records/card_info.h"
#include "account/records/champ_deck.h"
#include "account/ui_controller.h"
#include "data/static_table.h"
#include "frame/attach.h"
#include "frame/constants_progress.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "frame/widgets/accordion_tab_mgr.h"
#include "frame/widgets/page_ui.h"
#include "lobby/deck/card_growth.h"
#include "lobby/deck/card_slot.h"
#include "lobby/deck/deck_edit_ui.h"
#include "shop/product_manager.h"
#include "tutorial/tutorial_manager.h"

namespace {

// Distances on the x axis. A book slot gets the wider one.
constexpr float kBesideDeckSlot = 350, kBesideBookSlot = 450;

/// That far from the slot that shows the card, towards the middle.
std::optional<Vector3> Beside(const auto& aSlots, int aiCardTID, float afDistance) {
    // The first slot that shows the card decides, and its own x picks the side. With a distance of
    // 350, a slot at x = -200 gives 150 and one at x = 200 gives -150; x = 0 counts as left, so
    // the result lies to the right. A card that no slot shows gives nullopt, and the caller must
    // supply a place.
    for (const auto& slot : aSlots) {
        if (slot->CardTID() != aiCardTID) continue;
        const Vector3 place = slot->Object()->LocalPosition();
        return place + Vector3(place.x <= 0 ? afDistance : -afDistance, 0, 0);
    }
    return std::nullopt;
}

void Alert(std::string_view astrKey) {
    sMGRSystem::Instance()->ShowAlretMessage(LocalText(astrKey));
}

// Only the player's completion record is tested; nothing here marks the tutorial as done, so it
// plays at each call until that record says so.
void TeachCraftOnce() {
    constexpr int kTutorial = E_ACHIEVEMENT_TYPE::eRT_TUTORIAL_EXCHANGE_CARD;
    if (sMGRPlayer::Instance()->IsCompleteTutorial(kTutorial)) return;
    sMGRTutorial::Instance()->LoadActionList(kTutorial);
    sMGRTutorial::Instance()->Play();
}

}  // namespace

// The preview

void uDeckEditUI::ShowPreview(int aiCardTID) {
    ShowSelectEffect(aiCardTID);
    const CardPtr card = FindCardInfo(aiCardTID);
    if (!card) return;
    // A card that is in neither the book nor the deck slots is previewed at the preview's own root
    // position.
    _mCardPreview->ShowPreview(card, PreviewPosition(aiCardTID).value_or(_mCardPreview->RootPosition()), !IsCrafting());
}

std::optional<Vector3> uDeckEditUI::PreviewPosition(int aiCardTID) const {
    // The book is searched first, so a card visible in both lists is previewed beside its book
    // slot.
    const auto inBook = Beside(_mCardSlotList, aiCardTID, kBesideBookSlot);
    return inBook ? inBook : Beside(_mSearchPanel.DeckSlots(), aiCardTID, kBesideDeckSlot);
}

void uDeckEditUI::ClosePreview() {
    HideSelectEffect();
    _mCardPreview->Close();
}

void uDeckEditUI::AskForMoney(const CardPrice& aPrice) {
    aPrice.IsGP() ? mManager->NotEnoughGP(sMGRProduct::Instance()->NotEnoughGP(aPrice.amount))
                  : mManager->NotEnoughGem();
}

// Upgrade

void uDeckEditUI::UpgradeCard(int aiCardTID) {
    // Kept because AfterUpgradeCardPage takes no argument and needs the card to open the popup
    // again.
    _mUpgradCardTID = aiCardTID;
    const CardPtr card = FindCardInfo(aiCardTID);
    if (!card) return;
    // A card without an upgrade price still gets its popup, with a default price. PushedUpgrade,
    // in contrast, stops at such a card.
    const CardPrice price = CardPrice::OfUpgrade(*card).value_or(CardPrice());
    _mUpgradePopup->ShowPopup(*card, price.costType, price.amount);
}

void uDeckEditUI::PushedUpgrade(int aCardTID) {
    const CardPtr card = FindCardInfo(aCardTID);
    // The price is worked out anew from the card as it is now, not taken from what the popup
    // displays.
    const auto price = card ? CardPrice::OfUpgrade(*card) : std::nullopt;
    if (!price) return;
    if (!price->IsAffordable()) {
        // Closing it, and not only hiding it, lifts the blur also when no other popup follows.
        _mUpgradePopup->Close();
        _mUpgradePopup->SetActive(false);
        return AskForMoney(*price);
    }
    const auto player = sMGRPlayer::Instance();
    player->StartRoutine(player->CoUpgradeCard(aCardTID, {this, &uDeckEditUI::AfterUpgradeCardPage}));
}

void uDeckEditUI::AfterUpgradeCardPage() {
    ShowEditList();
    // Opens the popup again for the same card, which now shows the step after the level just
    // reached, or the finished view.
    UpgradeCard(_mUpgradCardTID);
    mManager->UpdateUI();
}

// Unlock

void uDeckEditUI::UnLockSkill(int aiCardTID) {
    if (const CardPrice price = CardPrice::OfSkillUnlock(); !price.IsAffordable()) {
        _mCardPreview->Close();
        return AskForMoney(price);
    }
    // Set before the request, since AfterUnlockSkill reads it to know which card to present.
    _mUnLockCardTID = aiCardTID;
    sMGRUIController::Instance()->UnLockSkillCard(aiCardTID, {this, &uDeckEditUI::AfterUnlockSkill});
}

void uDeckEditUI::AfterUnlockSkill() {
    ClosePreview();
    // Sorted before the page is shown again, so that the page is drawn from the new order.
    SortCardList(mSkillCardList);
    _mCardPageUI->ShowCurrentPage();
    if (const CardPtr card = FindCardInfo(_mUnLockCardTID)) _mUpgradePopup->ShowUnLockSkill(*card);
    mManager->UpdateUI();
}

// Craft

void uDeckEditUI::SetMenuType(E_MENU_TYPE aType) {
    mMenuType = aType;
    // The search panel and the craft panel take turns: one is shown exactly when the other is not.
    // The card list is a single object that moves between the craft panel and the main root, so
    // both modes must pass through here to keep it in the right place.
    _mSearchPanel.Show(!IsCrafting());
    IsCrafting() ? _mCraftPanel.Open() : _mCraftPanel.Close();
    AttachTo(*_ObjCardRoot, IsCrafting() ? _mCraftPanel._TransCardList : _mMainRoot);
    _ObjShadow->SetActive(IsCrafting());
}

void uDeckEditUI::ExchangeCard(int aiCardTID) {
    SetMenuType(E_MENU_TYPE::E_CARD_EXCHANGE);
    _mCraftPanel.SetExchangeTarget(aiCardTID);
    _mCraftPanel.ClearExchangeSource();
    Alert("deck_cardcraft_message_01");
    HideSelectEffect();
    // Must come before SetCardEditType, or the exchange type itself would be remembered and
    // OnClick_Close_Exchange could not return to the earlier list.
    BeforeExchangeEditType = mCardEditType;
    SetCardEditType(E_CARD_EDIT::eCE_EXCHANGE);
    TeachCraftOnce();
}

void uDeckEditUI::OnClick_ExchangeCard() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3009");
    const CardPtr source = FindCardInfo(_mCraftPanel.SourceCardTID());
    if (!source) return Alert("deck_cardcraft_message_01");
    // The dereference relies on SetExchangeSource, which stores a source only after finding its
    // craft row.
    const uCardCraftTemplate& row = *CraftRowOf(*source);
    // Checked again at the press, because a source that stays on the panel after a craft may have
    // become short. If the row asks for 10 copies and 4 are spare, the request is not sent.
    if (CardCopies(*source).spare < row.mi_card_cnt) return Alert("deck_cardcraft_message_02");
    if (const CardPrice price = CardPrice::OfCraft(row); !price.IsAffordable()) return AskForMoney(price);
    sMGRUIController::Instance()->CraftCard(source->ID, _mCraftPanel.TargetCardTID(),
                                            {this, &uDeckEditUI::UpdateExchangeCardList});
}

void uDeckEditUI::UpdateExchangeCardList() {
    // The answer may come after the player has left the craft panel; then there is nothing to
    // refresh.
    if (!_mCraftPanel.IsOpen()) return;
    // The target goes first: setting it switches the craft button off and resets the source label,
    // and setting the source afterwards puts both right. The source is set unchecked, so one that
    // has just run short stays in view with its new count instead of raising a toast.
    _mCraftPanel.SetExchangeTarget(_mCraftPanel.TargetCardTID());
    _mCraftPanel.SetExchangeSource(_mCraftPanel.SourceCardTID(), false);
    SortExchangeList();
    _mCardPageUI->ShowCurrentPage();
    mManager->UpdateUI();
}

void uDeckEditUI::OnClick_Close_Exchange() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    SetMenuType(E_MENU_TYPE::E_DECK_EDIT);
    SortCardList(mMinionCardList);
    SetCardEditType(BeforeExchangeEditType);
    // The deck's tab is selected again only if a deck is current.
    if (mCurrentChampDeck) _sTabMgr->SelectAccTab(mCurrentChampDeck->DeckIndex, true);
}
