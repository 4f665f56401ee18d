#include "net/socket/sock_module.h"

#include <optional>

#include "frame/log/debug.h"
#include "net/socket/event_hub.h"
#include "platform/scene/game_time.h"
#include "proto/proto_serializer.h"
#include "proto/server_messages.h"

using enum E_CONNECT_STATE;

namespace {

/// What a frame of this body holds while it waits to be handled: its header and its place in the queue too, so that
/// frames of no body are bound as others are.
size_t WaitingCost(size_t aBodySize) {
    return packet_header::kSize + sizeof(uPacketData) + aBodySize;
}

constexpr auto kConnectLimit = std::chrono::seconds(5);
constexpr size_t kReadSize = 1024;
/// Receiving rests when the main thread has not taken this much over, so that one frame takes in at most this.
constexpr size_t kMaxBacklog = 1 << 20;

/// The kinds of a batch's events, which tell the answers that the link owes from its talk.
std::vector<int> EventsOf(const uPacketData& aFrame) {
    if (aFrame.miRecvProtocol != ToInt(E_PACKET::SNP_COMMON_JSON)) return {};
    try {
        return KXProtoSerializer::Decode<pack_SNP_COMMON_JSON>(aFrame.mRecvByteArray).ids;
    } catch (const ProtoError&) {
        return {};  // the dispatcher reports it
    }
}

}  // namespace

template <class... Args>
auto uSock_Module::Completion(void (uSock_Module::*aStep)(Args...)) {
    return [this, aStep, state = mCurrent](Args... args) {
        const std::lock_guard lock(mLock);
        if (state.miAttempt == mCurrent.miAttempt) (this->*aStep)(args...);
    };
}

uSock_Module::~uSock_Module() {
    OnDestroy();
    TcpSocket::WaitForCallbacks();
}

void uSock_Module::OnDestroy() {
    const std::lock_guard lock(mLock);
    if (m_clientSocket) m_ConnectState = eCS_DISCONNECTED;
    CloseSocket();
}

E_CONNECT_STATE uSock_Module::GetState() const {
    const std::lock_guard lock(mLock);
    return m_ConnectState;
}

void uSock_Module::StartConnect(std::string astrHostName, int aiPort) {
    const std::lock_guard lock(mLock);
    CloseSocket();
    ClearBuff();
    TellFastReadsOver();
    mstrConnectHostName = std::move(astrHostName);
    miConnectPort = aiPort;
    m_ConnectState = eCS_ATTEMP_CONNECTED;
    m_clientSocket = std::make_unique<TcpSocket>(mWatch);
    m_clientSocket->LookUp(mstrConnectHostName, Completion(&uSock_Module::Callback_GetHostEntry));
}

void uSock_Module::Callback_GetHostEntry(const std::vector<std::string>& aAddresses) {
    try {
        if (aAddresses.empty()) throw std::runtime_error("no address for " + mstrConnectHostName);
        if (!std::in_range<uint16_t>(miConnectPort)) throw std::runtime_error("the port is out of range");
        m_clientSocket->Connect(aAddresses.front(), miConnectPort, kConnectLimit,
                                Completion(&uSock_Module::Callback_Connect));
    } catch (const std::exception& error) {
        Debug::LogError(Format("Client exception on StartConnect: {0}", error.what()));
        CloseSocket();
        m_ConnectState = eCS_CONNECT_FAIL;
    }
}

void uSock_Module::Callback_Connect(SocketError aError) {
    if (aError == SocketError::Success) {
        Debug::Log("uSockModule::Callback_Connect // m_clientSocket.Connected == true");
        m_clientSocket->SetNoDelay(true);
        m_ConnectState = eCS_CONNECTED;
        BeginReceiveData();
        return;
    }
    CloseSocket();
    m_ConnectState = aError == SocketError::TimedOut ? eCS_CONNECT_FAIL : eCS_DISCONNECTED;
    if (aError != SocketError::TimedOut)
        Debug::Log("uSockModule::Callback_Connect // m_clientSocket.Connected == false");
}

void uSock_Module::SetWaitBeginReceive(bool abWait) {
    const std::lock_guard lock(mLock);
    mbWaitBeginReceive = abWait;
    BeginReceiveData();
}

void uSock_Module::BeginReceiveData() {
    if (mbWaitBeginReceive || mbReceiving || mRecvByteCount >= kMaxBacklog) return;
    if (m_ConnectState != eCS_CONNECTED || !m_clientSocket || !m_clientSocket->IsConnected()) return;
    mbReceiving = true;
    m_clientSocket->Receive(kReadSize, Completion(&uSock_Module::CallBack_ReceiveData));
}

