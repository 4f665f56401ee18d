/*
 * Plays interface sounds, music, loops and voices through the sound manager and reads the result
 * from the audio sources that it keeps in the scene. The fixture opens the sound bundles before it
 * loads the sound list from them, and the tests find sources by object name: Interface for single
 * sounds, Channel0 and Channel1 for music, Loop0 onwards for loops. Fades and links are checked by
 * stepping time to just before and just after the moment of change.
 */
#include "frame/sound/game_sound.h"

#include "frame/sound/instant_sound.h"
#include "frame/strings/global_string.h"
#include "platform/audio/audio_source.h"
#include "tests/support/engine_test.h"

namespace {

using enum E_RESOURCE_LOAD_TYPE;
using enum E_SOUNDTYPE;

class GameSoundTest : public EngineTest {
protected:
    GameSoundTest() {
        for (const char* name : {"ui", "music", "effect", "kr", "en"}) OpenBundle(Format("sound/sound_{0}", name));
        sMGRGameSound::InitExplicit();
        mSound = sMGRGameSound::Instance();
        mSound->Load(eRL_ASSETBUNDLE, true);
        Step();
    }

    static Ref<AudioSource> Source(std::string_view name) {
        // Idle loop sources are inactive, so the search has to include them.
        return Scenes::Find(name, Search::WithInactive)->GetComponent<AudioSource>();
    }
    static std::string Playing(std::string_view name) {
        // Gives an empty text for a source that is not playing, whatever clip it still holds.
        return Source(name)->IsPlaying() ? Source(name)->Clip()->Name() : "";
    }

