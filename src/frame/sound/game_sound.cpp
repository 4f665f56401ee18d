/*
 * Plays sounds by name: the loader turns the name into a clip, and the audio rig plays it.
 * `InitExplicit` has to come first, since it builds the rig; without one, requests make no sound.
 * Music goes to the rig's active channel, one-shots to its shared sources. A loop belongs to a key
 * object: `mAudioSourceLoopDic` pairs the key's lifeline with the index of the rig source, and the
 * fade-out for a key finds the source through it.
 */
#include "frame/sound/game_sound.h"

#include "frame/log/debug.h"
#include "frame/sound/audio_rig.h"
#include "frame/sound/bgm_controller.h"
#include "platform/scene/templates.h"

using Loader = sMGRGameSound_Loader;

void sMGRGameSound::InitExplicit() {
    // Set before `Instance()`, which may create the component: `OnCreate` logs an error while the
    // flag is unset.
    mbExplicitInit = true;
    Instance()->BuildRig();
}

void sMGRGameSound::OnCreate() {
    InstanceSingleton::OnCreate();
    if (!mbExplicitInit) Debug::LogError("## Error sMGRGameSound : Use ExplicitInit on Build ");
}

void sMGRGameSound::BuildRig() {
    mAudioSourceLoopDic.clear();
    if (msMGRAudio) return Debug::LogWarning("## sMGRGameSound is not null");
    if (const auto rig = Instantiate("prefab/prMGRSound", Object())) msMGRAudio = rig->GetComponent<uMGRAudio>();
}

void sMGRGameSound::Load(E_RESOURCE_LOAD_TYPE aeLoadType, bool abForce) {
    if (Loader::isLoaded() && !abForce) return;
    Loader::Init(aeLoadType);
    Loader::LoadUISoundResource();
}

void sMGRGameSound::UnloadEffClip() {
    Loader::UnloadEffClip();
}

void sMGRGameSound::PreLoading_InGameAudio(std::string_view astrName, E_SOUNDTYPE aeType) {
    Loader::GetEffectAudioClip(astrName, aeType);
}

void sMGRGameSound::SetVolume(float afVolume) {
    if (msMGRAudio) msMGRAudio->SetAllAudioVolume(afVolume);
}

void sMGRGameSound::SetBGMVolume(float afVolume) {
    // Kept even without a rig. A total rate of 0.5 and a volume of 0.8 give the channels 0.4.
    mfBGMVolumeRate = afVolume;
    if (msMGRAudio) msMGRAudio->SetBGMAudioVolume(mfTotalVolumeRate * afVolume);
}

void sMGRGameSound::SetEffectVolume(float afVolume) {
    mfEffVolumeRate = afVolume;
    if (msMGRAudio) msMGRAudio->SetEffectAudioVolume(mfTotalVolumeRate * afVolume);
}

Ref<uBGMController> sMGRGameSound::ActiveChannel() const {
    return msMGRAudio ? msMGRAudio->BGM_ActiveCH() : nullptr;
}

float sMGRGameSound::BGM_Play(std::string_view astrName, float afVolume) {
    const AudioClipPtr clip = Loader::GetUIAudioClip(astrName);
    const auto channel = ActiveChannel();
    // A missing clip leaves the current music running and reports a length of 0.
    if (!clip || !channel) return 0;
    channel->Play(clip, MusicVolume(afVolume));
    return clip->Length();
}

void sMGRGameSound::BGM_LinkPlay(std::string_view astrFirst, std::string_view astrSecond, float afVolume) {
    const AudioClipPtr first = Loader::GetUIAudioClip(astrFirst);
    const AudioClipPtr second = Loader::GetUIAudioClip(astrSecond);
    // Missing clips are passed on, since the channel takes them as silence.
    if (const auto channel = ActiveChannel()) channel->LinkPlay(first, second, MusicVolume(afVolume));
}

void sMGRGameSound::BGM_FadeIn(float afSeconds, float afVolume) {
    if (const auto channel = ActiveChannel()) channel->FadeIn(MusicVolume(afVolume), afSeconds);
}

void sMGRGameSound::BGM_FadeOut(float afSeconds) {
    if (const auto channel = ActiveChannel()) channel->FadeOut(afSeconds);
}

