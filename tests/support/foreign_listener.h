// A listener on loopback that another user of the machine holds, and that tells what it was sent.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

/// It runs in a child process that has become the user `kUser`, accepts every connection, never answers, and ends
/// with the test (or after some minutes).
class ForeignListener {
public:
    static constexpr uid_t kUser = 65534;

    /// On a free port of the address, "127.0.0.1" or "::1", or on the port given; bound to the device when one is named
    /// ("lo"), as `SO_BINDTODEVICE` binds it.
    explicit ForeignListener(const std::string& address = "127.0.0.1", int port = 0, const char* device = nullptr);
    ~ForeignListener();
    ForeignListener(const ForeignListener&) = delete;
    ForeignListener& operator=(const ForeignListener&) = delete;

    /// False when this process could not switch users, as it can only as root. The caller skips then.
    bool IsListening() const { return mPort > 0; }
    int Port() const { return mPort; }
    /// "http://127.0.0.1:PORT", or "http://[::1]:PORT".
    std::string Url() const;

    /// Waits until this many connections have come and gone, and tells whether they did in time.
    bool WaitClosed(int connections, std::chrono::milliseconds limit = std::chrono::seconds(30));
    int Accepted();
    /// All bytes that came, on every connection.
    const std::string& Received();

private:
    /// Reads what the child has told, waiting at most so long for the first word.
    void Hear(std::chrono::milliseconds patience);

    std::string mAddress;
    pid_t mChild = -1;
    int mReports = -1;
    int mControl = -1;
    int mPort = 0;
    int mAccepted = 0;
    int mClosed = 0;
    std::string mReceived;
    std::string mUnread;
};
