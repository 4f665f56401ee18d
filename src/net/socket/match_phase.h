// Where the match stands on the battle link, and what the server may say in each of its phases.
#pragma once

#include <bitset>
#include <optional>

#include "platform/core/enum_names.h"
#include "proto/packet_id.h"

/// In the order in which a match goes through them; the rejoin's is last, as a rejoin may come after any of them.
NAMED_ENUM(E_MATCH_PHASE, eMP_NONE, eMP_QUEUED, eMP_LOADING, eMP_READY_SENT, eMP_INTRO, eMP_PLAYING, eMP_ENDING,
           eMP_RESULT, eMP_REJOINING);

/// The one judge of the messages that move a match on: the answers to the matching requests, the match's load, the
/// server's ready, the match's start (a batch's event 35), its end (event 33) and the rejoin info; and of a batch's
/// events, which only a match that has begun takes. For each phase its table says what the game takes and how many
/// times. What the phase does not take is dropped, and the log names the first that each phase drops. The game's
/// requests move the phase on, never back; so do the handlers that take an answer, and the board, once its intro has
/// played or its result is shown. The messages that move nothing (a ping's echo, a server error, a turn's ready, a
/// message or the developer settings) are none of its business: any phase takes them.
class uMatchPhase {
public:
    E_MATCH_PHASE Current() const { return mePhase; }

    /// The game sends this request.
    void Sent(E_PACKET aRequest);
    /// Whether the game takes a frame of this id now (with `aiEvent`, an event of this kind in a batch); if it does,
    /// it has taken it, and the phase may have moved on.
    [[nodiscard]] bool Take(E_PACKET aFrame, std::optional<int> aiEvent = std::nullopt);
    /// Whether the phase would take it now, without taking it.
    bool Takes(E_PACKET aFrame, std::optional<int> aiEvent = std::nullopt) const;
    /// The same, for a message that the game reads first and takes only once it has read it; one that the phase does
    /// not take is dropped here, as `Take` drops it.
    [[nodiscard]] bool Admits(E_PACKET aFrame, std::optional<int> aiEvent = std::nullopt);
    /// Whether a batch's event that the game cannot take yet is held until its ready goes out: a start that comes while
    /// the match loads, once, and then what a match that has begun takes (all but a second start; an end once). If it
    /// is, it has been held. Once the ready goes out the held events come as if just heard, in their order.
    [[nodiscard]] bool Hold(E_PACKET aFrame, std::optional<int> aiEvent);
    /// A start is held.
    bool Holding() const { return mbHolding; }
    /// The board moves the match on by itself: only from `aeFrom`.
    void Move(E_MATCH_PHASE aeFrom, E_MATCH_PHASE aeTo);
    /// The link is gone, or a new one begins.
    void Forget() { Enter(E_MATCH_PHASE::eMP_NONE); }

private:
    void Enter(E_MATCH_PHASE aePhase);
    /// The row of the table that takes it in this phase, if any.
    std::optional<size_t> RowFor(E_PACKET aFrame, std::optional<int> aiEvent) const {
        return RowFor(mePhase, mTakenOnce, meAsked, aFrame, aiEvent);
    }
    /// In that phase, with those rows taken and that request the last sent.
    static std::optional<size_t> RowFor(E_MATCH_PHASE aePhase, const std::bitset<32>& aTaken,
                                        std::optional<E_PACKET> aeAsked, E_PACKET aFrame, std::optional<int> aiEvent);

    E_MATCH_PHASE mePhase = E_MATCH_PHASE::eMP_NONE;
    /// The last request that led to this phase, or that the game sent in it.
    std::optional<E_PACKET> meAsked;
    /// The rows of what is taken once that this phase has taken.
    std::bitset<32> mTakenOnce;
    /// While loading: a start is held, and the rows of what is taken once that have been held after it.
    bool mbHolding = false;
    std::bitset<32> mHeldOnce;
    bool mbDropLogged = false;
};
