/*
 * Queues reports about the pointer and the keyboard and, once a frame, turns them into the state
 * that the getters read. The `Feed` functions just append; nothing shows until `BeginFrame` saves
 * the last frame's state and takes reports in order, up to the first that has to wait. Presses and
 * releases come from comparing the switches now with those at the frame's start. Everything is
 * kept in one `state` without a lock, so feeding and reading belong on one thread. The clipboard
 * goes through SDL, with a private copy for when its video is off.
 */
#include "platform/ui/input.h"

#include <SDL.h>

#include <bitset>
#include <variant>
#include <vector>

#include "platform/core/text.h"

namespace {

/// Buttons or keys. Each changes at most once a frame, so the shortest tap is still seen held.
template <typename Id>
class Switches {
public:
    void BeginFrame() { mBefore = mNow; }
    bool Held(Id id) const { return Known(id) && mNow[Bit(id)]; }
    bool Changed(Id id) const { return Known(id) && mNow[Bit(id)] != mBefore[Bit(id)]; }
    bool AnyChanged() const { return mNow != mBefore; }
    /// False when the change has to wait for the next frame.
    bool Set(Id id, bool down) {
        // A repeated key down changes nothing here but counts as taken. Unknown ids count as taken
        // too, or they would block the queue for good.
        if (!Known(id) || Held(id) == down) return true;
        // A second change would cancel the first: with down and up in one batch, the button is
        // pressed in this frame and released in the next.
        if (Changed(id)) return false;
        mNow[Bit(id)] = down;
        return true;
    }

private:
    static constexpr size_t kCount = static_cast<size_t>(Id::Count);
    static size_t Bit(Id id) { return static_cast<size_t>(id); }
    // A negative code wraps to a huge number, so this one comparison rejects it along with codes
    // from `Count` up. Without it, `Bit` could index past the bitset.
    static bool Known(Id id) { return Bit(id) < kCount; }

    std::bitset<kCount> mNow, mBefore;
};

struct Move {
    glm::vec2 position;
};
struct ButtonChange {
    PointerButton button;
    bool down;
};
struct SecondTouch {
    std::optional<glm::vec2> position;
};
struct Wheel {
    float notches;
};
struct KeyChange {
    Key key;
    bool down;
};
struct Typed {
    std::string text;
};
struct Composed {
    std::string text;
};

struct State {
    // One queue for all kinds, because the order between kinds matters: a move before a press is
    // taken with it, a move after it waits.
    std::vector<std::variant<Move, ButtonChange, SecondTouch, Wheel, KeyChange, Typed, Composed>> reports;
    glm::vec2 position{}, lastPosition{};
    std::optional<glm::vec2> secondTouch, caret;
    float wheel = 0;
    Switches<PointerButton> buttons;
    Switches<Key> keys;
    std::vector<Keystroke> keystrokes;
    std::string composition, clipboard;

    // Each answers false when the report belongs to the next frame.
    bool Take(const Move& move) {
        // The pointer stays where the button changed for the rest of the frame, so a press is seen
        // at its own position and not where a later move went. Moves before the change merge into
        // the last of them.
        if (buttons.AnyChanged()) return false;
        position = move.position;
        return true;
    }
    bool Take(const ButtonChange& change) { return buttons.Set(change.button, change.down); }
    bool Take(const SecondTouch& touch) {
        secondTouch = touch.position;
        return true;
    }
    bool Take(const Wheel& turn) {
        // Turns of 1, 1 and -1 in one frame read as 1.
        wheel += turn.notches;
        return true;
    }
    bool Take(const KeyChange& change) {
        if (!keys.Set(change.key, change.down)) return false;
        // Repeats get here as well, since `Set` accepts a key that is already down. The modifiers
        // are those at this point of the queue, so a Control reported just before the key counts.
        if (change.down) keystrokes.push_back({{}, change.key, keys.Held(Key::Control), keys.Held(Key::Shift)});
        return true;
    }
    bool Take(const Typed& typed) {
        // Finished text takes the place of what was being composed. An empty text ends the
        // composition without leaving a keystroke.
        composition.clear();
        if (!typed.text.empty()) keystrokes.push_back({.text = typed.text});
        return true;
    }
    bool Take(const Composed& composed) {
        composition = composed.text;
        return true;
    }
} state;

}  // namespace

