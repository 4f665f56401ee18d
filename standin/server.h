// The whole stand-in behind one loopback port.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "standin/admin/traffic.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

class Backend;

/// Serves from its construction to its destruction.
class StandInServer {
public:
    /// Port 0 picks a free one. Throws when the port cannot be had.
    StandInServer(Backend& backend, int port);
    ~StandInServer();

    /// The game's content host, such as "http://127.0.0.1:51980".
    const std::string& Address() const { return mAddress; }

private:
    struct Reply {
        int status = 200;
        std::string body;
    };

    void ServeGame(const httplib::Request& request, httplib::Response& response);
    void ServeAdmin(const httplib::Request& request, httplib::Response& response);
    Reply Answer(const httplib::Request& request, const Fault& fault);
    void Deliver(std::string body, const std::string& type, const Traffic::Mishap& mishap, httplib::Response& response);

    Backend& mBackend;
    std::unique_ptr<httplib::Server> mHttp;
    std::string mAddress;
    std::thread mListener;
};
