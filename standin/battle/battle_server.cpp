#include "standin/battle/battle_server.h"

#include <fmt/format.h>

#include <sys/socket.h>
#include <unistd.h>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <deque>
#include <list>
#include <thread>

#include "platform/core/engine_log.h"
#include "standin/backend.h"
#include "standin/battle/hall.h"
#include "standin/guard/accept_policy.h"

namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kTick(20);

/// On a free port of loopback, as Asio's own acceptor would be, but close-on-exec from the start.
tcp::acceptor ListenOnLoopback(asio::io_context& context) {
    tcp::acceptor acceptor(context);
    const tcp::endpoint address(asio::ip::address_v4::loopback(), 0);
    const int made = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (made < 0) throw std::runtime_error("cannot make the battle server's socket");
    asio::error_code error;
    acceptor.assign(address.protocol(), made, error);
    if (error) {
        ::close(made);
        throw std::system_error(error);
    }
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(address);
    acceptor.listen();
    return acceptor;
}
/// No request comes near this size.
constexpr size_t kLargestRequest = 64 * 1024;
/// Far more than play on one machine, and far fewer than the files that a process may usually open, so that links
/// which never enter a match leave the web API its share.
constexpr size_t kMostLinks = 256;
/// The game asks for its match, or to rejoin it, as soon as it has connected.
constexpr std::chrono::seconds kTimeToEnter(5);

/// A fault in one step must not stop the server.
void RunInHall(Backend& backend, const std::function<void(BattleHall&)>& work) {
    try {
        backend.Transact([&] { work(*backend.battles); });
    } catch (...) {
        EngineLog::CurrentException("battle server");
    }
}

/// `Write` and `Close` come from any thread; everything else runs on the server's.
class Connection : public Link, public std::enable_shared_from_this<Connection> {
public:
    Connection(Backend& backend, tcp::socket socket) : mBackend(backend), mSocket(std::move(socket)) {
        asio::error_code ignored;
        mSocket.set_option(tcp::no_delay(true), ignored);
    }

    /// A link that has not entered a match in its first seconds is dropped: a ping or any other frame proves nothing.
    void Start() {
        mEntryTimer.expires_after(kTimeToEnter);
        mEntryTimer.async_wait([link = weak_from_this()](asio::error_code error) {
            const auto self = link.lock();
            if (!error && self && !self->mClosing && !self->entered)
                self->Cut("a link that entered no match is dropped");
        });
        ReadOn();
    }

    void Close() override {
        asio::post(mSocket.get_executor(), [self = shared_from_this()] {
            self->mClosing = true;
            self->WriteOn();
        });
    }

private:
    void ReadOn() {
        mSocket.async_read_some(asio::buffer(mInput), [self = shared_from_this()](asio::error_code error, size_t size) {
            if (!error && !self->mClosing && self->Take({self->mInput.data(), size})) return self->ReadOn();
            RunInHall(self->mBackend, [&](BattleHall& hall) { hall.Drop(*self); });
            self->Close();
        });
    }

    /// False when the rest of the stream cannot be trusted.
    bool Take(std::string_view bytes) {
        std::vector<uPacketData> frames;
        const FrameCutter::Status status = mCutter.Feed(bytes, frames);
        for (const uPacketData& frame : frames) {
            // A link that a test has silenced passes nothing either way; its orders too are carried out in the hall's
            // transactions.
            RunInHall(mBackend, [&](BattleHall& hall) {
                if (!silent) hall.Receive(shared_from_this(), frame);
            });
        }
        return status == FrameCutter::Status::Ok;
    }

    void Write(std::string frame, Instant notBefore) override {
        asio::post(mSocket.get_executor(), [self = shared_from_this(), frame = std::move(frame), notBefore] {
            if (!self->mSocket.is_open()) return;
            self->mUnsent += frame.size();
            self->mHeld.push_back({std::move(frame), notBefore});
            // A peer that sends and never reads would have the server keep all its answers.
            if (self->mUnsent > Link::kMostUnsentBytes) return self->Cut("a link that does not read is dropped");
            self->WriteOn();
        });
    }

public:
    /// Drops the link at once, with what it has not sent. Reading then ends, which leaves the match.
    void Cut(std::string_view why) {
        EngineLog::Warning(fmt::format("battle server: {}", why));
        mEntryTimer.cancel();
        mClosing = true;
        mHeld.clear();
        mQueued.clear();
        mUnsent = 0;
        asio::error_code ignored;
        mSocket.close(ignored);
    }

private:
    void WriteOn() {
        if (!mWriting.empty()) return;
        const Instant now = std::chrono::steady_clock::now();
        for (; !mHeld.empty() && mHeld.front().notBefore <= now; mHeld.pop_front()) mQueued += mHeld.front().frame;
        if (mQueued.empty() && !mHeld.empty()) {
            if (std::exchange(mWaitingForHeld, true)) return;
            mHoldTimer.expires_at(mHeld.front().notBefore);
            mHoldTimer.async_wait([self = shared_from_this()](asio::error_code) {
                self->mWaitingForHeld = false;
                self->WriteOn();
            });
            return;
        }
        if (mQueued.empty()) {
            asio::error_code ignored;
            if (mClosing) mSocket.close(ignored);
            return;
        }
        mWriting = std::exchange(mQueued, {});
        asio::async_write(mSocket, asio::buffer(mWriting), [self = shared_from_this()](asio::error_code error, size_t) {
            self->mUnsent -= std::min(self->mUnsent, self->mWriting.size());
            self->mWriting.clear();
            if (error) self->mClosing = true;
            self->WriteOn();
        });
    }

