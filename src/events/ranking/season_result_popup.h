// Tells how the last season ended for the player.
#pragma once

#include "frame/popup/base_popup.h"

class SeasonResultPopupManager {
public:
    virtual void CloseSeasonResult() = 0;

protected:
    ~SeasonResultPopupManager() = default;
};

// TODO(#17): build it.
class uSeasonResultPopup : public uBasePopup {
public:
    void SetManager(Ref<SeasonResultPopupManager> aManager) { mManager = std::move(aManager); }
    bool OneTimePopup() const override { return false; }
    void OnClick_Close() {
        Close();
        mManager->CloseSeasonResult();
    }
    void ShowSeasonResult(int /*aSeasonTID*/, int /*aBoxRewardTID*/, int /*aNextSeasonTID*/, int /*aRankPoint*/,
                          int /*aChellPoint*/, int /*aChellRank*/, int /*aRewardPoint*/, int /*aNextRankPoint*/) {
        Open();
    }

private:
    Ref<SeasonResultPopupManager> mManager;
    HANDLERS(OnClick_Close);
};
