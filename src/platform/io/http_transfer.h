// The state of one libcurl transfer, behind `HttpRequest` and `FileDownloader`.
#pragma once

#include <curl/curl.h>
#include <sys/socket.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/pacing.h"
#include "platform/io/http_request.h"

class HttpTransfer {
public:
    /// A connection, by the ports of its two ends.
    struct Ends {
        int local = 0;
        int peer = 0;
        bool operator==(const Ends&) const = default;
    };

    HttpTransfer(std::string address, const HttpHeaders& requestHeaders, HttpLimit limit);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void AskForHeadOnly();
    void SetPostBody(std::string bytes);
    void SaveTo(std::filesystem::path file);

    /// Neither takes a connection that was kept nor keeps its own.
    void TakeNoKeptConnection();

    /// See `HttpCheck`.
    void CheckWith(HttpCheck check) { mCheck = std::move(check); }
    /// When libcurl is done with a transfer, before it leaves its set: whether the reply may be another request's, one
    /// that its host sent twice. Either more came on its connection than a whole reply, or the reply came on a kept
    /// connection and is the same as the one before it there, to another request, or fails the check, or is past the
    /// request's bound; such a connection is taken no more. Runs the check on a whole reply.
    bool MayBeAnotherReply(CURLcode result);
    /// Once, and only for a request that went out on a kept connection and may go out twice: makes it ready to go out
    /// again, on a new connection, and tells whether it is.
    bool GoOnceMoreOnANewConnection();
    /// A reply failed its check on a kept connection that could not be shut, and that may bring the rest of another.
    bool LeftAConnectionToClose() const { return mLeftAConnection; }

    /// Takes libcurl's verdict, and puts a downloaded file in its place.
    void Finish(CURLcode result);

    CURL* Handle() const { return mHandle.get(); }
    int Status() const;
    bool IsHttpError() const;
    bool IsTimedOut() const { return mRefusal == Refusal::TooSlow || mRefusal == Refusal::Stalled; }
    /// The latest request went out on a connection that an earlier one had used.
    bool WentOnKeptConnection() const { return mRequests > 0 && !mSentOnNewConnection; }
    bool FailedItsCheck() const { return mFailedCheck; }
    std::string Error() const;
    float Progress() const;

    const std::string url;
    bool done = false;
    std::string networkError;
    HttpHeaders responseHeaders;
    std::string body;
    int64_t downloaded = 0;

private:
    using Clock = std::chrono::steady_clock;
    /// Why the transfer itself ended the exchange.
    enum class Refusal { None, TooLarge, TooSlow, Stalled, HeadTooLarge, OutOfMemory, Failed };

