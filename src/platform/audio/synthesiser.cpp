/*
 * Mixes a score's notes into stereo blocks as they are asked for. Render works in slices of up to
 * 64 samples: StartNotes turns the notes that fall due into voices, Sound adds each voice to the
 * slice and tells whether it goes on, and ended voices are then removed. Reverberate runs last,
 * over the whole mixed block. Position, voices and echo lines carry over between calls, so blocks
 * must be rendered in order.
 */
#include "platform/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kRate = Synthesiser::kSampleRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr size_t kSlice = 64;  // envelope, pitch and filter are worked out once for so many samples
constexpr size_t kMaxSounding = 96;
constexpr int kTableSize = 4096;
constexpr int kHarmonics = 12;
constexpr float kHighestPitch = 12000;
constexpr float kVibratoHertz = 5.2f;
constexpr std::array<size_t, 4> kEchoSamples = {1753, 2473, 3271, 4159};
constexpr float kEchoFeedback = 0.76f;
constexpr float kEchoDamping = 0.4f;
constexpr float kEchoTailSeconds = 1.8f;

using Table = std::array<float, kTableSize>;

float Harmonic(Wave wave, int number) {
    const bool odd = number % 2 == 1;
    switch (wave) {
        case Wave::Triangle: return odd ? (number % 4 == 1 ? 0.85f : -0.85f) / (number * number) : 0;
        case Wave::Square: return odd ? 1.f / number : 0;
        case Wave::Saw: return 0.6f / number;
        default: return number == 1;
    }
}

/// One period, summed from a few harmonics so that it has no hard edge.
const Table& TableOf(Wave wave) {
    static const auto tables = [] {
        std::array<Table, static_cast<size_t>(Wave::Noise) + 1> all{};
        for (size_t wave = 0; wave < all.size(); ++wave) {
            for (int number = 1; number <= kHarmonics; ++number) {
                const float strength = Harmonic(static_cast<Wave>(wave), number);
                if (strength == 0) continue;
                for (int i = 0; i < kTableSize; ++i)
                    all[wave][i] += strength * std::sin(kTurn * number * i / kTableSize);
            }
        }
        return all;
    }();
    return tables[static_cast<size_t>(wave)];
}

// Phase counts in turns. The mask wraps it on either side, as modulation may push it below zero:
// -0.25 gives -1024, which masks to 3072.
float Read(const Table& table, float phase) {
    return table[static_cast<int>(phase * kTableSize) & (kTableSize - 1)];
}

void Turn(float& phase, float step) {
    phase += step;
    phase -= static_cast<int>(phase);
}

float Fall(float time, float constant) {
    return constant > 0 ? std::exp(-time / constant) : 0;
}

// The level rises in a straight line to 1, then falls towards sustain. After the duration it is
// multiplied by the square of the release that is left: 0.1 s into a release of 0.2 s, by 0.25. An
// attack of zero never reaches the division, as time is not below it.
float Envelope(const Timbre& timbre, float duration, float time) {
    const float held = time < timbre.attack ? time / timbre.attack
                                            : std::lerp(timbre.sustain, 1.f, Fall(time - timbre.attack, timbre.decay));
    if (time <= duration) return held;
    const float left = timbre.release > 0 ? std::max(0.f, 1 - (time - duration) / timbre.release) : 0;
    return held * left * left;
}

float PitchAt(const Note& note, const Timbre& timbre, float time) {
    // The glide is even in musical pitch, not in hertz: from 220 to 880 it passes 440 halfway.
    const float glide = std::pow(note.endHertz / note.hertz, std::min(time / note.duration, 1.f));
    const float cents = timbre.vibrato * std::sin(kTurn * kVibratoHertz * time);
    return std::min(note.hertz * glide * std::exp2(cents / 1200), kHighestPitch);
}

int64_t Samples(float seconds) {
    // Double keeps single samples apart in long scores; a float counts them exactly only up to
    // 16777216, about 380 seconds.
    return std::llround(static_cast<double>(seconds) * kRate);
}

}  // namespace

Synthesiser::Synthesiser(std::shared_ptr<const Score> score, bool repeat) : mScore(std::move(score)), mRepeat(repeat) {
    // StartNotes never goes beyond this number, so its push_back does not reallocate.
    mSounding.reserve(kMaxSounding);
    if (mScore->reverb <= 0) return;
    for (size_t i = 0; i < mEchoes.size(); ++i) mEchoes[i].line.resize(kEchoSamples[i]);
}

bool Synthesiser::IsFinished() const {
    return !mRepeat && mNextNote == mScore->notes.size() && mSounding.empty() &&
           mSilentFor >= (mScore->reverb > 0 ? Samples(kEchoTailSeconds) : 0);
}

void Synthesiser::Render(std::span<StereoSample> block) {
    std::ranges::fill(block, StereoSample{});
    for (size_t at = 0; at < block.size(); at += kSlice) {
        const auto slice = block.subspan(at, std::min(kSlice, block.size() - at));
        StartNotes(std::ssize(slice));
        mSilentFor = mSounding.empty() ? mSilentFor + std::ssize(slice) : 0;
        for (Sounding& voice : mSounding) {
            // Ended voices are only marked here, as erasing one would upset the loop.
            if (!Sound(voice, slice)) voice.note = nullptr;
        }
        std::erase_if(mSounding, [](const Sounding& voice) { return !voice.note; });
    }
    if (mScore->reverb > 0) Reverberate(block);
}

