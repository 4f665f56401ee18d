// What the lobby info tells of the shop.
#pragma once

struct Account;
class Backend;
struct LobbyInfoAck;

/// The packages on sale, those that are on offer anew, and whether today's cards are unseen.
void TellOffers(LobbyInfoAck& ack, Account& account, Backend& backend);
