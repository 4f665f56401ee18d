#include "tests/support/stand_in.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <csignal>
#include <utility>

#include "net/records/account_records.h"
#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "standin/server_clock.h"

namespace {

constexpr long kPatienceSeconds = 60;

size_t Collect(char* bytes, size_t, size_t length, std::string* body) {
    body->append(bytes, length);
    return length;
}

StandIn::Reply Exchange(const std::string& url, const std::optional<std::string>& post) {
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    StandIn::Reply reply;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kPatienceSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
    if (post) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, post->c_str());

    long status = 0;
    if (curl_easy_perform(curl.get()) == CURLE_OK) curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    return reply;
}

}  // namespace

StandIn::StandIn(std::vector<std::string> extraFlags) : mExtraFlags(std::move(extraFlags)) {
    Start();
}

StandIn::~StandIn() {
    Stop();
}

void StandIn::Start() {
    const std::string port = mUrl.empty() ? "0" : mUrl.substr(mUrl.rfind(':') + 1);
    std::vector<std::string> command = {"vellomar-standin", "--data-dir", mFolder.Path(), "--port", port};
    if (std::ranges::count(mExtraFlags, "--seed") == 0) command.insert(command.end(), {"--seed", "1"});
    command.insert(command.end(), mExtraFlags.begin(), mExtraFlags.end());

    constexpr std::string_view kGreeting = "listening ";
    const std::string line = mProcess.emplace(std::move(command)).ReadLine().value_or("");
    if (!line.starts_with(kGreeting)) throw std::runtime_error("the stand-in did not start");
    mUrl = line.substr(kGreeting.size());
}

void StandIn::Stop() {
    if (!mProcess) return;
    EXPECT_EQ(mProcess->Wait(SIGTERM), 0) << "the stand-in did not end cleanly";
    mProcess.reset();
}

void StandIn::ArrangeNewAccounts(std::string_view json) {
    Admin("new-accounts", json);
}

void StandIn::SkipTutorials() {
    ArrangeNewAccounts(R"({"finishedTutorials":[101,102,201,202,203,204,205,206,207,208,209,210,211,212]})");
}

void StandIn::Arrange(std::string_view json) {
    Admin("account", json);
}

Account StandIn::ReadAccount(const std::string& vid) {
    return FromJson<Account>(Admin("account", R"({"vid":)" + ToJson(vid) + "}"));
}

int64_t StandIn::Now() {
    return FromJson<ClockOrder>(Admin("clock")).now.value();
}

int64_t StandIn::Today() {
    return (Now() - ServerClock::kDayStartsAt) / ServerClock::kSecondsPerDay;
}

void StandIn::SetClock(int64_t now) {
    Admin("clock", ToJson(ClockOrder{.now = now}));
}

void StandIn::AdvanceClock(int64_t seconds) {
    Admin("clock", ToJson(ClockOrder{.advance = seconds}));
}

void StandIn::Order(const Fault& fault) {
    Admin("fault", ToJson(fault));
}

void StandIn::ClearFaults() {
    Admin("clear-faults");
}

void StandIn::Set(const Switches& switches) {
    Admin("switches", ToJson(switches));
}

void StandIn::Serve(std::string path, std::string body) {
    Order({.on = std::move(path), .times = Fault::kAlways, .body = std::move(body)});
}

std::vector<SeenRequest> StandIn::Requests(std::string_view part) {
    std::vector<SeenRequest> requests = FromJson<SeenRequests>(Admin("requests")).requests;
    std::erase_if(requests, [&](const SeenRequest& request) { return !Contains(request.target, part); });
    return requests;
}

void StandIn::ForgetRequests() {
    Admin("forget-requests");
}

std::string StandIn::Admin(std::string_view command, std::string_view json) {
    const Reply reply = Post(Format("/admin/{0}", command), json);
    if (reply.status != 200) throw std::runtime_error(Format("the stand-in refused \"{0}\": {1}", command, reply.body));
    return reply.body;
}

StandIn::Reply StandIn::Get(std::string_view path) {
    return Exchange(mUrl + std::string(path), std::nullopt);
}

StandIn::Reply StandIn::Post(std::string_view path, std::string_view body) {
    return Exchange(mUrl + std::string(path), std::string(body));
}

std::string StandIn::LogIn(const std::string& user) {
    LoginReq request;
    request.idToken = Format("local.{0}.{1}", user, NewGuid());
    return mVid = Ask(request).vid.value();
}

AckBase StandIn::Send(const ReqBase& request) {
    return FromJson<AckBase>(Post(Format("/controller/{0}", request.Name()), request.Json()).body);
}

std::string StandIn::DataOf(const AckBase& reply) {
    if (reply.retCode != 0) throw std::runtime_error(Format("refused with {0}: {1}", reply.retCode, reply.errMsg));
    return reply.data.value().text;
}
