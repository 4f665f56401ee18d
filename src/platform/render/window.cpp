/*
 * Creates the window and its OpenGL ES 3 context through SDL, and passes SDL's events on to
 * `Input`. There is one window and one context, made either by `Open` for the player or by
 * `EnsureContext` out of sight, and the calls that measure, pump or present need one of these
 * first. Pointer positions and the text caret are converted through `Letterbox`, so they agree
 * with a picture that has bars beside it. SDL counts y from the top and the game from the bottom.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <clocale>
#include <stdexcept>
#include <string_view>

#include "platform/core/text.h"
#include "platform/render/screen.h"
#include "platform/ui/input.h"

namespace {

/// They last as long as the process: drivers do not take well to being unloaded.
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
std::optional<SDL_FingerID> firstFinger;
std::optional<SDL_FingerID> secondFinger;

// Adds SDL's latest error, so call it before any other SDL call can replace that.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

void CreateWindow(const std::string& title, glm::ivec2 size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    // One check covers both failures, since without a window the context stays null.
    if (!context) Fail("start OpenGL ES 3");
}

glm::ivec2 WindowSize() {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

glm::vec2 ToScreen(glm::vec2 point) {
    const glm::ivec2 size = WindowSize();
    const glm::vec4 box = Window::Letterbox(size);
    // With a 1280x720 screen in a 1280x800 window, the box starts at (0, 40). The point (640, 400)
    // becomes (640, 800 - 400 - 40) = (640, 360), the centre. Points on the bars fall outside the
    // screen: a y of 0 gives 760.
    return glm::vec2(point.x - box.x, size.y - point.y - box.y) / glm::vec2(box.z, box.w) * glm::vec2(Screen::Size());
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> kNamed[] = {
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_AC_BACK, Key::Escape}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},       {SDLK_RALT, Key::Alt}};
    // These codes are cast as they stand, so `Key` must number its keys up to Delete as SDL does.
    // Enter and Escape come through here; the table adds the keypad's Enter and Android's back
    // key.
    if (code > 0 && code <= SDLK_DELETE) return static_cast<Key>(code);
    // Relies on both lists numbering the function keys in a row: F5 is F1 + 4.
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    for (const auto& [known, key] : kNamed) {
        if (known == code) return key;
    }
    return std::nullopt;
}

void OnButton(const SDL_MouseButtonEvent& event) {
    // SDL numbers left, middle and right as 1 to 3, so this leaves out the side buttons.
    if (event.button > SDL_BUTTON_RIGHT) return;
    // The move goes first, so that the press lands where it happened and not at the last known
    // position.
    Input::FeedPointerMove(ToScreen({event.x, event.y}));
    Input::FeedPointerButton(event.state == SDL_PRESSED, event.button == SDL_BUTTON_LEFT    ? PointerButton::Primary
                                                         : event.button == SDL_BUTTON_RIGHT ? PointerButton::Secondary
                                                                                            : PointerButton::Middle);
}

/// The first finger arrives as the mouse as well, so only the second is passed on here.
void OnFinger(const SDL_TouchFingerEvent& event) {
    if (event.type == SDL_FINGERDOWN) {
        // A third finger is ignored. If the first lifts while the second stays down, the second
        // keeps its part and the next finger to land becomes the first.
        if (!firstFinger) {
            firstFinger = event.fingerId;
        } else if (!secondFinger) {
            secondFinger = event.fingerId;
        }
    }
    const bool lifted = event.type == SDL_FINGERUP;
    if (event.fingerId == secondFinger) {
        // SDL gives touches as fractions of the window, so they are scaled to its size before the
        // conversion.
        const glm::vec2 position = ToScreen(glm::vec2(event.x, event.y) * glm::vec2(WindowSize()));
        Input::FeedSecondTouch(lifted ? std::nullopt : std::optional(position));
        if (lifted) secondFinger.reset();
    }
    if (lifted && event.fingerId == firstFinger) firstFinger.reset();
}

void OnWindow(const SDL_WindowEvent& event, WindowEvents& events) {
    // When several of these events arrive in one pump, the last one decides.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) events.paused = true;
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) events.paused = false;
}

void FollowTextCaret() {
    const std::optional<glm::vec2> caret = Input::TextCaret();
    // Starts or stops text input only when that changes something, not on every frame.
    if (caret.has_value() != (SDL_IsTextInputActive() == SDL_TRUE)) caret ? SDL_StartTextInput() : SDL_StopTextInput();
    if (!caret) return;
    const glm::ivec2 size = WindowSize();
    const glm::vec4 box = Window::Letterbox(size);
    // The reverse of `ToScreen`: from the screen into the box, with y turned round below. It tells
    // the input method where to show its suggestions.
    const glm::ivec2 point = glm::vec2(box) + *caret / glm::vec2(Screen::Size()) * glm::vec2(box.z, box.w);
    const SDL_Rect spot{point.x, size.y - point.y, 1, 1};
    SDL_SetTextInputRect(&spot);
}

}  // namespace

/// Mesa's drivers lose a few empty allocations, which would fail every run under LeakSanitizer that draws.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\n";
}

void Window::Open(const std::string& title) {
    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would fall back to a window that nobody can see.
    if (!IsSet("SDL_VIDEODRIVER")) {
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
            throw std::runtime_error("cannot open a window: there is no display (--headless runs without one)");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("open a window (--headless runs without one)");
    glm::vec2 size = Screen::Size();
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Shrinks both sides alike to fit the desktop, and never enlarges: 1280x720 on a usable
        // 1024x768 gives a factor of 0.8 and a window of 1024x576.
        size *= std::min({1.f, desktop.w / size.x, desktop.h / size.y});
    }
    CreateWindow(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
}

void Window::ShowRefusal(const std::string& title, const std::string& text) {
    constexpr size_t kLineWidth = 72;
    // A driver that shows nothing, as `SDL_VIDEODRIVER=offscreen`, has no box either.
    const std::string_view driver = IsSet("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "x11";
    if ((driver != "x11" && driver != "wayland") || (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))) return;
    // The box draws its text in the fonts of the locale's character set: in the "C" one that a program starts in, a
    // path's letters past ASCII would show as others. The user's is taken for the box alone.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    // Copied, because the next `setlocale` may overwrite the string that this pointer leads to.
    const std::string kept = current ? current : "C";
    std::setlocale(LC_CTYPE, "");
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), InLines(text, kLineWidth).c_str(), nullptr);
    std::setlocale(LC_CTYPE, kept.c_str());
}

bool Window::HasContext() {
    return context != nullptr;
}

void Window::EnsureContext() {
    if (context) return;
    // SDL would otherwise catch the interrupt signal and turn it into a quit event, which goes
    // unnoticed by a program that pumps no events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority makes this win over an `SDL_VIDEODRIVER` in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("start OpenGL ES 3");
    CreateWindow("", {16, 16}, SDL_WINDOW_HIDDEN);
}

WindowEvents Window::PumpEvents() {
    WindowEvents events;
    // Done before polling, so that text input is already on or off when this round's events are
    // read.
    FollowTextCaret();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: events.quit = true; break;
            case SDL_WINDOWEVENT: OnWindow(event.window, events); break;
            case SDL_MOUSEMOTION: Input::FeedPointerMove(ToScreen({event.motion.x, event.motion.y})); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
            case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(event.tfinger); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Keys that `KeyOf` does not know are dropped.
                if (const auto key = KeyOf(event.key.keysym.sym)) Input::FeedKey(*key, event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
            case SDL_TEXTEDITING: Input::FeedComposition(event.edit.text); break;
            default: break;
        }
    }
    return events;
}

glm::ivec2 Window::PixelSize() {
    glm::ivec2 size;
    // Counts real pixels, which on a high-density display can be more than the units that
    // `WindowSize` and the mouse events use.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec4 Window::Letterbox(glm::ivec2 surface) {
    const glm::vec2 screen = Screen::Size();
    const glm::vec2 fit = glm::vec2(surface) / screen;
    // The smaller ratio makes the whole screen fit, and adding a half rounds. For 1280x720 on
    // 1000x1000 the size is 1000x563, starting at (0, 218). The minimum of 1 keeps `ToScreen` from
    // dividing by zero when the surface is empty.
    const glm::ivec2 size = glm::max(glm::ivec2(screen * std::min(fit.x, fit.y) + 0.5f), 1);
    return {(surface - size) / 2, size};
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}
