// One player's connection, as the battle server's logic sees it.
#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "proto/packet_frame.h"
#include "proto/server_messages.h"

/// TIDs of the error table, and the code that the game shows as a plain box.
enum class BattleError {
    BadDeck = 11009,
    KeyRefused = 30012,
    MatchingClosed = 33001,
    Replaced = 40002,
    Refused = 45000
};

class Link {
public:
    /// Far more than a match sends to a player who reads: a whole match is some kilobytes. A link that has more than
    /// this to send, or a game that has more waiting for it, is dropped; the game rejoins, and gets the whole match.
    static constexpr size_t kMostUnsentBytes = 1 << 20;

    virtual ~Link() = default;

    using Instant = std::chrono::steady_clock::time_point;

    void Send(const ProtoPacket& message) {
        if (silent) return;
        std::string frame = EncodeFrame(message);
        if (garbleNext && frame.size() > packet_header::kSize) {
            std::fill(frame.begin() + packet_header::kSize, frame.end(), '?');
            garbleNext = false;
        }
        Write(std::move(frame), heldUntil);
    }
    void SendError(BattleError code, std::string text) {
        pack_SNP_SERVER_ERROR error;
        error.error_type = static_cast<int>(code);
        error.error_msg = std::move(text);
        Send(error);
    }
    /// After what has been sent.
    virtual void Close() = 0;

    /// Set by the hall once the link has waited for a match or played in one, with a key that the web API gave out.
    bool entered = false;
    bool silent = false;
    /// What is sent before then goes out then, after what was held before it.
    Instant heldUntil = {};
    /// The body of the next frame that has one becomes other bytes of the same length.
    bool garbleNext = false;

private:
    virtual void Write(std::string frame, Instant notBefore) = 0;
};

using LinkPtr = std::shared_ptr<Link>;
