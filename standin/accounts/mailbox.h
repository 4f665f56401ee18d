// Rewards that wait in a player's mailbox.
#pragma once

#include <string>

struct Account;
class Backend;

/// `senderType` is an `E_MAIL_SENDER_TYPE`, which says what the memo holds. A box of nothing but GP, or nothing but
/// gems, is sent as that amount.
void SendBoxByMail(Account& account, Backend& backend, int boxTid, int senderType, std::string memo = "");
void DropExpiredMail(Account& account, Backend& backend);
