// Two loaders that fetch one file each and report a `ReturnCodeDefine`. A failure leaves the old file as it was.
#pragma once

#include "platform/core/callback.h"
#include "platform/io/file_downloader.h"
#include "platform/scene/routine.h"

namespace zeb::cdn {

/// Fetches a text within the frame loop.
class LoadFromWWW : public Tracked {
public:
    using Completer = Callback<void(const std::string& path, int code)>;

    explicit LoadFromWWW(Completer completer) : _completer(std::move(completer)) {}

    Routine LoadFileFromCDN(std::string url, std::string path);
    /// The first line of the test file beside the persistent folder, whatever the path.
    static std::optional<std::string> GetFileFromLocal(std::string_view path);

private:
    Completer _completer;
};

/// Downloads straight to disk. The completer runs on the download's thread.
class LoadFromWeb {
public:
    using Completer = std::function<void(const std::string& folder, const std::string& fileName, int code)>;

    /// The folder ends in a separator. The completer always gets this file name.
    LoadFromWeb(Completer completer, std::string downPath, std::string fileName);

    void GetFile(std::string url, const std::string& saveAs);

private:
    void Complete(const std::string& error) const;

    Completer _completer;
    std::string _downPath;
    std::string _downloaded_fileName;
    /// Last, so that its threads end before what they use.
    FileDownloader webClient;
};

}  // namespace zeb::cdn