    Ref<sMGRGameSound> mSound;
};

TEST_F(GameSoundTest, BothSoundListsAreCompleteAndAreLoadedOnce) {
    // Without the second argument set, a loaded list stays as it is, so the bundle's clip is still
    // found. Forcing the load swaps in the editor's list, which lacks that clip.
    mSound->Load(eRL_EDITOR, false);
    EXPECT_TRUE(sMGRGameSound_Loader::GetUIAudioClip("Ui_Lobby_3004"));
    mSound->Load(eRL_EDITOR, true);
    EXPECT_FALSE(sMGRGameSound_Loader::GetUIAudioClip("Ui_Lobby_3004"));
    EXPECT_TRUE(sMGRGameSound_Loader::GetUIAudioClip("ef2"));
    EXPECT_FALSE(mLog.Has("Error"));

    mSound->Load(eRL_UNKNOWN, true);
    EXPECT_TRUE(mLog.Has("### Error : sound list file not found."));
    // A failed load logs an error but leaves the loader counted as loaded.
    EXPECT_TRUE(sMGRGameSound_Loader::isLoaded());
}

TEST_F(GameSoundTest, TheEffectVolumeAppliesToSourceAndShot) {
    mSound->SetEffectVolume(0.5f);
    mSound->PlayUISnd("Ui_Tap_001", 1);
    mSound->PlayUISnd("unknown", 1);
    EXPECT_EQ(Source("Interface")->Volume(), 0.5f);
    // The unknown name adds no shot. This has to be an ASSERT, because the next line reads the
    // first element.
    ASSERT_EQ(Source("Interface")->OneShots().size(), 1u);
    EXPECT_EQ(Source("Interface")->OneShots()[0].scale, 0.5f);
    EXPECT_TRUE(mLog.Has("@@ Cannot found UI Audio : unknown"));
}

TEST_F(GameSoundTest, CrossFadesAlternateChannelsAndFadeOutEvenIntoSilence) {
    EXPECT_GT(mSound->BGM_Play("Temp_Loop", 1), 10);
    // An unknown clip returns a length of 0 and leaves the music that is playing alone.
    EXPECT_EQ(mSound->BGM_Play("unknown", 1), 0);
    EXPECT_EQ(Playing("Channel0"), "Temp_Loop");

    mSound->BGM_CrossFade(2, "Battle_BG_001", 0.8f);
    StepSeconds(1);
    // Halfway through the 2 s fade the old channel is at half of 1 and the new one at half of 0.8.
    EXPECT_NEAR(Source("Channel0")->Volume(), 0.5, 0.02);
    EXPECT_NEAR(Source("Channel1")->Volume(), 0.4, 0.02);
    StepSeconds(1.1);
    EXPECT_EQ(Playing("Channel1"), "Battle_BG_001");
    EXPECT_EQ(Source("Channel1")->Volume(), 0.8f);

    // With a duration of 0 the change is immediate. The old music stops sounding even though the
    // new clip does not exist, so the result is silence.
    mSound->BGM_CrossFade(0, "unknown", 1);
    EXPECT_EQ(Source("Channel1")->Volume(), 0);
    EXPECT_EQ(Playing("Channel0"), "");
}

TEST_F(GameSoundTest, ALinkGoesOnToItsSecondClipUnlessOtherMusicIsPlayed) {
    const float intro = sMGRGameSound_Loader::GetUIAudioClip("Temp_Intro")->Length();
    mSound->BGM_LinkPlay("Temp_Intro", "Temp_Loop", 0.7f);
    StepSeconds(intro - 0.1);
    EXPECT_EQ(Playing("Channel0"), "Temp_Intro");
    StepSeconds(0.2);
    EXPECT_EQ(Playing("Channel0"), "Temp_Loop");

    mSound->BGM_LinkPlay("Temp_Intro", "Temp_Loop", 1);
    Step(5);
    // Playing other music cancels the pending link; otherwise the loop would replace it when the
    // intro's time is up.
    mSound->BGM_Play("Battle_BG_002", 1);
    StepSeconds(intro + 1);
    EXPECT_EQ(Playing("Channel0"), "Battle_BG_002");

    // With no first clip there is nothing to wait for, and the second starts within a few steps.
    mSound->BGM_LinkPlay("unknown", "Temp_Loop", 1);
    Step(3);
    EXPECT_EQ(Playing("Channel0"), "Temp_Loop");
}

TEST_F(GameSoundTest, AKeyHoldsOneLoopUntilItsFadeOut) {
    const auto key = SceneObject::Create("Key");
    // A clip that is not found does not occupy the key, so the next request still gets Loop0. The
    // third is turned down because the key already holds a loop.
    mSound->PlayUISndLoop(*key, "unknown", 1);
    mSound->PlayUISndLoop(*key, "Ui_Ingame_2003", 1);
    mSound->PlayUISndLoop(*key, "Ui_Ingame_2017", 1);
    EXPECT_EQ(Playing("Loop0"), "Ui_Ingame_2003");
    EXPECT_EQ(Playing("Loop1"), "");

    // The key is free as soon as the fade begins. The new loop therefore starts on Loop1 while
    // Loop0 is still fading, and Loop0 is switched off when the fade ends.
    mSound->PlayUISndLoop_FadeOut(*key, 0.5f);
    mSound->PlayEffSndLoop(*key, "Eff_Step", 1, eST_EFFECT);
    StepSeconds(0.6);
    EXPECT_FALSE(Source("Loop0")->Object()->IsActiveSelf());
    EXPECT_EQ(Playing("Loop1"), "Eff_Step");

    for (int i = 0; i < 10; ++i) mSound->PlayUISndLoop(*SceneObject::Create("Crowd"), "ef2", 1);
    // Without a key the fade out applies to all loops, those started as interface sounds included.
    // The sources are then free again, and the next loop takes Loop0.
    mSound->PlayEffSndLoop_FadeOut(0);
    mSound->PlayUISndLoop(*key, "Ui_Ingame_2017", 1);
    EXPECT_EQ(Playing("Loop0"), "Ui_Ingame_2017");
    EXPECT_EQ(Playing("Loop1"), "");
}

TEST_F(GameSoundTest, ACachedVoiceKeepsItsLanguageUntilUnloaded) {
    const auto voice = [] { return sMGRGameSound_Loader::GetEffectAudioClip("Champ_001_00_hi_V", eST_VOICE); };
    sMGRGlobalString::ChangeLanguage(E_LANGUAGE_MODE::eLM_KR);
    const AudioClipPtr korean = voice();
    sMGRGlobalString::ChangeLanguage(E_LANGUAGE_MODE::eLM_EN);
    // The cache does not look at the language, so the Korean clip is returned until the effect
    // clips are unloaded.
    EXPECT_EQ(voice(), korean);
    mSound->UnloadEffClip();
    EXPECT_NE(voice()->Length(), korean->Length());

    mSound->PlayEffSnd("unknown", 1, eST_VOICE);
    EXPECT_TRUE(mLog.Has("@@ Cannot found Effect audio clip Path: sound_en Clip : unknown"));
}

TEST_F(GameSoundTest, TheInstantSoundFadesFromWhereItStandsAndIsThenGone) {
    // Fading out when no instance exists must not create one.
    sInstantSound::Fadeout(1);
    EXPECT_FALSE(sInstantSound::Check());
    sInstantSound::Instance()->Init();
    sInstantSound::Instance()->PlayInstant(0.8f);
    EXPECT_EQ(Playing("prInstantAudioSrc"), "Title");
    sInstantSound::Fadeout(4);
    StepSeconds(2);
    // The first fade has brought the volume from 0.8 to 0.4 after half of its 4 s. The second
    // starts from there, not from 0.8, so 0.5 s later it stands at 0.2.
    sInstantSound::Fadeout(1);
    StepSeconds(0.5);
    EXPECT_NEAR(Source("prInstantAudioSrc")->Volume(), 0.2, 0.02);
    StepSeconds(0.6);
    EXPECT_FALSE(sInstantSound::Check());
}

}  // namespace
