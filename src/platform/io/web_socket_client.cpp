/*
 * Keeps one websocket connection on a thread that runs the library's event loop, with the same
 * template serving plain and TLS links. The constructor sets the handlers, asks for the
 * connection, and starts the thread last, so no handler meets a half-built object. Once TCP is
 * connected and before the handshake, the socket is made close-on-exec and its peer is checked.
 * The destructor silences the events, has the loop close the link, and joins the thread as the
 * members are destroyed.
 */
#include "platform/io/web_socket_client.h"

#define ASIO_STANDALONE
#include <fcntl.h>

#include <atomic>
#include <thread>
#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>

#include "platform/app/pacing.h"
#include "platform/core/engine_log.h"
#include "platform/io/peer_owner.h"

namespace {

// A peer that does not answer the close holds up the destructor's join for about this long.
constexpr long kCloseLimitMs = 500;

// Both checks are needed: verify_peer demands a chain to one of the system's authorities, and the
// callback demands that the certificate names this host, or one issued for any other host would
// pass.
std::shared_ptr<asio::ssl::context> TrustOnly(const std::string& host) {
    auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
    context->set_default_verify_paths();
    context->set_verify_mode(asio::ssl::verify_peer);
    context->set_verify_callback(asio::ssl::host_name_verification(host));
    return context;
}

template <class Config>
class Connection final : public WebSocketClient {
public:
    Connection(const std::string& url, Events events) : mEvents(std::move(events)) {
        mClient.clear_access_channels(websocketpp::log::alevel::all);
        mClient.clear_error_channels(websocketpp::log::elevel::all);
        mClient.init_asio();
        mClient.set_close_handshake_timeout(kCloseLimitMs);
        if constexpr (std::is_same_v<Config, websocketpp::config::asio_tls_client>)
            mClient.set_tls_init_handler([host = websocketpp::uri(url).get_host()](auto) { return TrustOnly(host); });
        // Before get_connection, because a connection takes over the handlers that the client has
        // at that moment.
        Listen();

        std::error_code error;
        mLink = mClient.get_connection(url, error);
        // With an address that cannot be used mLink stays empty and no thread is started, which is
        // why the destructor and Send test mLink.
        if (error) {
            Fail(error);
            return;
        }
        mLink->set_tcp_pre_init_handler([this](auto) {
            KeepFromPrograms();
            RefuseAnotherUsersPeer();
        });
        mClient.connect(mLink);
        // Started after connect has queued its work; a loop with nothing to do would return at
        // once.
        mThread = std::jthread([this] { mClient.run(); });
    }

    ~Connection() override {
        mEnding = true;
        if (!mLink) return;
        // Posted, so that the close runs in turn with the handlers. A link that is not open yet
        // cannot be closed with a handshake and gives an error; stopping the loop then ends the
        // thread. If the loop has already returned, this is not run and the join is immediate.
        asio::post(mClient.get_io_service(), [this] {
            std::error_code notOpen;
            mLink->close(websocketpp::close::status::normal, "", notOpen);
            if (notOpen) mClient.stop();
        });
    }

    bool Send(std::string_view bytes, Frame frame) override {
        namespace opcode = websocketpp::frame::opcode;
        if (!mLink) return false;
        Pacing::AwaitAnswer();
        // The library returns an error code, so true means that the message was queued, not that
        // the peer has it.
        return !mLink->send(bytes.data(), bytes.size(), frame == Frame::Text ? opcode::text : opcode::binary);
    }

private:
    void Listen() {
        mClient.set_open_handler([this](auto) {
            if (!mEnding) mEvents.opened();
            mRealTime.reset();
        });
        mClient.set_fail_handler([this](auto) { Fail(mLink->get_ec()); });
        mClient.set_message_handler([this](auto, const auto& message) {
            if (!mEnding) mEvents.received(message->get_payload());
            Pacing::Answered();
        });
    }

    /// Asio opens the socket as it connects, and not close-on-exec: it is made so as soon as the library hands it
    /// over, so that a program that the game starts, such as the browser, holds no link of the game's.
    void KeepFromPrograms() {
        const int socket = mLink->get_raw_socket().native_handle();
        const int flags = ::fcntl(socket, F_GETFD);
        // The other flags are kept. A failed read gives -1, which has every bit set and must not
        // be written back.
        if (flags >= 0) ::fcntl(socket, F_SETFD, flags | FD_CLOEXEC);
    }

    /// Runs once connected and before the first byte: a listener of another user of this machine is left unspoken to.
    void RefuseAnotherUsersPeer() {
        auto& socket = mLink->get_raw_socket();
        const std::optional<std::string> refusal = RefusalOfConnection(socket.native_handle());
        if (!refusal) return;
        EngineLog::Error(*refusal);
        std::error_code ignored;
        // The handler has no result to refuse with; closing the socket makes the library's next
        // step on it fail, which leads to the fail handler.
        socket.close(ignored);
    }

    void Fail(const std::error_code& error) {
        if (!mEnding) mEvents.failed(error.message());
        mRealTime.reset();
    }

    Events mEvents;
    // Held from construction until the opened or failed event has returned.
    std::optional<Pacing::Hold> mRealTime{std::in_place};
    std::atomic<bool> mEnding = false;
    websocketpp::client<Config> mClient;
    typename websocketpp::client<Config>::connection_ptr mLink;
    // Declared last, so that it is destroyed and joined first, while the client, the link and the
    // events that its handlers use still exist. An event that destroyed this object would make the
    // thread join itself.
    std::jthread mThread;
};

}  // namespace

std::unique_ptr<WebSocketClient> WebSocketClient::Connect(const std::string& url, Events events) {
    if (url.starts_with("wss:"))
        return std::make_unique<Connection<websocketpp::config::asio_tls_client>>(url, std::move(events));
    return std::make_unique<Connection<websocketpp::config::asio_client>>(url, std::move(events));
}
