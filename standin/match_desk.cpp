#include "standin/match_desk.h"

#include "standin/dice.h"

std::string MatchDesk::Issue(MatchTicket ticket) {
    const auto running = RunningKey(ticket.vid);
    std::erase_if(mTicketByKey, [&](const auto& old) { return old.second.vid == ticket.vid && old.first != running; });
    return mTicketByKey.emplace(MakeSecretKey(), std::move(ticket)).first->first;
}

std::optional<MatchTicket> MatchDesk::Check(const std::string& matchKey, const std::string& vid) const {
    const auto found = mTicketByKey.find(matchKey);
    if (found == mTicketByKey.end() || found->second.vid != vid) return std::nullopt;
    return found->second;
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
