#include "platform/core/zip.h"

#include <zip.h>

#include <ctime>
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

}  // namespace

std::optional<ZipEntries> ReadZip(std::string_view bytes, uint64_t mostUnpackedBytes) {
    if (bytes.empty()) return std::nullopt;
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
    const Archive archive = Open(source, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!archive) return std::nullopt;

    ZipEntries entries;
    uint64_t room = mostUnpackedBytes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t info;
        if (zip_stat_index(archive.get(), i, 0, &info) != 0 || info.size > room) return std::nullopt;
        room -= info.size;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), i, 0),
                                                                      &zip_fclose);
        std::string content(info.size, '\0');
        char past = 0;  // reading past the end verifies the checksum
        if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
            zip_fread(file.get(), &past, 1) != 0) {
            return std::nullopt;
        }
        entries[info.name] = std::move(content);
    }
    return entries;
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
