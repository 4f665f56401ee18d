// A battle link on loopback between the game and the stand-in's battle server, which a test turns hostile: it passes
// every frame both ways until it is told to answer in the server's place, to send what nobody asked for, or to rejoin.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "proto/packet_frame.h"

/// One game at a time; a new link from the game ends the last. It stops with its owner.
class MeddlingLink {
public:
    /// Passes on to the battle server at this loopback port.
    explicit MeddlingLink(int serverPort);
    ~MeddlingLink();
    MeddlingLink(const MeddlingLink&) = delete;
    MeddlingLink& operator=(const MeddlingLink&) = delete;

    /// For the game: where the battle server is.
    int Port() const { return mPort; }

    /// Once the game sends a frame of this id, the server's frames go no further, these bytes go to the game in their
    /// place, and each ping of the game is echoed, as by a server that answers nothing else.
    void TakeOver(E_PACKET after, std::string answer);
    /// After the server's first frame of this id, these bytes go to the game too.
    void Follow(E_PACKET serverFrame, std::string bytes);
    /// Tells the server that the game is ready as soon as the server's load comes, so that it starts the match while
    /// the game still loads, as a server does that tires of a slow load. The game's own ready goes on later too.
    void ReadyEarly();
    /// Once the game sends a frame of this id, the server's frames wait so long, as a server's that waits for a slow
    /// rival would.
    void Hold(E_PACKET after, double seconds);
    /// Closes the game's link, as a network that drops would.
    void Cut();
    /// Sends the game these bytes at this rate for so long, from now on, on top of whatever else it gets.
    void Repeat(std::string bytes, double perSecond, double seconds);
    /// Sends the game these bytes once, before what it repeats from now on.
    void Send(std::string bytes);
    /// From now on, holds all that goes to the game for `seconds` of each `period`, and then lets it go at once, as a
    /// network that stalls now and then does.
    void Stall(double seconds, double period);
    /// Has the server take the game's seat on a new link of its own, as a rejoining game would, and passes on from
    /// there. Gives the rejoin info that the server answered with, as a whole frame, which the game never sees.
    std::string Rejoin(const std::string& vid, const std::string& matchKey);

    /// What it has sent the game of its own: the answer and the repeats.
    int64_t SentOfItsOwn() const { return mSentOfItsOwn; }
    /// The frames of this id that the game has sent.
    int64_t GameSent(E_PACKET id);
    /// Whether the game's link is open.
    bool GameLinked() const { return mGameLinked; }

private:
    void Run(const std::stop_token& stop);

    int mListener = -1;
    int mPort = 0;
    int mServerPort = 0;

    std::mutex mLock;
    struct Orders {
        std::optional<E_PACKET> mTakeOverAfter;
        std::string mAnswer;
        std::string mRepeat;
        double mdPerSecond = 0;
        double mdSeconds = 0;
        bool mbNewRepeat = false;
        std::string mOnce;
        double mdStallSeconds = 0, mdStallPeriod = 0;
        bool mbHoldServer = false;  ///< The server's bytes wait, during a rejoin.
        int mNewServer = -1;        ///< A link to the server that replaces the current one.
        std::string mNewServerBytes;
        std::optional<E_PACKET> mFollowAfter;
        std::string mFollow;
        bool mbReadyEarly = false;
        std::optional<E_PACKET> mHoldAfter;
        double mdHoldSeconds = 0;
        bool mbCut = false;
    } mOrders;
    std::map<E_PACKET, int64_t> mGameSent;

    std::atomic<int64_t> mSentOfItsOwn = 0;
    std::atomic<bool> mGameLinked = false;
    std::jthread mThread;
};
