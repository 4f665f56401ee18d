/*
 * Plays a matching pair of slide states on the old and the new panel's animators, with the
 * direction taken from the panels' order in the enum.
 */
#include "lobby/lobby_ani_controller.h"

#include "platform/anim/animator.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uLobbyAniController);

void uLobbyAniController::OnStart() {
    for (const auto& animator : _AniControllers) animator->SetSpeed(animator->Speed() * fAniSpeed);
}

void uLobbyAniController::PlayAnimaition(E_LOBBY_PANEL aHide, E_LOBBY_PANEL aShow) {
    // Without an old panel the new one is not animated either.
    if (aHide == E_LOBBY_PANEL::e_MAX || aHide == aShow) return;
    // Shop to battle goes backwards: Hide_Right and Show_Left.
    const bool left = aHide < aShow;
    Play(aHide, left ? "Hide_Left" : "Hide_Right");
    Play(aShow, left ? "Show_Right" : "Show_Left");
}

void uLobbyAniController::Play(E_LOBBY_PANEL aPanel, std::string_view astrState) {
    if (const int index = ToInt(aPanel); index >= 0 && index < std::ssize(_AniControllers))
        _AniControllers[index]->Play(astrState);
}
