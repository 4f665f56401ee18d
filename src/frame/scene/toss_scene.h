// An empty scene that passes on to the one that `sMGRSystem::ChangeTossScene` named.
#pragma once

#include "frame/scene/base_scene.h"

class uTossScene : public uBaseScene {
public:
    Routine CoUpdate() override;

private:
    bool mbIsSceneChange = false;
};
