// A bare scene with one button, which logs in without the title's start-up. The game's own road never leads here.
#pragma once

#include "frame/scene/base_scene.h"

class Label;

class uLoginScene : public uBaseScene {
public:
    void OnClick_Escape() override;
    Routine CoLoading() override;
    void OnInitialize() override;
    Routine CoOpenAction() override;
    Routine CoCloseAction() override;
    Routine CoFinalize() override;

    void OnClick_Login();

private:
    void Ack_LOGIN(const std::string& astrJson);
    Routine ChangeScene();

    OptionalRef<Label> LabelServer;
    bool mbIsConnect = false;

    FIELDS(LabelServer);
    HANDLERS(OnClick_Login);
};
