// Opens a bundle from a file while the frames go on.
#pragma once

#include "platform/scene/assets.h"
#include "platform/scene/routine.h"

/// Null when the file is missing, no archive, or unpacks to more than one bundle may, or than the bundles in memory
/// leave room for. The file is read on a thread of its own, and a routine that ends before the read does ends at once:
/// the read finishes alone, and what it made is dropped. Headless it always takes one frame, which waits for the read,
/// so that runs repeat exactly. On the frames' thread only.
RoutineOf<std::shared_ptr<Bundle>> CoOpenBundleFile(std::string name, std::string path);
