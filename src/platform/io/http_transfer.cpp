#include "platform/io/http_transfer.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <new>
#include <sstream>
#include <vector>

#include "platform/core/engine_log.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/io/peer_owner.h"

namespace {

constexpr long kConnectSeconds = 30;
constexpr long kSilenceSeconds = 30;
constexpr long kMostRedirects = 8;
/// Servers close a connection that has been idle for some seconds; one kept for less is seldom found closed.
constexpr long kMostIdleSeconds = 4;
/// The header under which a host keeps what it did for a request, and answers a repeat of it from that.
constexpr std::string_view kIdempotencyKey = "Idempotency-Key";
/// A connection on this machine is made at once, unless the listener's queue is full.
constexpr std::chrono::milliseconds kOwnMachineConnectLimit(3000);
constexpr long kReadBufferBytes = 256 * 1024;
constexpr int kFirstErrorStatus = 400;
/// Of all the heads of an exchange, redirects' included: a head that never ends is refused.
constexpr int64_t kMostHeadBytes = 64 * 1024;
/// libcurl's own deadline is only a backstop, for when the callbacks are not called: theirs comes first.
constexpr std::chrono::milliseconds kBackstopDelay(1000);
/// A reply of unknown length counts as half done at this size.
constexpr double kTypicalBodyBytes = 1024 * 1024;

void StartCurlOnce() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

/// The status of a line such as "HTTP/1.1 200 OK", or 0.
int StatusOf(std::string_view statusLine) {
    const size_t space = statusLine.find(' ');
    int status = 0;
    if (space != statusLine.npos)
        std::from_chars(statusLine.data() + space + 1, statusLine.data() + statusLine.size(), status);
    return status;
}

/// Digits too many for a number are a length larger than any bound.
std::optional<int64_t> LengthOf(std::string_view value) {
    int64_t length = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (end != value.data() + value.size() || value.starts_with('-')) return std::nullopt;
    if (error == std::errc::result_out_of_range) return std::numeric_limits<int64_t>::max();
    return error == std::errc() ? std::optional(length) : std::nullopt;
}

/// Connects a socket that libcurl opened, within the limit, and tells whether it did.
bool ConnectWithin(curl_socket_t socket, const sockaddr_storage& address, socklen_t size,
                   std::chrono::milliseconds limit) {
    const int flags = fcntl(socket, F_GETFL);
    if (flags < 0 || fcntl(socket, F_SETFL, flags | O_NONBLOCK) != 0) return false;
    bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), size) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd watched = {socket, POLLOUT, 0};
        int error = 0;
        socklen_t errorSize = sizeof error;
        connected = poll(&watched, 1, static_cast<int>(limit.count())) == 1 &&
                    getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &errorSize) == 0 && error == 0;
    }
    fcntl(socket, F_SETFL, flags);
    return connected;
}

/// The ports of a connection's two ends, by which libcurl names it before each request.
std::optional<HttpTransfer::Ends> EndsOf(curl_socket_t socket) {
    const auto ends = EndsOfSocket(socket);
    if (!ends) return std::nullopt;
    return HttpTransfer::Ends{.local = ends->localPort, .peer = ends->peerPort};
}

/// The kernel's states of a connection whose peer has closed its side (`tcpi_state`): TIME_WAIT, CLOSE_WAIT, LAST_ACK
/// and CLOSING.
constexpr std::array<uint8_t, 4> kPeerClosedStates = {6, 8, 9, 11};

/// What the kernel has received on a connection since it opened, read or not: libcurl may have read more into its own
/// buffer than it handed on. Nothing for a socket that is no TCP connection. The kernel counts the peer's close as one
/// byte of it, which no reply brings: a host may close its side right after a reply, as one that ends each connection
/// so does.
std::optional<uint64_t> ReceivedBytes(curl_socket_t socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) {
        return std::nullopt;
    }
    const bool peerClosed = std::ranges::find(kPeerClosedStates, info.tcpi_state) != kPeerClosedStates.end();
    return info.tcpi_bytes_received - (peerClosed && info.tcpi_bytes_received > 0 ? 1 : 0);
}

/// A digest of bytes that goes on with more of them (FNV-1a): no secret is kept from a host by it, only one reply told
/// from another.
constexpr uint64_t kDigestStart = 14695981039346656037ull;
uint64_t Digest(std::string_view bytes, uint64_t digest = kDigestStart) {
    for (const char byte : bytes) digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return digest;
}

