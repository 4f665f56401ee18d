// The web half of starting, rejoining and finishing a match.
#include "net/records/match_records.h"
#include "standin/accounts/holdings.h"
#include "standin/backend.h"
#include "standin/guard/secrets.h"
#include "standin/web/web_api.h"

namespace {

// A template because the replies for joining and rejoining are separate types with the same three
// fields. The port is sent as text.
template <class Ack>
void TellBattleServer(Ack& ack, const MatchDesk& desk, const std::string& matchKey) {
    ack.dcServerIp = desk.host;
    ack.dcServerPort = std::to_string(desk.port);
    ack.matchKey = matchKey;
}

/// A season's result is left to the lobby info: the title sends this request too, and would drop it.
MyStatusAck MyStatus(const MyStatusReq&, Account& account, Backend& backend) {
    MyStatusAck ack;
    // A running match is answered with its existing key and the server's address, so the game can
    // go back to it. Only without one are the maintenance seconds told.
    if (const auto key = backend.matches.RunningKey(account.vid)) {
        ack.myStatus = 1;
        TellBattleServer(ack, backend.matches, *key);
    } else {
        ack.shutdown_lastSec = backend.switches.maintenanceSeconds;
    }
    return ack;
}

JoinRoomAck JoinRoom(const JoinRoomReq& request, Account& account, Backend& backend) {
    const Deck* deck = FindDeck(account, request.champType, request.deckIndex);
    // A missing deck, one without cards and one of any other size than `kDeckSize` are all refused
    // before a key is issued.
    Require(deck && OrEmpty(deck->deckInfo).size() == kDeckSize, ReturnCode::BadDeck, "no full deck");

    JoinRoomAck ack;
    // The key is issued for this player, champion and deck index together.
    TellBattleServer(ack, backend.matches, backend.matches.Issue({account.vid, request.champType, request.deckIndex}));
    return ack;
}

GameResultAck GameResult(const GameResultReq& request, Account& account, Backend&) {
    // `lastMatch` and `room_key` are tested before they are read. The result is kept, so the game
    // may ask for it again.
    Require(account.lastMatch && request.room_key && SameSecret(*request.room_key, account.lastMatch->roomKey),
            ReturnCode::NotAvailable, "no such match");
    return account.lastMatch->result;
}

const WebRoute kRoutes[] = {{MyStatus, kReads}, {JoinRoom, kReads}, {GameResult, kReads}};

}  // namespace
