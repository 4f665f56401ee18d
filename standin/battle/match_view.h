// A match's state, for a test to read.
#pragma once

#include "standin/battle/orders.h"
#include "standin/battle/rules/match.h"

/// Without what only the room knows: who plays, and over which links.
MatchView ViewOf(const rules::Match& match);
