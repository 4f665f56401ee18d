// The banner that slides in when there is a new package in the shop.
#pragma once

#include "platform/scene/component.h"

class Animator;

class LobbyAlramManager {
public:
    virtual void PushAlram() = 0;

protected:
    ~LobbyAlramManager() = default;
};

class uLobbyAlram : public Component {
public:
    void SetManager(Ref<LobbyAlramManager> aManager) { _mManager = std::move(aManager); }
    void ShowAlram();
    void OnClick_Alram();

private:
    Routine CoHideLater();

    Ref<Animator> _mAnimator;
    float _mShowTime = 5;
    FIELDS(_mAnimator, _mShowTime);
    HANDLERS(OnClick_Alram);

    Ref<LobbyAlramManager> _mManager;
    RoutineHandle _coroutine;
};
