/*
 * Passes the player's badge calls on to the badge manager, and clears the locally kept badge data
 * when it belongs to another nickname.
 */
#include "account/badges/badge_manager.h"
#include "account/player_manager.h"
#include "platform/app/preferences.h"

namespace {

constexpr const char* kBadgeOwnerKey = "NickName";

}  // namespace

void sMGRPlayer::SetBadgeCnt(BADGE_TYPE aType, int aCount) {
    _mBadgeManager->SetBadgeValue(aType, aCount);
}

int sMGRPlayer::GetBadgeCount(BADGE_TYPE aType) const {
    return _mBadgeManager->GetBadgeCount(aType);
}

std::shared_ptr<ArrayBadge> sMGRPlayer::GetArrayBadge(BADGE_TYPE aType) const {
    return _mBadgeManager->GetArrayBadge(aType);
}

void sMGRPlayer::HideBadge(BADGE_TYPE aType) {
    _mBadgeManager->HideBadge(aType);
}

void sMGRPlayer::ApplyList(BADGE_TYPE aType) {
    _mBadgeManager->ApplyList(aType);
}

void sMGRPlayer::ClearBadgeLocalData() {
    _mBadgeManager->ClearLocalData();
}

// Also records the present nickname when it differs. If "A" is stored and the player is "B", the
// first call gives false and the next gives true. The nickname has to be known before this runs.
bool sMGRPlayer::IsEnableBadge() {
    const std::string owner = Preferences::GetString(kBadgeOwnerKey);
    if (!owner.empty() && owner == NickName()) return true;
    Preferences::SetString(kBadgeOwnerKey, NickName());
    return false;
}

void sMGRPlayer::InitBadgeManager() {
    if (!IsEnableBadge()) ClearBadgeLocalData();
}
