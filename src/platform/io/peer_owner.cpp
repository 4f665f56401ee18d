#include "platform/io/peer_owner.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <thread>
#include <tuple>

namespace {

/// IPv6, with IPv4 mapped into it, so that the two families compare.
using Address = std::array<uint8_t, 16>;

struct Endpoint {
    Address address{};
    int port = 0;
    bool operator==(const Endpoint&) const = default;
};

constexpr const char* kConnectionLists[] = {"/proc/net/tcp", "/proc/net/tcp6"};
/// The columns of a row of those lists.
constexpr size_t kLocalColumn = 1, kRemoteColumn = 2, kStateColumn = 3, kUserColumn = 7;
constexpr std::string_view kListening = "0A";
/// A connection that is being accepted moves from one row to another, and a reading may pass between the two.
constexpr int kReadings = 3;
constexpr auto kBetweenReadings = std::chrono::milliseconds(1);
constexpr size_t kMappedPrefix = 12;
constexpr uint8_t kLoopbackNet = 127;
constexpr size_t kPasswordBuffer = 4096;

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

std::optional<Address> ParseAddress(std::string_view text) {
    const std::string terminated(text);
    in_addr ipv4{};
    if (inet_pton(AF_INET, terminated.c_str(), &ipv4) == 1) return Mapped(&ipv4);
    Address address{};
    if (inet_pton(AF_INET6, terminated.c_str(), address.data()) == 1) return address;
    return std::nullopt;
}

template <class Number>
bool ParseHex(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    return error == std::errc() && end == text.data() + text.size();
}

/// "0100007F:C92C": the address as 32-bit words in this machine's byte order, then the port.
std::optional<Endpoint> ParseListed(std::string_view text) {
    constexpr size_t kWordDigits = 8;
    const size_t colon = text.find(':');
    if (colon == text.npos || (colon != kWordDigits && colon != 4 * kWordDigits)) return std::nullopt;
    Address raw{};
    for (size_t word = 0; word * kWordDigits < colon; ++word) {
        uint32_t value = 0;
        if (!ParseHex(text.substr(word * kWordDigits, kWordDigits), value)) return std::nullopt;
        std::memcpy(raw.data() + 4 * word, &value, sizeof value);
    }
    Endpoint endpoint{colon == kWordDigits ? Mapped(raw.data()) : raw};
    if (!ParseHex(text.substr(colon + 1), endpoint.port)) return std::nullopt;
    return endpoint;
}

/// The first columns of a row, up to the user's; fewer where the row is short. The lists may hold tens of thousands
/// of rows, read anew for each connection, so a row costs no allocation.
struct Row {
    std::array<std::string_view, kUserColumn + 1> columns;
    size_t count = 0;
};

Row Columns(std::string_view line) {
    Row row;
    size_t at = 0;
    while (row.count < row.columns.size() && (at = line.find_first_not_of(' ', at)) != line.npos) {
        const size_t end = std::min(line.find(' ', at), line.size());
        row.columns[row.count++] = line.substr(at, end - at);
        at = end;
    }
    return row;
}

/// The user of the socket whose own end is `self` and whose other end is `other`.
std::optional<uid_t> ListedUser(const Endpoint& self, const Endpoint& other) {
    for (const char* list : kConnectionLists) {
        std::ifstream rows(list);
        std::string row;
        std::getline(rows, row);  // The heading
        while (std::getline(rows, row)) {
            const auto [columns, count] = Columns(row);
            if (count <= kUserColumn || ParseListed(columns[kLocalColumn]) != self ||
                ParseListed(columns[kRemoteColumn]) != other) {
                continue;
            }
            uid_t user = 0;
            const std::string_view text = columns[kUserColumn];
            if (std::from_chars(text.data(), text.data() + text.size(), user).ec == std::errc()) return user;
        }
    }
    return std::nullopt;
}

/// Stands for a user that cannot be known.
constexpr uid_t kUnknownUser = static_cast<uid_t>(-1);

/// A user other than `own` that listens on the port, on `address` or on every address of its family.
std::optional<uid_t> OtherListener(const Address& address, int port, uid_t own) {
    const Address everyIpv4 = Mapped("\0\0\0\0"), everyAddress{};
    for (const char* list : kConnectionLists) {
        std::ifstream rows(list);
        // Without the IPv4 list nothing can be known, so nothing may pass; a machine without IPv6 has no IPv6 list.
        if (!rows && list == kConnectionLists[0]) return kUnknownUser;
        std::string row;
        std::getline(rows, row);  // The heading
        while (std::getline(rows, row)) {
            const auto [columns, count] = Columns(row);
            if (count <= kUserColumn || columns[kStateColumn] != kListening) continue;
            const std::optional<Endpoint> listening = ParseListed(columns[kLocalColumn]);
            if (!listening || listening->port != port) continue;
            if (listening->address != address && listening->address != everyAddress &&
                !(listening->address == everyIpv4 && IsMapped(address))) {
                continue;
            }
            uid_t user = 0;
            const std::string_view text = columns[kUserColumn];
            if (std::from_chars(text.data(), text.data() + text.size(), user).ec != std::errc()) return kUnknownUser;
            if (user != own) return user;
        }
    }
    return std::nullopt;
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

}  // namespace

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
    static const Address kIpv6Loopback = [] {
        Address loopback{};
        loopback.back() = 1;
        return loopback;
    }();
    return *address == kIpv6Loopback;
}

