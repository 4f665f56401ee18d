/*
 * Plays one player over the real protocol: web requests supply a room and a match key, a TCP
 * connection to the loopback carries the frames, and the batches in them feed the mirror in
 * `game`. NextFrame cuts the stream into frames, Play uses up batches and ready notices, and
 * BodyOf hands the first other frame to Expect. While playing, Play also notes in mInput what the
 * player owes, which Act then sends. Load or Rejoin must fill `game` before a batch arrives, since
 * Play applies events to it unchecked.
 */
#include "tests/standin/battle_client.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/records/match_records.h"
#include "platform/core/files.h"

namespace {

// Limits each single wait for data, not a whole exchange: the time starts anew whenever some bytes
// arrive.
constexpr int kPatienceMs = 30'000;

const Tables& GameTables() {
    static const Tables tables(Files::ProgramFolder() + "/cdn/tables");
    return tables;
}

}  // namespace

// vid is declared before mStandIn and so is set first, which is why the login goes through the
// parameter. NewKey has to come after both, as Ask uses them.
BattleClient::BattleClient(StandIn& standIn, const std::string& user)
    : vid(standIn.LogInByAdmin(user)), mStandIn(standIn) {
    NewKey();
}

void BattleClient::NewKey() {
    JoinRoomReq join;
    join.champType = 1;
    const JoinRoomAck room = Ask(join);
    matchKey = *room.matchKey;
    mPort = std::stoi(*room.dcServerPort);
}

