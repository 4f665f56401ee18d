#include "account/badges/badge.h"

#include <algorithm>

#include "platform/app/preferences.h"
#include "platform/core/json.h"

namespace {

bool Holds(const std::vector<int>& aIDs, int aiID) {
    return std::ranges::find(aIDs, aiID) != aIDs.end();
}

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
    return Preferences::GetInt(mKey, -1) == kSeen ? 0 : CountBadge::ActiveCnt();
}

ArrayBadge::ArrayBadge(BADGE_TYPE aType) : CountBadge(aType), mContentList(StoredList(aType)) {}

bool ArrayBadge::IsContains(int aiID) const {
    return Holds(mContentList, aiID);
}

void ArrayBadge::Add(int aiID) {
    if (!IsContains(aiID)) mContentList.push_back(aiID);
}

void ArrayBadge::Remove(int aiID) {
    if (!Holds(mRemoveList, aiID)) mRemoveList.push_back(aiID);
}

void ArrayBadge::RefreshList(const std::optional<std::vector<int>>& aIDs) {
    if (!aIDs) return;
    for (const int id : mContentList) {
        if (!Holds(*aIDs, id)) Remove(id);
    }
}

void ArrayBadge::Apply() {
    std::erase_if(mContentList, [&](int id) { return Holds(mRemoveList, id); });
    mRemoveList.clear();
    Preferences::SetString(EnumName(Type()), ToJson(mContentList));
}

int GroupBadge::ActiveCnt() const {
    return static_cast<int>(std::ranges::count_if(badgeList, [](const auto& child) { return child->ActiveCnt() > 0; }));
}
