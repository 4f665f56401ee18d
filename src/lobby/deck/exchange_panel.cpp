/*
 * Runs the craft panel: one card as target on the right, and one source card repeated on every
 * place on the left. Init builds the card widgets hidden, and the setters fill them. A target
 * should be set before a checked source, because the source's grade is compared with the target's.
 * Both setters end in the same price display, which decides whether the craft button is enabled.
 */
#include "lobby/deck/exchange_panel.h"

#include "account/records/card_info.h"
#include "battleview/cards/card.h"
#include "data/static_table.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/ui_util.h"
#include "lobby/deck/card_growth.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

namespace {

constexpr int kCardDepth = 60;

Ref<uCard> CreateHiddenCard(const Ref<SceneObject>& aParent, int aiDepth) {
    const Ref<uCard> card = CreateCard(aParent);
    // Without its collider the card is display only and takes no pointer hits.
    card->CardCollider()->DestroyComponent();
    card->SetPanelDepth(aiDepth);
    card->SetActive(false);
    return card;
}

void ShowCard(uCard& aCard, const uCardInfo& aCardInfo) {
    aCard.SetActive(true);
    aCard.Initialize_Lobby(aCardInfo);
}

}  // namespace

void ExchangePanel::Init() {
    if (!_ObjRoot) return;
    Close();
    int depth = kCardDepth;
    // Each left card gets its own depth, counting up from 60: three places give 60, 61 and 62.
    for (const auto& place : _TransLeftCard) _LeftCards.push_back(CreateHiddenCard(place, depth++));
    _RightCard = CreateHiddenCard(_TransResCard, kCardDepth);
}

void ExchangePanel::Open() {
    _ObjRoot->SetActive(true);
    CloseToolTip();
}

void ExchangePanel::SetToolTip(bool abShow) {
    bToggle = abShow;
    _ObjInfo->SetActive(abShow);
}

void ExchangePanel::SetExchangeTarget(int aiCardTID) {
    const CardPtr card = FindCardInfo(aiCardTID);
    const uCardCraftTemplate* row = card ? CraftRowOf(*card) : nullptr;
    // A card that is unknown or has no craft row leaves the panel and the stored target as they
    // were.
    if (!row) return;
    ShowCard(*_RightCard, *card);
    // Passing false keeps the craft button off until a source is set.
    ShowPrice(CardPrice::OfCraft(*row), false);

    const CardCopies copies(*card);
    _ProgressTargetCard->SetValue(copies.Fraction());
    _LabelTargetCardCount->SetText(copies.Text());
    _LabelSourceCardCount->SetText(LocalText("deck_cardcraft_select_03", 0, row->mi_card_cnt));
    _TargetCardTID = aiCardTID;
    _TargetCardInfo = card;
}

void ExchangePanel::SetExchangeSource(int aiCardTID, bool abCheck) {
    const CardPtr card = FindCardInfo(aiCardTID);
    const uCardCraftTemplate* row = card ? CraftRowOf(*card) : nullptr;
    if (!row) return;
    const int spare = CardCopies(*card).spare;
    // Being short refuses the card only when abCheck is set. Unchecked, a card with 7 spare copies
    // of 10 needed is still shown, with the label text for too few.
    const bool isShort = spare < row->mi_card_cnt;
    if (abCheck && card->CardTemplate->miCardGrade != _TargetCardInfo->CardTemplate->miCardGrade)
        return sMGRSystem::Instance()->ShowAlretMessage(LocalText("deck_cardcraft_message_04"));
    if (abCheck && isShort)
        return sMGRSystem::Instance()->ShowAlretMessage(LocalText("deck_cardcraft_message_03", row->mi_card_cnt));

    ShowPrice(CardPrice::OfCraft(*row), true);
    for (const auto& widget : _LeftCards) ShowCard(*widget, *card);
    _LabelSourceCardCount->SetText(
        LocalText(isShort ? "deck_cardcraft_select_04" : "deck_cardcraft_select_05", spare, row->mi_card_cnt));
    _SourceCardTID = aiCardTID;
}

// Without a source the button is off and the price has the disabled colour. With a source but too
// little money it is off and the price has the need-cost colour. Only a source and enough money
// turn it on.
void ExchangePanel::ShowPrice(const CardPrice& aPrice, bool abHasSource) {
    const bool affordable = aPrice.IsAffordable();
    _EnableBtn->SetActive(abHasSource && affordable);
    _DisableBtn->SetActive(!abHasSource || !affordable);
    aPrice.ShowOn(*_EnableIconLabel);
    aPrice.ShowOn(*_DisableIconLabel, abHasSource && !affordable ? uUIUtil::_ColorNeedCost : uUIUtil::_ColorDisable);
}

void ExchangePanel::ClearExchangeSource() {
    for (const auto& widget : _LeftCards) {
        widget->Clear();
        widget->SetActive(false);
    }
    _SourceCardTID = _DEFINE::siVoid_Value;
}
