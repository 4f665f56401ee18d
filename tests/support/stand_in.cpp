#include "tests/support/stand_in.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <csignal>
#include <utility>

#include "net/records/account_records.h"
#include "net/records/session_header.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "standin/guard/secrets.h"
#include "standin/refusal.h"
#include "standin/server_clock.h"

namespace {

constexpr long kPatienceSeconds = 60;

// Curl may hand over a body in several pieces, hence the append. Returning a count other than the
// one given would make curl abort the transfer.
size_t Collect(char* bytes, size_t, size_t length, std::string* body) {
    body->append(bytes, length);
    return length;
}

// Curl calls this once per header line, line ending included. The blank line that closes the block
// is dropped, but the status line is kept as an entry like the others.
size_t CollectHeader(char* bytes, size_t, size_t length, std::vector<std::string>* headers) {
    std::string_view line(bytes, length);
    while (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) headers->emplace_back(line);
    return length;
}

// A `post` that holds a value makes this a POST, even if the text is empty; nullopt makes it a
// GET.
StandIn::Reply Exchange(const std::string& url, const std::optional<std::string>& post,
                        const StandIn::Headers& lines = {"Content-Type: application/json"}) {
    // Without these two, curl would add headers of its own.
    curl_slist* list = curl_slist_append(nullptr, "Content-Type:");
    list = curl_slist_append(list, "Expect:");
    for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(list, curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    StandIn::Reply reply;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Keeps curl from collapsing "/../" and "/./", so a test can send such a path exactly as
    // written.
    curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kPatienceSeconds);
    // Curl does not copy the list, so it must live until the transfer is over.
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, &CollectHeader);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &reply.headers);
    if (post) {
        // Curl keeps just the pointer, so the caller's string has to outlive the transfer. The
        // explicit size lets a body hold zero bytes.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, post->data());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post->size()));
    }

    long status = 0;
    // A transfer that fails or runs out of time leaves the status at 0, although part of a body
    // may already have been collected. Curl writes the code through a long pointer, hence the
    // separate variable.
    if (curl_easy_perform(curl.get()) == CURLE_OK) curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    return reply;
}

}  // namespace

StandIn::StandIn(std::vector<std::string> extraFlags, std::string logFile)
    : mExtraFlags(std::move(extraFlags)), mLogFile(std::move(logFile)) {
    Start();
}

StandIn::~StandIn() {
    Stop();
}

void StandIn::Start() {
    // On the first start port 0 leaves the choice to the system. Later the old address supplies
    // it: one that ends in ":4321" gives "4321", so clients that hold the address can go on using
    // it.
    const std::string port = mUrl.empty() ? "0" : mUrl.substr(mUrl.rfind(':') + 1);
    std::vector<std::string> command = {"vellomar-standin", "--data-dir", mFolder.Path(), "--port", port};
    // A fixed seed makes runs repeatable unless the test passes its own. The flag is matched as a
    // whole element, with its value in the next one.
    if (std::ranges::count(mExtraFlags, "--seed") == 0) command.insert(command.end(), {"--seed", "1"});
    command.insert(command.end(), mExtraFlags.begin(), mExtraFlags.end());

    constexpr std::string_view kGreeting = "listening ";
    // A process that ends without printing a line yields the empty text here, and so fails the
    // greeting check below.
    const std::string line = mProcess.emplace(std::move(command), mLogFile).ReadLine().value_or("");
    if (!line.starts_with(kGreeting)) throw std::runtime_error("the stand-in did not start");
    mUrl = line.substr(kGreeting.size());
    // Read after the greeting and again at each start, so that the key belongs to the running
    // process.
    mAdminKey = Files::Read(mFolder.Path() + "/" + kAdminKeyFile).value_or("");
}

void StandIn::Stop() {
    // Makes a second stop harmless, as when the destructor runs after a test has already called
    // Stop or Kill.
    if (!mProcess) return;
    EXPECT_EQ(mProcess->Wait(SIGTERM), 0) << "the stand-in did not end cleanly";
    mProcess.reset();
}

void StandIn::Kill() {
    if (!mProcess) return;
    // The result is ignored, since a killed process has no clean exit to report.
    mProcess->Wait(SIGKILL);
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
    // ToJson puts the quotes around the VID and escapes it.
    return FromJson<Account>(Admin("account", R"({"vid":)" + ToJson(vid) + "}"));
}

int64_t StandIn::Now() {
    return FromJson<ClockOrder>(Admin("clock")).now.value();
}

int64_t StandIn::Today() {
    // Shifting by the start of the day before the whole division makes the number change at 02:00.
    // With 7200 and 86400 seconds, a clock of 93599 gives day 0 and 93600 gives day 1.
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
    // The filter runs here on the full list, and erase_if keeps the order of what remains.
    std::erase_if(requests, [&](const SeenRequest& request) { return !Contains(request.target, part); });
    return requests;
}

