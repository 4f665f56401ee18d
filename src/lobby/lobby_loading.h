// The scene before every entry into the lobby: it loads the lobby's bundles and fetches the player's data.
#pragma once

#include "frame/scene/base_scene.h"

class uLobbyLoading : public uBaseScene {
public:
    Routine CoLoading() override;
    Routine CoCloseAction() override;
};

/// For a scene whose loading has failed, to run on that scene's own object. It goes to the title once the error's box
/// is closed, unless the box has led elsewhere. A failure that no box told of may be a reply gone astray, and the title
/// signs in again; the second in a row without the lobby in between is the game's own data, which would go round for
/// ever, and the player is told instead.
Routine CoReturnToTitle();
/// The lobby has opened.
void ForgetUntoldFailures();
