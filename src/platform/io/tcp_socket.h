// An asynchronous TCP connection whose completions run on the I/O thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

enum class SocketError {
    Success,
    TimedOut,
    ConnectionRefused,
    ConnectionReset,
    HostUnreachable,
    NotConnected,
    Fault,
};

/// The enumerator's name, for logs.
const char* SocketErrorName(SocketError error);

/// How the kernel watches a connected link that the peer may have left without a word (a cable pulled, a machine
/// gone): keep-alive probes after `idle` without traffic, `interval` apart, given up after `count` unanswered, and
/// bytes sent that stay unacknowledged for `unacknowledged`. None of it is seen by the peer's program.
struct LinkWatch {
    std::chrono::seconds idle{10}, interval{3};
    int count = 3;
    std::chrono::milliseconds unacknowledged{20'000};
};

/// Every operation returns at once and may be called from any thread, also from a callback. All sockets share one
/// I/O thread, so callbacks never overlap. A socket serves one connection.
class TcpSocket {
public:
    using LookedUp = std::function<void(std::vector<std::string> addresses)>;
    using Connected = std::function<void(SocketError)>;
    using Sent = std::function<void(SocketError, size_t length)>;
    using Received = std::function<void(SocketError, std::span<const uint8_t> bytes)>;

    explicit TcpSocket(LinkWatch watch = {});
    /// Closes the socket.
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// Finds a host's numeric addresses, IPv4 first. A failed lookup finds none.
    void LookUp(std::string host, LookedUp done);
    /// Connects to a numeric address. A link that is reached is watched as the constructor says; one that the kernel
    /// gives up ends the outstanding receive or send with an error.
    void Connect(std::string address, int port, std::chrono::milliseconds limit, Connected done);
    /// Switches Nagle's algorithm off or on, once connected.
    void SetNoDelay(bool noDelay);
    /// Sends all the bytes, after those of earlier sends.
    void Send(std::vector<uint8_t> bytes, Sent done = {});
    /// Receives once; only one receive may be outstanding. No bytes with `Success` means that the peer has closed.
    void Receive(size_t maxLength, Received done);

    /// True from a successful connect until an error, the peer's close or `Close`.
    bool IsConnected() const;
    /// Shuts the connection down and drops the outstanding callbacks. It does not wait, so it is safe under a lock
    /// that the callbacks take; a callback that has already begun runs on, and should check that it is still wanted.
    void Close();

    /// Waits for a callback that has already begun. An owner calls this, holding no lock, between `Close` and its end.
    static void WaitForCallbacks();

private:
    class Link;
    std::shared_ptr<Link> mLink;
};
