#include <cstdlib>

#include "platform/core/zip.h"

namespace {

/// Small enough that a fuzzer's archive can pass it.
constexpr uint64_t kBound = 1 << 20;

}  // namespace

/// Whatever an archive claims, what it unpacks to stays within the bound.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto entries = ReadZip(bytes, kBound);
    if (!entries) return 0;
    if (UnpackedZipSize(*entries) > kBound) std::abort();
    return 0;
}
