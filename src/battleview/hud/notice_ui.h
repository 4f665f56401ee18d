// The short notices over the board. `sMGRGameUI` decides when each shows.
#pragma once

#include "frame/strings/language_followers.h"
#include "platform/anim/tween.h"

class Sprite;
class Widget;

class uNoticeUI : public uGSKEY_Parent {
public:
    void OnStart() override;

    /// Its caption comes only when the wait drags on.
    void ShowWaitUI(bool abFlag);
    // Each of these switches touches its own object alone, so notices can be up together and
    // showing one does not hide another.
    void ShowDiceOneMoreUI(bool abFlag) { _ObjDiceOneMoreUI->SetActive(abFlag); }
    void ShowDiceNumberUI(bool abFlag) { _ObjDiceNumberUI->SetActive(abFlag); }
    void ShowNearGameEndUI(bool abFlag) { _ObjNearGameEndUI->SetActive(abFlag); }
    void ShowLastTurnUI(bool abFlag) { _ObjLastTurnUI->SetActive(abFlag); }
    void ShowSelectCellUI(bool abFlag) { _ObjSkillCellUI->SetActive(abFlag); }
    // Changes the text only; ShowDiceNumberUI decides whether it is seen.
    void SetDiceNumber(int aiNumber);
    // The text is replaced even when the flag is false.
    void ShowWarningText(bool abFlag, const std::string& astrText);
    /// The line fades out by itself.
    void SetErrorMessage(bool abFlag, const std::string& astrText);

private:
    Routine CoWaitUI();
    // Runs when the error fade completes.
    void HideError();

    Ref<SceneObject> _ObjWaitUI, _ObjWaitLabel, _ObjDiceOneMoreUI, _ObjDiceNumberUI;
    Ref<Label> _LabelDiceNumber;
    Ref<SceneObject> _ObjNearGameEndUI, _ObjLastTurnUI;
    Ref<Widget> _WidgetErrorUI;
    Ref<Label> _LabelError;
    Ref<Sprite> _SpriteErrorFrame;
    float _fErrorFramePaddingX = 5;
    Ref<SceneObject> _ObjSkillCellUI;
    Ref<Label> _LabelSkillCellWarning;

    // Holds the delay before the wait caption, so that ShowWaitUI can cancel it.
    RoutineHandle mCoWaitUI;
    Tween mTweenError;
    // Hold time, then fade time; both stay zero until OnStart.
    float mfErrorMsgTime = 0, mfErrorMsgFadeOutTime = 0;

    FIELDS(_ObjWaitUI, _ObjWaitLabel, _ObjDiceOneMoreUI, _ObjDiceNumberUI, _LabelDiceNumber, _ObjNearGameEndUI,
           _ObjLastTurnUI, _WidgetErrorUI, _LabelError, _SpriteErrorFrame, _fErrorFramePaddingX, _ObjSkillCellUI,
           _LabelSkillCellWarning);
};
