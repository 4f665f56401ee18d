/*
 * Keeps the one layout size that the game uses, and turns the current frame into PNG bytes or a
 * file.
 */
#include "platform/render/screen.h"

#include <stdexcept>

#include "platform/core/files.h"
#include "platform/render/graphics.h"

namespace {

glm::ivec2 screenSize{1280, 720};

}  // namespace

glm::ivec2 Screen::Size() {
    return screenSize;
}

void Screen::SetSize(glm::ivec2 size) {
    // Sides below 1 become 1, so `Aspect` cannot divide by zero.
    screenSize = glm::max(size, 1);
}

std::string Screen::CapturePng() {
    return Graphics::Capture().EncodePng();
}

void Screen::Capture(const std::string& file) {
    if (!Files::Write(file, CapturePng())) throw std::runtime_error("Cannot write " + file);
}
