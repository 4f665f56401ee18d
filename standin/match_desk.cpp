/*
 * Hands out match keys that last an hour, with an index from key to ticket, one from player to
 * keys, and a queue in order of issue that may still name keys already gone. The key of a running
 * match is also kept apart, so that spending or expiring it leaves the rejoin alone. Issue is what
 * expires old keys.
 */
#include "standin/match_desk.h"

#include <algorithm>

#include "standin/dice.h"

namespace {

constexpr size_t kSlack = 64;

}  // namespace

std::string MatchDesk::Issue(MatchTicket ticket, Instant now) {
    ExpireBefore(now - kUnspentKeyLife);
    const auto running = RunningKey(ticket.vid);
    // Taken after ExpireBefore, which can erase this player's list through Spend and would leave
    // the reference dangling.
    std::vector<std::string>& keys = mKeysByVid[ticket.vid];
    std::erase_if(keys, [&](const std::string& old) {
        if (old == running) return false;
        mTicketByKey.erase(old);
        return true;
    });
    std::string key = MakeSecretKey();
    keys.push_back(key);
    mTicketByKey.emplace(key, Issued{std::move(ticket), now});
    mIssued.emplace_back(now, key);
    // Keys spent or replaced since are passed over once their time comes, and all at once when they are most.
    if (mIssued.size() > 2 * mTicketByKey.size() + kSlack) {
        // With 10 live tickets the sweep comes at 85 entries, the first count above 2 * 10 + 64.
        std::erase_if(mIssued, [&](const auto& issued) { return !mTicketByKey.contains(issued.second); });
    }
    return key;
}

std::optional<MatchTicket> MatchDesk::Check(const std::string& matchKey, const std::string& vid, Instant now) const {
    const auto found = mTicketByKey.find(matchKey);
    if (found == mTicketByKey.end() || found->second.ticket.vid != vid) return std::nullopt;
    // An expired ticket stays until a later Issue clears it, so its age counts here too; at
    // exactly one hour it still passes, as in ExpireBefore.
    if (found->second.at < now - kUnspentKeyLife) return std::nullopt;
    return found->second.ticket;
}

void MatchDesk::Spend(const std::string& matchKey) {
    const auto found = mTicketByKey.find(matchKey);
    if (found == mTicketByKey.end()) return;
    const auto keys = mKeysByVid.find(found->second.ticket.vid);
    if (keys != mKeysByVid.end()) {
        std::erase(keys->second, matchKey);
        if (keys->second.empty()) mKeysByVid.erase(keys);
    }
    // Comes last, as matchKey may refer to this entry's own key, which is what ExpireBefore
    // passes.
    mTicketByKey.erase(found);
}

void MatchDesk::ExpireBefore(Instant since) {
    for (; !mIssued.empty() && mIssued.front().first < since; mIssued.pop_front()) {
        const auto found = mTicketByKey.find(mIssued.front().second);
        // A key of the match in play still rejoins it through the running key, which is kept apart.
        if (found != mTicketByKey.end() && found->second.at == mIssued.front().first) Spend(found->first);
    }
}

void MatchDesk::Begin(const std::string& vid, const std::string& matchKey) {
    mRunningKeyByVid[vid] = matchKey;
}

void MatchDesk::End(const std::string& vid) {
    mRunningKeyByVid.erase(vid);
}

std::optional<std::string> MatchDesk::RunningKey(const std::string& vid) const {
    const auto found = mRunningKeyByVid.find(vid);
    if (found == mRunningKeyByVid.end()) return std::nullopt;
    return found->second;
}
