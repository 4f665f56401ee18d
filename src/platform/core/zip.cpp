#include "platform/core/zip.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive Open(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, &zip_discard);
    if (archive) zip_source_keep(source.get());  // the archive has taken one hold on it
    return archive;
}

/// Archives store local time, so a fixed local date gives the same bytes in every time zone.
std::time_t FixedDate() {
    std::tm date{};
    date.tm_year = 100;
    date.tm_mday = 1;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

/// The end of an archive's directory, and a comment before it, lie in this much of its end.
constexpr size_t kTailBytes = 22 + 0xffff;
/// Some thousands of names. The library holds all of the directory before any entry is read.
constexpr uint64_t kMostZipDirectoryBytes = 8 << 20;
constexpr size_t kUnpackChunk = 64 << 10;

/// What an entry counts for against a bound: its bytes, its name and `kZipEntryCost` beside them; as much as an
/// `uint64_t` holds when that is more.
uint64_t EntryCost(std::string_view name, uint64_t bytes) {
    uint64_t cost = 0;
    if (__builtin_add_overflow(kZipEntryCost + name.size(), bytes, &cost)) return std::numeric_limits<uint64_t>::max();
    return cost;
}

uint64_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    uint64_t value = 0;
    for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// Whether the directory that the end of an archive describes is one that may be listed at all. Every record that may
/// be the end of a directory must name few enough entries and bytes; the extended form, which only archives far larger
/// than any that is read here need, is refused, as the library might believe its counts over the plain ones.
bool IsListable(std::string_view tail) {
    constexpr std::string_view kEnd("PK\x05\x06", 4), kExtendedLocator("PK\x06\x07", 4);
    constexpr size_t kEndSize = 22, kLocatorSize = 20;
    for (size_t at = tail.find(kEnd); at != std::string_view::npos; at = tail.find(kEnd, at + 1)) {
        if (at + kEndSize > tail.size()) break;
        const uint64_t onDisk = LittleEndian(tail, at + 8, 2), total = LittleEndian(tail, at + 10, 2);
        const uint64_t size = LittleEndian(tail, at + 12, 4), offset = LittleEndian(tail, at + 16, 4);
        const bool extended = onDisk == 0xffff || total == 0xffff || size == 0xffffffff || offset == 0xffffffff ||
                              (at >= kLocatorSize && tail.substr(at - kLocatorSize, 4) == kExtendedLocator);
        if (extended || std::max(onDisk, total) > kMostZipEntries || size > kMostZipDirectoryBytes) return false;
    }
    return true;
}

std::optional<std::string> TailOfFile(int file) {
    struct stat status = {};
    if (::fstat(file, &status) != 0) return std::nullopt;
    const auto size = static_cast<uint64_t>(status.st_size);
    const uint64_t tailSize = std::min<uint64_t>(size, kTailBytes);
    std::string tail(tailSize, '\0');
    for (size_t done = 0; done < tail.size();) {
        const ssize_t read =
            ::pread(file, tail.data() + done, tail.size() - done, static_cast<off_t>(size - tailSize + done));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return std::nullopt;
        done += static_cast<size_t>(read);
    }
    return tail;
}

/// Read-only, and close-on-exec, which libzip's own opening is not, nor the copy that it makes of a descriptor that it
/// is given: a program started meanwhile holds none of it.
Archive OpenFile(const std::string& path) {
    FILE* stream = std::fopen(path.c_str(), "rbe");
    if (!stream) return Archive(nullptr, &zip_discard);
    const auto tail = TailOfFile(::fileno(stream));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        tail && !tail->empty() && IsListable(*tail) ? zip_source_filep_create(stream, 0, -1, &error) : nullptr;
    // Once made, the source holds the stream, and the archive the source.
    if (!source) std::fclose(stream);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (source && !archive) zip_source_free(source);
    zip_error_fini(&error);
    return Archive(archive, &zip_discard);
}

/// Counts what comes out as it comes, not what the directory claims, and reads each entry to its end, which checks its
/// length and checksum. Keeps the entries when asked to. Nothing once the count passes `most`.
std::optional<uint64_t> Unpack(zip_t* archive, uint64_t most, ZipEntries* kept) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || count > kMostZipEntries) return std::nullopt;
    uint64_t used = 0;
    std::string chunk(kUnpackChunk, '\0');
    const auto take = [&](uint64_t bytes) { return (used += bytes) <= most; };
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t info;
        if (zip_stat_index(archive, i, 0, &info) != 0 || (info.valid & ZIP_STAT_NAME) == 0) return std::nullopt;
        const std::string_view name = info.name;
        // Its bytes are counted as they come out.
        if (!take(EntryCost(name, 0))) return std::nullopt;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, i, 0), &zip_fclose);
        if (!file) return std::nullopt;
        std::string content;
        const bool sized = (info.valid & ZIP_STAT_SIZE) != 0;
        if (kept && sized && info.size <= most - used) content.reserve(info.size);
        // The library reads a packed entry to the end of its stream, whatever length the directory gave it; one that
        // comes out longer or shorter is damaged, so what the directory declares is what the archive holds.
        uint64_t length = 0;
        for (zip_int64_t read; (read = zip_fread(file.get(), chunk.data(), chunk.size())) != 0;) {
            if (read < 0 || !take(static_cast<uint64_t>(read))) return std::nullopt;
            if (sized && (length += static_cast<uint64_t>(read)) > info.size) return std::nullopt;
            if (kept) content.append(chunk.data(), static_cast<size_t>(read));
        }
        if (sized && length != info.size) return std::nullopt;
        if (kept) {
            content.shrink_to_fit();
            (*kept)[std::string(name)] = std::move(content);
        }
    }
    return used;
}

}  // namespace

