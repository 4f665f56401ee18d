// The messages of an online match, and the records that stand by themselves.
#include "battle/processor/game_event_processor_game.h"

#include "account/player_manager.h"
#include "battle/event_manager.h"
#include "battle/events/card_events.h"
#include "battle/events/combat_events.h"
#include "battle/events/dice_events.h"
#include "battle/events/match_access.h"
#include "battle/events/opening_events.h"
#include "battle/events/result_event.h"
#include "battle/events/summon_events.h"
#include "battle/events/turn_events.h"
#include "battle/model/json_records.h"
#include "battleview/hud/champ_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "data/static_table.h"
#include "devtools/match/dev_ui.h"
#include "net/socket/socket_manager.h"

namespace {

// Shared way into the event manager. A fresh event from a Create call is moved in, while a record
// passed as a const pointer is copied, so the caller's pointer stays valid after the call. The
// manager has to exist by then, which CanTakeRecords makes sure of for the records of a batch.
void Queue(std::shared_ptr<iBaseEvent> event) {
    sMGREvent::Instance()->AddEvent(std::move(event));
}

// Settles what becomes of an event in one step: it is either queued or given back with
// ClearReturn. The operation owns its record, so one that is merely ignored would never be given
// back. The event must not be null.
void QueueIf(bool isWanted, const std::shared_ptr<iBaseEvent>& event) {
    isWanted ? Queue(event) : event->ClearReturn();
}

// May be null, so both callers test it before they pass records on.
Ref<uChampion> PlayerChampion() {
    return sMGRGame::Instance()->GetChampion(sMGRGame::Instance()->PlayerUserID());
}

void ShowEmotion(int userId, int emotionId) {
    const auto game = sMGRGame::Instance();
    const bool isPlayer = game->CheckPlayer(userId);
    if (!game->IsSurrender() || (!isPlayer && game->IsEmotionBan()) || !CheckUser(userId)) return;
    game->UI()->GetChampUI(userId)->SetEmotion(emotionId);
    // Only an opponent's emotion turns this on. It goes off again when the player's turn starts
    // and when the result arrives.
    if (!isPlayer) game->UI()->SetAutoEmotionCheck(true);
}

}  // namespace

// The pointers name the base's overloads, but the functions are virtual, so a call still lands in
// the overrides of this class. pack_SNP_QUIT_ROOM has no override here and ends in the base's
// empty body. A new message needs a line here as well as its override, or it never arrives.
std::vector<MessageDelegate> uGameEventProcessor_Game::MessageHandlers() {
    using Base = uGameEventProcessor;
    return {MessageDelegate::Of<pack_SNP_COMMON_JSON>(this, &Base::recv_process),
            MessageDelegate::Of<pack_SNP_QUIT_ROOM>(this, &Base::recv_process),
            MessageDelegate::Of<pack_SNP_IM_READY>(this, &Base::recv_process),
            MessageDelegate::Of<pack_SNP_READY_TURN>(this, &Base::recv_process),
            MessageDelegate::Of<pack_SNP_PING>(this, &Base::recv_process),
            MessageDelegate::Of<pack_SNP_DEV_SETTING>(this, &Base::recv_process),
            MessageDelegate::Of<pack_SNP_MSG>(this, &Base::recv_process)};
}

// The operations below use both managers without testing them: the game for champions and
// interface, the event manager for the queue. One of them alone is therefore not enough.
bool uGameEventProcessor_Game::CanTakeRecords() const {
    return sMGRGame::Check() && sMGREvent::Check();
}

void uGameEventProcessor_Game::SendPing(int aiPingCheckNumber) {
    Debug::Log(Format("SendPing : {0}", aiPingCheckNumber));
    send_LNP_PING(aiPingCheckNumber);
}

void uGameEventProcessor_Game::PingFail() {
    Debug::Log("PingFail");
    sMGR_SocketNet::Instance()->Disconnect(true);
}

void uGameEventProcessor_Game::recv_process(const pack_SNP_IM_READY& aPacket) {
    // Take decides whether the packet counts. When it refuses, nothing more happens, not even the
    // log line.
    if (!sMGR_SocketNet::Instance()->Take(aPacket)) return;
    Debug::Log("pack_SNP_IM_READY");
}

