/*
 * Serves HTTP on a loopback port: a gate reads each request whole, a worker runs the library's
 * routing over the bytes in memory, and the reply goes back on the same socket, which is then
 * closed. A game request is first shown to the backend's traffic, which may order a fault; Answer
 * makes the reply, or the ordered one in its place, and Deliver delays, spoils or cuts it on the
 * way out. Admin commands need the key and meet no faults. The gate feeds the workers and the
 * workers use the router, so they are built in the reverse of that order and taken down along it.
 */
#include "standin/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/records/session_header.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "standin/admin/admin.h"
#include "standin/backend.h"
#include "standin/cdn.h"
#include "standin/guard/callers.h"
#include "standin/guard/http_status.h"
#include "standin/guard/request_gate.h"
#include "standin/guard/secrets.h"
#include "standin/guard/worker_pool.h"
#include "standin/refusal.h"
#include "standin/web/web_api.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kController = "/controller/";
// A worker is taken from the parsing of a request to the last byte of its reply, so slow replies
// use these up.
constexpr size_t kWorkerCount = 16;
/// Whole requests that wait for a worker; a further one is answered 503.
constexpr size_t kMostQueued = 128;
constexpr RequestGate::Limits kLimits = {
    .headBytes = 16 * 1024, .bodyBytes = 256 * 1024, .deadline = 5s, .waiting = 128};
constexpr int kBacklog = 128;
/// What a reply may wait in all for its caller to take it, like the deadline of the whole request.
constexpr auto kReplyPatience = 5s;
constexpr std::string_view kSupportPortal = "/portals/";
constexpr int kSlowPiecesPerSecond = 20;
// Blanks are sent from one shared buffer of this size, so that even an endless body takes no more
// memory.
constexpr size_t kBlankPieceBytes = 64 * 1024;

/// Only on loopback; unlike the library's default, this lets no second stand-in share the port.
int Listen(int port, int& bound) {
    // Not blocking, as a caller may leave between the call to poll and the accept.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int yes = 1;
    // Lets a restart bind the port while old connections linger in TIME_WAIT. A failed socket call
    // is caught only below, together with the other failures.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The cast would wrap 65536 to 0, so the port must be in range already; main checks its flag
    // for that.
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    if (listener < 0 || bind(listener, plain, size) != 0 || listen(listener, kBacklog) != 0 ||
        getsockname(listener, plain, &size) != 0) {
        if (listener >= 0) close(listener);
        throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    }
    // Read back from the socket, since for port 0 the system has only now chosen one.
    bound = ntohs(address.sin_port);
    return listener;
}

/// A request that the gate has read whole, and the connection that its reply goes back on.
class ReadRequest final : public httplib::Stream {
public:
    ReadRequest(int socket, std::string request) : mSocket(socket), mRequest(std::move(request)) {}

    bool is_readable() const override { return mRead < mRequest.size(); }
    /// The waits of one reply add up, so a caller that takes a little now and then holds its worker no longer.
    bool is_writable() const override {
        pollfd watched{mSocket, POLLOUT, 0};
        const auto start = std::chrono::steady_clock::now();
        // Rounded up, so that a remainder of 0.4 ms still polls for 1 ms instead of counting as
        // spent. Once nothing is left, the poll is skipped and the caller is given up.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(mPatience);
        const bool writable = left.count() > 0 && poll(&watched, 1, static_cast<int>(left.count())) > 0 &&
                              (watched.revents & POLLOUT) != 0;
        // Only the time spent waiting here is charged, so the pauses that Deliver orders between
        // pieces do not use up the patience.
        mPatience -= std::chrono::steady_clock::now() - start;
        return writable;
    }
    ssize_t read(char* bytes, size_t size) override {
        // At the end of the request this becomes 0, which the library reads as the end of the
        // stream.
        size = std::min(size, mRequest.size() - mRead);
        std::copy_n(mRequest.data() + mRead, size, bytes);
        mRead += size;
        return static_cast<ssize_t>(size);
    }
    // Sends all of the bytes or returns -1; a partial send goes round the loop again.
    ssize_t write(const char* bytes, size_t size) override {
        for (size_t sent = 0; sent < size;) {
            if (!is_writable()) return -1;
            // Must not block: a full socket buffer has to lead back to is_writable, where the wait
            // is counted. A caller that has left gives an error here and no SIGPIPE.
            const ssize_t now = send(mSocket, bytes + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (now < 0 && errno != EAGAIN && errno != EINTR) return -1;
            sent += std::max<ssize_t>(now, 0);
        }
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    socket_t socket() const override { return mSocket; }

private:
    // Leaves ip and port as they were when the socket has no such name. An IPv4 address is enough,
    // as the listener is AF_INET.
    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(mSocket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
        ip = inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
        port = ntohs(address.sin_port);
    }

    // Not owned: Router::Serve closes it once the reply is done.
    int mSocket;
    std::string mRequest;
    size_t mRead = 0;
    // Mutable because the library's is_writable is const, yet each wait has to be taken off.
    mutable std::chrono::steady_clock::duration mPatience = kReplyPatience;
};

}  // namespace

/// The library's parsing, routing and replies, for requests that the gate has read whole.
class Router : public httplib::Server {
public:
    /// The library takes a server without a listening socket for one that stops, and cuts its replies short.
    void SetRunning(int listener) { svr_sock_ = listener; }

