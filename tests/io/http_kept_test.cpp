// What a request does with a kept connection that its host answers wrongly, late or not at all.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/http_request.h"

using namespace std::chrono_literals;

namespace {

constexpr std::string_view kOk = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

/// A host on loopback that keeps its links, and answers the requests of all of them in turn from one script: each step
/// sends its bytes, then, after a pause, what it holds back, and then drops the link or waits for its next request.
class ScriptedHost {
public:
    struct Step {
        std::string bytes;
        bool drop = false;
        std::string late = {};
    };

    explicit ScriptedHost(std::vector<Step> steps) : mSteps(std::move(steps)) {
        mListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        auto* plain = reinterpret_cast<sockaddr*>(&address);
        if (mListener < 0 || bind(mListener, plain, size) || listen(mListener, 4) ||
            getsockname(mListener, plain, &size))
            throw std::runtime_error("cannot listen");
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        mThread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }
    ~ScriptedHost() {
        mThread.request_stop();
        mThread.join();
        close(mListener);
    }

    std::string url;
    std::atomic<int> links = 0;
    std::atomic<int> requests = 0;

private:
    static bool Readable(int socket) {
        pollfd watched{socket, POLLIN, 0};
        return poll(&watched, 1, 20) > 0;
    }

    void Serve(const std::stop_token& stop) {
        std::vector<std::jthread> answering;
        while (!stop.stop_requested()) {
            if (!Readable(mListener)) continue;
            const int link = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (link < 0) continue;
            ++links;
            answering.emplace_back([this, link](const std::stop_token& linkStop) {
                Answer(link, linkStop);
                close(link);
            });
        }
    }

    void Answer(int link, const std::stop_token& stop) {
        std::string bytes;
        char piece[4096];
        while (!stop.stop_requested()) {
            if (const size_t end = bytes.find("\r\n\r\n"); end != std::string::npos) {
                bytes.erase(0, end + 4);  // The requests here bring no body.
                ++requests;
                Step step;
                {
                    const std::scoped_lock taking(mTaking);
                    step = mNext < mSteps.size() ? mSteps[mNext++] : Step{std::string(kOk)};
                }
                if (send(link, step.bytes.data(), step.bytes.size(), MSG_NOSIGNAL) < 0) return;
                if (!step.late.empty()) {
                    std::this_thread::sleep_for(300ms);
                    if (send(link, step.late.data(), step.late.size(), MSG_NOSIGNAL) < 0) return;
                }
                if (step.drop) return;
                continue;
            }
            if (!Readable(link)) continue;
            const ssize_t read = recv(link, piece, sizeof piece, 0);
            if (read <= 0) return;
            bytes.append(piece, static_cast<size_t>(read));
        }
    }

    const std::vector<Step> mSteps;
    size_t mNext = 0;
    std::mutex mTaking;
    int mListener = -1;
    std::jthread mThread;
};

HttpRequest Finished(HttpRequest request) {
    while (!request.IsDone()) HttpRequest::Pump(50ms);
    return request;
}

}  // namespace

TEST(HttpKept, AReplyThatCameInPartBeforeTheLinkDroppedIsNeverAskedForAgain) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n";
    struct Case {
        const char* what;
        std::string reply;
    } cases[] = {
        {"an interim reply alone", "HTTP/1.1 100 Continue\r\n\r\n"},
        {"a head alone", head},
        {"a head and part of its body", head + "o"},
        {"part of a head", "HTTP/1.1 200 OK\r\nContent-"},
    };
    for (const Case& test : cases) {
        // The first request is answered and its link kept; the second meets the reply in part, and the link drops.
        ScriptedHost host({{std::string(kOk)}, {test.reply, true}});
        ASSERT_EQ(Finished(HttpRequest::Get(host.url + "/a")).Error(), "") << test.what;
        const HttpRequest second = Finished(HttpRequest::Get(host.url + "/b"));
        EXPECT_TRUE(second.IsNetworkError()) << test.what;
        EXPECT_EQ(host.requests, 2) << test.what;
        EXPECT_EQ(host.links, 1) << test.what;
    }
}

TEST(HttpKept, TheRestOfAReplyGivenUpOnIsNeverTheNextRequestsReply) {
    // The first reply is cut short by its caller; the host then sends the rest of it, and a reply of its own making.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n";
    ScriptedHost host({{head + "AB", false, "CD" + head + "LATE"}});
    {
        HttpRequest first = HttpRequest::Get(host.url + "/a");
        while (first.DownloadedBytes() < 2) HttpRequest::Pump(50ms);
        first.Abort();
    }
    std::this_thread::sleep_for(500ms);
    const HttpRequest next = Finished(HttpRequest::Get(host.url + "/b"));
    EXPECT_EQ(next.Error(), "");
    EXPECT_EQ(next.Body(), "ok");
    EXPECT_EQ(host.links, 2);

    // A reply that ends where its length says, followed by bytes that no request asked for: the link is not taken
    // again.
    ScriptedHost eager({{std::string(kOk), false, std::string(kOk.substr(0, kOk.size() - 2)) + "no"}});
    EXPECT_EQ(Finished(HttpRequest::Get(eager.url + "/a")).Body(), "ok");
    std::this_thread::sleep_for(500ms);
    const HttpRequest after = Finished(HttpRequest::Get(eager.url + "/b"));
    EXPECT_EQ(after.Body(), "ok");
    EXPECT_EQ(eager.links, 2);
}

TEST(HttpKept, AReplySentTwiceIsNeverTheNextRequestsReply) {
    // The host sends the first reply again a moment later, once the next request has gone out on the kept link, as a
    // host does that sends one reply twice. What came then is not that request's reply: it goes out once more, on a
    // new link, and the kept one is not taken again.
    const std::string first = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc";
    const std::string own = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n";
    struct Case {
        const char* what;
        std::function<HttpRequest(const std::string&)> send;
        std::string reply;  ///< The host's own reply to it.
        std::string late;   ///< What the host sends after the first reply, once the next request is out.
    } cases[] = {
        {"a size query", [](const std::string& url) { return HttpRequest::Head(url); }, own, first},
        {"a get, whose own reply comes with the copy", [](const std::string& url) { return HttpRequest::Get(url); },
         own + "123456789", first + own + "123456789"},
    };
    for (const Case& test : cases) {
        ScriptedHost host({{first, false, test.late}, {test.reply}, {test.reply}});
        ASSERT_EQ(Finished(HttpRequest::Get(host.url + "/a")).Body(), "abc") << test.what;
        const HttpRequest next = Finished(test.send(host.url + "/b"));
        EXPECT_EQ(next.Error(), "") << test.what;
        EXPECT_EQ(next.ResponseHeader("Content-Length"), "9") << test.what;
        EXPECT_EQ(host.links, 2) << test.what;
        // The link that brought the copy is taken no more.
        EXPECT_EQ(Finished(HttpRequest::Get(host.url + "/c")).Body(), "ok") << test.what;
        EXPECT_EQ(host.links, 2) << test.what;
    }
}
