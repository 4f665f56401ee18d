// Fetches and keeps the event banners.
#pragma once

#include "frame/singleton.h"

// TODO(#7): fetch the list.
class sEventBannerMgr : public InstanceSingleton<sEventBannerMgr> {
public:
    Routine Init() { co_return; }
};
