/*
 * Fills the cell of one event step and works out how far the bar along all the steps has come.
 * EventProgress adds up units for the steps that have left PROGRESS, then the part of the way to
 * the next mark from UnitsBeyondMark. The cell and EventCountText share one table of text keys by
 * event type. SetEventSlot stores the step's TID, which a click later hands to the manager, so a
 * manager has to be set before the first click.
 */
#include "events/attendance/event_slot.h"

#include "events/event_cells.h"
#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/local_text.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uEventSlot);

namespace {

using enum uMultiEventInfo::uAchieveEventData::States;

constexpr float kFullBar = 0.99f;

struct TypeTexts {
    int type;
    std::string_view count, goal;
};
constexpr TypeTexts kTypeTexts[] = {
    {E_EVENT_TYPE::e_LEVEL, "level_progress_bar_001", "level_event_progress"},
    {E_EVENT_TYPE::e_PLAY_GAME, "play_progress_bar_001", "play_event_progress"},
};

const TypeTexts* TextsOf(int aiType) {
    const auto* texts = std::ranges::find(kTypeTexts, aiType, &TypeTexts::type);
    return texts == std::end(kTypeTexts) ? nullptr : texts;
}

/// How far the count has come from the last mark that it reached to the next, in the units of the bar.
float UnitsBeyondMark(const uMultiEventInfo& aEvent, int aiCount) {
    // With targets 5, 10 and 20, a count of 14 gives reached 10 and next 20, so 2 * 4 / 10 = 0.8
    // units. A count of 2 lies before the first mark and gives 1 * 2 / 5 = 0.4.
    int reached = 0, next = 0;
    for (const auto& step : aEvent.Datas) {
        const int target = step->CurEventTemplate->mi_ach_cnt;
        if (target <= aiCount) reached = std::max(reached, target);
        // Takes the first match in list order, so the targets must ascend for this to be the
        // nearest one.
        if (target >= aiCount && next == 0) next = target;
    }
    // Covers a count that sits exactly on a mark and one past the last mark, where next stays 0.
    // It also keeps the division below from a zero divisor.
    if (aiCount <= reached || next <= reached) return 0;
    return (reached == 0 ? 1.f : 2.f) * static_cast<float>(aiCount - reached) / static_cast<float>(next - reached);
}

}  // namespace

EventProgress::EventProgress(const uMultiEventInfo& aEvent) {
    if (aEvent.Datas.empty()) return;
    int highestTarget = 0;
    float units = 0;
    for (const auto& step : aEvent.Datas) {
        highestTarget = std::max(highestTarget, step->CurEventTemplate->mi_ach_cnt);
        count = std::max(count, step->CurrentCnt);
        if (step->State() != PROGRESS) units += step == aEvent.Datas.front() ? 1 : 2;
    }
    // Three steps make 5 units. With the first two out of PROGRESS and 0.8 units beyond, the bar
    // is (1 + 2 + 0.8) / 5 = 0.76.
    bar = (units + UnitsBeyondMark(aEvent, count)) / static_cast<float>(2 * aEvent.DataCnt() - 1);
    if (bar > kFullBar && count == 0) count = highestTarget;
}

std::string EventCountText(int aiType, int aiCount) {
    const TypeTexts* texts = TextsOf(aiType);
    return texts ? LocalText(texts->count, aiCount) : std::to_string(aiCount);
}

void uEventSlot::SetEventSlot(int aiType, const uMultiEventInfo::uAchieveEventData& aStep) {
    const uAchieveEventTemplate& row = *aStep.CurEventTemplate;
    const auto* box = FindFilledBox(row.mi_box_tid);
    const bool gp = row.mi_ach_reward_type == E_ATTEND_REWARD_TYPE::e_GP;
    const bool known = box && (gp || row.mi_ach_reward_type == E_ATTEND_REWARD_TYPE::e_GEM);
    SetActive(known);
    // A hidden cell keeps the TID and texts of the step it showed before.
    if (!known) return;

    TID = row.mi_tid;
    _mProgressFrame->SetActive(aStep.State() == PROGRESS);
    _mCloseFrame->SetActive(aStep.State() == CLOSE);
    _mCompleteFrame->SetActive(aStep.State() == COMPLETE);
    _mMaxValue->SetText(EventCountText(aiType, row.mi_ach_cnt));
    // A type without texts leaves this label as it was, while the value above falls back to the
    // bare number.
    if (const TypeTexts* texts = TextsOf(aiType)) _mProgressLabel->SetText(LocalText(texts->goal, row.mi_ach_cnt));

    _mSpriteGP->SetActive(gp);
    _mSpriteGem->SetActive(!gp);
    _mLabelGP->SetActive(false);
    _mLabelGem->SetActive(false);
    gp ? ShowGpBox(_mSpriteGP, *_mLabelGP, *box) : ShowGemBox(_mSpriteGem, *_mLabelGem, *box);
}

void uEventSlot::OnClick_Event_Reward() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3009");
    mManager->PusheEventReward(TID);
}
