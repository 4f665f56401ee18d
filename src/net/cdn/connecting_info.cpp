/*
 * Picks the address of a JSON file by server type, downloads the file and keeps the parsed record
 * in mConnInfo. ChooseServer must run first, as GetConnectingInfo reads the mCniUrl that it sets.
 * A failed try opens a box whose callback starts a new try as a separate routine, so Init learns
 * of a later success only by polling mbEnable.
 */
#include "net/cdn/connecting_info.h"

#include "frame/system_manager.h"
#include "net/cdn/build_version.h"
#include "net/web/retry_box.h"
#include "platform/app/settings.h"
#include "platform/io/http_request.h"

namespace {

// ReadFile cuts this many bytes off the front without looking at them, so the file must begin with
// the mark.
constexpr size_t kByteOrderMarkSize = 3;
/// Seven addresses take a few hundred bytes.
constexpr HttpLimit kFileLimit = {.bytes = 256 << 10};
constexpr double kPollSeconds = 0.5;
constexpr int kConnectingMessage = 2;

struct Server {
    std::string name;
    std::string file;
};

/// In the order of `E_START_SERVER_TYPE`.
std::vector<Server> Servers() {
    const std::string development = Settings::Get("DevelopmentHost");
    const std::string cdn = Settings::Get("CdnHost");
    return {
        {"Server : DEV", development + "/_Dev/coninfo/cni_Dev.json"},
        {"Server : Test Server", development + "/_Test/coninfo/cni_Test.json"},
        {"Server : PB", development + "/cni_Pub.json"},
        {"Server : LIVE", Format("{0}/coninfo/cni_{1}.json", cdn, sBuildVersion::GetCheckVersion())},
        {"Server : Review ( Forced )", cdn + "/coninfo/forced/forced_icni_rv.json"},
        {"Server : QA ( Forced )", cdn + "/coninfo/forced/forced_cni_qa.json"},
        {Settings::Get("PersonalServerA"), development + "/_Dev/coninfo/" + Settings::Get("PersonalServerFileA")},
        {Settings::Get("PersonalServerB"), development + "/_Dev/coninfo/" + Settings::Get("PersonalServerFileB")},
    };
}

/// The live file may send a build to one of these instead.
constexpr struct {
    // The key of a setting that holds the address, not the address itself.
    const char* setting;
    const char* name;
    const char* logLine;
} kKnownWebServers[] = {
    {"TestWebUrl", "Server : Test ", " 접속 서버  : Test Server "},
    {"NewQaWebUrl", "Server : New QA", " 접속 서버  : 새로운 QA [ {0} ]"},
    {"ReviewWebUrl", "Server : iOS review", " 접속 서버 : iOS review  [ {0} ]"},
};

void Log(std::string_view aLine) {
    Debug::LogToFilter(aLine, "ConInfo");
}

std::optional<ConnectingInfo> ReadFile(const HttpRequest& aRequest) {
    if (aRequest.IsHttpError() || aRequest.Body().size() < kByteOrderMarkSize) return std::nullopt;
    try {
        auto info = FromJson<ConnectingInfo>(std::string_view(aRequest.Body()).substr(kByteOrderMarkSize));
        // A record that parses but has no wu counts as a failure too, and falls through to the
        // empty result.
        if (!OrEmpty(info.wu).empty()) return info;
    } catch (const std::exception& error) {
        // Also an allocation that failed: the box offers another try, where a thrown error would end the start-up.
        Log(error.what());
    }
    return std::nullopt;
}

}  // namespace

Routine sConnectingInfo::Init(E_START_SERVER_TYPE aServerEnv) {
    _check_created();
    sMGRSystem::Instance()->SetInitMsg(kConnectingMessage);
    Debug::LogToFilterTime("=== coninfo init ", "InitStep");
    ChooseServer(aServerEnv);
    // Returns after one try, good or bad. The loop below then waits for tries that the box starts.
    co_await GetConnectingInfo();
    while (!mbEnable) co_await Seconds(kPollSeconds);
    Debug::LogToFilterTime("=== Done ", "InitStep");
}

void sConnectingInfo::ChooseServer(E_START_SERVER_TYPE aServerEnv) {
    const std::vector<Server> servers = Servers();
    const auto index = static_cast<size_t>(aServerEnv);
    // The eight entries take the values 0 to 7. A negative value becomes a huge size_t and stops
    // here as well, with name and address left as they were.
    if (index >= servers.size()) return;
    mServerName = servers[index].name;
    mCniUrl = servers[index].file;
}

Routine sConnectingInfo::GetConnectingInfo() {
    co_await CoGetConnectingInfo(mCniUrl);
    if (!mbEnable) OpenRetryBox(&Callback_ReTry);
}

void sConnectingInfo::Callback_ReTry(E_POPUP_RESULT) {
    // Not awaited, as this plain function cannot suspend. The box's result is ignored: each one
    // leads to a new try.
    Instance()->StartRoutine(GetConnectingInfo());
}

// Takes the address by value, so that the coroutine keeps its own copy while it is suspended.
Routine sConnectingInfo::CoGetConnectingInfo(std::string astrUrl) {
    Log(" Try : " + astrUrl);
    const HttpRequest request = HttpRequest::Get(astrUrl, {}, kFileLimit);
    co_await request;
    if (request.IsNetworkError()) {
        Log("@@ Warning : Download info fail : " + astrUrl);
    } else if (!request.IsHttpError() && request.Body().size() == kByteOrderMarkSize) {
        Log("@@ Warning : WWW is empty: " + astrUrl);
    } else if (auto info = ReadFile(request)) {
        // Replaced only after a good read, and before NameServerByWebUrl, which reads WebUrl()
        // from it.
        mConnInfo = std::move(*info);
        Log(" Done : ConnectingInfo " + astrUrl);
        NameServerByWebUrl();
        // Set last, so that Init goes on only when both the record and the server name are in
        // place.
        mbEnable = true;
    } else {
        mbEnable = false;
        Log("@@ Warning : connecting info file is invalid : " + astrUrl);
    }
}

void sConnectingInfo::NameServerByWebUrl() {
    for (const auto& server : kKnownWebServers) {
        // The first match wins and ends the loop. Without a match the name from ChooseServer
        // stays.
        if (WebUrl() != Settings::Get(server.setting)) continue;
        mServerName = server.name;
        return Log(Format(server.logLine, WebUrl()));
    }
}