/// The last whole reply on each connection lately used, by its peer and ports, and the request that it answered.
struct LastReply {
    std::string peer;
    HttpTransfer::Ends ends;
    uint64_t request = 0;
    uint64_t address = 0;
    uint64_t head = 0;
    uint64_t body = 0;
    /// It answered a size query, so its body was not read: only its head tells.
    bool headOnly = false;
};
struct LastReplies {
    std::mutex changing;
    std::deque<LastReply> replies;
};
constexpr size_t kLastRepliesKept = 64;

LastReplies& Replied() {
    static auto* replied = new LastReplies;
    return *replied;
}

/// The sockets that the transfers opened and libcurl has not closed: a kept connection is found among them by its
/// ports, as libcurl tells a transfer which socket it takes only once it is done.
struct OpenSockets {
    std::mutex changing;
    std::vector<curl_socket_t> sockets;
    /// What the kernel had received on the connections closed last, by their ports: libcurl closes a connection that
    /// brought more than its reply before the transfer is told that it is done.
    std::deque<std::pair<HttpTransfer::Ends, uint64_t>> closed;
};
constexpr size_t kClosedKept = 64;

OpenSockets& Opened() {
    static auto* opened = new OpenSockets;
    return *opened;
}

/// Of any transfer, whichever opened the socket: a kept connection outlives the transfer that opened it.
int CloseSocket(void*, curl_socket_t socket) {
    const auto ends = EndsOf(socket);
    const auto received = ReceivedBytes(socket);
    {
        OpenSockets& opened = Opened();
        const std::scoped_lock changing(opened.changing);
        std::erase(opened.sockets, socket);
        if (ends && received) {
            std::erase_if(opened.closed, [&](const auto& closed) { return closed.first == *ends; });
            if (opened.closed.size() == kClosedKept) opened.closed.pop_front();
            opened.closed.emplace_back(*ends, *received);
        }
    }
    return close(socket);
}

/// The open socket of a connection, or none.
curl_socket_t SocketOf(HttpTransfer::Ends ends) {
    OpenSockets& opened = Opened();
    const std::scoped_lock changing(opened.changing);
    for (const curl_socket_t socket : opened.sockets) {
        if (EndsOf(socket) == ends) return socket;
    }
    return CURL_SOCKET_BAD;
}

/// What the kernel has received on a connection, open or closed lately.
std::optional<uint64_t> ReceivedBytes(HttpTransfer::Ends ends) {
    if (const curl_socket_t socket = SocketOf(ends); socket != CURL_SOCKET_BAD) return ReceivedBytes(socket);
    OpenSockets& opened = Opened();
    const std::scoped_lock changing(opened.changing);
    const auto closed = std::ranges::find(opened.closed, ends, &std::pair<HttpTransfer::Ends, uint64_t>::first);
    return closed == opened.closed.end() ? std::nullopt : std::optional(closed->second);
}

/// A kept connection of plain HTTP/1.1 that has something to read before a request is sent on it holds a reply that
/// nobody asked for, or the host's close: the next reply that comes on it could be that one. It is shut before the
/// request goes out, so that the send fails, and libcurl goes on as for any kept connection that proves closed (see
/// below).
void DropIfNotIdle(curl_socket_t socket) {
    pollfd watched = {socket, POLLIN | POLLRDHUP, 0};
    if (poll(&watched, 1, 0) != 0) shutdown(socket, SHUT_RDWR);
}

}  // namespace

std::optional<std::chrono::milliseconds> HttpLimit::Deadline(std::optional<int64_t> length) const {
    if (!longest) return std::nullopt;
    const int64_t expected = std::clamp<int64_t>(length.value_or(bytes), 0, bytes);
    return std::min(*longest, floor + std::chrono::milliseconds(expected * 1000 / std::max<int64_t>(slowestRate, 1)));
}

HttpTransfer::HttpTransfer(std::string address, const HttpHeaders& requestHeaders, HttpLimit limit)
    : url(std::move(address)), mLimit(limit) {
    StartCurlOnce();
    mHandle.reset(curl_easy_init());

    // Without the empty "Expect", libcurl would ask for leave before it posts a large body.
    mRequestHeaders.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : requestHeaders) {
        curl_slist_append(mRequestHeaders.get(), fmt::format("{}: {}", name, value).c_str());
        if (EqualsIgnoreCase(name, kIdempotencyKey)) mHasIdempotencyKey = true;
    }

    CURL* handle = Handle();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    mRequestDigest = Digest(url, Digest("GET "));
    mAddressDigest = Digest(url);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, mRequestHeaders.get());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    if (const auto deadline = mLimit.Deadline())
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>((*deadline + kBackstopDelay).count()));
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kReadBufferBytes);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, mErrorText);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    KeepConnectionsOnThisMachineOwn();
}

