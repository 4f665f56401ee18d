/*
 * Fetches a file in one of two ways and reports the outcome to the caller's completer as a return
 * code. Both ways end in LogAndCode, where an empty error text means success. LoadFromWWW holds
 * the whole body in memory and writes it itself, while LoadFromWeb gives its downloader a target
 * path and two callbacks.
 */
#include "net/cdn/plain_loaders.h"

#include "frame/log/debug.h"
#include "net/web/return_codes.h"
#include "net/web/session_crypto.h"
#include "platform/app/device.h"
#include "platform/core/files.h"
#include "platform/io/http_request.h"

namespace zeb::cdn {
namespace {

int LogAndCode(const std::string& error) {
    if (error.empty()) return ReturnCodeDefine::ZEB_NETWORK_SUCCESS;
    Debug::LogNet(error);
    return ReturnCodeDefine::ERR_CDN_NOT_LOAD_FILE;
}

}  // namespace

Routine LoadFromWWW::LoadFileFromCDN(std::string url, std::string path) {
    Debug::LogNet(url);
    const HttpRequest request = HttpRequest::Get(url, {{"Content-Type", "text/json"}});
    co_await request;

    std::string error = request.Error();
    if (!request.HasError()) {
        Debug::LogNet("LoadFromWWW: " + request.Body());
        // A failed write fills the error, so it yields the same code as a failed download.
        if (!Files::Write(path, request.Body())) error = "Cannot write " + path;
    }
    _completer(path, LogAndCode(error));
}

std::optional<std::string> LoadFromWWW::GetFileFromLocal(std::string_view) {
    const std::string folder = Device::PersistentFolder();
    // Swaps the last folder for the file: "/data/app/files" gives "/data/app/testData.dat".
    // Without a slash, rfind returns npos and the whole folder text is kept.
    const std::string path = folder.substr(0, folder.rfind('/')) + "/testData.dat";
    if (Files::Exists(path)) return SessionCrypto::getJsonStringFromFile(path);
    Debug::LogNet("Cannot find file");
    return std::nullopt;
}

LoadFromWeb::LoadFromWeb(Completer completer, std::string downPath, std::string fileName)
    : _completer(std::move(completer)), _downPath(std::move(downPath)), _downloaded_fileName(std::move(fileName)) {}

void LoadFromWeb::GetFile(std::string url, const std::string& saveAs) {
    webClient.Start(
        std::move(url), _downPath + saveAs,
        [](int percentage) { Debug::LogNet(Format("[CDN-Download] ProgressPercentage: {0}", percentage)); },
        [this](const std::string& error) { Complete(error); });
}

void LoadFromWeb::Complete(const std::string& error) const {
    _completer(_downPath, _downloaded_fileName, LogAndCode(error));
}

}  // namespace zeb::cdn