void StandIn::ForgetRequests() {
    Admin("forget-requests");
}

std::string StandIn::Admin(std::string_view command, std::string_view json) {
    const Reply reply = Post(Format("/admin/{0}", command), json);
    // A status of 0, when no reply came, counts as a refusal too.
    if (reply.status != 200) throw std::runtime_error(Format("the stand-in refused \"{0}\": {1}", command, reply.body));
    return reply.body;
}

StandIn::Reply StandIn::Get(std::string_view path) {
    return Exchange(mUrl + std::string(path), std::nullopt);
}

std::string StandIn::Session(const std::string& vid) {
    const std::string& whose = vid.empty() ? mVid : vid;
    if (whose.empty()) return "";
    // Creates an empty entry for a VID not seen before. If the admin call below fails, the entry
    // stays empty and the next call asks again.
    std::string& session = mSessionByVid[whose];
    try {
        if (session.empty())
            session = FromJson<SessionOrder>(Admin("session", ToJson(SessionOrder{.vid = whose}))).session;
    } catch (const std::runtime_error&) {
        // No such account: the request goes without a session, to be refused as it would be anyway.
    }
    return session;
}

StandIn::Reply StandIn::Post(std::string_view path, std::string_view body) {
    // Admin paths must not go through Session, because Session itself may call Admin and would
    // come back here.
    const std::string bearer = path.starts_with("/admin/") ? mAdminKey : Session();
    Headers headers = {"Content-Type: application/json"};
    if (!bearer.empty()) headers.push_back("Authorization: Bearer " + bearer);
    return Post(path, body, headers);
}

StandIn::Reply StandIn::Post(std::string_view path, std::string_view body, const Headers& headers) {
    return Exchange(mUrl + std::string(path), std::string(body), headers);
}

std::optional<std::string> StandIn::Reply::Header(std::string_view name) const {
    for (const std::string& line : headers) {
        const size_t colon = line.find(':');
        // The status line has no header name before a colon and is passed over. Splitting at the
        // first colon keeps later ones in the value: "X: a:b" gives "a:b".
        if (colon == std::string::npos || ToLower(std::string_view(line).substr(0, colon)) != ToLower(name)) continue;
        return std::string(Trim(std::string_view(line).substr(colon + 1)));
    }
    return std::nullopt;
}

std::string StandIn::IdToken(const std::string& user) {
    // The secret is made on the first call for a user and found again afterwards, so that a
    // repeated login presents the same token.
    auto [secret, isNew] = mSecretByUser.try_emplace(user);
    if (isNew) secret->second = ReplaceAll(NewGuid(), "-", "");
    return Format("local.{0}.{1}", user, secret->second);
}

std::string StandIn::LogIn(const std::string& user) {
    LoginReq request;
    request.idToken = IdToken(user);
    // Send has stored the session by the time Ask returns. A refused login throws before the
    // assignment and leaves the previous VID in place.
    return mVid = Ask(request).vid.value();
}

std::string StandIn::LogInByAdmin(const std::string& user) {
    LoginReq request;
    request.idToken = IdToken(user);
    const auto signedIn = FromJson<SessionOrder>(Admin("sign-in", request.Json()));
    // The session comes in the reply's body here, so it is stored directly instead of being read
    // from a header.
    mSessionByVid[signedIn.vid] = signedIn.session;
    return mVid = signedIn.vid;
}

// Just the requests derived from PlayerReq carry a session, that of the account they name. A
// refusal comes back as a return code, which lets ReturnCodeOf inspect it; DataOf is what throws.
AckBase StandIn::Send(const ReqBase& request, bool isRetry) {
    const auto* player = dynamic_cast<const PlayerReq*>(&request);
    Headers headers = {"Content-Type: application/json"};
    if (player) headers.push_back("Authorization: Bearer " + Session(OrEmpty(player->vid)));
    const Reply reply = Post(Format("/controller/{0}", request.Name()), request.Json(), headers);
    auto ack = FromJson<AckBase>(reply.body);
    // An accepted reply with a session header is read as a login, whose data names the account
    // that the session belongs to.
    if (auto session = reply.Header(kSessionHeader); session && ack.retCode == 0 && ack.data) {
        mSessionByVid[OrEmpty(FromJson<LoginAck>(ack.data->text).vid)] = std::move(*session);
    }
    // The player's own logins since may have ended the session of this client.
    if (player && !isRetry && ack.retCode == static_cast<int>(ReturnCode::NotLoggedIn)) {
        // Forgetting the session makes the second attempt open a new one through the admin
        // endpoint. The flag limits this to one retry, so a lasting refusal reaches the caller.
        mSessionByVid.erase(OrEmpty(player->vid));
        return Send(request, true);
    }
    return ack;
}

std::string StandIn::DataOf(const AckBase& reply) {
    if (reply.retCode != 0) throw std::runtime_error(Format("refused with {0}: {1}", reply.retCode, reply.errMsg));
    return reply.data.value().text;
}