void HttpTransfer::AskForHeadOnly() {
    mHeadOnly = true;
    mRequestDigest = Digest(url, Digest("HEAD "));
    curl_easy_setopt(Handle(), CURLOPT_NOBODY, 1L);
}

void HttpTransfer::SetPostBody(std::string bytes) {
    mIsPost = true;
    // A kept connection may close just as the post goes out, and then it could not be sent again: see `OnRequest`.
    if (!IsReplayable()) curl_easy_setopt(Handle(), CURLOPT_FRESH_CONNECT, 1L);
    mPostBody = std::move(bytes);
    mRequestDigest = Digest(mPostBody, Digest(url + "\n", Digest("POST ")));
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(mPostBody.size()));
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDS, mPostBody.data());
}

void HttpTransfer::SaveTo(std::filesystem::path file) {
    static std::atomic<int> serial = 0;
    mFile = std::move(file);
    // Its own to this process too, so that no other transfer, in this process or another, writes the same file.
    mPartialFile = fmt::format("{}.{}-{}{}", mFile.string(), ::getpid(), ++serial, HttpRequest::kPartialEnding);
    // For its user alone from its first byte, and held by no program that the game starts meanwhile; but in a folder
    // that is there already, as the file itself would be.
    std::error_code error;
    const std::filesystem::path folder = mFile.parent_path();
    if (folder.empty() || std::filesystem::is_directory(folder, error))
        mPartial.descriptor = Files::OpenPrivateFile(mPartialFile, O_WRONLY | O_TRUNC);
    mPartial.good = mPartial.descriptor >= 0;
}

void HttpTransfer::Finish(CURLcode result) {
    done = true;
    mRealTime.reset();
    if (const auto deadline = mLimit.Deadline(); result == CURLE_OPERATION_TIMEDOUT && mRefusal == Refusal::None &&
                                                 deadline && Clock::now() - mStart >= *deadline)
        mRefusal = Refusal::TooSlow;
    if (mRefusedPeer && result != CURLE_OK) {
        // As a refused connect fails, so that what follows one follows this.
        networkError = curl_easy_strerror(CURLE_COULDNT_CONNECT);
    } else if (mLostConnection && result == CURLE_ABORTED_BY_CALLBACK) {
        networkError = "The connection closed before the reply";
    } else if (mRefusal != Refusal::None) {
        networkError = RefusalText();
        // What came of a refused reply is of no use, and may be large.
        std::string().swap(body);
        // The callers' own lines name the address alone.
        EngineLog::Warning(fmt::format("{} : {}", networkError, url));
    } else if (result == CURLE_ABORTED_BY_CALLBACK) {
        networkError = "Request aborted";
    } else if (result != CURLE_OK) {
        networkError = mErrorText[0] ? mErrorText : curl_easy_strerror(result);
    } else if (!mHeadEnded) {
        // libcurl takes a head that the connection cut short for a whole reply without a body.
        networkError = "The connection closed before the reply's head was whole";
    }
    if (!mFile.empty()) SettleFile();
}

void HttpTransfer::SettleFile() {
    mPartial.good = mPartial.Close() && mPartial.good;
    std::error_code failure;
    if (Error().empty()) {
        if (mPartial.good) std::filesystem::rename(mPartialFile, mFile, failure);
        if (!mPartial.good || failure) networkError = "Cannot write " + mFile.string();
    }
    std::filesystem::remove(mPartialFile, failure);
}

int HttpTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

bool HttpTransfer::IsHttpError() const {
    return done && networkError.empty() && Status() >= kFirstErrorStatus;
}

std::string HttpTransfer::Error() const {
    return IsHttpError() ? fmt::format("HTTP status {}", Status()) : networkError;
}

float HttpTransfer::Progress() const {
    if (done && networkError.empty()) return 1;
    curl_off_t length = -1;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    const auto received = static_cast<double>(downloaded);
    const double whole = length > 0 ? static_cast<double>(length) : received + kTypicalBodyBytes;
    return static_cast<float>(std::min(received / whole, 1.0));
}

size_t HttpTransfer::OnHeader(char* bytes, size_t, size_t length, HttpTransfer* self) noexcept {
    return self->Guarded([&] { return self->TakeHeader({bytes, length}); }) ? length : 0;
}

size_t HttpTransfer::OnBody(char* bytes, size_t, size_t length, HttpTransfer* self) noexcept {
    return self->Guarded([&] { return self->TakeBody({bytes, length}); }) ? length : 0;
}

