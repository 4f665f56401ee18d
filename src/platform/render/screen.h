// The screen's size, and pictures of it.
#pragma once

#include <glm/glm.hpp>
#include <string>

/// The screen that the game lays itself out on. Its size is fixed at start; a resized window scales it, with bars.
class Screen {
public:
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    static glm::ivec2 Size();
    static void SetSize(glm::ivec2 size);

    /// The current frame as a PNG, also when there is no window. Both throw when that cannot be done.
    static std::string CapturePng();
    static void Capture(const std::string& file);
};