    struct HeldFrame {
        std::string frame;
        Instant notBefore;
    };

    Backend& mBackend;
    tcp::socket mSocket;
    asio::steady_timer mHoldTimer{mSocket.get_executor()};
    asio::steady_timer mEntryTimer{mSocket.get_executor()};
    std::array<char, 4096> mInput = {};
    /// A header that claims more is refused before anything is kept for its body.
    FrameCutter mCutter{kLargestRequest - packet_header::kSize};
    std::string mWriting;
    std::string mQueued;
    std::deque<HeldFrame> mHeld;
    size_t mUnsent = 0;  ///< Held, queued and being written.
    bool mWaitingForHeld = false;
    bool mClosing = false;
};

}  // namespace

class BattleServer::Listener {
public:
    explicit Listener(Backend& backend) : mBackend(backend), mHall(backend) {
        mAcceptor.non_blocking(true);
        backend.Transact([&] {
            backend.matches.port = mAcceptor.local_endpoint().port();
            backend.battles = &mHall;
        });
        Accept();
        Tick();
        mThread = std::thread([this] { mContext.run(); });
    }

    ~Listener() {
        mContext.stop();
        mThread.join();
        mBackend.battles = nullptr;
    }

private:
    /// Takes each caller itself, not through the acceptor, so as to leave the process the files that it needs.
    void Accept() {
        mAcceptor.async_wait(tcp::acceptor::wait_read, [this](asio::error_code error) {
            if (error) return Accept();
            const AcceptPolicy::Taken taken = AcceptPolicy::TakeCaller(mAcceptor.native_handle());
            if (taken.pause) return AcceptLater();
            if (taken.socket >= 0) {
                tcp::socket socket(mContext);
                asio::error_code assigned;
                socket.assign(tcp::v4(), taken.socket, assigned);
                if (assigned) {
                    close(taken.socket);
                } else if (MakeRoom()) {
                    const auto link = std::make_shared<Connection>(mBackend, std::move(socket));
                    mLinks.push_back(link);
                    link->Start();
                }
            }
            Accept();
        });
    }

    void AcceptLater() {
        mPause.expires_after(AcceptPolicy::kOutOfFilesPause);
        mPause.async_wait([this](asio::error_code) { Accept(); });
    }

    /// Under the bound, by the listeners' rule: a link that has not yet said who it is has not entered a match, and
    /// one has had what it came for once it plays in no match. A new link has said nothing either, so it never ends a
    /// player in a match, one who waits for a rival, or a host who waits for a friend. False when every link is one of
    /// those.
    bool MakeRoom() {
        std::erase_if(mLinks, [](const std::weak_ptr<Connection>& link) { return link.expired(); });
        if (mLinks.size() < kMostLinks) return true;
        std::shared_ptr<Connection> idle;
        // What a link has said is set on this thread, by the hall's work for it.
        RunInHall(mBackend, [&](const BattleHall& hall) {
            const auto dropped = AcceptPolicy::LinkToDrop(mLinks, [&](const std::weak_ptr<Connection>& each) {
                const auto link = each.lock();
                if (!link) return AcceptPolicy::Standing::Busy;
                if (!link->entered) return AcceptPolicy::Standing::Unheard;
                return hall.Seats(*link) ? AcceptPolicy::Standing::Busy : AcceptPolicy::Standing::Done;
            });
            if (dropped != mLinks.end()) idle = dropped->lock();
        });
        if (!idle) {
            EngineLog::Warning("battle server: a link is refused, as all the others play or wait for a match");
            return false;
        }
        idle->Cut(idle->entered ? "a link whose match is over is dropped for a new one"
                                : "a link that has not said who it is is dropped for a new one");
        std::erase_if(mLinks, [&](const std::weak_ptr<Connection>& link) { return link.lock() == idle; });
        return true;
    }

    void Tick() {
        mTimer.expires_after(kTick);
        mTimer.async_wait([this](asio::error_code) {
            RunInHall(mBackend, &BattleHall::Tick);
            Tick();
        });
    }

    Backend& mBackend;
    asio::io_context mContext;
    tcp::acceptor mAcceptor = ListenOnLoopback(mContext);
    asio::steady_timer mTimer{mContext};
    asio::steady_timer mPause{mContext};
    std::list<std::weak_ptr<Connection>> mLinks;  ///< In the order in which they came; only the server's thread
                                                  ///< and the hall's work that it waits for.
    BattleHall mHall;                             ///< It holds sockets, so it ends before the context.
    std::thread mThread;
};

BattleServer::BattleServer(Backend& backend) : mListener(std::make_unique<Listener>(backend)) {}

BattleServer::~BattleServer() = default;
