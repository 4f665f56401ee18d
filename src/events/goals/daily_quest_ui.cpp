/*
 * Fills the daily quest window from the quests that the player manager holds, and starts the
 * requests its rows can make. Init passes the window to both grids for their cells, so a click on
 * a row ends in RefreshQuest or RewardQuest here. Either one starts a routine whose callback leads
 * back to ShowDailyQuestList: directly after a swap, and by way of the reward popup after a claim.
 */
#include "events/goals/daily_quest_ui.h"

#include "account/player_manager.h"
#include "frame/sound/game_sound.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uDailyQuestUI);

void uDailyQuestUI::Init() {
    UseCells<uDailyQuestMenuSlot>(*_mMenuGrid, "prefabUI/SlotUI/prDailyQuest_MenuSlot", this);
    UseCells<uDailyQuestSlot>(*_mGridAttendace, "prefabUI/SlotUI/prDailyQuestSlot", this);
}

void uDailyQuestUI::Open() {
    uDummyBaseUI::Open();
    SetActive(true);
    ShowDailyQuestList();
}

void uDailyQuestUI::ShowDailyQuestList() {
    constexpr const char* kTitleKey = "lobby_dailyquest_title";
    // Both grids are rebuilt from empty, since this runs again after each swap or claim and the
    // old cells would otherwise stay beside the new ones.
    _mMenuGrid->Clear();
    _mMenuGrid->Add(std::make_shared<uDailyQuestMenuData>(kTitleKey, true, 0));
    _mMenuGrid->Refresh();

    _mLableTitle->SetText(LocalText(kTitleKey));
    _mLabelInfo->SetText(LocalText("Info_achievement_help"));

    _mGridAttendace->Clear();
    for (const auto& quest : sMGRPlayer::Instance()->Items<uDailyQuestInfo>())
        _mGridAttendace->Add(std::make_shared<DailyQuestSlotData>(quest));
    _mGridAttendace->Refresh();
}

void uDailyQuestUI::RefreshQuest(int aiQuestTID, int aiSlotID) {
    const Action onSwapped{this, &uDailyQuestUI::ShowDailyQuestList};
    StartRoutine(sMGRPlayer::Instance()->CoRefreshQuest(aiQuestTID, aiSlotID, onSwapped));
}

void uDailyQuestUI::RewardQuest(int aiQuestTID) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    const auto player = sMGRPlayer::Instance();
    // The quest is looked up afresh by its TID and must be COMPLETE, so a click on a row that is
    // out of date plays the sound but sends no request.
    const auto quest = player->FindItem<uDailyQuestInfo>(aiQuestTID);
    if (!quest || quest->State() != uDailyQuestInfo::States::COMPLETE) return;
    const RewardCallback onRewarded{this, &uDailyQuestUI::OpenRandomRewardPopUp};
    StartRoutine(player->CoRecvQuestReward(quest->ID, quest->AchTemplate->mi_box_tid, onRewarded));
}

void uDailyQuestUI::OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) {
    if (_mManager) _mManager->OpenRandomRewardPopUp(aBoxTID, aProducts);
    // Redrawn even when there is no manager to show the popup, so the row can follow the quest's
    // state after the claim.
    ShowDailyQuestList();
}

void uDailyQuestUI::OnClick_Close() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    _mManager->CloseDailyQuestUI();
}
