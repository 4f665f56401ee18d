// The queue of battle events.
#pragma once

#include "frame/singleton.h"

// TODO(#11): build it.
class sMGREvent : public ObjectSingleton<sMGREvent> {
public:
    void Clear() {}
};