void sMGRGameSound::BGM_CrossFade(float afSeconds, std::string_view astrName, float afVolume) {
    // Fades the old channel, then moves on, so that both sound during the overlap. This needs two
    // channels: with one, the change returns to the same channel and `Play` cancels the fade-out.
    BGM_FadeOut(afSeconds);
    BGM_ChannelChange();
    const AudioClipPtr clip = Loader::GetUIAudioClip(astrName);
    if (const auto channel = ActiveChannel()) channel->Play(clip, MusicVolume(afVolume));
    // After `Play`, which would cancel a fade started earlier.
    BGM_FadeIn(afSeconds, afVolume);
}

void sMGRGameSound::BGM_ChannelChange() {
    if (msMGRAudio) msMGRAudio->BGM_ChannelChange();
}

void sMGRGameSound::BGM_Stop() {
    // Reaches every channel, so one that a cross-fade left running at volume 0 stops too.
    if (msMGRAudio) msMGRAudio->BGM_Stop();
}

void sMGRGameSound::PlayUISnd(std::string_view astrName, float afVolume) {
    Debug::Log("PlayUISnd");
    const AudioClipPtr clip = Loader::GetUIAudioClip(astrName);
    if (msMGRAudio) msMGRAudio->PlayUISnd(clip, EffectVolume(afVolume));
}

void sMGRGameSound::PlayEffSnd(std::string_view astrName, float afVolume, E_SOUNDTYPE aeType) {
    const AudioClipPtr clip = Loader::GetEffectAudioClip(astrName, aeType);
    if (!clip) return Debug::LogWarning(Format("@@ Error : AudioClip is null : {0}", astrName));
    if (msMGRAudio) msMGRAudio->PlayEffSnd(clip, EffectVolume(afVolume));
}

std::vector<sMGRGameSound::KeyedLoop>::iterator sMGRGameSound::FindLoop(const Tracked& aKey) {
    return std::ranges::find(mAudioSourceLoopDic, aKey.GetLifeline(), &KeyedLoop::key);
}

void sMGRGameSound::StartLoop(const Tracked& aKey, const AudioClipPtr& aClip, float afVolume) {
    if (!msMGRAudio) return;
    const int index = msMGRAudio->PlayEffSndLoop(aClip, EffectVolume(afVolume));
    // Recorded only when a source was taken; otherwise the key would count as playing and block
    // later tries.
    if (index != uMGRAudio::kNoSource) mAudioSourceLoopDic.push_back({aKey.GetLifeline(), index});
}

void sMGRGameSound::PlayUISndLoop(const Tracked& aKey, std::string_view astrName, float afVolume) {
    if (FindLoop(aKey) == mAudioSourceLoopDic.end()) StartLoop(aKey, Loader::GetUIAudioClip(astrName), afVolume);
}

void sMGRGameSound::PlayEffSndLoop(const Tracked& aKey, std::string_view astrName, float afVolume, E_SOUNDTYPE aeType) {
    // UI and effect loops share one list, so a key has at most one tracked loop of either kind.
    if (FindLoop(aKey) != mAudioSourceLoopDic.end()) return;
    StartLoop(aKey, Loader::GetEffectAudioClip(astrName, aeType), afVolume);
}

void sMGRGameSound::PlayUISndLoop_FadeOut(const Tracked& aKey, float afSeconds) {
    const auto loop = FindLoop(aKey);
    if (loop == mAudioSourceLoopDic.end()) return;
    if (msMGRAudio) msMGRAudio->StopSndLoop(loop->sourceIndex, afSeconds);
    // The key is free at once, while the source stays taken until its fade ends; a new loop for
    // the key gets another source.
    mAudioSourceLoopDic.erase(loop);
}

void sMGRGameSound::PlayEffSndLoop_FadeOut(const Tracked& aKey, float afSeconds) {
    PlayUISndLoop_FadeOut(aKey, afSeconds);
}

void sMGRGameSound::PlayEffSndLoop_FadeOut(float afSeconds) {
    if (msMGRAudio) msMGRAudio->StopSndLoop(afSeconds);
    mAudioSourceLoopDic.clear();
}
