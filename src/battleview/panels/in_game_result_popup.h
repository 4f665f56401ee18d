// The result of a match: first the outcome with the change of rank, then experience and GP.
#pragma once

#include "account/in_game_scene_value.h"
#include "frame/popup/base_popup.h"

class Animator;
class ProgressBar;
class Sprite;
class uMatchGrade;
struct GameResultAck;

class uInGameResultPopup : public uBasePopup {
public:
    NESTED_ENUM(E_RESULT_PHASE, eRP_NONE, eRP_VICTORY, eRP_DEFEAT, eRP_DRAW, eRP_REWARD, eRP_NON_REWARD);

    struct uResultReward {
        Ref<Label> _LabelLevel, _LabelExpOn, _LabelExpOff, _LabelLevelUpReward, _LabelRemainTime;
        /// The second stands in for the first when a limit withholds the experience.
        Ref<ProgressBar> _ProgressBarExpOn, _ProgressBarExpOff;
        Ref<SceneObject> _ObjLevelUpReward, _ObjRemain;
        // Only a victory's page needs these.
        OptionalRef<SceneObject> _ObjDailyFirstWin, _ObjShare, _ObjGpOn, _ObjGpOff, _ObjBoxOn, _ObjBoxOff;
        OptionalRef<Label> _LabelGp;
        OptionalRef<Sprite> _SpriteBox;

        FIELDS(_LabelLevel, _ProgressBarExpOn, _ProgressBarExpOff, _LabelExpOn, _LabelExpOff, _ObjLevelUpReward,
               _LabelLevelUpReward, _ObjDailyFirstWin, _ObjShare, _ObjBoxOn, _ObjBoxOff, _SpriteBox, _ObjGpOn,
               _ObjGpOff, _LabelGp, _ObjRemain, _LabelRemainTime);
    };

    static constexpr int siBronzeTopRankTID = 15, siSilverBottomRankTID = 16, siChallengerRankTID = 91;
    static constexpr float sfUpdateChampLevelTime = 2.5f;

    void Initialize(std::shared_ptr<GameResultAck> asGameResultAck, const uInGameSceneValue& asInGameSceneValue,
                    ResultCallback aCallback);
    bool OneTimePopup() const override { return true; }

    /// A new phase stops every routine of the popup, also the one that asks for it.
    virtual void SetResultPhase(E_RESULT_PHASE aeResultPhase);
    void SetResultPhase_NoRank(E_RESULT_PHASE aeResultPhase);
    virtual void SetPhase_Reward(const uResultReward& aReward, const std::string& astrAniName);
    /// Goes on to the next page, or gives the answer after the last.
    virtual void OnClick(E_POPUP_RESULT aePopupResultType);

    void OnClick_Ok() { OnClick(E_POPUP_RESULT::ePR_OK); }
    void OnClick_Cancel() override { OnClick(E_POPUP_RESULT::ePR_CANCEL); }
    void OnClick_Share();

protected:
    /// False when the popup is in that phase already.
    bool EnterPhase(E_RESULT_PHASE aeResultPhase);
    void ShowChampion(Sprite& aSprite) const;
    void PlayOutcomeSound() const;
    /// Hides the emblem when there is no such rank.
    static void SetRankUI(const Ref<uMatchGrade>& aMatchGrade, int aiRankTID, int aiChallengerScore, int aiRanking);
    void SetLevelUI(const uResultReward& aReward, ProgressBar& aBar, int aiLevel, float afExp, float afMaxExp) const;

    Routine CoUpdateRank(float afWait, Ref<uMatchGrade> aMatchGrade, int aiCurrRankTID, int aiResultRankTID,
                         int aiChallengerScore, int aiRanking);
    Routine CoUpdateLevel(uResultReward aReward, int aiCurrLevel, int aiCurrExp, int aiResultLevel, int aiResultExp);
    Routine CoCheckTimeWait_Result();
    Routine CoCheckTimeWait_Reward(uResultReward aReward);

    /// Its states show `_ObjVictory`, `_ObjDefeat`, `_ObjDraw` and the reward pages.
    Ref<Animator> _Ani;
    std::string _strVictoryAniName, _strDefeatAniName, _strDrawAniName;
    std::string _strVictoryAniName_NoRank, _strDefeatAniName_NoRank, _strDrawAniName_NoRank;
    std::string _strRewardAniName, _strNonRewardAniName;
    float _fRankEventTime = 1.2f, _fExpEventTime = 1;

    Ref<SceneObject> _ObjVictory, _ObjVictory_DailyWin, _ObjChallengeScore_Victory;
    Ref<SceneObject> _ObjDefeat, _ObjDefeat_ShieldStar, _ObjDefeat_ShieldTier, _ObjChallengeScore_Defeat;
    Ref<SceneObject> _ObjDraw;
    Ref<Sprite> _SpriteChamp_Victory, _SpriteChamp_Draw;
    Ref<uMatchGrade> _sMatchGrade_Victory, _sMatchGrade_Defeat, _sMatchGrade_Draw;
    Ref<Label> _LabelChallengerScore_Victory, _LabelChallengerScore_Defeat;
    uResultReward _sResultReward, _sResultRewardNone;

    E_RESULT_PHASE meResultPhase = E_RESULT_PHASE::eRP_NONE;
    std::shared_ptr<GameResultAck> msGameResult;
    E_MATCHING_TYPE meMatchingType = E_MATCHING_TYPE::eMT_NONE;
    /// From before the match.
    int miPlayerRankTID = -1, miPlayerChallengeScore = -1, miPlayerLevel = -1, miPlayerExp = -1, miChampSkinTID = -1;

private:
    void ShowVictory();
    void ShowDefeat();
    void ShowDraw();
    void ShowRankChange(const Ref<uMatchGrade>& aMatchGrade);
    void ShowRewardPage(const uResultReward& aReward, const std::string& astrAniName);
    void ShowExperience(const uResultReward& aReward);
    Routine CoStartCountUp(uResultReward aReward);
    bool WasChallenger() const { return miPlayerRankTID >= siChallengerRankTID; }

    FIELDS(_Ani, _strVictoryAniName, _strDefeatAniName, _strDrawAniName, _strVictoryAniName_NoRank,
           _strDefeatAniName_NoRank, _strDrawAniName_NoRank, _strRewardAniName, _strNonRewardAniName, _fRankEventTime,
           _fExpEventTime, _ObjVictory, _SpriteChamp_Victory, _sMatchGrade_Victory, _ObjVictory_DailyWin,
           _ObjChallengeScore_Victory, _LabelChallengerScore_Victory, _ObjDefeat, _sMatchGrade_Defeat,
           _ObjDefeat_ShieldStar, _ObjDefeat_ShieldTier, _ObjChallengeScore_Defeat, _LabelChallengerScore_Defeat,
           _ObjDraw, _SpriteChamp_Draw, _sMatchGrade_Draw, _sResultReward, _sResultRewardNone);
    HANDLERS(OnClick_Ok, OnClick_Share);
};
