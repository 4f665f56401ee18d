#include "platform/scene/bundle_load.h"

#include <future>

#include "platform/app/app.h"
#include "platform/core/files.h"

namespace {

std::optional<ZipEntries> ReadZipFile(const std::string& path) {
    const auto bytes = Files::Read(path);
    return bytes ? ReadZip(*bytes) : std::nullopt;
}

}  // namespace

RoutineOf<std::shared_ptr<Bundle>> CoOpenBundleFile(std::string name, std::string path) {
    auto reading = std::async(std::launch::async, ReadZipFile, std::move(path));
    do {
        co_await NextFrame();
    } while (!App::IsHeadless() && reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    auto entries = reading.get();
    co_return entries ? Bundle::FromEntries(std::move(name), std::move(*entries)) : nullptr;
}
