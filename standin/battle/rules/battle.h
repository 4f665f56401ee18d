// What every rule works on.
#pragma once

#include "standin/battle/rules/events.h"
#include "standin/battle/rules/state.h"
#include "standin/dice.h"
#include "standin/tables.h"

namespace rules {

struct Battle {
    const Tables& tables;
    Dice dice;
    State state = {};
    EventLog events = {};
};

}  // namespace rules
