// The TCP client of the battle server. Completions come on the I/O thread; everything else is the main thread's.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/core/enum_names.h"
#include "platform/io/tcp_socket.h"
#include "proto/packet_frame.h"

NAMED_ENUM(E_CONNECT_STATE, eCS_UNKNOWN = -1, eCS_DISCONNECTED, eCS_ATTEMP_CONNECTED, eCS_CONNECTED, eCS_CONNECT_FAIL);

class uSock_Module {
public:
    static constexpr int Packet_Header_Size = packet_header::kSize;
    static constexpr int Packet_Code = packet_header::kPacketCode;

    uSock_Module() = default;
    ~uSock_Module();

    void StartConnect(std::string astrHostName, int aiPort);
    /// Also discards the frames that have not been dispatched.
    void Disconnect();
    /// True when the state says connected but the link is dead, once the frames that it brought are dispatched.
    bool Check_Disconnect();
    /// Dispatches the frames received so far. A frame that fails is logged, and the rest go on. `aBeforeEach` hears
    /// each frame first, and keeps it from the dispatcher by answering true.
    void ProcessQueue(const std::function<bool(const uPacketData&)>& aBeforeEach);
    void Send_Packet_ProtoBuf(E_PACKET aProtocol, const ProtoMessage& aMessage);
    void SetWaitBeginReceive(bool abWait);
    void OnDestroy();

    E_CONNECT_STATE GetState() const;
    /// Of every link so far: it grows while the server says anything at all.
    uint64_t HeardBytes() const;
    /// A frame as the link heard it, before it is dispatched.
    struct Heard {
        int miId = 0;
        bool mbEmpty = false;  ///< Of no body.
    };
    /// The frames cut since the last call, in order, dispatched or not: the dispatch waits for the fixed step, which
    /// stands while the game's time does.
    std::vector<Heard> TakeHeard();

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
    static void Callback_EndSend(SocketError aError, size_t aLength);
    void CloseSocket();
    void ClearBuff();
    template <class... Args>
    auto Completion(void (uSock_Module::*aStep)(Args...));

    mutable std::mutex mLock;
    E_CONNECT_STATE m_ConnectState = E_CONNECT_STATE::eCS_DISCONNECTED;
    std::unique_ptr<TcpSocket> m_clientSocket;
    uAsyncState mCurrent;
    std::string mstrConnectHostName;
    int miConnectPort = 0;
    FrameCutter mReadQueue;
    std::vector<uPacketData> mRecvPacketList;
    std::vector<Heard> mHeard;
    /// Received since the last hand-over.
    size_t mRecvByteCount = 0;
    uint64_t miHeardBytes = 0;
    bool mbWaitBeginReceive = false, mbReceiving = false, mbClosedByServer = false;

    /// The main thread's alone.
    std::deque<uPacketData> mProcessPacketList;
};
