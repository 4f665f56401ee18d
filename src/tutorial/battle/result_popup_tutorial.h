// The result of the guided battle or of a challenge: one page, with no change of rank and no reward.
#pragma once

#include "battleview/panels/in_game_result_popup.h"

class uScaleBGLabel;

class uInGameResultPopup_Tutorial : public uInGameResultPopup {
public:
    void Init_Tutorial(int aiRankTID, int aiLevel, int aiExp, int aiChampSkinTID, ResultCallback aCallback);
    /// The player has won when `aiWinID` is 0.
    void Init_SFG(int aiWinID, int aiRankTID, int aiLevel, int aiExp, int aiChampSkinTID, ResultCallback aCallback);
    /// Chooses a challenge's captions, or those of the guided battle.
    void SetTextSFG(bool abIsSFG);
    void ShowSFGSubject(bool abShow);

    void SetResultPhase(E_RESULT_PHASE aeResultPhase) override;
    void OnClick(E_POPUP_RESULT aePopupResultType) override { Callback(aePopupResultType); }

    /// Plays the groups of guidance one after another.
    static Routine CoTutorialUI(std::vector<int> aGroups, Action aCallback);

    Ref<uScaleBGLabel> _SFGSubject;

private:
    Ref<SceneObject> _TextWin, _TextSuccess, _TextLose, _TextFail;

    FIELDS(_TextWin, _TextSuccess, _TextLose, _TextFail, _SFGSubject);
};
