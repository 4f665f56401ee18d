/*
 * Wraps one `HttpTransfer` in a handle that its caller owns, while a single group for the whole
 * process moves all of them on. Each factory sets its transfer up in full before the private
 * constructor starts it. `Pump` then drives the exchange, and the accessors read what it has left
 * in the transfer.
 */
#include "platform/io/http_request.h"

#include "platform/core/text.h"
#include "platform/io/http_transfer.h"

namespace {

/// Never destroyed: requests may be held by objects that outlive other statics.
HttpTransferGroup& Transfers() {
    static auto* group = new HttpTransferGroup;
    return *group;
}

}  // namespace

HttpRequest HttpRequest::Get(const std::string& url, const HttpHeaders& headers, HttpLimit limit, HttpCheck check) {
    auto transfer = std::make_unique<HttpTransfer>(url, headers, limit);
    transfer->CheckWith(std::move(check));
    return HttpRequest(std::move(transfer));
}

HttpRequest HttpRequest::Head(const std::string& url, const HttpHeaders& headers, HttpLimit limit) {
    auto transfer = std::make_unique<HttpTransfer>(url, headers, limit);
    transfer->AskForHeadOnly();
    return HttpRequest(std::move(transfer));
}

HttpRequest HttpRequest::Post(const std::string& url, std::string body, const HttpHeaders& headers, HttpLimit limit,
                              HttpCheck check) {
    auto transfer = std::make_unique<HttpTransfer>(url, headers, limit);
    transfer->SetPostBody(std::move(body));
    transfer->CheckWith(std::move(check));
    return HttpRequest(std::move(transfer));
}

HttpRequest HttpRequest::Download(const std::string& url, std::filesystem::path file, const HttpHeaders& headers,
                                  HttpLimit limit, HttpCheck check) {
    auto transfer = std::make_unique<HttpTransfer>(url, headers, limit);
    transfer->SaveTo(std::move(file));
    transfer->CheckWith(std::move(check));
    return HttpRequest(std::move(transfer));
}

// The group keeps the transfer's address, so the transfer stays in place on the heap when the
// request is moved.
HttpRequest::HttpRequest(std::unique_ptr<HttpTransfer> transfer) : mTransfer(std::move(transfer)) {
    Transfers().Start(*mTransfer);
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;

// What this request held ends up in `taken`, whose destructor aborts it if it still runs.
// Assigning a request to itself changes nothing.
HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    HttpRequest taken(std::move(other));
    std::swap(mTransfer, taken.mTransfer);
    return *this;
}

// A request that was moved from has nothing to abort. Otherwise the group must let go of the
// handle before the transfer is freed.
HttpRequest::~HttpRequest() {
    if (mTransfer) Abort();
}

// Like the other accessors, needs a request that has not been moved from.
bool HttpRequest::IsDone() const {
    return mTransfer->done;
}

bool HttpRequest::IsNetworkError() const {
    return !mTransfer->networkError.empty();
}

bool HttpRequest::IsTimedOut() const {
    return mTransfer->IsTimedOut();
}

bool HttpRequest::FailedItsCheck() const {
    return mTransfer->FailedItsCheck();
}

bool HttpRequest::IsHttpError() const {
    return mTransfer->IsHttpError();
}

std::string HttpRequest::Error() const {
    return mTransfer->Error();
}

const std::string& HttpRequest::Url() const {
    return mTransfer->url;
}

int HttpRequest::Status() const {
    return mTransfer->Status();
}

// Where a name comes twice, the first value is given. After redirects only the last head is
// searched.
std::optional<std::string> HttpRequest::ResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : mTransfer->responseHeaders) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

const std::string& HttpRequest::Body() const {
    return mTransfer->body;
}

int64_t HttpRequest::DownloadedBytes() const {
    return mTransfer->downloaded;
}

float HttpRequest::Progress() const {
    return mTransfer->Progress();
}

// A request that is done keeps its result.
void HttpRequest::Abort() {
    Transfers().Abort(*mTransfer);
}

bool HttpRequest::Pump(std::chrono::milliseconds patience) {
    return Transfers().Pump(patience);
}

// With nothing running, they close at once. Until then, requests started meanwhile get new
// connections, which are not kept either.
void HttpRequest::CloseKeptConnections() {
    Transfers().CloseKeptConnections();
}
