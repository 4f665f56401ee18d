// What happens to an account on its first request of a day.
#pragma once

struct Account;
class Backend;
struct Quest;
class Tables;

Quest NewQuest(int tid, int slot, const Tables& tables);

/// Counts the day, empties `Account::today` and deals the day's quests.
void StartDayIfNew(Account& account, Backend& backend);
