// The game's shared codes. They are plain integers and texts, not enumerations, because tables and servers
// also send values outside these lists.
#pragma once

#include "frame/constants_battle.h"
#include "frame/constants_progress.h"
#include "frame/constants_shop.h"
#include "frame/constants_system.h"
