// Downloads files straight to disk, independent of the frame loop.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

/// Each download has a thread of its own, on which its callbacks run; they must not destroy the downloader. Destroying
/// it aborts the running downloads without calling back. A download may be as large as any reply
/// (`HttpLimit::kMostBytes`), and take as long as it keeps moving (`kDownloadLimit`).
class FileDownloader {
public:
    using Progressed = std::function<void(int percentage)>;
    /// The error is empty after a success. A failed download leaves the file as it was.
    using Completed = std::function<void(const std::string& error)>;

    void Start(std::string url, std::filesystem::path file, Progressed progressed, Completed completed);

private:
    std::vector<std::jthread> mDownloads;
};
