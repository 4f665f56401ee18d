// A minion on the board.
#pragma once

#include "battleview/actors/actor_control.h"

// TODO(#12): build it.
class uMinionControl : public uActorControl {};
