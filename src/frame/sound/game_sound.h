// Plays every interface sound, effect, voice and piece of music by name.
#pragma once

#include "frame/singleton.h"
#include "frame/sound/game_sound_loader.h"

class uBGMController;
class uMGRAudio;

/// Before `InitExplicit` has built the rig, nothing sounds.
class sMGRGameSound : public InstanceSingleton<sMGRGameSound> {
public:
    static void InitExplicit();
    void Load(E_RESOURCE_LOAD_TYPE aeLoadType, bool abForce = false);
    void UnloadEffClip();
    void PreLoading_InGameAudio(std::string_view astrName, E_SOUNDTYPE aeType);
    void ClearAudioClip() {}

    /// Sets every source and leaves the rates as they are.
    void SetVolume(float afVolume);
    void SetBGMVolume(float afVolume);
    void SetEffectVolume(float afVolume);

    /// The clip's length; 0 for an unknown name, and then the music that plays goes on.
    float BGM_Play(std::string_view astrName, float afVolume = 1);
    void BGM_LinkPlay(std::string_view astrFirst, std::string_view astrSecond, float afVolume = 1);
    void BGM_FadeIn(float afSeconds, float afVolume = 1);
    void BGM_FadeOut(float afSeconds);
    void BGM_CrossFade(float afSeconds, std::string_view astrName, float afVolume = 1);
    void BGM_ChannelChange();
    void BGM_Stop();

    void PlayUISnd(std::string_view astrName, float afVolume = 1);
    /// One loop for each key, which is usually the caller: `*this`.
    void PlayUISndLoop(const Tracked& aKey, std::string_view astrName, float afVolume = 1);
    void PlayUISndLoop_FadeOut(const Tracked& aKey, float afSeconds);
    void PlayEffSnd(std::string_view astrName, float afVolume, E_SOUNDTYPE aeType);
    void PlayEffSndLoop(const Tracked& aKey, std::string_view astrName, float afVolume, E_SOUNDTYPE aeType);
    void PlayEffSndLoop_FadeOut(const Tracked& aKey, float afSeconds);
    /// Fades out every loop and forgets the keys.
    void PlayEffSndLoop_FadeOut(float afSeconds);

    void OnCreate() override;

private:
    struct KeyedLoop {
        Lifeline key;
        int sourceIndex = 0;
    };

    void BuildRig();
    Ref<uBGMController> ActiveChannel() const;
    float MusicVolume(float afVolume) const { return mfBGMVolumeRate * afVolume * mfTotalVolumeRate; }
    float EffectVolume(float afVolume) const { return mfEffVolumeRate * afVolume * mfTotalVolumeRate; }
    std::vector<KeyedLoop>::iterator FindLoop(const Tracked& aKey);
    void StartLoop(const Tracked& aKey, const AudioClipPtr& aClip, float afVolume);

    static inline bool mbExplicitInit = false;

    Ref<uMGRAudio> msMGRAudio;
    std::vector<KeyedLoop> mAudioSourceLoopDic;
    float mfTotalVolumeRate = 1;
    float mfBGMVolumeRate = 1;
    float mfEffVolumeRate = 1;
};
