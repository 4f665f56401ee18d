/*
 * Fills, turns and highlights one card from a box. SetRewardCard prepares the front and stores the
 * grade, which later selects the opening clip in Turn and, for a legend, a sound and a camera
 * shake. The opened and focused flags decide which clips OnFocus may play, and enabling the card
 * clears both. Each call of OpenCard ends by asking the box manager to check whether all cards are
 * open.
 */
#include "shop/rewards/taken_card.h"

#include "account/records/card_info.h"
#include "data/tables/card_tables.h"
#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/sprite.h"
#include "shop/rewards/box_open.h"
#include "shop/rewards/random_reward_slot.h"

REGISTER_COMPONENT(uTakenCard);
REGISTER_COMPONENT(uAnimatorCard);

namespace {

using Grade = uRandomRewardSlot::E_UI_CARD_GRADE;

constexpr float kUnfocusSeconds = 0.5f;

}  // namespace

void uTakenCard::OnCreate() {
    for (const auto& effect : _mGradeParticles) effect->SetActive(false);
}

void uTakenCard::OnEnable() {
    mbOpened = mbFocus = false;
    _animatorTakenCard->Play("aniNcAppear");
}

void uTakenCard::Init() {
    _RrewardCard->Init();
    // After Init, so that the card slot created there is moved to the layer too.
    _RrewardCard->Object()->SetLayerWithChildren(Layers::Index("UI_DynamicVisual"));
    mbOpened = mbFocus = false;
}

void uTakenCard::SetCardBack(std::string_view aSpriteName) {
    _SpriteCardBack->SetSpriteName(aSpriteName);
}

bool uTakenCard::SetRewardCard(const ProductContent& aResult) {
    // A currency has no grade and takes the normal effect. It then leaves through the type test
    // below with false, as it is no new card.
    if (_RrewardCard->ShowCurrency(aResult)) SetGradeEffect(ToInt(Grade::e_NORMAL));
    if (aResult.added_type != E_POCKET_CONTENT_TYPE::e_CARD) return false;

    const auto card = _RrewardCard->ShowCard(aResult);
    if (!card) {
        Debug::Log(Format("## Error (SetRewardCard) :Cannot found Cardinfo : {0}", aResult.added_tid));
        return false;
    }
    SetGradeEffect(card->CardTemplate->miCardGrade - E_CARD_GRADE::e_NORMAL);
    // The same test that sets the face's new mark, so the two agree.
    return aResult.added_count == aResult.total_count;
}

void uTakenCard::SetGradeEffect(int aGradeIndex) {
    // An index without an effect falls back to 0. This also governs the opening: with only three
    // effects, a legend (3) is stored as 0 and opens with the plain clip.
    mCardGrade = aGradeIndex >= 0 && aGradeIndex < std::ssize(_mGradeParticles) ? aGradeIndex : 0;
    for (int i = 0; i < std::ssize(_mGradeParticles); ++i) _mGradeParticles[i]->SetActive(i == mCardGrade);
}

void uTakenCard::OpenCard() {
    // A second tap does not replay the turn, but the check below still runs.
    if (!mbOpened) Turn();
    sMGRBoxOpen::Instance()->CheckAllOpen();
}

void uTakenCard::Turn() {
    if (mCardGrade == ToInt(Grade::e_LEGEND)) {
        _animatorTakenCard->Play("aniNcOpenLegend");
        sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3018");
        sMGRBoxOpen::Instance()->ShakeCam(sMGRBoxOpen::kLegendShake);
    } else {
        _animatorTakenCard->Play(mCardGrade == ToInt(Grade::e_HERO) ? "aniNcOpenHero" : "aniNcOpen");
    }
    _animatorTakenCard->Evaluate();
    mbOpened = true;
}

void uTakenCard::OnFocus(bool bOn) {
    // Repeated calls with the same value stop here, so the sound and the clip start only on a
    // change.
    if (bOn == mbFocus) return;
    // An opened card takes focus changes only in its opened idle state, so a hover cannot cut the
    // opening clip short.
    if (mbOpened && !_animatorTakenCard->CurrentState().IsName("aniNcOpenedIdle")) return;
    mbFocus = bOn;
    if (!bOn) return _animatorTakenCard->CrossFade(mbOpened ? "aniNcOpenedIdle" : "aniNcIdle", kUnfocusSeconds);
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3017");
    _animatorTakenCard->Play(mbOpened ? "aniNcOpenHover" : "aniNcHover");
}

void uAnimatorCard::AniEventOpenCard() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3001");
}

void uAnimatorCard::AniEventOpenCardHero() {
    // Twice at once is louder.
    AniEventOpenCard();
    AniEventOpenCard();
}
