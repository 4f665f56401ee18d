/*
 * Checks that nothing is sent to, or taken from, a process of another user on this machine. The
 * first tests ask the lookups directly, with the two ends of a connection, a listener's address or
 * an accepted socket; the later ones send real requests through HTTP, the battle socket and the
 * WebSocket and look at what a listener of another user received. Listeners and hosts of this
 * process show the other side, that our own are still reached. The tests that need a second user
 * skip themselves where they cannot have one. Proxy variables and the log belong to the whole
 * process, so they are set for one scope, and searched for text that names the place.
 */
#include "platform/io/peer_owner.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <thread>

#include "platform/core/engine_log.h"
#include "platform/io/file_downloader.h"
#include "platform/io/http_request.h"
#include "platform/io/tcp_socket.h"
#include "platform/io/web_socket_client.h"
#include "tests/support/foreign_listener.h"
#include "tests/support/hostile_host.h"
#include "tests/support/kept_host.h"
#include "tests/support/other_user.h"
#include "tests/support/stand_in.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// A macro, since GTEST_SKIP returns from the function that it stands in: inside a helper it would
// leave only the helper, and the test would go on without its listener.
#define SKIP_UNLESS_LISTENING(listener) \
    if (!(listener).IsListening()) GTEST_SKIP() << "cannot listen as another user: this test needs root"

// Searches the recent lines for a part of their text. Nothing here empties the log first, so
// callers put an address and port in the text to avoid finding another test's line.
bool Logged(const std::string& part) {
    return std::ranges::any_of(EngineLog::Recent(),
                               [&](const LogLine& line) { return line.text.find(part) != std::string::npos; });
}

// Pumps until the request ends, with no time limit of its own. The tests below count on a refused
// request ending by itself.
HttpRequest Finished(HttpRequest request) {
    while (!request.IsDone()) HttpRequest::Pump(100ms);
    return request;
}

/// Binds a socket to loopback's device, as `SO_BINDTODEVICE` does.
void BindToLoopback(int socket) {
    // The size counts the two letters of the name, without the zero after them.
    EXPECT_EQ(setsockopt(socket, SOL_SOCKET, SO_BINDTODEVICE, "lo", 2), 0) << std::strerror(errno);
}

/// A plain socket of this process, on loopback, and bound to its device when asked.
class OwnListener {
public:
    // A port of 0 lets the kernel choose a free one, so tests running side by side do not collide.
    // The device is set first, so that it already holds when the address is bound.
    explicit OwnListener(int family, bool onDevice = false) : mFamily(family), mSocket(socket(family, SOCK_STREAM, 0)) {
        if (onDevice) BindToLoopback(mSocket);
        sockaddr_storage address = Address(0);
        socklen_t size = Size();
        bind(mSocket, reinterpret_cast<sockaddr*>(&address), size);
        // The kernel completes connections into this queue by itself, so `Connect` returns though
        // nobody has accepted. Up to four may wait, which a test with four clients relies on.
        listen(mSocket, 4);
        // Reads back the port that the kernel chose; it is in network order until `ntohs` turns it
        // round.
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
        mPort = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in&>(address).sin_port
                                        : reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    }
    ~OwnListener() { close(mSocket); }

    /// A client's connection to it, and the client's view of its ends.
    int Connect(ConnectionEnds& ends, bool onDevice = false) const {
        const int client = socket(mFamily, SOCK_STREAM, 0);
        if (onDevice) BindToLoopback(client);
        const sockaddr_storage address = Address(mPort);
        EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), Size()), 0);
        // Throws if the ends cannot be read, so a test does not go on with empty ones.
        ends = EndsOfSocket(client).value();
        return client;
    }
    // Gives the connection that has waited longest, and blocks while there is none. Tests that
    // care which link they get must empty the queue first.
    int Accept() const { return accept(mSocket, nullptr, nullptr); }

private:
    // Loopback in the listener's family, with port 0 for binding and the real port for connecting.
    // The storage is large enough for either family.
    sockaddr_storage Address(int port) const {
        sockaddr_storage address{};
        if (mFamily == AF_INET) {
            auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
            ipv4 = {
                .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        } else {
            auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
            ipv6.sin6_family = AF_INET6;
            ipv6.sin6_port = htons(port);
            ipv6.sin6_addr = in6addr_loopback;
        }
        return address;
    }
    // The size of the family's own address and not of the storage that holds it, as the socket
    // calls expect.
    socklen_t Size() const { return mFamily == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6); }

    int mFamily;
    int mSocket;
    int mPort = 0;
};

/// The addresses of this machine's interfaces that are not loopback, as an interface holds them.
std::vector<std::string> OtherAddressesOfThisMachine() {
    std::vector<std::string> found;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return found;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        char text[INET6_ADDRSTRLEN] = {};
        // An interface may have no address at all, and others have one that is not of the internet
        // families, such as a packet address.
        if (!entry->ifa_addr || (entry->ifa_addr->sa_family != AF_INET && entry->ifa_addr->sa_family != AF_INET6)) {
            continue;
        }
        const void* address = entry->ifa_addr->sa_family == AF_INET
                                  ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr)
                                  : &reinterpret_cast<sockaddr_in6*>(entry->ifa_addr)->sin6_addr;
        inet_ntop(entry->ifa_addr->sa_family, address, text, sizeof text);
        // One that is for a link alone needs a scope in a URL.
        if (!IsLoopbackAddress(text) && !std::string_view(text).starts_with("fe80")) found.emplace_back(text);
    }
    // The texts were copied into strings, so the list can go.
    freeifaddrs(interfaces);
    return found;
}

/// Sets an environment variable for the life of this object.
class ScopedVariable {
public:
    // Replaces a value that is already there. Only the pointer to the name is kept, so the name
    // must outlive the object; the callers pass literals.
    ScopedVariable(const char* name, const std::string& value) : mName(name) { setenv(name, value.c_str(), 1); }
    // The variable is removed, not put back to what it was before.
    ~ScopedVariable() { unsetenv(mName); }
    // A copy would remove the variable when it ended, while the first object still relied on it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* mName;
};

/// This machine's host name when it resolves to 127.0.0.1 and nothing else, as most hosts files give it; else empty.
std::string LoopbackHostName() {
    char name[256] = {};
    // One byte less than the array is offered, so the text ends in a zero even if the name is cut
    // short. Plain "localhost" is left out, as the caller has an address for it already.
    if (gethostname(name, sizeof name - 1) != 0 || std::string_view(name) == "localhost") return "";
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Asks for one kind of socket, as otherwise each address may be listed once for every kind.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0) return "";
    // One address elsewhere is enough to turn this false: a connection by that name might then
    // leave the machine, and the count of requests in the caller would be off.
    bool loopback = true;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        loopback =
            loopback && reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr == htonl(INADDR_LOOPBACK);
    }
    freeaddrinfo(found);
    return loopback ? name : "";
}

}  // namespace

