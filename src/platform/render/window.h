// The window, its events and its GL context.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

/// What the window had to say besides input.
struct WindowEvents {
    bool quit = false;
    /// Set when the window was put away or brought back.
    std::optional<bool> paused;
};

/// The game's window and its GL context. What cannot start throws, with one line that says why.
class Window {
public:
    static void Open(const std::string& title);
    /// Without a window, makes a context that needs no display.
    static void EnsureContext();
    /// False until a window opens or something is drawn without one.
    static bool HasContext();

    /// Hands the pointer, touches and keys on to `Input`.
    static WindowEvents PumpEvents();
    static glm::ivec2 PixelSize();
    /// Where the screen lies in a surface of that size, between bars: left, bottom, width and height.
    static glm::ivec4 Letterbox(glm::ivec2 surface);
    static void Present();

    /// Shows why the program cannot start in a box of its own, which needs no window, where a display exists: a
    /// program started from a desktop's launcher has no terminal to say it in. Returns once the user has closed it;
    /// at once where there is no display, or no box can be shown.
    static void ShowRefusal(const std::string& title, const std::string& text);
};
