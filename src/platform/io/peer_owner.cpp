#include "platform/io/peer_owner.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <mutex>
#include <tuple>

#include "platform/core/scope_exit.h"

namespace {

/// IPv6, with IPv4 mapped into it, so that the two families compare.
using Address = std::array<uint8_t, 16>;

struct Endpoint {
    Address address{};
    int port = 0;
    /// The scope of an address that is for one link alone (`fe80::…%eth0`): the kernel holds the sockets of such a
    /// connection under their interface, and finds them only by it.
    uint32_t interface = 0;
};

constexpr size_t kMappedPrefix = 12;
constexpr uint8_t kLoopbackNet = 127;
constexpr size_t kPasswordBuffer = 4096;
/// The kernel answers while it is asked; this only bounds a kernel that does not.
constexpr timeval kAnswerLimit = {.tv_sec = 1, .tv_usec = 0};
/// The states that the kernel gives a connection whose socket names no user: one still being accepted, or one that
/// is closed and waits out its time.
constexpr uint8_t kStatesWithoutUser[] = {TCP_SYN_RECV, TCP_TIME_WAIT, TCP_CLOSE};

Address Mapped(const void* ipv4) {
    Address address{};
    address[10] = address[11] = 0xff;
    std::memcpy(address.data() + kMappedPrefix, ipv4, 4);
    return address;
}

bool IsMapped(const Address& address) {
    static const Address kPrefix = Mapped("\0\0\0\0");
    return std::equal(address.begin(), address.begin() + kMappedPrefix, kPrefix.begin());
}

const Address kAnyIpv4 = Mapped("\0\0\0\0");
const Address kAnyIpv6{};
const Address kLoopbackIpv4 = Mapped("\x7f\0\0\x01");
const Address kLoopbackIpv6 = [] {
    Address loopback{};
    loopback.back() = 1;
    return loopback;
}();

/// The text's own address, without its scope.
std::optional<Address> ParseAddress(std::string_view text) {
    const std::string terminated(text.substr(0, text.find('%')));
    in_addr ipv4{};
    if (inet_pton(AF_INET, terminated.c_str(), &ipv4) == 1) return Mapped(&ipv4);
    Address address{};
    if (inet_pton(AF_INET6, terminated.c_str(), address.data()) == 1) return address;
    return std::nullopt;
}

/// The interface that the scope of an address names; 0 for an address without a scope.
uint32_t InterfaceOf(std::string_view text) {
    const size_t mark = text.find('%');
    return mark == text.npos ? 0 : InterfaceOfScope(text.substr(mark + 1));
}

Endpoint EndpointOf(const Address& address, int port, std::string_view text) {
    return {address, port, InterfaceOf(text)};
}

/// The machine's interfaces, as one reading found them.
struct Interfaces {
    /// The addresses that they hold, and the same as numeric text without a scope, as a URL's host is compared.
    std::vector<Address> addresses;
    std::vector<std::string> texts;
    /// Every interface's number, loopback's among them.
    std::vector<uint32_t> numbers;
    uint32_t loopback = 0;

    bool Holds(const Address& address) const { return std::ranges::find(addresses, address) != addresses.end(); }
};

/// One walk of the machine's interfaces.
Interfaces ReadInterfaces() {
    Interfaces found;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return found;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const sockaddr* held = entry->ifa_addr;
        if (!held) continue;
        char text[INET6_ADDRSTRLEN] = {};
        if (held->sa_family == AF_PACKET) {
            // Each interface is listed once so, with its number.
            const auto number = static_cast<uint32_t>(reinterpret_cast<const sockaddr_ll*>(held)->sll_ifindex);
            found.numbers.push_back(number);
            if (entry->ifa_flags & IFF_LOOPBACK) found.loopback = number;
        } else if (held->sa_family == AF_INET) {
            const in_addr& ipv4 = reinterpret_cast<const sockaddr_in*>(held)->sin_addr;
            found.addresses.push_back(Mapped(&ipv4));
            found.texts.emplace_back(inet_ntop(AF_INET, &ipv4, text, sizeof text));
        } else if (held->sa_family == AF_INET6) {
            const in6_addr& ipv6 = reinterpret_cast<const sockaddr_in6*>(held)->sin6_addr;
            Address& address = found.addresses.emplace_back();
            std::memcpy(address.data(), &ipv6, address.size());
            found.texts.emplace_back(inet_ntop(AF_INET6, &ipv6, text, sizeof text));
        }
    }
    freeifaddrs(interfaces);
    return found;
}