TEST(PeerOwner, OnlyAddressesThatStayOnThisMachineAreLookedAt) {
    for (const char* loopback : {"127.0.0.1", "127.0.0.2", "127.255.255.254", "::1", "::ffff:127.0.0.1"}) {
        EXPECT_TRUE(IsLoopbackAddress(loopback)) << loopback;
        EXPECT_TRUE(IsAddressOfThisMachine(loopback)) << loopback;
    }
    // Linux connects to loopback when it is given the unspecified address.
    for (const char* unspecified : {"0.0.0.0", "::", "::ffff:0.0.0.0"}) {
        EXPECT_FALSE(IsLoopbackAddress(unspecified)) << unspecified;
        EXPECT_TRUE(IsAddressOfThisMachine(unspecified)) << unspecified;
        // No such connection exists, so a refusal shows that the address was looked up: a peer
        // elsewhere would pass without a lookup, as the next loop shows.
        EXPECT_THAT(RefusalOfPeer({"127.0.0.1", 40000, unspecified, 1}).value_or(""), HasSubstr("no user"));
    }
    for (const char* elsewhere : {"128.0.0.1", "0.0.0.1", "::2", "::ffff:192.0.2.1", "localhost", ""}) {
        EXPECT_FALSE(IsLoopbackAddress(elsewhere)) << elsewhere;
        EXPECT_FALSE(IsAddressOfThisMachine(elsewhere)) << elsewhere;
        // There is no such connection either, yet nothing is refused, since the sockets of another
        // machine cannot be looked up here.
        EXPECT_EQ(RefusalOfPeer({"10.0.0.2", 40000, elsewhere, 80}), std::nullopt) << elsewhere;
    }
}

TEST(PeerOwner, OurOwnListenerPassesWhetherItHasAcceptedOrNot) {
    for (const int family : {AF_INET, AF_INET6}) {
        const OwnListener listener(family);
        ConnectionEnds queued, accepted;
        const int waiting = listener.Connect(queued);
        const int taken = listener.Connect(accepted);
        // One accept for two connections, so one link is taken and one still waits in the queue.
        // Both are asked about below, so it does not matter which is which.
        const int link = listener.Accept();
        for (const ConnectionEnds& ends : {queued, accepted}) {
            // Compared with the effective user, as that is the one who owns the sockets made here.
            EXPECT_EQ(PeerUser(ends), geteuid()) << ends.peerAddress << " " << ends.localPort;
            EXPECT_EQ(RefusalOfPeer(ends), std::nullopt);
        }
        for (const int descriptor : {waiting, taken, link}) close(descriptor);
    }
}

TEST(PeerOwner, ACallerIsServedOnlyWhileASocketOfOurOwnUserHoldsIt) {
    const std::optional<OtherUser> other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    for (const int family : {AF_INET, AF_INET6}) {
        const OwnListener listener(family);
        // Our own caller, still there.
        ConnectionEnds ends;
        const int own = listener.Connect(ends);
        // Also empties the queue, so that the accepts further down get the other user's links and
        // not this one.
        const int ownTaken = listener.Accept();
        EXPECT_EQ(RefusalOfCaller(ownTaken), std::nullopt);
        // Another user's callers: one still there, and one that sent its bytes and closed before it was taken. The
        // kernel names no user for the second's socket, which waits out its time; that is nobody's, not ours.
        const int port = EndsOfSocket(own).value().peerPort;
        const std::string address = family == AF_INET ? "127.0.0.1" : "::1";
        int held[2] = {-1, -1};
        // A pair of local sockets, through which the other user's process can pass an open
        // descriptor.
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, held), 0);
        ASSERT_TRUE(other->Do([&] {
            // The order matters: the caller that stays connects first, and the accepts below take
            // them oldest first.
            for (const bool stays : {true, false}) {
                const int link = socket(family, SOCK_STREAM, 0);
                sockaddr_storage target{};
                socklen_t size = 0;
                if (family == AF_INET) {
                    auto& ipv4 = reinterpret_cast<sockaddr_in&>(target);
                    ipv4.sin_family = AF_INET;
                    ipv4.sin_port = htons(port);
                    inet_pton(AF_INET, address.c_str(), &ipv4.sin_addr);
                    size = sizeof ipv4;
                } else {
                    auto& ipv6 = reinterpret_cast<sockaddr_in6&>(target);
                    ipv6.sin6_family = AF_INET6;
                    ipv6.sin6_port = htons(port);
                    inet_pton(AF_INET6, address.c_str(), &ipv6.sin6_addr);
                    size = sizeof ipv6;
                }
                if (connect(link, reinterpret_cast<sockaddr*>(&target), size) != 0) throw std::runtime_error("connect");
                // The byte is already under way when the second caller closes, so its connection
                // looks like one with a real request. MSG_NOSIGNAL turns a broken link into an
                // error instead of a signal that ends the process.
                send(link, "x", 1, MSG_NOSIGNAL);
                if (stays) {
                    // Handed to this test, so that it outlives the process.
                    char byte = 0;
                    // A descriptor must travel with at least one byte of plain data on a stream
                    // socket, whatever that byte is.
                    iovec part{&byte, 1};
                    // CMSG_SPACE counts the padding behind the descriptor and sizes the buffer,
                    // while CMSG_LEN further down leaves it out. The buffer is aligned because a
                    // header is laid over its start.
                    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
                    msghdr message{};
                    message.msg_iov = &part;
                    message.msg_iovlen = 1;
                    message.msg_control = control;
                    message.msg_controllen = sizeof control;
                    cmsghdr* carried = CMSG_FIRSTHDR(&message);
                    carried->cmsg_level = SOL_SOCKET;
                    carried->cmsg_type = SCM_RIGHTS;
                    carried->cmsg_len = CMSG_LEN(sizeof(int));
                    // Copied bytewise, as the data part need not be aligned for an int.
                    std::memcpy(CMSG_DATA(carried), &link, sizeof link);
                    if (sendmsg(held[1], &message, 0) != 1) throw std::runtime_error("sendmsg");
                }
                // Closes this process's own descriptor in both rounds. For the caller that stays,
                // the message waiting unread in the socket pair still holds the socket, so its
                // connection remains open.
                close(link);
            }
        }));
        // Time for the second caller's close to reach this end, so that the case is what its name
        // says when it is looked up.
        std::this_thread::sleep_for(100ms);
        for (const char* which : {"a caller that stays", "a caller that has closed"}) {
            const int taken = listener.Accept();
            // Both get the same refusal, so a caller without a known user is turned away just as
            // one with the wrong user is.
            EXPECT_THAT(RefusalOfCaller(taken).value_or(""), HasSubstr("is turned away")) << which << " " << address;
            close(taken);
        }
        // The pair goes last of all here: closing it drops the message, and with it the caller
        // that stayed.
        for (const int descriptor : {own, ownTaken, held[0], held[1]}) close(descriptor);
    }
}

