// One websocket connection, plain or over TLS, on a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// It starts to connect when it is made. The events come on its thread and must not destroy it; none comes after its
/// end. Certificates are verified.
class WebSocketClient {
public:
    struct Events {
        std::function<void()> opened;
        /// The bytes of a text or binary message.
        std::function<void(const std::string&)> received;
        std::function<void(const std::string&)> failed;
    };
    enum class Frame { Text, Binary };

    /// The address begins with "ws:" or "wss:".
    static std::unique_ptr<WebSocketClient> Connect(const std::string& url, Events events);
    /// Closes the connection.
    virtual ~WebSocketClient() = default;

    /// False when the connection is not open.
    [[nodiscard]] virtual bool Send(std::string_view bytes, Frame frame) = 0;
};
