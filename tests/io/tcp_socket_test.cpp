/*
 * Runs TcpSocket against real loopback sockets. The fixture reserves a port, and a test chooses
 * whether that port listens; once a connection is accepted, the test plays the other end with
 * plain system calls on `peer`. Results arrive in callbacks and reach the test's thread through
 * promises. The last test starts a program in the browser opener's place and checks which
 * descriptors it inherited.
 */
#include "platform/io/tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <future>

#include "platform/app/app.h"
#include "platform/app/pacing.h"
#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "platform/core/text.h"
#include "platform/services/browser.h"
#include "tests/support/temp_folder.h"

using namespace std::chrono_literals;

namespace {

class Tcp : public testing::Test {
protected:
    Tcp() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port in the address is still zero, so the kernel picks a free one and getsockname
        // reads it back. Bound but not yet listening, the port refuses connections.
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~Tcp() override {
        close(listener);
        close(peer);
    }

    SocketError Connect(TcpSocket& socket, std::chrono::milliseconds limit = 30s) {
        std::promise<SocketError> result;
        socket.Connect("127.0.0.1", port, limit, [&](SocketError error) { result.set_value(error); });
        return Await(result);
    }

    void ConnectToPeer() {
        // The kernel completes the handshake for a queued connection by itself, so Connect can
        // block here before the same thread reaches accept4.
        listen(listener, 1);
        ASSERT_EQ(Connect(client), SocketError::Success);
        peer = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    }

    std::string Receive(size_t maxLength) {
        std::promise<std::string> result;
        client.Receive(maxLength, [&](SocketError error, std::span<const uint8_t> bytes) {
            EXPECT_EQ(error, SocketError::Success);
            result.set_value({bytes.begin(), bytes.end()});
        });
        return Await(result);
    }

    template <class T>
    static T Await(std::promise<T>& result) {
        T value = result.get_future().get();
        // The future can be ready while the callback is still inside set_value. The promise lives
        // in the caller's frame, so this waits for callbacks before that frame can end.
        TcpSocket::WaitForCallbacks();
        return value;
    }

    // Close-on-exec, as the game's own are: a program that a test starts holds none of them.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int peer = -1;
    int port = 0;
    TcpSocket client;
};

}  // namespace

TEST_F(Tcp, ALookupPutsIpv4First) {
    std::promise<std::vector<std::string>> addresses;
    client.LookUp("localhost", [&](auto found) { addresses.set_value(found); });
    EXPECT_EQ(Await(addresses).at(0), "127.0.0.1");
}

