// One HTTP exchange that runs beside the frame loop.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/routine.h"

class HttpTransfer;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// A request starts when it is made and is aborted when it is destroyed, so it ends with the routine that holds it:
///
///     HttpRequest request = HttpRequest::Get(url);
///     co_await request;
///     if (!request.HasError()) Use(request.Body());
///
/// Only http and https are spoken, certificates are verified and redirects are followed. Connecting has a time limit,
/// and so has silence, but a slow reply has none. Main thread only; what a request reports changes only between frames.
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url, const HttpHeaders& headers = {});
    static HttpRequest Head(const std::string& url, const HttpHeaders& headers = {});
    static HttpRequest Post(const std::string& url, std::string body, const HttpHeaders& headers = {});
    /// A GET into a file, which is replaced only by a whole, successful reply.
    static HttpRequest Download(const std::string& url, std::filesystem::path file, const HttpHeaders& headers = {});

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone() const;
    Wait operator co_await() const& {
        return Until([this] { return IsDone(); });
    }
    /// No whole reply arrived: a bad address, no connection, a cut reply, a failed write or an abort.
    bool IsNetworkError() const;
    /// A whole reply arrived with a status of 400 or more. Its body is kept.
    bool IsHttpError() const;
    bool HasError() const { return IsNetworkError() || IsHttpError(); }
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
    /// ends or the patience does.
    static void Pump(std::chrono::milliseconds patience = {});

private:
    explicit HttpRequest(std::unique_ptr<HttpTransfer> transfer);

    std::unique_ptr<HttpTransfer> mTransfer;
};
