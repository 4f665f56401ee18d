/*
 * Keeps a table of named commands and runs one of them on a JSON order. The routes below fill the
 * table during static initialisation, and RunAdminCommand looks the name up and runs the command
 * inside a transaction. A command answers with JSON, or throws to refuse.
 */
#include "standin/admin/admin.h"

#include <map>
#include <stdexcept>

#include "platform/core/json.h"
#include "standin/accounts/account.h"
#include "standin/accounts/daily_reset.h"
#include "standin/backend.h"

namespace {

constexpr const char* kDone = "{}";

// Made on first use, so that an AdminRoute in any source file can register itself, whichever file
// is initialised first.
std::map<std::string, AdminCommand>& Commands() {
    static std::map<std::string, AdminCommand> commands;
    return commands;
}

std::string ArrangeAccount(const std::string& order, Backend& backend) {
    const std::string named = FromJson<Account>(order).vid;
    Account* account = backend.accounts.Find(named.empty() ? backend.lastLoginVid : named);
    if (!account) throw std::runtime_error(named.empty() ? "nobody has logged in" : "no account " + named);

    // First, or the player's next request would wipe what is arranged for today.
    StartDayIfNew(*account, backend);
    // The order is laid over the whole account, and one that carries an empty VID would otherwise
    // blank the account's own.
    const std::string vid = account->vid;
    FillFromJson(order, *account);
    account->vid = vid;
    return ToJson(*account);
}

std::string ArrangeNewAccounts(const std::string& order, Backend& backend) {
    // Patches go onto each account opened later, so a VID in one would give them all the same.
    if (!FromJson<Account>(order).vid.empty()) throw std::runtime_error("a new account's VID cannot be chosen");
    backend.newAccountPatches.push_back(order);
    return kDone;
}

std::string MoveClock(const std::string& order, Backend& backend) {
    const auto move = FromJson<ClockOrder>(order);
    // The advance counts from the given time, or else from the current one: now 1000 with advance
    // 60 gives 1060. An order with neither only reads the clock.
    if (move.now || move.advance != 0) backend.clock.MoveTo(move.now.value_or(backend.clock.Now()) + move.advance);
    return ToJson(ClockOrder{.now = backend.clock.Now()});
}

std::string SetSwitches(const std::string& order, Backend& backend) {
    // Replaces the whole set, so a switch turned on by an earlier order does not stay on unless
    // this one repeats it.
    backend.switches = FromJson<Switches>(order);
    return kDone;
}

std::string OrderFault(const std::string& order, Backend& backend) {
    backend.traffic.Order(FromJson<Fault>(order));
    return kDone;
}

std::string ClearFaults(const std::string&, Backend& backend) {
    backend.traffic.ClearFaults();
    return kDone;
}

std::string OpenSession(const std::string& order, Backend& backend) {
    auto opened = FromJson<SessionOrder>(order);
    if (opened.vid.empty()) opened.vid = backend.lastLoginVid;
    if (!backend.accounts.Find(opened.vid)) throw std::runtime_error("no account " + opened.vid);
    opened.session = backend.sessions.Open(opened.vid);
    return ToJson(opened);
}

std::string ListRequests(const std::string&, Backend& backend) {
    return ToJson(backend.traffic.Seen());
}

std::string ForgetRequests(const std::string&, Backend& backend) {
    backend.traffic.ForgetSeen();
    return kDone;
}

const AdminRoute kRoutes[] = {
    {"account", ArrangeAccount},
    {"new-accounts", ArrangeNewAccounts},
    {"clock", MoveClock},
    {"switches", SetSwitches},
    {"fault", OrderFault},
    {"clear-faults", ClearFaults},
    {"session", OpenSession},
    {"requests", ListRequests},
    {"forget-requests", ForgetRequests},
};

}  // namespace

AdminRoute::AdminRoute(const char* name, AdminCommand command) {
    // A name that is already taken keeps its first command, as emplace does not overwrite.
    Commands().emplace(name, command);
}

std::string RunAdminCommand(Backend& backend, const std::string& name, const std::string& order) {
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw std::runtime_error("no command " + name);
    std::string answer;
    // The answer is returned only after the commit; if the command throws or the commit fails, the
    // exception reaches the caller instead.
    backend.Transact([&] { answer = command->second(order.empty() ? "{}" : order, backend); });
    return answer;
}
