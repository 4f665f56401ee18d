/*
 * Turns a table's file name into a path in the device's cache folder, and checks for or reads the
 * file there.
 */
#include "data/internal_data.h"

#include "platform/app/device.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

std::string TableCacheFiles::GetPathForDocumentsFile(std::string_view astrFileName) {
    return Format("{0}/{1}", Device::CacheFolder(), astrFileName);
}

bool TableCacheFiles::CheckFileExists(std::string_view astrFileName) {
    return Files::Exists(GetPathForDocumentsFile(astrFileName));
}

std::optional<std::string> TableCacheFiles::LoadFromCacherNew(std::string_view aFileName) {
    const auto bytes = Files::Read(GetPathForDocumentsFile(aFileName));
    // An empty file gives an empty string, not `nullopt`.
    return bytes ? std::optional(std::string(WithoutByteOrderMark(*bytes))) : std::nullopt;
}
