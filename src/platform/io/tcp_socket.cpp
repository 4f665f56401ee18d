/*
 * Runs TCP connections on one I/O thread that the sockets share. The public operations are posted
 * to the socket's Link, which does its work on that thread alone, so its state needs no lock; just
 * the two atomic flags are read from elsewhere. Posted operations and pending completions hold a
 * shared pointer to the Link, which can thus outlive its TcpSocket until the work is done.
 * Connecting goes through Open, the timed connect and CheckPeer, and bytes queued meanwhile wait
 * for the end of it. Callbacks are reached through Notify, which drops them once Close has set
 * `closed`.
 */
#include "platform/io/tcp_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <deque>
#include <future>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>

#include "platform/app/pacing.h"
#include "platform/core/engine_log.h"
#include "platform/io/peer_owner.h"

namespace {

using asio::ip::tcp;
/// Lives until its operation's callback has run, so that a lookup and its connect are one unbroken wait.
using SharedHold = std::shared_ptr<Pacing::Hold>;

constexpr int kLargestPort = 65535;

class IoThread {
public:
    /// Never destroyed: sockets may be closed by other objects' destructors at exit.
    static IoThread& Instance() {
        static auto* instance = new IoThread;
        return *instance;
    }

    asio::io_context context;

private:
    IoThread() {
        std::thread([this] {
            // The guard keeps run() from returning while no socket has work; without it the thread
            // would end at the first idle moment and later operations would never run.
            const auto work = asio::make_work_guard(context);
            context.run();
        }).detach();
    }
};

// Whatever is not listed becomes Fault, also the abort that closing a socket gives its pending
// operations. Receive and Connect therefore sort out the end of the stream and the time limit
// themselves.
SocketError Translate(const asio::error_code& error) {
    using namespace asio::error;
    if (!error) return SocketError::Success;
    if (error == timed_out) return SocketError::TimedOut;
    if (error == connection_refused) return SocketError::ConnectionRefused;
    if (error == connection_reset || error == connection_aborted || error == broken_pipe) {
        return SocketError::ConnectionReset;
    }
    if (error == host_unreachable || error == network_unreachable) return SocketError::HostUnreachable;
    if (error == not_connected || error == bad_descriptor) return SocketError::NotConnected;
    return SocketError::Fault;
}

}  // namespace

const char* SocketErrorName(SocketError error) {
    // Indexed by the enumerator's value, so the names must keep the order of SocketError:
    // HostUnreachable is 4 and finds the fifth name.
    constexpr const char* kNames[] = {
        "Success", "TimedOut", "ConnectionRefused", "ConnectionReset", "HostUnreachable", "NotConnected", "Fault"};
    return kNames[static_cast<int>(error)];
}

/// The part of a socket that lives on the I/O thread, for as long as an operation is outstanding.
class TcpSocket::Link : public std::enable_shared_from_this<Link> {
public:
    explicit Link(LinkWatch watch) : mWatch(watch) {}

    std::atomic<bool> connected = false;
    // Set by Close on whichever thread calls it, and never cleared; the I/O thread reads it before
    // it starts a lookup or a connect and before each callback.
    std::atomic<bool> closed = false;

    // Queues a member function for the I/O thread. The shared pointer in the handler keeps the
    // Link alive until it has run, even if the TcpSocket is gone by then, and the arguments are
    // moved through so that byte buffers are not copied.
    template <class... Parameters, class... Arguments>
    void Post(void (Link::*operation)(Parameters...), Arguments... arguments) {
        asio::post(mSocket.get_executor(),
                   [self = shared_from_this(), operation, ... held = std::move(arguments)]() mutable {
                       (*self.*operation)(std::move(held)...);
                   });
    }

    void LookUp(std::string host, LookedUp done, SharedHold hold) {
        if (closed) return;
        mResolver.async_resolve(host, "", [this, self = shared_from_this(), done, hold](auto, const auto& results) {
            std::vector<std::string> addresses;
            for (const auto& family : {tcp::v4(), tcp::v6()}) {
                for (const tcp::endpoint found : results) {
                    if (found.protocol() == family) addresses.push_back(found.address().to_string());
                }
            }
            Notify(done, std::move(addresses));
        });
    }

