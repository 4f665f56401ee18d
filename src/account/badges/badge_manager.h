// The tree of the marks that tell the player that something is new.
#pragma once

#include "account/badges/badge.h"

/// The tree is built by the first `SetBadgeValue`. An operation on a type that has no badge, or a badge of another
/// kind, does nothing.
class uBadgeManager {
public:
    void InitBadgeList();
    /// Drops the tree. What is stored stays.
    void Clear() { mBadgeList.clear(); }
    /// Deletes what is stored. The tree stays.
    void ClearLocalData();

    void SetBadgeValue(BADGE_TYPE aType, int aiCount);
    int GetBadgeCount(BADGE_TYPE aType) const;
    /// Marks a one-time badge as seen, if it is showing.
    void HideBadge(BADGE_TYPE aType);

    std::shared_ptr<ArrayBadge> GetArrayBadge(BADGE_TYPE aType) const;
    void AddValue(BADGE_TYPE aType, int aiContentID);
    void ApplyList(BADGE_TYPE aType);

private:
    std::shared_ptr<Badge> Find(BADGE_TYPE aType) const;
    template <class Kind>
    void AddLeaves(std::initializer_list<BADGE_TYPE> aTypes);
    /// The children must be in the tree.
    void AddGroup(BADGE_TYPE aType, std::initializer_list<BADGE_TYPE> aChildren);

    std::vector<std::shared_ptr<Badge>> mBadgeList;
};