void uSock_Module::CallBack_ReceiveData(SocketError aError, std::span<const uint8_t> aBytes) {
    CountRead();
    LogRead("uSockModule::CallBack_ReceiveData");
    mbReceiving = false;
    if (aError == SocketError::NotConnected)
        return Debug::Log("uSockModule::CallBack_ReceiveData // !socket.Connected");
    if (aError != SocketError::Success) {
        return Debug::Log(Format("uSockModule::CallBack_ReceiveData // socketError : {0}", SocketErrorName(aError)));
    }
    mbClosedByServer = aBytes.empty();
    if (mbClosedByServer) return;
    CreatePacket({reinterpret_cast<const char*>(aBytes.data()), aBytes.size()});
    BeginReceiveData();
}

void uSock_Module::CreatePacket(std::string_view aBytes) {
    LogRead("uSockModule::CreatePacket");
    mRecvByteCount += aBytes.size();
    const size_t cut = mRecvPacketList.size();
    const FrameCutter::Status status = mReadQueue.Feed(aBytes, mRecvPacketList);
    for (size_t each = cut; each < mRecvPacketList.size(); ++each) {
        const uPacketData& frame = mRecvPacketList[each];
        mWaiting.push_back({.miId = frame.miRecvProtocol, .mEvents = EventsOf(frame)});
    }
    if (status != FrameCutter::Status::Ok) {
        Debug::LogError(status == FrameCutter::Status::WrongCode
                            ? "uSockModule::CreatePacket // !-- Error: Packet Code mismatch - Sequential Error"
                            : "uSockModule::CreatePacket // !-- Error: Packet Size out of range");
        CloseSocket();
    } else if (mReadQueue.NeededSize() > 0) {
        LogRead(Format("uSockModule::CreatePacket // lProcessSize : {0} // miQueueEnd : {1}", mReadQueue.NeededSize(),
                       mReadQueue.QueuedSize()));
    }
}

void uSock_Module::CountRead() {
    const Clock::time_point now = Clock::now();
    if (now - mReads.mSecond >= std::chrono::seconds(1)) {
        if (mReads.miInSecond < Burst_Reads_Per_Second) TellFastReadsOver();
        mReads.mSecond = now;
        mReads.miInSecond = 0;
    }
    if (++mReads.miInSecond > Burst_Reads_Per_Second) mReads.mbFast = true;
    if (mReads.mbFast) ++mReads.miReads;
}

void uSock_Module::LogRead(std::string_view aLine) {
    if (mbBursting) return;
    if (mReads.mbFast) {
        ++mReads.miHushed;
        return;
    }
    Debug::Log(aLine);
}

void uSock_Module::TellFastReadsOver() {
    mReads.mbFast = false;
    const size_t reads = std::exchange(mReads.miReads, 0), lines = std::exchange(mReads.miHushed, 0);
    if (lines == 0) return;
    Debug::Log(Format("uSockModule::CallBack_ReceiveData // {0} reads too fast : {1} lines of the log left out", reads,
                      lines));
}

