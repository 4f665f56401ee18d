/*
 * Mixes the sounding scores into the buffer of the SDL device. Calls from the game add sounds to a
 * shared list or change their targets; SDL's callback, on its own thread, renders them block by
 * block and marks the finished ones. `gMutex` guards the list between the two. A finished sound
 * stays in the list, silent, until a later `Start` removes it.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <list>
#include <mutex>

#include "platform/audio/synthesiser.h"

namespace {

constexpr int kBlockSamples = 1024;
// With this many sounds in the list a new one-shot is dropped; a clip still starts.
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

void AddSound(Sound& sound, std::span<StereoSample> mix) {
    std::array<StereoSample, kBlockSamples> block;
    sound.synthesiser.Render(std::span(block).first(mix.size()));
    // Spreads the way to the target evenly over the block: a sound stopped at gain 0.5 loses 0.5 /
    // 1024 with each of 1024 samples.
    const float step = ((sound.stopping ? 0 : sound.volume * sound.scale) - sound.gain) / mix.size();
    for (size_t i = 0; i < mix.size(); ++i) {
        sound.gain += step;
        mix[i].left += block[i].left * sound.gain;
        mix[i].right += block[i].right * sound.gain;
    }
    // The ramp has just brought a stopping sound to silence, so it can end here without a click.
    sound.finished = sound.stopping || sound.synthesiser.IsFinished();
}

/// Rounds off peaks where many sounds meet, in place of clipping them.
float Limit(float sample) {
    const float x = std::clamp(sample, -1.5f, 1.5f);
    // Reaches exactly 1 at 1.5 (1.5 - 0.5) with a level slope there, so the clamp adds no corner.
    // A sample of 0.5 becomes about 0.48.
    return x - x * x * x * 4 / 27;
}

void FillDevice(void*, Uint8* bytes, int size) {
    const std::span mix(reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample));
    std::ranges::fill(mix, StereoSample{});
    const std::lock_guard lock(gMutex);
    // `AddSound` renders into a buffer of `kBlockSamples`, so a larger request is cut up: 2500
    // samples go as 1024, 1024 and 452.
    for (size_t at = 0; at < mix.size(); at += kBlockSamples) {
        for (Sound& sound : gSounds) {
            if (!sound.finished) AddSound(sound, mix.subspan(at, std::min<size_t>(kBlockSamples, mix.size() - at)));
        }
    }
    for (StereoSample& sample : mix) sample = {Limit(sample.left), Limit(sample.right)};
}

template <class Change>
void ChangeBus(Mixer::Bus bus, Change change) {
    if (!gDevice) return;
    const std::lock_guard lock(gMutex);
    for (Sound& sound : gSounds) {
        if (sound.bus == bus) change(sound);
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
    // SDL opens a device paused, and the callback does not run until this.
    SetPaused(false);
    return gDevice != 0;
}

void Mixer::Close() {
    if (!gDevice) return;
    // Once this returns the callback runs no more, so the list can be cleared without the lock.
    SDL_CloseAudioDevice(gDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDevice = 0;
    gSounds.clear();
}

void Mixer::SetPaused(bool paused) {
    if (gDevice) SDL_PauseAudioDevice(gDevice, paused);
}

Mixer::Bus Mixer::NewBus() {
    static Bus last = 0;
    return ++last;
}

void Mixer::Start(Bus bus, std::shared_ptr<const Score> score, Mode mode, float volume, float scale) {
    if (!gDevice) return;
    // Made before the lock is taken, so that the audio thread does not wait for it.
    Synthesiser synthesiser(std::move(score), mode == Mode::Repeat);
    const std::lock_guard lock(gMutex);
    gSounds.remove_if([](const Sound& sound) { return sound.finished; });
    if (mode == Mode::OneShot && gSounds.size() >= kMaxSounds) return;
    // The gain begins at its target, so a new sound has no ramp up.
    gSounds.push_back({bus, std::move(synthesiser), mode == Mode::OneShot, scale, volume, volume * scale});
}

void Mixer::SetVolume(Bus bus, float volume) {
    ChangeBus(bus, [&](Sound& sound) { sound.volume = volume; });
}

void Mixer::SetRepeat(Bus bus, bool repeat) {
    ChangeBus(bus, [&](Sound& sound) { sound.synthesiser.SetRepeat(repeat && !sound.oneShot); });
}

void Mixer::Stop(Bus bus, bool oneShotsToo) {
    ChangeBus(bus, [&](Sound& sound) { sound.stopping |= oneShotsToo || !sound.oneShot; });
}