void uGameEventProcessor_Game::recv_process(const pack_SNP_READY_TURN&) {
    Debug::Log("pack_SNP_READY_TURN");
}

void uGameEventProcessor_Game::recv_process(const pack_SNP_PING& aPacket) {
    Debug::Log(Format("pack_SNP_PING : {0}", aPacket.index));
    // The index is the number that send_LNP_PING put into its request, so an echo can be matched
    // to its ping.
    CheckPingEcho(aPacket.index);
}

void uGameEventProcessor_Game::recv_process(const pack_SNP_DEV_SETTING& aPacket) {
    // This message does not come in a batch, so nothing has checked for a battle yet. Without the
    // test, MatchUI would be asked for an interface while no match is loaded.
    if (!CanTakeRecords()) return Debug::LogWarning("pack_SNP_DEV_SETTING // no battle");
    MatchUI()->SetDevUI(aPacket.dev_dice > 0);
}

void uGameEventProcessor_Game::recv_process(const pack_SNP_MSG&) {
    Debug::Log("pack_SNP_MSG");
}

// Events that need no decision on arrival go to the queue unchanged, here and in the similar
// operations below. Whatever they show happens when the queue plays them, not now.
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_FeverStart>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_Notice>& aEvent) {
    // A run of the same notice shows once: a server that repeats one cannot fill the queue.
    QueueIf(!aEvent->IsShownByTheLastWaiting(), aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_DrawMulligan>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_CardEnable>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_EndOfTurn>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_DiceDisplay>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_ChampMove>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_ShopOpen>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_Battle>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_DeadChamp>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_DeadMinion>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_RaceEffect>& aEvent) {
    Queue(aEvent);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uJson_GameStart>& aRecord) {
    // Set at once and not through the queue, so the first user is known before the intro and the
    // mulligan are queued.
    sMGRGame::Instance()->SetFirstUserID(aRecord->beginer);
    const uInGameSceneValue& match = sMGRPlayer::Instance()->GetInGameSceneValue();
    const auto &player = match.mPlayerInfo, &enemy = match.mEnemyInfo;
    // The intro has to be queued ahead of the mulligan. Its names, skins and ranks come from the
    // scene value kept by the player manager, as the record holds only the cards and flags.
    Queue(uEvent_Intro::Create(player.miChampSkinTID, player.mstrNickName, player.miRankTID, player.miChallengerScore,
                               player.miRanking, enemy.miChampSkinTID, enemy.mstrNickName, enemy.miRankTID,
                               enemy.miChallengerScore, enemy.miRanking));

    // These are sides, used as indexes into the two arrays below, so they must be 0 and 1. With a
    // miUserID of 0 the player is side 0 and owns mulligan_cards0, and the enemy is side 1. Any
    // other ID makes the player side 1 and the enemy side 0.
    const int playerId = player.miUserID != 0 ? 1 : 0, enemyId = 1 - playerId;
    const std::vector<int> cards[] = {aRecord->mulligan_cards0, aRecord->mulligan_cards1};
    const bool mayExchange[] = {aRecord->mf0 != 0, aRecord->mf1 != 0};
    // One side that may exchange is enough for the full mulligan. With mf0 = 0, mf1 = 1 and the
    // player on side 0, uEvent_Mulligan is queued with false as its last argument: the player has
    // no exchange, but the enemy does. Only when both flags are 0 does the short form follow.
    if (mayExchange[playerId] || mayExchange[enemyId]) {
        Queue(uEvent_Mulligan::Create(playerId, cards[playerId], enemyId, cards[enemyId], mayExchange[playerId]));
    } else {
        Queue(uEvent_MulliganNone::Create(playerId, cards[playerId], enemyId, cards[enemyId]));
    }
    MatchUI()->SetDevUpdate(true);
}

// The result waits its turn in the queue, but the controls are shut down right away. Otherwise the
// player could still play cards or end the turn while earlier events are being shown.
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_GameResult>& aEvent) {
    Queue(aEvent);
    const auto ui = MatchUI();
    ui->DisableUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE);
    ui->SetCardEnable(false, true);
    ui->SetTurnEndType(uIngameButtonUI::E_TURN_END::eTE_EMPTY);
    ui->SetAutoEmotionCheck(false);
    ui->SetDevUpdate(false);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_StartTurn>& aEvent) {
    Queue(aEvent);
    // Only the player's own turn clears the mark that an opponent's emotion set. The turn number
    // below is passed on for both sides.
    if (IsPlayer(aEvent->turn_guid)) MatchUI()->SetAutoEmotionCheck(false);
    MatchUI()->GetDevUI()->SetGameTurn(aEvent->acc_turn);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_DrawCard>& aEvent) {
    const auto champion = sMGRGame::Instance()->GetChampion(aEvent->actor_guid);
    // The hand is counted when the record arrives. If maxhand were 10, a hand of 9 would let the
    // draw through and a hand of 10 would give it back. An unknown champion gives it back too, and
    // the test for it must come first.
    QueueIf(champion && champion->CardCount() < GameValue("maxhand"), aEvent);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_DiceOpen>& aEvent) {
    // The opponent's dice are not shown by this event, so theirs is given back.
    QueueIf(IsPlayer(aEvent->actor_guid), aEvent);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_DiceDice>& aEvent) {
    QueueIf(IsPlayer(aEvent->actor_guid), aEvent);
}

