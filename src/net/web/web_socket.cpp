/*
 * Holds one connection at a time. Received texts go through the parser to the eventer or the
 * errorer, while text and binary sends meet in `SendFrame`, which logs a message that it cannot
 * hand over. The caller and the connection's thread share the error text, kept under a lock, and
 * the connected flag, which is atomic.
 */
#include "net/web/web_socket.h"

#include "frame/log/debug.h"
#include "net/records/websocket_records.h"
#include "net/web/log_mask.h"

WebSocket::WebSocket(std::string url) : mUrl(std::move(url)) {
    // Without a colon, `find` gives npos and the whole url counts as the scheme. The comparison is
    // exact, so "WSS" is refused.
    const std::string scheme = mUrl.substr(0, mUrl.find(':'));
    if (scheme != "ws" && scheme != "wss") throw std::invalid_argument("Unsupported protocol: " + scheme);
}

Routine WebSocket::Connect(Parser parser, Eventer eventer, Errorer errorer) {
    // The old client must be gone before the callbacks are replaced, as its thread reads them
    // without a lock.
    Close();
    m_IsConnected = false;
    SetError(std::nullopt);
    _wsParser = std::move(parser);
    _wsEventer = std::move(eventer);
    _wsErrorer = std::move(errorer);
    m_Socket = WebSocketClient::Connect(mUrl, {.opened = [this] { m_IsConnected = true; },
                                               .received = [this](const std::string& text) { OnMessage(text); },
                                               .failed = [this](const std::string& text) { SetError(text); }});
    // A `Close` during the wait empties `m_Socket`, which ends the wait with neither a connection
    // nor an error.
    co_await Until([this] { return m_IsConnected || error() || !m_Socket; });
}

void WebSocket::OnMessage(const std::string& text) const {
    try {
        // A parser or callback that throws costs this one message, and the exception does not
        // leave the connection's thread.
        const Parsed parsed = _wsParser(text);
        if (const auto* passed = std::get_if<std::string>(&parsed)) return _wsEventer(*passed);
        // Code 0 is a success without a text to pass on, so the eventer still hears of it.
        if (std::get<int>(parsed) == 0) return _wsEventer(std::nullopt);
        if (_wsErrorer) _wsErrorer(text, std::get<int>(parsed));
    } catch (const std::exception& problem) {
        Debug::LogError(Format("[Socket RECV] dropped a message: {0}", problem.what()));
    }
}

void WebSocket::SendString(std::string_view text) {
    Debug::LogNet(Format("[Socket SEND] /{0}", MaskSecrets(text)));
    SendFrame(text, WebSocketClient::Frame::Text);
}

void WebSocket::SendBinary(std::string_view text) {
    Send(std::vector<uint8_t>(text.begin(), text.end()));
}

void WebSocket::Send(std::span<const uint8_t> bytes) {
    SendFrame(std::string(bytes.begin(), bytes.end()), WebSocketClient::Frame::Binary);
}

void WebSocket::SendFrame(std::string_view bytes, WebSocketClient::Frame frame) {
    if (!m_Socket || !m_Socket->Send(bytes, frame)) Debug::LogError("[Socket SEND] dropped a message: no connection");
}

std::optional<std::string> WebSocket::error() const {
    const std::lock_guard lock(mErrorLock);
    return m_Error;
}

void WebSocket::SetError(std::optional<std::string> text) {
    const std::lock_guard lock(mErrorLock);
    m_Error = std::move(text);
}

namespace zeb::callback {

WebSocket::Parsed CBParseSocket::SocketCallback(const std::string& text) {
    // Only the return code is read here; the text goes on unchanged.
    const int code = FromJson<WSPacketBase>(text).retCode;
    if (code != 0) return code;
    return text;
}

std::optional<std::string> CBParseSocket::GetMsgType(const std::string& text) {
    return FromJson<WSPacketBase>(text).msgType;
}

}  // namespace zeb::callback
