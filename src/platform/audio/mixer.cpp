#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <list>
#include <mutex>

#include "platform/audio/synthesiser.h"

namespace {

constexpr int kBlockSamples = 1024;
constexpr size_t kMaxSounds = 48;

struct Sound {
    Mixer::Bus bus;
    Synthesiser synthesiser;
    bool oneShot;
    float scale;
    float volume;
    float gain;  ///< follows volume x scale over one block, so that a change does not click
    bool stopping = false;
    bool finished = false;
};

SDL_AudioDeviceID gDevice = 0;
std::mutex gMutex;
std::list<Sound> gSounds;

void AddSound(Sound& aSound, std::span<StereoSample> aMix) {
    std::array<StereoSample, kBlockSamples> block;
    aSound.synthesiser.Render(std::span(block).first(aMix.size()));
    const float step = ((aSound.stopping ? 0 : aSound.volume * aSound.scale) - aSound.gain) / aMix.size();
    for (size_t i = 0; i < aMix.size(); ++i) {
        aSound.gain += step;
        aMix[i].left += block[i].left * aSound.gain;
        aMix[i].right += block[i].right * aSound.gain;
    }
    aSound.finished = aSound.stopping || aSound.synthesiser.IsFinished();
}

/// Rounds off peaks where many sounds meet, in place of clipping them.
float Limit(float aSample) {
    const float x = std::clamp(aSample, -1.5f, 1.5f);
    return x - x * x * x * 4 / 27;
}

void FillDevice(void*, Uint8* aBytes, int aSize) {
    const std::span mix(reinterpret_cast<StereoSample*>(aBytes), aSize / sizeof(StereoSample));
    std::ranges::fill(mix, StereoSample{});
    const std::lock_guard lock(gMutex);
    for (size_t at = 0; at < mix.size(); at += kBlockSamples) {
        for (Sound& sound : gSounds) {
            if (!sound.finished) AddSound(sound, mix.subspan(at, std::min<size_t>(kBlockSamples, mix.size() - at)));
        }
    }
    for (StereoSample& sample : mix) sample = {Limit(sample.left), Limit(sample.right)};
}

template <class Change>
void ChangeBus(Mixer::Bus aBus, Change aChange) {
    if (!gDevice) return;
    const std::lock_guard lock(gMutex);
    for (Sound& sound : gSounds) {
        if (sound.bus == aBus) aChange(sound);
    }
}

}  // namespace

bool Mixer::Open() {
    if (gDevice) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = Synthesiser::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBlockSamples;
    wanted.callback = FillDevice;
    gDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!gDevice) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SetPaused(false);
    return gDevice != 0;
}

void Mixer::Close() {
    if (!gDevice) return;
    SDL_CloseAudioDevice(gDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDevice = 0;
    gSounds.clear();
}

void Mixer::SetPaused(bool aPaused) {
    if (gDevice) SDL_PauseAudioDevice(gDevice, aPaused);
}

Mixer::Bus Mixer::NewBus() {
    static Bus last = 0;
    return ++last;
}

void Mixer::Start(Bus aBus, std::shared_ptr<const Score> aScore, Mode aMode, float aVolume, float aScale) {
    if (!gDevice) return;
    Synthesiser synthesiser(std::move(aScore), aMode == Mode::Repeat);
    const std::lock_guard lock(gMutex);
    gSounds.remove_if([](const Sound& aSound) { return aSound.finished; });
    if (aMode == Mode::OneShot && gSounds.size() >= kMaxSounds) return;
    gSounds.push_back({aBus, std::move(synthesiser), aMode == Mode::OneShot, aScale, aVolume, aVolume * aScale});
}

void Mixer::SetVolume(Bus aBus, float aVolume) {
    ChangeBus(aBus, [&](Sound& aSound) { aSound.volume = aVolume; });
}

void Mixer::SetRepeat(Bus aBus, bool aRepeat) {
    ChangeBus(aBus, [&](Sound& aSound) { aSound.synthesiser.SetRepeat(aRepeat && !aSound.oneShot); });
}

void Mixer::Stop(Bus aBus, bool aOneShotsToo) {
    ChangeBus(aBus, [&](Sound& aSound) { aSound.stopping |= aOneShotsToo || !aSound.oneShot; });
}
