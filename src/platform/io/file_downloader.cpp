/*
 * Runs each download on a thread of its own, which pumps a private transfer group until the
 * transfer is done or a stop is requested, so downloads share no group with each other or with
 * `HttpRequest`.
 */
#include "platform/io/file_downloader.h"

#include "platform/core/engine_log.h"
#include "platform/io/http_transfer.h"

namespace {

constexpr std::chrono::milliseconds kReportInterval(20);

template <class Callback, class Argument>
void Notify(const Callback& callback, const Argument& argument) {
    try {
        if (callback) callback(argument);
    } catch (...) {
        EngineLog::CurrentException("FileDownloader");
    }
}

void Download(const std::stop_token& stop, const std::string& url, const std::filesystem::path& file,
              const FileDownloader::Progressed& progressed, const FileDownloader::Completed& completed,
              std::unique_ptr<Pacing::Hold>) {
    HttpTransferGroup group;
    HttpTransfer transfer(url, {}, kDownloadLimit);
    transfer.SaveTo(file);
    group.Start(transfer);

    int reported = 0;
    while (!transfer.done && !stop.stop_requested()) {
        group.Pump(kReportInterval);
        const int percentage = static_cast<int>(transfer.Progress() * 100);
        // Only a higher whole percentage is told: 0.291 and 0.298 both give 29, so the second is
        // silent, and 0 is not told.
        if (percentage > reported && transfer.Error().empty()) Notify(progressed, reported = percentage);
    }
    // Leaves a finished transfer alone; a stopped one ends here, which removes its partial file.
    group.Abort(transfer);
    if (!stop.stop_requested()) Notify(completed, transfer.Error());
}

}  // namespace

void FileDownloader::Start(std::string url, std::filesystem::path file, Progressed progressed, Completed completed) {
    // The hold moves into the thread's arguments, so it lasts until `Download` returns.
    mDownloads.emplace_back(Download, std::move(url), std::move(file), std::move(progressed), std::move(completed),
                            std::make_unique<Pacing::Hold>());
}
