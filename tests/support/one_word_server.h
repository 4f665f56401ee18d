// A battle server that gives one answer to the first request, or hangs up for an empty one.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

class OneWordServer {
public:
    OneWordServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        auto* plain = reinterpret_cast<sockaddr*>(&address);
        if (bind(mSocket, plain, size) || listen(mSocket, 1) || getsockname(mSocket, plain, &size))
            throw std::runtime_error("cannot listen");
        port = std::to_string(ntohs(address.sin_port));
    }
    ~OneWordServer() {
        close(mLink);
        close(mSocket);
    }
    OneWordServer(const OneWordServer&) = delete;
    OneWordServer& operator=(const OneWordServer&) = delete;

    /// False until a request has come.
    bool TrySay(const std::string& bytes) {
        if (mLink < 0) mLink = accept(mSocket, nullptr, nullptr);
        char request[256];
        if (recv(mLink, request, sizeof request, MSG_DONTWAIT) <= 0) return false;
        send(mLink, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (bytes.empty()) shutdown(mLink, SHUT_RDWR);
        return true;
    }

    std::string port;

private:
    int mSocket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int mLink = -1;
};
