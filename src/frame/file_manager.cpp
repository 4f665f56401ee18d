/*
 * Turns a file name into a path in the documents folder and returns the file's text as valid
 * UTF-8, without its byte-order mark.
 */
#include "frame/file_manager.h"

#include "data/internal_data.h"
#include "frame/log/debug.h"
#include "platform/core/files.h"

FileManager& FileManager::Instance() {
    static FileManager instance;
    return instance;
}

std::string FileManager::GetFilePath(std::string_view astrFileName) const {
    return TableCacheFiles::GetPathForDocumentsFile(astrFileName);
}

std::string FileManager::FileRead(std::string_view astrFileName) const {
    const auto bytes = Files::Read(GetFilePath(astrFileName));
    if (!bytes) MyLogger::LogWarning("[FileRead] file not exist.");
    // A missing file goes on as empty text.
    return ValidUtf8(WithoutByteOrderMark(bytes.value_or("")));
}
