#include "devtools/samples/little_sound_sample.h"

#include "frame/sound/game_sound.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uLittleSoundSample);

namespace {

constexpr const char* kIntro = "Temp_Intro";
constexpr const char* kLoop = "Temp_Loop";
constexpr float kLoopFadeSeconds = 1, kFadeSeconds = 3, kCrossFadeSeconds = 4;

Ref<sMGRGameSound> Sound() {
    return sMGRGameSound::Instance();
}

}  // namespace

Routine uLittleSoundSample::CoLoadSounds() {
    sMGRGameSound::InitExplicit();
    Sound()->Load(E_RESOURCE_LOAD_TYPE::eRL_EDITOR);
    co_return;
}

void uLittleSoundSample::OnBt0() {
    Sound()->PlayUISnd("ef0");
}

void uLittleSoundSample::OnBt1() {
    Sound()->PlayUISnd("ef1");
}

void uLittleSoundSample::OnBt2() {
    Sound()->PlayUISnd("ef2");
}

void uLittleSoundSample::OnBt3() {
    Sound()->PlayUISnd("ef3");
}

void uLittleSoundSample::OnBt4() {
    Sound()->BGM_Play(kIntro);
}

void uLittleSoundSample::OnBt5() {
    Sound()->BGM_Play(kLoop);
}

void uLittleSoundSample::OnBt6() {
    Sound()->BGM_Stop();
}

void uLittleSoundSample::OnBt7() {
    Sound()->PlayUISndLoop(*this, "ef2");
}

void uLittleSoundSample::OnBt8() {
    Sound()->PlayUISndLoop_FadeOut(*this, kLoopFadeSeconds);
}

void uLittleSoundSample::OnBt9() {
    Sound()->BGM_LinkPlay(kIntro, kLoop);
}

void uLittleSoundSample::OnBtFadeout() {
    Sound()->BGM_FadeOut(kFadeSeconds);
}

void uLittleSoundSample::OnBtPlayFadein() {
    Sound()->BGM_Play(kIntro);
    Sound()->BGM_FadeIn(kFadeSeconds);
}

void uLittleSoundSample::OnBTCrossFade() {
    Sound()->BGM_Play(kIntro);
    Sound()->BGM_CrossFade(kCrossFadeSeconds, kLoop);
}

void uLittleSoundSample::OnBTCustom() {
    StopMusic();
    StartRoutine(인트로페이드아웃());
    StartRoutine(루프_페이드인());
}

void uLittleSoundSample::OnBTCustom2() {
    StopMusic();
    Sound()->BGM_Play(kIntro);
    StartRoutine(지연크로스페이드());
}

void uLittleSoundSample::StopMusic() {
    StopAllRoutines();
    Sound()->BGM_Stop();
}

Routine uLittleSoundSample::인트로페이드아웃() {
    Debug::Log(Format("{0}", Sound()->BGM_Play(kIntro)));
    co_await Seconds(인트로_페이드아웃시작);
    Sound()->BGM_FadeOut(인트로_페이드아웃기간);
}

Routine uLittleSoundSample::루프_페이드인() {
    co_await Seconds(루프_페이드인시작);
    Sound()->BGM_ChannelChange();
    Sound()->BGM_Play(kLoop);
    Sound()->BGM_FadeIn(루프_페이드인기간);
}

Routine uLittleSoundSample::지연크로스페이드() {
    co_await Seconds(크로스페이스시점);
    Sound()->BGM_CrossFade(크로스페이스기간, kLoop);
}
