// Tries the sound manager from buttons: interface sounds, music, fades and cross-fades.
#pragma once

#include "platform/scene/component.h"

class uLittleSoundSample : public Component {
public:
    void OnStart() override { StartRoutine(CoLoadSounds()); }

    void OnBt0();
    void OnBt1();
    void OnBt2();
    void OnBt3();
    void OnBt4();
    void OnBt5();
    void OnBt6();
    void OnBt7();
    void OnBt8();
    void OnBt9();
    void OnBtFadeout();
    void OnBtPlayFadein();
    void OnBTCrossFade();
    void OnBTCustom();
    void OnBTCustom2();

private:
    static Routine CoLoadSounds();
    void StopMusic();
    /// The intro's fade-out, the loop's fade-in, and the delayed cross-fade.
    Routine 인트로페이드아웃();
    Routine 루프_페이드인();
    Routine 지연크로스페이드();

    // The delay (시작, 시점) and the length (기간) of each, in seconds.
    float 인트로_페이드아웃시작 = 0;
    float 루프_페이드인시작 = 0;
    float 인트로_페이드아웃기간 = 3;
    float 루프_페이드인기간 = 3;
    float 크로스페이스시점 = 4.2f;
    float 크로스페이스기간 = 3;
    OptionalRef<SceneObject> introBar;
    OptionalRef<SceneObject> loopBar;

    FIELDS(인트로_페이드아웃시작, 루프_페이드인시작, 인트로_페이드아웃기간, 루프_페이드인기간, 크로스페이스시점,
           크로스페이스기간, introBar, loopBar);
    HANDLERS(OnBt0, OnBt1, OnBt2, OnBt3, OnBt4, OnBt5, OnBt6, OnBt7, OnBt8, OnBt9, OnBtFadeout, OnBtPlayFadein,
             OnBTCrossFade, OnBTCustom, OnBTCustom2);
};