    void Connect(std::string address, int port, std::chrono::milliseconds limit, Connected done, SharedHold hold) {
        if (closed) return;
        asio::error_code badAddress;
        const tcp::endpoint peer(asio::ip::make_address(address, badAddress), static_cast<uint16_t>(port));
        // The port is checked as the int it came in, since the cast above wraps: 70000 would have
        // become 4464.
        if (badAddress || port <= 0 || port > kLargestPort) return Notify(done, SocketError::HostUnreachable);

        if (const SocketError opened = Open(peer.protocol()); opened != SocketError::Success)
            return Notify(done, opened);
        mConnecting = true;
        mConnectLimit.expires_after(limit);
        mConnectLimit.async_wait([this, self = shared_from_this()](const asio::error_code& cancelled) {
            // A wait that has already expired can no longer be cancelled, so this may still run
            // without an error just after the connect succeeded; `connected` then keeps it from
            // closing a good link.
            if (cancelled || connected) return;
            mTimedOut = true;
            Release();
        });
        mSocket.async_connect(peer, [this, self = shared_from_this(), done, hold](const asio::error_code& error) {
            mConnectLimit.cancel();
            // When the limit runs out, Release closes the socket and the connect ends as aborted,
            // which Translate would call Fault; the flag turns it into TimedOut.
            SocketError result = mTimedOut ? SocketError::TimedOut : Translate(error);
            // The peer is checked before `connected` is set and before queued bytes are sent, so
            // none of them reaches a listener that is refused.
            if (result == SocketError::Success) result = CheckPeer();
            if (result == SocketError::Success) WatchLink();
            connected = result == SocketError::Success;
            mConnecting = false;
            // Done after a failure too: the waiting sends then end with an error of their own
            // instead of staying in the queue without an answer.
            if (!mOutgoing.empty() && !mWriting) SendNext();
            Notify(done, result);
        });
    }

    void SetNoDelay(bool noDelay) {
        asio::error_code ignored;
        mSocket.set_option(tcp::no_delay(noDelay), ignored);
    }

    void Send(std::vector<uint8_t> bytes, Sent done) {
        mOutgoing.push_back({std::move(bytes), std::move(done)});
        // What is sent while connecting waits for the peer to pass.
        if (!mWriting && !mConnecting) SendNext();
    }

    void Receive(size_t maxLength, Received done) {
        // The buffer is reused, so the span given to the callback is good only until it returns,
        // and a second receive at the same time would resize the buffer under the first. The
        // length must be above 0, since an empty read also ends as Success with no bytes, just
        // like the peer's close.
        mIncoming.resize(maxLength);
        mSocket.async_read_some(asio::buffer(mIncoming),
                                [this, self = shared_from_this(), done](const asio::error_code& error, size_t length) {
                                    // The peer's close arrives as the error eof: it ends the
                                    // connection here, but is reported below as Success with no
                                    // bytes.
                                    if (error) connected = false;
                                    const Pacing::Hold untilHandedOver;
                                    Pacing::Answered();
                                    Notify(done, error == asio::error::eof ? SocketError::Success : Translate(error),
                                           std::span<const uint8_t>(mIncoming.data(), length));
                                });
    }

    // Also runs on a socket that was never opened or connected, hence the ignored errors. Pending
    // operations then complete with an error; after a timeout or a refused peer their callbacks
    // still hear of it, after Close they do not.
    void Release() {
        asio::error_code ignored;
        mResolver.cancel();
        mConnectLimit.cancel();
        mSocket.shutdown(tcp::socket::shutdown_both, ignored);
        mSocket.close(ignored);
    }

private:
    struct Outgoing {
        std::vector<uint8_t> bytes;
        Sent done;
    };

    template <class Function, class... Arguments>
    void Notify(const Function& callback, Arguments... arguments) {
        if (closed || !callback) return;
        // An exception that left the callback would go on through run() and end the thread that
        // all sockets depend on, and the process with it.
        try {
            callback(std::move(arguments)...);
        } catch (...) {
            EngineLog::CurrentException("TcpSocket");
        }
    }

    /// Failing options leave the link as the system's defaults have it: the debts of the requests still notice a
    /// server that falls silent.
    void WatchLink() {
        // The two keep-alive times are passed in whole seconds, the limit for unacknowledged bytes
        // in milliseconds. The chain of calls stops at the first option that fails, so the later
        // ones are then not set either.
        const int handle = mSocket.native_handle(), on = 1, count = mWatch.count;
        const int idle = static_cast<int>(mWatch.idle.count()), interval = static_cast<int>(mWatch.interval.count());
        const auto unacknowledged = static_cast<unsigned>(mWatch.unacknowledged.count());
        const bool watched =
            setsockopt(handle, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) == 0 &&
            setsockopt(handle, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle) == 0 &&
            setsockopt(handle, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval) == 0 &&
            setsockopt(handle, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count) == 0 &&
            setsockopt(handle, IPPROTO_TCP, TCP_USER_TIMEOUT, &unacknowledged, sizeof unacknowledged) == 0;
        if (!watched) EngineLog::Warning("TcpSocket: the kernel will not watch this link for a peer that is gone");
    }

