// Picks one of the targets that share a cell.
#pragma once

#include "platform/scene/component.h"

class uActorStatus;

// TODO(#13): build it.
class uMultiTargetUI : public Component {
public:
    void Open(int, const std::vector<std::shared_ptr<uActorStatus>>&) {}
    void Close() {}
};
