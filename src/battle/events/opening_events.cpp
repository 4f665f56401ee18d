/*
 * Runs the opening from the intro to the end of the exchange. The intro holds the queue until its
 * panel is done and then moves the match on to playing. Both kinds of opening share CoDeal, which
 * shows who goes first and deals the two hands; one then offers the exchange, the other only
 * leaves time to look. Each user's exchange arrives as an event of its own, and EndExchange uses
 * the enemy flag in the game manager to decide which panel closes.
 */
#include "battle/events/opening_events.h"

#include "battle/events/completions.h"
#include "battle/events/match_access.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/hud/pendant_control.h"
#include "net/socket/socket_manager.h"

namespace {

constexpr float kFirstNoticeSeconds = 1, kBeforeExchangeSeconds = 0.2f, kLookAtHandSeconds = 1;

// Returns when the flip has called back. Completions is a local here, so each flip has its own
// count and deadline.
Routine CoFlipPendant(E_PENDANT_ANI animation) {
    Completions flip;
    sMGRWorld::Instance()->PendantFlip(animation, flip.Expect());
    co_await flip.All();
}

/// The player's opening hand lies spread out in the middle of the screen.
E_CARD_PHASE OpeningPhase(bool isPlayer) {
    return isPlayer ? E_CARD_PHASE::eCP_MULLIGAN : E_CARD_PHASE::eCP_HAND;
}

void Deal(int userId, const std::vector<int>& cids, bool isPlayer) {
    // An unknown user is passed over without a word, and the other hand is still dealt.
    const auto champion = sMGRGame::Instance()->GetChampion(userId);
    if (!champion) return;
    const E_CARD_POS place = isPlayer ? E_CARD_POS::eCP_MULLIGAN : E_CARD_POS::eCP_HAND;
    for (const int cid : cids) champion->InsertHandCard(cid, isPlayer, isPlayer, place);
    // Laid out once after the whole hand is in, so that the places are worked out for the full
    // number of cards.
    LayOutHand(userId, OpeningPhase(isPlayer), true);
}

/// The panel closes when both users have exchanged.
void EndExchange(int userId) {
    const auto game = sMGRGame::Instance();
    const auto ui = game->UI();
    // The opponent is done. The flag is kept for the case that the player is still choosing; if
    // the player is already waiting, the waiting panel closes now.
    if (!game->CheckPlayer(userId)) {
        game->SetIsEnemyMulligan(true);
        if (ui->CheckUIFlag(E_UI_FLAG::eUF_MULlIGAN_WAIT)) ui->DisableUIFlag(E_UI_FLAG::eUF_MULlIGAN_WAIT);
    } else if (game->IsEnemyMulligan()) {
        ui->DisableUIFlag(E_UI_FLAG::eUF_MULlIGAN);
    } else {
        // The player is the first to finish. The waiting panel stays until the opponent's exchange
        // comes in and takes the first branch.
        ui->SetMulliganWaitUI(userId);
    }
}

}  // namespace

// Made directly and not taken from the pool, as are the other events here that have a Create.
std::shared_ptr<uEvent_Intro> uEvent_Intro::Create(int aiChampSkinTID_Player, std::string astrNickName_Player,
                                                   int aiRankTID_Player, int aiChallengerScore_Player,
                                                   int aiRanking_Player, int aiChampSkinTID_Enemy,
                                                   std::string astrNickName_Enemy, int aiRankTID_Enemy,
                                                   int aiChallengerScore_Enemy, int aiRanking_Enemy) {
    auto event = std::make_shared<uEvent_Intro>();
    event->miChampSkinTID_Player = aiChampSkinTID_Player;
    event->mstrNickName_Player = std::move(astrNickName_Player);
    event->miRankTID_Player = aiRankTID_Player;
    event->miChallengerScore_Player = aiChallengerScore_Player;
    event->miRanking_Player = aiRanking_Player;
    event->miChampSkinTID_Enemy = aiChampSkinTID_Enemy;
    event->mstrNickName_Enemy = std::move(astrNickName_Enemy);
    event->miRankTID_Enemy = aiRankTID_Enemy;
    event->miChallengerScore_Enemy = aiChallengerScore_Enemy;
    event->miRanking_Enemy = aiRanking_Enemy;
    return event;
}

Routine uEvent_Intro::CoUpdate() {
    // The panel gets its end callback here, and the steps after the wait depend on it: the panel
    // closes, surrender is allowed, and only then does the phase move.
    Completions intro;
    MatchUI()->SetIntroUI(miChampSkinTID_Player, mstrNickName_Player, miRankTID_Player, miChallengerScore_Player,
                          miRanking_Player, miChampSkinTID_Enemy, mstrNickName_Enemy, miRankTID_Enemy,
                          miChallengerScore_Enemy, miRanking_Enemy, intro.Expect());
    co_await intro.All();
    MatchUI()->DisableUIFlag(E_UI_FLAG::eUF_INTRO);
    sMGRGame::Instance()->SetIsSurrender(true);
    sMGR_SocketNet::Instance()->MovePhase(E_MATCH_PHASE::eMP_INTRO, E_MATCH_PHASE::eMP_PLAYING);
}

