/*
 * Builds the badge tree and passes counts, ids and queries to the badge of the given type. Leaves
 * and groups lie in one flat list, and groups share ownership of their children, so a change to a
 * leaf shows in its groups at the next query.
 */
#include "account/badges/badge_manager.h"

#include <algorithm>

#include "platform/app/preferences.h"

template <class Kind>
void uBadgeManager::AddLeaves(std::initializer_list<BADGE_TYPE> aTypes) {
    for (const BADGE_TYPE type : aTypes) mBadgeList.push_back(std::make_shared<Kind>(type));
}

// Find gives null for a child that is not in the list yet, and GroupBadge would dereference it
// when counting. Leaves therefore come first, and inner groups before the outer ones.
void uBadgeManager::AddGroup(BADGE_TYPE aType, std::initializer_list<BADGE_TYPE> aChildren) {
    const auto group = std::make_shared<GroupBadge>(aType);
    for (const BADGE_TYPE child : aChildren) group->Add(Find(child));
    mBadgeList.push_back(group);
}

void uBadgeManager::InitBadgeList() {
    using enum BADGE_TYPE;
    // Counts and ids not yet applied are lost here; list badges read their stored ids again when
    // they are made.
    mBadgeList.clear();

    AddLeaves<CountBadge>({BATTLE_POST, MISSION_ACHIEVE, MART_CARD_DAILY, MART_CARD_GPCARDPACK, ATTENDANCE_REWARD,
                           EVENT_REWARD, DAILY_PRIZE, DAILY_QUEST, MART_CARD_FREECARDPACK, SFG_REWARD,
                           ACHIEVE_LEVELUP_REWARD});
    AddLeaves<OneTimeBadge>({RANK_CHALLENGER, OPTION_CHANGE_NAME});
    AddLeaves<ArrayBadge>({DISPLAY_CHAMP_SKIN, DISPLAY_DICE_SKIN, DISPLAY_CARD_SKIN, DISPLAY_CHAMPION, DECKEDIT_MINION,
                           MART_PACKAGE_EVENT, MART_PACKAGE_ALWAYS, EVENT});

    AddGroup(BATTLE_RANK, {RANK_CHALLENGER});
    AddGroup(BATTLE_MISSION, {MISSION_ACHIEVE});
    AddGroup(BATTLE_OPTION, {OPTION_CHANGE_NAME});
    // With MISSION_ACHIEVE at 4 and DAILY_QUEST at 2, BATTLE_MISSION shows 1 and this group 2.
    AddGroup(NAVI_BATTLE, {BATTLE_POST, BATTLE_MISSION, BATTLE_OPTION, DAILY_QUEST});
    AddGroup(DISPLAY_CHAMP_TAB, {DISPLAY_CHAMPION, DISPLAY_CHAMP_SKIN});
    AddGroup(NAVI_CHAMPION_DISPLAY,
             {DISPLAY_CHAMP_SKIN, DISPLAY_DICE_SKIN, DISPLAY_CARD_SKIN, DISPLAY_CHAMPION, DISPLAY_CHAMP_TAB});
    AddGroup(NAVI_DECKEDIT, {DECKEDIT_MINION});
    AddGroup(MART_CARD, {MART_CARD_DAILY, MART_CARD_GPCARDPACK, MART_CARD_FREECARDPACK});
    AddGroup(NAVI_MART, {MART_CARD, MART_PACKAGE_EVENT, MART_PACKAGE_ALWAYS});
}

// Removes seen marks and lists alike. A list badge still in the tree keeps its ids, and its next
// Apply stores them again.
void uBadgeManager::ClearLocalData() {
    for (int type = 0; type < ToInt(BADGE_TYPE::MAX); ++type)
        Preferences::DeleteKey(EnumName(static_cast<BADGE_TYPE>(type)));
}

void uBadgeManager::SetBadgeValue(BADGE_TYPE aType, int aiCount) {
    if (mBadgeList.empty()) InitBadgeList();
    // A list badge passes the cast too, but goes on showing the length of its list.
    if (const auto badge = std::dynamic_pointer_cast<CountBadge>(Find(aType))) badge->SetCount(aiCount);
}

int uBadgeManager::GetBadgeCount(BADGE_TYPE aType) const {
    const auto badge = Find(aType);
    return badge ? badge->ActiveCnt() : 0;
}

// OneTimeBadge reads the mark at each query, so the badge goes out at once with its count
// untouched.
void uBadgeManager::HideBadge(BADGE_TYPE aType) {
    // A list is stored under the same key, and the mark would overwrite it.
    if (GetBadgeCount(aType) > 0 && !GetArrayBadge(aType)) Preferences::SetInt(EnumName(aType), OneTimeBadge::kSeen);
}

std::shared_ptr<ArrayBadge> uBadgeManager::GetArrayBadge(BADGE_TYPE aType) const {
    return std::dynamic_pointer_cast<ArrayBadge>(Find(aType));
}

void uBadgeManager::AddValue(BADGE_TYPE aType, int aiContentID) {
    if (const auto badge = GetArrayBadge(aType)) badge->Add(aiContentID);
}

void uBadgeManager::ApplyList(BADGE_TYPE aType) {
    if (const auto badge = GetArrayBadge(aType)) badge->Apply();
}

std::shared_ptr<Badge> uBadgeManager::Find(BADGE_TYPE aType) const {
    const auto badge = std::ranges::find(mBadgeList, aType, &Badge::Type);
    return badge == mBadgeList.end() ? nullptr : *badge;
}
