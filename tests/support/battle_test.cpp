/*
 * Takes a test from the account's login into a running training match, then acts for the player in
 * it. EnterMatch asks for a room over the web, links the socket and makes the fixture a listener
 * for server messages; the frames that it then steps bring OnMatched and OnLoad, and OnLoad asks
 * for the battle scene. StartMatch goes on until that scene has opened. After that, RollDice, Feed
 * and PlayOut work on the running game through its shared managers, so they need a match that has
 * started. A step that fails throws by way of Require.
 */
#include "tests/support/battle_test.h"

#include <sstream>

#include "account/player_manager.h"
#include "account/ui_controller.h"
#include "battle/event_manager.h"
#include "battle/events/base_event.h"
#include "battle/model/game_manager.h"
#include "battle/model/json_records.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/hud/game_ui_manager.h"
#include "net/cdn/asset_bundle_manager.h"
#include "net/records/web_records.h"
#include "net/socket/event_hub.h"
#include "net/socket/lobby_event_processor.h"
#include "net/socket/socket_manager.h"

namespace {

constexpr int kChampion = 1, kDeck = 0;

// A throw passes up from a helper into its callers, where a gtest ASSERT would only return from
// the function that it stands in.
void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

// Does nothing in the queue but note that its turn has come; PlayOut reads that as the end of the
// events queued before it.
struct EndMark : iBaseEvent {
    Routine CoUpdate() override {
        reached = true;
        // Without this the body would be no coroutine and would have to return a Routine itself.
        co_return;
    }
    bool reached = false;
};

}  // namespace

BattleTest::BattleTest(AppOptions options) : OnlineTest(std::move(options)) {
    // The bundles are in the client's folder before LogIn runs. The recursive option takes
    // subfolders along, which a plain copy of a folder leaves out.
    std::filesystem::copy(Files::ProgramFolder() + "/cdn/bundles/Android",
                          AssetBundleManager::GetPathForAssetBundleFile(""), std::filesystem::copy_options::recursive);
    mStandIn.SkipTutorials();
    LogIn();
    sMGR_aEventHub::SetWebProcessorType();
}

BattleSettings BattleTest::Calm() {
    // With no limit on any phase, a test may step as many frames as it likes within a turn.
    constexpr int kNever = BattleSettings::kNoLimit;
    return {.rankWaitMs = 0,
            .loadMs = kNever,
            .mulliganMs = kNever,
            .turnMs = kNever,
            .handoverMs = kNever,
            .opponentIdle = true,
            .rig = {.firstSeat = 0, .mulligan = false}};
}

// These are heard only while the fixture is on the dispatcher: EnterMatch adds it and OnLoad takes
// it off.
std::vector<MessageDelegate> BattleTest::MessageHandlers() {
    return {MessageDelegate::Of(this, &BattleTest::OnMatched), MessageDelegate::Of(this, &BattleTest::OnLoad)};
}

void BattleTest::StartMatch(const BattleSettings& settings) {
    // The capture starts before the match does, so that the awaited line counts however early it
    // is logged.
    LogCapture log;
    EnterMatch(settings);
    Require(StepUntil([&] { return log.Has("WorldScene.openAction"); }, 600), "the battle scene does not open");
}

void BattleTest::EnterMatch(const BattleSettings& settings) {
    mStandIn.SetBattle(settings);
    JoinRoomAck room;
    Require(Finish(Web()->request_JOIN_ROOM(kChampion, kDeck).OnAnswer([&](const std::string& json) {
                FillFromJson(json, room);
            })),
            "no room");
    const auto socket = sMGR_SocketNet::Instance();
    socket->StartConnect(room.dcServerIp.value(), ParseInt(room.dcServerPort.value()).value());
    Require(StepUntil([&] { return socket->GetCurState() == E_CONNECT_STATE::eCS_CONNECTED; }),
            "no link to the battle server");

    // The fixture listens before the matching request goes out, or the answer could come with no
    // handler for it.
    sMGR_aEventHub::Dispatcher()->AddContainer(this);
    sMGR_aEventHub::SetSocketProcessorType(E_PROCESSOR_TYPE::ePT_GAME_1706, false);
    sMGR_aEventHub::LobbyProcessor()->send_LNP_MATCHING_TRAINING(kChampion, kDeck, 0, room.matchKey);
    // Both handlers do their work during these frames, and OnLoad's scene change is what makes the
    // condition true.
    Require(StepUntil([] { return Scenes::CurrentName() == DF_SCENE_NAME::INGAME; }, 600), "no battle scene");
}

