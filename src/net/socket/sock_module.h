// The TCP client of the battle server. Completions come on the I/O thread; everything else is the main thread's.
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/core/enum_names.h"
#include "platform/io/tcp_socket.h"
#include "proto/packet_frame.h"
#include "proto/server_messages.h"

NAMED_ENUM(E_CONNECT_STATE, eCS_UNKNOWN = -1, eCS_DISCONNECTED, eCS_ATTEMP_CONNECTED, eCS_CONNECTED, eCS_CONNECT_FAIL);

class uSock_Module {
    using Clock = std::chrono::steady_clock;

public:
    static constexpr int Packet_Header_Size = packet_header::kSize;
    static constexpr int Packet_Code = packet_header::kPacketCode;

    explicit uSock_Module(LinkWatch aWatch = {}) : mWatch(aWatch) {}
    ~uSock_Module();

    void StartConnect(std::string astrHostName, int aiPort);
    /// Also discards the frames that have not been dispatched, and tells of a burst that they were part of.
    void Disconnect();
    /// True when the state says connected but the link is dead, once the frames that it brought are dispatched.
    bool Check_Disconnect();
    /// Dispatches the frames received so far, for at most `Frame_Budget` of each game frame: the rest wait for the
    /// next. A batch counts by its events: it is handed on in parts that fit the time left, and what is left of it
    /// goes on in the next frame, before the frames after it. A frame that fails is logged (in a burst, only its
    /// first), and the rest go on; so does a part of a batch, whose rest is dropped. Once the frames that wait, with
    /// the whole claim of a frame still arriving, pass `Max_Unhandled_Bytes`, the link is dropped with them as a flood,
    /// and `Check_Disconnect` tells of it.
    void ProcessQueue();
    void Send_Packet_ProtoBuf(E_PACKET aProtocol, const ProtoMessage& aMessage);
    void SetWaitBeginReceive(bool abWait);
    void OnDestroy();

    static constexpr std::chrono::milliseconds Frame_Budget{4};
    static constexpr size_t Max_Unhandled_Bytes = 4 << 20;
    /// The largest body that the link takes: one frame alone within `Max_Unhandled_Bytes`. A header that claims more
    /// ends the stream.
    static constexpr size_t Max_Body_Size = Max_Unhandled_Bytes - Packet_Header_Size - sizeof(uPacketData);
    /// Frames that come faster than this, or that wait for a later game frame, as those that a delay of the network
    /// releases at once, are a burst. A burst's frames write no info lines: once it is over (a whole second that
    /// brought fewer, or the link's close) one line tells how many it left out. It is a flood, named as one, only
    /// when it passes `Max_Unhandled_Bytes`.
    static constexpr size_t Burst_Frames_Per_Second = 200;
    /// Reads that come faster than this, as a body trickled a few bytes at a time does, write no info lines either,
    /// until a second brings fewer or the link ends: then one line tells how many they left out.
    static constexpr size_t Burst_Reads_Per_Second = 200;

    E_CONNECT_STATE GetState() const;
    /// A frame as the link heard it, before it is dispatched.
    struct Heard {
        int miId = 0;
        /// The kinds of a batch's events, in order; none for another frame, or a batch that cannot be read.
        std::vector<int> mEvents;
    };
    /// Whether what waits to be dispatched holds: a frame that has been cut, the rest of a batch that goes on in a
    /// later frame, or held events let go. The dispatch waits for the fixed step, which stands while the game's time
    /// does. The main thread's.
    template <class Test>
    bool HoldsWaiting(Test aTest) const {
        if (mHanding && mHanding->miNext < mHanding->mBatch.ids.size()) {
            const auto& ids = mHanding->mBatch.ids;
            if (aTest(Heard{.miId = ToInt(E_PACKET::SNP_COMMON_JSON),
                            .mEvents = {ids.begin() + static_cast<ptrdiff_t>(mHanding->miNext), ids.end()}}))
                return true;
        }
        if (mbHeldLetGo && aTest(Heard{.miId = ToInt(E_PACKET::SNP_COMMON_JSON), .mEvents = mHeld.ids})) return true;
        const std::lock_guard lock(mLock);
        return std::ranges::any_of(mWaiting, aTest);
    }
    /// Keeps a batch's event that the game cannot take yet, to go on later as one batch, before whatever waits then.
    /// It counts against `Max_Unhandled_Bytes` as the frames that wait do. The main thread's, as the three below.
    void Hold(int aiEvent, std::string astrText);
    /// What is held goes on at the next dispatch, first.
    void LetGoHeld() { mbHeldLetGo = !mHeld.ids.empty(); }
    /// What is held and not let go is dropped.
    void DropHeld();

private:
    /// Tells a completion of the current socket from a late one of an abandoned attempt.
    struct uAsyncState {
        int miAttempt = 0;
    };

