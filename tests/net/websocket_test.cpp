/*
 * Runs the socket classes against an echo server in the same process, on a loopback port that the
 * system picks. The server answers on its own thread, while the tests step frames until a
 * condition holds. Since each message comes back unchanged, a test chooses the server's replies by
 * choosing what it sends: a code for the error callback, a request for the receive queue, or text
 * that cannot be parsed.
 */
#define ASIO_STANDALONE
#include <thread>
#include <websocketpp/config/asio_no_tls.hpp>
#include <websocketpp/server.hpp>

#include "net/web/net_socket.h"
#include "platform/app/pacing.h"
#include "tests/support/engine_test.h"

namespace {

class EchoServer {
public:
    EchoServer() {
        mServer.clear_access_channels(websocketpp::log::alevel::all);
        mServer.clear_error_channels(websocketpp::log::elevel::all);
        mServer.init_asio();
        mServer.set_message_handler([this](auto link, const auto& message) {
            // Takes the error of a link that has gone meanwhile; the overload without it would
            // throw out of `run()` on the server's thread.
            std::error_code closed;
            mServer.send(link, message->get_payload(), message->get_opcode(), closed);
        });
        // Port 0 asks the system for a free one, so `url` can only be put together after
        // listening, from the local endpoint.
        mServer.listen({asio::ip::address_v4::loopback(), 0});
        mServer.start_accept();
        std::error_code error;
        url = Format("ws://127.0.0.1:{0}/", static_cast<int>(mServer.get_local_endpoint(error).port()));
        mThread = std::jthread([this] { mServer.run(); });
    }
    ~EchoServer() { mServer.stop(); }

    std::string url;

private:
    websocketpp::server<websocketpp::config::asio> mServer;
    // Declared after `mServer` so that it is destroyed, and thereby joined, first: `run()` has
    // returned before the server goes.
    std::jthread mThread;
};

class WebSocketTest : public EngineTest {
protected:
    ~WebSocketTest() override { mSocket->Close(); }

    void Init(std::optional<std::string> url) {
        const RoutineHandle init = Start(mSocket->Init(
            std::move(url), [this](Ref<NetSocket>, const std::string&) { ++mAccepted; },
            [this](const std::string&, int code) { mErrorCode = code; }));
        ASSERT_TRUE(StepUntil([&] { return !init.IsRunning(); }));
    }
    /// The echo comes in real time, whatever the frames do.
    bool Await(const std::function<bool()>& condition) {
        const Pacing::Hold realTime;
        return StepUntil(condition);
    }

    EchoServer mEcho;
    Ref<NetSocket> mSocket = SceneObject::Create("Socket")->AddComponent<NetSocket>();
    int mAccepted = 0;
    std::atomic<int> mErrorCode = 0;
};

TEST_F(WebSocketTest, SuccessesAreQueuedAndOtherCodesReachTheErrorer) {
    Init(mEcho.url);
    EXPECT_EQ(mAccepted, 1);
    ackRegisterMe refusal;
    refusal.retCode = 1002;
    reqRegisterMe request;
    request.nickName = "용사";
    // Goes out before the request. The echoes keep that order, so once the request is back,
    // `mErrorCode` can be checked without another wait.
    mSocket->SendSocket(refusal);
    mSocket->SendSocket(request);

    std::optional<std::string> echo;
    // `GetRecvObj` takes the message out of the queue, so the first one found is held in `echo`
    // and not asked for again.
    ASSERT_TRUE(Await([&] { return echo || (echo = mSocket->GetRecvObj()); }));
    EXPECT_EQ(zeb::callback::CBParseSocket::GetMsgType(*echo), "reqRegisterMe");
    EXPECT_EQ(FromJson<reqRegisterMe>(*echo).nickName, "용사");
    EXPECT_EQ(mErrorCode, 1002);
    EXPECT_FALSE(mSocket->GetRecvObj());

    Start(mSocket->Reconnect());
    EXPECT_TRUE(Await([&] { return mAccepted == 2; }));
}

TEST_F(WebSocketTest, AMessageThatIsNotJsonIsDroppedAndTheNextOneArrives) {
    std::atomic<int> passed = 0;
    WebSocket socket(mEcho.url);
    Start(socket.Connect(zeb::callback::CBParseSocket::SocketCallback, [&](auto) { ++passed; }, {}));
    ASSERT_TRUE(Await([&] { return socket.IsConnected(); }));
    socket.SendString("hello");
    socket.SendBinary(R"({"retCode":0})");
    ASSERT_TRUE(Await([&] { return passed == 1; }));
    EXPECT_TRUE(mLog.Has("dropped a message"));
}

TEST_F(WebSocketTest, WithoutAConnectionNobodyIsAcceptedAndSendsAreDropped) {
    EXPECT_THAT([] { WebSocket("http://127.0.0.1/"); },
                testing::ThrowsMessage<std::invalid_argument>("Unsupported protocol: http"));
    Init(std::nullopt);
    mSocket->SendSocket(ackRegisterMe());
    EXPECT_TRUE(mLog.Has("client didn't connct to server"));

    Init("ws://127.0.0.1:1/");
    Init("wss" + mEcho.url.substr(2));
    EXPECT_EQ(mLog.Count("can not init socket"), 2);
    mSocket->SendSocket(ackRegisterMe());
    EXPECT_TRUE(Await([&] { return mLog.Has("can not reconnect socket"); }));
    EXPECT_EQ(mAccepted, 0);
}

}  // namespace