void Synthesiser::StartNotes(int64_t samples) {
    const auto& notes = mScore->notes;
    const int64_t length = Samples(mScore->length);
    if (mRepeat && length > 0 && mPosition >= length && mNextNote == notes.size()) {
        // The remainder keeps time across the repeat: with a length of 44100, a position of 44160
        // becomes 60.
        mPosition %= length;
        mNextNote = 0;
    }
    mPosition += samples;
    // Notes must be sorted by start, since the loop stops at the first that is not due. One that
    // falls inside the slice begins with it, at most 63 samples early. When 96 voices sound
    // already, a note is skipped, not delayed.
    for (; mNextNote < notes.size() && Samples(notes[mNextNote].start) < mPosition; ++mNextNote) {
        if (mSounding.size() < kMaxSounding) mSounding.push_back({.note = &notes[mNextNote]});
    }
}

/// Adds one slice of the note. False when that was its last.
bool Synthesiser::Sound(Sounding& voice, std::span<StereoSample> slice) {
    const Note& note = *voice.note;
    const Timbre& timbre = mScore->timbres[note.timbre];
    voice.age += std::ssize(slice);
    const float time = voice.age / kRate;
    // Age already counts this slice, so the envelope is that of its end, and the level moves there
    // in equal steps from where the last slice left it. A jump would click.
    const float levelStep = (timbre.gain * Envelope(timbre, note.duration, time) - voice.level) / slice.size();
    const float hertz = PitchAt(note, timbre, time);
    const float step = hertz / kRate;
    const float secondStep = step * std::exp2(timbre.detune / 1200);
    const float depth = timbre.fm / kTurn * std::lerp(timbre.sustain, 1.f, Fall(time, timbre.decay / 2));
    // A centred note has full strength on both sides; a pan of 0.5 gives 0.5 left and 1 right.
    const float left = std::min(1.f, 1 - timbre.pan), right = std::min(1.f, 1 + timbre.pan);
    const Table &table = TableOf(timbre.wave), &sine = TableOf(Wave::Sine);

    // Noise takes its pitch from a band-pass filter; the state-variable form is stable up to a sixth of the rate.
    const bool noise = timbre.wave == Wave::Noise;
    const float tuning = 2 * std::sin(kTurn / 2 * std::min(noise ? hertz : timbre.cutoff, kRate / 7) / kRate);
    // A low band lets less noise through, so it is raised, by up to 8 times, which is reached
    // below about 110 Hz.
    const float noiseGain = noise ? std::min(1 / std::sqrt(tuning), 8.f) : 0;

    for (StereoSample& sample : slice) {
        float value = 0;
        if (noise) {
            value = Noise() * noiseGain;
        } else {
            const float bend = depth * Read(sine, voice.modulatorPhase);
            value = Read(table, voice.phase + bend);
            if (timbre.detune != 0) value = 0.6f * (value + Read(table, voice.secondPhase + bend));
            Turn(voice.phase, step);
            Turn(voice.secondPhase, secondStep);
            Turn(voice.modulatorPhase, step * timbre.ratio);
        }
        if (tuning > 0) {
            voice.low += tuning * voice.band;
            voice.band += tuning * (value - voice.low - 1.1f * voice.band);
            value = noise ? voice.band : voice.low;
        }
        voice.level += levelStep;
        sample.left += value * voice.level * left;
        sample.right += value * voice.level * right;
    }
    return time < note.duration + timbre.release;
}

/// Four damped delay lines that feed one another.
void Synthesiser::Reverberate(std::span<StereoSample> block) {
    constexpr float kAgainstDenormals = 1e-12f;
    for (StereoSample& sample : block) {
        float sum = 0;
        for (Echo& echo : mEchoes) {
            echo.damped = std::lerp(echo.line[echo.at], echo.damped, kEchoDamping);
            sum += echo.damped;
        }
        const float dry = (sample.left + sample.right) / 2 + kAgainstDenormals;
        for (Echo& echo : mEchoes) {
            // Taking half the sum from each line spreads the sound among them without changing its
            // energy: 1, 0, 0, 0 becomes 0.5, -0.5, -0.5, -0.5. The feedback factor and the
            // damping then make it die away.
            echo.line[echo.at] = dry + kEchoFeedback * (echo.damped - sum / 2);
            if (++echo.at == echo.line.size()) echo.at = 0;
        }
        sample.left += mScore->reverb * 0.5f * (mEchoes[0].damped + mEchoes[2].damped);
        sample.right += mScore->reverb * 0.5f * (mEchoes[1].damped + mEchoes[3].damped);
    }
}

float Synthesiser::Noise() {
    // The generator relies on unsigned overflow to wrap. All voices draw from this one sequence.
    mNoise = mNoise * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(mNoise)) / 2147483648.f;
}
