// Achievements and the level-up chart, with their rewards and those of the daily quests.
#pragma once

struct Account;
class Tables;

/// How many achievements have a reward waiting.
int AchievementsToClaim(Account& account, const Tables& tables);
