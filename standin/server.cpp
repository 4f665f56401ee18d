#include "standin/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "standin/admin/admin.h"
#include "standin/backend.h"
#include "standin/cdn.h"
#include "standin/web/web_api.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::string_view kController = "/controller/";
constexpr size_t kWorkerCount = 16;
constexpr size_t kLargestRequest = 1 << 20;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr std::string_view kSupportPortal = "/portals/";
constexpr int kSlowPiecesPerSecond = 20;

/// The portal's two keys, from the same settings file that the game sends them from.
struct SupportKeys {
    std::string SupportAccessKey;
    std::string SupportSecretKey;

    FIELDS(SupportAccessKey, SupportSecretKey);
};

const SupportKeys& PortalKeys() {
    static const SupportKeys keys = [] {
        SupportKeys read;
        const auto text = Files::Read(Files::ProgramFolder() + "/resources/settings/support.json");
        if (text) FillFromJson(*text, read);
        return read;
    }();
    return keys;
}

bool HasPortalKeys(const httplib::Request& request) {
    const SupportKeys& keys = PortalKeys();
    return !keys.SupportAccessKey.empty() && request.get_header_value("access_key") == keys.SupportAccessKey &&
           request.get_header_value("secret_key") == keys.SupportSecretKey;
}

/// Unlike the library's default, this lets no second stand-in share the port.
void AllowRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

StandInServer::StandInServer(Backend& backend, int port)
    : mBackend(backend), mHttp(std::make_unique<httplib::Server>()) {
    mHttp->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    mHttp->set_socket_options(AllowRestart).set_tcp_nodelay(true).set_payload_max_length(kLargestRequest);
    // An idle connection would hold a worker, and delay the end.
    mHttp->set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    mHttp->Post("/admin/(.*)", std::bind_front(&StandInServer::ServeAdmin, this));
    mHttp->Post(".*", std::bind_front(&StandInServer::ServeGame, this));
    mHttp->Get(".*", std::bind_front(&StandInServer::ServeGame, this));

    const int bound = port == 0 ? mHttp->bind_to_any_port(kLoopback) : mHttp->bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    mAddress = fmt::format("http://{}:{}", kLoopback, bound);

    mListener = std::thread([this] { mHttp->listen_after_bind(); });
    while (!mHttp->is_running()) std::this_thread::sleep_for(1ms);  // An earlier stop would be missed.
}

StandInServer::~StandInServer() {
    mBackend.traffic.Close();
    mHttp->stop();
    mListener.join();
}

void StandInServer::ServeGame(const httplib::Request& request, httplib::Response& response) {
    const Traffic::Mishap mishap = mBackend.traffic.Admit({request.method, request.target, request.body});
    Reply reply = Answer(request, mishap.fault);
    response.status = reply.status;
    Deliver(std::move(reply.body), ContentTypeOf(request.path), mishap, response);
}

void StandInServer::ServeAdmin(const httplib::Request& request, httplib::Response& response) {
    try {
        // A web page can post other types to a loopback port unasked.
        if (request.get_header_value("Content-Type") != "application/json") {
            throw std::runtime_error("the content type must be application/json");
        }
        response.set_content(RunAdminCommand(mBackend, request.matches[1], request.body), "application/json");
    } catch (const std::exception& error) {
        response.status = kBadRequest;
        response.set_content(error.what(), "text/plain");
    }
}

StandInServer::Reply StandInServer::Answer(const httplib::Request& request, const Fault& fault) {
    const int status = fault.status != 0 ? fault.status : kOk;
    if (fault.body) return {status, WithHost(*fault.body, mAddress)};
    if (fault.retCode != 0) return {status, ErrorReply(fault.retCode, "ordered fault")};
    if (fault.status != 0) return {status, "Ordered fault"};

    std::optional<std::string> body;
    if (request.method == "POST") {
        if (request.path.starts_with(kController)) {
            body = AnswerWebRequest(mBackend, request.path.substr(kController.size()), request.body,
                                    request.get_header_value("Idempotency-Key"));
        }
    } else if (request.path.starts_with(kSupportPortal)) {
        const bool hasKeys = HasPortalKeys(request);
        body =
            SupportPortalPage(mBackend, request.get_param_value("language"), request.get_param_value("name"), hasKeys);
        if (!body) return {hasKeys ? kNotFound : kForbidden, "No support portal page"};
    } else if (request.path == "/controller/ViewTable.php") {
        body = mBackend.cdn.ReadTable(request.get_param_value("key"));
    } else {
        body = FetchFromCdn(mBackend, request.path, mAddress);
    }
    return body ? Reply{kOk, std::move(*body)} : Reply{kNotFound, "Not found"};
}

void StandInServer::Deliver(std::string body, const std::string& type, const Traffic::Mishap& mishap,
                            httplib::Response& response) {
    const Fault& fault = mishap.fault;
    if (fault.hold || fault.delayMs > 0) mBackend.traffic.Stall(mishap, fault.hold ? 24h : fault.delayMs * 1ms);
    if (fault.empty) body.clear();
    if (fault.garbled) std::ranges::fill(body, '?');
    if (body.empty() || !(fault.cut || fault.noLength || fault.bytesPerSecond > 0)) {
        return response.set_content(body, type);
    }

    const size_t length = body.size();
    auto sendPiece = [this, mishap, body = std::move(body)](size_t offset, httplib::DataSink& sink) {
        const Fault& fault = mishap.fault;
        const size_t end = fault.cut ? body.size() / 2 : body.size();
        size_t piece = end - offset;
        if (fault.bytesPerSecond > 0) {
            piece = std::min<size_t>(piece, std::max(fault.bytesPerSecond / kSlowPiecesPerSecond, 1));
            mBackend.traffic.Stall(mishap, static_cast<int>(piece) * 1000ms / fault.bytesPerSecond);
        }
        if (piece == 0 || !sink.write(body.data() + offset, piece)) return false;
        if (fault.noLength && offset + piece == body.size()) sink.done();
        return true;
    };
    if (fault.noLength) return response.set_chunked_content_provider(type, sendPiece);
    response.set_content_provider(
        length, type, [sendPiece](size_t offset, size_t, httplib::DataSink& sink) { return sendPiece(offset, sink); });
}