void uSock_Module::ProcessQueue() {
    {
        const std::lock_guard lock(mLock);
        for (uPacketData& frame : mRecvPacketList) {
            mUnhandledBytes += WaitingCost(frame.mRecvByteArray.size());
            mProcessPacketList.push_back(std::move(frame));
        }
        mRecvPacketList.clear();
        mRecvByteCount = 0;
        // A frame still arriving holds its whole claim already.
        const size_t claim = mReadQueue.NeededSize();
        const size_t arriving = claim == 0 ? 0 : WaitingCost(claim - packet_header::kSize);
        if (mUnhandledBytes + arriving > Max_Unhandled_Bytes) {
            const BurstCount burst = EndBurst();
            Debug::LogError(Format(
                "uSockModule::ProcessQueue // flood : {0} frames handled, {1} waiting : dropped, {2} lines of the log "
                "left out",
                burst.handled, mProcessPacketList.size() + (claim == 0 ? 0 : 1), burst.lines));
            // The state stays connected without a socket, which Check_Disconnect reports as a dead link.
            CloseSocket();
            ClearBuff();
            return;
        }
        BeginReceiveData();
    }
    // What is left of a batch is a burst's, as it has waited for this frame; held events let go are not.
    const bool wentOn = mHanding.has_value();
    if (std::exchange(mbHeldLetGo, false)) PutHeldFirst();
    const Clock::time_point start = Clock::now();
    if (std::exchange(mBurst.miFrame, Time::Frame()) != Time::Frame()) mBurst.mSpent = {};
    if (start - mBurst.mSecond >= std::chrono::seconds(1)) {
        mBurst.mbQuietSecond = mBurst.miInSecond < Burst_Frames_Per_Second;
        mBurst.mSecond = start;
        mBurst.miInSecond = 0;
    }
    // A handler that disconnects empties the list. One frame at least is handled in each call, however long the
    // last one took. In a burst the handlers' info lines are counted, and told once it is over.
    std::optional<Debug::Hush> hush;
    size_t handled = 0;
    mbDispatching = true;
    // What is left of a batch, and what was held, goes first.
    const bool first = mHanding.has_value();
    if (wentOn) hush.emplace();
    if (first && HandOnBatch(start, true)) mHanding.reset();
    for (; !mHanding && !mProcessPacketList.empty(); ++handled) {
        if ((handled > 0 || first) && mBurst.mSpent + (Clock::now() - start) >= Frame_Budget) break;
        if (!hush && (mBurst.mbOn || mBurst.miInSecond >= Burst_Frames_Per_Second)) {
            mBurst.mbOn = true;
            hush.emplace();
        }
        if (mBurst.miInSecond >= Burst_Frames_Per_Second) mBurst.mbQuietSecond = false;
        uPacketData packet = std::move(mProcessPacketList.front());
        mProcessPacketList.pop_front();
        {
            const std::lock_guard lock(mLock);
            if (!mWaiting.empty()) mWaiting.pop_front();
        }
        mUnhandledBytes -= WaitingCost(packet.mRecvByteArray.size());
        ++mBurst.miInSecond;
        try {
            if (packet.miRecvProtocol != ToInt(E_PACKET::SNP_COMMON_JSON)) {
                sMGR_aEventHub::Dispatcher()->Invoke_raw(packet.miRecvProtocol, packet.mRecvByteArray);
                continue;
            }
            mHanding = Handing{KXProtoSerializer::Decode<pack_SNP_COMMON_JSON>(packet.mRecvByteArray)};
        } catch (const std::exception& error) {
            LogFailure(error);
            continue;
        }
        if (HandOnBatch(start, true)) mHanding.reset();
    }
    mbDispatching = false;
    const Clock::time_point end = Clock::now();
    mBurst.mSpent += end - start;
    if (hush) mBurst.miHushed += hush->Count();
    hush.reset();
    // Frames that wait for a later game frame, or come faster than a match sends them, make a burst, which is over
    // when none waits, and a whole second has brought fewer than a burst's, or when the link is closed. So does a
    // batch that goes on in a later frame.
    const bool waiting = !mProcessPacketList.empty() || mHanding;
    if (waiting) mBurst.mbQuietSecond = false;
    if (mBurst.mbOn || waiting) {
        mBurst.mbOn = true;
        mBurst.miHandled += handled;
    }
    std::unique_lock lock(mLock);
    if (mBurst.mbOn && !waiting && (mBurst.mbQuietSecond || m_ConnectState == eCS_DISCONNECTED))
        TellBurstOver("ProcessQueue");
    mbBursting = mBurst.mbOn;
    const bool finished = mbClosedByServer && mRecvPacketList.empty() && !waiting;
    lock.unlock();
    if (finished) Disconnect();
}

bool uSock_Module::HandOnBatch(std::chrono::steady_clock::time_point aStart, bool abFirst) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // Most batches of a match go whole. Past that, a part is as many events as the time left allows, at what those
    // before it cost. A batch of no events goes too: it tells that the server is there.
    constexpr size_t kFirstPart = 64;
    for (;; abFirst = false) {
        Handing& handing = *mHanding;
        const std::vector<int>& ids = handing.mBatch.ids;
        std::vector<std::string>& texts = handing.mBatch.packets;
        if (handing.mbBegun && handing.miNext >= ids.size()) return true;
        const Seconds left = Frame_Budget - mBurst.mSpent - (Clock::now() - aStart);
        if (!abFirst && left.count() <= 0) return false;
        size_t size = kFirstPart;
        if (handing.miNext > 0 && handing.mSpent > Clock::duration::zero()) {
            const double each = Seconds(handing.mSpent).count() / static_cast<double>(handing.miNext);
            size = std::max<size_t>(1, static_cast<size_t>(std::max(0.0, left.count()) / each));
        }
        const size_t begin = handing.miNext, end = std::min(ids.size(), begin + size);
        pack_SNP_COMMON_JSON part;
        part.ids.assign(ids.begin() + static_cast<ptrdiff_t>(begin), ids.begin() + static_cast<ptrdiff_t>(end));
        for (size_t each = begin; each < std::min(end, texts.size()); ++each)
            part.packets.push_back(std::move(texts[each]));
        handing.miNext = end;
        handing.mbBegun = true;
        const Clock::time_point began = Clock::now();
        try {
            sMGR_aEventHub::Dispatcher()->Invoke_decoded(ToInt(E_PACKET::SNP_COMMON_JSON), part);
        } catch (const std::exception& error) {
            LogFailure(error);
            return true;
        }
        // A handler that drops the link drops the batch with it.
        if (!mHanding) return true;
        mHanding->mSpent += Clock::now() - began;
    }
}

