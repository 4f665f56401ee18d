/*
 * Turns the frames of unseated links into waiting players and open rooms, and hands the frames of
 * seated links to their room. A request passes through Receive and Dispatch to a handler; those
 * that ask for a new match go through Check, which yields a Waiter. That waiter is either seated
 * at once by Open or kept in mWaiters until a rival, a guest or its deadline in Tick takes it out.
 * Rooms are held twice: mRooms lists those to tick, while mRoomByVid keeps each player's latest
 * one. Callers run this work inside the backend's transactions, as both lists are shared with the
 * admin commands.
 */
#include "standin/battle/hall.h"

#include <algorithm>

#include "proto/proto_serializer.h"
#include "proto/requests.h"
#include "standin/backend.h"
#include "standin/guard/secrets.h"

namespace {

// Numbers run from 0 to 99,999 and are written with five digits, so 42 becomes "00042".
constexpr int kRoomNumbers = 100'000;
/// Wrong room numbers that one account may give in `BattleSettings::guessWindowMs`. A friend who mistypes the number
/// tries again, but whoever tries number after number does not get through the 100,000 in a room's life.
constexpr size_t kMostWrongGuesses = 5;
/// What a host is told about a room that has no limit.
constexpr int kEndlessRoomSeconds = 3600;

template <class Request>
Request Read(const uPacketData& frame) {
    return KXProtoSerializer::Decode<Request>(frame.mRecvByteArray);
}

// Fills in the refusal and returns the empty optional, so that a check can refuse in one return
// statement. Nothing is sent here: the caller still has to send the answer.
template <class Answer>
std::nullopt_t Decline(Answer& answer, BattleError code, const char* reason) {
    answer.return_code = static_cast<int>(code);
    answer.return_msg = reason;
    return std::nullopt;
}

}  // namespace

void BattleHall::Receive(const LinkPtr& link, const uPacketData& frame) {
    try {
        Dispatch(link, frame);
    } catch (const ProtoError&) {
        link->SendError(BattleError::Refused, "The request cannot be read.");
    }
    // Once true it stays true, even after the match is over. The connection's entry timer spares
    // such a link, and the listener can tell one that has finished from one that never entered.
    link->entered = link->entered || Seats(*link);
}

void BattleHall::Dispatch(const LinkPtr& link, const uPacketData& frame) {
    const auto id = static_cast<E_PACKET>(frame.miRecvProtocol);
    // Pings come before the checks below, so a link that plays or waits gets its echo as well. An
    // echo alone does not make a link count as entered.
    if (id == E_PACKET::LNP_PING) {
        pack_SNP_PING echo;
        echo.index = Read<pack_LNP_PING>(frame).index;
        link->Send(echo);
        if (Room* room = RoomOf(*link)) room->OfferDeveloperTools(*room->SeatOf(*link));
        return;
    }
    // A seated link never reaches the switch, so it cannot ask for a second match from within one.
    if (Room* room = RoomOf(*link)) return room->Receive(*room->SeatOf(*link), frame);
    if (std::ranges::count(mWaiters, link, &Waiter::link) > 0) {
        return link->SendError(BattleError::Refused, "You are waiting for a match.");
    }
    switch (id) {
        case E_PACKET::LNP_MATCHING_RANK: return QueueForRank(link, frame);
        case E_PACKET::LNP_MATCHING_TRAINING: return Train(link, frame);
        case E_PACKET::LNP_MATCHING_FRIEND_HOST: return Host(link, frame);
        case E_PACKET::LNP_MATCHING_FRIEND_GUEST: return Visit(link, frame);
        case E_PACKET::LNP_MATCHING_TRANS_CONN: return ArriveAfterMove(link, frame);
        case E_PACKET::LNP_RECONN_INFO: return Rejoin(link, frame);
        default: return link->SendError(BattleError::Refused, "You are not in a match.");
    }
}

