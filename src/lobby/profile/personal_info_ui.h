// The window with the player's record: level, wins, collection, favourite champion, grades and the season.
#pragma once

#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"

class Label;
class ProgressBar;
class Sprite;
class uAccordionTabMgr;
class uMatchGrade;
class uScaleBGLabel;
struct uRankTemplate;

class PersonalInfoUIManager {
public:
    virtual void ShowLobbyMessage(const std::string& astrText) = 0;
    /// Money and badges.
    virtual void UpdateUI() = 0;
    /// Brings back the battle panel, the navigator and the illustration.
    virtual void ClosePersonalInfo() = 0;

protected:
    ~PersonalInfoUIManager() = default;
};

/// Every showing of the profile asks the server afresh, and the tab stays hidden until the answer is in.
class uPersonalInfoUI : public uDummyBaseUI {
public:
    static constexpr int kProfileTab = 0;

    void SetManager(Ref<PersonalInfoUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::PERSONAL_INFO; }
    void Init() override;
    void Open() override;
    void Close() override;

    void SelectTab(int aiTab);
    void OnClick_Tab(int aiTab);
    void OnClick_Close();
    void OnClick_Share();
    void OnFixedStep() override;

private:
    /// The profile tab; its fields are its widgets.
    struct Profile {
        void Init();
        /// Fills it from the player's state.
        void Open();
        void ShowCountdown();

        Ref<SceneObject> _mRoot;
        Ref<ProgressBar> _ProgressExp, _ProgressExpGauge;
        Ref<Label> _lbGuildLevel, _lbName, _lbProgressvalue, _lbWinCnt, _lbMinionCnt;
        Ref<Sprite> _spChamp;
        Ref<Label> _lbChampName;
        Ref<SceneObject> _trHighGrade;
        /// Absent when its template could not be made.
        Ref<uMatchGrade> _mHighGrade;
        Ref<Label> _lbGradeName;
        Ref<uScaleBGLabel> _lbRemainTime;
        Ref<Label> _lbSeasonName;
        Ref<SceneObject> _trCurrentGrade;
        Ref<uMatchGrade> _mCurrentGrade;
        Ref<Label> _lbCurrentGradeName;
        Ref<SceneObject> _mEnableShaerReward;
        Ref<Label> _lbPercent;
        /// Seconds left in the season at the last fixed step.
        double _mReaminTime = 0;

        FIELDS(_mRoot, _ProgressExp, _ProgressExpGauge, _lbGuildLevel, _lbName, _lbProgressvalue, _lbWinCnt,
               _lbMinionCnt, _spChamp, _lbChampName, _trHighGrade, _lbGradeName, _lbRemainTime, _lbSeasonName,
               _trCurrentGrade, _lbCurrentGradeName, _mEnableShaerReward, _lbPercent);

    private:
        void ShowExperience() const;
        void ShowMostChampion(int aiChampTID) const;
        /// The emblem and its name are hidden for a rank without a row, which is given back.
        static const uRankTemplate* ShowGrade(int aiRankTID, SceneObject& aPlace, const Ref<uMatchGrade>& aGrade,
                                              Label& aName);
    };

    Routine CoLoadProfile();
    void OnShared(bool abSuccess);
    void OnShareRewarded(int aBoxTID, const std::vector<ProductContent>& aProducts);

    Ref<uAccordionTabMgr> _sTabMgr;
    Profile _mProfile;
    Ref<PersonalInfoUIManager> mManager;
    bool mbCountingDown = false;
    RoutineHandle mLoading;

    FIELDS(_sTabMgr, _mProfile);
    HANDLERS(OnClick_Tab, OnClick_Close, OnClick_Share);
};
