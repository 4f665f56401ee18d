// Zip archives, in memory or read from their files.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Bytes by path.
using ZipEntries = std::map<std::string, std::string, std::less<>>;

/// What all the entries of an archive may hold together, unpacked, unless the caller names less. A small archive may
/// unpack to hundreds of megabytes, so it is counted as the bytes come out, whatever its directory says.
constexpr uint64_t kMostUnpackedZipBytes = 64 << 20;
/// Each entry costs memory to list before any of it is read, so an archive may have only so many, and each counts
/// against the bound with its name and this much beside its bytes.
constexpr int64_t kMostZipEntries = 20'000;
constexpr uint64_t kZipEntryCost = 256;

/// Nothing for a damaged archive, or one whose entries would unpack to more than `mostUnpackedBytes`.
std::optional<ZipEntries> ReadZip(std::string_view bytes, uint64_t mostUnpackedBytes = kMostUnpackedZipBytes);
/// The same, from a file, which is read as the entries unpack and never held whole.
std::optional<ZipEntries> ReadZipFile(const std::string& path, uint64_t mostUnpackedBytes = kMostUnpackedZipBytes);
/// What the archive in the file unpacks to, as `ReadZipFile` counts it, with every entry checked to its end; nothing
/// where `ReadZipFile` would give nothing. Only a little of it is in memory at a time.
std::optional<uint64_t> UnpackedZipFileSize(const std::string& path,
                                            uint64_t mostUnpackedBytes = kMostUnpackedZipBytes);
/// What the entries count for against the bound of `ReadZip`.
uint64_t UnpackedZipSize(const ZipEntries& entries);
/// The same entries always give the same bytes. Throws on failure.
std::string WriteZip(const ZipEntries& entries);
