// The window of the ranking and the season rewards.
#pragma once

#include "events/ranking/rank_slots.h"
#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"
#include "net/web/web_ticket.h"
#include "platform/core/date_time.h"

class uAccordionTabMgr;
class uScaleBGLabel;

// The owner's side of the window: it closes the window, shows messages in the lobby and refreshes
// its own view after a reward.
class RankInfoUIManager {
public:
    virtual void CloseRankInfo() = 0;
    virtual void ShowLobbyMessage(const std::string& astrText) = 0;
    virtual void UpdateUI() = 0;

protected:
    ~RankInfoUIManager() = default;
};

// Also serves as manager of the ranking lines, which report clicks through ShowRankInfo. The
// reward lines report to the nested RankReward instead.
class uRankInfoUI : public uDummyBaseUI, public RankInfoSlotManager {
public:
    void SetManager(Ref<RankInfoUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::RANK_INFO; }
    void Open() override;
    void Init() override;
    void Close() override;

    void ShowRankInfo(int aiIndex, const SceneObject& aLine) override;
    // The interface of the lines demands it, but this window has no use for a current line.
    void CurrentSlot(int) override {}

    void OnClick_CurrentSeason();
    void OnClick_PrevSeason();
    // Not in HANDLERS, because Init passes it to the tab widget directly.
    void OnClick_Tab(int aiTabID);
    void OnClick_Close();
    void OnClick_CloseTooltip();
    void OnClick_Share();
    void OnFixedStep() override;

private:
    /// The tab of the season's rewards.
    struct RankReward : Tracked, SeasonRewardSlotManager {
        void Open();
        // Called by the reward lines with the number of a colour set: 0 for the first three lines,
        // 1 for further challenger rows, 2 for the rest.
        RankRewardColor GetColor(int aiIndex) const override;

        Ref<SceneObject> mRoot;
        Ref<Label> lbTitle;
        Ref<RecyclingGrid> GridReward;
        // The order is fixed by the numbers that the reward lines pass to GetColor, so sets must
        // not be rearranged here alone.
        std::vector<RankRewardColor> mColorSets;

        FIELDS(mRoot, lbTitle, GridReward, mColorSets);
    };

    /// A listed player's wins and best rank.
    struct RankToolTip {
        void Open(const RankingInfo& aInfo, const SceneObject& aLine) const;
        void Close() const { mRoot->SetActive(false); }

        Ref<SceneObject> mRoot, mRootMove, TransGrade;
        Ref<Label> WinCnt, LabelGarde;
        // Not in FIELDS: Init creates it under TransGrade, so Init must have run before the
        // tooltip opens.
        Ref<uMatchGrade> mMatchGrade;

        FIELDS(mRoot, mRootMove, TransGrade, WinCnt, LabelGarde);
    };

    void ShowTab(int aiTabID);
    void Ack_RankingList(const std::string& astrJson);
    void Ack_Prev_RankingList(const std::string& astrJson);
    // Needs mCurrenRanking to be set; the callers check that first.
    void ShowCurrentSeason();
    // Needs both rankings, as the season number in the title comes from the current one.
    void ShowPrevSeason();
    void ShowSeasonHead(bool abCurrent, int aiSeason);
    void ShowLines(const std::vector<RankingInfo>& aLines);
    /// Without `abPlaced` the rank's rate stands for the place.
    void ShowOwnLine(const RankingInfo& aMine, bool abPlaced, bool abScored);
    void Tell(std::string_view astrKey) const;
    void OnShared(bool abSuccess);
    void OnShareRewarded(int aBoxTID, const std::vector<ProductContent>& aProducts);

    Ref<uAccordionTabMgr> sTabMgr;
    // Indexed by tab ID: 0 is the ranking, 1 the rewards.
    std::array<Ref<SceneObject>, 2> mTabContents;
    RankReward mRankRewad;
    Ref<uAlignLabel> AlignLabelTitle;
    Ref<uScaleBGLabel> ScaleLabelTime;
    /// The buttons that lead to that season.
    Ref<SceneObject> ObjPrevSeason, ObjCurrentSeason;
    Ref<SceneObject> mObjScrollView, mObjEmptyText;
    Ref<RecyclingGrid> mGrid;
    RankToolTip mRankToolTip;
    Ref<Label> LabelRate, LabelName, LabelScore;
    Ref<SceneObject> TransChampImg, mEnableShaerReward;

    /// The game time of the last request for the current season; 0 for none.
    double mopenTime = 0;
    // Set with each answer for the current season. OnFixedStep reads it only under mbCountingDown,
    // which turns true after such an answer.
    DateTime mCurrentSeasonEndTime;
    double mReaminTime = 0;
    // Each is null until its answer has been read. They outlast Close, so reopening the window can
    // show them again.
    std::shared_ptr<RankingListAck> mCurrenRanking, mPrevRanking;
    // Guards the request for the previous season; requests for the current one are held back by
    // mopenTime.
    WebTicket mPrevTicket;
    bool IsCurrentRankingTab = true;
    bool mbCountingDown = false;
    Ref<RankInfoUIManager> mManager;

    FIELDS(sTabMgr, mTabContents, mRankRewad, AlignLabelTitle, ScaleLabelTime, ObjPrevSeason, ObjCurrentSeason,
           mObjScrollView, mObjEmptyText, mGrid, mRankToolTip, LabelRate, LabelName, LabelScore, TransChampImg,
           mEnableShaerReward);
    HANDLERS(OnClick_CurrentSeason, OnClick_PrevSeason, OnClick_Close, OnClick_CloseTooltip, OnClick_Share);
};
