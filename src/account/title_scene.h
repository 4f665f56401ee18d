// The root of the title scene, which runs the start-up.
#pragma once

#include "frame/scene/base_scene.h"

// TODO(#8): the start-up sequence and its label.
class uTitleScene : public uBaseScene {
public:
    void ShowInitMsg(bool) {}
    void SetInitMsg(std::string_view) {}
};