// This mode shows nothing for the record, but still owns it and has to give it back.
void uGameEventProcessor_Game::json_process(const RecordPtr<uEvent_AppearMinion>& aEvent) {
    aEvent->ClearReturn();
}

void uGameEventProcessor_Game::json_process(const RecordList<uActorStatus>& aRecords) {
    // The whole list becomes one event, so the new values appear in step with the queued events
    // and not ahead of them.
    Queue(uEvent_UpdateStatus::Create(aRecords));
}

void uGameEventProcessor_Game::json_process(const RecordList<uCardStatus>& aRecords) {
    // Unlike the actors' status, the cards' status takes effect at once. Dragging is enabled
    // afterwards even if the list is empty or there is no champion.
    if (const auto champion = PlayerChampion()) champion->SetCardStatus(aRecords);
    MatchUI()->SetCardDragEnable(true);
}

void uGameEventProcessor_Game::json_process(const RecordList<uCardChange>& aRecords) {
    if (const auto champion = PlayerChampion()) champion->SetCardChange(aRecords);
    // Runs after SetCardChange, which still has to read the records, and also when there is no
    // champion, so that they are given back either way.
    for (const auto& change : aRecords) change->ClearReturn();
}

void uGameEventProcessor_Game::json_process(const RecordList<uGameStatus>& aRecords) {
    for (const auto& status : aRecords) Debug::Log(Format("uGameStatus // {0} // {1}", status->oid, status->value));
    sMGRGame::Instance()->SetGameStatus(aRecords);
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uJson_HurryUp>& aRecord) {
    // Bypasses the queue: a countdown that waited behind other events would show too much time.
    MatchUI()->SetHurryUpTime(static_cast<float>(aRecord->left_time_sec));
    aRecord->ClearReturn();
}

void uGameEventProcessor_Game::json_process_TIME_OUT() {
    MatchUI()->TimeOverProcess();
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uJson_Emotion>& aRecord) {
    // ShowEmotion leaves early in several cases. Giving the record back out here covers all of
    // them.
    ShowEmotion(aRecord->actor_guid, aRecord->emotion_id);
    aRecord->ClearReturn();
}

void uGameEventProcessor_Game::json_process(const RecordPtr<uJson_ShutDownCount>& aRecord) {
    constexpr int kWithdrawn = -1;
    const int seconds = aRecord->count_down;
    // A count of 30 shows the countdown with 30, and 0 still shows it. A count of -1 hides it, and
    // anything lower is ignored, leaving the display as it was.
    if (seconds >= kWithdrawn) MatchUI()->SetShutDownCount(seconds != kWithdrawn, seconds);
    aRecord->ClearReturn();
}
