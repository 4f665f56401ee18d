// The whole stand-in behind one loopback port.
#pragma once

#include <memory>
#include <string>

#include "standin/admin/traffic.h"
#include "standin/guard/http_status.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

class Backend;
class RequestGate;
class Router;
class WorkerPool;

/// Serves from its construction to its destruction.
class StandInServer {
public:
    /// Port 0 picks a free one. Throws when the port cannot be had. `/admin` answers only a caller that shows the key.
    StandInServer(Backend& backend, int port, std::string adminKey);
    ~StandInServer();

    /// The game's content host, such as "http://127.0.0.1:51980".
    const std::string& Address() const { return mAddress; }

private:
    struct Reply {
        int status = HttpStatus::kOk;
        std::string body;
        std::string session = {};  ///< Opened by a login.
    };

    void ServeGame(const httplib::Request& request, httplib::Response& response);
    void ServeAdmin(const httplib::Request& request, httplib::Response& response);
    Reply Answer(const httplib::Request& request, const Fault& fault);
    void Deliver(std::string body, const std::string& type, const Traffic::Mishap& mishap, httplib::Response& response);

    Backend& mBackend;
    const std::string mAdminKey;
    std::unique_ptr<Router> mHttp;
    std::unique_ptr<WorkerPool> mWorkers;
    std::unique_ptr<RequestGate> mGate;
    std::string mAddress;
};
