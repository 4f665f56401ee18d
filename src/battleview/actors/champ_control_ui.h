// What follows a champion on screen.
#pragma once

#include "frame/object_pool.h"

// TODO(#12): build it.
class uChampControlUI : public uObjectPoolParent<uChampControlUI> {
public:
    void SetName(const std::string&, bool) {}
};
