/*
 * Checks sounds that are written as text recipes, from their length to the samples that the
 * synthesiser renders and the source that plays them. The recipe tests need no engine: `Render`
 * fills a buffer directly and `Peak` measures it. The source is stepped by frames, first without
 * an audio device and then with one.
 */
#include "platform/audio/audio_source.h"
#include "platform/audio/synthesiser.h"
#include "tests/support/engine_test.h"

namespace {

std::vector<StereoSample> Render(const AudioClip& clip, float seconds, bool repeat = false) {
    std::vector<StereoSample> samples(static_cast<size_t>(seconds * Synthesiser::kSampleRate));
    Synthesiser(clip.GetScore(), repeat).Render(samples);
    return samples;
}

float Peak(std::span<const StereoSample> samples) {
    float peak = 0;
    // A sample that is not finite sets the peak to 99, which later samples cannot lower, so a
    // check against an upper bound fails.
    for (const auto& sample : samples) peak = std::isfinite(sample.left) ? std::max(peak, std::abs(sample.left)) : 99;
    return peak;
}

TEST(SoundRecipeTest, LengthFollowsFromTheText) {
    // One second each for A4 and the rest, half a second for the chord and half for the release
    // make 3.
    EXPECT_FLOAT_EQ(AudioClip("", "voice sine release=0.5\nA4:1 - C5+E5:0.5").Length(), 3);
    // At tempo 120 a beat is half a second. One beat of start and three passes of two notes are 7
    // beats, or 3.5 seconds; the bar line takes no time.
    EXPECT_FLOAT_EQ(AudioClip("", "tempo 120\nvoice sine release=0 start=1 repeat=3\nA4 | B4").Length(), 3.5);
    EXPECT_FLOAT_EQ(AudioClip("", "tempo 120\nlength 8\nvoice bell\nA4").Length(), 4);
    for (const char* faulty :
         {"A4", "voice kazoo", "voice sine loud=1", "voice sine\nH4", "voice sine\nA4:0", "tempo 0"}) {
        EXPECT_THROW(AudioClip("", faulty), std::invalid_argument) << faulty;
    }
}

TEST(SoundRecipeTest, ANoteHasItsPitchAndARepeatStartsOver) {
    const auto samples = Render(AudioClip("", "voice sine sustain=1\nA4"), 1);
    int rises = 0;
    // A sine rises through zero once per period, so the count over one second is its frequency.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1].left < 0 && samples[i].left >= 0;
    EXPECT_NEAR(rises, 440, 1);

    const AudioClip pulse("", "length 0.5\nvoice sine\nA4:0.1");
    // The pass is half a second long and its note ends well before, so sound after this sample can
    // only come from a repeat.
    const size_t secondPass = Synthesiser::kSampleRate / 2;
    EXPECT_EQ(Peak(std::span<const StereoSample>(Render(pulse, 1)).subspan(secondPass)), 0);
    EXPECT_GT(Peak(std::span<const StereoSample>(Render(pulse, 1, true)).subspan(secondPass)), 0.2);
}

class AudioTest : public EngineTest {};

TEST_F(AudioTest, EveryShippedSoundIsAudibleAndDoesNotClip) {
    std::vector<std::shared_ptr<Bundle>> bundles = Resources::Sources();
    for (const char* name : {"ui", "music", "effect", "kr", "en"})
        bundles.push_back(OpenBundle(Format("sound/sound_{0}", name)));
    for (const auto& bundle : bundles) {
        for (const std::string& path : bundle->Paths()) {
            if (!path.ends_with(AudioClip::kExtension)) continue;
            const AudioClipPtr clip = AudioClip::Load(Asset(bundle, path));
            ASSERT_TRUE(clip) << path;
            EXPECT_THAT(Peak(Render(*clip, std::min(clip->Length(), 1.f))),
                        testing::AllOf(testing::Gt(0.03), testing::Lt(1)))
                << path;
        }
    }
}

TEST_F(AudioTest, ASourceKeepsTimeWithAndWithoutADevice) {
    const auto source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    const auto clip = std::make_shared<AudioClip>("beep", "length 0.5\nvoice sine\nA4");
    source->SetClip(clip);
    // SDL's dummy driver lets the mixer open on a machine without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const bool device : {false, true}) {
        ASSERT_TRUE(!device || Mixer::Open());
        source->SetLoop(false);
        source->Play();
        source->PlayOneShot(clip);
        // 29 frames are just short of the half second. Two frames later the clip and the first
        // one-shot are over, and only the one-shot started here remains.
        Step(29);
        source->PlayOneShot(clip);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->OneShots().size(), 2u);
        Step(2);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->OneShots().size(), 1u);

        source->SetLoop(true);
        source->Play();
        StepSeconds(2);
        EXPECT_TRUE(source->IsPlaying());
        source->SetActive(false);
        EXPECT_FALSE(source->IsPlaying());
        source->SetActive(true);
    }
}

}  // namespace
