// A sound recipe (docs/engine.md, "Sound") read into timed notes.
#pragma once

#include <string_view>
#include <vector>

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// How the notes of one voice sound. Times are seconds.
struct Timbre {
    Wave wave = Wave::Sine;
    float gain = 0.3f;
    float attack = 0.005f;
    float decay = 0.3f;  ///< time constant of the fall from full level to `sustain`
    float sustain = 0;
    float release = 0.08f;
    float cutoff = 0;   ///< of the low-pass filter, in hertz; 0 is no filter
    float fm = 0;       ///< strength of the modulator, which fades faster than the note
    float ratio = 1;    ///< pitch of the modulator over that of the note
    float detune = 0;   ///< cents between two oscillators
    float vibrato = 0;  ///< cents
    float pan = 0;
};

struct Note {
    float start = 0;
    float duration = 0;
    float hertz = 0;
    float endHertz = 0;  ///< differs from `hertz` in a glide
    size_t timbre = 0;
};

struct Score {
    /// Throws std::invalid_argument, naming the line, for a recipe that cannot be read.
    static Score Parse(std::string_view recipe);

    std::vector<Timbre> timbres;
    std::vector<Note> notes;  ///< by start time
    float length = 0;         ///< seconds; a repeat starts over here while the last notes ring on
    float reverb = 0;
};
