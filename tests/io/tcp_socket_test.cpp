#include "platform/io/tcp_socket.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <future>

#include "platform/app/pacing.h"

using namespace std::chrono_literals;

namespace {

class Tcp : public testing::Test {
protected:
    Tcp() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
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
        listen(listener, 1);
        ASSERT_EQ(Connect(client), SocketError::Success);
        peer = accept(listener, nullptr, nullptr);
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
        TcpSocket::WaitForCallbacks();
        return value;
    }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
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
    ASSERT_EQ(recv(peer, arrived.data(), arrived.size(), MSG_WAITALL), std::ssize(arrived));
    EXPECT_EQ(arrived.find('b'), kLarge);

    ASSERT_EQ(write(peer, "hello", 5), 5);
    EXPECT_EQ(Receive(3), "hel");
    EXPECT_FALSE(Pacing::NeedsRealTime());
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
