/*
 * Reads a recipe line by line into timbres and timed notes. `Score::Parse` feeds each line to a
 * `ScoreReader`, which changes a setting, opens a voice or adds steps to the open one; `Finish`
 * then closes the last voice, sorts the notes and settles the length. Beats become seconds as they
 * are read, so a tempo counts only for the lines after it. Text that is refused throws, and
 * `Parse` puts the line number in front of the message.
 */
#include "platform/audio/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Bounds the copies that `EndVoice` makes of a voice's notes.
constexpr float kMaxRepeats = 256;

// clang-format off
const std::map<std::string_view, Timbre> kInstruments = {
    {"sine",     {}},
    {"triangle", {.wave = Wave::Triangle}},
    {"square",   {.wave = Wave::Square, .gain = 0.15f, .cutoff = 2500}},
    {"saw",      {.wave = Wave::Saw, .gain = 0.15f, .cutoff = 2500}},
    {"noise",    {.wave = Wave::Noise, .decay = 0.08f}},
    {"whoosh",   {.wave = Wave::Noise, .attack = 0.12f, .decay = 0.2f, .sustain = 0.3f, .release = 0.15f}},
    {"drum",     {.gain = 0.5f, .attack = 0.002f, .decay = 0.12f, .fm = 1.2f, .ratio = 1.47f}},
    {"wood",     {.attack = 0.002f, .decay = 0.07f, .fm = 0.9f, .ratio = 4}},
    {"bell",     {.gain = 0.18f, .attack = 0.002f, .decay = 0.45f, .release = 0.6f, .fm = 0.8f, .ratio = 3.5f}},
    {"harp",     {.gain = 0.2f, .attack = 0.004f, .decay = 0.5f, .release = 0.5f, .fm = 1.3f}},
    {"bass",     {.wave = Wave::Triangle, .attack = 0.012f, .decay = 0.5f, .sustain = 0.35f, .release = 0.12f,
                  .cutoff = 700}},
    {"flute",    {.gain = 0.16f, .attack = 0.06f, .sustain = 0.75f, .release = 0.2f, .fm = 0.5f, .vibrato = 12}},
    {"horn",     {.wave = Wave::Saw, .gain = 0.16f, .attack = 0.05f, .sustain = 0.7f, .release = 0.2f,
                  .cutoff = 1300, .detune = 6, .vibrato = 6}},
    {"strings",  {.wave = Wave::Saw, .gain = 0.06f, .attack = 0.45f, .sustain = 1, .release = 0.8f, .cutoff = 1100,
                  .detune = 12, .vibrato = 5}},
};

// Options that replace one value of the open voice's timbre; `wave` is not among them.
const std::map<std::string_view, float Timbre::*> kTimbreKeys = {
    {"gain", &Timbre::gain},       {"attack", &Timbre::attack},   {"decay", &Timbre::decay},
    {"sustain", &Timbre::sustain}, {"release", &Timbre::release}, {"cutoff", &Timbre::cutoff},
    {"fm", &Timbre::fm},           {"ratio", &Timbre::ratio},     {"detune", &Timbre::detune},
    {"vibrato", &Timbre::vibrato}, {"pan", &Timbre::pan},
};
// clang-format on

[[noreturn]] void Refuse(std::string_view what, std::string_view word) {
    throw std::invalid_argument(fmt::format("{} \"{}\"", what, word));
}

float Number(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be the number, so "1.5x" is refused, and so are "inf" and "nan", which
    // `from_chars` accepts.
    if (error != std::errc() || end != word.end() || !std::isfinite(value)) Refuse("bad number", word);
    return value;
}

float Positive(std::string_view word) {
    const float value = Number(word);
    if (value <= 0) Refuse("not above zero:", word);
    return value;
}