/// The interfaces as they were read first, or read again now. Reading them is a dump of the kernel's tables, and a
/// transfer and each of its connections would otherwise ask for one.
std::shared_ptr<const Interfaces> MachineInterfaces(bool readAgain = false) {
    static std::mutex reading;
    static std::shared_ptr<const Interfaces> read;
    const std::scoped_lock lock(reading);
    if (!read || readAgain) read = std::make_shared<const Interfaces>(ReadInterfaces());
    return read;
}

/// Whether the kernel keeps a connection to the address on this machine, as its route is of the local kind: also one
/// that no interface holds, such as any of a range that loopback is given as its own. One question for one address,
/// where reading the interfaces dumps the kernel's tables. None when the kernel could not be asked.
std::optional<bool> IsRoutedHere(const Address& address) {
    const int routes = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (routes < 0) return std::nullopt;
    const ScopeExit closing([routes] { close(routes); });
    setsockopt(routes, SOL_SOCKET, SO_RCVTIMEO, &kAnswerLimit, sizeof kAnswerLimit);
    const bool isIpv4 = IsMapped(address);
    const size_t size = isIpv4 ? 4 : address.size();
    struct {
        nlmsghdr head;
        rtmsg body;
        alignas(NLMSG_ALIGNTO) std::array<char, RTA_SPACE(16)> destination;
    } request{};
    static std::atomic<uint32_t> serial = 0;
    request.head = {.nlmsg_len = static_cast<uint32_t>(NLMSG_LENGTH(sizeof request.body) + RTA_SPACE(size)),
                    .nlmsg_type = RTM_GETROUTE,
                    .nlmsg_flags = NLM_F_REQUEST,
                    .nlmsg_seq = ++serial,
                    .nlmsg_pid = 0};
    request.body.rtm_family = isIpv4 ? AF_INET : AF_INET6;
    request.body.rtm_dst_len = static_cast<unsigned char>(size * 8);
    auto* destination = reinterpret_cast<rtattr*>(request.destination.data());
    destination->rta_type = RTA_DST;
    destination->rta_len = static_cast<unsigned short>(RTA_LENGTH(size));
    std::memcpy(RTA_DATA(destination), address.data() + (isIpv4 ? kMappedPrefix : 0), size);

    sockaddr_nl kernel = {.nl_family = AF_NETLINK, .nl_pad = 0, .nl_pid = 0, .nl_groups = 0};
    if (sendto(routes, &request, request.head.nlmsg_len, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) !=
        static_cast<ssize_t>(request.head.nlmsg_len)) {
        return std::nullopt;
    }
    alignas(nlmsghdr) std::array<char, 8192> reply;
    const ssize_t read = recv(routes, reply.data(), reply.size(), 0);
    if (read <= 0) return std::nullopt;
    auto length = static_cast<unsigned>(read);
    for (auto* message = reinterpret_cast<const nlmsghdr*>(reply.data()); NLMSG_OK(message, length);
         message = NLMSG_NEXT(message, length)) {
        if (message->nlmsg_seq != request.head.nlmsg_seq) continue;
        if (message->nlmsg_type == NLMSG_ERROR) {
            const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(message));
            if (message->nlmsg_len < NLMSG_LENGTH(sizeof *error)) return std::nullopt;
            // No route at all: a connection to it goes nowhere, and so not to this machine either.
            if (error->error == -ENETUNREACH || error->error == -EHOSTUNREACH) return false;
            return std::nullopt;
        }
        if (message->nlmsg_type != RTM_NEWROUTE || message->nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg)))
            return std::nullopt;
        return static_cast<const rtmsg*>(NLMSG_DATA(message))->rtm_type == RTN_LOCAL;
    }
    return std::nullopt;
}

/// Where a connection to the address goes: Linux takes the unspecified address for loopback.
Address Reached(const Address& address) {
    if (address == kAnyIpv4) return kLoopbackIpv4;
    if (address == kAnyIpv6) return kLoopbackIpv6;
    return address;
}

/// What the kernel said of one socket.
struct Answer {
    enum class Kind { Found, Nothing, Unknown } kind = Kind::Unknown;
    uid_t user = 0;
    uint8_t state = 0;
    /// No file of any process holds the socket: it has been closed, or not yet accepted. The kernel then names user 0
    /// for a socket that waits out its time, whoever closed it.
    bool orphaned = false;
};

/// A netlink socket of the socket-diagnostics family, closed with this object.
class DiagnosticsSocket {
public:
    DiagnosticsSocket() : mSocket(socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {
        if (mSocket >= 0) setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &kAnswerLimit, sizeof kAnswerLimit);
    }
    ~DiagnosticsSocket() {
        if (mSocket >= 0) close(mSocket);
    }
    DiagnosticsSocket(const DiagnosticsSocket&) = delete;
    DiagnosticsSocket& operator=(const DiagnosticsSocket&) = delete;

