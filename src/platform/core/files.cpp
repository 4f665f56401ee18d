#include "platform/core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "platform/core/text.h"

namespace fs = std::filesystem;

namespace {

bool WriteBytes(const std::string& path, std::string_view bytes, int mode) {
    Files::MakeFolder(fs::path(path).parent_path());
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(written);
    }
    return ::close(file) == 0 && bytes.empty();
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Files::Read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    static std::atomic<int> serial;
    const std::string temporary = fmt::format("{}.{}-{}.tmp", path, ::getpid(), serial++);
    if (WriteBytes(temporary, bytes, O_TRUNC) && Rename(temporary, path)) return true;
    Remove(temporary);
    return false;
}

bool Files::Append(const std::string& path, std::string_view bytes) {
    return WriteBytes(path, bytes, O_APPEND);
}

bool Files::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool Files::MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) names.push_back(entry->path().lexically_relative(folder));
    }
    std::ranges::sort(names);
    return names;
}

std::string Files::ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

bool Files::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find('\0') != path.npos) return false;
    return std::ranges::count(SplitWords(path, "/\\"), "..") == 0;
}
