// Who holds the other end of a connection that stays on this machine.
#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The two ends of a connection, as numeric addresses such as "127.0.0.1", "::1" or "::ffff:127.0.0.1"; one that is for
/// a link alone carries its interface's number, as "fe80::1%2".
struct ConnectionEnds {
    std::string localAddress;
    int localPort = 0;
    std::string peerAddress;
    int peerPort = 0;

    bool operator==(const ConnectionEnds&) const = default;
};

/// The interface that the scope of an address for one link alone names, by number or by name ("2", "eth0"); 0 when it
/// names none.
uint32_t InterfaceOfScope(std::string_view scope);

/// The numeric address and the port of an IPv4 or IPv6 socket address, with the scope of one that has it ("fe80::1%2");
/// empty for another family.
std::pair<std::string, int> NumericEndpoint(const sockaddr_storage& address);

/// The ends of a connected socket; none when it is not connected.
std::optional<ConnectionEnds> EndsOfSocket(int socket);

/// 127.0.0.0/8 or ::1, also as an IPv4 address mapped into IPv6.
bool IsLoopbackAddress(std::string_view address);

/// An address that a connection to stays on this machine: loopback, the unspecified address (0.0.0.0 and ::, which
/// Linux connects to loopback), an address that an interface of this machine holds, or one that the kernel routes to
/// this machine though none holds it; each also mapped into IPv6. The interfaces are read once; an address that they
/// did not hold is asked of the kernel's routes, and they are read again when it is kept here.
bool IsAddressOfThisMachine(std::string_view address);

/// The addresses that the interfaces of this machine hold, loopback's included, as numeric text: as they were last
/// read.
std::vector<std::string> AddressesOfThisMachine();

/// The user of the socket at the peer's end of a connection on this machine, as the kernel names it, whatever device
/// the socket is bound to. For a connection that a listener has accepted, or still holds in its queue, that is the
/// listener's user. None when there is none.
std::optional<uid_t> PeerUser(const ConnectionEnds& ends);

/// Any user of the machine may listen on a loopback port before our own server does, and would read all that is sent
/// there: a sign-in, a session. So a connection to this machine may be used only when its peer belongs to the
/// effective user of this process; a peer on another host is not looked at. Empty when it may be used; otherwise the
/// line to log. Every client calls it once its connection is made and before a byte is sent on it, so that no listener
/// can slip in between; a socket whose ends cannot be read is refused.
std::optional<std::string> RefusalOfConnection(int socket);

/// The same, given the ends that the socket has.
std::optional<std::string> RefusalOfPeer(const ConnectionEnds& ends);

/// The same, before a connection to the address and port is made: refused when the listener that the kernel would
/// hand it to belongs to another user. So that another user's listener does not even see a connection; the peer is
/// still to be looked up once connected.
std::optional<std::string> RefusalOfListener(const std::string& address, int port);

/// For a server on this machine: a caller whose socket belongs to another user is turned away before a byte of it is
/// read, and so is one that the kernel cannot name. Empty when it may be served; otherwise the line to log.
std::optional<std::string> RefusalOfCaller(int socket);

/// From now on every lookup of this process asks the kernel on one socket that stays open, in place of one that each
/// lookup opens and closes, which is most of its cost. For a server, which looks up every caller: it calls this before
/// it counts its own files, so that the socket is one of them. False when no such socket could be opened; the lookups
/// then go on as before.
bool KeepPeerLookupOpen();
