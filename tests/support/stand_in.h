// Runs the real stand-in for one test, on a free port and in a folder of its own.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/records/web_record.h"
#include "standin/admin/orders.h"
#include "standin/battle/orders.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

struct Account;

/// A call that the stand-in refuses throws, and so fails the test.
class StandIn {
public:
    /// Its log goes to `logFile`, or to the test's.
    explicit StandIn(std::vector<std::string> extraFlags = {}, std::string logFile = "");
    ~StandIn();

    /// The game's `--content-host`.
    const std::string& Url() const { return mUrl; }
    /// Accounts and the clock outlast a stop; faults, switches and arrangements for new accounts do not.
    void Stop();
    /// As a power cut would: what was committed stays.
    void Kill();
    /// On the same port again.
    void Start();

    /// Lays fields of `Account` over every account made from now on: `R"({"gem":500,"today":{"shared":true}})"`.
    void ArrangeNewAccounts(std::string_view json);
    /// New accounts have finished every tutorial.
    void SkipTutorials();
    /// The same for the account that the "vid" field names, or else for the one that logged in last.
    void Arrange(std::string_view json);
    /// The caller includes standin/accounts/account.h.
    Account ReadAccount(const std::string& vid = "");

    /// Seconds since 1970.
    int64_t Now();
    /// The number of the stand-in's day, which turns at 02:00 UTC.
    int64_t Today();
    void SetClock(int64_t now);
    void AdvanceClock(int64_t seconds);

    void Order(const Fault& fault);
    void ClearFaults();
    void Set(const Switches& switches);
    /// Serves this text for every address that holds `path`, until the faults are cleared.
    void Serve(std::string path, std::string body);

    /// The game's requests whose address holds the text, oldest first.
    std::vector<SeenRequest> Requests(std::string_view part = "");
    void ForgetRequests();

    /// For the matches that begin from now on.
    void SetBattle(const BattleSettings& settings) { Admin("battle-settings", ToJson(settings)); }
    /// Carries out the order, if it holds one, and reads the state of the player's latest match.
    MatchView Match(const MatchOrder& order = {}) { return FromJson<MatchView>(Admin("match", ToJson(order))); }

    /// Any admin command.
    std::string Admin(std::string_view command, std::string_view json = "{}");

    struct Reply {
        int status = 0;  ///< 0 when no whole reply came.
        std::string body;
        std::vector<std::string> headers;  ///< "Name: value"

        /// Whatever the case of its name.
        std::optional<std::string> Header(std::string_view name) const;
    };
    /// Lines such as "Content-Type: text/plain".
    using Headers = std::vector<std::string>;
    Reply Get(std::string_view path);
    /// As a client would: JSON, with the admin key to the admin endpoint and the session of the latest login elsewhere.
    Reply Post(std::string_view path, std::string_view body);
    /// With only these headers.
    Reply Post(std::string_view path, std::string_view body, const Headers& headers);

    const std::string& DataFolder() const { return mFolder.Path(); }
    /// While it runs.
    pid_t ProcessId() const { return mProcess ? mProcess->Id() : 0; }
    /// As `vellomar-standin` wrote it at its start.
    const std::string& AdminKey() const { return mAdminKey; }
    /// Of the account: named by the reply to its latest login here, or else opened for it by the admin endpoint, as
    /// for another device of the player. Without a VID, that of the latest login.
    std::string Session(const std::string& vid = "");

    /// Plays a client of the web API for each account: a request shows the session of the account that it names. A
    /// request without a VID gets that of the last `LogIn`.
    template <class Request>
    typename Request::Ack Ask(Request request) {
        return FromJson<typename Request::Ack>(DataOf(Send(Signed(request))));
    }
    template <class Request>
    int ReturnCodeOf(Request request) {
        return Send(Signed(request)).retCode;
    }
    /// As the local sign-in service gives it to that user: with the user's own secret, the same each time.
    std::string IdToken(const std::string& user = "player");
    /// Returns the VID.
    std::string LogIn(const std::string& user = "player");
    /// The same through the admin endpoint, outside the bound on new accounts, for a test that needs many.
    std::string LogInByAdmin(const std::string& user = "player");

private:
    template <class Request>
    const ReqBase& Signed(Request& request) const {
        if constexpr (std::is_base_of_v<PlayerReq, Request>) request.vid = request.vid.value_or(mVid);
        return request;
    }
    AckBase Send(const ReqBase& request, bool isRetry = false);
    static std::string DataOf(const AckBase& reply);

    TempFolder mFolder;
    std::vector<std::string> mExtraFlags;
    std::string mLogFile;
    std::optional<ChildProcess> mProcess;
    std::string mUrl;
    std::string mAdminKey;
    std::string mVid;
    std::map<std::string, std::string> mSessionByVid;
    std::map<std::string, std::string> mSecretByUser;
};