// Compares addresses, as the caller has only a reference. A waiter goes with its link, but a room
// merely loses the link and stays, which lets the player come back through Rejoin.
void BattleHall::Drop(const Link& link) {
    mWaiters.remove_if([&](const Waiter& waiter) { return waiter.link.get() == &link; });
    if (Room* room = RoomOf(link)) room->Unlink(link);
}

void BattleHall::Tick() {
    const Instant now = std::chrono::steady_clock::now();
    for (auto next = mWaiters.begin(); next != mWaiters.end();) {
        // The iterator moves on before the erase below would invalidate it. The waiter is copied
        // for the same reason, since it is used after its entry is gone.
        const auto waiter = next++;
        if (!waiter->deadline || *waiter->deadline > now) continue;
        const Waiter late = *waiter;
        mWaiters.erase(waiter);
        // Without a room number it is a ranked player, who now gets the automatic opponent; a
        // friend's host has its link closed instead.
        late.roomNumber.empty() ? OpenAgainstOpponent(RoomType::Rank, late, 0) : late.link->Close();
    }
    // A room that two players share is ticked once, and a match that is over is ticked no more.
    for (const auto& room : mRooms) room->Tick();
    // This ends only the ticking. mRoomByVid still holds the room, so the player's last match can
    // be looked up until the next one begins.
    std::erase_if(mRooms, [](const std::shared_ptr<Room>& room) { return room->IsOver(); });
}

// Decides whether the player may ask for a match at all. On refusal the answer carries the reason;
// on success it is left as it was, and the waiter has neither room number nor deadline yet. The
// refusals come first, so a refused request does not disturb an older wait of the same player.
template <class Request, class Answer>
std::optional<BattleHall::Waiter> BattleHall::Check(const LinkPtr& link, const Request& request, Answer& answer) {
    const std::string vid = request.user_vid.value_or("");
    const std::string key = request.match_key.value_or("");
    const auto ticket = mBackend.matches.Check(key, vid);
    if (!ticket) return Decline(answer, BattleError::KeyRefused, "The match key is not valid.");
    if (mBackend.matches.RunningKey(vid)) {
        return Decline(answer, BattleError::MatchingClosed, "You are already in a match.");
    }
    const auto entrant = EnterPlayer(mBackend, *ticket, key);
    if (!entrant) return Decline(answer, BattleError::BadDeck, "That deck cannot be played.");

    // Nobody waits in two places.
    mWaiters.remove_if([&](const Waiter& old) {
        // The newest request wins. The closed link is not the one now asking, because Dispatch has
        // already turned away a link that waits.
        if (old.entrant.vid == vid) old.link->Close();
        return old.entrant.vid == vid;
    });
    return Waiter{*entrant, link};
}

void BattleHall::QueueForRank(const LinkPtr& link, const uPacketData& frame) {
    pack_SNP_MATCHING_RANK answer;
    auto player = Check(link, Read<pack_LNP_MATCHING_RANK>(frame), answer);
    link->Send(answer);
    if (!player) return;
    // An empty number matches only ranked waiters, as hosts have one. The player who waited takes
    // seat 0 and the newcomer seat 1. Check has removed any older wait of this player, so nobody
    // is paired with themselves.
    if (const auto first = TakeWaiter("")) return Open(RoomType::Rank, {*first, *player});
    // With no wait configured the automatic opponent comes at once and the queue is not used.
    if (settings.rankWaitMs == 0) return OpenAgainstOpponent(RoomType::Rank, *player, 0);
    player->deadline = DeadlineIn(settings.rankWaitMs);
    mWaiters.push_back(*player);
}

void BattleHall::Train(const LinkPtr& link, const uPacketData& frame) {
    const auto request = Read<pack_LNP_MATCHING_TRAINING>(frame);
    pack_SNP_MATCHING_TRAINING answer;
    const auto player = Check(link, request, answer);
    link->Send(answer);
    if (player) OpenAgainstOpponent(RoomType::Training, *player, request.vs_champ_type);
}