void uSock_Module::Hold(int aiEvent, std::string astrText) {
    // What a waiting frame's place in the queue holds is held for each event: a number, a text and its bytes.
    const size_t cost = sizeof(int) + sizeof(std::string) + astrText.size();
    mHeld.ids.push_back(aiEvent);
    mHeld.packets.push_back(std::move(astrText));
    mHeldBytes += cost;
    mUnhandledBytes += cost;
}

void uSock_Module::DropHeld() {
    if (mbHeldLetGo || mHeld.ids.empty()) return;
    mUnhandledBytes -= mHeldBytes;
    mHeldBytes = 0;
    mHeld = {};
}

void uSock_Module::PutHeldFirst() {
    // What is left of a batch in hand came after what was held.
    if (mHanding) {
        Handing& rest = *mHanding;
        const auto next = static_cast<ptrdiff_t>(rest.miNext);
        mHeld.ids.insert(mHeld.ids.end(), rest.mBatch.ids.begin() + next, rest.mBatch.ids.end());
        if (rest.miNext < rest.mBatch.packets.size()) {
            mHeld.packets.insert(mHeld.packets.end(), std::make_move_iterator(rest.mBatch.packets.begin() + next),
                                 std::make_move_iterator(rest.mBatch.packets.end()));
        }
    }
    mUnhandledBytes -= std::exchange(mHeldBytes, 0);
    mHanding = Handing{std::exchange(mHeld, {})};
}

void uSock_Module::LogFailure(const std::exception& aError) {
    // A burst's failures are lines like any other, or a server that sends frames that fail fills the log: the first is
    // written, and the rest counted.
    if (mBurst.mbOn && mBurst.miFailed++ > 0)
        ++mBurst.miHushed;
    else
        Debug::LogException(aError);
}

uSock_Module::BurstCount uSock_Module::EndBurst() {
    mBurst.mbOn = false;
    mBurst.mbQuietSecond = false;
    return {.handled = std::exchange(mBurst.miHandled, 0),
            .lines = std::exchange(mBurst.miHushed, 0),
            .failed = std::exchange(mBurst.miFailed, 0)};
}

void uSock_Module::TellBurstOver(std::string_view aStep) {
    const BurstCount burst = EndBurst();
    if (burst.lines == 0) return;
    const std::string failed =
        burst.failed > 1 ? Format(", {0} frames that failed after the first", burst.failed - 1) : "";
    Debug::Log(Format("uSockModule::{0} // a burst of {1} frames : {2} lines of the log left out{3}", aStep,
                      burst.handled, burst.lines, failed));
}

void uSock_Module::Send_Packet_ProtoBuf(E_PACKET aProtocol, const ProtoMessage& aMessage) {
    const std::string frame = EncodeFrame(aProtocol, aMessage);
    Debug::Log(
        Format("uSockModule::Send_Packet_ProtoBuf // lHeader.mPacketSize : {0}", frame.size() - Packet_Header_Size));
    const std::lock_guard lock(mLock);
    if (m_clientSocket) m_clientSocket->Send({frame.begin(), frame.end()}, &uSock_Module::Callback_EndSend);
}

void uSock_Module::Callback_EndSend(SocketError, size_t aLength) {
    Debug::Log(Format("uSockModule::Callback_EndSend // length : {0}", aLength));
}

void uSock_Module::Disconnect() {
    Debug::Log("uSockModule::Disconnect");
    if (mBurst.mbOn && !mbDispatching) TellBurstOver("Disconnect");
    const std::lock_guard lock(mLock);
    TellFastReadsOver();
    if (std::exchange(m_ConnectState, eCS_DISCONNECTED) == eCS_DISCONNECTED) return;
    CloseSocket();
    ClearBuff();
}

bool uSock_Module::Check_Disconnect() {
    const std::lock_guard lock(mLock);
    if (m_ConnectState != eCS_CONNECTED || mbClosedByServer) return false;
    if (!mRecvPacketList.empty() || !mProcessPacketList.empty() || mHanding) return false;
    // An outstanding receive has yet to tell an orderly close from a broken link.
    if (m_clientSocket && (m_clientSocket->IsConnected() || mbReceiving)) return false;
    Debug::Log(m_clientSocket ? "uSockModule::Check_Disconnect // !m_clientSocket.Connected"
                              : "uSockModule::Check_Disconnect // m_clientSocket == null");
    return true;
}

void uSock_Module::CloseSocket() {
    ++mCurrent.miAttempt;
    m_clientSocket.reset();
    mbReceiving = false;
}

void uSock_Module::ClearBuff() {
    mHanding.reset();
    mHeld = {};
    mHeldBytes = 0;
    mbHeldLetGo = false;
    mReadQueue.Clear();
    mRecvPacketList.clear();
    mProcessPacketList.clear();
    mUnhandledBytes = 0;
    mbBursting = false;
    mWaiting.clear();
    mRecvByteCount = 0;
    mbClosedByServer = false;
}
