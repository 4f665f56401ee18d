/*
 * Registers the "shot" request, which hands the given file name to the screen's capture.
 */
#include "platform/control/control_channel.h"
#include "platform/render/screen.h"

namespace {

void Shot(const ControlRequest& request, JsonWriter&) {
    if (!request.file) throw ControlError("shot needs \"file\"");
    Screen::Capture(*request.file);
}

const ControlCommand kShot("shot", Shot);

}  // namespace
