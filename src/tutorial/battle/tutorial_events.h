// The events that only offline battles have: go on in the script, show guidance, and end the match.
#pragma once

#include "battle/events/base_event.h"
#include "frame/popup/base_popup.h"

class uInGameResultPopup_Tutorial;

struct uEvent_TutorialNext : iBaseEvent {
    Routine CoUpdate() override;

    int delay = kNoValue;  ///< In seconds.
    int step = kNoValue;   ///< Without one, the next.
    FIELDS(delay, step);
};

struct uEvent_TutorialUI : iBaseEvent {
    Routine CoUpdate() override;

    int ui_group = kNoValue;
    int no_wait = kNoValue;  ///< 1 lets the queue go on while the group plays.
    int step = kNoValue;     ///< The step to jump to afterwards, if any.
    FIELDS(ui_group, no_wait, step);
};

struct uEvent_TutorialResult : iBaseEvent, Tracked {
    Routine CoUpdate() override;
    void PreProcessing() override;

    int win_guid = kNoValue;  ///< 0 when the player has won a challenge.
    int win_type = kNoValue;
    FIELDS(win_guid, win_type);

    E_POPUP_RESULT mPopupResultType = E_POPUP_RESULT::ePR_NONE;

private:
    Routine CoEndTutorial();
    Routine CoEndChallenge();
    void Callback_Result(E_POPUP_RESULT aResult) { mPopupResultType = aResult; }
};

/// Plays a group of guidance, and ends when that has completed. It may be stopped before.
Routine CoPlayGuidance(int aiGroup);