namespace {

// Names are in lower case, as `KeyFromName` looks them up that way. Enter has two names, and
// `KeyNames` lists both.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {{"backspace", Key::Backspace},
                                                          {"tab", Key::Tab},
                                                          {"enter", Key::Enter},
                                                          {"return", Key::Enter},
                                                          {"escape", Key::Escape},
                                                          {"space", Key::Space},
                                                          {"delete", Key::Delete},
                                                          {"left", Key::Left},
                                                          {"right", Key::Right},
                                                          {"up", Key::Up},
                                                          {"down", Key::Down},
                                                          {"home", Key::Home},
                                                          {"end", Key::End},
                                                          {"shift", Key::Shift},
                                                          {"control", Key::Control},
                                                          {"alt", Key::Alt},
                                                          {"f1", Key::F1},
                                                          {"f2", Key::F2},
                                                          {"f3", Key::F3},
                                                          {"f4", Key::F4},
                                                          {"f5", Key::F5},
                                                          {"f6", Key::F6},
                                                          {"f7", Key::F7},
                                                          {"f8", Key::F8},
                                                          {"f9", Key::F9},
                                                          {"f10", Key::F10},
                                                          {"f11", Key::F11},
                                                          {"f12", Key::F12}};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    // A single printable character is its own code once in lower case: "A" and "a" both give 97. A
    // name of one blank gives `Key::Space`.
    if (name.size() == 1 && name[0] >= ' ' && name[0] <= '~') return Key{SDL_tolower(name[0])};
    const std::string lower = ToLower(name);
    for (const auto& [known, key] : kKeyNames)
        if (known == lower) return key;
    return std::nullopt;
}

std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    for (const auto& entry : kKeyNames) names.emplace_back(entry.first);
    return names;
}

glm::vec2 Input::PointerPosition() {
    return state.position;
}
glm::vec2 Input::PointerDelta() {
    return state.position - state.lastPosition;
}
bool Input::PointerPressed(PointerButton button) {
    return state.buttons.Changed(button) && PointerHeld(button);
}
bool Input::PointerHeld(PointerButton button) {
    return state.buttons.Held(button);
}
bool Input::PointerReleased(PointerButton button) {
    return state.buttons.Changed(button) && !PointerHeld(button);
}
float Input::WheelDelta() {
    return state.wheel;
}
int Input::TouchCount() {
    return int{PointerHeld()} + int{state.secondTouch.has_value()};
}
glm::vec2 Input::TouchPosition(int index) {
    // When the pointer is up but the second touch remains, `TouchCount` is 1 and index 0 gives
    // that touch. With no touch at all this falls back to the pointer's position.
    return index == 0 && PointerHeld() ? state.position : state.secondTouch.value_or(state.position);
}

bool Input::KeyPressed(Key key) {
    return state.keys.Changed(key) && KeyHeld(key);
}
bool Input::KeyHeld(Key key) {
    return state.keys.Held(key);
}
bool Input::KeyReleased(Key key) {
    return state.keys.Changed(key) && !KeyHeld(key);
}
// The span looks into the state's own vector, so it holds until the next `BeginFrame` or `Reset`.
std::span<const Keystroke> Input::Keystrokes() {
    return state.keystrokes;
}
const std::string& Input::Composition() {
    return state.composition;
}

void Input::FeedPointerMove(glm::vec2 position) {
    state.reports.emplace_back(Move{position});
}
void Input::FeedPointerButton(bool down, PointerButton button) {
    state.reports.emplace_back(ButtonChange{button, down});
}
void Input::FeedSecondTouch(std::optional<glm::vec2> position) {
    state.reports.emplace_back(SecondTouch{position});
}
void Input::FeedWheel(float notches) {
    state.reports.emplace_back(Wheel{notches});
}
void Input::FeedKey(Key key, bool down) {
    state.reports.emplace_back(KeyChange{key, down});
}
void Input::FeedText(std::string text) {
    state.reports.emplace_back(Typed{std::move(text)});
}
void Input::FeedComposition(std::string text) {
    state.reports.emplace_back(Composed{std::move(text)});
}

std::optional<glm::vec2> Input::TextCaret() {
    return state.caret;
}
void Input::SetTextCaret(std::optional<glm::vec2> position) {
    state.caret = position;
}

void Input::BeginFrame() {
    // The old position and switches have to be saved before any report is taken, since `Take`
    // decides by what has changed since then. The composition, the second touch and the text caret
    // carry over between frames.
    state.lastPosition = state.position;
    state.wheel = 0;
    state.keystrokes.clear();
    state.buttons.BeginFrame();
    state.keys.BeginFrame();
    auto next = state.reports.begin();
    // Stops at the first refusal, so no report overtakes another. With down, move and up queued,
    // this frame takes the down and the next takes the move and the up.
    while (next != state.reports.end() && std::visit([](const auto& report) { return state.Take(report); }, *next))
        ++next;
    // The refused report leads the queue next frame, when nothing has changed yet and it is
    // accepted, so a waiting queue always moves on.
    state.reports.erase(state.reports.begin(), next);
}

void Input::Reset() {
    // Also drops the waiting reports, the text caret and the private clipboard.
    state = {};
}

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return state.clipboard;
    // SDL hands over memory that has to be given back with `SDL_free`, hence the copy before it.
    // Null reads as empty text.
    char* borrowed = SDL_GetClipboardText();
    std::string text = borrowed ? borrowed : "";
    SDL_free(borrowed);
    return text;
}

void Clipboard::SetText(const std::string& text) {
    // Kept even when the system's clipboard takes the text too, so that `Text` still has it once
    // the video is off.
    state.clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