    int Get() const { return mSocket; }

private:
    int mSocket;
};

/// The socket that a server keeps for all its questions (see `KeepPeerLookupOpen`), asked by one thread at a time.
/// Without it, each question opens one of its own, so that a program that asks seldom holds none in between.
struct KeptLookup {
    std::mutex asking;
    std::unique_ptr<DiagnosticsSocket> socket;
};

KeptLookup& Kept() {
    static KeptLookup kept;
    return kept;
}

void Fill(const Address& address, bool isIpv4, uint32_t (&field)[4]) {
    if (isIpv4) {
        std::memcpy(field, address.data() + kMappedPrefix, 4);
    } else {
        std::memcpy(field, address.data(), sizeof field);
    }
}

/// The kernel's answer to the question numbered `serial`, or none when what came answers another.
std::optional<Answer> ReadAnswer(int diagnostics, uint32_t serial) {
    alignas(nlmsghdr) std::array<char, 8192> reply;
    sockaddr_nl sender{};
    socklen_t senderSize = sizeof sender;
    const ssize_t size =
        recvfrom(diagnostics, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&sender), &senderSize);
    if (size <= 0 || sender.nl_pid != 0) return Answer{};
    auto length = static_cast<unsigned>(size);
    for (auto* message = reinterpret_cast<const nlmsghdr*>(reply.data()); NLMSG_OK(message, length);
         message = NLMSG_NEXT(message, length)) {
        if (message->nlmsg_seq != serial) continue;
        if (message->nlmsg_type == NLMSG_ERROR) {
            const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(message));
            if (message->nlmsg_len < NLMSG_LENGTH(sizeof *error)) return Answer{};
            return Answer{error->error == -ENOENT ? Answer::Kind::Nothing : Answer::Kind::Unknown};
        }
        if (message->nlmsg_type != SOCK_DIAG_BY_FAMILY || message->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
            return Answer{};
        }
        const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(message));
        return Answer{Answer::Kind::Found, found->idiag_uid, found->idiag_state, found->idiag_inode == 0};
    }
    return std::nullopt;
}

/// Asks the kernel, as `ss` does, for the one TCP socket whose own end is `self` and whose other end is `other`, and
/// that came in by the interface; where there is none, the kernel looks for the listener that a connection from
/// `other` to `self` by it would reach, just as it does for an arriving connection. Its cost does not grow with the
/// machine's connections.
Answer AskOn(int diagnostics, const Endpoint& self, const Endpoint& other, uint32_t interface) {
    const bool isIpv4 = IsMapped(self.address) && IsMapped(other.address);
    struct {
        nlmsghdr head;
        inet_diag_req_v2 body;
    } request{};
    static std::atomic<uint32_t> serial = 0;
    request.head = {.nlmsg_len = sizeof request,
                    .nlmsg_type = SOCK_DIAG_BY_FAMILY,
                    .nlmsg_flags = NLM_F_REQUEST,
                    .nlmsg_seq = ++serial,
                    .nlmsg_pid = 0};
    request.body.sdiag_family = isIpv4 ? AF_INET : AF_INET6;
    request.body.sdiag_protocol = IPPROTO_TCP;
    request.body.idiag_states = ~0U;
    request.body.id.idiag_sport = htons(static_cast<uint16_t>(self.port));
    request.body.id.idiag_dport = htons(static_cast<uint16_t>(other.port));
    Fill(self.address, isIpv4, request.body.id.idiag_src);
    Fill(other.address, isIpv4, request.body.id.idiag_dst);
    request.body.id.idiag_if = interface;
    request.body.id.idiag_cookie[0] = request.body.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    sockaddr_nl kernel = {.nl_family = AF_NETLINK, .nl_pad = 0, .nl_pid = 0, .nl_groups = 0};
    if (sendto(diagnostics, &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) !=
        static_cast<ssize_t>(sizeof request)) {
        return {};
    }
    // A kept socket may still hold the answer to an earlier question that came after its time ran out: that is passed
    // over. Each read waits at most the answer's limit.
    for (;;) {
        if (std::optional<Answer> answer = ReadAnswer(diagnostics, request.head.nlmsg_seq)) return *answer;
    }
}

