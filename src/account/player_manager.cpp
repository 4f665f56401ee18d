/*
 * Builds the player object with its badge manager and resets a chosen part of its state.
 */
#include "account/player_manager.h"

#include "account/badges/badge_manager.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(sMGRPlayer);

sMGRPlayer::sMGRPlayer() : _mBadgeManager(std::make_shared<uBadgeManager>()) {}

void sMGRPlayer::ClearPlayer() {
    SetLevel(1);
    SetNickName("");
    mLoadingDeckChampInfo.reset();
    SetBlockTime(DateTime());
    mTutorialList.clear();
    _mBadgeManager->Clear();
    PlayerItemInventory.ClearInventory();
}

void sMGRPlayer::SetNickName(std::string aValue) {
    mNickName = std::move(aValue);
    // ClearPlayer also passes here, so Debug is told of the emptied name.
    Debug::SetPlayerNickName(mNickName);
}
