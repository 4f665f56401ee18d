// The lobby's whole state in one reply.
#include <utility>

#include "data/tables/tables.h"
#include "frame/constants.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/mailbox.h"
#include "standin/backend.h"
#include "standin/web/achievements.h"
#include "standin/web/events.h"
#include "standin/web/shop.h"
#include "standin/web/web_api.h"

namespace {

// Values of `uiState`. `LobbyInfo` tells the second once and then stores the first.
constexpr int kPlainLobby = 1, kUnlockingLobby = 2;

void TellStanding(LobbyInfoAck& ack, const Account& account, const Tables& tables) {
    ack.lv = Level(account, tables);
    ack.exp = account.exp;
    ack.rank_score = account.rankPoint;
    ack.ranking = account.challengerPlace;
    ack.challanger_rank = account.challengerScore;
    ack.match_continue_cnt = account.winStreak;
    ack.ui_active = account.uiState;
    ack.sfg_active = account.fastGrowthOpen;
}

// The last field of an entry differs by type: the free box tells the seconds since it was started,
// a victory box the seconds until it opens.
void TellBoxes(LobbyInfoAck& ack, const Account& account, Backend& backend) {
    auto& boxes = ack.box_list.emplace();
    if (const auto* freeBox = FreeBox(backend.tables)) {
        const auto elapsed = static_cast<int>(backend.clock.Now() - account.freeBoxStartedAt);
        boxes.push_back({0, E_REWARD_BOX_TYPE::e_FREE, freeBox->mi_tid, elapsed});
    }
    for (const VictoryBox& box : account.victoryBoxes) {
        // -1 marks a box that has no opening time yet, apart from one whose time has come.
        const int secondsLeft = box.opensAt ? backend.clock.SecondsUntil(*box.opensAt) : -1;
        boxes.push_back({box.slot, E_REWARD_BOX_TYPE::e_VICTORY, box.tid, secondsLeft});
    }
}

// Writes through `ack.badge`, which must be there already.
void TellToday(LobbyInfoAck& ack, const DailyState& today, Backend& backend) {
    ack.daily_init_left = backend.clock.SecondsLeftToday();
    ack.daily_craft_cnt = today.crafts;
    ack.fb_can_share = !today.shared;
    // The same game value bounds the purchase in the shop's `TakeFromStock`, so the offer and the
    // refusal agree.
    ack.cardpack_gp_buy = today.gpPacksBought < backend.tables.Number(E_GAMEVALUE_KEY::E_Daily_GPpack_Cnt);
    ack.quest_list = today.quests;
    for (const Quest& quest : today.quests) {
        const auto* row = backend.tables.Find<uAchievementTemplate>(quest.tid);
        // Adds 1 for a quest that has reached its goal, else 0: counts of 3 of 3 and 1 of 3 make a
        // badge of 1. A quest without a table row adds nothing.
        ack.badge->quest += row && quest.cnt >= row->mi_ach_cnt;
    }
}

void TellNextLevelReward(LobbyInfoAck& ack, const Account& account, const Tables& tables) {
    // Takes the first level-up row that is not claimed yet, whether or not the level reaches it.
    // Once all are claimed, `ach_levelup` stays empty.
    const auto* step = tables.First<uAchievementTemplate>([&](auto& row) {
        return row.ms_ach_category == E_ACHIEVEMENT_TYPE::eRT_LEVEL_UP &&
               !Holds(account.claimedAchievements, row.mi_tid);
    });
    if (step) ack.ach_levelup = Achieve{.tid = step->mi_tid, .cnt = Level(account, tables)};
}

void TellWaitingRewards(LobbyInfoAck& ack, Account& account, Backend& backend) {
    // Must come before the count, or the lobby would announce mail that `ListMail` then drops.
    DropExpiredMail(account, backend);
    ack.mail_cnt = static_cast<int>(account.mailbox.size());
    ack.badge->achieve = AchievementsToClaim(account, backend.tables);
    ack.badge->dailyPrize = account.unseenPrizes;
    ack.badge->sfg = account.growth.cleared ? 1 : 0;
}

void TellNewsOnce(LobbyInfoAck& ack, Account& account) {
    // Takes the news and leaves the account an empty record, so the next lobby info does not tell
    // it again.
    const LobbyNews news = std::exchange(account.news, {});
    ack.game_result = news.gameResult;
    ack.season_result = news.seasonResult;
    ack.champ_unlock_list = news.unlockedChampions;
    ack.new_packages = news.renewedPackages;
}

// The order matters: the badge is made first because later steps write into it, and the news is
// told last because earlier steps may add to it.
LobbyInfoAck LobbyInfo(const LobbyInfoReq&, Account& account, Backend& backend) {
    LobbyInfoAck ack;
    ack.badge.emplace();
    TellBalances(ack, account);
    // Must run before `uiState` is changed below, so that this reply still says 2 while the
    // account already keeps 1 for the next.
    TellStanding(ack, account, backend.tables);
    // The lobby plays its unlocking for as long as it is told to.
    if (account.uiState == kUnlockingLobby) account.uiState = kPlainLobby;
    ack.season_tid = backend.clock.Month();  // The season table has a row for each month.
    TellBoxes(ack, account, backend);
    TellToday(ack, account.today, backend);
    TellNextLevelReward(ack, account, backend.tables);
    TellWaitingRewards(ack, account, backend);
    TellEvents(ack, account, backend);
    // May renew packages and note them in `account.news`. Told after the news, they would wait for
    // the next lobby info.
    TellOffers(ack, account, backend);
    TellNewsOnce(ack, account);
    return ack;
}

const WebRoute kRoutes[] = {{LobbyInfo, kReads}};

}  // namespace
