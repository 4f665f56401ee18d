// A host on loopback that answers from a script, as a host that sends wrong, late or doubled replies does.
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// A reply "ok", which the host sends once its script has ended.
inline constexpr std::string_view kScriptedOk = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

/// A whole reply 200 with that body, and those header lines, each ended by CRLF, before its length.
inline std::string ScriptedReply(std::string_view body, std::string_view head = "") {
    return "HTTP/1.1 200 OK\r\n" + std::string(head) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           std::string(body);
}

/// A host on loopback that keeps its links, and answers the requests of all of them in turn from one script: each step
/// waits for its pause, sends its bytes, then, after a pause (or once the next request has come on the link), what it
/// holds back, and then drops the link or waits for its next request.
class ScriptedHost {
public:
    struct Step {
        std::string bytes;
        bool drop = false;
        std::string late = {};
        /// The late bytes wait for the next request on the link, and go before its answer, in place of the pause.
        bool lateWithNext = false;
        /// Before its bytes, once its request is in: as after a late write of the step before it.
        std::chrono::milliseconds pause = {};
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

    /// Steps to take after those given so far, for a script that names the host's own address.
    void Then(const std::vector<Step>& steps) {
        const std::scoped_lock taking(mTaking);
        mSteps.insert(mSteps.end(), steps.begin(), steps.end());
    }

    std::string url;
    std::atomic<int> links = 0;
    std::atomic<int> requests = 0;
    /// The steps whose late bytes have been sent.
    std::atomic<int> lateSent = 0;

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
        std::string bytes, withNext;
        char piece[4096];
        const auto sendLate = [&](const std::string& late) {
            if (send(link, late.data(), late.size(), MSG_NOSIGNAL) < 0) return false;
            ++lateSent;
            return true;
        };
        while (!stop.stop_requested()) {
            if (const size_t end = bytes.find("\r\n\r\n"); end != std::string::npos) {
                bytes.erase(0, end + 4);  // The requests here bring no body.
                ++requests;
                if (!withNext.empty() && !sendLate(std::exchange(withNext, {}))) return;
                Step step;
                {
                    const std::scoped_lock taking(mTaking);
                    step = mNext < mSteps.size() ? mSteps[mNext++] : Step{std::string(kScriptedOk)};
                }
                std::this_thread::sleep_for(step.pause);
                if (send(link, step.bytes.data(), step.bytes.size(), MSG_NOSIGNAL) < 0) return;
                if (step.lateWithNext) {
                    withNext = step.late;
                } else if (!step.late.empty()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    if (!sendLate(step.late)) return;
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

    std::vector<Step> mSteps;
    size_t mNext = 0;
    std::mutex mTaking;
    int mListener = -1;
    std::jthread mThread;
};