Answer AskBy(const Endpoint& self, const Endpoint& other, uint32_t interface) {
    KeptLookup& kept = Kept();
    {
        const std::scoped_lock asking(kept.asking);
        if (kept.socket) return AskOn(kept.socket->Get(), self, other, interface);
    }
    const DiagnosticsSocket diagnostics;
    if (diagnostics.Get() < 0) return {};
    return AskOn(diagnostics.Get(), self, other, interface);
}

/// The kernel files a socket that is bound to a device (`SO_BINDTODEVICE`) under that device alone, and one that is
/// bound to none under every device. A connection that stays on this machine comes in by loopback, unless it is for a
/// link alone, or its caller is bound to another device: so loopback is asked first, as the kernel would hand such a
/// connection to a listener bound to it, and then each other device, until one holds the socket.
Answer Ask(const Endpoint& self, const Endpoint& other) {
    if (const uint32_t scope = self.interface != 0 ? self.interface : other.interface; scope != 0)
        return AskBy(self, other, scope);
    const std::shared_ptr<const Interfaces> interfaces = MachineInterfaces();
    Answer answer = AskBy(self, other, interfaces->loopback);
    for (const uint32_t device : interfaces->numbers) {
        if (answer.kind != Answer::Kind::Nothing) break;
        if (device != interfaces->loopback) answer = AskBy(self, other, device);
    }
    return answer;
}

/// The holder of the socket at `self`, whose other end is `other`: a connection that is still being accepted, or is
/// closed, names no user, and is held by the listener that took it.
Answer Holder(const Endpoint& self, const Endpoint& other) {
    const Answer answer = Ask(self, other);
    if (answer.kind != Answer::Kind::Found ||
        std::ranges::find(kStatesWithoutUser, answer.state) == std::end(kStatesWithoutUser))
        return answer;
    // No connection comes from port 0, so the kernel looks for the listener alone.
    return Ask(self, {other.address, 0, other.interface});
}

/// The socket at the other end of a connection, as the kernel holds it: its own end is the peer's and its other end
/// ours. None when an address cannot be read.
std::optional<std::pair<Endpoint, Endpoint>> PeersSocket(const ConnectionEnds& ends) {
    const auto local = ParseAddress(ends.localAddress);
    const auto peer = ParseAddress(ends.peerAddress);
    if (!local || !peer) return std::nullopt;
    return std::pair(EndpointOf(*peer, ends.peerPort, ends.peerAddress),
                     EndpointOf(*local, ends.localPort, ends.localAddress));
}

std::string UserName(uid_t user) {
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, kPasswordBuffer> buffer{};
    if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        return fmt::format("{} ({})", user, found->pw_name);
    }
    return std::to_string(user);
}

std::string Place(const std::string& address, int port) {
    return address.find(':') == address.npos ? fmt::format("{}:{}", address, port)
                                             : fmt::format("[{}]:{}", address, port);
}

/// What is not done, for the place: "Nothing is sent to 127.0.0.1:51980".
constexpr std::string_view kNotSent = "Nothing is sent to {}", kTurnedAway = "A caller from {} is turned away";

/// Why a connection on this machine may not be used, or nothing when its holder is our own user. The line is only
/// written when it is needed, as a server asks for every caller.
std::optional<std::string> Refusal(std::string_view notDone, std::string_view place, const Answer& answer) {
    const uid_t own = geteuid();
    if (answer.kind == Answer::Kind::Found && answer.user == own) return std::nullopt;
    const std::string lead = fmt::format(fmt::runtime(notDone), place);
    switch (answer.kind) {
        case Answer::Kind::Found:
            return fmt::format("{}: user {} holds it, and this program runs as user {}", lead, UserName(answer.user),
                               UserName(own));
        case Answer::Kind::Nothing: return fmt::format("{}: no user could be found to hold it", lead);
        case Answer::Kind::Unknown: break;
    }
    return fmt::format("{}: the kernel could not say who holds it", lead);
}

std::string RefusalOfUnreadable(std::string_view notDone, std::string_view place) {
    return fmt::format("{}: the ends of its connection cannot be read", fmt::format(fmt::runtime(notDone), place));
}

}  // namespace

uint32_t InterfaceOfScope(std::string_view scope) {
    uint32_t index = 0;
    const auto [end, error] = std::from_chars(scope.data(), scope.data() + scope.size(), index);
    if (!scope.empty() && error == std::errc() && end == scope.data() + scope.size()) return index;
    return if_nametoindex(std::string(scope).c_str());
}

std::pair<std::string, int> NumericEndpoint(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof text);
        return {text, ntohs(ipv4.sin_port)};
    }
    if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof text);
        if (ipv6.sin6_scope_id != 0) return {fmt::format("{}%{}", text, ipv6.sin6_scope_id), ntohs(ipv6.sin6_port)};
        return {text, ntohs(ipv6.sin6_port)};
    }
    return {};
}

