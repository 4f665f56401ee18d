// Who holds the other end of a connection that stays on this machine.
#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// The two ends of a connection, as numeric addresses such as "127.0.0.1", "::1" or "::ffff:127.0.0.1".
struct ConnectionEnds {
    std::string localAddress;
    int localPort = 0;
    std::string peerAddress;
    int peerPort = 0;

    bool operator==(const ConnectionEnds&) const = default;
};

/// The numeric address and the port of an IPv4 or IPv6 socket address; empty for another family.
std::pair<std::string, int> NumericEndpoint(const sockaddr_storage& address);

/// The ends of a connected socket; none when it is not connected.
std::optional<ConnectionEnds> EndsOfSocket(int socket);

/// 127.0.0.0/8 or ::1, also as an IPv4 address mapped into IPv6.
bool IsLoopbackAddress(std::string_view address);

/// Loopback, or another address that an interface of this machine holds: a connection to either stays on it.
bool IsAddressOfThisMachine(std::string_view address);

/// The user of the socket at the peer's end of a connection on this machine, as Linux lists it. For a connection
/// that a listener has accepted, or still holds in its queue, that is the listener's user. None when it is not listed.
std::optional<uid_t> PeerUser(const ConnectionEnds& ends);

/// Any user of the machine may listen on a loopback port before our own server does, and would read all that is sent
/// there: a sign-in, a session. So a connection to this machine (loopback, or an address of its own) may be used only
/// when its peer belongs to the effective user of this process; a peer on another host is not looked at. Empty when it
/// may be used; otherwise the line to log. Call it once the connection is made and before anything is sent on it, so
/// that no listener can slip in between.
std::optional<std::string> RefusalOfPeer(const ConnectionEnds& ends);

/// The same, before a connection to the address and port is made: refused when a listener there, on that address or
/// on every address, belongs to another user. For a client that speaks at once once connected, before it could look
/// up the peer; that one is still to be looked up before anything that matters is sent.
std::optional<std::string> RefusalOfListener(const std::string& address, int port);
