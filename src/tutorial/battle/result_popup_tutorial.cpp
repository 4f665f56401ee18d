/*
 * Fills and shows the result page of a guided battle or a challenge. Both Init methods end in
 * Init_SFG, which opens the popup, stores the player's values and then enters the phase that
 * displays them. The captions and the subject label are switched separately from the phase.
 * CoTutorialUI stands apart from the page and plays guidance in sequence.
 */
#include "tutorial/battle/result_popup_tutorial.h"

#include "account/match_grade.h"
#include "frame/widgets/scale_bg_label.h"
#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"
#include "tutorial/battle/tutorial_events.h"

REGISTER_COMPONENT(uInGameResultPopup_Tutorial);

void uInGameResultPopup_Tutorial::Init_Tutorial(int aiRankTID, int aiLevel, int aiExp, int aiChampSkinTID,
                                                ResultCallback aCallback) {
    // Passing 0 as the winner makes the guided battle end on the victory page.
    Init_SFG(0, aiRankTID, aiLevel, aiExp, aiChampSkinTID, std::move(aCallback));
}

void uInGameResultPopup_Tutorial::Init_SFG(int aiWinID, int aiRankTID, int aiLevel, int aiExp, int aiChampSkinTID,
                                           ResultCallback aCallback) {
    Open();
    mCallback = std::move(aCallback);
    miPlayerRankTID = aiRankTID;
    miPlayerLevel = aiLevel;
    miPlayerExp = aiExp;
    miChampSkinTID = aiChampSkinTID;
    // This comes last because the phase reads the values stored above, such as the rank.
    SetResultPhase(aiWinID == 0 ? E_RESULT_PHASE::eRP_VICTORY : E_RESULT_PHASE::eRP_DEFEAT);
}

void uInGameResultPopup_Tutorial::SetTextSFG(bool abIsSFG) {
    _TextSuccess->SetActive(abIsSFG);
    _TextFail->SetActive(abIsSFG);
    _TextWin->SetActive(!abIsSFG);
    _TextLose->SetActive(!abIsSFG);
}

void uInGameResultPopup_Tutorial::ShowSFGSubject(bool abShow) {
    abShow ? _SFGSubject->Open() : _SFGSubject->Close();
}

void uInGameResultPopup_Tutorial::SetResultPhase(E_RESULT_PHASE aeResultPhase) {
    // When the phase is not entered, neither the animation nor the sound starts.
    if (!EnterPhase(aeResultPhase)) return;
    if (aeResultPhase == E_RESULT_PHASE::eRP_VICTORY) {
        _Ani->Play(_strVictoryAniName);
        ShowChampion(*_SpriteChamp_Victory);
        SetRankUI(_sMatchGrade_Victory, miPlayerRankTID, 0, 0);
    } else {
        _sMatchGrade_Defeat->SetActive(false);
        _Ani->Play(_strDefeatAniName_NoRank);
        StartRoutine(CoCheckTimeWait_Reward(_sResultRewardNone));
    }
    PlayOutcomeSound();
}

Routine uInGameResultPopup_Tutorial::CoTutorialUI(std::vector<int> aGroups, Action aCallback) {
    // The list is taken by value, so it lives in the coroutine while that is suspended. With
    // groups 3 and 5, the second starts once the first has finished; an empty list goes straight
    // to the callback.
    for (const int group : aGroups) co_await CoPlayGuidance(group);
    aCallback();
}