int HttpTransfer::OnProgress(HttpTransfer* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) noexcept {
    self->mUploaded = uploaded;
    const Refusal late = self->Pace();
    return late == Refusal::None ? 0 : (self->Refuse(late), 1);
}

template <class Work>
bool HttpTransfer::Guarded(const Work& work) noexcept {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return Refuse(Refusal::OutOfMemory);
    } catch (...) {
        return Refuse(Refusal::Failed);
    }
}

bool HttpTransfer::TakeHeader(std::string_view line) {
    mHeadBytes += static_cast<int64_t>(line.size());
    if (mHeadBytes > kMostHeadBytes) return Refuse(Refusal::HeadTooLarge);
    if (const Refusal late = Pace(); late != Refusal::None) return Refuse(late);
    mHeadDigest = Digest(line, line.starts_with("HTTP/") ? kDigestStart : mHeadDigest);
    if (line.starts_with("HTTP/")) {
        responseHeaders.clear();  // They were a redirect's.
        mBodyDigest = kDigestStart;
        mLatestHeadStart = mHeadBytes - static_cast<int64_t>(line.size());
        mStatus = StatusOf(line);
        mDeclaredLength.reset();
        mHasLocation = mHeadEnded = mIsCoded = false;
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        auto& [name, value] = responseHeaders.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        if (EqualsIgnoreCase(name, "Content-Length")) mDeclaredLength = LengthOf(value);
        if (EqualsIgnoreCase(name, "Location")) mHasLocation = true;
        if (EqualsIgnoreCase(name, "Transfer-Encoding")) mIsCoded = true;
    } else if (Trim(line).empty()) {
        mHeadEnded = true;
        // The head is whole. Neither a redirect that is followed nor an interim reply brings the body.
        const bool isInterim = mStatus < 200;
        const bool isRedirect = mStatus >= 300 && mStatus < 400 && mHasLocation;
        if (mHeadOnly || isInterim || isRedirect) return true;
        if (mDeclaredLength.value_or(0) > mLimit.bytes) return Refuse(Refusal::TooLarge);
        mBodyLength = mDeclaredLength;
    }
    return true;
}

bool HttpTransfer::TakeBody(std::string_view bytes) {
    if (const Refusal late = Pace(); late != Refusal::None) return Refuse(late);
    const auto length = static_cast<int64_t>(bytes.size());
    if (downloaded + length > mLimit.bytes) return Refuse(Refusal::TooLarge);
    downloaded += length;
    mBodyDigest = Digest(bytes, mBodyDigest);
    if (!mFile.empty()) return mPartial.Write(bytes);
    body.append(bytes);
    return true;
}

HttpTransfer::PartialFile::~PartialFile() {
    Close();
}

bool HttpTransfer::PartialFile::Write(std::string_view bytes) {
    while (good && !bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) good = false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return good;
}

bool HttpTransfer::PartialFile::Close() {
    return descriptor < 0 || ::close(std::exchange(descriptor, -1)) == 0;
}

bool HttpTransfer::Refuse(Refusal refusal) {
    if (mRefusal == Refusal::None) mRefusal = refusal;
    return false;
}

HttpTransfer::Refusal HttpTransfer::Pace() {
    const Clock::time_point now = Clock::now();
    if (const auto deadline = mLimit.Deadline(mBodyLength); deadline && now - mStart > *deadline)
        return Refusal::TooSlow;
    const auto window = std::chrono::duration_cast<std::chrono::milliseconds>(now - mWindowStart);
    if (window < mLimit.stallWindow) return Refusal::None;
    // libcurl calls back at least once a second, so a window is hardly longer than it should be.
    const int64_t moved = mHeadBytes + downloaded + mUploaded;
    if ((moved - mMovedBeforeWindow) * 1000 < mLimit.stallRate * window.count()) return Refusal::Stalled;
    mWindowStart = now;
    mMovedBeforeWindow = moved;
    return Refusal::None;
}

std::string HttpTransfer::RefusalText() const {
    switch (mRefusal) {
        case Refusal::TooLarge: return fmt::format("The reply is larger than {} bytes", mLimit.bytes);
        case Refusal::TooSlow:
            return fmt::format("The reply did not come whole within {} seconds",
                               std::chrono::ceil<std::chrono::seconds>(*mLimit.Deadline(mBodyLength)).count());
        case Refusal::Stalled:
            return fmt::format("The exchange moved less than {} bytes a second for {} seconds", mLimit.stallRate,
                               std::chrono::ceil<std::chrono::seconds>(mLimit.stallWindow).count());
        case Refusal::HeadTooLarge: return fmt::format("The reply's head is larger than {} bytes", kMostHeadBytes);
        case Refusal::OutOfMemory: return "There is no memory for the reply";
        case Refusal::Failed:
        case Refusal::None: break;
    }
    return "The reply could not be read";
}

