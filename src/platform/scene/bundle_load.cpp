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

}  // namespace

RoutineOf<std::shared_ptr<Bundle>> CoOpenBundleFile(std::string name, std::string path) {
    const uint64_t room = Room();
    promised += room;
    const ScopeExit release([room] { promised -= room; });
    auto reading = std::async(std::launch::async, ReadZipFile, std::move(path), room);
    do {
        co_await NextFrame();
    } while (!App::IsHeadless() && reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    auto entries = reading.get();
    co_return entries ? Bundle::FromEntries(std::move(name), std::move(*entries)) : nullptr;
}
