// Every record of the web API. A file that needs only one family includes that.
#pragma once

#include "net/records/account_records.h"
#include "net/records/achievement_records.h"
#include "net/records/collection_records.h"
#include "net/records/event_records.h"
#include "net/records/fast_growth_records.h"
#include "net/records/lobby_records.h"
#include "net/records/mail_records.h"
#include "net/records/match_records.h"
#include "net/records/mock_up_records.h"
#include "net/records/reward_records.h"
#include "net/records/shop_records.h"
#include "net/records/startup_records.h"