bool IsAddressOfThisMachine(std::string_view text) {
    if (IsLoopbackAddress(text)) return true;
    const std::optional<Address> address = ParseAddress(text);
    ifaddrs* interfaces = nullptr;
    if (!address || getifaddrs(&interfaces) != 0) return false;
    bool own = false;
    for (const ifaddrs* entry = interfaces; entry && !own; entry = entry->ifa_next) {
        const sockaddr* held = entry->ifa_addr;
        if (!held) continue;
        if (held->sa_family == AF_INET) {
            own = Mapped(&reinterpret_cast<const sockaddr_in*>(held)->sin_addr) == *address;
        } else if (held->sa_family == AF_INET6) {
            own = std::memcmp(&reinterpret_cast<const sockaddr_in6*>(held)->sin6_addr, address->data(), 16) == 0;
        }
    }
    freeifaddrs(interfaces);
    return own;
}

std::optional<uid_t> PeerUser(const ConnectionEnds& ends) {
    const auto local = ParseAddress(ends.localAddress);
    const auto peer = ParseAddress(ends.peerAddress);
    if (!local || !peer) return std::nullopt;
    for (int reading = 0; reading < kReadings; ++reading) {
        if (reading > 0) std::this_thread::sleep_for(kBetweenReadings);
        // The peer's row is the mirror of ours.
        if (auto user = ListedUser({*peer, ends.peerPort}, {*local, ends.localPort})) return user;
    }
    return std::nullopt;
}

std::optional<std::string> RefusalOfPeer(const ConnectionEnds& ends) {
    if (!IsAddressOfThisMachine(ends.peerAddress)) return std::nullopt;
    const uid_t own = geteuid();
    const std::optional<uid_t> holder = PeerUser(ends);
    if (holder == own) return std::nullopt;
    const std::string place = Place(ends.peerAddress, ends.peerPort);
    if (!holder) return fmt::format("Nothing is sent to {}: no user could be found to hold it", place);
    return fmt::format("Nothing is sent to {}: user {} holds it, and this program runs as user {}", place,
                       UserName(*holder), UserName(own));
}

std::optional<std::string> RefusalOfListener(const std::string& address, int port) {
    if (!IsAddressOfThisMachine(address)) return std::nullopt;
    const std::optional<Address> parsed = ParseAddress(address);
    const uid_t own = geteuid();
    const std::optional<uid_t> other = parsed ? OtherListener(*parsed, port, own) : kUnknownUser;
    if (!other) return std::nullopt;
    if (other == kUnknownUser) {
        return fmt::format("Nothing is sent to {}: the listeners of this machine cannot be read", Place(address, port));
    }
    return fmt::format("Nothing is sent to {}: user {} holds it, and this program runs as user {}",
                       Place(address, port), UserName(*other), UserName(own));
}
