/*
 * Runs a model's actions from a table: PlayAction picks an entry and starts its animation, and
 * ActoinUpdate fires the entry's events as the animator reaches them. The playing entry is held as
 * an index, with its callback, next event and pass count beside it, and ActionEnd clears or
 * rewinds these. Event times come from the animator's state; the elapsed time passed in goes to
 * the material update alone. Initiailize has to come first, since it finds the animator and the
 * renderers that the rest works on.
 */
#include "battleview/actors/model_control.h"

#include "battleview/board/world_manager.h"
#include "frame/define.h"
#include "frame/log/debug.h"
#include "frame/sound/game_sound.h"
#include "platform/anim/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uModelControl);

void uModelControl::Initiailize(const Ref<SceneObject>& aTransParent, const Ref<uActorControl>& aActorControl) {
    SetParent(aTransParent);
    if (!mAnimator) mAnimator = GetComponent<Animator>();
    // A list that is already filled is kept, so a model that comes back from its pool doesn't
    // gather its meshes twice.
    if (_RendererList.empty()) {
        for (const auto& mesh : Object()->GetComponentsInChildren<MeshRenderer>(Search::WithInactive))
            _RendererList.emplace_back(mesh);
    }
    mActorControl = aActorControl;
    // It may have gone to its pool in the middle of an action or a hit-stop.
    mPlayActionEventClass.reset();
    mCallback = nullptr;
    // These three need the animator and the renderer list found above. The duration of 0 makes the
    // default look the one to return to, and the shader time of 0 stops a dissolve that was still
    // running.
    Resume();
    ReApplyShader();
    SetMaterial(E_MATERIAL_TYPE::eMT_DEFAULT, 0, 0);
}

void uModelControl::PreLoading_ActionXml() const {
    for (const auto& name : _sActionEventXml.strModelEffectList) sMGRWorld::Instance()->PreLoadingEffect(name);
    for (const auto& action : _sActionEventXml.actionEventClassList) PreLoading_ActionXmlEvent(action._ActionEventList);
}

void uModelControl::PreLoading_ActionXmlEvent(const std::vector<uActionEvent>& aActionEventList) {
    using enum E_ACTION_EVENT;
    for (const auto& event : aActionEventList) {
        if (event._StrArray.empty()) continue;
        const std::string& name = event._StrArray[0];
        switch (event._EventType) {
            case eAE_EFFECT:
            case eAE_PET_EFFECT:
            case eAE_PET_EFFECT_FLYING: sMGRWorld::Instance()->PreLoadingEffect(name); break;
            case eAE_SOUND: sMGRGameSound::Instance()->PreLoading_InGameAudio(name, E_SOUNDTYPE::eST_EFFECT); break;
            case eAE_VOICE: sMGRGameSound::Instance()->PreLoading_InGameAudio(name, E_SOUNDTYPE::eST_VOICE); break;
            default: break;
        }
    }
}

Ref<SceneObject> uModelControl::GetDummy(E_DUMMY_TYPE aDummyType) const {
    const int index = ToInt(aDummyType);
    // The int overload casts whatever number it is given, so the range is checked before the array
    // is read.
    if (_DEFINE::Verify::InArray(index, ToInt(E_DUMMY_TYPE::eDT_MAX)) && _DummyTransArray[index])
        return _DummyTransArray[index];
    Debug::LogWarning(Name() + " / Dummy Error / " + EnumName(aDummyType));
    return {};
}

const uActionEventClass* uModelControl::PlayingAction() const {
    // The index is checked against the table's present size on each call. The pointer is good just
    // until the table changes, so fetch it anew instead of storing it.
    const auto& actions = _sActionEventXml.actionEventClassList;
    return mPlayActionEventClass && *mPlayActionEventClass < actions.size() ? &actions[*mPlayActionEventClass]
                                                                            : nullptr;
}

void uModelControl::PlayAction(E_ANI_TYPE aAniType, const Action& aCallback, float afSpeed, bool abIsLoop) {
    const auto& actions = _sActionEventXml.actionEventClassList;
    const auto action = std::ranges::find(actions, aAniType, &uActionEventClass::_AniType);
    // Cleared before the early return: a request that can't be played still ends the current
    // action, whose own callback is then not run. Where several entries share a type, the first
    // one is taken.
    mPlayActionEventClass.reset();
    if (action == actions.end() || action->_strAniName.empty() || !mAnimator) return aCallback();

    mPlayActionEventClass = action - actions.begin();
    mCallback = aCallback;
    mfSpeed = afSpeed;
    mIsLoop = abIsLoop;
    if (Object()->IsActiveSelf()) {
        action->_bCrossFade ? mAnimator->CrossFadeNormalized(action->_strAniName, _DEFINE::sfCrossFadeTime)
                            : mAnimator->Play(action->_strAniName, 0);
    }
    // While frozen, the speed is merely stored in mfSpeed, and Resume hands it to the animator.
    if (!mIsFreeze) mAnimator->SetSpeed(mfSpeed);
    mfActionStartTime = 0;
    miEventIndex = 0;
}

void uModelControl::PlayReset() {
    if (mAnimator) mAnimator->Play("RESET", 0);
}

void uModelControl::Pause() {
    mIsFreeze = true;
    if (mAnimator) mAnimator->SetSpeed(0);
}

void uModelControl::Resume() {
    mIsFreeze = false;
    if (mAnimator) mAnimator->SetSpeed(mfSpeed);
}

bool uModelControl::IsPause() const {
    // Reads the animator and not mIsFreeze, so an action played at speed 0 counts as paused too.
    return mAnimator && mAnimator->Speed() == 0;
}

void uModelControl::ActoinUpdate(float afUpdateTime) {
    if (mIsFreeze) return;
    const uActionEventClass* action = PlayingAction();
    if (action && Object()->IsActiveSelf() && FireDueEvents(*action)) ActionEnd();
    MaterialUpdate(afUpdateTime);
}

bool uModelControl::FireDueEvents(const uActionEventClass& aAction) {
    const AnimatorStateInfo state = _DEFINE::GetAnimatorStateInfo(mAnimator, aAction._strAniName);
    // A state that the animator lacks, or has dropped, would be waited for forever.
    if (!state.IsName(aAction._strAniName)) return true;
    // normalizedTime counts passes, so the finished ones are taken off first. With a length of 2
    // s, a normalizedTime of 1.25 and one finished pass, this gives 0.5 s.
    const float seconds = (state.normalizedTime - mfActionStartTime) * state.length;
    const auto& events = aAction._ActionEventList;
    while (miEventIndex < events.size() && events[miEventIndex].EventUpdate(mActorControl, seconds)) ++miEventIndex;
    // The pass is over as soon as its last event has fired, even if the animation has time left.
    // For a loop, the seconds then stay below 0 until the animator reaches the next pass.
    return miEventIndex >= events.size() || seconds > state.length;
}

void uModelControl::ActionEnd() {
    if (mIsLoop) {
        mfActionStartTime += 1;
    } else {
        mPlayActionEventClass.reset();
        mfActionStartTime = 0;
    }
    miEventIndex = 0;
    // The state is settled and the member emptied before the call, so a callback may start the
    // next action with PlayAction without having it wiped here.
    std::exchange(mCallback, {})();
}
