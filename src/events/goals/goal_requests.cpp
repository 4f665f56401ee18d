/*
 * Wraps a web request in the connecting indicator, and turns the reply to a reward claim into the
 * box to show.
 */
#include "events/goals/goal_requests.h"

#include "account/player_manager.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/system_manager.h"

WebTicket BehindIndicator(WebTicket aTicket) {
    const auto system = sMGRSystem::Instance();
    system->SetConnecting(true);
    return aTicket.OnFailure({system.Get(), [system] { system->SetConnecting(false); }});
}

std::optional<ClaimedBox> TakeClaimedBox(const std::string& astrJson) {
    // Done before the reply is parsed, so the copy is dropped even when the function returns
    // nothing.
    sMGRPlayer::Instance()->mProductContents.reset();
    const auto ack = uJsonParser::Deserialize<AchieveRewardAck>(astrJson);
    const auto* row = ack ? FindRow<uAchievementTemplate>(ack->rewardTid) : nullptr;
    if (!row) return std::nullopt;
    return ClaimedBox{row->mi_box_tid, OrEmpty(ack->rewardProducts)};
}
