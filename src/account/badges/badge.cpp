/*
 * Works out what each kind of badge shows and keeps list badges in the preferences, under the name
 * of their type. Additions count at once, while removals wait in mRemoveSet until Apply.
 */
#include "account/badges/badge.h"

#include <algorithm>

#include "platform/app/preferences.h"
#include "platform/core/json.h"

namespace {

/// A damaged list costs the player only some marks, so it reads as empty.
std::vector<int> StoredList(BADGE_TYPE aType) {
    const std::string stored = Preferences::GetString(EnumName(aType));
    try {
        return stored.empty() ? std::vector<int>() : FromJson<std::vector<int>>(stored);
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

OneTimeBadge::OneTimeBadge(BADGE_TYPE aType) : CountBadge(aType), mKey(EnumName(aType)) {}

int OneTimeBadge::ActiveCnt() const {
    // The stored mark outranks the count, so a later SetCount cannot bring the badge back.
    return Preferences::GetInt(mKey, -1) == kSeen ? 0 : CountBadge::ActiveCnt();
}

ArrayBadge::ArrayBadge(BADGE_TYPE aType)
    : CountBadge(aType), mContentList(StoredList(aType)), mContentSet(mContentList.begin(), mContentList.end()) {}

bool ArrayBadge::IsContains(int aiID) const {
    return mContentSet.contains(aiID);
}

void ArrayBadge::Add(int aiID) {
    // The set refuses a duplicate, so the list and its count hold an id once.
    if (mContentSet.insert(aiID).second) mContentList.push_back(aiID);
}

void ArrayBadge::Remove(int aiID) {
    mRemoveSet.insert(aiID);
}

void ArrayBadge::RefreshList(const std::optional<std::vector<int>>& aIDs) {
    if (!aIDs) return;
    const std::unordered_set<int> kept(aIDs->begin(), aIDs->end());
    for (const int id : mContentList) {
        if (!kept.contains(id)) Remove(id);
    }
}

// With 3, 5 and 8 listed and 5 queued, it stores 3 and 8. An id added again while queued is still
// removed.
void ArrayBadge::Apply() {
    std::erase_if(mContentList, [&](int id) { return mRemoveSet.contains(id); });
    for (const int id : mRemoveSet) mContentSet.erase(id);
    mRemoveSet.clear();
    Preferences::SetString(EnumName(Type()), ToJson(mContentList));
}

int GroupBadge::ActiveCnt() const {
    // Counts children, not their totals: children showing 3, 0 and 2 give 2.
    return static_cast<int>(std::ranges::count_if(badgeList, [](const auto& child) { return child->ActiveCnt() > 0; }));
}
