// A start to the lobby, headless, fresh and warm, with and without thousands of other connections on the machine.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "tests/support/journey.h"
#include "tests/support/lobby_journey.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kOtherConnections = 4000;
constexpr int kPairs = 3;
/// A connection in TIME_WAIT lasts a minute; a little more, and the machine is as it was.
constexpr auto kMostWaitForRows = std::chrono::seconds(75);

/// Connections on loopback that this program closed first, so that each waits out its time as a row of the machine's
/// connection lists. They are taken away again with the object: at once where the kernel lets `ss` end them, else by
/// waiting until they have expired.
class WaitingConnections {
public:
    explicit WaitingConnections(int count) {
        const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        auto* plain = reinterpret_cast<sockaddr*>(&address);
        if (listener < 0 || bind(listener, plain, size) || listen(listener, 64) || getsockname(listener, plain, &size))
            throw std::runtime_error("cannot listen");
        mPort = ntohs(address.sin_port);
        for (int made = 0; made < count; ++made) {
            const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (client < 0 || connect(client, plain, size) != 0) throw std::runtime_error("cannot connect");
            const int server = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            close(client);
            if (server >= 0) close(server);
        }
        close(listener);
    }
    ~WaitingConnections() {
        const std::string command = fmt::format("ss -K -tan state time-wait '( dport = :{} )' >/dev/null 2>&1", mPort);
        [[maybe_unused]] const int ignored = std::system(command.c_str());
        const auto end = Clock::now() + kMostWaitForRows;
        while (Count() > 0 && Clock::now() < end) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    WaitingConnections(const WaitingConnections&) = delete;
    WaitingConnections& operator=(const WaitingConnections&) = delete;

    /// Its rows that the machine lists now.
    int Count() const {
        std::ifstream rows("/proc/net/tcp");
        const std::string remote = fmt::format("0100007F:{:04X} 06", mPort);
        int count = 0;
        for (std::string row; std::getline(rows, row);) count += row.find(remote) != std::string::npos;
        return count;
    }

private:
    int mPort = 0;
};

int ListedConnections() {
    int rows = 0;
    for (const char* list : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream file(list);
        for (std::string row; std::getline(file, row);) ++rows;
        --rows;  // The heading
    }
    return rows;
}

/// A fresh install through the title to the lobby, and then a start of it again: the seconds of each.
std::pair<double, double> StartTwice(const StandIn& standIn) {
    auto start = Clock::now();
    Game game(Journey::FlagsFor(standIn));
    Journey::SignIn(game);
    game.WaitScene("sc_lobby");
    game.WaitShown("prGlobal_Goods/Corner/GP/Touch");
    const double fresh = Seconds(Clock::now() - start).count();
    game.Quit();
    start = Clock::now();
    game.Start();
    game.WaitScene("sc_lobby");
    game.WaitShown("prGlobal_Goods/Corner/GP/Touch");
    const double warm = Seconds(Clock::now() - start).count();
    game.Quit();
    return {fresh, warm};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main() {
    StandIn standIn;
    standIn.SkipTutorials();
    StartTwice(standIn);  // The caches of the machine, warmed.
    std::vector<double> fresh[2], warm[2];
    int rows = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        // Alternated, so that a drift of the machine falls on both.
        for (const bool crowded : pair % 2 == 0 ? std::vector{false, true} : std::vector{true, false}) {
            std::optional<WaitingConnections> others;
            if (crowded) {
                others.emplace(kOtherConnections);
                rows = ListedConnections();
            }
            const auto [freshSeconds, warmSeconds] = StartTwice(standIn);
            fresh[crowded].push_back(freshSeconds);
            warm[crowded].push_back(warmSeconds);
        }
    }
    const auto show = [](const char* what, const std::vector<double>(&seconds)[2]) {
        std::printf("%s start: %.2f s alone, %.2f s with the other connections (median of %d): %.2fx\n", what,
                    Median(seconds[0]), Median(seconds[1]), kPairs, Median(seconds[1]) / Median(seconds[0]));
        for (int pair = 0; pair < kPairs; ++pair)
            std::printf("  %.2f s / %.2f s\n", seconds[0][pair], seconds[1][pair]);
    };
    std::printf("%d rows in the machine's connection lists with the others\n", rows);
    show("fresh", fresh);
    show("warm", warm);
}
