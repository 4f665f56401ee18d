/*
 * Counts down on a label and answers OK when the time from the game's values has run out.
 */
#include "tutorial/in_game_tutorial_skip_popup.h"

#include "data/static_table.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uInGameTutorialSkipPopup);

void uInGameTutorialSkipPopup::Initialize(ResultCallback aCallback) {
    Open();
    mCallback = std::move(aCallback);
    StartRoutine(CoCountDown());
}

Routine uInGameTutorialSkipPopup::CoCountDown() {
    const auto wait = static_cast<float>(GameValue("time_tutorialshow"));
    for (float elapsed = Time::Delta(); elapsed < wait; elapsed += Time::Delta()) {
        // Fractions are cut off, so a wait of 5 seconds shows 4 first and 0 during the last
        // second.
        _LabelTime->SetText(ToText(static_cast<int>(wait - elapsed)));
        co_await NextFrame();
    }
    // A popup closed in the meantime must not answer as well.
    if (IsActivePopup()) Callback(E_POPUP_RESULT::ePR_OK);
}
