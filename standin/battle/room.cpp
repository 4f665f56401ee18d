#include "standin/battle/room.h"

#include <algorithm>
#include <string_view>

#include "platform/core/engine_log.h"
#include "proto/proto_serializer.h"
#include "proto/requests.h"
#include "standin/accounts/account.h"
#include "standin/accounts/daily_reset.h"
#include "standin/backend.h"
#include "standin/battle/results.h"
#include "standin/battle/rules/opponent.h"

namespace {

using rules::kSeats;
using rules::Phase;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

/// A room notes the first so many refusals and reports of its players, each up to so many bytes: a game may send a
/// report without end, and of any length that a request may have.
constexpr size_t kMostNotesKept = 100;
constexpr size_t kLongestNote = 1000;
/// Turns in a row that a player may let run out with nothing sent, as online card games allow, before losing: so
/// that a match that nobody plays does not hold the battle server.
constexpr int kMostIdleTurns = 2;

/// Says whether it noted the text. A longer one is cut after a whole letter.
bool Note(std::vector<std::string>& notes, std::string_view text) {
    if (notes.size() >= kMostNotesKept) return false;
    size_t end = std::min(text.size(), kLongestNote);
    while (end < text.size() && end + 3 > kLongestNote && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    notes.emplace_back(text.substr(0, end));
    return true;
}

template <class Request>
Request Read(const uPacketData& frame) {
    return KXProtoSerializer::Decode<Request>(frame.mRecvByteArray);
}

int LimitOf(const BattleSettings& settings, Phase phase) {
    switch (phase) {
        case Phase::Loading: return settings.loadMs;
        case Phase::Mulligan: return settings.mulliganMs;
        case Phase::Handover: return settings.handoverMs;
        case Phase::Over: return BattleSettings::kNoLimit;
        default: return settings.turnMs;
    }
}

}  // namespace

std::optional<Instant> DeadlineIn(int limit) {
    if (limit < 0) return std::nullopt;
    return steady_clock::now() + milliseconds(limit);
}

Room::Room(Backend& backend, const BattleSettings& settings, RoomType type, const std::array<Entrant, 2>& entrants,
           Dice& dice)
    : mBackend(backend),
      mSettings(settings),
      mType(type),
      mId(MakeSecretKey()),
      mMatch(backend.tables,
             {{entrants[0].lineup, entrants[1].lineup}, type == RoomType::Training, settings.rig, dice.Seed()}),
      mOpponentDice(dice.Seed()) {
    for (const int seat : kSeats) {
        mSeats[seat].entrant = entrants[seat];
        mSeats[seat].loading = !entrants[seat].IsAutomatic();
    }
    Advance();
}

void Room::Admit(int seat, const LinkPtr& link) {
    Replace(seat, link);
    link->Send(LoadMessage(seat));
}

void Room::Readmit(int seat, const LinkPtr& link) {
    // A snapshot cannot show a match that has not begun, and all that happened so far is in it.
    mSeats[seat].loading = false;
    Replace(seat, nullptr);
    if (mMatch.GetPhase() == Phase::Loading) mMatch.TimeOut();
    Advance();

    mSeats[seat].link = link;
    link->Send(Snapshot(seat));
    if (IsOver()) return;
    mMatch.TellGauge(seat);
    mMatch.MarkForMulligan(seat, {});
    // This game never saw the turn end, so it will not say that it is ready.
    mMatch.ReadyForTurn(seat);
    Advance();
}

void Room::Replace(int seat, const LinkPtr& link) {
    mSeats[seat].knowsDeveloperTools = false;
    const LinkPtr old = std::exchange(mSeats[seat].link, link);
    if (!old) return;
    old->SendError(BattleError::Replaced, "The match goes on on another connection.");
    old->Close();
}

void Room::Unlink(const Link& link) {
    const auto seat = SeatOf(link);
    if (!seat) return;
    mSeats[*seat].link = nullptr;
    Advance();
}

std::optional<int> Room::SeatOf(const Link& link) const {
    for (const int seat : kSeats) {
        if (mSeats[seat].link.get() == &link) return seat;
    }
    return std::nullopt;
}

void Room::OfferDeveloperTools(int seat) {
    // Only a game that sends a request of the battle or a ping has the handler for this.
    if (mSettings.developerTools && !std::exchange(mSeats[seat].knowsDeveloperTools, true)) {
        pack_SNP_DEV_SETTING setting;
        setting.dev_dice = 1;
        mSeats[seat].link->Send(setting);
    }
}

void Room::Receive(int seat, const uPacketData& frame) {
    OfferDeveloperTools(seat);
    // Only a move that the match carried out plays the turn: one refused or passed over, or an emote, could be sent
    // for ever.
    try {
        if (Dispatch(seat, frame)) {
            mMovedInTurn = true;
            mIdleTurns[seat] = 0;
        }
    } catch (const rules::IllegalMove& move) {
        Refuse(seat, move.what());
    }
    Advance();
}

bool Room::Dispatch(int seat, const uPacketData& frame) {
    switch (static_cast<E_PACKET>(frame.miRecvProtocol)) {
        // The moves of a turn. Each is refused out of the seat's turn (a trade does nothing instead), and so counts
        // only when it was made.
        case E_PACKET::LNP_DICE_CAST: {
            const auto cast = Read<pack_LNP_DICE_CAST>(frame);
            if (cast.dev_dice != 0) RequireDeveloperTools();
            mMatch.Roll(seat, cast.want_step, cast.dev_dice);
            return true;
        }
        case E_PACKET::LNP_BUY_ITEM: return mMatch.Buy(seat, Read<pack_LNP_BUY_ITEM>(frame).item_tid);
        case E_PACKET::LNP_SELL_ITEM: return mMatch.Sell(seat, Read<pack_LNP_SELL_ITEM>(frame).item_idx);
        case E_PACKET::LNP_CLOSE_SHOP: mMatch.CloseShop(seat); return true;
        case E_PACKET::LNP_SUMMON: {
            const auto summon = Read<pack_LNP_SUMMON>(frame);
            mMatch.Summon(seat, summon.cid, summon.pos);
            return true;
        }
        case E_PACKET::LNP_SKILL: {
            const auto skill = Read<pack_LNP_SKILL>(frame);
            mMatch.Cast(seat, skill.cid, skill.skill_id, {skill.select_type, skill.target_idx});
            return true;
        }
        case E_PACKET::LNP_END_OF_TURN: mMatch.EndTurn(seat); return true;

        // What the game sends by itself (readiness, the mulligan, its log), an emote, a surrender, and the developer
        // tools' gifts: none plays a turn.
        case E_PACKET::LNP_IM_READY:
            if (std::exchange(mSeats[seat].loading, false)) mSeats[seat].link->Send(pack_SNP_IM_READY());
            mMatch.Loaded(seat);
            return false;
        case E_PACKET::LNP_MULLIGAN_PICK:
            mMatch.MarkForMulligan(seat, Read<pack_LNP_MULLIGAN_PICK>(frame).cards);
            return false;
        case E_PACKET::LNP_MULLIGAN: mMatch.Mulligan(seat, Read<pack_LNP_MULLIGAN>(frame).cards); return false;
        case E_PACKET::LNP_READY_TURN: mMatch.ReadyForTurn(seat); return false;
        case E_PACKET::LNP_QUIT_ROOM: mMatch.Surrender(seat); return false;
        case E_PACKET::LNP_EMOTION: mMatch.Emote(seat, Read<pack_LNP_EMOTION>(frame).emotion_id); return false;
        case E_PACKET::LNP_DEV_DRAWDRAW:
            RequireDeveloperTools();
            mMatch.DrawChosenCard(seat, Read<pack_LNP_DEV_DRAWDRAW>(frame).card_tid);
            return false;
        case E_PACKET::LNP_DEV_ZERO:
            RequireDeveloperTools();
            mMatch.MakeHandFree(seat);
            return false;
        case E_PACKET::LNP_DEV_LOG: {
            // Only what the room notes is written to the log, so that neither grows without end.
            if (Note(mComplaints, Read<pack_LNP_DEV_LOG>(frame).log.value_or(""))) {
                EngineLog::Warning(
                    fmt::format("player {} reports {}", mSeats[seat].entrant.vid, ToJson(mComplaints.back())));
            }
            return false;
        }
        default: throw rules::IllegalMove("There is no such request.");
    }
}

void Room::Refuse(int seat, const std::string& reason) {
    // A request that crossed the result on its way is nobody's fault.
    if (IsOver()) return;
    Note(mRefusals, reason);
    mSeats[seat].link->SendError(BattleError::Refused, reason);
    mMatch.Remind(seat);
}

void Room::RequireDeveloperTools() const {
    if (!mSettings.developerTools) throw rules::IllegalMove("The developer tools are switched off.");
}

void Room::Tick() {
    if (!mDeadline) return;
    const auto left = *mDeadline - steady_clock::now();
    if (left <= milliseconds(0)) {
        if (!LoseForIdling()) mMatch.TimeOut();
    } else if (!mHurried && left <= milliseconds(mSettings.hurryMs)) {
        HurryUp(SecondsLeft());
    } else {
        return;
    }
    Advance();
}

void Room::CarryOut(int seat, const MatchOrder& order) {
    Seat& player = mSeats[seat];
    if (player.link && order.delayMs > 0) player.link->heldUntil = steady_clock::now() + milliseconds(order.delayMs);
    if (player.link && order.garble) player.link->garbleNext = true;
    if (order.event != 0) Hold(player, order.event, order.text);
    if (order.hurryUp > 0) {
        mDeadline = steady_clock::now() + std::chrono::seconds(order.hurryUp);
        HurryUp(order.hurryUp);
    }
    if (order.timeOut) mMatch.TimeOut();
    Advance();

    const LinkPtr link = player.link;
    if (!link) return;
    if (order.error != 0) link->SendError(static_cast<BattleError>(order.error), order.text);
    if (order.silence) link->silent = true;
    if (order.cut) {
        link->Close();
        Unlink(*link);
    }
}

void Room::Advance() {
    while (MoveForSomeone()) continue;
    WindClock();
    if (IsOver() && !std::exchange(mRecorded, true)) RecordResults();
    Deliver();
}

bool Room::MoveForSomeone() {
    for (const int seat : kSeats) {
        if (!mMatch.WaitsFor(seat)) continue;
        if (mSeats[seat].entrant.IsAutomatic()) {
            rules::PlayOneMove(mMatch, seat, mOpponentDice, mSettings.opponentIdle, mSeats[seat].entrant.craft);
            return true;
        }
        // Nobody should have to wait for the playback of a player who is away.
        if (mMatch.GetPhase() == Phase::Handover && !mSeats[seat].link && mSeats[rules::Rival(seat)].link) {
            mMatch.ReadyForTurn(seat);
            return true;
        }
    }
    return false;
}

void Room::WindClock() {
    const std::pair wait(mMatch.Turn(), mMatch.IsInTurn() ? Phase::Dice : mMatch.GetPhase());
    if (std::exchange(mTimedWait, wait) == wait) return;
    mDeadline = DeadlineIn(LimitOf(mSettings, wait.second));
    mHurried = false;
    mMovedInTurn = false;
    mIdleTurnCounted = false;
}

bool Room::LoseForIdling() {
    // A match without a turn limit is a test's, which times turns out by order.
    if (mSettings.turnMs == BattleSettings::kNoLimit || !mMatch.IsInTurn() || mMovedInTurn) return false;
    // A turn that runs out goes on to its next phase, whose time has run out too: it is counted once.
    if (std::exchange(mIdleTurnCounted, true)) return false;
    const int seat = mMatch.TurnSeat();
    if (++mIdleTurns[seat] < kMostIdleTurns) return false;
    mMatch.Surrender(seat);
    return true;
}

void Room::HurryUp(int seconds) {
    mHurried = true;
    mMatch.HurryUp(seconds);
}

int Room::SecondsLeft() const {
    const auto left = std::chrono::ceil<std::chrono::seconds>(*mDeadline - steady_clock::now());
    return std::max(static_cast<int>(left.count()), 0);
}

void Room::RecordResults() {
    for (const int seat : kSeats) {
        const Entrant& entrant = mSeats[seat].entrant;
        if (entrant.IsAutomatic()) continue;
        mBackend.matches.End(entrant.vid);
        Account& account = *mBackend.accounts.Find(entrant.vid);
        const rules::Side& side = mMatch.GetState().sides[seat];
        StartDayIfNew(account, mBackend);
        RecordMatch(account, mBackend,
                    {.roomId = mId,
                     .type = mType,
                     .champion = entrant.lineup.champion,
                     .seat = seat,
                     .winner = mMatch.GetOutcome()->winner,
                     .turns = mMatch.Turn(),
                     .minionsSummoned = side.minionsSummoned,
                     .skillsUsed = side.skillsUsed});
    }
}

void Room::Hold(Seat& player, int event, std::string json) {
    player.outboxBytes += json.size();
    player.outbox.ids.push_back(event);
    player.outbox.packets.push_back(std::move(json));
}

void Room::Deliver() {
    const std::vector<rules::Event> events = mMatch.TakeEvents();
    for (const int seat : kSeats) {
        Seat& player = mSeats[seat];
        for (const rules::Event& event : events) {
            if (event.onlyFor.value_or(seat) != seat) continue;
            Hold(player, static_cast<int>(event.index), event.json);
        }
        // A game that never says it has loaded, or is away while loading, is held to the bound of a link that does not
        // read: what waited for it goes with the link, and only a rejoin, whose snapshot brings all of it, seats the
        // player again.
        if (player.loading && player.outboxBytes > Link::kMostUnsentBytes) {
            player.loading = false;
            if (const LinkPtr dropped = std::exchange(player.link, nullptr)) dropped->Close();
            EngineLog::Warning(
                fmt::format("player {} is dropped: too much waits for a game that does not load", player.entrant.vid));
        } else if (player.loading || player.outbox.ids.empty()) {
            continue;
        }
        if (player.link) player.link->Send(player.outbox);
        player.outbox = {};
        player.outboxBytes = 0;
    }
}
