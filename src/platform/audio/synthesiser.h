// Turns a score into samples a block at a time, so that no sound is ever rendered ahead or kept in memory.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/score.h"

struct StereoSample {
    float left = 0;
    float right = 0;
};

class Synthesiser {
public:
    static constexpr int kSampleRate = 44100;

    Synthesiser(std::shared_ptr<const Score> score, bool repeat);

    /// Overwrites the block with what comes next. Allocates nothing.
    void Render(std::span<StereoSample> block);
    void SetRepeat(bool repeat) { mRepeat = repeat; }
    /// True once the last note and its echo have died away.
    bool IsFinished() const;

private:
    struct Sounding {
        const Note* note = nullptr;
        int64_t age = 0;  ///< in samples
        float level = 0;
        float phase = 0, secondPhase = 0.37f, modulatorPhase = 0;
        float low = 0, band = 0;  ///< filter state
    };
    struct Echo {
        std::vector<float> line;
        size_t at = 0;
        float damped = 0;
    };

    void StartNotes(int64_t samples);
    bool Sound(Sounding& voice, std::span<StereoSample> slice);
    void Reverberate(std::span<StereoSample> block);
    float Noise();

    std::shared_ptr<const Score> mScore;
    bool mRepeat;
    int64_t mPosition = 0;
    int64_t mSilentFor = 0;
    size_t mNextNote = 0;
    std::vector<Sounding> mSounding;
    std::array<Echo, 4> mEchoes;
    uint32_t mNoise = 1;
};
