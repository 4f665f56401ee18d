// What a new player, and a new champion, starts with.
#pragma once

#include <string>
#include <vector>

struct Account;
class Backend;
class Tables;
struct uChampTemplate;

/// A new account that can play at once. Without a nickname it gets a numbered one that no other player goes by.
Account& OpenAccount(Backend& backend, const std::string& nick);

/// Adds the champion with its default skin, its starting skills and a full first deck.
void EnlistChampion(Account& account, const Tables& tables, const uChampTemplate& champion);

/// The TIDs of one grade's minions that a player can own, in table order.
std::vector<int> CollectableMinions(const Tables& tables, int grade);
