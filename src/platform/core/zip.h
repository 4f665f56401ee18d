// Zip archives in memory.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Bytes by path.
using ZipEntries = std::map<std::string, std::string, std::less<>>;

/// What all the entries of an archive may hold together, unpacked, unless the caller names less.
constexpr uint64_t kMostUnpackedZipBytes = 512 << 20;

/// Nothing for a damaged archive, or one whose entries would unpack to more than `mostUnpackedBytes`.
std::optional<ZipEntries> ReadZip(std::string_view bytes, uint64_t mostUnpackedBytes = kMostUnpackedZipBytes);
/// The same entries always give the same bytes. Throws on failure.
std::string WriteZip(const ZipEntries& entries);