/// A connection is kept for the next request to its host where the host allows it, so that one whose peer has passed
/// is not looked up again, but not once it has been idle for some seconds (see `HttpTransferGroup`). A proxy is never
/// asked to reach this machine, which it cannot.
void HttpTransfer::KeepConnectionsOnThisMachineOwn() {
    CURL* handle = Handle();
    curl_easy_setopt(handle, CURLOPT_MAXAGE_CONN, kMostIdleSeconds);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, NoProxyList().c_str());
    curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, &OnOpen);
    curl_easy_setopt(handle, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, &CloseSocket);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, nullptr);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTFUNCTION, &OnSocket);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTDATA, this);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &OnRequest);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, this);
}

namespace {

/// The names that the hosts file gives to an address of this machine, and the machine's own name, which the resolver
/// gives as one of its addresses too.
std::string NamesOfThisMachine() {
    std::string names;
    std::array<char, 256> own{};
    if (gethostname(own.data(), own.size() - 1) == 0 && own[0] != 0) names += fmt::format(",{}", own.data());
    std::istringstream hosts(Files::Read("/etc/hosts").value_or(""));
    for (std::string line; std::getline(hosts, line);) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string address;
        if (!(fields >> address) || !IsAddressOfThisMachine(address)) continue;
        for (std::string name; fields >> name;) names += "," + name;
    }
    return names;
}

/// Where an address leads when its host is a number of this machine: the host as libcurl compares it with the list,
/// and the port. libcurl compares an IPv6 host as text, so a form of this machine that no entry of the list spells,
/// such as "::ffff:127.0.0.2", is named as it stands. An empty host for any other address.
std::pair<std::string, int> PlaceOnThisMachine(const char* url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    char* port = nullptr;
    if (!url || curl_url_set(parsed.get(), CURLUPART_URL, url, 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
    std::string text = host;
    curl_free(host);
    if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
    if (!IsAddressOfThisMachine(text)) return {};
    int number = 0;
    if (curl_url_get(parsed.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        number = std::atoi(port);
        curl_free(port);
    }
    return {text, number};
}

}  // namespace

/// This machine's names and addresses in every form that libcurl compares, and the user's own list after them. The
/// addresses are those read at the start; the request's own host is looked at again when they do not hold it, so that
/// an address that an interface gains later is no proxy's either (and a redirect to it is refused by
/// `WouldGoThroughAProxy`).
std::string HttpTransfer::NoProxyList() const {
    static const std::string kNames = NamesOfThisMachine();
    std::string list = "localhost,.localhost,127.0.0.0/8,0.0.0.0,::1,::,::ffff:127.0.0.0/104,::ffff:0.0.0.0";
    for (const std::string& address : AddressesOfThisMachine()) list += "," + address;
    list += kNames;
    if (const std::string host = PlaceOnThisMachine(url.c_str()).first; !host.empty()) list += "," + host;
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* more = std::getenv(variable);
        if (more && std::string_view(more) == "*") return more;
        if (more && *more) return list + "," + more;
    }
    return list;
}

curl_socket_t HttpTransfer::OnOpen(HttpTransfer* self, curlsocktype, curl_sockaddr* address) {
    const curl_socket_t made = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (made != CURL_SOCKET_BAD) {
        {
            OpenSockets& opened = Opened();
            const std::scoped_lock changing(opened.changing);
            opened.sockets.push_back(made);
        }
        self->mOpened = true;
        // libcurl holds room for the whole address behind `addr`, which is declared as an IPv4 one.
        self->mOpening = {made, {}, std::min<socklen_t>(address->addrlen, sizeof(sockaddr_storage))};
        std::memcpy(&self->mOpening.address, &address->addr, self->mOpening.size);
        self->TakeScope();
    }
    return made;
}

/// libcurl gives an address for one link alone its URL's scope only once the socket is open, so the address kept
/// here takes it from the URL, or the connection made with it would go to no interface.
void HttpTransfer::TakeScope() {
    if (mOpening.address.ss_family != AF_INET6) return;
    auto& ipv6 = reinterpret_cast<sockaddr_in6&>(mOpening.address);
    if (ipv6.sin6_scope_id != 0 || !IN6_IS_ADDR_LINKLOCAL(&ipv6.sin6_addr)) return;
    const char* current = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &current);
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* zone = nullptr;
    if (!current || curl_url_set(parsed.get(), CURLUPART_URL, current, 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_ZONEID, &zone, 0) != CURLUE_OK) {
        return;
    }
    ipv6.sin6_scope_id = InterfaceOfScope(zone);
    curl_free(zone);
}

