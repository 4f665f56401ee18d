// Tells how the last season ended for the player.
#pragma once

#include "frame/popup/base_popup.h"

// Declares a popup of three pages that are filled together and shown one at a time. The first and
// last page share the type RankPage under two aliases, since both show a title, an emblem and a
// percentage, while the reward page has a type of its own.
class Label;
class uMatchGrade;
class uPackageRewardSlot;

class SeasonResultPopupManager {
public:
    virtual void CloseSeasonResult() = 0;

protected:
    ~SeasonResultPopupManager() = default;
};

/// Three pages: the final rank, the rewards, and the rank to start from.
class uSeasonResultPopup : public uBasePopup {
public:
    // The manager is absent from FIELDS and arrives only here. Call this before the popup can be
    // closed, as OnClick_Close uses it without a check.
    void SetManager(Ref<SeasonResultPopupManager> aManager) { mManager = std::move(aManager); }
    bool OneTimePopup() const override { return false; }
    // aRewardPoint serves the reward page alone, and aNextRankPoint the start page alone.
    void ShowSeasonResult(int aSeasonTID, int aBoxRewardTID, int aNextSeasonTID, int aRankPoint, int aChellPoint,
                          int aChellRank, int aRewardPoint, int aNextRankPoint);
    void OnClick_Next();
    void OnClick_Next_2();
    void OnClick_Close();

private:
    struct RankPage {
        /// A rank point without a row shows neither emblem nor rate.
        void Show(std::string_view astrTitle, int aRankPoint, int aChellPoint, int aChellRank) const;

        Ref<SceneObject> mRoot;
        Ref<Label> LabelTitle, LabelPercent;
        Ref<uMatchGrade> mMatchGrade;

        FIELDS(mRoot, LabelTitle, LabelPercent, mMatchGrade);
    };
    using SeasonEndInfo = RankPage;
    using SeasonStartInfo = RankPage;

    struct SeasonRewardInfo {
        void Show(std::string_view astrTitle, int aBoxTID, int aRewardPoint) const;

        Ref<SceneObject> mRoot;
        Ref<Label> LabelTitle;
        // The number of slots bound here is the upper limit of rewards that can be shown.
        std::vector<Ref<uPackageRewardSlot>> slot;

        FIELDS(mRoot, LabelTitle, slot);
    };

    void FadeInPage(const Ref<SceneObject>& aPage);

    SeasonEndInfo mEndInfo;
    SeasonRewardInfo mRewardInfo;
    SeasonStartInfo mStartInfo;
    Ref<SeasonResultPopupManager> mManager;

    FIELDS(mEndInfo, mRewardInfo, mStartInfo);
    HANDLERS(OnClick_Next, OnClick_Next_2, OnClick_Close);
};