// Starts from an empty state, so half a frame or an owed input from the last connection cannot
// leak into this one. `game` is left as it was.
void BattleClient::Connect() {
    Disconnect();
    mSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(mSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(mPort), {htonl(INADDR_LOOPBACK)}, {}};
    if (connect(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect");
    }
}

void BattleClient::Disconnect() {
    // Storing -1 makes a repeated call harmless, such as the destructor's after an explicit
    // Disconnect.
    if (mSocket >= 0) close(std::exchange(mSocket, -1));
    mCutter.Clear();
    mFrames.clear();
    mInput = Input::None;
}

void BattleClient::SendBytes(std::string_view bytes) {
    // MSG_NOSIGNAL turns a connection closed by the peer into an error here, where SIGPIPE would
    // end the process.
    if (send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("cannot send");
}

// Empty means that the connection ended or failed, which IsClosedByServer relies on; silence
// throws instead. One read may complete several frames or none, hence the queue and the loop.
std::optional<uPacketData> BattleClient::NextFrame() {
    while (mFrames.empty()) {
        pollfd readable{mSocket, POLLIN, 0};
        if (poll(&readable, 1, kPatienceMs) != 1) throw std::runtime_error("the server says nothing");
        char bytes[4096];
        const ssize_t size = recv(mSocket, bytes, sizeof bytes, 0);
        if (size <= 0) return std::nullopt;
        std::vector<uPacketData> frames;
        if (mCutter.Feed({bytes, static_cast<size_t>(size)}, frames) != FrameCutter::Status::Ok) {
            throw std::runtime_error("a broken frame");
        }
        mFrames.assign(frames.begin(), frames.end());
    }
    const uPacketData frame = mFrames.front();
    mFrames.pop_front();
    return frame;
}

bool BattleClient::Play(const uPacketData& frame) {
    const auto id = static_cast<E_PACKET>(frame.miRecvProtocol);
    if (id != E_PACKET::SNP_COMMON_JSON) return id == E_PACKET::SNP_IM_READY;
    const auto batch = KXProtoSerializer::Decode<pack_SNP_COMMON_JSON>(frame.mRecvByteArray);
    const std::map<int, Input> myInputs = {{60, Input::Dice}, {95, Input::Shop}, {52, Input::Cards}};
    for (size_t i = 0; i < batch.ids.size(); ++i) {
        const int index = batch.ids[i];
        // at() throws if there are fewer packets than ids, so the plain index on the next line is
        // in range.
        game->Apply(index, batch.packets.at(i));
        const JsonDocument event(batch.packets[i]);
        // Later events win: a 60 for this seat followed by a 66 in the same batch leaves no input
        // owed.
        if (myInputs.contains(index) && event.Root().Find("actor_guid")->AsInteger() == game->Seat()) {
            mInput = myInputs.at(index);
        }
        if (index == 35 && event.Root().Find("mf0")->AsInteger() != 0) mInput = Input::Mulligan;
        if (index == 54) mInput = Input::Handover;
        if (index == 33 || index == 66) mInput = Input::None;
    }
    game->CheckBatch();
    return true;
}

std::string BattleClient::BodyOf(E_PACKET id) {
    uPacketData frame = NextFrame().value();
    while (Play(frame)) frame = NextFrame().value();
    if (frame.miRecvProtocol == static_cast<int>(id)) return frame.mRecvByteArray;
    throw std::runtime_error(fmt::format("unexpected frame {}: {}", frame.miRecvProtocol, frame.mRecvByteArray));
}

pack_SNP_LOAD_BATTLE BattleClient::Load() {
    const auto load = Expect<pack_SNP_LOAD_BATTLE>();
    // The mirror must exist before the ready message goes out, because batches may follow it.
    game.emplace(GameTables(), load.my_guid);
    Send(pack_LNP_IM_READY());
    return load;
}

void BattleClient::StartTraining() {
    Apply<pack_LNP_MATCHING_TRAINING>();
    Expect<pack_SNP_MATCHING_TRAINING>();
    Load();
    WaitFor(35);
}

pack_SNP_RECONN_INFO BattleClient::Rejoin() {
    // Without a key in the status, the old one stays in use.
    matchKey = Ask<MyStatusReq>().matchKey.value_or(matchKey);
    Apply<pack_LNP_RECONN_INFO>();
    const auto snapshot = Expect<pack_SNP_RECONN_INFO>();
    if (snapshot.battle_room_status != 0) return snapshot;

    const int seat = snapshot.my_guid, phase = snapshot.curr_turn_phase;
    game.emplace(GameTables(), seat).Restore(snapshot);
    if (phase == 0 || phase == seat + 1) mInput = Input::Mulligan;
    // Connecting cleared mInput, so it is derived from the snapshot: phase 5 on the own turn gives
    // index 1, Shop.
    if (phase > 3 && snapshot.curr_turn_id == seat)
        mInput = std::array{Input::Dice, Input::Shop, Input::Cards}[phase - 4];
    return snapshot;
}

// Expect plays the batches that come before the echo, so the mirror has caught up with them on
// return.
void BattleClient::Sync() {
    pack_LNP_PING ping;
    ping.index = ++mCount;
    Send(ping);
    if (Expect<pack_SNP_PING>().index != ping.index) throw std::runtime_error("another ping's echo");
}

void BattleClient::WaitFor(int event) {
    // Forgets earlier occurrences, so that only a new one ends the wait.
    game->seen.erase(event);
    while (!game->seen.contains(event)) {
        if (!Play(NextFrame().value())) throw std::runtime_error("a frame that is no batch");
    }
}

bool BattleClient::PlayCard() {
    for (const Mirror::Card& card : game->Hand()) {
        const std::vector<Mirror::Aim> aims = game->Aims(card);
        if (aims.empty()) continue;
        // The ping count varies the choice: count 7 with 3 aims takes aim 1. A negative type marks
        // a summon.
        const Mirror::Aim aim = aims[mCount % aims.size()];
        pack_LNP_SUMMON summon;
        pack_LNP_SKILL skill;
        summon.cid = skill.cid = card.cid;
        summon.pos = skill.target_idx = aim.index;
        skill.skill_id = card.tid;
        skill.select_type = aim.type;
        aim.type < 0 ? Send(summon) : Send(skill);
        return true;
    }
    return false;
}

bool BattleClient::Act() {
    // mInput stays at Cards after a card, so the next call tries another; the turn ends once no
    // card has an aim.
    if (mInput == Input::Cards && PlayCard()) return true;
    pack_LNP_MULLIGAN mulligan;
    pack_LNP_DICE_CAST roll;
    switch (std::exchange(mInput, Input::None)) {
        case Input::None: return false;
        case Input::Mulligan:
            mulligan.cards = {game->Hand().front().cid};
            Send(mulligan);
            break;
        case Input::Dice:
            roll.want_step = 1 + mCount % 2;
            Send(roll);
            break;
        case Input::Shop: Send(pack_LNP_CLOSE_SHOP()); break;
        case Input::Cards: Send(pack_LNP_END_OF_TURN()); break;
        case Input::Handover: Send(pack_LNP_READY_TURN()); break;
    }
    return true;
}

void BattleClient::PlayUntil(std::string_view phase) {
    for (;;) {
        Sync();
        const MatchView match = Match();
        // Compares before looking at the phase, so the state in the final phase is checked too.
        if (const std::string difference = game->Difference(match); !difference.empty()) {
            throw std::runtime_error(difference);
        }
        if (match.phase == phase) return;
        if (!Act()) throw std::runtime_error("stuck in phase " + match.phase);
    }
}

MatchView BattleClient::Match(MatchOrder order) {
    order.vid = vid;
    return mStandIn.Match(order);
}