TEST_F(Tcp, SendsStayInOrderAndAnAnswerEndsTheRealTimeWait) {
    ConnectToPeer();
    constexpr size_t kLarge = 8 << 20;
    client.Send(std::vector<uint8_t>(kLarge, 'a'));
    client.Send({'b'});
    EXPECT_TRUE(Pacing::NeedsRealTime());
    std::string arrived(kLarge + 1, '\0');
    // MSG_WAITALL keeps recv blocked until all 8,388,609 bytes are in; without it, the first chunk
    // would do. The 'b' must then sit at index 8,388,608, behind every 'a'.
    ASSERT_EQ(recv(peer, arrived.data(), arrived.size(), MSG_WAITALL), std::ssize(arrived));
    EXPECT_EQ(arrived.find('b'), kLarge);

    ASSERT_EQ(write(peer, "hello", 5), 5);
    EXPECT_EQ(Receive(3), "hel");
    EXPECT_FALSE(Pacing::NeedsRealTime());
    // Ends only the peer's sending side. The "lo" left over from "hello" is still delivered first,
    // and the next receive reports the end as success with no bytes.
    shutdown(peer, SHUT_WR);
    EXPECT_EQ(Receive(3), "lo");
    EXPECT_EQ(Receive(3), "");
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(Tcp, AConnectIsRefusedOrTimesOut) {
    EXPECT_EQ(Connect(client), SocketError::ConnectionRefused);
    EXPECT_FALSE(client.IsConnected());

    // A listener whose queue is full does not answer at all.
    listen(listener, 0);
    // Even a backlog of 0 lets Linux queue a connection, so early attempts may succeed. Only the
    // last of the four is checked.
    TcpSocket waiting[4];
    SocketError last = SocketError::Success;
    for (TcpSocket& socket : waiting) last = Connect(socket, 100ms);
    EXPECT_EQ(last, SocketError::TimedOut);
}

TEST_F(Tcp, ClosingDropsTheCallbacksAndTellsThePeer) {
    ConnectToPeer();
    client.Receive(1, [](auto, auto) { FAIL() << "called after the close"; });
    client.Close();
    char byte = 0;
    // A read of 0 is the end of the stream, which the peer sees only once the client's side has
    // closed.
    EXPECT_EQ(read(peer, &byte, 1), 0);
    TcpSocket::WaitForCallbacks();
}

// A peer whose kernel takes nothing more (its program stopped, its buffers full) leaves what the game sends
// unacknowledged: once that has lasted the watch's time, the kernel gives the link up, and the receive that waits ends.
TEST_F(Tcp, ALinkWhoseSentBytesStayUnacknowledgedIsGivenUp) {
    TcpSocket watched(LinkWatch{.idle = 1s, .interval = 1s, .count = 1, .unacknowledged = 500ms});
    listen(listener, 1);
    ASSERT_EQ(Connect(watched), SocketError::Success);
    peer = accept(listener, nullptr, nullptr);
    const int small = 4096;
    setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);

    std::promise<size_t> received;
    watched.Receive(1, [&](SocketError, std::span<const uint8_t> bytes) { received.set_value(bytes.size()); });
    std::promise<SocketError> failed;
    // Several of the 64 sends can fail, and a second set_value would throw, so only the first
    // error is passed on.
    bool told = false;  // callbacks never overlap
    for (int each = 0; each < 64; ++each) {
        watched.Send(std::vector<uint8_t>(64 << 10, 'a'), [&](SocketError error, size_t) {
            if (error != SocketError::Success && !std::exchange(told, true)) failed.set_value(error);
        });
    }
    auto ended = received.get_future();
    ASSERT_EQ(ended.wait_for(30s), std::future_status::ready) << "the link was never given up";
    EXPECT_EQ(ended.get(), 0u);
    EXPECT_EQ(Await(failed), SocketError::TimedOut);
    EXPECT_FALSE(watched.IsConnected());
}

TEST_F(Tcp, AProgramThatTheGameStartsAsItStartsTheBrowserHoldsNoneOfItsLinksOrFiles) {
    const TempFolder own, opener;
    // As `./play` hands the game the file that tells the stand-in that a player plays, and the game's start.
    const std::string players = own / "players";
    // Opened without O_CLOEXEC, so that MakeAllCloseOnExec has something to change. The lock and
    // the sockets come after that call and must be close-on-exec by themselves.
    const int inherited = open(players.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(inherited, 0);
    Files::MakeAllCloseOnExec();
    const FolderLock lock(own.Path());
    ConnectToPeer();
    ASSERT_TRUE(client.IsConnected());

    // The desktop's opener, in its place: it lists what it holds.
    const std::string listed = opener / "held";
    // The list is written under another name and then moved, so the loop below never finds it half
    // written. The script has its own folder because its shell holds files there, and any path
    // under `own` fails the test.
    ASSERT_TRUE(Files::Write(opener / "xdg-open",
                             Format("#!/bin/sh\nfor each in /proc/$$/fd/*; do readlink \"$each\"; done >{0}.part\n"
                                    "mv {0}.part {0}\n",
                                    listed)));
    std::filesystem::permissions(opener / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, since setenv may invalidate what getenv returned.
    const std::string path = std::getenv("PATH");
    setenv("PATH", (opener.Path() + ":" + path).c_str(), 1);
    // As the game opens its pages, with a window.
    ASSERT_FALSE(App::IsHeadless());
    Browser::Open("http://127.0.0.1/TermsOfService_en");
    setenv("PATH", path.c_str(), 1);
    // Gives up after 200 looks of 50 ms, about 10 seconds.
    for (int look = 0; !Files::Exists(listed); ++look) {
        ASSERT_LT(look, 200) << "the opener did not run";
        usleep(50'000);
    }

    const std::vector<std::string> held = SplitWords(Files::Read(listed).value_or(""), "\n");
    // An empty list would pass the loop below without checking anything.
    EXPECT_THAT(held, testing::Not(testing::IsEmpty()));
    for (const std::string& each : held) {
        EXPECT_FALSE(each.starts_with("socket:")) << each;
        EXPECT_FALSE(each.starts_with(own.Path())) << each;
    }
    close(inherited);
}
