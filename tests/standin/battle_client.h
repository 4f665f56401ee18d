// A player on a real socket, who sees and offers what the game would.
#pragma once

#include <deque>
#include <optional>

#include "proto/packet_frame.h"
#include "proto/proto_serializer.h"
#include "proto/requests.h"
#include "tests/standin/battle_mirror.h"
#include "tests/support/stand_in.h"

/// Whatever goes against the protocol throws.
class BattleClient {
public:
    /// Logs in and fetches a match key.
    BattleClient(StandIn& standIn, const std::string& user);
    /// Asks the web API for a room again, and keeps its match key.
    void NewKey();
    ~BattleClient() { Disconnect(); }

    void Connect();
    void Disconnect();
    void Send(const ProtoPacket& message) { SendBytes(EncodeFrame(message)); }
    void SendBytes(std::string_view bytes);

    /// Connects, and sends a matching request with this player's key.
    template <class Request>
    void Apply(Request request = {}) {
        request.user_vid = vid;
        request.match_key = matchKey;
        Connect();
        Send(request);
    }
    template <class Request>
    typename Request::Ack Ask(Request request = {}) {
        request.vid = vid;
        return mStandIn.Ask(request);
    }
    /// The next frame that is no batch. The batches before it are played.
    template <class Message>
    Message Expect() {
        return KXProtoSerializer::Decode<Message>(BodyOf(Message::kPacketId));
    }
    bool IsClosedByServer() { return !NextFrame(); }

    /// Takes the load message and says that it is ready.
    pack_SNP_LOAD_BATTLE Load();
    void StartTraining();
    pack_SNP_RECONN_INFO Rejoin();
    /// The battle server's, from the room that the web API named.
    int Port() const { return mPort; }

    /// Plays every batch that the server has sent so far.
    void Sync();
    /// Plays batches until one has this event.
    void WaitFor(int event);
    /// Sends what the game is waiting to send, if anything.
    bool Act();
    /// Acts until the server is in that phase, comparing the states after every step.
    void PlayUntil(std::string_view phase);
    MatchView Match(MatchOrder order = {});

    std::string vid;
    std::string matchKey;
    std::optional<Mirror> game;

private:
    enum class Input { None, Mulligan, Dice, Shop, Cards, Handover };

    std::optional<uPacketData> NextFrame();
    std::string BodyOf(E_PACKET id);
    /// False for a frame that the caller must see.
    bool Play(const uPacketData& frame);
    bool PlayCard();

    StandIn& mStandIn;
    int mPort = 0;
    int mSocket = -1;
    FrameCutter mCutter;
    std::deque<uPacketData> mFrames;
    Input mInput = Input::None;
    int mCount = 0;
};
