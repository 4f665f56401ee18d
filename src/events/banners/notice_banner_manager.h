// Fetches and keeps the notice banners.
#pragma once

#include "frame/singleton.h"

// TODO(#7): fetch the list.
class sNoticeBannerMgr : public InstanceSingleton<sNoticeBannerMgr> {
public:
    Routine Init() { co_return; }
};