std::optional<ConnectionEnds> EndsOfSocket(int socket) {
    sockaddr_storage local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
        getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) {
        return std::nullopt;
    }
    ConnectionEnds ends;
    std::tie(ends.localAddress, ends.localPort) = NumericEndpoint(local);
    std::tie(ends.peerAddress, ends.peerPort) = NumericEndpoint(peer);
    return ends;
}

bool IsLoopbackAddress(std::string_view text) {
    const std::optional<Address> address = ParseAddress(text);
    if (!address) return false;
    if (IsMapped(*address)) return (*address)[kMappedPrefix] == kLoopbackNet;
    return *address == kLoopbackIpv6;
}

bool IsAddressOfThisMachine(std::string_view text) {
    const std::optional<Address> address = ParseAddress(text);
    if (!address) return false;
    if (IsLoopbackAddress(text) || *address == kAnyIpv4 || *address == kAnyIpv6) return true;
    if (MachineInterfaces()->Holds(*address)) return true;
    // The kernel is asked of the address alone, so that a lookup of an address elsewhere costs no reading of the
    // interfaces. They are read again for one that it keeps here, such as one that an interface has gained since they
    // were read, and as they were read before when it cannot be asked.
    const std::optional<bool> routedHere = IsRoutedHere(*address);
    if (routedHere == false) return false;
    return MachineInterfaces(true)->Holds(*address) || routedHere.value_or(false);
}

std::vector<std::string> AddressesOfThisMachine() {
    return MachineInterfaces()->texts;
}

std::optional<uid_t> PeerUser(const ConnectionEnds& ends) {
    const auto socket = PeersSocket(ends);
    if (!socket) return std::nullopt;
    const Answer answer = Holder(socket->first, socket->second);
    if (answer.kind != Answer::Kind::Found) return std::nullopt;
    return answer.user;
}

std::optional<std::string> RefusalOfPeer(const ConnectionEnds& ends) {
    if (!IsAddressOfThisMachine(ends.peerAddress)) return std::nullopt;
    const std::string place = Place(ends.peerAddress, ends.peerPort);
    const auto socket = PeersSocket(ends);
    if (!socket) return RefusalOfUnreadable(kNotSent, place);
    return Refusal(kNotSent, place, Holder(socket->first, socket->second));
}

std::optional<std::string> RefusalOfConnection(int socket) {
    const std::optional<ConnectionEnds> ends = EndsOfSocket(socket);
    if (!ends) return RefusalOfUnreadable(kNotSent, "a socket that has no peer");
    return RefusalOfPeer(*ends);
}

std::optional<std::string> RefusalOfListener(const std::string& address, int port) {
    if (!IsAddressOfThisMachine(address)) return std::nullopt;
    const std::optional<Address> parsed = ParseAddress(address);
    if (!parsed) return RefusalOfUnreadable(kNotSent, Place(address, port));
    const Address reached = Reached(*parsed);
    // From port 0, which no connection has: only a listener can answer.
    const Answer answer = Ask(EndpointOf(reached, port, address), EndpointOf(reached, 0, address));
    // Nobody listens: the connection will be refused, and nothing sent.
    if (answer.kind == Answer::Kind::Nothing) return std::nullopt;
    return Refusal(kNotSent, Place(address, port), answer);
}

std::optional<std::string> RefusalOfCaller(int socket) {
    const std::optional<ConnectionEnds> ends = EndsOfSocket(socket);
    if (!ends) return RefusalOfUnreadable(kTurnedAway, "a socket that has no peer");
    if (!IsAddressOfThisMachine(ends->peerAddress)) return std::nullopt;
    const std::string place = Place(ends->peerAddress, ends->peerPort);
    const auto callers = PeersSocket(*ends);
    if (!callers) return RefusalOfUnreadable(kTurnedAway, place);
    // The caller's socket is a full socket from its connect on, and held by the caller until it closes. One that has
    // closed can read no answer, and its user can no longer be told.
    Answer answer = Ask(callers->first, callers->second);
    if (answer.kind == Answer::Kind::Found && answer.orphaned) answer = {Answer::Kind::Nothing};
    return Refusal(kTurnedAway, place, answer);
}

bool KeepPeerLookupOpen() {
    KeptLookup& kept = Kept();
    const std::scoped_lock asking(kept.asking);
    if (!kept.socket) {
        auto opened = std::make_unique<DiagnosticsSocket>();
        if (opened->Get() >= 0) kept.socket = std::move(opened);
    }
    return kept.socket != nullptr;
}
