// What the requests of the achievements window and of the level chart have in common.
#pragma once

#include "net/records/product_content.h"
#include "net/web/web_ticket.h"

/// Shows the connecting indicator, and hides it if the request fails. The answer's handler hides it otherwise.
WebTicket BehindIndicator(WebTicket aTicket);

struct ClaimedBox {
    int tid = 0;
    std::vector<ProductContent> products;
};

/// Reads an `AchieveRewardAck`, and drops the player's copy of its rewards, which a waiting routine would show again.
/// Absent when the reply cannot be read or names no achievement.
std::optional<ClaimedBox> TakeClaimedBox(const std::string& astrJson);
