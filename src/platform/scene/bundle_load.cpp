#include "platform/scene/bundle_load.h"

#include <future>

#include "platform/app/app.h"
#include "platform/core/scope_exit.h"

namespace {

/// All the bundles in memory together, whatever their files unpack to: what a phone can spare for them beside the
/// game. One bundle has the bound of an archive.
constexpr uint64_t kMostHeldBundleBytes = 256 << 20;
/// What the reads under way may still bring. Main thread only.
uint64_t promised = 0;

uint64_t Room() {
    const uint64_t taken = std::min(kMostHeldBundleBytes, Bundle::HeldBytes() + promised);
    return std::min(kMostUnpackedZipBytes, kMostHeldBundleBytes - taken);
}

/// Whether the frame goes on without it. Headless the game waits for it instead, so that runs repeat exactly.
template <class T>
bool StillRunning(const std::future<T>& work) {
    return !App::IsHeadless() && work.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

RoutineOf<std::shared_ptr<Bundle>> CoOpenBundleFile(std::string name, std::string path) {
    auto opening = std::async(std::launch::async, &ZipFile::Open, std::move(path));
    do {
        co_await NextFrame();
    } while (StillRunning(opening));
    std::optional<ZipFile> file = opening.get();
    // Each read under way sets aside what its directory declares, and may unpack no more: an entry that comes out
    // longer than declared is damage. So small bundles opened side by side leave one another the room that they
    // do not need, and what the file holds cannot take more than was set aside.
    if (!file || file->DeclaredSize() > Room()) co_return nullptr;
    const uint64_t room = file->DeclaredSize();
    promised += room;
    const ScopeExit release([room] { promised -= room; });
    auto reading = std::async(std::launch::async, &ZipFile::Read, std::move(*file), room);
    while (StillRunning(reading)) co_await NextFrame();
    auto entries = reading.get();
    co_return entries ? Bundle::FromEntries(std::move(name), std::move(*entries)) : nullptr;
}
