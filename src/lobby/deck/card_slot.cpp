/*
 * Draws one card of the collection with the bar and marks that suit where it is shown. The setters
 * begin with ShowFace, which clears the slot before drawing, so a reused slot does not keep the
 * last card's bar. Ownership and copy count then choose what to switch on, with at most one of the
 * four bars showing. The used marks are set apart from this, through ShowUsedMark.
 */
#include "lobby/deck/card_slot.h"

#include "account/records/card_info.h"
#include "battleview/cards/card.h"
#include "frame/constants_battle.h"
#include "frame/define.h"
#include "frame/widgets/align_label.h"
#include "frame/widgets/dynamic_img_fraction.h"
#include "lobby/deck/card_growth.h"
#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"

REGISTER_COMPONENT(uCardSlot);

void uCardSlot::Init(bool abKeepCollider, bool abKeepPanel) {
    // The slot and the card inside it may both carry a collider, and either may be absent.
    // Removing just one would leave the slot touchable.
    for (const auto& collider : {GetComponent<Collider>(), _mCard->CardCollider()}) {
        if (collider && !abKeepCollider) collider->DestroyComponent();
    }
    if (const auto panel = _mCard->GetPanel(); panel && !abKeepPanel) panel->DestroyComponent();
}

void uCardSlot::Clear() {
    // The two used marks are not in this list. ShowUsedMark sets both of them on every call.
    for (const auto& mark : {_ObjNewCard, _ObjSourceMark, _ObjCreateMark, _ObjNoneMinionCardMark,
                             _ObjNoneRaceMinionCardMark, _ObjNoneSkillCardMark, _ObjNoneDailyCard})
        mark->SetActive(false);
    for (const auto& bar : {_SliderNomal, _SliderUpgrade, _SliderMax, _SliderCreate}) bar->SetActive(false);
    _mCard->Clear();
}

int uCardSlot::CardTID() const {
    const uCardTemplate* row = _mCard->CardTemplate();
    // A hidden slot still holds the card of an earlier page, so the root is checked as well.
    // Otherwise a blank slot would answer with that old TID.
    return row && _ObjRoot->IsActiveSelf() ? row->miTID : _DEFINE::siVoid_Value;
}

void uCardSlot::ShowFace(const uCardInfo& aCard) {
    Clear();
    _mCard->Initialize_Lobby(aCard);
}

void uCardSlot::SetEditCardSlot(const uCardInfo& aCard) {
    SetRewardCardSlot(aCard, aCard.TotalCardCount());
}

void uCardSlot::SetRewardCardSlot(const uCardInfo& aCard, int aiTotalCount) {
    ShowFace(aCard);
    // The given count matters for an owned card alone. One that is not owned shows its marks and
    // no bar.
    aCard.IsExist() ? ShowOwned(aCard, aiTotalCount) : ShowNotOwned(aCard);
}

void uCardSlot::SetDailyCardSlot(const uCardInfo& aCard) {
    ShowFace(aCard);
    aCard.IsExist() ? ShowOwned(aCard, aCard.TotalCardCount()) : _ObjNoneDailyCard->SetActive(true);
}

void uCardSlot::SetCraftCardSlot(const uCardInfo& aCard, const uCardInfo& aTarget) {
    ShowFace(aCard);
    const bool isTarget = aCard.ID == aTarget.ID;
    _ObjCreateMark->SetActive(isTarget);
    // The target is of its own grade and might have spare copies, so it is ruled out first and
    // does not get both marks.
    _ObjSourceMark->SetActive(!isTarget && IsCraftSource(aCard, aTarget));
    ShowUsedMark(false);

    const CardCopies copies(aCard);
    _SliderCreate->SetActive(true);
    _SliderCreate->SetValue(copies.Fraction());
    _LabelCreate->SetText(copies.Text());
}

void uCardSlot::SetEventCardCraftSlot(const uCardInfo& aCard, int& aiSpareCount) {
    ShowFace(aCard);
    // Hands the spare count back to the caller, as this view shows no bar for it.
    aiSpareCount = CardCopies(aCard).spare;
    _mCard->SetGrayEffect(!aCard.IsExist());
}

void uCardSlot::ShowOwned(const uCardInfo& aCard, int aiTotalCount) {
    _mCard->UnusableGray();
    // Skills have no copies to collect here, so they end with the plain face.
    if (aCard.CardTemplate->miCardType != E_CARD_TYPE::eCT_MINION) return;

    const CardCopies copies(aCard, aCard.Level(), aiTotalCount);
    // Tested before IsEnough, so a card at the highest level shows a bare count and not a
    // fraction. Below it, 9 spare of 8 takes the upgrade bar and 3 of 8 the normal one.
    if (copies.isMaxLevel) {
        _SliderMax->SetActive(true);
        _LabelMax->SetText(ToText(copies.spare));
    } else if (copies.IsEnough()) {
        _SliderUpgrade->SetActive(true);
        _DImgFrcition_Value_upgrade->SetFraction(copies.spare, copies.step);
    } else {
        _SliderNomal->SetActive(true);
        _SliderNomal->SetValue(copies.Fraction());
        _DImgFrcition_Value_normal->SetFraction(copies.spare, copies.step);
    }
}

void uCardSlot::ShowNotOwned(const uCardInfo& aCard) {
    // Clears a used mark left by the slot's previous card.
    ShowUsedMark(false);
    _mCard->ApplyGray();
    const uCardTemplate& row = *aCard.CardTemplate;
    if (row.miCardType == E_CARD_TYPE::eCT_MINION) {
        (row.miCardCategory != 0 ? _ObjNoneRaceMinionCardMark : _ObjNoneMinionCardMark)->SetActive(true);
    } else if (row.miCardType == E_CARD_TYPE::eCT_SKILL) {
        const CardPrice price = CardPrice::OfSkillUnlock();
        _ObjNoneSkillCardMark->SetActive(true);
        _LabelSkillPrice->SetText(ToText(price.amount));
        _LabelSkillPrice->SetTextColor(price.TextColor());
    }
}

void uCardSlot::ShowUsedMark(bool abUsed) {
    // A null row switches both marks off, which covers an unused card and an empty slot alike.
    // Otherwise category 0 takes one mark and any other category the second.
    const uCardTemplate* row = abUsed ? _mCard->CardTemplate() : nullptr;
    _ObjUsedCardMark->SetActive(row && row->miCardCategory == 0);
    _ObjUsedRaceCardMark->SetActive(row && row->miCardCategory != 0);
}