void BattleTest::OnMatched(const pack_SNP_MATCHING_TRAINING& answer) {
    Require(sMGR_SocketNet::Instance()->Take(answer), "the matching answer is not taken");
}

void BattleTest::OnLoad(const pack_SNP_LOAD_BATTLE& load) {
    Require(sMGR_SocketNet::Instance()->Take(load), "the load message is not taken");
    pack_SNP_LOAD_BATTLE message = load;
    const auto player = sMGRPlayer::Instance();
    // The matching values come first, then the battle's, and the scene change last, so that the
    // battle scene starts with both in place.
    player->InGameSceneValue_Matching(E_MATCHING_TYPE::eMT_MATCHING_TRAINING, E_BATTLE_LOAD::eBL_NORMAL,
                                      load.map_name.value(), load.cells);
    Require(player->InGameSceneValue_LoadBattle(message), "the load message is faulty");
    // The load message is the last that the fixture handles.
    sMGR_aEventHub::Dispatcher()->RemoveContainer(this);
    sMGRSystem::Instance()->ChangeTossScene(DF_SCENE_NAME::INGAME);
}

bool BattleTest::AwaitFlag(int flags, double seconds) {
    return StepUntil(
        [flags] {
            // Check comes first, so that Instance is not reached while there is no game. A flag
            // can be up while events still wait, hence the test for an empty queue.
            return sMGRGame::Check() && sMGRGame::Instance()->UI()->CheckUIFlag(flags) &&
                   sMGREvent::Instance()->GetEventCount() == 0;
        },
        seconds);
}

void BattleTest::RollDice() {
    const Ref<sMGRGameUI> ui = sMGRGame::Instance()->UI();
    // Each pass waits for one of the three states and answers it. A turn with a shop takes three:
    // roll, close the shop, then find the cards enabled. Without a shop it takes two.
    do {
        Require(AwaitFlag(E_UI_FLAG::eUF_DICE | E_UI_FLAG::eUF_SHOP | E_UI_FLAG::eUF_CARD_ENABLE),
                "the turn does not go on");
        if (ui->CheckUIFlag(E_UI_FLAG::eUF_DICE)) sMGRUIController::Instance()->SetDiceGauge(1);
        if (ui->CheckUIFlag(E_UI_FLAG::eUF_SHOP)) sMGRUIController::Instance()->ShopClose();
    } while (!ui->CheckUIFlag(E_UI_FLAG::eUF_CARD_ENABLE));
}

void BattleTest::Feed(std::string_view lines) {
    pack_SNP_COMMON_JSON batch;
    std::istringstream input{std::string(lines)};
    // The line "7 abc" gives id 7 and the packet " abc", blank included, since >> stops right
    // behind the number. Ids and packets pair up by position. Reading ends at the first line that
    // does not begin with a number.
    for (int index = 0; input >> index;) {
        batch.ids.push_back(index);
        std::getline(input, batch.packets.emplace_back());
    }
    // An online match takes the server's batches as its phase says, or holds them while it rejoins; an offline battle
    // makes its own.
    using enum E_PROCESSOR_TYPE;
    const auto processor = sMGR_aEventHub::GameProcessor();
    const E_PROCESSOR_TYPE type = processor->GetProcessorType();
    if (type != ePT_TUTORIAL_1 && type != ePT_TUTORIAL_2 && type != ePT_SFG_PILOT)
        return processor->recv_process(batch);
    // The record's type picks the overload of recv_process, so the same ids and packets move into
    // the offline kind.
    uJson_CommonPacket own;
    own.ids = std::move(batch.ids);
    own.packets = std::move(batch.packets);
    processor->recv_process(own);
}

bool BattleTest::PlayOut(double seconds) {
    // Shared ownership lets the mark outlive this call when the time runs out with it still
    // queued.
    const auto mark = std::make_shared<EndMark>();
    sMGREvent::Instance()->AddEvent(mark);
    return StepUntil([&] { return mark->reached; }, seconds);
}
