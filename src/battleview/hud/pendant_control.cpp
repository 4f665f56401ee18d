/*
 * Plays the pendant's announcements as routines that move it, run a clip and then call back.
 * PlayAction picks sound, material, starting place and routine; a turn change chains several
 * moves, each starting from mfCurrLocalPosX, where the one before it ended. SetLocalPos keeps that
 * field in step with the object, so movement has to go through it. Initialize must run first,
 * because the turn changes start from the right edge it measures.
 */
#include "battleview/hud/pendant_control.h"

#include "frame/define.h"
#include "frame/sound/game_sound.h"
#include "frame/widgets/anchor_notch.h"
#include "platform/anim/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "tutorial/game_event_processor_hc.h"

REGISTER_COMPONENT(uPendantControl);

namespace {

constexpr float kAnnounceSpeed = 1.5f;

// The type is tested before mSoloMode, so a solo flag counts only while that kind of processor is
// running.
bool IsSoloChallenge() {
    const Ref<uGameEventProcessor> processor = sMGR_aEventHub::GameProcessor();
    return processor && processor->GetProcessorType() == E_PROCESSOR_TYPE::ePT_SFG_PILOT &&
           sGameEventProcessor_HC::mSoloMode;
}

// Follows a quarter of a sine wave: quick at first, slowing towards the target. With sfHalfPI as
// half of pi, going from 0 to 10 at progress 0.5 gives about 7.07, and progress 1 gives 10.
float EaseOut(float afStart, float afTarget, float afProgress) {
    return afStart + std::sin(afProgress * _DEFINE::sfHalfPI) * (afTarget - afStart);
}

}  // namespace

void uPendantControl::Initialize() {
    Object()->SetRotation(_CameraLook->Object()->Rotation());
    mfAnchorRight = GetAnchorRight();
    SetActive(false);
}

float uPendantControl::GetAnchorRight() const {
    // The notch is counted on both sides, which keeps the middle at zero. With size 5, a 2000 by
    // 1000 screen and a notch of 50, the edge is 5 * 2100 / 1000 = 10.5.
    const int width = 2 * UIAnchor_Notch::GetIPhoneNotch(Side::Right) + Screen::Width();
    return _CameraLook->orthographicSize * static_cast<float>(width) / static_cast<float>(Screen::Height());
}

void uPendantControl::PlayAction(E_PENDANT_ANI aePendantAni, Action aCallback) {
    using enum E_PENDANT_ANI;
    mePendantAniType = aePendantAni;
    switch (aePendantAni) {
        case ePA_PLAYER_FIRST: return AnnounceFirst(sstrYourFirstAniName, aCallback);
        case ePA_ENEMY_FIRST: return AnnounceFirst(sstrEnemyFirstAniName, aCallback);
        case ePA_MULLIGAN:
            ShowAt(0, _MatFirst);
            // Glides from the centre to the mulligan place, and calls back on arrival.
            StartRoutine(CoLocalMovePos(_fMulliganMoveTime, 0, _fMulliganOffsetX, 0, _fMulliganOffsetY, aCallback));
            return;
        case ePA_PLAYER_TURN:
            Debug::LogSFG("ePA_PLAYER_TURN");
            sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2008");
            ShowAt(TurnAnchor(), _MatTurn);
            // Holds still around the centre, as the freeze position is 0.
            StartRoutine(CoChangeTurn(sstrYourTurnAniName, _sChangeTurn_Player, 0, aCallback));
            return;
        case ePA_ENEMY_TURN:
            Debug::LogSFG("ePA_ENEMY_TURN");
            // Leaves before the sound and ShowAt, so the pendant stays as it was.
            if (IsSoloChallenge()) return Debug::LogSFG("skip - solo mode");
            sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2013");
            ShowAt(TurnAnchor(), _MatTurn);
            // Holds still around the right anchor instead, so the enemy's offsets are measured
            // from there.
            StartRoutine(CoChangeTurn(sstrEnemyTurnAniName, _sChangeTurn_Enemy, TurnAnchor(), aCallback));
            return;
        case ePA_NONE: return;
    }
}

