// The network library's websocket client for JSON messages, which the game never starts.
#pragma once

#include <deque>

#include "net/records/websocket_records.h"
#include "net/web/web_socket.h"
#include "platform/core/type_name.h"
#include "platform/scene/component.h"

class NetSocket : public Component {
public:
    using Accepter = Callback<void(Ref<NetSocket>, const std::string&)>;

    /// The accepter hears of each successful connect. The errorer is called on the connection's own thread.
    Routine Init(std::optional<std::string> url, Accepter accepter, WebSocket::Errorer errorer);
    Routine Reconnect();
    void Close();

    /// Without a connection it starts a reconnect, and the message is lost.
    template <std::derived_from<WSPacketBase> Packet>
    void SendSocket(Packet packet) {
        packet.msgType = TypeName<Packet>();
        SendJson(ToJson(packet));
    }

    /// Any thread may call these two.
    void PutRecvObj(std::optional<std::string> text);
    std::optional<std::string> GetRecvObj();

    void OnDestroy() override { Close(); }

private:
    RoutineOf<bool> CoConnect();
    void SendJson(const std::string& json);

    std::optional<std::string> _wsUrl;
    WebSocket::Parser _parser;
    WebSocket::Eventer _eventer;
    WebSocket::Errorer _errorer;
    Accepter _accepter;
    std::mutex mMessagesLock;
    std::deque<std::optional<std::string>> _Messages;
    std::unique_ptr<WebSocket> _ws;
};
