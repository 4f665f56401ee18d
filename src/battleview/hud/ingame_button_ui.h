// The fixed buttons and counters of the battle screen: end of turn, turns left, maintenance and tribe badges.
#pragma once

#include "platform/core/ordered_map.h"
#include "platform/scene/component.h"

class Label;
class ProgressBar;
class Sprite;
class SpriteAnimation;
class Widget;

class uIngameButtonUI : public Component {
public:
    /// `eTE_PLAYER_ENABLE` is the lit look, for when no card is left to play.
    NESTED_ENUM(E_TURN_END, eTE_NONE, eTE_EMPTY, eTE_ENEMY, eTE_PLAYER, eTE_PLAYER_ENABLE);

    /// One look of the end-turn button.
    struct uTurnEndButton {
        void SetShown(bool abShown) const;
        void SetLook(bool abPressed, bool abCounting) const;
        // The fraction runs from 1 at the start to 0 at the end. A negative glow counts as 0.
        void ShowCountdown(float afFraction, float afSeconds, float afGlow) const;
        void HideCountdown() const;

        // The one part each look must have; the optional ones are checked before use.
        Ref<SceneObject> _ObjButton;
        OptionalRef<SceneObject> _ObjButton_Press;
        OptionalRef<ProgressBar> _ProgressBarTurn, _ProgressBarTurn_Press;
        OptionalRef<Label> _LabelRemainTime, _LabelRemainTime_Press;
        OptionalRef<Widget> _WidgetWarning;

        FIELDS(_ObjButton, _ObjButton_Press, _ProgressBarTurn, _ProgressBarTurn_Press, _LabelRemainTime,
               _LabelRemainTime_Press, _WidgetWarning);
    };

    // One badge slot, reused for whichever tribe lands in it on a refresh.
    struct uTribeInfo {
        Ref<SceneObject> _Obj;
        Ref<Sprite> _SpriteIcon, _SpriteBack;

        FIELDS(_Obj, _SpriteIcon, _SpriteBack);
    };

    void Init();
    void Clear();

    E_TURN_END TurnEndType() const { return meTurnEndType; }
    void SetTurnEndType(E_TURN_END aeTurnEndType);
    /// While there is no button the time is kept, and what is left of it starts when one has turned in.
    void SetHurryUpTime(float afHurryUpTime);
    // Needed even after a countdown has reached zero, because the empty bar and the hurry-up state
    // stay until this is called.
    void ClearHurryUpTime();
    // Does nothing while a countdown is on or when no time is reserved.
    void ApplyHurryUpTime();

    // A count of zero or less hides the counter.
    void SetLeftTurn(int aiLeftTurn, bool abIsFever);
    /// Counts down to the server's maintenance, and then leaves for the title.
    void SetInspectionTime(bool abIsFlag, int aiTime);
    void RefreshTribe(int aiUserID);
    static int GetTribeBackWidth(int aiTribeCount);

    // Switches a different object from the one SetLeftTurn shows or hides, so neither call
    // overwrites the other's choice.
    void ShowTurnUI(bool abVisible) { _TurnCnt->SetActive(abVisible); }
    void ShowBattleLog(bool abVisible) { _BattleLog->SetActive(abVisible); }
    void ShowTribe(bool abVisible) { _TribeBt->SetActive(abVisible); }

    // Press and release change only the look; the request to end the turn goes out from the click
    // handler.
    void OnPress_EndTurnButton() { SetTurnEndPress(true); }
    void OnRelease_EndTurnButton() { SetTurnEndPress(false); }
    // Virtual, so a derived screen can give the click another effect.
    virtual void OnClick_EndTurnButton();
    void OnClick_OptionButton();
    void OnClick_LogButton();
    void OnClick_Tribe();
    void OnPress_LeftTurn() { _ObjLeftTurnToolTip->SetActive(true); }
    void OnRelease_LeftTurn() { _ObjLeftTurnToolTip->SetActive(false); }
    void OnPress_Inspection() { _ObjInspectionTooltip->SetActive(true); }
    void OnRelease_Inspection() { _ObjInspectionTooltip->SetActive(false); }

    /// The left column, which makes way for the battle log.
    Ref<SceneObject> _TransLeft;

private:
    void SetTurnEndPress(bool abPressed);
    void RefreshTurnEndLook();
    Routine CoShowTurnEndButton(float afRotateTime);
    Routine CoHurryUpTime(float afHurryUpTime);
    Routine CoInspectionBell();
    Routine CoInspectionTime(int aiTime);
    // Takes the number of badges in use, sizes the background for them and hides the slots from
    // that index on.
    void DisableTribe(int aiTribeCount);
    static void SetTribeInfo(const uTribeInfo& aTribeInfo, int aiTribe);

    Ref<SceneObject> _ObjLeftTurn, _ObjLeftTurnToolTip;
    Ref<Label> _LabelLeftTurn, _LabelLeftTurnCount;
    Ref<SceneObject> _BattleLog, _TurnCnt, _TribeBt;
    Ref<SceneObject> _ObjInspection, _ObjInspectionTooltip;
    Ref<SpriteAnimation> _SpriteInspectionBell;
    Ref<Label> _LabelInspectionTime;
    OptionalRef<Sprite> _SpriteTribeBack;
    // Its size caps how many badges can show.
    std::vector<uTribeInfo> _TribeInfoArray;
    // Its active state also tells SetTurnEndType whether the button is already out or still has to
    // turn in.
    Ref<SceneObject> _TransTurnPivot;
    uTurnEndButton _TurnEndEnemy, _TurnEndPlayer, _TurnEndPlayerEnable;

    // Kept apart so that each routine can be stopped or restarted without touching the others.
    RoutineHandle mCoInspectionBell, mCoInspectionTime, mCoShowTurnendbutton, mCoHurryUpTime;
    // Card count by tribe, fetched again on each RefreshTribe.
    OrderedMap<int, int> mTribeCountDic;
    // Also decides whether a hurry-up starts at once or is reserved.
    E_TURN_END meTurnEndType = E_TURN_END::eTE_NONE;
    // Points at one of the three looks above and owns nothing. It is null before the first look is
    // chosen and under eTE_EMPTY, so check it before use.
    const uTurnEndButton* mSelectTurnEnd = nullptr;
    // The hurry-up flag stays true after the time has run out, until ClearHurryUpTime.
    bool mbIsTurnEndPress = false, mbIsTurnHurryUp = false;
    // Seconds as they were asked for, not what is left of them; 0 means nothing is reserved.
    float mfReserveHurryUpTime = 0;
    // Clock reading at the moment of reserving. As a double it is subtracted at full precision
    // before the difference is narrowed to float.
    double mfReserveSaveTime = 0;

    FIELDS(_TransLeft, _ObjLeftTurn, _ObjLeftTurnToolTip, _LabelLeftTurn, _LabelLeftTurnCount, _BattleLog, _TurnCnt,
           _TribeBt, _ObjInspection, _ObjInspectionTooltip, _SpriteInspectionBell, _LabelInspectionTime,
           _SpriteTribeBack, _TribeInfoArray, _TransTurnPivot, _TurnEndEnemy, _TurnEndPlayer, _TurnEndPlayerEnable);
    HANDLERS(OnPress_EndTurnButton, OnRelease_EndTurnButton, OnClick_EndTurnButton, OnClick_OptionButton,
             OnClick_LogButton, OnClick_Tribe, OnPress_LeftTurn, OnRelease_LeftTurn, OnPress_Inspection,
             OnRelease_Inspection);
};