void uOpeningHands::SetHands(int aiPlayerID, std::vector<int> aPlayerCardList, int aiEnemyID,
                             std::vector<int> aEnemyCardList) {
    miPlayerID = aiPlayerID;
    mPlayerCardList = std::move(aPlayerCardList);
    miEnemyID = aiEnemyID;
    // The lists come by value and are moved in, so the event owns its hands however long it stays
    // in the queue.
    mEnemyCardList = std::move(aEnemyCardList);
}

Routine uOpeningHands::CoDeal() {
    // The game manager must know the first user by now. If it is not the player, the pendant shows
    // the enemy as first.
    const bool playerFirst = sMGRGame::Instance()->FirstUserID() == miPlayerID;
    co_await CoFlipPendant(playerFirst ? E_PENDANT_ANI::ePA_PLAYER_FIRST : E_PENDANT_ANI::ePA_ENEMY_FIRST);
    co_await Seconds(kFirstNoticeSeconds);
    co_await CoFlipPendant(E_PENDANT_ANI::ePA_MULLIGAN);
    // Both hands are dealt in the same step; only the player's goes to the middle of the screen.
    Deal(miPlayerID, mPlayerCardList, true);
    Deal(miEnemyID, mEnemyCardList, false);
}

std::shared_ptr<uEvent_Mulligan> uEvent_Mulligan::Create(int aiPlayerID, std::vector<int> aPlayerCardList,
                                                         int aiEnemyID, std::vector<int> aEnemyCardList,
                                                         bool abIsPlayerMulligan) {
    auto event = std::make_shared<uEvent_Mulligan>();
    event->SetHands(aiPlayerID, std::move(aPlayerCardList), aiEnemyID, std::move(aEnemyCardList));
    event->mbIsPlayerMulligan = abIsPlayerMulligan;
    return event;
}

Routine uEvent_Mulligan::CoUpdate() {
    co_await CoDeal();
    co_await Seconds(kBeforeExchangeSeconds);
    // Decides what the player sees while the exchange is open. The event ends without waiting for
    // a choice, since the exchanges come as later events.
    if (mbIsPlayerMulligan) {
        MatchUI()->SetMulliganUI(miPlayerID);
    } else {
        MatchUI()->SetMulliganWaitUI(miPlayerID);
        // The player has nothing to choose, so an empty exchange is sent at once in place of a
        // choice.
        sMGR_aEventHub::GameProcessor()->send_LNP_MULLIGAN({});
    }
}

std::shared_ptr<uEvent_MulliganNone> uEvent_MulliganNone::Create(int aiPlayerID, std::vector<int> aPlayerCardList,
                                                                 int aiEnemyID, std::vector<int> aEnemyCardList) {
    auto event = std::make_shared<uEvent_MulliganNone>();
    event->SetHands(aiPlayerID, std::move(aPlayerCardList), aiEnemyID, std::move(aEnemyCardList));
    return event;
}

Routine uEvent_MulliganNone::CoUpdate() {
    co_await CoDeal();
    // No exchange follows, so this pause is all the time the spread hand gets before the next
    // event.
    co_await Seconds(kLookAtHandSeconds);
}

Routine uEvent_DrawMulligan::CoUpdate() {
    const auto champion = sMGRGame::Instance()->GetChampion(actor_guid);
    if (!champion) co_return;
    const bool isPlayer = IsPlayer(actor_guid);
    // The cards given up leave first. Otherwise the hand would hold old and new ones together
    // while the new ones fly in.
    for (const int cid : del_cid) champion->EmptyHandCard(cid);
    for (const int cid : add_cid) {
        const auto card = champion->InsertHandCard(cid, isPlayer, false, E_CARD_POS::eCP_SIDE);
        // A card that is refused is logged and skipped; the others still come, and the exchange
        // still ends.
        if (!card) {
            Debug::LogError(Format("uEvent_DrawMulligan // the hand does not take card {0}", cid));
            continue;
        }
        // The places are worked out with the new card already counted, before it is sent to its
        // own.
        LayOutHand(actor_guid, OpeningPhase(isPlayer), false);
        const float flight = FlyToHand(card);
        // The cards come one after another, each waiting for the one before. Once the game has
        // ended the waits fall away, so that the result is not held up.
        if (!sMGRGame::Instance()->IsGameEnd()) co_await Seconds(flight);
        LandInHand(*champion, card);
    }
    // Reached with empty lists too: a user who keeps every card must still count as done, or the
    // other's panel would stay open.
    EndExchange(actor_guid);
}
