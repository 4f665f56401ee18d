// Opens a bundle from a file without holding up the frame.
#pragma once

#include "platform/scene/assets.h"
#include "platform/scene/routine.h"

/// Null when the file is missing, no archive, or unpacks to more than one bundle may, or than the bundles in memory
/// leave room for. Headless it always takes one frame, so that runs repeat exactly.
RoutineOf<std::shared_ptr<Bundle>> CoOpenBundleFile(std::string name, std::string path);
