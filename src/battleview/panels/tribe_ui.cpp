/*
 * Shows the tribes of both sides with their counts, and the title and description of one selected
 * tribe. `RefreshTribe` fetches the counts and lays them over a fixed row of entries per side. A
 * click goes from entry index to tribe and ends in `Select`, which moves the mark and the text
 * together. The two selected tribes are shared state: `Open(int)` clears them, each refresh
 * redraws the marks from them, and a choice on one side drops the other's. The refresh has to come
 * before any pick, because picking reads the entries and not the counts.
 */
#include "battleview/panels/tribe_ui.h"

#include "battle/model/game_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/custom_color.h"
#include "frame/widgets/dynamic_img_fraction.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uTribeUI);

namespace {

std::string TribeText(int aiTribe, std::string_view astrKeyFormat, const char* astrFallback) {
    if (aiTribe < E_CARD_RACE::RACE_DEMON || aiTribe > E_CARD_RACE::RACE_WITCH) return astrFallback;
    // The number in the key counts from 1 at `RACE_DEMON`, so the title key of that first tribe is
    // `race_ingame_name_01`.
    return LocalText(Format(astrKeyFormat, aiTribe - E_CARD_RACE::RACE_DEMON + 1));
}

}  // namespace

void uTribeUI::Open(int aiUserID) {
    miUserID = aiUserID;
    // Cleared first, so that the refresh marks no tribe left over from the last user.
    miSelectTribePlayer = miSelectTribeEnemy = kNoTribe;
    Open();
}

void uTribeUI::Open() {
    SetActive(true);
    // With false the refresh leaves the selection alone, since the lines below settle what is
    // selected and described.
    RefreshTribe(miUserID, false);
    if (!mTribePlayerCountDic.empty()) return PickPlayer(0);
    if (!mTribeEnemyCountDic.empty()) return PickEnemy(0);
    SetTribeDesc(kNoTribe);
}

void uTribeUI::OnClick_Cancel() {
    sMGRGame::Instance()->UI()->DisableUIFlag(E_UI_FLAG::eUF_TRIBE);
}

void uTribeUI::RefreshTribe(int aiUserID, bool abRefreshDesc) {
    sMGRCardWorld::Instance()->GetTribeCount(aiUserID, mTribePlayerCountDic, mTribeEnemyCountDic);
    RefreshTribeInfo(_TribeInfoPlayerArray, mTribePlayerCountDic, miSelectTribePlayer);
    RefreshTribeInfo(_TribeInfoEnemyArray, mTribeEnemyCountDic, miSelectTribeEnemy);
    const bool selectionLives =
        mTribePlayerCountDic.Contains(miSelectTribePlayer) || mTribeEnemyCountDic.Contains(miSelectTribeEnemy);
    if (abRefreshDesc && !selectionLives) Select(kNoTribe, kNoTribe);
}

void uTribeUI::RefreshTribeInfo(Entries& aEntries, const TribeCounts& aCounts, int aiSelectTribe) {
    auto entry = aEntries.begin();
    for (const auto& [tribe, count] : aCounts) {
        // Tribes beyond the last entry are left out. With 3 tribes and 10 entries, the loop below
        // hides the last 7.
        if (entry != aEntries.end()) SetTribeInfo(*entry++, tribe, count, aiSelectTribe);
    }
    for (; entry != aEntries.end(); ++entry) entry->_Obj->SetActive(false);
}

void uTribeUI::SetTribeInfo(uTribeInfo& aEntry, int aiTribe, int aiCount, int aiSelectTribe) {
    const bool applied = aiCount >= _DEFINE::siTribeApplyCount;
    aEntry.miTribe = aiTribe;
    aEntry._Obj->SetActive(true);
    aEntry._ObjEnable->SetActive(applied);
    aEntry._ObjDisable->SetActive(!applied);
    aEntry._ObjSelect->SetActive(aiTribe == aiSelectTribe);

    // Only the face on show is filled. That is enough because each refresh chooses the face anew
    // and fills it.
    Sprite& icon = applied ? *aEntry._SpriteEnableIcon : *aEntry._SpriteDisableIcon;
    Sprite& back = applied ? *aEntry._SpriteEnableBack : *aEntry._SpriteDisableBack;
    icon.SetSpriteName(uUIUtil::GetCardRaceIconName(aiTribe));
    back.SetColor(uUIUtil::GetCardRaceIconBGColor(aiTribe));
    aEntry._ImageNumber->SetFraction(aiCount, _DEFINE::siTribeApplyCount);
    aEntry._ImageNumber->SetTintColor(applied ? CustomColor::TribeApply : CustomColor::TribeNotApply,
                                      CustomColor::White, CustomColor::White);
}

void uTribeUI::SelectTribe_Player(int aiTribe) {
    if (aiTribe != kNoTribe && aiTribe != miSelectTribePlayer) Select(aiTribe, kNoTribe);
}

void uTribeUI::SelectTribe_Enemy(int aiTribe) {
    if (aiTribe != kNoTribe && aiTribe != miSelectTribeEnemy) Select(kNoTribe, aiTribe);
}

void uTribeUI::Select(int aiTribePlayer, int aiTribeEnemy) {
    // `std::exchange` stores the new choice and yields the old one, whose mark goes first. From
    // player tribe 3 to enemy tribe 5, the player's 3 is unmarked, then the enemy's 5 is marked
    // and described.
    SetTribeInfoEnable(std::exchange(miSelectTribePlayer, aiTribePlayer), _TribeInfoPlayerArray, false);
    SetTribeInfoEnable(std::exchange(miSelectTribeEnemy, aiTribeEnemy), _TribeInfoEnemyArray, false);
    SetTribeInfoEnable(aiTribePlayer, _TribeInfoPlayerArray, true);
    SetTribeInfoEnable(aiTribeEnemy, _TribeInfoEnemyArray, true);
    SetTribeDesc(aiTribePlayer != kNoTribe ? aiTribePlayer : aiTribeEnemy);
}

void uTribeUI::SetTribeInfoEnable(int aiTribe, const Entries& aEntries, bool abSelected) {
    for (const uTribeInfo& entry : aEntries) {
        if (aiTribe >= 0 && entry.miTribe == aiTribe) entry._ObjSelect->SetActive(abSelected);
    }
}

int uTribeUI::GetIndexToTribe(int aiIndex, const Entries& aEntries) {
    // A hidden entry keeps its last tribe, so the range check alone would not do.
    const bool shown = aiIndex >= 0 && aiIndex < std::ssize(aEntries) && aEntries[aiIndex]._Obj->IsActiveSelf();
    return shown ? aEntries[aiIndex].miTribe : kNoTribe;
}

void uTribeUI::SetTribeDesc(int aiTribe) {
    _LabelTirbeTitle->SetActive(aiTribe > 0);
    _LabelTirbeDesc->SetActive(aiTribe > 0);
    if (aiTribe <= 0) return;
    _LabelTirbeTitle->SetText(GetTribeTitle(aiTribe));
    _LabelTirbeDesc->SetText(GetTribeDesc(aiTribe));
}

std::string uTribeUI::GetTribeTitle(int aiTribe) {
    return TribeText(aiTribe, "race_ingame_name_{0:D2}", "Tribe Title Error");
}

std::string uTribeUI::GetTribeDesc(int aiTribe) {
    return TribeText(aiTribe, "race_ingame_desc_{0:D2}", "Tribe Desc Error");
}
