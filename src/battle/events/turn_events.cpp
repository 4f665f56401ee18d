#include "battle/events/turn_events.h"

#include "battle/event_manager.h"
#include "battle/events/match_access.h"
#include "battle/model/card_world.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/champ_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/hud/head_number.h"
#include "battleview/hud/pendant_control.h"
#include "battleview/input/game_touch.h"
#include "frame/sound/game_sound.h"
#include "platform/scene/game_time.h"

namespace {

// Each id is also the index of that user's entry in curr_mana and curr_pos.
constexpr int kUserIds[] = {0, 1};
constexpr float kPlaceSeconds = 0.1f, kNoticeSeconds = 2;

void EndOpening() {
    sMGRGame::Instance()->Touch()->SetIsCardRaycast(true);
    // Either flag may be up, so each is tested before it is taken down.
    for (const int flag : {E_UI_FLAG::eUF_MULlIGAN, E_UI_FLAG::eUF_MULlIGAN_WAIT}) {
        if (MatchUI()->CheckUIFlag(flag)) MatchUI()->DisableUIFlag(flag);
    }
    SettlePlayerHand();
}

/// Each minion earns its owner a coin.
void ShowMinionIncome(int userId) {
    // Leaves before the sound, so a user without minions hears nothing. With three minions there
    // is one sound, but three cheers and three coins.
    if (sMGRCardWorld::Instance()->GetMinionCount(userId) == 0) return;
    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2004");
    const auto world = sMGRWorld::Instance();
    for (const auto& [uid, minion] : world->GetMinionEnumerator()) {
        if (!minion || minion->UserID() != userId) continue;
        minion->PlayAnimation(E_ANI_TYPE::eAT_CHEER, 1);
        world->CreateGold(minion->CellID());
        world->CreateHeadNumber(minion, E_HEAD_NUMBER::eHN_GOLD, true, 1);
    }
}

}  // namespace

// Brings in a new turn, plays its end, and shows the fever and closing notices. For a new turn,
// PreProcessing moves the champions in the model, and CoUpdate then brings panels, actors and the
// turn marker into line with it. Notices also look at the event queue, so that repeated ones do
// not add up their waiting times.
void uEvent_StartTurn::PreProcessing() {
    // A short list is logged but does not stop the event. With one entry in curr_pos, user 0 is
    // placed and user 1 keeps its cell.
    if (curr_mana.size() < std::size(kUserIds) || curr_pos.size() < std::size(kUserIds)) {
        Debug::LogError("uEvent_StartTurn // curr_mana or curr_pos is too short");
    }
    for (const int user : kUserIds) {
        const auto champion = sMGRGame::Instance()->GetChampion(user);
        // The size test must stay ahead of the indexing.
        if (champion && user < std::ssize(curr_pos) && CheckCell(curr_pos[user])) champion->SetCellID(curr_pos[user]);
    }
}

void uEvent_StartTurn::ShowManaAndPlace(int aiUserID) const {
    const auto panel = MatchUI()->GetChampUI(aiUserID);
    if (panel && aiUserID < std::ssize(curr_mana)) panel->SetLeftMaxMana(curr_mana[aiUserID], max_mana);

    const auto actor = sMGRWorld::Instance()->GetChampControl(aiUserID);
    if (!actor || aiUserID >= std::ssize(curr_pos)) return;
    const int cell = curr_pos[aiUserID];
    // An actor that already stands on the cell is left alone, and an invalid cell moves nobody.
    if (actor->CellID() != cell && CheckCell(cell)) actor->CellPopPush(cell, kPlaceSeconds, false);
}

Routine uEvent_StartTurn::CoUpdate() {
    if (acc_turn == 1) EndOpening();
    // Both users are updated before turn_guid is tested, so mana and places are right even if that
    // id is refused.
    for (const int user : kUserIds) ShowManaAndPlace(user);
    if (!CheckUser(turn_guid)) co_return;

    sMGRGame::Instance()->SetTurnUserID(turn_guid);
    sMGRWorld::Instance()->RefreshBattleMotion(true, false);
    ShowMinionIncome(turn_guid);
    MatchUI()->SetStartTurnUI();

    using enum uIngameButtonUI::E_TURN_END;
    const bool isPlayer = IsPlayer(turn_guid);
    const auto side = isPlayer ? E_PENDANT_ANI::ePA_PLAYER_TURN : E_PENDANT_ANI::ePA_ENEMY_TURN;
    // The turn marker changes only if it is not yet on this side, so no time is spent on a change
    // to the same side.
    if (sMGRWorld::Instance()->GetPendantAniType() != side) {
        co_await MatchUI()->CoChangeTurnEndType(isPlayer ? eTE_PLAYER : eTE_ENEMY, 0);
    }
}

Routine uEvent_EndOfTurn::CoUpdate() {
    MatchUI()->SetLeftTurn_Down();
    // Sent during playback rather than in PreProcessing, so the server is not told before this
    // event's turn to play has come.
    sMGR_aEventHub::GameProcessor()->send_LNP_READY_TURN();
    co_await NextFrame();
}

Routine uEvent_FeverStart::CoUpdate() {
    MatchUI()->SetLeftTurn_Fever(true);
    co_await NextFrame();
}

bool uEvent_Notice::IsShownByTheLastWaiting() const {
    // Types other than the two known ones collapse into one value: 7 and 9 compare equal, while 0
    // and 1 differ.
    const auto sight = [](int aiType) { return aiType == kNearGameEnd || aiType == kLastTurn ? aiType : kNoValue; };
    const auto& waiting = sMGREvent::Instance()->WaitingEvents();
    // Only the newest waiting event counts. An empty queue or another kind of event there gives
    // null, and so false.
    const auto* last = waiting.empty() ? nullptr : dynamic_cast<const uEvent_Notice*>(waiting.back().get());
    return last && sight(last->type) == sight(type);
}

Routine uEvent_Notice::CoUpdate() {
    if (type == kLastTurn) MatchUI()->SetLastTurnUI();
    if (type == kNearGameEnd) MatchUI()->SetNearGameEndUI();
    // One that the same notice follows gives way to it at once, so that a run of them cannot hold the match; the
    // player still sees each kind for its time.
    const double end = Time::Now() + kNoticeSeconds;
    co_await Until([this, end] {
        // Asked again at each check, so a notice that arrives during the wait can still end it
        // early.
        const auto* next = dynamic_cast<const uEvent_Notice*>(sMGREvent::Instance()->NextEvent());
        return Time::Now() >= end || (next && next->type == type);
    });
    // Taken down also when giving way; the following notice puts its own up again.
    if (type == kLastTurn) MatchUI()->DisableUIFlag(E_UI_FLAG::eUF_LAST_TURN);
    if (type == kNearGameEnd) MatchUI()->DisableUIFlag(E_UI_FLAG::eUF_NEAR_GAME_END);
}
