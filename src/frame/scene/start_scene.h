// Plays the intro once, then goes on to the title.
#pragma once

#include "frame/scene/base_scene.h"

class VideoPlayer;

class uStartScene : public uBaseScene {
public:
    Routine CoOpenAction() override;
    Routine CoUpdate() override;
    Routine CoCloseAction() override;

private:
    Ref<VideoPlayer> _VideoPlayer;

    FIELDS(_VideoPlayer);
};
