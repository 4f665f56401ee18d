// One HTTP exchange that runs beside the frame loop.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/routine.h"

class HttpTransfer;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What a reply may bring, and so how long it may take. Its body counts as it arrives, as it is kept (no content
/// encoding is undone): past `bytes`, or as soon as the reply declares more, the request fails with a network error,
/// before the rest comes. The whole exchange, redirects and all, has a deadline as well: `floor`, and the time that
/// the bytes take at `slowestRate`, where a declared length below the bound stands for it, but never past `longest`;
/// a download without `longest` has none, and runs for as long as it moves. And an exchange that moves fewer than
/// `stallRate` bytes a second over any `stallWindow`, from its start, has stalled and fails too, however long it
/// might still take. All of it runs on the wall clock.
struct HttpLimit {
    /// For a caller that names no bound of its own.
    static constexpr int64_t kDefaultBytes = 8 << 20;
    /// The bound of every reply.
    static constexpr int64_t kMostBytes = 256 << 20;

    int64_t bytes = kDefaultBytes;
    std::chrono::milliseconds floor = std::chrono::seconds(20);
    /// Bytes a second of a slow but honest link.
    int64_t slowestRate = 32 * 1024;
    /// However much the reply may bring. None for a download that the player lets run, as a browser's does: a bundle
    /// of tens of megabytes on a slow link takes far longer, and only the stall check ends it.
    std::optional<std::chrono::milliseconds> longest = std::chrono::minutes(5);
    /// Bytes a second, of the heads and bodies both ways, below which a link is of no use.
    int64_t stallRate = 1024;
    std::chrono::milliseconds stallWindow = std::chrono::seconds(10);

    /// For the whole exchange, from its start: for a reply of `length` bytes, when the reply has declared that. None
    /// without `longest`.
    std::optional<std::chrono::milliseconds> Deadline(std::optional<int64_t> length = std::nullopt) const;
};

/// A download that is kept for as long as it moves: a bundle, a plain download.
inline constexpr HttpLimit kDownloadLimit = {.bytes = HttpLimit::kMostBytes, .longest = std::nullopt};

/// A whole reply, for its caller's check: its body, or for a download the file that holds it so far.
struct HttpAnswer {
    const std::string& body;
    const std::filesystem::path& file;
};

/// Whether a whole reply is the one that its request asked for, by what its caller knows of it: a listed hash, the
/// record that it must hold. It runs on the thread that moves the requests on, in `HttpRequest::Pump` for those of the
/// frame loop, once for each reply whose status is below 400; an exception counts as a refusal.
using HttpCheck = std::function<bool(const HttpAnswer&)>;

/// A web page or an image, which the player waits for with nothing else to do.
inline constexpr HttpLimit kPageLimit = {.bytes = 4 << 20, .longest = std::chrono::seconds(30)};

/// A request starts when it is made and is aborted when it is destroyed, so it ends with the routine that holds it:
///
///     HttpRequest request = HttpRequest::Get(url);
///     co_await request;
///     if (!request.HasError()) Use(request.Body());
///
/// Only http and https are spoken, certificates are verified and redirects are followed. Connecting has a time limit,
/// and so has silence, and the reply has the bounds of its `HttpLimit`. A connection is kept for the next request to
/// its host, as the host allows, until it has been idle for some seconds. Main thread only; what a request reports
/// changes only between frames.
///
/// A host that sends a reply twice may put the copy of an earlier reply on a kept connection, whole before the
/// request's own. The copy of the reply just before it there, to another request, is the same reply, and so it is
/// known, and the request goes out again as below; of an earlier one, nothing but what the caller knows of the reply
/// tells the two apart. So a request may carry its
/// caller's `HttpCheck`: a reply that came on a kept connection and fails it is not the request's own, and, once, the
/// request goes out again on a new connection, where it may go out twice (not a post without its idempotency key),
/// as it does when more came on the connection than its reply. What fails the check on a new connection, or the second
/// time, is the request's reply all the same, with `FailedItsCheck`.
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url, const HttpHeaders& headers = {}, HttpLimit limit = {},
                           HttpCheck check = {});
    /// Its reply has no body, so the limit's bytes bound only its deadline.
    static HttpRequest Head(const std::string& url, const HttpHeaders& headers = {}, HttpLimit limit = {.bytes = 0});
    static HttpRequest Post(const std::string& url, std::string body, const HttpHeaders& headers = {},
                            HttpLimit limit = {}, HttpCheck check = {});
    /// How a download names the file that it writes until the reply is whole: FILE.PROCESS-N followed by this.
    static constexpr std::string_view kPartialEnding = ".part";
    /// A GET into a file, which is replaced only by a whole, successful reply.
    static HttpRequest Download(const std::string& url, std::filesystem::path file, const HttpHeaders& headers = {},
                                HttpLimit limit = {}, HttpCheck check = {});

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone() const;
    Wait operator co_await() const& {
        return Until([this] { return IsDone(); });
    }
    /// No whole reply arrived: a bad address, no connection, a cut reply, a reply past its limit, a failed write or an
    /// abort.
    bool IsNetworkError() const;
    /// A whole reply arrived with a status of 400 or more. Its body is kept.
    bool IsHttpError() const;
    bool HasError() const { return IsNetworkError() || IsHttpError(); }
    /// The network error was the limit's deadline, or a stall.
    bool IsTimedOut() const;
    /// A whole reply with a status below 400 came, and the request's check refused it.
    bool FailedItsCheck() const;
    /// What went wrong, of either kind; empty when nothing did.
    std::string Error() const;

    const std::string& Url() const;
    /// 0 until the reply's head has arrived.
    int Status() const;
    /// A header of the reply, whatever the case of its name.
    std::optional<std::string> ResponseHeader(std::string_view name) const;
    /// The reply's bytes, as they came; empty for a download into a file.
    const std::string& Body() const;
    int64_t DownloadedBytes() const;
    /// From 0 to 1, and rising with every byte, also when the reply does not tell its length.
    float Progress() const;

    /// Ends a running request as a network error.
    void Abort();

    /// Moves all requests on; the frame loop calls it once a frame. With some patience it goes on until a request
    /// ends or the patience does. Tells whether a request ended.
    static bool Pump(std::chrono::milliseconds patience = {});
    /// No connection kept until now serves a later request: for another account, which must not go out on the last
    /// one's. Those of requests still running are closed once they end.
    static void CloseKeptConnections();

private:
    explicit HttpRequest(std::unique_ptr<HttpTransfer> transfer);

    std::unique_ptr<HttpTransfer> mTransfer;
};