/// libcurl speaks on a connection as soon as it is made: a TLS greeting, or a proxy's CONNECT or SOCKS greeting. So a
/// connection to this machine is made here, and its peer looked up before libcurl has it; a listener of another user
/// is looked up even before that, so that it does not see a connection at all.
int HttpTransfer::OnSocket(HttpTransfer* self, curl_socket_t socket, curlsocktype purpose) {
    if (purpose != CURLSOCKTYPE_IPCXN || socket != self->mOpening.socket) return CURL_SOCKOPT_OK;
    const auto [address, port] = NumericEndpoint(self->mOpening.address);
    if (self->WouldGoThroughAProxy(address, port)) return CURL_SOCKOPT_ERROR;
    if (!IsAddressOfThisMachine(address)) return CURL_SOCKOPT_OK;
    std::optional<std::string> refusal = RefusalOfListener(address, port);
    if (!refusal) {
        if (!ConnectWithin(socket, self->mOpening.address, self->mOpening.size, kOwnMachineConnectLimit)) {
            self->mRefusedPeer = true;
            return CURL_SOCKOPT_ERROR;
        }
        refusal = RefusalOfConnection(socket);
    }
    if (refusal) {
        EngineLog::Error(*refusal);
        self->mRefusedPeer = true;
        return CURL_SOCKOPT_ERROR;
    }
    return CURL_SOCKOPT_ALREADY_CONNECTED;
}

/// The list keeps the proxy from a request to this machine; but a redirect may name a form of it that the list does not
/// spell, and the request, or a tunnel for it, would then go to a proxy, which may hand it to any listener of this
/// machine. So what is about to go anywhere but the port of the number of this machine that the request names is
/// refused: a connection before it is made, and a request on a kept one.
bool HttpTransfer::WouldGoThroughAProxy(const std::string& peer, int peerPort) {
    char* reached = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &reached);
    const auto [host, port] = PlaceOnThisMachine(reached);
    if (host.empty() || (port == peerPort && IsAddressOfThisMachine(peer))) return false;
    EngineLog::Error(
        fmt::format("Nothing is sent to {}: it is on this machine, and would go through a proxy", reached));
    mRefusedPeer = true;
    return true;
}

/// Before each request is sent, on a new connection or a kept one. A host may close a kept connection at any time, also
/// just as a request goes out on it; libcurl then sends the request again, when not a byte of its reply has come. That
/// is done only for what may go out twice: a GET or a HEAD, or a post with its idempotency key, which the host answers
/// from what it did the first time. It goes out on a new connection, after any other kept one that proves closed too,
/// and never again once it has gone out on a new one. Any other post is sent on a new connection from the start
/// (`SetPostBody`), so that it does not meet a closed one; should it still, the caller decides, not libcurl.
int HttpTransfer::OnRequest(HttpTransfer* self, char* peer, char*, int peerPort, int localPort) {
    if (self->WouldGoThroughAProxy(peer ? peer : "", peerPort)) return CURL_PREREQFUNC_ABORT;
    // A redirect comes after a head; a request sent again, after none.
    const bool isResend = self->mRequests++ > 0 && self->mHeadBytes == self->mHeadBytesAtSend;
    self->mHeadBytesAtSend = self->mHeadBytes;
    const bool goesOnNew = self->mOpened;
    const bool wentOnNew = std::exchange(self->mSentOnNewConnection, std::exchange(self->mOpened, false));
    // Over https a kept connection may be shared by several requests at once (HTTP/2), and bytes are due on it.
    char* scheme = nullptr;
    curl_easy_getinfo(self->Handle(), CURLINFO_SCHEME, &scheme);
    self->mLedger.reset();
    self->mPeer = peer ? peer : "";
    self->mEnds = {.local = localPort, .peer = peerPort};
    if (scheme && EqualsIgnoreCase(scheme, "http")) {
        const Ends ends = {.local = localPort, .peer = peerPort};
        const curl_socket_t socket = SocketOf(ends);
        if (socket != CURL_SOCKET_BAD && !goesOnNew) DropIfNotIdle(socket);
        if (const auto received = socket == CURL_SOCKET_BAD ? std::nullopt : ReceivedBytes(socket))
            self->mLedger = Ledger{.ends = ends, .receivedAtSend = *received};
    }
    if (!isResend) return CURL_PREREQFUNC_OK;
    self->mLostConnection = wentOnNew || !self->IsReplayable();
    if (self->mLostConnection) return CURL_PREREQFUNC_ABORT;
    // libcurl reads it at each connect: should this connection prove closed too, the next is new.
    curl_easy_setopt(self->Handle(), CURLOPT_FRESH_CONNECT, 1L);
    return CURL_PREREQFUNC_OK;
}