void uPendantControl::ShowAt(float afLocalPosX, const MaterialPtr& aMaterial) {
    SetLocalPos(afLocalPosX, 0);
    SetActive(true);
    // The texture has to be borrowed before the swap below; afterwards the renderer's shared
    // material would be this very one.
    if (!aMaterial->MainTexture()) aMaterial->SetMainTexture(_RenderPendant->SharedMaterial()->MainTexture());
    _RenderPendant->SetSharedMaterial(aMaterial);
}

void uPendantControl::PlayClip(std::string_view astrAniName, float afSpeed) {
    _AniPendant->Stop();
    _AniPendant->SetClipSpeed(astrAniName, afSpeed);
    _AniPendant->Play(astrAniName);
}

void uPendantControl::AnnounceFirst(const char* astrAniName, Action aCallback) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2009");
    ShowAt(0, _MatFirst);
    PlayClip(astrAniName, kAnnounceSpeed);
    StartRoutine(CoAniEndCheck(astrAniName, kAnnounceSpeed, aCallback));
}

Routine uPendantControl::CoAniEndCheck(std::string astrAniName, float afSpeed, Action aCallback) {
    // A faster clip ends sooner: 3 seconds long at speed 1.5 takes 2.
    co_await Seconds(_AniPendant->Length(astrAniName) / afSpeed);
    aCallback();
}

// The name and the steps are taken by value, since the routine lives on after PlayAction has
// returned.
Routine uPendantControl::CoChangeTurn(std::string astrAniName, uChangeTurnValue aChangeTurnValue, float afFreezePosX,
                                      Action aCallback) {
    const uChangeTurnValue& steps = aChangeTurnValue;
    co_await CoLocalMovePosX(steps.mfTurnTime_Slider, mfCurrLocalPosX, afFreezePosX + steps.mfTurnOffset_Slider);
    PlayClip(astrAniName, 1);
    co_await CoLocalMovePosX(steps.mfTurnTime_Flip, mfCurrLocalPosX, afFreezePosX + steps.mfTurnOffset_Flip);
    // The full clip length is waited out after the flip move, not alongside it. With a flip move
    // of 0.3, a clip of 1 and a freeze of 0.5, the return starts 1.8 seconds after the clip.
    co_await Seconds(_AniPendant->Length(astrAniName));
    co_await Seconds(steps.mfTurnTime_Freeze);
    co_await CoLocalMovePosX(steps.mfTurnTime_Return, mfCurrLocalPosX, TurnAnchor(), aCallback);
}

Routine uPendantControl::CoLocalMovePos(float afMoveTime, float afStartPosX, float afTargetPosX, float afStartPosY,
                                        float afTargetPosY, Action aCallback) {
    // A move time of zero skips the loop, and with it the division, and lands on the target at
    // once.
    for (float elapsed = 0; elapsed < afMoveTime; elapsed += Time::Delta()) {
        const float progress = elapsed / afMoveTime;
        SetLocalPos(EaseOut(afStartPosX, afTargetPosX, progress), EaseOut(afStartPosY, afTargetPosY, progress));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of progress 1, so the exact target is set here.
    SetLocalPos(afTargetPosX, afTargetPosY);
    aCallback();
}

Routine uPendantControl::CoLocalMovePosX(float afMoveTime, float afStartPosX, float afTargetPosX, Action aCallback) {
    for (float elapsed = 0; elapsed < afMoveTime; elapsed += Time::Delta()) {
        SetLocalPosX(EaseOut(afStartPosX, afTargetPosX, elapsed / afMoveTime));
        co_await NextFrame();
    }
    SetLocalPosX(afTargetPosX);
    aCallback();
}

void uPendantControl::ShowFace(const std::string& astrFaceName) {
    // A name that matches no child hides all the faces.
    for (const Ref<SceneObject>& face : _TransFaces->Children()) face->SetActive(face->Name() == astrFaceName);
}

void uPendantControl::SetLocalPosX(float afLocalPosX) {
    SetLocalPos(afLocalPosX, Object()->LocalPosition().y);
}

void uPendantControl::SetLocalPos(float afLocalPosX, float afLocalPosY) {
    mfCurrLocalPosX = afLocalPosX;
    _DEFINE::SetLocalPosXY(Object(), afLocalPosX, afLocalPosY);
}