    // libcurl's callbacks, which must not throw.
    static size_t OnHeader(char* bytes, size_t, size_t length, HttpTransfer* self) noexcept;
    static size_t OnBody(char* bytes, size_t, size_t length, HttpTransfer* self) noexcept;
    static int OnProgress(HttpTransfer* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept;
    /// Whether libcurl may go on. An exception refuses the reply.
    template <class Work>
    bool Guarded(const Work& work) noexcept;
    bool TakeHeader(std::string_view line);
    bool TakeBody(std::string_view bytes);
    bool Refuse(Refusal refusal);
    /// `TooSlow` past the deadline, `Stalled` after a window that moved too little, else `None`. Moves the window on.
    Refusal Pace();
    std::string RefusalText() const;
    /// A connection to a listener of another user of this machine is dropped before libcurl has it.
    void KeepConnectionsOnThisMachineOwn();
    std::string NoProxyList() const;
    /// Refuses, and says so, what would take a request to this machine, or a tunnel for it, to a proxy.
    bool WouldGoThroughAProxy(const std::string& peer, int peerPort);
    void TakeScope();
    static curl_socket_t OnOpen(HttpTransfer* self, curlsocktype, curl_sockaddr* address);
    static int OnSocket(HttpTransfer* self, curl_socket_t socket, curlsocktype purpose);
    static int OnRequest(HttpTransfer* self, char*, char*, int, int);
    /// Over plain HTTP/1.1, on a connection that libcurl keeps: whether more came on it since the request went out
    /// than that reply, which may then have been one that nobody asked for, sent again. Such a connection is shut, so
    /// that no request takes it again.
    bool BroughtMoreThanItsReply();
    /// The reply is whole, of a status below 400, and refused by the check.
    bool FailsItsCheck();
    /// On a kept connection, the reply is the one that came before it there to another request, head and body: its
    /// copy, which a host wrote twice, the second time once this request was in. Remembers the reply for the next.
    bool RepeatsTheReplyBeforeIt();
    /// Shuts the connection of the latest request over plain http, so that no request takes it again.
    void ShutConnection();
    bool MayGoOnceMore() const { return !mSentOnNewConnection && IsReplayable() && !mWentAgain; }
    void SettleFile();

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mRequestHeaders{nullptr, curl_slist_free_all};
    std::string mPostBody;
    char mErrorText[CURL_ERROR_SIZE] = {};
    bool mRefusedPeer = false;
    /// The socket that libcurl opened last, and where it is to connect.
    struct Opening {
        curl_socket_t socket = CURL_SOCKET_BAD;
        sockaddr_storage address{};
        socklen_t size = 0;
    } mOpening;
    int mRequests = 0;
    /// Of all the heads, when the latest request was sent.
    int64_t mHeadBytesAtSend = 0;
    /// A connection has been opened since the latest request was sent; the latest went out on one that was.
    bool mOpened = false;
    bool mSentOnNewConnection = false;
    bool mWentAgain = false;
    HttpCheck mCheck;
    bool mFailedCheck = false;
    bool mLeftAConnection = false;
    /// The connection that the latest request went out on, and what its kernel had received before.
    struct Ledger {
        Ends ends;
        uint64_t receivedAtSend = 0;
    };
    std::optional<Ledger> mLedger;
    /// The connection that the latest request went out on, over either scheme: its peer's address and the two ports.
    std::string mPeer;
    Ends mEnds;
    /// Digests of this request (its method, address and body), of its address alone, and of its latest reply's head
    /// and body as they come.
    uint64_t mRequestDigest = 0;
    uint64_t mAddressDigest = 0;
    uint64_t mHeadDigest = 0;
    uint64_t mBodyDigest = 0;
    bool mLostConnection = false;
    bool mIsPost = false;
    bool mHasIdempotencyKey = false;
    /// May go out twice without being carried out twice.
    bool IsReplayable() const { return !mIsPost || mHasIdempotencyKey; }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mHandle{nullptr, curl_easy_cleanup};
    std::filesystem::path mFile;
    std::filesystem::path mPartialFile;
    /// Where a download is written as it comes.
    struct PartialFile {
        int descriptor = -1;
        bool good = false;

        PartialFile() = default;
        PartialFile(const PartialFile&) = delete;
        PartialFile& operator=(const PartialFile&) = delete;
        ~PartialFile();
        bool Write(std::string_view bytes);
        bool Close();
    } mPartial;
    std::optional<Pacing::Hold> mRealTime{std::in_place};

    const HttpLimit mLimit;
    /// Of the exchange, or of its second attempt on a new connection.
    Clock::time_point mStart = Clock::now();
    /// Where the current window of the stall check began, and what had moved by then.
    Clock::time_point mWindowStart = mStart;
    int64_t mMovedBeforeWindow = 0;
    int64_t mUploaded = 0;
    bool mHeadOnly = false;
    Refusal mRefusal = Refusal::None;
    int64_t mHeadBytes = 0;
    // Of the latest reply's head: a redirect's comes before that of the reply that it leads to.
    int mStatus = 0;
    std::optional<int64_t> mDeclaredLength;
    bool mHasLocation = false;
    /// It has a transfer coding, such as chunks.
    bool mIsCoded = false;
    /// Of all the heads, where the latest began.
    int64_t mLatestHeadStart = 0;
    /// Its blank line has come: a connection that closes before it brings no reply, whatever libcurl makes of it.
    bool mHeadEnded = false;
    /// Declared by the head of the reply that brings the body, once it is whole.
    std::optional<int64_t> mBodyLength;
};

/// A set of transfers that one thread moves on together.
class HttpTransferGroup {
public:
    HttpTransferGroup();

    void Start(HttpTransfer& transfer);
    /// Ends a transfer that is still running.
    void Abort(HttpTransfer& transfer);
    /// Works until a transfer ends or the patience does, and tells whether one ended. Closes the kept connections once
    /// none has run for as long as a connection is kept idle.
    bool Pump(std::chrono::milliseconds patience);
    /// See `HttpRequest::CloseKeptConnections`.
    void CloseKeptConnections();

private:
    using Clock = std::chrono::steady_clock;

    void End(HttpTransfer& transfer, CURLcode result);
    bool Advance();
    void CloseIdleConnections();
    /// A new set of transfers, which keeps no connection yet.
    void NewSet();

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mHandle{nullptr, curl_multi_cleanup};
    int mRunning = 0;
    Clock::time_point mLastEnd;
    /// A transfer has ended since the connections were last closed, and may have left its own.
    bool mKeepsConnections = false;
    /// Until the running transfers have ended and their connections are closed, no other takes or keeps one.
    bool mCloseWhenIdle = false;
};
