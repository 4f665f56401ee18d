// One stage of the fast-growth chain.
#pragma once

#include "account/item_inventory.h"
#include "data/tables/progression_tables.h"

struct uBoxRewardTemplate;

// Ties three table rows to one progress state. The rows are held as plain pointers and not owned,
// so they must outlive the stage.
class uHighGrowthInfo : public ItemClass {
public:
    /// Not reached, the one to play, cleared with its reward waiting, or done.
    enum class States { NONE = -1, PROGRESS, REWARD, CLOSE };

    // The growth row supplies the ID and must not be null; the other two are just stored here.
    uHighGrowthInfo(const uFastGrowthTemplate* aGrowthTemplate, const uAchievementTemplate* aAchieveTemplate,
                    const uBoxRewardTemplate* aBoxRewardTemplate)
        : ItemClass(aGrowthTemplate->mi_tid),
          mGrowthTemplate(aGrowthTemplate),
          mAchieveTemplate(aAchieveTemplate),
          mBoxRewardTemplate(aBoxRewardTemplate) {}

    States State() const { return mState; }
    // True while the stage is played and while its reward waits; NONE and CLOSE both give false.
    bool IsOpen() const { return mState == States::PROGRESS || mState == States::REWARD; }
    // Takes the enum's number: -1 is NONE, 0 PROGRESS, 1 REWARD and 2 CLOSE.
    void SetState(int aiState) { mState = static_cast<States>(aiState); }

    const uFastGrowthTemplate* GrowthTemplate() const { return mGrowthTemplate; }
    const uAchievementTemplate* AchieveTemplate() const { return mAchieveTemplate; }
    const uBoxRewardTemplate* BoxRewardTemplate() const { return mBoxRewardTemplate; }

private:
    const uFastGrowthTemplate* mGrowthTemplate;
    const uAchievementTemplate* mAchieveTemplate;
    const uBoxRewardTemplate* mBoxRewardTemplate;
    States mState = States::NONE;
};