TEST(PeerOwner, AConnectionThatIsNotListedIsRefused) {
    // Given as our address and port, then the peer's. No connection runs between these two ports,
    // so the lookup finds nothing.
    const ConnectionEnds nowhere = {"127.0.0.1", 1, "127.0.0.1", 2};
    EXPECT_EQ(PeerUser(nowhere), std::nullopt);
    // An unknown owner is a refusal with its own words, not a pass.
    EXPECT_THAT(RefusalOfPeer(nowhere).value_or(""), HasSubstr("127.0.0.1:2: no user"));
}

TEST(PeerOwner, AKeptLookupGivesEachOfManyThreadsTheAnswersToItsOwnQuestions) {
    // From here on the lookups can share one open channel, so an answer could reach the wrong
    // asker if the threads were not kept apart.
    ASSERT_TRUE(KeepPeerLookupOpen());
    const OwnListener listener(AF_INET);
    const ConnectionEnds nowhere = {"127.0.0.1", 1, "127.0.0.1", 2};
    std::vector<std::future<int>> askers;
    for (int asker = 0; asker < 4; ++asker) {
        // Starts on a thread of its own at once. The listener is shared but only connected to, and
        // its four clients fit the queue, so nobody needs to accept.
        askers.push_back(std::async(std::launch::async, [&] {
            ConnectionEnds ends;
            const int client = listener.Connect(ends);
            // Wrong answers are counted and handed back, which leaves the checking to the test's
            // own thread.
            int wrong = 0;
            // Each round asks one question that has an owner for its answer and one that has none,
            // so a swapped reply shows at once. Four threads make 4 x 300 x 2 = 2400 lookups.
            for (int question = 0; question < 300; ++question) {
                wrong += PeerUser(ends) != std::optional(geteuid());
                wrong += PeerUser(nowhere) != std::nullopt;
            }
            close(client);
            return wrong;
        }));
    }
    for (auto& asker : askers) EXPECT_EQ(asker.get(), 0);
    // The channel must still give a right answer after the rush.
    EXPECT_THAT(RefusalOfPeer(nowhere).value_or(""), HasSubstr("no user"));
}

TEST(PeerOwner, AListenerOfAnotherUserIsNamed) {
    // The listener's address, and the address that the client connects to: an IPv6 socket may reach an IPv4 listener.
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.1", "127.0.0.1"}, {"::1", "::1"}, {"127.0.0.1", "::ffff:127.0.0.1"}};
    for (const auto& [listening, reached] : cases) {
        ForeignListener foreign(listening);
        SKIP_UNLESS_LISTENING(foreign);
        sockaddr_in ipv4 = {.sin_family = AF_INET, .sin_port = htons(foreign.Port()), .sin_addr = {}, .sin_zero = {}};
        sockaddr_in6 ipv6 = {.sin6_family = AF_INET6,
                             .sin6_port = htons(foreign.Port()),
                             .sin6_flowinfo = 0,
                             .sin6_addr = {},
                             .sin6_scope_id = 0};
        const bool isIpv4 = inet_pton(AF_INET, reached, &ipv4.sin_addr) == 1;
        ASSERT_TRUE(isIpv4 || inet_pton(AF_INET6, reached, &ipv6.sin6_addr) == 1);
        const int client = socket(isIpv4 ? AF_INET : AF_INET6, SOCK_STREAM, 0);
        ASSERT_EQ(isIpv4 ? connect(client, reinterpret_cast<sockaddr*>(&ipv4), sizeof ipv4)
                         : connect(client, reinterpret_cast<sockaddr*>(&ipv6), sizeof ipv6),
                  0)
            << reached;
        const ConnectionEnds ends = EndsOfSocket(client).value();
        // The user is the listener's, found from the client's ends alone; nothing has been sent
        // yet.
        EXPECT_EQ(PeerUser(ends), ForeignListener::kUser) << reached;
        EXPECT_THAT(RefusalOfPeer(ends).value_or(""), HasSubstr("user 65534 (nobody) holds it"));
        close(client);
    }
}

TEST(PeerOwner, HttpSendsNothingToAnotherUsersListener) {
    ForeignListener first("127.0.0.1"), second("127.0.0.2"), third("::1");
    SKIP_UNLESS_LISTENING(first);
    const std::string port = std::to_string(first.Port());
    // A request, and the place that the log names.
    const std::pair<std::string, std::string> targets[] = {
        {first.Url(), "127.0.0.1:" + port},
        {"http://localhost:" + port, "127.0.0.1:" + port},
        {second.Url(), "127.0.0.2:" + std::to_string(second.Port())},
        {third.Url(), "[::1]:" + std::to_string(third.Port())},
    };
    // All at once, as a request that did get through would wait for its answer.
    std::vector<HttpRequest> requests;
    for (const auto& [url, place] : targets) {
        // A plain GET and a POST with something to lose, for every target; neither may get
        // through.
        requests.push_back(HttpRequest::Get(url + "/cni_Pub.json"));
        requests.push_back(HttpRequest::Post(url + "/controller/LoginReq", R"({"secret":"s"})",
                                             {{"Content-Type", "application/json"}}));
    }
    // A plain download, on a thread of its own.
    TempFolder folder;
    // Declared before the downloader, so that it is destroyed after it: the callback below writes
    // to it from the download's thread.
    std::promise<std::string> downloaded;
    FileDownloader downloader;
    downloader.Start(first.Url() + "/bundles/Android/Android", folder / "bundle", {},
                     [&](const std::string& error) { downloaded.set_value(error); });
    while (!std::ranges::all_of(requests, &HttpRequest::IsDone)) HttpRequest::Pump(100ms);
    // This one needs no pumping, so it can be waited for after the loop.
    EXPECT_THAT(downloaded.get_future().get(), HasSubstr("connect"));
    for (const HttpRequest& request : requests) {
        EXPECT_TRUE(request.IsNetworkError()) << request.Url();
        EXPECT_THAT(request.Error(), HasSubstr("connect")) << request.Url();
    }
    for (const auto& [url, place] : targets) EXPECT_TRUE(Logged("Nothing is sent to " + place)) << url;
    for (ForeignListener* listener : {&first, &second, &third}) {
        // Waits until every link that was taken in has closed, so that the counts below are final.
        EXPECT_TRUE(listener->WaitClosed(listener->Accepted()));
        // The listener is looked up before a connection is made, so it is not even connected to.
        EXPECT_EQ(listener->Accepted(), 0) << listener->Url();
        // Follows from the count of zero, and stays as the check that matters if a connection were
        // ever made.
        EXPECT_EQ(listener->Received(), "");
    }
}

