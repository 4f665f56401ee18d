// Zip archives, in memory or read from their files.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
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

struct zip;

/// An archive in a file whose directory has been read and whose entries have not, so that what they would take can
/// be set aside before any of it is spent.
class ZipFile {
public:
    /// Nothing for a missing file, one that is no archive, or one whose directory may not be listed.
    static std::optional<ZipFile> Open(const std::string& path);
    /// What the entries would count for against a bound, as the directory declares them: as much as an `uint64_t`
    /// holds when it declares more. It may lie either way; `Read` counts what comes out, and an entry that comes out
    /// longer or shorter than it was declared is damage.
    uint64_t DeclaredSize() const { return mDeclaredSize; }
    /// As `ReadZipFile`. Once only.
    std::optional<ZipEntries> Read(uint64_t mostUnpackedBytes);

private:
    ZipFile(std::unique_ptr<zip, void (*)(zip*)> archive, uint64_t declaredSize)
        : mArchive(std::move(archive)), mDeclaredSize(declaredSize) {}

    std::unique_ptr<zip, void (*)(zip*)> mArchive;
    uint64_t mDeclaredSize;
};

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
