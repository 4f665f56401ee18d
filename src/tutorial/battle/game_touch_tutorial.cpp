/*
 * Turns touches in a scripted battle into card uses and target choices, and plays guidance to
 * match. Picking a card points at what to do with it; releasing it either sends it back, when the
 * script refuses it at this step, or uses it and may then offer cell buttons. Clicking a cell on
 * offer selects the target and ends the guidance. What answers a card depends on the matching type
 * and on the step kept by sMGRTutorial_InGame, both read afresh at each check.
 */
#include "tutorial/battle/game_touch_tutorial.h"

#include "account/player_manager.h"
#include "battle/event_manager.h"
#include "battle/model/game_manager.h"
#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card.h"
#include "battleview/hud/game_ui_manager.h"
#include "data/tables/card_tables.h"
#include "frame/constants_battle.h"
#include "platform/scene/registry.h"
#include "tutorial/tutorial_in_game.h"
#include "tutorial/tutorial_manager.h"

REGISTER_COMPONENT(sMGRGameTouch_Tutorial);

using enum E_MATCHING_TYPE;

namespace {

/// The use of one card at one step of a script, and the guidance that answers it.
struct Cue {
    E_MATCHING_TYPE mode;
    int step, cardTid, group;

    bool Answers(int usedTid) const;
};

// In the first tutorial, for example, using card 20090010 at step 4 plays group 6. The same card
// at another step finds no entry and gets no guidance.
constexpr Cue kTargetCues[] = {
    {eMT_TUTORIAL_1, 4, 20090010, 6}, {eMT_TUTORIAL_1, 10, 10901010, 11}, {eMT_TUTORIAL_1, 23, 10901020, 19},
    {eMT_TUTORIAL_2, 8, 20090040, 4}, {eMT_TUTORIAL_2, 14, 20090010, 7},  {eMT_TUTORIAL_2, 23, 20090020, 12},
};
constexpr Cue kRefusal{eMT_TUTORIAL_1, 17, 10901020, 98};

/// The group for the last card of the hand. Each place further left adds one.
constexpr int kPickedMinionGroup = 80, kPickedSkillGroup = 85;
constexpr Vector2 kToolTipOffset{-550, 360};
constexpr float kRefusedReturnSeconds = 0.5f;

E_MATCHING_TYPE Mode() {
    return sMGRPlayer::Instance()->GetInGameSceneValue().meMatchingType;
}

Ref<sMGRTutorial> Guide() {
    return sMGRTutorial::Instance();
}

bool Cue::Answers(int usedTid) const {
    return mode == Mode() && step == sMGRTutorial_InGame::Instance()->GetTutorialStep() && cardTid == usedTid;
}

}  // namespace

void sMGRGameTouch_Tutorial::TouchUpdate_Card() {
    if (!MayTouchCards() || Guide()->IsLockCamera() || sMGREvent::Instance()->GetEventCount() > 0) return;
    if (IsPickPulled()) Guide()->CompleteOneShot();
    TrackCards();
    const Ref<uCard> card = TakeReleasedCard();
    if (!card) return;

    // The use may give the card back to its pool.
    const int tid = card->CardTemplate() ? card->CardTemplate()->miTID : -1;
    // The refusal is tested before UseCard, so a refused card goes back without having been used.
    // A card without a template has -1 here, which matches no cue.
    if (kRefusal.Answers(tid)) {
        Guide()->PlayOneShot(kRefusal.group);
        return card->PivotActionReturn(kRefusedReturnSeconds);
    }
    UseCard(card);
    SetTutorialTouch(tid);
}

void sMGRGameTouch_Tutorial::SetPickCard(const Ref<uCard>& aCard) {
    // Picking the same card again must not restart its guidance.
    if (aCard == mPickCard) return;
    // Here mPickCard is still the former pick, whose guidance has to end. After FocusCard it is
    // tested again, for the new one.
    if (mPickCard) Guide()->CompleteOneShot();
    FocusCard(aCard, kToolTipOffset);
    if (mPickCard) PointAtPickedCard();
}

void sMGRGameTouch_Tutorial::PointAtPickedCard() const {
    const Ref<uChampion> owner = mMGRGame->GetChampion(mPickCard->UserID());
    if (!owner) return;
    // With five cards, the last has index 4 and gives 0, while index 2 gives 5 - 1 - 2 = 2: group
    // 82 for a minion, 87 for a skill. Minions have the five groups 80 to 84 before those of
    // skills begin.
    const int fromRight = owner->CardCount() - 1 - owner->GetIndexToCard(mPickCard);
    const int kind = mPickCard->CardTemplate()->miCardType;
    if (E_CARD_TYPE::CheckSkill(kind)) Guide()->PlayOneShot(kPickedSkillGroup + fromRight);
    if (E_CARD_TYPE::CheckMinion(kind)) Guide()->PlayOneShot(kPickedMinionGroup + fromRight);
}

void sMGRGameTouch_Tutorial::SetTutorialTouch(int aiCardTID) {
    const auto cue = std::ranges::find_if(kTargetCues, [&](const Cue& each) { return each.Answers(aiCardTID); });
    if (cue == std::end(kTargetCues)) return;
    _ObjCellButtons->SetActive(true);
    Guide()->PlayOneShot(cue->group);
}

void sMGRGameTouch_Tutorial::OnClick_Cell(int aiCellID) {
    // With -1 in both, neither a skill nor a summon waits for a target.
    if (miSkillCardCID == -1 && miSummonCardCID == -1) return;
    const Ref<iTouchObject> cell = sMGRWorld::Instance()->GetCell(aiCellID);
    // Leaving here keeps the buttons and the guidance up, so the player can try another cell.
    if (!IsOnOffer(cell)) return;
    SelectTarget(cell);
    Guide()->TutorialUI()->PopGreat_CursorPos();
    _ObjCellButtons->SetActive(false);
    Guide()->CompleteOneShot();
}

void sMGRGameTouch_Tutorial::TouchUpdate_MinionInfo() {
    if (Guide()->IsPlaying()) return;
    TrackBoard(sMGRGameUI::kShopFlags, sMGRGameUI::kShopFlags | sMGRGameUI::kBeforeMatchFlags | E_UI_FLAG::eUF_EMOTION);
}

void sMGRGameTouch_Tutorial::TouchUpdate_Object() {
    // Two tests, because the result can be empty or can hold a null object. Neither selects
    // anything.
    if (const auto tapped = TrackChoice(); tapped && *tapped) SelectTarget(*tapped);
}

stErrorMsgPack sMGRGameTouch_Tutorial::CheckSkillTarget(int aiUserID, int aiCardCID, int aiSkillTID) {
    stErrorMsgPack result = sMGRGameTouch::CheckSkillTarget(aiUserID, aiCardCID, aiSkillTID);
    // An error from the base class stands as it is. The extra check, on a card whose `ia` is 0,
    // applies in the second tutorial only.
    if (result.IsError() || Mode() != eMT_TUTORIAL_2) return result;
    const Ref<uChampion> user = mMGRGame->GetChampion(aiUserID);
    const Ref<uCard> card = user ? user->GetCardToCID(aiCardCID) : nullptr;
    if (card && card->CardStatus() && card->CardStatus()->ia == 0) result.mErrorMsgType = E_ERROR_MSG::eEM_TUTORIAL;
    return result;
}
