/*
 * Keeps one champion's panel in step with the battle. Initialize must run first, since it stores
 * the user and the resting place that the health shake returns to; after that RefreshStatus pushes
 * new numbers and starts a shake when health drops. The press handlers look the champion up by
 * that user and do nothing before the match has started. Emotes pass through a routine that waits,
 * shows the bubble, hides it and then gives the emote button back, so the button's state is shared
 * between the click handlers and that routine.
 */
#include "battleview/hud/champ_ui.h"

#include "account/player_manager.h"
#include "battle/model/game_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/panels/equip_info_ui.h"
#include "data/static_table.h"
#include "frame/sound/game_sound.h"
#include "frame/widgets/ui_util.h"
#include "platform/anim/widget_tween.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uChampUI);

namespace {

// The health bar's thumb shows only above this fraction: 21 of 100 shows it, 20 of 100 hides it.
constexpr float kThumbFraction = 0.2f;
constexpr float kBubblePadding = 105, kBubbleSeconds = 2, kEmotePauseSeconds = 1;

bool HasMatchStarted() {
    return !sMGRGame::Instance()->UI()->CheckUIFlag(sMGRGameUI::kBeforeMatchFlags);
}

}  // namespace

void uChampUI::Initialize(int aiUserID, int aiChampSkinTID, const uActorStatus& aActorStatus, bool abIsPlayer) {
    miUserID = aiUserID;
    miChampSkinTID = aiChampSkinTID;
    mbIsPlayer = abIsPlayer;
    // Must be read before RefreshStatus, which may start a shake that moves this object around the
    // stored position.
    mHpShakeOriginPos = _TransHpShake->LocalPosition();

    const auto* skin = FindRow<uSkinTemplate>(miChampSkinTID);
    _SpriteChamp->SetSpriteName(skin ? skin->ms_image_small : "");
    _ObjEmotionButton->SetActive(abIsPlayer);
    // In tutorial matching the numbers stay unset here until RefreshStatus is called from
    // elsewhere.
    if (!sMGRPlayer::Instance()->GetInGameSceneValue().IsTutorialMatching()) RefreshStatus(aActorStatus);
}

void uChampUI::RefreshStatus(const uActorStatus& aActorStatus) {
    const uActorStatus& status = aActorStatus;
    // The casts avoid integer division, so 15 of 30 gives 0.5 and not 0. A maximum of zero gives
    // an empty bar instead of a division by zero.
    const float health = status.max_hp > 0 ? static_cast<float>(status.hp) / static_cast<float>(status.max_hp) : 0;
    _ProgressBarHp->SetValue(health);
    _ObjHpBarThumb->SetActive(health > kThumbFraction);
    // Has to precede the helper calls below, which are handed the previous value. As that starts
    // at -1, the first refresh does not shake for a health of zero or more.
    if (status.hp < miBeforeHp) SetHpShake();

    _DEFINE::NumberValueColor(_LabelHp, status.hp_color, status.hp, miBeforeHp);
    _DEFINE::NumberValueColor(_LabelAttack, status.a_power_color, status.a_power, miBeforeAPower);
    _DEFINE::NumberValueColor(_LabelSpell, status.m_power_color, status.m_power, miBeforeMPower);
    _DEFINE::NumberValueColor(_LabelDefence, status.armor_color, status.armor, miBeforeArmor);
    _DEFINE::NumberValueChange(_LabelGold, status.gold, miBeforeGold);
    _DEFINE::NumberValueChange(_LabelMana, status.mp, miBeforeMp);
    _DEFINE::NumberValueColor(_LabelMaxMana, status.mp_color, status.max_mp, miBeforeMaxMp);
}

void uChampUI::SetName(const std::string& aName) {
    _ChampName->SetText(aName);
}

void uChampUI::SetLeftMaxMana(int aiCurrMana, int aiMaxMana) {
    // Both widgets are optional, so a panel without the tooltip skips this. With 3 of 10 mana the
    // text is 7.
    if (_ObjManaInfo && _LabelLeftMana) _LabelLeftMana->SetText(std::to_string(aiMaxMana - aiCurrMana));
}

void uChampUI::SetHpShake() {
    // Two shakes at once would both write the same position.
    mCoHpShake.Stop();
    // An offline challenge hides the opponent's panel.
    if (Object()->IsActiveInHierarchy()) mCoHpShake = StartRoutine(CoHpShake());
}