    /// Close-on-exec from the start, which Asio's own opening is not, so that a program that the game starts, such as
    /// the browser, holds no link of the game's.
    SocketError Open(const tcp& protocol) {
        if (mSocket.is_open()) return SocketError::Success;
        const int made = ::socket(protocol.family(), SOCK_STREAM | SOCK_CLOEXEC, protocol.protocol());
        if (made < 0) return SocketError::Fault;
        asio::error_code error;
        // From a successful assign on, mSocket owns the descriptor and closes it; after a failed
        // one it is still ours to close.
        mSocket.assign(protocol, made, error);
        if (!error) return SocketError::Success;
        ::close(made);
        return Translate(error);
    }

    /// A listener of another user of this machine is refused as a closed port would be, before it is sent a byte.
    SocketError CheckPeer() {
        const std::optional<std::string> refusal = RefusalOfConnection(mSocket.native_handle());
        if (!refusal) return SocketError::Success;
        EngineLog::Error(*refusal);
        // With the socket closed, sends that were queued during the connect fail without a byte
        // leaving.
        Release();
        return SocketError::ConnectionRefused;
    }

    // Writes the front of the queue. One write runs at a time, because two at once could mix their
    // bytes. The buffer points into the front entry, which stays where it is while Send appends,
    // as a deque does not move its elements for that.
    void SendNext() {
        mWriting = true;
        asio::async_write(mSocket, asio::buffer(mOutgoing.front().bytes),
                          [this, self = shared_from_this()](const asio::error_code& error, size_t length) {
                              if (error) connected = false;
                              // Taken out before the pop destroys the entry. The next write starts
                              // before this callback runs, and after an error too, so each queued
                              // send gets its own result.
                              const Sent done = std::move(mOutgoing.front().done);
                              mOutgoing.pop_front();
                              mWriting = false;
                              if (!mOutgoing.empty()) SendNext();
                              Notify(done, Translate(error), length);
                          });
    }

    const LinkWatch mWatch;
    // Declared before the resolver and the timer, which are built from its executor.
    tcp::socket mSocket{IoThread::Instance().context};
    tcp::resolver mResolver{mSocket.get_executor()};
    asio::steady_timer mConnectLimit{mSocket.get_executor()};
    // Never reset, as a socket serves one connection.
    bool mTimedOut = false;
    bool mConnecting = false;
    bool mWriting = false;
    std::deque<Outgoing> mOutgoing;
    std::vector<uint8_t> mIncoming;
};

TcpSocket::TcpSocket(LinkWatch watch) : mLink(std::make_shared<Link>(watch)) {}

TcpSocket::~TcpSocket() {
    Close();
}

void TcpSocket::LookUp(std::string host, LookedUp done) {
    // The hold is made on the caller's thread, so it also covers the time that the operation waits
    // in the queue.
    mLink->Post(&Link::LookUp, std::move(host), std::move(done), std::make_shared<Pacing::Hold>());
}

void TcpSocket::Connect(std::string address, int port, std::chrono::milliseconds limit, Connected done) {
    mLink->Post(&Link::Connect, std::move(address), port, limit, std::move(done), std::make_shared<Pacing::Hold>());
}

void TcpSocket::SetNoDelay(bool noDelay) {
    mLink->Post(&Link::SetNoDelay, noDelay);
}

void TcpSocket::Send(std::vector<uint8_t> bytes, Sent done) {
    Pacing::AwaitAnswer();
    mLink->Post(&Link::Send, std::move(bytes), std::move(done));
}

void TcpSocket::Receive(size_t maxLength, Received done) {
    mLink->Post(&Link::Receive, maxLength, std::move(done));
}

bool TcpSocket::IsConnected() const {
    // Both flags are needed: `closed` counts at once, while `connected` may still be true, or even
    // become so, until the I/O thread has worked off its queue.
    return mLink->connected && !mLink->closed;
}

void TcpSocket::Close() {
    // The first call alone posts the release; later ones, the destructor's included, return here.
    // Callbacks that have not begun are already dropped, before the release has run.
    if (mLink->closed.exchange(true)) return;
    mLink->Post(&Link::Release);
}

void TcpSocket::WaitForCallbacks() {
    auto& context = IoThread::Instance().context;
    // On the I/O thread itself the wait would never end, since the handler below could not run.
    if (context.get_executor().running_in_this_thread()) return;
    // Shared, so that the promise outlives set_value even when the waiter has already woken and
    // left. The one thread runs handlers one after another, so reaching this one means that a
    // callback begun earlier has returned.
    const auto reached = std::make_shared<std::promise<void>>();
    asio::post(context, [reached] { reached->set_value(); });
    reached->get_future().wait();
}
