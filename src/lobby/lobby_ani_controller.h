// Slides the lobby's old panel out and the new one in.
#pragma once

#include "platform/scene/component.h"

class Animator;

/// From left to right. `e_MAX` is no panel.
NAMED_ENUM(E_LOBBY_PANEL, eLP_CHAMP_DISPLAY, eLP_DECK_EDIT, eLP_BATTLE, eLP_SHOP, e_MAX);

class uLobbyAniController : public Component {
public:
    void PlayAnimaition(E_LOBBY_PANEL aHide, E_LOBBY_PANEL aShow);
    void OnStart() override;

private:
    void Play(E_LOBBY_PANEL aPanel, std::string_view astrState);

    std::vector<Ref<Animator>> _AniControllers;
    float fAniSpeed = 2;
    FIELDS(_AniControllers, fAniSpeed);
};