/// Takes what precedes the separator off the front of the text, or all of it.
std::string_view Take(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // The separator goes too: "C4:2" split at the colon gives "C4" and leaves "2". Without a
    // separator the text is left empty, which callers take as no second part.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

/// "A4", "F#3", "Bb5", or plain hertz.
float Pitch(std::string_view word) {
    // The place of a letter is its distance from C in semitones: E is 4, A is 9.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') return Positive(word);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const float fromA = static_cast<float>(kSemitones.find(word[0])) + accidental - 9;
    // F#3 is 5 + 1 - 9 = -3 semitones from A, and one octave below 4, so 440 x 2^(-1 - 0.25),
    // about 185 Hz.
    return 440 * std::exp2(Number(word.substr(accidental ? 2 : 1)) - 4 + fromA / 12);
}

class ScoreReader {
public:
    void ReadLine(const std::string& line) {
        std::istringstream words(line);
        std::string first, word;
        if (!(words >> first) || first[0] == '#') return;
        if (first == "voice") {
            words >> word;
            BeginVoice(word);
            while (words >> word) SetOption(word);
        } else if (first == "tempo" && words >> word) {
            // Seconds for one beat: a tempo of 120 gives 0.5.
            mBeat = 60 / Positive(word);
        } else if (first == "length" && words >> word) {
            mLength = Positive(word) * mBeat;
        } else if (first == "reverb" && words >> word) {
            mScore.reverb = std::clamp(Number(word), 0.f, 1.f);
        } else {
            // A keyword with no value after it lands here too and is refused as a step.
            AddStep(first);
            while (words >> word) AddStep(word);
        }
    }

    Score Finish() {
        EndVoice();
        std::ranges::sort(mScore.notes, {}, &Note::start);
        for (const Note& note : mScore.notes) {
            mScore.length = std::max(mScore.length, note.start + note.duration + mScore.timbres[note.timbre].release);
        }
        // A `length` line wins over the end of the last release, even when it is shorter.
        mScore.length = mLength.value_or(mScore.length);
        // A note that begins before the end keeps its full duration, even if that runs past it.
        std::erase_if(mScore.notes, [&](const Note& note) { return note.start >= mScore.length; });
        return std::move(mScore);
    }

private:
    struct Voice {
        size_t firstNote = 0;
        float start = 0;
        float elapsed = 0;
        float beats = 1;  ///< of the last step; a step that names none keeps it
        float transpose = 0;
        int repeats = 1;
    };

    void BeginVoice(std::string_view instrument) {
        // Comes before `mVoice` is replaced, since it needs the old voice's repeats and first
        // note.
        EndVoice();
        const auto found = kInstruments.find(instrument);
        if (found == kInstruments.end()) Refuse("unknown instrument", instrument);
        // A copy, so the options alter this voice and not the instrument.
        mScore.timbres.push_back(found->second);
        mVoice = {.firstNote = mScore.notes.size()};
    }

    void SetOption(std::string_view option) {
        const std::string_view key = Take(option, '=');
        // An option without "=" leaves nothing here and is refused as a bad number.
        const float value = Number(option);
        if (key == "start") {
            mVoice.start = std::max(value, 0.f) * mBeat;
        } else if (key == "transpose") {
            mVoice.transpose = value;
        } else if (key == "repeat") {
            // Whole passes: 2.9 gives 2, and anything below 1 gives 1.
            mVoice.repeats = static_cast<int>(std::clamp(value, 1.f, kMaxRepeats));
        } else if (const auto found = kTimbreKeys.find(key); found != kTimbreKeys.end()) {
            mScore.timbres.back().*found->second = value;
        } else {
            Refuse("unknown option", key);
        }
    }

    // For "C4+E4:2" at tempo 120 both notes start together and last 2 x 0.5 = 1 s, and the next
    // step begins 1 s later. "-:2" adds no note but takes the same time.
    void AddStep(std::string_view step) {
        if (step == "|") return;
        if (mScore.timbres.empty()) Refuse("no voice for", step);
        std::string_view chord = Take(step, ':');
        if (!step.empty()) mVoice.beats = Positive(step);
        const float duration = mVoice.beats * mBeat;
        // Twelve semitones double the pitch: 12 gives a factor of 2, -12 one of 0.5.
        const float shift = std::exp2(mVoice.transpose / 12);
        while (!chord.empty() && chord != "-") {
            std::string_view glide = Take(chord, '+');
            const float from = Pitch(Take(glide, '>'));
            const float to = glide.empty() ? from : Pitch(glide);
            mScore.notes.push_back(
                {mVoice.start + mVoice.elapsed, duration, from * shift, to * shift, mScore.timbres.size() - 1});
        }
        mVoice.elapsed += duration;
    }

    void EndVoice() {
        // Fixed before the copies are added, so that only the first pass is copied. With 4 s
        // elapsed and 3 repeats the copies start 4 s and 8 s later. The voice's `start` is not
        // part of `elapsed`, so it delays the voice once and leaves no gap between passes.
        const size_t end = mScore.notes.size();
        for (int pass = 1; pass < mVoice.repeats; ++pass) {
            for (size_t i = mVoice.firstNote; i < end; ++i) {
                // Copied out first, because the copy gets a new start while the first pass must
                // keep its own.
                Note again = mScore.notes[i];
                again.start += pass * mVoice.elapsed;
                mScore.notes.push_back(again);
            }
        }
    }

    Score mScore;
    Voice mVoice;
    float mBeat = 1;
    std::optional<float> mLength;
};

}  // namespace

Score Score::Parse(std::string_view recipe) {
    ScoreReader reader;
    for (int line = 1; !recipe.empty(); ++line) {
        try {
            reader.ReadLine(std::string(Take(recipe, '\n')));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("line {}: {}", line, error.what()));
        }
    }
    return reader.Finish();
}