bool HttpTransfer::MayBeAnotherReply(CURLcode result) {
    bool isDoubtful = false;
    if (result != CURLE_OK) {
        // A reply past the request's bound, which may be the length that its host gave for it, as a bundle's size
        // query does, may be the copy of a larger one. libcurl does not keep the connection of a reply cut short.
        isDoubtful = mRefusal == Refusal::TooLarge && WentOnKeptConnection() && MayGoOnceMore();
        if (isDoubtful) {
            ShutConnection();
            EngineLog::Warning(
                fmt::format("{} on a kept connection, and it is asked for once more : {}", RefusalText(), url));
        }
        mLedger.reset();
        return isDoubtful;
    }
    // What brought more than its reply goes once more unchecked where it may: the check is for the reply that stays.
    isDoubtful = BroughtMoreThanItsReply() && MayGoOnceMore();
    const bool repeats = RepeatsTheReplyBeforeIt();
    if (!isDoubtful && FailsItsCheck() && WentOnKeptConnection()) {
        // The request's own reply may still be coming on it. Over https it is not known here.
        mLeftAConnection = !mLedger;
        ShutConnection();
        EngineLog::Warning(
            fmt::format("The reply is not the one asked for, and the connection is not used again : {}", url));
        isDoubtful = true;
    } else if (!isDoubtful && repeats) {
        // Its own reply is left behind on the connection, or on its way, for no request to read.
        mLeftAConnection = !mLedger;
        ShutConnection();
        EngineLog::Warning(fmt::format(
            "The reply is the same as the one before it on its connection, and the connection is not used again : {}",
            url));
        isDoubtful = MayGoOnceMore();
    }
    mLedger.reset();
    return isDoubtful;
}

bool HttpTransfer::BroughtMoreThanItsReply() {
    // libcurl hands on a coded body without its coding, and skips the body of a redirect that it follows.
    if (!mLedger || mIsCoded || !mHeadEnded || mLatestHeadStart != mHeadBytesAtSend) return false;
    const auto received = ReceivedBytes(mLedger->ends);
    const auto reply = static_cast<uint64_t>(mHeadBytes - mHeadBytesAtSend + downloaded);
    if (!received || *received - mLedger->receivedAtSend <= reply) return false;
    ShutConnection();
    EngineLog::Warning(fmt::format("More came than its reply, and the connection is not used again : {}", url));
    return true;
}

bool HttpTransfer::RepeatsTheReplyBeforeIt() {
    if (!mHeadEnded || mRefusal != Refusal::None || mPeer.empty()) return false;
    const LastReply reply = {.peer = mPeer,
                             .ends = mEnds,
                             .request = mRequestDigest,
                             .address = mAddressDigest,
                             .head = mHeadDigest,
                             .body = mBodyDigest,
                             .headOnly = mHeadOnly};
    std::optional<LastReply> before;
    {
        LastReplies& replied = Replied();
        const std::scoped_lock changing(replied.changing);
        const auto same = std::ranges::find_if(
            replied.replies, [&](const LastReply& last) { return last.peer == mPeer && last.ends == mEnds; });
        if (same != replied.replies.end()) {
            before = *same;
            replied.replies.erase(same);
        }
        if (replied.replies.size() == kLastRepliesKept) replied.replies.pop_front();
        replied.replies.push_back(reply);
    }
    // A reply to the same request may well be the same; one that came on a new connection had nothing before it.
    if (!before || !WentOnKeptConnection() || before->request == reply.request || before->head != reply.head)
        return false;
    // A size query and the download of its address share a head, as they should.
    if (before->headOnly || reply.headOnly) return before->address != reply.address;
    return before->body == reply.body;
}

bool HttpTransfer::FailsItsCheck() {
    mFailedCheck = false;
    if (!mCheck || mRefusal != Refusal::None || !mHeadEnded || mStatus >= kFirstErrorStatus ||
        (!mFile.empty() && !mPartial.good))
        return false;
    try {
        mFailedCheck = !mCheck(HttpAnswer{.body = body, .file = mPartialFile});
    } catch (...) {
        EngineLog::CurrentException("HttpCheck");
        mFailedCheck = true;
    }
    return mFailedCheck;
}