void BattleHall::Host(const LinkPtr& link, const uPacketData& frame) {
    pack_SNP_MATCHING_FRIEND_HOST answer;
    if (auto host = Check(link, Read<pack_LNP_MATCHING_FRIEND_HOST>(frame), answer)) {
        do {
            // Whoever learns the game's chance must still not learn where a stranger waits.
            host->roomNumber = fmt::format("{:05}", SecureBelow(kRoomNumbers));
        } while (std::ranges::count(mWaiters, host->roomNumber, &Waiter::roomNumber) > 0);
        host->deadline = DeadlineIn(settings.friendRoomMs);
        answer.room_key = host->roomNumber;
        // Whole seconds, rounded down: 90,500 ms is told as 90.
        answer.time = host->deadline ? settings.friendRoomMs / 1000 : kEndlessRoomSeconds;
        mWaiters.push_back(*host);
    }
    link->Send(answer);
}

/// A guess spends its match key, right or wrong, and an account that has guessed wrong too often of late is refused
/// and its link closed, whichever link or key it comes with, until the window has passed.
void BattleHall::Visit(const LinkPtr& link, const uPacketData& frame) {
    const auto request = Read<pack_LNP_MATCHING_FRIEND_GUEST>(frame);
    const std::string number = request.room_key.value_or("");
    pack_SNP_MATCHING_FRIEND_GUEST answer;
    const auto guest = Check(link, request, answer);
    if (!guest) return link->Send(answer);
    // Only a key that passed Check is spent, and before the guess is judged, so each further guess
    // needs a new key.
    mBackend.matches.Spend(guest->entrant.matchKey);
    const Instant now = std::chrono::steady_clock::now();
    // Comes before the number is looked up, so a refused guest does not learn whether it was
    // right, and the host keeps waiting.
    if (!MayGuess(guest->entrant.vid, now)) {
        Decline(answer, BattleError::MatchingClosed, "Too many wrong room numbers. Please try again later.");
        link->Send(answer);
        return link->Close();
    }
    // An empty number would match a ranked waiter, so it counts as a wrong guess instead.
    const auto host = number.empty() ? std::nullopt : TakeWaiter(number);
    if (host) {
        // The answer goes out before Open, which may send the guest frames of the match itself.
        link->Send(answer);
        return Open(RoomType::Friend, {*host, *guest});
    }
    mWrongGuesses.Add(guest->entrant.vid, now);
    Decline(answer, BattleError::MatchingClosed, "There is no such room.");
    link->Send(answer);
}

bool BattleHall::MayGuess(const std::string& vid, Instant now) {
    // With a limit of 5, the fifth wrong guess still gets the ordinary answer and the next attempt
    // is refused.
    return mWrongGuesses.CountOf(vid, now, std::chrono::milliseconds(settings.guessWindowMs)) < kMostWrongGuesses;
}

// Second half of the move that Open starts: the key is the new one issued there, and it seats the
// player only while that seat is still loading.
void BattleHall::ArriveAfterMove(const LinkPtr& link, const uPacketData& frame) {
    const auto request = Read<pack_LNP_MATCHING_TRANS_CONN>(frame);
    const std::string vid = request.user_vid.value_or("");
    Room* room = RunningRoom(vid, request.match_key.value_or(""));
    if (!room || !room->IsLoading(room->SeatOf(vid))) {
        return link->SendError(BattleError::KeyRefused, "The match key is not valid.");
    }
    room->Admit(room->SeatOf(vid), link);
}

void BattleHall::Rejoin(const LinkPtr& link, const uPacketData& frame) {
    const auto request = Read<pack_LNP_RECONN_INFO>(frame);
    const std::string vid = request.user_vid.value_or("");
    if (Room* room = RunningRoom(vid, request.match_key.value_or(""))) return room->Readmit(room->SeatOf(vid), link);
    pack_SNP_RECONN_INFO gone;
    gone.battle_room_status = 1;
    link->Send(gone);
}

bool BattleHall::Seats(const Link& link) const {
    if (Waits(link)) return true;
    const Room* room = RoomOf(link);
    // RoomOf also finds a finished room, so the match has to be checked for being over; otherwise
    // the listener would never count such a link as done.
    return room && !room->IsOver();
}

