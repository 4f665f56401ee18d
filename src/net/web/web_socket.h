// A websocket connection that passes what it receives through a parser.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <variant>

#include "platform/io/web_socket_client.h"
#include "platform/scene/routine.h"

/// The three callbacks run on the connection's own thread.
class WebSocket : public Tracked {
public:
    /// A text to pass on, or a return code.
    using Parsed = std::variant<std::string, int>;
    using Parser = std::function<Parsed(const std::string&)>;
    using Eventer = std::function<void(std::optional<std::string>)>;
    using Errorer = std::function<void(const std::string&, int)>;

    /// Throws `std::invalid_argument` unless the scheme is "ws" or "wss".
    explicit WebSocket(std::string url);

    /// Ends when the connection is open or has failed.
    Routine Connect(Parser parser, Eventer eventer, Errorer errorer);
    void SendString(std::string_view text);
    void SendBinary(std::string_view text);
    void Send(std::span<const uint8_t> bytes);
    void Close() { m_Socket.reset(); }

    std::optional<std::string> error() const;
    /// Whether the last connect succeeded. A later close or drop does not show here.
    bool IsConnected() const { return m_IsConnected; }

private:
    void OnMessage(const std::string& text) const;
    void SendFrame(std::string_view bytes, WebSocketClient::Frame frame);
    void SetError(std::optional<std::string> text);

    std::string mUrl;
    std::atomic<bool> m_IsConnected = false;
    mutable std::mutex mErrorLock;
    std::optional<std::string> m_Error;
    Parser _wsParser;
    Eventer _wsEventer;
    Errorer _wsErrorer;
    /// Last, so that its thread ends before what it uses.
    std::unique_ptr<WebSocketClient> m_Socket;
};

namespace zeb::callback {

/// Both throw `JsonError`.
class CBParseSocket {
public:
    /// The text itself when its return code is 0, else that code.
    static WebSocket::Parsed SocketCallback(const std::string& text);
    static std::optional<std::string> GetMsgType(const std::string& text);
};

}  // namespace zeb::callback
