#include "platform/scene/bundle_load.h"

#include <atomic>
#include <cassert>
#include <future>
#include <thread>
#include <type_traits>

#include "platform/app/app.h"

namespace {

/// All the bundles in memory together, whatever their files unpack to: what a phone can spare for them beside the
/// game. One bundle has the bound of an archive.
constexpr uint64_t kMostHeldBundleBytes = 256 << 20;
/// What the reads under way may still bring. Set aside on the frames' thread, and given back by whichever of a read
/// and its routine ends last.
std::atomic<uint64_t> promised = 0;

/// Bundles are opened, and what they hold is counted, on one thread: the first that opens one.
bool OnFramesThread() {
    static const std::thread::id frames = std::this_thread::get_id();
    return std::this_thread::get_id() == frames;
}

uint64_t Room() {
    const uint64_t taken = std::min(kMostHeldBundleBytes, Bundle::HeldBytes() + promised.load());
    return std::min(kMostUnpackedZipBytes, kMostHeldBundleBytes - taken);
}

/// A part of `promised`, for as long as it is held.
class SetAside {
public:
    explicit SetAside(uint64_t bytes) : mBytes(bytes) { promised += bytes; }
    ~SetAside() { promised -= mBytes; }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

    uint64_t Bytes() const { return mBytes; }

private:
    const uint64_t mBytes;
};

/// Runs the work on a thread of its own. Unlike `std::async`'s, its future does not wait for the work when it goes, so
/// the frame that ends a routine is not held up by the routine's work.
template <class Work>
std::future<std::invoke_result_t<Work&>> OffTheFrames(Work work) {
    std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

/// Whether the frame goes on without it. Headless the game waits for it instead, so that runs repeat exactly.
template <class T>
bool StillRunning(const std::future<T>& work) {
    return !App::IsHeadless() && work.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

RoutineOf<std::shared_ptr<Bundle>> CoOpenBundleFile(std::string name, std::string path) {
    assert(OnFramesThread());
    auto opening = OffTheFrames([path = std::move(path)] { return ZipFile::Open(path); });
    do {
        co_await NextFrame();
    } while (StillRunning(opening));
    std::optional<ZipFile> file = opening.get();
    // Each read under way sets aside what its directory declares, and may unpack no more: an entry that comes out
    // longer than declared is damage. So small bundles opened side by side leave one another the room that they
    // do not need, and what the file holds cannot take more than was set aside. The read holds it until it ends, and
    // this routine until its bundle is made and counted.
    assert(OnFramesThread());
    if (!file || file->DeclaredSize() > Room()) co_return nullptr;
    const auto room = std::make_shared<const SetAside>(file->DeclaredSize());
    auto reading = OffTheFrames([file = std::move(*file), room = room]() mutable {
        auto read = file.Read(room->Bytes());
        // Given back before the answer is, so that the bundle made of it is never counted twice.
        room.reset();
        return read;
    });
    while (StillRunning(reading)) co_await NextFrame();
    auto entries = reading.get();
    co_return entries ? Bundle::FromEntries(std::move(name), std::move(*entries)) : nullptr;
}