bool BattleHall::Waits(const Link& link) const {
    return std::ranges::any_of(mWaiters, [&](const Waiter& waiter) { return waiter.link.get() == &link; });
}

std::vector<std::string> BattleHall::OpenRoomNumbers() const {
    std::vector<std::string> numbers;
    for (const Waiter& waiter : mWaiters) {
        if (!waiter.roomNumber.empty()) numbers.push_back(waiter.roomNumber);
    }
    return numbers;
}

// Waiters are added at the back and searched from the front, so the one who has waited longest is
// taken. The copy is made before the erase destroys the entry.
std::optional<BattleHall::Waiter> BattleHall::TakeWaiter(const std::string& roomNumber) {
    const auto found = std::ranges::find(mWaiters, roomNumber, &Waiter::roomNumber);
    if (found == mWaiters.end()) return std::nullopt;
    const Waiter waiter = *found;
    mWaiters.erase(found);
    return waiter;
}

void BattleHall::OpenAgainstOpponent(RoomType type, const Waiter& player, int champion) {
    // A champion from the settings overrides even the one that the player asked for; 0 leaves the
    // request as it is.
    if (settings.opponentChampion != 0) champion = settings.opponentChampion;
    Dice dice = mBackend.chance.ForMatch();
    // The automatic side has no link, so code that handles both seats must check IsAutomatic
    // before it uses one.
    Waiter opponent{EnterOpponent(mBackend, dice, player.entrant, type, champion), nullptr};
    if (settings.opponentName) opponent.entrant.profile.nick_name = settings.opponentName;
    // The array index is the seat. The dice that drafted the opponent go on to the room.
    Open(type, settings.playerSeat == 0 ? std::array{player, opponent} : std::array{opponent, player}, dice);
}

void BattleHall::Open(RoomType type, const std::array<Waiter, 2>& players) {
    Dice dice = mBackend.chance.ForMatch();
    Open(type, players, dice);
}

void BattleHall::Open(RoomType type, const std::array<Waiter, 2>& players, Dice& dice) {
    const auto room =
        std::make_shared<Room>(mBackend, settings, type, std::array{players[0].entrant, players[1].entrant}, dice);
    mRooms.push_back(room);
    MatchDesk& desk = mBackend.matches;
    for (const int seat : rules::kSeats) {
        const Entrant& entrant = players[seat].entrant;
        if (entrant.IsAutomatic()) continue;
        // Set before the player is admitted or told to move, since the later frames find the room
        // through this entry. It replaces the player's previous room.
        mRoomByVid[entrant.vid] = room;
        if (settings.moveServer) {
            pack_SNP_MATCHING_TRANS_CONN move;
            move.dc_server_ip = desk.host;
            move.dc_server_port = desk.port;
            move.match_key = desk.Issue({.vid = entrant.vid});
            // The match runs under the new key, so RunningRoom no longer accepts the one that the
            // player queued with. The seat stays without a link until ArriveAfterMove.
            desk.Begin(entrant.vid, *move.match_key);
            players[seat].link->Send(move);
        } else {
            desk.Begin(entrant.vid, entrant.matchKey);
            room->Admit(seat, players[seat].link);
        }
    }
}

Room* BattleHall::RoomOf(const std::string& vid) const {
    const auto found = mRoomByVid.find(vid);
    return found == mRoomByVid.end() ? nullptr : found->second.get();
}

// Goes through every player's latest room, finished ones included. A room that two players share
// may be asked twice, which changes nothing.
Room* BattleHall::RoomOf(const Link& link) const {
    for (const auto& [vid, room] : mRoomByVid) {
        if (room->SeatOf(link)) return room.get();
    }
    return nullptr;
}

// Needs both a running match and its current key; either one missing gives null, and the callers
// answer both cases alike.
Room* BattleHall::RunningRoom(const std::string& vid, const std::string& matchKey) const {
    const std::optional<std::string> running = mBackend.matches.RunningKey(vid);
    return running && SameSecret(*running, matchKey) ? RoomOf(vid) : nullptr;
}
