// Smears a camera's picture towards `focusPosition`, by `blurWeight`.
#pragma once

#include "platform/render/camera_effects.h"

/// The name by which the game's templates and scripts know the engine's radial blur.
class RadiaBlurEffect : public RadialBlur {};
