// A bar whose picture is uncovered by its material.
#pragma once

#include "platform/scene/component.h"

class Picture;

class uBarCtrl_ShaderFill : public Component {
public:
    /// From 0 to 1.
    void SetRate(float afRate);

    void OnCreate() override;

private:
    Ref<Picture> mHPBar;
};
