// The cells of the ranking window: a player's line, and a league's season reward.
#pragma once

#include "events/event_cells.h"
#include "net/records/match_records.h"

// Declares two cells for reuse lists, the records that fill them and the interfaces through which
// they reach their owner. A cell receives its manager through SetManager and each record through
// UpdateData, as a shared pointer to the common base IReuseCellData. RankContent owns its ranking
// record, while uSeasonRewardData only points at rows kept elsewhere. Index tells the list which
// position a cell stands for.
class Button;
class uAlignLabel;
class uMatchGrade;
struct uRankTemplate;
struct uSeasonRewardTemplate;

/// Shows those children whose name holds the champion's TID.
void ShowChampImage(SceneObject& aImages, int aiChampTID);
/// "Top 12.5%", or "-" for a rank point without a row.
std::string RankRateText(int aiRankPoint);

class RankInfoSlotManager {
public:
    virtual void ShowRankInfo(int aiIndex, const SceneObject& aLine) = 0;
    virtual void CurrentSlot(int aiIndex) = 0;

protected:
    // Protected and not virtual, so code that holds only this interface cannot delete the manager
    // through it.
    ~RankInfoSlotManager() = default;
};

struct RankContent : IReuseCellData {
    // Taken by value and moved, so a caller can hand over a temporary without a copy and the
    // record stays valid when its source is gone.
    explicit RankContent(RankingInfo aInfo) : mRankInfo(std::move(aInfo)) {}

    RankingInfo mRankInfo;
};

class uRankInfoSlot : public UIReuseScrollViewCell {
public:
    void SetManager(Ref<RankInfoSlotManager> aManager) { mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    // Starts at 0, so a cell that has not been filled yet reports the same position as the first
    // line.
    int Index() const override { return mIndex; }
    void OnClick_RankInfoSlot(int aiIndex);

private:
    Ref<uAlignLabel> AlignLabelRank;
    Ref<Sprite> SpriteIcon;
    Ref<Label> LabelName, LabelScore;
    Ref<SceneObject> ObjSelect, TransChampImg;
    // The leading :: is needed because the member has the same name as the class and hides it
    // inside this scope.
    Ref<::Button> Button;
    Ref<RankInfoSlotManager> mManager;
    int mIndex = 0;

    FIELDS(AlignLabelRank, SpriteIcon, LabelName, LabelScore, ObjSelect, TransChampImg, Button);
    HANDLERS(OnClick_RankInfoSlot);
};

struct RankRewardColor {
    Color ColorBg = kWhite, ColorLabel = kWhite;

    FIELDS(ColorBg, ColorLabel);
};

class SeasonRewardSlotManager {
public:
    /// The first set for an index that has none.
    virtual RankRewardColor GetColor(int aiIndex) const = 0;

protected:
    ~SeasonRewardSlotManager() = default;
};

struct uSeasonRewardData : IReuseCellData {
    // Keeps addresses, not copies. The reward row must outlive this record, so do not pass a
    // temporary. The reward comes as a reference and is expected to exist, while the rank may be
    // null.
    uSeasonRewardData(const uSeasonRewardTemplate& aReward, const uRankTemplate* aRank, bool abMyRank)
        : mSeasonRewardTemplate(&aReward), mRankTemplate(aRank), IsMyRank(abMyRank) {}

    const uSeasonRewardTemplate* mSeasonRewardTemplate;
    const uRankTemplate* mRankTemplate;  ///< The player's; null when the table lacks it.
    bool IsMyRank;
};

class uSeasonRewardSlot : public UIReuseScrollViewCell {
public:
    void SetManager(Ref<SeasonRewardSlotManager> aManager) { mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    int Index() const override { return mIndex; }
    void SetSeasonReward(const uSeasonRewardData& aData);

private:
    Ref<SceneObject> mRoot, mMyGrade;
    Ref<Sprite> mBG;
    Ref<Label> mGradeName;
    std::vector<Ref<uIconLabel>> mIconLabelReward;
    Ref<uMatchGrade> mMatchGrade;
    Ref<SeasonRewardSlotManager> mManager;
    int mIndex = 0;

    FIELDS(mRoot, mMyGrade, mBG, mGradeName, mIconLabelReward, mMatchGrade);
};
