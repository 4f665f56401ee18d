#include "platform/scene/bundle_load.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/engine_test.h"

namespace {

using namespace std::chrono_literals;

class BundleFiles : public EngineTest {};

TEST_F(BundleFiles, ARoutineEndedWhileItsFileIsReadEndsAtOnce) {
    // Nothing can be read from a pipe that nobody writes to: a file that takes as long as it likes.
    const std::string path = mDataDir / "slow";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const RoutineHandle opening = Start(CoOpenBundleFile("slow", path));
    ASSERT_TRUE(opening.IsRunning());

    // Lets the read end in the end, so that the test does too.
    std::atomic<bool> ended = false;
    std::jthread release([&] {
        for (int i = 0; i < 300 && !ended; ++i) std::this_thread::sleep_for(10ms);
        close(open(path.c_str(), O_WRONLY | O_CLOEXEC));
    });
    const auto start = std::chrono::steady_clock::now();
    opening.Stop();
    ended = true;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(opening.IsRunning());
}

}  // namespace
