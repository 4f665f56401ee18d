// A web host on loopback that answers every request with the same bytes, as a broken or hostile one would.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

/// One link at a time. It stops with its owner, and after two minutes in any case.
class HostileHost {
public:
    struct Reply {
        /// The status line and the headers, and the blank line that ends them unless the head is never to end.
        std::string head;
        std::string body;
        /// The body again and again, until the link drops.
        bool endless = false;
        /// Spread over each second; 0 for as fast as the link takes them.
        int bytesPerSecond = 0;
    };

    explicit HostileHost(Reply reply);
    ~HostileHost();
    HostileHost(const HostileHost&) = delete;
    HostileHost& operator=(const HostileHost&) = delete;

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const { return mUrl; }
    /// All that it has sent, on every link.
    int64_t SentBytes() const { return mSent; }

private:
    void Serve(const std::stop_token& stop);
    void Answer(int link, const std::stop_token& stop);
    bool Send(int link, std::string_view bytes, const std::stop_token& stop);

    const Reply mReply;
    int mListener = -1;
    std::string mUrl;
    std::atomic<int64_t> mSent = 0;
    std::jthread mThread;
};
