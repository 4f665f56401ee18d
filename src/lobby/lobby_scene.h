// The root of the lobby scene.
#pragma once

#include "frame/scene/base_scene.h"

// TODO(#9): the lobby, and its side of the error table.
class uLobbyScene : public uBaseScene {
public:
    // TODO(#9): show the crafted legend coming out of its box.
    void EventCardCraftBoxOpen() {}
    static void ErrorLobbyHandler(int /*aShowType*/, int /*aActionType*/, std::string_view /*astrGSKey*/) {}
};