void HttpTransfer::ShutConnection() {
    if (const curl_socket_t socket = mLedger ? SocketOf(mLedger->ends) : CURL_SOCKET_BAD; socket != CURL_SOCKET_BAD)
        shutdown(socket, SHUT_RDWR);
}

bool HttpTransfer::GoOnceMoreOnANewConnection() {
    if (!MayGoOnceMore()) return false;
    mWentAgain = true;
    mFailedCheck = false;
    mRefusal = Refusal::None;
    body.clear();
    responseHeaders.clear();
    downloaded = 0;
    mStatus = 0;
    mDeclaredLength.reset();
    mBodyLength.reset();
    mHasLocation = mHeadEnded = mIsCoded = false;
    mHeadDigest = mBodyDigest = kDigestStart;
    // Its deadline and the stall check's window begin again with it, as what it moves is counted from nothing again.
    mStart = mWindowStart = Clock::now();
    mMovedBeforeWindow = mHeadBytes;
    if (mPartial.descriptor >= 0 &&
        (ftruncate(mPartial.descriptor, 0) != 0 || lseek(mPartial.descriptor, 0, SEEK_SET) != 0))
        mPartial.good = false;
    curl_easy_setopt(Handle(), CURLOPT_FRESH_CONNECT, 1L);
    return true;
}

void HttpTransfer::TakeNoKeptConnection() {
    curl_easy_setopt(Handle(), CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(Handle(), CURLOPT_FORBID_REUSE, 1L);
}

HttpTransferGroup::HttpTransferGroup() {
    StartCurlOnce();
    NewSet();
}

void HttpTransferGroup::NewSet() {
    mHandle.reset(curl_multi_init());
    // The pair of sockets by which libcurl wakes a waiting set is not close-on-exec, and libcurl has no hook for it.
    Files::MakeAllCloseOnExec();
}

void HttpTransferGroup::Start(HttpTransfer& transfer) {
    if (mCloseWhenIdle) transfer.TakeNoKeptConnection();
    ++mRunning;
    if (curl_multi_add_handle(mHandle.get(), transfer.Handle()) != CURLM_OK) End(transfer, CURLE_FAILED_INIT);
}

void HttpTransferGroup::Abort(HttpTransfer& transfer) {
    if (!transfer.done) End(transfer, CURLE_ABORTED_BY_CALLBACK);
}

void HttpTransferGroup::CloseKeptConnections() {
    mCloseWhenIdle = true;
    if (mRunning == 0) CloseIdleConnections();
}

void HttpTransferGroup::CloseIdleConnections() {
    // Closing the set closes every connection that it keeps.
    NewSet();
    mKeepsConnections = mCloseWhenIdle = false;
}

bool HttpTransferGroup::Pump(std::chrono::milliseconds patience) {
    if (mRunning == 0) {
        // libcurl would close a connection that has been idle too long only when a later transfer looks for one.
        if (mKeepsConnections && Clock::now() - mLastEnd >= std::chrono::seconds(kMostIdleSeconds))
            CloseIdleConnections();
        return false;
    }
    const auto deadline = Clock::now() + patience;
    while (!Advance()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        curl_multi_poll(mHandle.get(), nullptr, 0, static_cast<int>(left), nullptr);
    }
    return true;
}

/// Does what can be done without waiting, and tells whether a transfer ended.
bool HttpTransferGroup::Advance() {
    const int runningBefore = mRunning;
    int ignored = 0;
    curl_multi_perform(mHandle.get(), &ignored);
    while (const CURLMsg* message = curl_multi_info_read(mHandle.get(), &ignored)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        End(*reinterpret_cast<HttpTransfer*>(transfer), message->data.result);
    }
    return mRunning < runningBefore;
}

void HttpTransferGroup::End(HttpTransfer& transfer, CURLcode result) {
    // Asked before the transfer leaves the set, which keeps its connection.
    const bool isSuspect = transfer.MayBeAnotherReply(result);
    curl_multi_remove_handle(mHandle.get(), transfer.Handle());
    // One that could not be shut, such as one of https, goes with the others once the running transfers have ended.
    if (transfer.LeftAConnectionToClose()) CloseKeptConnections();
    if (isSuspect && transfer.GoOnceMoreOnANewConnection() &&
        curl_multi_add_handle(mHandle.get(), transfer.Handle()) == CURLM_OK) {
        return;
    }
    --mRunning;
    mLastEnd = Clock::now();
    mKeepsConnections = true;
    transfer.Finish(result);
    if (mRunning == 0 && mCloseWhenIdle) CloseIdleConnections();
}
