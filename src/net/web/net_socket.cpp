/*
 * Runs a websocket client as coroutines: Init builds the socket and its callbacks, and both Init
 * and Reconnect connect through CoConnect, then call the accepter. Received texts pass through the
 * eventer into a locked queue, from which GetRecvObj takes the oldest.
 */
#include "net/web/net_socket.h"

#include "frame/log/debug.h"

Routine NetSocket::Init(std::optional<std::string> url, Accepter accepter, WebSocket::Errorer errorer) {
    Debug::LogNet("[Try init Socket....]");
    _wsUrl = url;
    if (!url) {
        Debug::LogNet("[Init ERROR] Url is null");
        co_await NextFrame();
        co_return;
    }
    _ws = std::make_unique<WebSocket>(*url);
    _parser = zeb::callback::CBParseSocket::SocketCallback;
    _eventer = [this](std::optional<std::string> text) { PutRecvObj(std::move(text)); };
    _accepter = std::move(accepter);
    _errorer = std::move(errorer);

    if (!co_await CoConnect())
        co_return Debug::LogNet("Network ERROR, so can not init socket. plz reConnect...: " + *url);
    Debug::LogNet("[Init Socket Completed] " + *url);
    _accepter(this, "");
}

// Uses what Init stored, so before a full Init, or after Close, it waits one frame and ends
// without connecting.
Routine NetSocket::Reconnect() {
    if (!_wsUrl || !_ws || !_parser || !_accepter) {
        co_await NextFrame();
        co_return;
    }
    // The copy keeps the log lines right if Init stores another address during the wait.
    const std::string url = *_wsUrl;
    if (!co_await CoConnect())
        co_return Debug::LogNet("Network ERROR, so can not reconnect socket. plz again...: " + url);
    Debug::LogNet("Reconnect Socket Completed: " + url);
    _accepter(this, "");
}

// The socket is tested again after the wait, since Close may have reset it meanwhile.
RoutineOf<bool> NetSocket::CoConnect() {
    co_await _ws->Connect(_parser, _eventer, _errorer);
    co_return _ws && _ws->IsConnected();
}

// Messages already queued stay readable.
void NetSocket::Close() {
    _ws.reset();
}

void NetSocket::SendJson(const std::string& json) {
    if (!_ws || !_ws->IsConnected()) {
        Debug::LogNet("client didn't connct to server");
        StartRoutine(Reconnect());
    }
    if (_ws) _ws->SendString(json);
}

void NetSocket::PutRecvObj(std::optional<std::string> text) {
    const std::lock_guard lock(mMessagesLock);
    _Messages.push_back(std::move(text));
}

// An empty result means an empty queue or a queued null text.
std::optional<std::string> NetSocket::GetRecvObj() {
    const std::lock_guard lock(mMessagesLock);
    if (_Messages.empty()) return std::nullopt;
    auto oldest = std::move(_Messages.front());
    _Messages.pop_front();
    return oldest;
}
