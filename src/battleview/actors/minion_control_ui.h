// A minion's status box.
#pragma once

#include "frame/object_pool.h"

// TODO(#12): build it.
class uMinionControlUI : public uObjectPoolParent<uMinionControlUI> {
public:
};
