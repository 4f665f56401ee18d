/*
 * Runs the choice of opening-hand cards to exchange. Showing the choosing view hooks a click
 * callback onto the hand cards; each click toggles a card ID in mSelectCardCIDList, redraws the
 * marks and reports the whole list. Confirming sends that list, stops the countdown and then
 * unhooks the cards. The waiting view shares the labels but hooks nothing. The hand is fetched
 * anew from the UI controller each time, by miUserID after the view is shown.
 */
#include "battleview/hud/mulligan_ui.h"

#include "account/ui_controller.h"
#include "battle/model/champion.h"
#include "battleview/cards/card.h"
#include "frame/sound/game_sound.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uMulliganUI);

void uMulliganUI::ShowView(int aiUserID, bool abIsFirst, bool abChoosing) {
    miUserID = aiUserID;
    _ObjChangeLabel->SetActive(abChoosing);
    _ObjWaitLabel->SetActive(!abChoosing);
    _ObjMulliganButton->SetActive(abChoosing);
    _ObjSecondMana->SetActive(!abIsFirst);
}

void uMulliganUI::SetMulliganUI(int aiUserID, bool abIsFirst) {
    ShowView(aiUserID, abIsFirst, true);
    const Ref<uChampion> champion = sMGRUIController::Instance()->GetChampion(aiUserID);
    if (!champion) return;
    for (const Ref<uCard>& card : champion->GetHandCardList()) {
        if (!card) continue;
        card->SetCardEnable_Mulligan(true);
        card->SetCallbackClick({this, &uMulliganUI::Callback_MulliganCard});
    }
}

void uMulliganUI::SetMulliganWaitUI(int aiUserID, bool abIsFirst) {
    ShowView(aiUserID, abIsFirst, false);
}

void uMulliganUI::Callback_MulliganCard(Ref<uCard> aCard) {
    if (!aCard) return;
    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2002");
    // Toggles by card ID: erase returns how many entries it removed, so 0 means the card was
    // unmarked and is now added. With {4, 7}, a click on 7 leaves {4}, and a second click gives
    // {4, 7} again.
    if (std::erase(mSelectCardCIDList, aCard->CID()) == 0) mSelectCardCIDList.push_back(aCard->CID());

    const Ref<uChampion> champion = sMGRUIController::Instance()->GetChampion(miUserID);
    if (!champion) return;
    ShowMarks(champion->GetHandCardList());
    sMGRUIController::Instance()->PickMulligan(mSelectCardCIDList);
}

void uMulliganUI::ShowMarks(const std::vector<Ref<uCard>>& aHand) {
    // Walks the marks, not the cards, so that marks past the end of a shorter hand are switched
    // off too.
    for (size_t i = 0; i < _ObjSelects.size(); ++i) {
        const Ref<uCard> card = i < aHand.size() ? aHand[i] : nullptr;
        const bool marked = card && std::ranges::count(mSelectCardCIDList, card->CID()) > 0;
        _ObjSelects[i]->SetActive(marked);
        if (!card) continue;
        card->SetCardEnable_Mulligan(!marked);
        card->SetGrayEffect(marked);
        _ObjSelects[i]->SetPosition(card->Object()->Position());
    }
}

void uMulliganUI::OnClick_Mulligan() {
    // Must come before RemoveCardSelect, which empties the list being sent.
    sMGRUIController::Instance()->ConfirmMulligan(mSelectCardCIDList);
    StopRemainTime();
    RemoveCardSelect(miUserID);
}

void uMulliganUI::RemoveCardSelect(int /*aiUserID*/) {
    _ObjMulliganButton->SetActive(false);
    const Ref<uChampion> champion = sMGRUIController::Instance()->GetChampion(miUserID);
    if (!champion) return;
    for (const Ref<uCard>& card : champion->GetHandCardList()) {
        if (!card) continue;
        card->SetCardEnable_Mulligan(false);
        card->SetGrayEffect(false);
        card->SetCallbackClick({});
    }
    for (const auto& mark : _ObjSelects) mark->SetActive(false);
    // The exchange leaves the member empty before the first card is given back, while the loop
    // runs over the old IDs.
    for (const int cid : std::exchange(mSelectCardCIDList, {})) champion->EmptyHandCard(cid);
}

void uMulliganUI::SetRemainTime(float afSeconds) {
    mCoRemainTime.Stop();
    mCoRemainTime = StartRoutine(CoRemainTime(afSeconds));
}

void uMulliganUI::StopRemainTime() {
    mCoRemainTime.Stop();
    _ObjRemain->SetActive(false);
}

Routine uMulliganUI::CoRemainTime(float afSeconds) {
    _ObjRemain->SetActive(true);
    while (afSeconds > 0) {
        afSeconds -= Time::RealDelta();
        // The cast drops the fraction, so 3.9 seconds left reads 3. The max keeps a long last
        // frame from showing a negative number.
        _LabelRemainTime->SetText(std::to_string(std::max(static_cast<int>(afSeconds), 0)));
        co_await NextFrame();
    }
    _ObjRemain->SetActive(false);
}
