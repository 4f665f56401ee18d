// What achievements and daily quests count.
#pragma once

struct Account;
class Tables;

/// Numbered as the groups of their achievements.
enum class Deed { Match = 1, Win, Summon, Skill, Upgrade, OpenBox };

/// Adds to the account's total, and to today's quests for that deed.
void CountDeed(Account& account, const Tables& tables, Deed deed, int count = 1);
int& DeedTotal(Account& account, Deed deed);
