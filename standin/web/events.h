// Attendance and the multi-step events. Every group of the event table is running.
#pragma once

#include "net/records/event_records.h"
#include "net/records/lobby_records.h"

struct Account;
class Backend;

AchieveListEventAck RunningEvents(const Account& account, Backend& backend);

/// Fills the event lists and badges of the lobby info, whose `badge` must be there.
void TellEvents(LobbyInfoAck& ack, Account& account, Backend& backend);