    // These run with the lock held.
    void Callback_GetHostEntry(const std::vector<std::string>& aAddresses);
    void Callback_Connect(SocketError aError);
    void BeginReceiveData();
    void CallBack_ReceiveData(SocketError aError, std::span<const uint8_t> aBytes);
    void CreatePacket(std::string_view aBytes);
    void CountRead();
    /// A read's info line, unless a burst is on or the reads come too fast.
    void LogRead(std::string_view aLine);
    void TellFastReadsOver();
    static void Callback_EndSend(SocketError aError, size_t aLength);
    void CloseSocket();
    void ClearBuff();
    struct BurstCount {
        size_t handled = 0;  ///< The frames handled since the burst began.
        size_t lines = 0;    ///< The lines of the log that it left out.
        size_t failed = 0;   ///< Its frames that failed, of which the first was logged.
    };
    BurstCount EndBurst();
    /// Logs a frame, or a part of a batch, that failed: in a burst, only the first.
    void LogFailure(const std::exception& aError);
    /// Ends the burst, with one line that tells of what it left out of the log, if anything.
    void TellBurstOver(std::string_view aStep);
    /// Hands on the batch in hand, in parts, until it is all gone or the frame's budget is: true when it is gone. The
    /// first part goes even when the budget is spent.
    bool HandOnBatch(std::chrono::steady_clock::time_point aStart, bool abFirst);
    /// The held events become the batch in hand, before the rest of the one that was.
    void PutHeldFirst();
    template <class... Args>
    auto Completion(void (uSock_Module::*aStep)(Args...));

    const LinkWatch mWatch;
    mutable std::mutex mLock;
    E_CONNECT_STATE m_ConnectState = E_CONNECT_STATE::eCS_DISCONNECTED;
    std::unique_ptr<TcpSocket> m_clientSocket;
    uAsyncState mCurrent;
    std::string mstrConnectHostName;
    int miConnectPort = 0;
    FrameCutter mReadQueue{Max_Body_Size};
    std::vector<uPacketData> mRecvPacketList;
    /// One for each frame of `mRecvPacketList` and then `mProcessPacketList`, in their order.
    std::deque<Heard> mWaiting;
    /// Received since the last hand-over.
    size_t mRecvByteCount = 0;
    bool mbWaitBeginReceive = false, mbReceiving = false, mbClosedByServer = false;
    /// A burst is on: the reads are not logged one by one meanwhile.
    bool mbBursting = false;
    /// The reads of the current second, and those that came too fast.
    struct Reads {
        Clock::time_point mSecond{};
        size_t miInSecond = 0;
        /// More than `Burst_Reads_Per_Second` came in a second, and no second has brought fewer since.
        bool mbFast = false;
        size_t miReads = 0;   ///< Since then.
        size_t miHushed = 0;  ///< The info lines left out since then.
    } mReads;

    /// The main thread's alone: the frames taken over and not yet dispatched, what they hold, and the burst that
    /// they are part of.
    std::deque<uPacketData> mProcessPacketList;
    size_t mUnhandledBytes = 0;
    /// A batch whose events go on over more than one part: the next to go, and what those before it cost.
    struct Handing {
        pack_SNP_COMMON_JSON mBatch;
        size_t miNext = 0;
        bool mbBegun = false;
        std::chrono::steady_clock::duration mSpent{};
    };
    std::optional<Handing> mHanding;
    /// Events held for later, what they count against the bound, and whether they go on at the next dispatch.
    pack_SNP_COMMON_JSON mHeld;
    size_t mHeldBytes = 0;
    bool mbHeldLetGo = false;
    /// A handler runs: the log may be hushed, so a close that it makes leaves the burst to be told after it.
    bool mbDispatching = false;
    struct Burst {
        int64_t miFrame = -1;  ///< The game frame that `mSpent` belongs to.
        std::chrono::steady_clock::duration mSpent{};
        bool mbOn = false;     ///< A burst has begun, and has not been over for long.
        size_t miHandled = 0;  ///< Since then.
        size_t miHushed = 0;   ///< The handlers' info lines, and the failures after the first, left out since then.
        size_t miFailed = 0;   ///< The frames that failed since then.
        std::chrono::steady_clock::time_point mSecond{};
        size_t miInSecond = 0;       ///< The frames handled since `mSecond`.
        bool mbQuietSecond = false;  ///< The last whole second brought fewer than a burst's, and none waited.
    } mBurst;
};
