#include "battle/event_manager.h"

// TODO(#11): the queue.
void sMGREvent::Initialize(E_MATCHING_TYPE) {}
void sMGREvent::Clear() {}
