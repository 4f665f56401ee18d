// Opening the free box and the victory boxes, and the reward for sharing.
#include "data/tables/shop_tables.h"
#include "frame/constants.h"
#include "net/records/reward_records.h"
#include "standin/accounts/deeds.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/rewards.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

constexpr int kVictorySlots = 4;

/// Each gives the TID of the box that it takes away.
int TakeVictoryBox(int slot, Account& account, Backend& backend) {
    const auto box = std::ranges::find(account.victoryBoxes, slot, &VictoryBox::slot);
    Require(box != account.victoryBoxes.end(), ReturnCode::NotAvailable, "the slot is empty");
    // A box with no opening time counts as locked. That is tested first, because the comparison
    // reads the value.
    Require(box->opensAt && *box->opensAt <= backend.clock.Now(), ReturnCode::NotAvailable, "the box is still locked");
    // Copied out first, as erasing the box makes the iterator invalid.
    const int tid = box->tid;
    account.victoryBoxes.erase(box);
    return tid;
}

int TakeFreeBox(Account& account, Backend& backend) {
    const auto* box = FreeBox(backend.tables);
    const int64_t elapsed = backend.clock.Now() - account.freeBoxStartedAt;
    Require(box && elapsed >= box->mi_open_time, ReturnCode::NotAvailable, "no free box is ready");

    // The time for which it stood full counts for nothing.
    const int64_t timeToFill = int64_t{box->mi_open_time} * backend.tables.Number(E_GAMEVALUE_KEY::E_Freebox_max_cnt);
    // Moves the start forward by one box and keeps the rest of the waiting time, up to a full
    // stock. With 100 seconds per box and at most 2 boxes, 130 elapsed seconds leave 30 towards
    // the next box, while 250 count as 200 and leave 100, so a second box is ready at once.
    account.freeBoxStartedAt = backend.clock.Now() - std::min(elapsed, timeToFill) + box->mi_open_time;
    ++account.freeBoxesOpened;
    return box->mi_tid;
}

BoxOpenAck OpenBox(const BoxOpenReq& request, Account& account, Backend& backend) {
    const int slot = request.box_index;
    // Any index outside 1 to 4 opens the free box.
    const bool isVictoryBox = slot >= 1 && slot <= kVictorySlots;
    // Taking the box throws if it is not ready, so neither the deed nor the reward below is
    // reached.
    const int tid = isVictoryBox ? TakeVictoryBox(slot, account, backend) : TakeFreeBox(account, backend);

    CountDeed(account, backend.tables, Deed::OpenBox);

    BoxOpenAck ack;
    ack.box_index = slot;
    // Seconds since the start that TakeFreeBox may just have moved, and sent for victory boxes
    // too.
    ack.free_box_time = static_cast<int>(backend.clock.Now() - account.freeBoxStartedAt);
    ack.added_product_box = Rewards(account, backend).Box(tid).Granted();
    TellBalances(ack, account);
    return ack;
}

FbRewardAck RewardSharing(const FbRewardReq&, Account& account, Backend& backend) {
    const auto* box = backend.tables.First<uBoxRewardTemplate>(
        [](auto& row) { return row.mi_reward_type == E_REWARD_BOX_TYPE::e_FB_SHARE; });
    Require(box, ReturnCode::NotAvailable, "sharing has no reward");
    Require(!account.today.shared, ReturnCode::LimitReached, "sharing was rewarded today");
    // Set in the day's record, which is what limits the reward to once a day.
    account.today.shared = true;

    FbRewardAck ack;
    ack.added_product_box = Rewards(account, backend).Box(box->mi_tid).Granted();
    TellBalances(ack, account);
    return ack;
}

const WebRoute kRoutes[] = {{OpenBox, kSpends}, {RewardSharing, kSpends}};

}  // namespace
