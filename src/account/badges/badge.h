// The kinds of node in the badge tree.
#pragma once

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "account/badge_types.h"

class Badge {
public:
    explicit Badge(BADGE_TYPE aType) : mType(aType) {}
    virtual ~Badge() = default;

    BADGE_TYPE Type() const { return mType; }
    /// The count that icons show.
    virtual int ActiveCnt() const = 0;

private:
    BADGE_TYPE mType;
};

/// Shows the count that it is given.
class CountBadge : public Badge {
public:
    explicit CountBadge(BADGE_TYPE aType, int aiCount = 0) : Badge(aType), mActiveCnt(aiCount) {}

    int ActiveCnt() const override { return mActiveCnt; }
    void SetCount(int aiCount) { mActiveCnt = aiCount; }

private:
    int mActiveCnt;
};

/// Shows its count until the player has seen it, and then never again on this device.
class OneTimeBadge : public CountBadge {
public:
    /// What is stored for a badge that was seen.
    static constexpr int kSeen = -1009;

    explicit OneTimeBadge(BADGE_TYPE aType);

    int ActiveCnt() const override;

private:
    std::string mKey;
};

/// Lists the ids of what is new to the player. The list lasts from run to run.
class ArrayBadge : public CountBadge {
public:
    explicit ArrayBadge(BADGE_TYPE aType);

    int ActiveCnt() const override { return static_cast<int>(mContentList.size()); }
    bool IsContains(int aiID) const;

    /// Counts at once, but is not stored before `Apply`.
    void Add(int aiID);
    /// Only queues it, so that the item keeps its mark while its screen is open.
    void Remove(int aiID);
    /// Queues every id that the given list lacks. Without a list it does nothing.
    void RefreshList(const std::optional<std::vector<int>>& aIDs);
    /// Removes what is queued, and stores the list.
    void Apply();

private:
    /// In the order added; the sets beside the lists keep a long reply from costing a walk of them for each id.
    std::vector<int> mContentList;
    std::unordered_set<int> mContentSet;
    std::unordered_set<int> mRemoveSet;
};

/// Counts how many of its children show anything.
class GroupBadge : public Badge {
public:
    using Badge::Badge;

    int ActiveCnt() const override;
    void Add(std::shared_ptr<Badge> aChild) { badgeList.push_back(std::move(aChild)); }

private:
    std::vector<std::shared_ptr<Badge>> badgeList;
};
