// The requests of an online match.
#include "battle/processor/game_event_processor_game.h"
#include "net/socket/socket_manager.h"
#include "proto/requests.h"

namespace {

// The one way out for all requests here. It takes the base type by reference, so the packet keeps
// its own type and a temporary lives until the call returns. The state of the link is not checked
// here.
void Send(const ProtoPacket& request) {
    sMGR_SocketNet::Instance()->SendPacket(request);
}

}  // namespace

void uGameEventProcessor_Game::send_LNP_QUIT_ROOM() {
    Send(pack_LNP_QUIT_ROOM());
}

void uGameEventProcessor_Game::send_LNP_IM_READY() {
    const E_CONNECT_STATE state = sMGR_SocketNet::Instance()->GetCurState();
    // The only request that looks at the link first. While it is unknown or disconnected, nothing
    // is sent and the caller is not told, so readiness has to be announced again once there is a
    // connection.
    if (state != E_CONNECT_STATE::eCS_UNKNOWN && state != E_CONNECT_STATE::eCS_DISCONNECTED) Send(pack_LNP_IM_READY());
}

void uGameEventProcessor_Game::send_LNP_END_OF_TURN() {
    Send(pack_LNP_END_OF_TURN());
}

void uGameEventProcessor_Game::send_LNP_READY_TURN() {
    Send(pack_LNP_READY_TURN());
}

// Differs from send_LNP_MULLIGAN only in the packet's type, which is how the server tells them
// apart. An empty list is sent as it is.
void uGameEventProcessor_Game::send_LNP_MULLIGAN_PICK(const std::vector<int>& aCardList) {
    pack_LNP_MULLIGAN_PICK request;
    request.cards = aCardList;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_MULLIGAN(const std::vector<int>& aCardList) {
    pack_LNP_MULLIGAN request;
    request.cards = aCardList;
    Send(request);
}

// Both numbers are sent unchecked; dev_dice goes along with each cast, whatever its value.
void uGameEventProcessor_Game::send_LNP_DICE_CAST(int aWantStep, int aDevDice) {
    pack_LNP_DICE_CAST request;
    request.want_step = aWantStep;
    request.dev_dice = aDevDice;
    Send(request);
}

// The card goes into cid and the cell into pos. Both are plain ints, so swapped arguments would
// still compile.
void uGameEventProcessor_Game::send_LNP_SUMMON(int aiCardCID, int aiCellID) {
    pack_LNP_SUMMON request;
    request.cid = aiCardCID;
    request.pos = aiCellID;
    Send(request);
}

// Four ints in a row, so the compiler cannot catch a wrong order. The select index travels as
// target_idx, and its meaning depends on select_type.
void uGameEventProcessor_Game::send_LNP_SKILL(int aiCardCID, int aiSkillTID, int aiSelectType, int aiSelectIndex) {
    pack_LNP_SKILL request;
    request.cid = aiCardCID;
    request.skill_id = aiSkillTID;
    request.select_type = aiSelectType;
    request.target_idx = aiSelectIndex;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_BUY_ITEM(int aiItemTID) {
    pack_LNP_BUY_ITEM request;
    request.item_tid = aiItemTID;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_SELL_ITEM(int aiItemTID) {
    pack_LNP_SELL_ITEM request;
    // The number is sent in item_idx, whereas the two buying requests use item_tid. It goes out as
    // given, without any conversion, as in the other two requests that fill item_idx.
    request.item_idx = aiItemTID;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_RESELL_ITEM(int aiItemTID) {
    pack_LNP_RESELL_ITEM request;
    request.item_idx = aiItemTID;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_DIR_BUY_ITEM(int aiItemTID) {
    pack_LNP_DIR_BUY_ITEM request;
    request.item_tid = aiItemTID;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_DIR_SELL_ITEM(int aiItemTID) {
    pack_LNP_DIR_SELL_ITEM request;
    request.item_idx = aiItemTID;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_CLOSE_SHOP() {
    Send(pack_LNP_CLOSE_SHOP());
}

void uGameEventProcessor_Game::send_LNP_EMOTION(int aiEmotionID) {
    pack_LNP_EMOTION request;
    request.emotion_id = aiEmotionID;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_PING(int aiPingCheckNumber) {
    Debug::Log(Format("send_LNP_PING : {0}", aiPingCheckNumber));
    pack_LNP_PING request;
    // Must go out unchanged, as CheckPingEcho compares the number that comes back with that of the
    // last ping.
    request.index = aiPingCheckNumber;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_DEV_DRAWDRAW(int aiCardTID) {
    pack_LNP_DEV_DRAWDRAW request;
    request.card_tid = aiCardTID;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_DEV_ZERO() {
    Send(pack_LNP_DEV_ZERO());
}

// The argument order is side, position, minion, level. All are ints, and none is checked against a
// range before sending.
void uGameEventProcessor_Game::send_LNP_DEV_SUMMON(int aiIsMy, int aiPos, int aiTID, int aiLevel) {
    pack_LNP_DEV_SUMMON request;
    request.is_my = aiIsMy;
    request.pos = aiPos;
    request.tid = aiTID;
    request.level = aiLevel;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_DEV_MOVE(int aiIsMy, int aiMoveCount) {
    pack_LNP_DEV_MOVE request;
    // An int and not a bool, passed on exactly as the caller gave it.
    request.is_my = aiIsMy;
    request.move_count = aiMoveCount;
    Send(request);
}

void uGameEventProcessor_Game::send_LNP_DEV_LOG(const std::string& astrLog) {
    pack_LNP_DEV_LOG request;
    // The text is copied whole, with no limit on its length here.
    request.log = astrLog;
    Send(request);
}
