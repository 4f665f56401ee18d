// The scene before every entry into the lobby: it loads the lobby's bundles and fetches the player's data.
#pragma once

#include "frame/scene/base_scene.h"

class uLobbyLoading : public uBaseScene {
public:
    Routine CoLoading() override;
    Routine CoCloseAction() override;
};

/// For a scene whose loading has failed, to run on that scene's own object. It goes to the title once the error's box
/// is closed, unless the box has led elsewhere.
Routine CoReturnToTitle();