std::optional<ZipEntries> ReadZip(std::string_view bytes, uint64_t mostUnpackedBytes) {
    if (bytes.empty() || !IsListable(bytes.substr(bytes.size() - std::min(bytes.size(), kTailBytes))))
        return std::nullopt;
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
    const Archive archive = Open(source, ZIP_RDONLY | ZIP_CHECKCONS);
    ZipEntries entries;
    if (!archive || !Unpack(archive.get(), mostUnpackedBytes, &entries)) return std::nullopt;
    return entries;
}

std::optional<ZipFile> ZipFile::Open(const std::string& path) {
    Archive archive = OpenFile(path);
    const zip_int64_t count = archive ? zip_get_num_entries(archive.get(), 0) : -1;
    if (count < 0 || count > kMostZipEntries) return std::nullopt;
    uint64_t declared = 0;
    const auto add = [&declared](uint64_t bytes) {
        if (__builtin_add_overflow(declared, bytes, &declared)) declared = std::numeric_limits<uint64_t>::max();
    };
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t info;
        if (zip_stat_index(archive.get(), i, 0, &info) != 0 || (info.valid & ZIP_STAT_NAME) == 0) return std::nullopt;
        // A size that it does not tell can be anything.
        add(EntryCost(info.name, (info.valid & ZIP_STAT_SIZE) != 0 ? info.size : std::numeric_limits<uint64_t>::max()));
    }
    return ZipFile(std::move(archive), declared);
}

std::optional<ZipEntries> ZipFile::Read(uint64_t mostUnpackedBytes) {
    ZipEntries entries;
    const Archive archive = std::move(mArchive);
    if (!archive || !Unpack(archive.get(), mostUnpackedBytes, &entries)) return std::nullopt;
    return entries;
}

std::optional<ZipEntries> ReadZipFile(const std::string& path, uint64_t mostUnpackedBytes) {
    auto file = ZipFile::Open(path);
    return file ? file->Read(mostUnpackedBytes) : std::nullopt;
}

std::optional<uint64_t> UnpackedZipFileSize(const std::string& path, uint64_t mostUnpackedBytes) {
    const Archive archive = OpenFile(path);
    return archive ? Unpack(archive.get(), mostUnpackedBytes, nullptr) : std::nullopt;
}

uint64_t UnpackedZipSize(const ZipEntries& entries) {
    uint64_t size = 0;
    for (const auto& [path, content] : entries) size += EntryCost(path, content.size());
    return size;
}

std::string WriteZip(const ZipEntries& entries) {
    // The library writes nothing at all for no entries; this is the closing record of an empty archive.
    if (entries.empty()) return std::string("PK\x05\x06").append(18, '\0');
    const auto require = [](bool ok) {
        if (!ok) throw std::runtime_error("cannot write a zip archive");
    };
    const Source source(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    Archive archive = Open(source, ZIP_TRUNCATE);
    require(archive != nullptr);
    for (const auto& [path, content] : entries) {
        zip_source_t* data = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), data, ZIP_FL_ENC_UTF_8);
        require(index >= 0 && zip_file_set_mtime(archive.get(), index, FixedDate(), 0) == 0);
    }
    require(zip_close(archive.release()) == 0);

    zip_stat_t info;
    require(zip_source_stat(source.get(), &info) == 0 && zip_source_open(source.get()) == 0);
    std::string bytes(info.size, '\0');
    require(zip_source_read(source.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(source.get());
    return bytes;
}
