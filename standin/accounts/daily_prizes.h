// Products that send a prize by mail on each day that the player comes.
#pragma once

#include <vector>

#include "net/records/product_content.h"

struct Account;
class Backend;
struct PrizeProgram;

/// For a purchase, which starts the program afresh today. Gives the prize that comes at once.
std::vector<ProductContent> StartDailyPrizes(Account& account, Backend& backend, int martTid);
/// Sends today's prizes unless they were sent, notes the days that were missed, and drops the programs that are over.
void DeliverDailyPrizes(Account& account, Backend& backend);
int SecondsLeft(const PrizeProgram& program, Backend& backend);
