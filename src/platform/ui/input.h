#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A key that prints has the code of its lower-case character: `Key{'a'}`, `Key{'['}`.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

/// "escape", "left", "f1", "a", "[" and so on, in capitals or not.
std::optional<Key> KeyFromName(std::string_view name);
/// The names of the keys that are not one printable letter, as `KeyFromName` takes them.
std::vector<std::string> KeyNames();

enum class PointerButton { Primary, Secondary, Middle, Count };

/// Typed text, or else a key that went down or repeated.
struct Keystroke {
    std::string text;
    Key key{};
    bool control = false;
    bool shift = false;
};

/// The pointer and the keyboard as this frame sees them. Positions are screen pixels, y up from the bottom left.
class Input {
public:
    static glm::vec2 PointerPosition();
    /// How far the pointer moved since the last frame.
    static glm::vec2 PointerDelta();
    /// A press is held in its first frame too, and is never released in that frame.
    static bool PointerPressed(PointerButton button = PointerButton::Primary);
    static bool PointerHeld(PointerButton button = PointerButton::Primary);
    static bool PointerReleased(PointerButton button = PointerButton::Primary);
    /// Notches of the wheel in this frame; positive is away from the player.
    static float WheelDelta();
    /// The held pointer counts as the first touch.
    static int TouchCount();
    static glm::vec2 TouchPosition(int index);
    static glm::vec3 GyroRotationRate() { return {}; }

    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
    static std::span<const Keystroke> Keystrokes();
    /// What the input method is still putting together.
    static const std::string& Composition();

    /// The window and the control channel report here; reports take effect in order, from the next frame on.
    static void FeedPointerMove(glm::vec2 position);
    static void FeedPointerButton(bool down, PointerButton button = PointerButton::Primary);
    static void FeedSecondTouch(std::optional<glm::vec2> position);
    static void FeedWheel(float notches);
    /// A key that goes down while it is held is a repeat.
    static void FeedKey(Key key, bool down);
    static void FeedText(std::string text);
    static void FeedComposition(std::string text);

    /// Set while an input field has the focus: the window turns the input method on and shows it near that spot.
    static std::optional<glm::vec2> TextCaret();
    static void SetTextCaret(std::optional<glm::vec2> position);

    /// Called by the frame loop before anything reads input.
    static void BeginFrame();
    static void Reset();
};

/// The system's clipboard, or a private one when there is no window.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};