TEST(PeerOwner, AListenerThatTakesOverAPortBetweenTwoRequestsGetsNothing) {
    StandIn standIn;
    const std::string url = standIn.Url() + "/tables/Card.txt";
    // Both addresses are used once while the port is ours, so a connection or an answer about its
    // owner could be left over. The requests after the change must not rely on either.
    EXPECT_EQ(Finished(HttpRequest::Get(url)).Error(), "");
    // Everything behind the last colon is the port and the path, so the same table is asked for by
    // name.
    const std::string local = "http://localhost:" + url.substr(url.rfind(':') + 1);
    EXPECT_EQ(Finished(HttpRequest::Get(local)).Error(), "");

    standIn.Stop();
    ForeignListener foreign("127.0.0.1", std::stoi(url.substr(url.rfind(':') + 1)));
    SKIP_UNLESS_LISTENING(foreign);
    // A skip here covers a port that could not be taken over as well as a test without root.
    for (const std::string& again : {url, local}) EXPECT_TRUE(Finished(HttpRequest::Get(again)).IsNetworkError());
    EXPECT_TRUE(foreign.WaitClosed(foreign.Accepted()));
    EXPECT_EQ(foreign.Accepted(), 0);
    EXPECT_EQ(foreign.Received(), "");
}

TEST(PeerOwner, TheBattleSocketSendsNothingToAnotherUsersListener) {
    ForeignListener foreign;
    SKIP_UNLESS_LISTENING(foreign);
    TcpSocket socket;
    std::promise<SocketError> connected;
    socket.Connect("127.0.0.1", foreign.Port(), 5s, [&](SocketError error) { connected.set_value(error); });
    // Sent before the outcome is known, when a socket may hold the bytes until it is connected.
    // They must be dropped with the refusal, not sent ahead of it.
    socket.Send({'m', 'a', 't', 'c', 'h'});
    // The listener itself would take the connection; the refusal comes from the owner's lookup and
    // is given to the caller in the same form as a closed port.
    EXPECT_EQ(connected.get_future().get(), SocketError::ConnectionRefused);
    // The callback refers to locals of this test, so all callbacks must have run before they go.
    TcpSocket::WaitForCallbacks();
    EXPECT_FALSE(socket.IsConnected());
    // A send after the refusal must not open the connection again.
    socket.Send({'a', 'g', 'a', 'i', 'n'});
    // One link is expected here, unlike with HTTP: this socket connects first and looks at the
    // owner afterwards. What counts is that the link closes with nothing sent.
    EXPECT_TRUE(foreign.WaitClosed(1));
    EXPECT_EQ(foreign.Received(), "");
}

TEST(PeerOwner, TheWebSocketSendsNothingToAnotherUsersListener) {
    ForeignListener foreign;
    SKIP_UNLESS_LISTENING(foreign);
    std::promise<std::string> failed;
    const auto client = WebSocketClient::Connect("ws://127.0.0.1:" + std::to_string(foreign.Port()) + "/socket",
                                                 {.opened = [] { ADD_FAILURE() << "opened"; },
                                                  .received = {},
                                                  .failed = [&](const std::string& why) { failed.set_value(why); }});
    // Only that some reason is given; its wording is left open.
    EXPECT_NE(failed.get_future().get(), "");
    // As with the battle socket, a link is made and closed again, and not even the upgrade request
    // goes out on it.
    EXPECT_TRUE(foreign.WaitClosed(1));
    EXPECT_EQ(foreign.Received(), "");
}

TEST(PeerOwner, AnotherAddressOfThisMachineIsLookedAtAsLoopbackIs) {
    const std::vector<std::string> addresses = OtherAddressesOfThisMachine();
    if (addresses.empty()) GTEST_SKIP() << "this machine has no address but loopback";
    for (const std::string& address : addresses) EXPECT_TRUE(IsAddressOfThisMachine(address)) << address;
    EXPECT_TRUE(IsAddressOfThisMachine("::1"));
    // An address from a range kept for documentation, so no machine should hold it.
    EXPECT_FALSE(IsAddressOfThisMachine("192.0.2.254"));

    // A listener on every address gets what is sent to any address of this machine.
    ForeignListener everyIpv4("0.0.0.0"), everyIpv6("::");
    SKIP_UNLESS_LISTENING(everyIpv4);
    std::vector<HttpRequest> requests;
    std::vector<std::string> places;
    for (const std::string& address : addresses) {
        // Only an IPv6 address has a colon in it. It goes to the listener of its own family and
        // needs brackets before a port.
        const bool ipv6 = address.find(':') != address.npos;
        const int port = ipv6 ? everyIpv6.Port() : everyIpv4.Port();
        const std::string place = ipv6 ? fmt::format("[{}]:{}", address, port) : fmt::format("{}:{}", address, port);
        places.push_back(place);
        requests.push_back(HttpRequest::Post("http://" + place + "/controller/LoginReq", R"({"secret":"s"})",
                                             {{"Content-Type", "application/json"}}));
        TcpSocket socket;
        std::promise<SocketError> connected;
        socket.Connect(address, port, 5s, [&](SocketError error) { connected.set_value(error); });
        socket.Send({'m', 'a', 't', 'c', 'h'});
        // Waited for within the loop, as the socket and the promise live for one address only.
        EXPECT_EQ(connected.get_future().get(), SocketError::ConnectionRefused) << address;
        TcpSocket::WaitForCallbacks();
    }
    while (!std::ranges::all_of(requests, &HttpRequest::IsDone)) HttpRequest::Pump(100ms);
    for (const HttpRequest& request : requests) EXPECT_TRUE(request.IsNetworkError()) << request.Url();
    for (const std::string& place : places) EXPECT_TRUE(Logged("Nothing is sent to " + place)) << place;
    for (ForeignListener* listener : {&everyIpv4, &everyIpv6}) {
        EXPECT_TRUE(listener->WaitClosed(listener->Accepted()));
        // Only the bytes are checked and not the links, since the battle sockets do connect before
        // they look.
        EXPECT_EQ(listener->Received(), "");
    }
}

