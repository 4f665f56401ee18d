// The control channel's eyes and fingers. Its points are window pixels, y down from the top left.
#pragma once

#include <string_view>

class JsonWriter;

/// The "items" of a look.
void WriteScreenItems(JsonWriter& answer);
/// A visible label holds that text, or has it as a part.
bool IsTextShown(std::string_view text);
/// An object whose path ends so is active and, if it draws anything, not faded out or outside the view.
bool IsObjectShown(std::string_view path);
