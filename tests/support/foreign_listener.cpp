/*
 * Forks a child that listens on a numeric address under another user id and reports what happens
 * to its links. Reports go through a pipe as records, written by Tell in the child and decoded by
 * Hear in the test, which keeps the port, the counts and the received bytes. The constructor waits
 * for the port record; later queries call Hear to catch up. A second pipe carries no data: when
 * the test's end of it closes, the child leaves.
 */
#include "tests/support/foreign_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

namespace {

// What the child tells: a kind, a length and that many bytes.
constexpr char kPort = 'P', kAccepted = 'A', kData = 'D', kClosed = 'C';
constexpr unsigned kLifetimeSeconds = 600;
// With the listener and the control pipe this makes 34 entries to poll.
constexpr int kMostConnections = 32;
constexpr int kQueue = 16;
constexpr auto kStartLimit = std::chrono::seconds(10);

// A record is one byte of kind, four of length in the machine's own order, then the body, so 3
// bytes of data take 8. A failed write ends the child, as nobody would hear it any more.
void Tell(int reports, char kind, const void* bytes = nullptr, uint32_t length = 0) {
    char head[1 + sizeof length];
    head[0] = kind;
    std::memcpy(head + 1, &length, sizeof length);
    if (write(reports, head, sizeof head) != sizeof head) _exit(1);
    if (length > 0 && write(reports, bytes, length) != static_cast<ssize_t>(length)) _exit(1);
}

// Port 0 tells that the listener could not be set up.
void TellPort(int reports, int port) {
    Tell(reports, kPort, &port, sizeof port);
}

/// Runs in the child, which has only this thread: system calls alone, no allocation.
[[noreturn]] void Serve(const sockaddr_storage& wanted, socklen_t size, const char* device, int reports, int control) {
    // The fork copied the test's descriptors, and O_CLOEXEC does not help without an exec. A copy
    // of the control pipe's write end left open here would keep the child from ever seeing that
    // pipe close.
    for (int descriptor = 3; descriptor < 1024; ++descriptor) {
        if (descriptor != reports && descriptor != control) close(descriptor);
    }
    // Groups go first and the user last, since giving up the user id also gives up the right to
    // change groups. Setting the real, effective and saved ids together leaves no way back. A test
    // without the right to do this gets port 0.
    constexpr uid_t kUser = ForeignListener::kUser;
    // The system calls themselves: the C library's would wait for threads that the fork did not copy.
    if (syscall(SYS_setgroups, 0, nullptr) != 0 || syscall(SYS_setresgid, kUser, kUser, kUser) != 0 ||
        syscall(SYS_setresuid, kUser, kUser, kUser) != 0) {
        TellPort(reports, 0);
        _exit(0);
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // Only now: a change of user clears it.
    alarm(kLifetimeSeconds);

    // A copy, because getsockname writes the bound address into it.
    sockaddr_storage address = wanted;
    const int listener = socket(address.ss_family, SOCK_STREAM, 0);
    const int yes = 1;
    // Lets a port be bound again while closed connections of an earlier listener still linger on
    // it.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (device && setsockopt(listener, SOL_SOCKET, SO_BINDTODEVICE, device, static_cast<socklen_t>(strlen(device)))) {
        TellPort(reports, 0);
        _exit(0);
    }
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    // When port 0 is wanted the system picks one, and getsockname tells which.
    if (bind(listener, plain, size) != 0 || listen(listener, kQueue) != 0 || getsockname(listener, plain, &size)) {
        TellPort(reports, 0);
        _exit(0);
    }
    const in_port_t port = address.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&address)->sin_port
                                                        : reinterpret_cast<sockaddr_in6*>(&address)->sin6_port;
    TellPort(reports, ntohs(port));

    // Slot 0 is the listener and slot 1 the control pipe; links fill the slots from 2 on, without
    // gaps.
    pollfd watched[2 + kMostConnections] = {{listener, POLLIN, 0}, {control, POLLIN, 0}};
    nfds_t count = 2;
    while (poll(watched, count, -1) >= 0) {
        if (watched[1].revents) _exit(0);  // The test has ended.
        // Goes from the last slot down, because a closed link's slot is filled with the last
        // entry, which has then been looked at already. With a count of 5, closing slot 3 moves
        // slot 4 there, and the loop goes on with slot 2.
        for (nfds_t at = count; at-- > 2;) {
            if (!watched[at].revents) continue;
            char bytes[4096];
            const ssize_t length = read(watched[at].fd, bytes, sizeof bytes);
            if (length > 0) {
                // The record does not say which link the bytes came on, so the data of all links
                // ends up in one string.
                Tell(reports, kData, bytes, static_cast<uint32_t>(length));
                continue;
            }
            close(watched[at].fd);
            watched[at] = watched[--count];
            Tell(reports, kClosed);
        }
        // With 32 links open, further ones wait in the system's queue until a slot is free.
        if (watched[0].revents && count < 2 + kMostConnections) {
            const int link = accept(listener, nullptr, nullptr);
            if (link >= 0) {
                watched[count++] = {link, POLLIN, 0};
                Tell(reports, kAccepted);
            }
        }
    }
    _exit(1);
}

}  // namespace