    // Owns the socket from here on and closes it whatever the outcome of the request.
    void Serve(int socket, std::string request) {
        const int yes = 1;
        // Small pieces of a slowed reply leave at once instead of being gathered into larger
        // packets.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        ReadRequest stream(socket, std::move(request));
        bool closed = false;
        // The true tells the library that the connection closes after this request, so it offers
        // no keep-alive.
        process_request(stream, true, closed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }
};

StandInServer::StandInServer(Backend& backend, int port, std::string adminKey)
    : mBackend(backend), mAdminKey(std::move(adminKey)), mHttp(std::make_unique<Router>()) {
    mHttp->set_payload_max_length(kLimits.bodyBytes);
    // Registered before the catch-all, as the library takes the first pattern that matches. A GET
    // under /admin has no route of its own and goes to ServeGame.
    mHttp->Post("/admin/(.*)", std::bind_front(&StandInServer::ServeAdmin, this));
    mHttp->Post(".*", std::bind_front(&StandInServer::ServeGame, this));
    mHttp->Get(".*", std::bind_front(&StandInServer::ServeGame, this));

    int bound = 0;
    const int listener = Listen(port, bound);
    mAddress = fmt::format("http://127.0.0.1:{}", bound);
    // Set before the gate exists, as a worker may be replying as soon as the gate takes callers.
    mHttp->SetRunning(listener);
    mWorkers = std::make_unique<WorkerPool>(kWorkerCount, kMostQueued);
    // Each connection carries one request, so that an idle one holds nothing and delays no end.
    mGate = std::make_unique<RequestGate>(listener, kLimits, [this](int socket, std::string request) {
        return mWorkers->Post(
            [this, socket, request = std::move(request)]() mutable { mHttp->Serve(socket, std::move(request)); });
    });
}

// Traffic closes while workers may still be in its Stall. Then the gate goes, so that nothing more
// is posted, and then the workers, whose tasks use mHttp. The router's socket is unset last, or
// replies under way would be cut short.
StandInServer::~StandInServer() {
    mBackend.traffic.Close();
    mGate.reset();
    mWorkers.reset();
    mHttp->SetRunning(INVALID_SOCKET);
}

void StandInServer::ServeGame(const httplib::Request& request, httplib::Response& response) {
    // Refused before Admit, so such a request neither shows up in the traffic nor uses up a fault.
    if (request.method == "POST" && request.path.starts_with(kController) && !IsJson(request)) {
        response.status = HttpStatus::kUnsupportedMediaType;
        const auto refusal = ErrorReply(static_cast<int>(ReturnCode::BadRequest), "the content type must be JSON");
        return response.set_content(refusal, "application/json");
    }
    const Traffic::Mishap mishap = mBackend.traffic.Admit({request.method, request.target, request.body});
    Reply reply = Answer(request, mishap.fault);
    response.status = reply.status;
    if (!reply.session.empty()) response.set_header(kSessionHeader, reply.session);
    Deliver(std::move(reply.body), ContentTypeOf(request.path), mishap, response);
}

void StandInServer::ServeAdmin(const httplib::Request& request, httplib::Response& response) {
    // The key is checked first, so a caller without it gets the same 403 whatever else it sent.
    if (!SameSecret(BearerOf(request), mAdminKey)) {
        response.status = HttpStatus::kForbidden;
        return response.set_content("the admin key is missing or wrong", "text/plain");
    }
    if (!IsJson(request)) {
        response.status = HttpStatus::kUnsupportedMediaType;
        return response.set_content("the content type must be application/json", "text/plain");
    }
    try {
        response.set_content(RunAdminCommand(mBackend, request.matches[1], request.body), "application/json");
    } catch (const std::exception& error) {
        response.status = HttpStatus::kBadRequest;
        response.set_content(error.what(), "text/plain");
    }
}

// An ordered body wins over an ordered return code, and that over a bare status; the first two go
// out with 200 if no status is set. In these cases the request itself is not carried out, so
// accounts stay as they were. Other faults, such as a delay or a cut, let it run and only change
// the delivery.
StandInServer::Reply StandInServer::Answer(const httplib::Request& request, const Fault& fault) {
    const int status = fault.status != 0 ? fault.status : HttpStatus::kOk;
    if (fault.body) return {status, WithHost(*fault.body, mAddress)};
    if (fault.retCode != 0) return {status, ErrorReply(fault.retCode, "ordered fault")};
    if (fault.status != 0) return {status, "Ordered fault"};

    std::optional<std::string> body;
    if (request.method == "POST") {
        if (request.path.starts_with(kController)) {
            WebCall call{.name = request.path.substr(kController.size()),
                         .body = request.body,
                         .session = BearerOf(request),
                         .repeatKey = request.get_header_value("Idempotency-Key")};
            // Has to run before openedSession is read, as the call is where a login leaves its
            // session. Errors of the game travel in the answer, so the status is 200 for them too.
            std::string answer = AnswerWebRequest(mBackend, call);
            return {HttpStatus::kOk, std::move(answer), std::move(call.openedSession)};
        }
    } else if (request.path.starts_with(kSupportPortal)) {
        const bool hasKeys = HasPortalKeys(request);
        body =
            SupportPortalPage(mBackend, request.get_param_value("language"), request.get_param_value("name"), hasKeys);
        // Without a page, the status tells a caller lacking the keys (403) from one who asked for
        // a page that does not exist (404).
        if (!body) return {hasKeys ? HttpStatus::kNotFound : HttpStatus::kForbidden, "No support portal page"};
    } else if (request.path == "/controller/ViewTable.php") {
        body = mBackend.cdn.ReadTable(request.get_param_value("key"));
    } else {
        body = FetchFromCdn(mBackend, request.path, mAddress);
    }
    // An empty string is still a found body and gives 200. A POST outside /controller/ has set
    // none and ends as 404.
    return body ? Reply{HttpStatus::kOk, std::move(*body)} : Reply{HttpStatus::kNotFound, "Not found"};
}

void StandInServer::Deliver(std::string body, const std::string& type, const Traffic::Mishap& mishap,
                            httplib::Response& response) {
    const Fault& fault = mishap.fault;
    if (fault.hold || fault.delayMs > 0) mBackend.traffic.Stall(mishap, fault.hold ? 24h : fault.delayMs * 1ms);
    if (fault.empty) body.clear();
    // Keeps the length, so the reply is still well formed as HTTP.
    if (fault.garbled) std::ranges::fill(body, '?');
    const bool isShaped =
        fault.cut || fault.noLength || fault.bytesPerSecond > 0 || fault.length > 0 || fault.blanks != 0;
    // An empty body without blanks has nothing to shape, so it goes out plainly even when a cut or
    // a false length is ordered.
    if ((body.empty() && fault.blanks == 0) || !isShaped) return response.set_content(body, type);

    const uint64_t whole = fault.blanks == Fault::kAlways ? UINT64_MAX : body.size() + fault.blanks;
    // A body of 100 bytes with 50 blanks makes 150; cut, it ends at 75 while 150 is still
    // declared, so the caller sees the connection end early.
    const uint64_t end = fault.cut ? whole / 2 : whole;
    // The library calls this after Deliver has returned, so it holds its own body and mishap.
    auto sendPiece = [this, mishap, end, body = std::move(body)](size_t offset, httplib::DataSink& sink) {
        static const std::string kBlanks(kBlankPieceBytes, ' ');
        const Fault& fault = mishap.fault;
        // A piece comes from the body or from the blanks, not from both: with 100 bytes and 50
        // blanks, offset 0 gives the 100 and offset 100 the 50.
        const std::string_view source = offset < body.size() ? std::string_view(body).substr(offset) : kBlanks;
        size_t piece = std::min<uint64_t>(end - offset, source.size());
        if (fault.bytesPerSecond > 0) {
            // At 1000 bytes a second this gives 50 bytes after each 50 ms; at 10, where the
            // division gives 0, one byte after each 100 ms.
            piece = std::min<size_t>(piece, std::max(fault.bytesPerSecond / kSlowPiecesPerSecond, 1));
            mBackend.traffic.Stall(mishap, static_cast<int>(piece) * 1000ms / fault.bytesPerSecond);
        }
        // Nothing is left at the end of a cut body or of one declared too long; false makes the
        // library give up the connection.
        if (piece == 0 || !sink.write(source.data(), piece)) return false;
        if (fault.noLength && offset + piece == end) sink.done();
        return true;
    };
    if (fault.noLength) return response.set_chunked_content_provider(type, sendPiece);
    const uint64_t declared = fault.length > 0 ? static_cast<uint64_t>(fault.length) : whole;
    // The remaining length is ignored, so a piece is not trimmed to what was declared: with 40
    // declared for a body of 100, an unslowed first piece still holds all 100.
    response.set_content_provider(declared, type, [sendPiece](size_t offset, size_t, httplib::DataSink& sink) {
        return sendPiece(offset, sink);
    });
}