TEST(PeerOwner, AnAddressThatIsRoutedToThisMachineIsLookedAtThoughNoInterfaceHoldsIt) {
    // A network of a thread's own, where loopback takes a whole range as its own, as an administrator may route one: a
    // connection to any address of it stays on this machine.
    std::string skipped;
    std::thread([&] {
        // Moves only the calling thread to a new network, which is why this runs in a thread of
        // its own; the rest of the process keeps its network. Loopback starts out down there, and
        // `ip`, started from this thread, works on the same new network.
        if (unshare(CLONE_NEWNET) != 0 ||
            std::system("ip link set lo up && ip route add local 198.51.100.0/24 dev lo") != 0) {
            skipped = "cannot route a range to loopback in a network of its own: this test needs root";
            return;
        }
        // No interface lists this address, so comparing with the interfaces would miss it; the
        // answer has to come from the routes. The last address of the three is just outside the
        // /24 and shows that the range is kept to.
        EXPECT_TRUE(IsAddressOfThisMachine("198.51.100.7"));
        EXPECT_TRUE(IsAddressOfThisMachine("::ffff:198.51.100.7"));
        EXPECT_FALSE(IsAddressOfThisMachine("198.51.101.7"));

        // Made on this thread, so that it listens in the new network and not in the one that the
        // other tests use.
        ForeignListener everyIpv4("0.0.0.0");
        if (!everyIpv4.IsListening()) {
            skipped = "cannot listen as another user: this test needs root";
            return;
        }
        const std::string place = "198.51.100.7:" + std::to_string(everyIpv4.Port());
        const HttpRequest request = Finished(HttpRequest::Post(
            "http://" + place + "/controller/LoginReq", R"({"secret":"s"})", {{"Content-Type", "application/json"}}));
        EXPECT_TRUE(request.IsNetworkError());
        EXPECT_TRUE(Logged("Nothing is sent to " + place));
        // HTTP looks the listener up before it connects, so the routed address is not reached even
        // by an empty connection.
        EXPECT_EQ(everyIpv4.Accepted(), 0);
        EXPECT_EQ(everyIpv4.Received(), "");
    }).join();
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST(PeerOwner, AProxyOnLoopbackOfAnotherUserIsSentNothing) {
    // libcurl speaks to a proxy, and TLS to its peer, before it asks whether to send the request.
    ForeignListener foreign;
    SKIP_UNLESS_LISTENING(foreign);
    const std::string place = "127.0.0.1:" + std::to_string(foreign.Port());
    // The first three send a request for elsewhere through the other user's listener as proxy, the
    // third by SOCKS. The last two go to it directly with the proxy exception emptied, once
    // plainly and once with TLS.
    const struct {
        const char* variable;
        std::string proxy;
        std::string url;
    } cases[] = {
        {"https_proxy", "http://" + place, "https://content.example/tables/Card.txt"},
        {"http_proxy", "http://" + place, "http://content.example/tables/Card.txt"},
        {"all_proxy", "socks5h://" + place, "https://content.example/tables/Card.txt"},
        {"no_proxy", "", foreign.Url() + "/controller/LoginReq"},
        {"no_proxy", "", "https://" + place + "/controller/LoginReq"},
    };
    for (const auto& [variable, proxy, url] : cases) {
        // Removed again at the end of each pass, so a proxy from one case does not decide the
        // next.
        const ScopedVariable set(variable, proxy);
        EXPECT_TRUE(Finished(HttpRequest::Get(url)).IsNetworkError()) << variable << " " << url;
    }
    EXPECT_TRUE(Logged("Nothing is sent to " + place));
    EXPECT_TRUE(foreign.WaitClosed(foreign.Accepted()));
    // Neither a CONNECT, a SOCKS greeting nor a TLS hello may arrive, though each comes before the
    // request itself.
    EXPECT_EQ(foreign.Received(), "");
}

TEST(PeerOwner, AListenerIsLookedUpBeforeAConnection) {
    ForeignListener foreign("127.0.0.1"), every("0.0.0.0"), everyIpv6("::");
    SKIP_UNLESS_LISTENING(foreign);
    EXPECT_THAT(RefusalOfListener("127.0.0.1", foreign.Port()).value_or(""), HasSubstr("user 65534 (nobody)"));
    EXPECT_THAT(RefusalOfListener("::ffff:127.0.0.1", foreign.Port()).value_or(""), HasSubstr("user 65534"));
    EXPECT_NE(RefusalOfListener("127.0.0.2", every.Port()), std::nullopt);
    // A listener on "::" also takes IPv4 connections unless told not to, so an IPv4 address has to
    // be checked against it as well.
    EXPECT_NE(RefusalOfListener("127.0.0.3", everyIpv6.Port()), std::nullopt);
    EXPECT_NE(RefusalOfListener("::1", everyIpv6.Port()), std::nullopt);
    // The same port elsewhere, nobody on the port, or a host elsewhere.
    EXPECT_EQ(RefusalOfListener("127.0.0.2", foreign.Port()), std::nullopt);
    // The reverse of the "::" case: a listener on every IPv4 address takes no IPv6 connection.
    EXPECT_EQ(RefusalOfListener("::1", every.Port()), std::nullopt);
    EXPECT_EQ(RefusalOfListener("192.0.2.254", foreign.Port()), std::nullopt);
    const OwnListener own(AF_INET);
    ConnectionEnds ends;
    const int client = own.Connect(ends);
    // Asked about our own listener, the lookup gives no refusal, so a found owner is compared and
    // not just reported.
    EXPECT_EQ(RefusalOfListener("127.0.0.1", ends.peerPort), std::nullopt);
    close(client);
}

/// Every spelling that libcurl reads as this machine: the unspecified address, IPv4 in short, hexadecimal or one
/// number.
std::vector<std::string> SpellingsOfThisMachine(int port) {
    std::vector<std::string> urls;
    // 127.1 and 0x7f.1 fill the middle with zeros, and 2130706433 is 127 x 16777216 + 1, so all
    // three are 127.0.0.1. Comparing the host's text with a list would not catch them all, so the
    // numeric address must decide. With two schemes each, this makes 14 addresses.
    for (const char* host :
         {"0.0.0.0", "0", "[::ffff:0.0.0.0]", "127.1", "0x7f.1", "2130706433", "[::ffff:127.0.0.1]"}) {
        for (const char* scheme : {"http", "https"})
            urls.push_back(fmt::format("{}://{}:{}/controller/LoginReq", scheme, host, port));
    }
    return urls;
}

TEST(PeerOwner, EverySpellingOfThisMachineIsLookedUpBeforeAByteIsSent) {
    ForeignListener foreign("127.0.0.1"), foreignIpv6("::1");
    SKIP_UNLESS_LISTENING(foreign);
    std::vector<std::string> urls = SpellingsOfThisMachine(foreign.Port());
    // The unspecified IPv6 address leads to ::1, so it needs the second listener.
    urls.push_back(fmt::format("https://[::]:{}/controller/LoginReq", foreignIpv6.Port()));
    // A host of our own that sends the request on there.
    const HostileHost redirect({.head = fmt::format("HTTP/1.1 307 Temporary Redirect\r\nLocation: https://0:{}/\r\n"
                                                    "Content-Length: 0\r\n\r\n",
                                                    foreign.Port()),
                                .body = "",
                                .endless = false,
                                .bytesPerSecond = 0});
    urls.push_back(redirect.Url() + "/controller/LoginReq");
    std::vector<HttpRequest> requests;
    for (const std::string& url : urls) {
        requests.push_back(HttpRequest::Post(url, R"({"secret":"s"})", {{"Content-Type", "application/json"}}));
    }
    while (!std::ranges::all_of(requests, &HttpRequest::IsDone)) HttpRequest::Pump(100ms);
    for (const HttpRequest& request : requests) EXPECT_TRUE(request.IsNetworkError()) << request.Url();
    TcpSocket socket;
    std::promise<SocketError> connected;
    socket.Connect("0.0.0.0", foreign.Port(), 5s, [&](SocketError error) { connected.set_value(error); });
    socket.Send({'m', 'a', 't', 'c', 'h'});
    EXPECT_EQ(connected.get_future().get(), SocketError::ConnectionRefused);
    TcpSocket::WaitForCallbacks();

    // The place is logged in the form that was connected to, so the unspecified address appears as
    // such and not as 127.0.0.1.
    EXPECT_TRUE(Logged(fmt::format("Nothing is sent to 0.0.0.0:{}", foreign.Port())));
    EXPECT_TRUE(Logged(fmt::format("Nothing is sent to [::ffff:0.0.0.0]:{}", foreign.Port())));
    // Only the battle socket connects before it looks; the listener may take it in only now.
    EXPECT_TRUE(foreign.WaitClosed(1));
    EXPECT_TRUE(foreignIpv6.WaitClosed(0));
    // Bytes first, then links: the exact count of one below is the battle socket's, so none of the
    // HTTP requests connected, the redirected one included.
    for (ForeignListener* listener : {&foreign, &foreignIpv6}) EXPECT_EQ(listener->Received(), "") << listener->Url();
    EXPECT_EQ(foreign.Accepted(), 1);
    EXPECT_EQ(foreignIpv6.Accepted(), 0);
}

TEST(PeerOwner, OurOwnListenerIsReachedByEverySpellingOfThisMachine) {
    const OwnListener own(AF_INET);
    ConnectionEnds ends;
    // Connects only to learn the port. The link is then accepted and closed, so that the accepts
    // in the loop get the requests and not this one.
    close(own.Connect(ends));
    close(own.Accept());
    for (const std::string& url : SpellingsOfThisMachine(ends.peerPort)) {
        HttpRequest request = HttpRequest::Post(url, R"({"secret":"s"})", {{"Content-Type", "application/json"}});
        // Connected, and spoken to: a request, or a TLS greeting.
        for (int pump = 0; pump < 5 && !request.IsDone(); ++pump) HttpRequest::Pump(20ms);
        const int link = own.Accept();
        char bytes[16];
        pollfd readable{link, POLLIN, 0};
        // A wait of up to 5 seconds, so a link that stays silent fails the check instead of
        // hanging the test.
        EXPECT_EQ(poll(&readable, 1, 5000), 1) << url;
        EXPECT_GT(recv(link, bytes, sizeof bytes, MSG_DONTWAIT), 0) << url;
        close(link);
        // The link is closed already; ending the request here keeps it from trying again and
        // leaving a further link in the queue for the next address.
        request.Abort();
    }
}

TEST(PeerOwner, ASocketBoundToADeviceIsLookedUpAsAnyOther) {
    // Another user's listener bound to loopback's device is named, and not even connected to.
    ForeignListener foreign("127.0.0.1", 0, "lo");
    SKIP_UNLESS_LISTENING(foreign);
    // Sockets bound to a device are listed with it, so a lookup that asked without a device could
    // miss this one and take the port for free.
    EXPECT_THAT(RefusalOfListener("127.0.0.1", foreign.Port()).value_or(""), HasSubstr("user 65534 (nobody) holds it"));
    const HttpRequest post = Finished(HttpRequest::Post(foreign.Url() + "/controller/LoginReq", R"({"secret":"s"})",
                                                        {{"Content-Type", "application/json"}}));
    EXPECT_THAT(post.Error(), HasSubstr("connect"));
    EXPECT_TRUE(foreign.WaitClosed(foreign.Accepted()));
    EXPECT_EQ(foreign.Accepted(), 0);
    EXPECT_EQ(foreign.Received(), "");

    // Our own: a caller bound so is served, and a listener bound so is reached.
    for (const int family : {AF_INET, AF_INET6}) {
        const OwnListener listener(family), bound(family, true);
        ConnectionEnds callerEnds, listenerEnds;
        // First the caller is bound to the device and the listener is not; `bound` and its client
        // below are the other way round.
        const int caller = listener.Connect(callerEnds, true);
        const int taken = listener.Accept();
        EXPECT_EQ(RefusalOfCaller(taken), std::nullopt) << family;
        const int client = bound.Connect(listenerEnds);
        // All three questions are asked of the same link, as the lookups before and after
        // connecting must agree that it is ours.
        EXPECT_EQ(RefusalOfListener(listenerEnds.peerAddress, listenerEnds.peerPort), std::nullopt) << family;
        EXPECT_EQ(PeerUser(listenerEnds), geteuid()) << family;
        EXPECT_EQ(RefusalOfPeer(listenerEnds), std::nullopt) << family;
        for (const int descriptor : {caller, taken, client}) close(descriptor);
    }
}

TEST(PeerOwner, AConnectionIsKeptForTheNextRequestAndLookedUpOnce) {
    KeptHost host;
    EXPECT_EQ(Finished(HttpRequest::Get(host.Url() + "/a")).Error(), "");
    // The key is written in small letters here and with capitals in the next test; either marks a
    // POST that may go out twice.
    const HttpHeaders keyed = {{"Content-Type", "application/json"}, {"idempotency-key", "run.1"}};
    EXPECT_EQ(Finished(HttpRequest::Post(host.Url() + "/b", "{}", keyed)).Error(), "");
    EXPECT_EQ(Finished(HttpRequest::Get(host.Url() + "/c")).Error(), "");
    EXPECT_EQ(host.Requests(), 3);
    // Three requests on one link, so the connection passed its lookup once and was used again,
    // also from a GET to a POST and back.
    EXPECT_EQ(host.Links(), 1);
    // A post that may not go out twice takes a connection of its own, which no closing host can cut before it is sent.
    EXPECT_EQ(Finished(HttpRequest::Post(host.Url() + "/d", "{}", {{"Content-Type", "application/json"}})).Error(), "");
    EXPECT_EQ(host.Links(), 2);
}

TEST(PeerOwner, ARequestWhoseKeptConnectionClosesUnansweredGoesOutOnceMoreIfItMayGoOutTwice) {
    const std::string json = "application/json";
    struct Case {
        const char* what;
        std::function<HttpRequest(const std::string&)> send;
        // For the first three cases: two requests on two links, then this one is read and dropped
        // on each of them, and answered on a third. That makes 2 + 2 + 1 = 5 requests on 3 links.
        int requests, links;  ///< What the host saw after the first two requests and this one.
    };
    const Case cases[] = {
        {"a get", [](const std::string& url) { return HttpRequest::Get(url); }, 5, 3},
        {"a head", [](const std::string& url) { return HttpRequest::Head(url); }, 5, 3},
        {"a post with its key",
         [&](const std::string& url) {
             return HttpRequest::Post(url, "{}", {{"Content-Type", json}, {"Idempotency-Key", "run.7"}});
         },
         5, 3},
        // Not on a kept connection at all, so it is read once.
        {"a post without one",
         [&](const std::string& url) { return HttpRequest::Post(url, "{}", {{"Content-Type", json}}); }, 3, 3},
    };
    for (const Case& test : cases) {
        // Each link answers its first request, and drops the next one unanswered after reading it. Two are kept: the
        // request meets both closed before it goes out on a new one.
        KeptHost host(1);
        std::vector<HttpRequest> first;
        // Both are started before either is done, so they cannot share a link and two are left
        // over to be kept.
        for (const char* path : {"/a", "/b"}) first.push_back(HttpRequest::Get(host.Url() + path));
        while (!std::ranges::all_of(first, &HttpRequest::IsDone)) HttpRequest::Pump(100ms);
        // The numbers in the cases hold only if two links were made, so the test stops here if
        // not.
        ASSERT_EQ(host.Links(), 2) << test.what;
        // The caller sees no error: meeting the closed links and sending again happens inside the
        // request.
        EXPECT_EQ(Finished(test.send(host.Url() + "/c")).Error(), "") << test.what;
        EXPECT_EQ(host.Requests(), test.requests) << test.what;
        EXPECT_EQ(host.Links(), test.links) << test.what;
    }
}

TEST(PeerOwner, AKeptConnectionIsClosedOnceIdleAndNoneOutlivesTheAccount) {
    KeptHost host;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Finished(HttpRequest::Get(host.Url() + "/a")).Error(), "");
    // Pumping goes on with no request running, as that is when idle connections are looked at. The
    // 10 seconds keep a link that is never closed from hanging the test.
    while (host.Closed() == 0 && std::chrono::steady_clock::now() - start < 10s) {
        HttpRequest::Pump();
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(host.Closed(), 1);
    // The other side of the rule: the link must stay long enough to be of use to the next request.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 4s);

    // Another account's requests: those that were running keep their connection until they end, and leave none.
    EXPECT_EQ(Finished(HttpRequest::Get(host.Url() + "/b")).Error(), "");
    // Started before the kept connections are closed, so it spans the change; it must finish
    // without an error all the same.
    HttpRequest running = HttpRequest::Get(host.Url() + "/c");
    HttpRequest::CloseKeptConnections();
    HttpRequest next = HttpRequest::Get(host.Url() + "/d");
    while (!running.IsDone() || !next.IsDone()) HttpRequest::Pump(100ms);
    // Joined, the two texts are empty only if both are.
    EXPECT_EQ(running.Error() + next.Error(), "");
    EXPECT_EQ(Finished(HttpRequest::Get(host.Url() + "/e")).Error(), "");
    EXPECT_EQ(host.Requests(), 5);
    // The first, the one kept from before the new account, the one of its running request, and a new one.
    EXPECT_EQ(host.Links(), 4);
}

TEST(PeerOwner, ARedirectToThisMachineIsNotSentThroughTheProxy) {
    // A proxy, or the host behind it, that sends every request on to a form of this machine that no list can spell
    // whole, such as a mapped IPv6 address of any of loopback's.
    for (const char* scheme : {"http", "https"}) {
        // Port 1 on a mapped address. What is tested is that the request is given up there; no
        // listener is made for it.
        const std::string head = fmt::format(
            "HTTP/1.1 307 Temporary Redirect\r\nLocation: {}://[::ffff:127.0.0.2]:1/\r\nContent-Length: 0\r\n\r\n",
            scheme);
        const HostileHost proxy({.head = head, .body = "", .endless = false, .bytesPerSecond = 0});
        // Both variables are needed: the first request is plain, while the redirect may be to
        // https and would then look at the other one.
        const ScopedVariable http("http_proxy", proxy.Url());
        const ScopedVariable https("https_proxy", proxy.Url());
        const HttpRequest request = Finished(HttpRequest::Get("http://content.example/tables/Card.txt"));
        EXPECT_TRUE(request.IsNetworkError());
        // It answered the first request alone: the redirect, or a tunnel for it, did not go back through it. The host
        // counts what it sent once its send returns, which may be after the reply has been taken.
        const auto sent = [&] { return proxy.SentBytes(); };
        // Waits up to 2 seconds for the count to reach one reply. A fixed sleep would be either
        // too short or wasted.
        for (const auto until = std::chrono::steady_clock::now() + 2s;
             sent() < std::ssize(head) && std::chrono::steady_clock::now() < until;) {
            std::this_thread::sleep_for(10ms);
        }
        // Exactly one head's length: a second request through the proxy would have been answered
        // with the same head and doubled it.
        EXPECT_EQ(sent(), std::ssize(head)) << scheme;
        EXPECT_TRUE(Logged(fmt::format("Nothing is sent to {}://[::ffff:127.0.0.2]:1/", scheme)));
    }
}

TEST(PeerOwner, AProxyIsNeverAskedForThisMachine) {
    // A listener of our own user on purpose: the lookup of its owner would let it through, so only
    // the choice not to use a proxy can keep requests away from it.
    const OwnListener proxy(AF_INET);
    ConnectionEnds ends;
    close(proxy.Connect(ends));
    // Empties the queue, which the check at the end depends on.
    close(proxy.Accept());
    const std::string proxyUrl = "http://127.0.0.1:" + std::to_string(ends.peerPort);
    const ScopedVariable http("http_proxy", proxyUrl), https("https_proxy", proxyUrl);
    // One host for each family; 0 stands where the earlier test gives the number of answers per
    // link.
    KeptHost ipv4, ipv6(0, AF_INET6);
    const std::string port = ipv4.Url().substr(ipv4.Url().rfind(':') + 1);
    std::vector<std::string> urls = {ipv4.Url(), "http://localhost:" + port, "http://0:" + port, ipv6.Url(),
                                     "http://[::ffff:127.0.0.1]:" + port};
    // The machine's own name, which the hosts file or the resolver gives as loopback.
    if (const std::string name = LoopbackHostName(); !name.empty()) urls.push_back("http://" + name + ":" + port);
    for (const std::string& url : urls) {
        EXPECT_EQ(Finished(HttpRequest::Get(url + "/tables/Card.txt")).Error(), "") << url;
    }
    // TLS to a plain host fails, but at the host.
    EXPECT_TRUE(Finished(HttpRequest::Get("https://127.0.0.1:" + port + "/tables/Card.txt")).IsNetworkError());
    // Each address was answered by the host itself. The TLS attempt is not among them, as no
    // readable request came of it.
    EXPECT_EQ(ipv4.Requests() + ipv6.Requests(), static_cast<int>(urls.size()));
    // One link at least for the plain requests, and one more for the TLS attempt, which shows that
    // it reached the host and did not fail earlier.
    EXPECT_GE(ipv4.Links(), 2);
    // The proxy was never connected to: the next link it takes is this test's own.
    ConnectionEnds probe;
    const int client = proxy.Connect(probe);
    const int link = proxy.Accept();
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    getpeername(link, reinterpret_cast<sockaddr*>(&peer), &size);
    // The queue gives the oldest link first. Had a request connected to the proxy, that link would
    // come out here, and its port would differ from the probe's.
    EXPECT_EQ(NumericEndpoint(peer).second, probe.localPort);
    for (const int descriptor : {client, link}) close(descriptor);
}

TEST(PeerOwner, OurOwnListenerIsReachedAtAnAddressForOneLinkAlone) {
    // Such an address means something only with the interface that it is on.
    std::optional<std::string> scoped;
    ifaddrs* interfaces = nullptr;
    ASSERT_EQ(getifaddrs(&interfaces), 0);
    // Stops at the first such address, as one is enough.
    for (const ifaddrs* entry = interfaces; entry && !scoped; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET6) continue;
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(*entry->ifa_addr);
        char text[INET6_ADDRSTRLEN] = {};
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof text);
        // The interface's name is joined on with a percent sign, in the form fe80::1%eth0. The
        // same address may exist on several links, so the name is part of it.
        if (IN6_IS_ADDR_LINKLOCAL(&ipv6.sin6_addr)) scoped = fmt::format("{}%{}", text, entry->ifa_name);
    }
    freeifaddrs(interfaces);
    if (!scoped) GTEST_SKIP() << "this machine has no address for one link alone";

    // Bound to that address, on its interface alone, as a server for one link is.
    const int listener = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 every{};
    every.sin6_family = AF_INET6;
    inet_pton(AF_INET6, scoped->substr(0, scoped->find('%')).c_str(), &every.sin6_addr);
    // The kernel wants the interface as a number beside the address; binding a link's own address
    // without it fails.
    every.sin6_scope_id = if_nametoindex(scoped->substr(scoped->find('%') + 1).c_str());
    socklen_t size = sizeof every;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&every), size), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&every), &size);
    const int port = ntohs(every.sin6_port);
    // Accepts one link and tells whether anything was said on it. Each wait ends after 5 seconds,
    // so a connection that never comes gives false and does not block in `accept`.
    const auto spoken = [&](std::string_view what) {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, 5000) != 1) return false;
        const int link = accept(listener, nullptr, nullptr);
        char bytes[16];
        pollfd readable{link, POLLIN, 0};
        const bool heard = poll(&readable, 1, 5000) == 1 && recv(link, bytes, sizeof bytes, MSG_DONTWAIT) > 0;
        close(link);
        // The failure is reported here, where it is known that the link was made; the comma then
        // gives false to the caller.
        return heard || (ADD_FAILURE() << what << ": connected, and sent nothing", false);
    };

    std::string url = *scoped;
    // A percent sign starts an escape in a URL, so it must be written as %25 itself: fe80::1%eth0
    // becomes fe80::1%25eth0.
    url.replace(url.find('%'), 1, "%25");
    HttpRequest request = HttpRequest::Post(fmt::format("http://[{}]:{}/controller/LoginReq", url, port), "{}",
                                            {{"Content-Type", "application/json"}});
    // At most 50 pumps, since nobody answers and the request would not end by itself. The link
    // waits in the queue until `spoken` takes it.
    for (int pump = 0; pump < 50 && !request.IsDone(); ++pump) HttpRequest::Pump(20ms);
    EXPECT_TRUE(spoken("http")) << *scoped << ": " << request.Error();
    request.Abort();

    TcpSocket socket;
    std::promise<SocketError> connected;
    // Here the address goes in as it stands, with the bare percent sign, as it is no URL.
    socket.Connect(*scoped, port, 5s, [&](SocketError error) { connected.set_value(error); });
    socket.Send({'m', 'a', 't', 'c', 'h'});
    EXPECT_EQ(connected.get_future().get(), SocketError::Success) << *scoped;
    // The HTTP link was taken out by the first call, so the next one in the queue is the battle
    // socket's.
    EXPECT_TRUE(spoken("the battle socket")) << *scoped;
    TcpSocket::WaitForCallbacks();
    close(listener);
}