ForeignListener::ForeignListener(const std::string& address, int port, const char* device) : mAddress(address) {
    sockaddr_storage wanted{};
    socklen_t size = 0;
    // The text is tried as IPv4, then as IPv6; a host name is neither and throws.
    if (auto* ipv4 = reinterpret_cast<sockaddr_in*>(&wanted); inet_pton(AF_INET, address.c_str(), &ipv4->sin_addr)) {
        ipv4->sin_family = AF_INET;
        ipv4->sin_port = htons(static_cast<uint16_t>(port));
        size = sizeof *ipv4;
    } else if (auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&wanted);
               inet_pton(AF_INET6, address.c_str(), &ipv6->sin6_addr)) {
        ipv6->sin6_family = AF_INET6;
        ipv6->sin6_port = htons(static_cast<uint16_t>(port));
        size = sizeof *ipv6;
    } else {
        throw std::invalid_argument("not a numeric address: " + address);
    }

    // The child inherits this, so that Tell sees a failed write instead of dying from the signal.
    std::signal(SIGPIPE, SIG_IGN);
    int reports[2], control[2];
    if (pipe2(reports, O_CLOEXEC) != 0 || pipe2(control, O_CLOEXEC) != 0 || (mChild = fork()) < 0) {
        throw std::runtime_error("cannot start a listener");
    }
    if (mChild == 0) Serve(wanted, size, device, reports[1], control[0]);
    // With the child holding the only write end, its death shows up in Hear as the end of the
    // pipe.
    close(reports[1]);
    close(control[0]);
    mReports = reports[0];
    mControl = control[1];
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    // While starting, mPort is 0 for no word yet, -1 for a child that failed or ended, and above 0
    // for the port. Afterwards 0 stands for any failure, a timeout included.
    while (mPort == 0 && std::chrono::steady_clock::now() < deadline && mChild > 0) {
        Hear(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
        if (mPort < 0) break;
    }
    if (mPort < 0) mPort = 0;
}

ForeignListener::~ForeignListener() {
    close(mControl);
    if (mChild > 0) {
        // Killed before the wait, so that waitpid does not hang on a child that is still serving.
        kill(mChild, SIGKILL);
        waitpid(mChild, nullptr, 0);
    }
    close(mReports);
}

std::string ForeignListener::Url() const {
    const bool ipv6 = mAddress.find(':') != mAddress.npos;
    return "http://" + (ipv6 ? "[" + mAddress + "]" : mAddress) + ":" + std::to_string(mPort);
}

bool ForeignListener::WaitClosed(int connections, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (mClosed < connections) {
        // Rounded up, so that a last 0.4 ms still counts as 1 and does not end the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        Hear(left);
    }
    return true;
}

int ForeignListener::Accepted() {
    // No patience: takes what is already in the pipe and returns.
    Hear({});
    return mAccepted;
}

const std::string& ForeignListener::Received() {
    Hear({});
    return mReceived;
}

void ForeignListener::Hear(std::chrono::milliseconds patience) {
    pollfd waiting = {mReports, POLLIN, 0};
    // Only the first poll waits; the later ones, with 0, just drain what has come.
    for (int wait = static_cast<int>(patience.count()); poll(&waiting, 1, wait) > 0; wait = 0) {
        char bytes[4096];
        const ssize_t length = read(mReports, bytes, sizeof bytes);
        if (length <= 0) {
            // The pipe ended before a port was told, and -1 stops the constructor's wait.
            if (mPort == 0) mPort = -1;
            return;
        }
        mUnread.append(bytes, static_cast<size_t>(length));
        uint32_t size = 0;
        while (mUnread.size() >= 1 + sizeof size) {
            std::memcpy(&size, mUnread.data() + 1, sizeof size);
            // A read can end inside a record. With 13 bytes here of a record that needs 15, they
            // stay in mUnread until the next read brings the rest.
            if (mUnread.size() < 1 + sizeof size + size) break;
            const std::string body = mUnread.substr(1 + sizeof size, size);
            switch (mUnread[0]) {
                case kPort: {
                    int port = 0;
                    std::memcpy(&port, body.data(), sizeof port);
                    mPort = port > 0 ? port : -1;
                    break;
                }
                case kAccepted: ++mAccepted; break;
                case kData: mReceived += body; break;
                case kClosed: ++mClosed; break;
                default: break;
            }
            mUnread.erase(0, 1 + sizeof size + size);
        }
    }
}