// A fading sine wave. Strength falls from 1 to 0 and scales both the swing and the speed, which is
// why the phase is summed frame by frame and not computed from the time. With the default 0.5 s
// and power 10, the swing at 0.25 s is at most 5. A shake time of zero skips the loop, and with it
// the division.
Routine uChampUI::CoHpShake() {
    for (float played = 0, phase = 0; played < _fHpShakeTime;) {
        played = std::min(played + Time::Delta(), _fHpShakeTime);
        const float strength = 1 - played / _fHpShakeTime;
        phase += Time::Delta() * strength * _fHpShakeSpeed * std::numbers::pi_v<float>;
        _TransHpShake->SetLocalPosition(mHpShakeOriginPos + _HpShakeDir * std::sin(phase) * strength * _fHpShakePower);
        co_await NextFrame();
    }
    _TransHpShake->SetLocalPosition(mHpShakeOriginPos);
}

void uChampUI::OnPress_Champ() {
    if (!HasMatchStarted()) return;
    const Ref<sMGRGame> game = sMGRGame::Instance();
    const Ref<uChampion> champion = game->GetChampion(miUserID);
    if (!champion) return;
    game->UI()->GetEquipInfoUI()->Open(miUserID, game->CheckPlayer(miUserID), _TransEquipInfo->Position(),
                                       champion->NickName(), *champion->ActorStatus());
}

void uChampUI::OnRelease_Champ() {
    if (HasMatchStarted()) sMGRGame::Instance()->UI()->GetEquipInfoUI()->Close();
}

void uChampUI::OnPress_Mana() {
    if (HasMatchStarted() && _ObjManaInfo) _ObjManaInfo->SetActive(true);
}

void uChampUI::OnRelease_Mana() {
    if (HasMatchStarted() && _ObjManaInfo) _ObjManaInfo->SetActive(false);
}

void uChampUI::OnClick_Emotion() {
    if (!HasMatchStarted()) return;
    _ObjEmotionButton->SetActive(false);
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    // The button hidden above comes back through this callback if the player cancels. If an emote
    // is sent instead, CoEmotionUpdate restores it.
    sMGRGame::Instance()->UI()->SetEmotionUI({this, &uChampUI::OnClick_EmotionCancel});
}

void uChampUI::SetEmotion(int aiEmotionID, float aDelay_d) {
    if (!Object()->IsActiveInHierarchy()) return;
    // A bubble waits at least one frame before it shows, so the one asked for earlier in this frame has not shown.
    if (mLastAsked.miFrame == Time::Frame() && mLastAsked.mfDelay == aDelay_d) mLastAsked.mRoutine.Stop();
    // Two calls in one frame with delay 0 leave only the second running; with delays 0 and 2 both
    // run.
    mLastAsked = {StartRoutine(CoEmotionUpdate(aiEmotionID, aDelay_d)), Time::Frame(), aDelay_d};
}

// With no delay, the bubble is up for two seconds and the button returns after three. It returns
// only on the player's own panel.
Routine uChampUI::CoEmotionUpdate(int aiEmotionID, float aDelay) {
    co_await Seconds(aDelay);
    _ObjEmotionButton->SetActive(false);
    ShowBubble(aiEmotionID);
    co_await Seconds(kBubbleSeconds);
    _ObjEmotion->SetActive(false);
    co_await Seconds(kEmotePauseSeconds);
    _ObjEmotionButton->SetActive(mbIsPlayer);
}

void uChampUI::ShowBubble(int aiEmotionID) {
    const Ref<uChampion> champion = sMGRGame::Instance()->GetChampion(miUserID);
    const uChampTemplate* row = champion ? champion->ChampTemplate() : nullptr;
    const std::string suffix = uUIUtil::GetEmotionSuffix(aiEmotionID);
    if (row && !suffix.empty()) {
        // D3 pads the champion's number to three digits, so 7 becomes 007. Without a champion row
        // or a suffix the voice is skipped, but the bubble still appears.
        sMGRGameSound::Instance()->PlayEffSnd(Format("Champ_{0:D3}_00_{1}_V", row->miTID, suffix), 1,
                                              E_SOUNDTYPE::eST_VOICE);
    }

    _ObjEmotion->SetActive(true);
    _labelEmotion->SetText(row ? uUIUtil::GetEmotionText(row->mstrName, aiEmotionID).value_or("") : "");
    // Measured after the text is set, as the background follows its width: a text 140.7 wide gives
    // 140 + 105 = 245.
    _SpriteEmotionBG->SetWidth(std::trunc(_labelEmotion->PrintedSize().x) + kBubblePadding);
    _TweenScaleEmotion->Restart();
}
