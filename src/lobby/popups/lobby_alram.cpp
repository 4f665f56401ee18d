/*
 * Plays the banner in, and out again after _mShowTime seconds or on a tap.
 */
#include "lobby/popups/lobby_alram.h"

#include "platform/anim/animator.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uLobbyAlram);

void uLobbyAlram::ShowAlram() {
    SetActive(true);
    _mAnimator->Play("Show");
    _coroutine = StartRoutine(CoHideLater());
}

Routine uLobbyAlram::CoHideLater() {
    co_await Seconds(_mShowTime);
    _mAnimator->Play("Hide");
}

void uLobbyAlram::OnClick_Alram() {
    if (_mManager) _mManager->PushAlram();
    // Otherwise the wait would play Hide again later.
    _coroutine.Stop();
    _mAnimator->Play("Hide");
}
