/*
 * Creates the event processors on demand and connects them to the message dispatcher. The setters
 * call `InitProcessorType` first, so the dispatcher and the common processor exist before anything
 * else is set up. The game processor is replaced on each `SetSocketProcessorType`, while the
 * others are made once and kept.
 */
#include "net/socket/event_hub.h"

#include "battle/processor/game_event_processor_game.h"
#include "battle/processor/game_event_processor_wait.h"
#include "net/socket/common_event_processor.h"
#include "net/socket/lobby_event_processor.h"
#include "tutorial/battle/tutorial_processors.h"
#include "tutorial/game_event_processor_sfg_pilot.h"

using enum E_PROCESSOR_TYPE;

namespace {

std::shared_ptr<uGameEventProcessor> CreateProcessor(E_PROCESSOR_TYPE type) {
    switch (type) {
        case ePT_GAME_1706: return std::make_shared<uGameEventProcessor_Game>();
        case ePT_RECONN_WAIT: return std::make_shared<uGameEventProcessor_Wait>();
        case ePT_TUTORIAL_1: return std::make_shared<uGameEventProcessor_Tutorial1>();
        case ePT_TUTORIAL_2: return std::make_shared<uGameEventProcessor_Tutorial2>();
        case ePT_SFG_PILOT: return std::make_shared<uGameEventProcessor_SFG_Pilot>();
        // Reached by `ePT_UNKNOWN` and `ePT_MAX`; the null leaves the hub without a game
        // processor.
        default: Debug::LogError("이곳은 올 수 없습니다!!!"); return nullptr;
    }
}

template <class T>
Ref<T> Require(const std::shared_ptr<T>& processor, std::string_view error) {
    // Only logs: the caller still gets an empty `Ref` and has to check it.
    if (!processor) Debug::LogError(error);
    return processor.get();
}

}  // namespace

void sMGR_aEventHub::InitProcessorType() {
    sMGR_aEventHub& hub = *Instance();
    if (!hub.mMsgDispatcher) hub.mMsgDispatcher = std::make_unique<uMessageDispatcher>();
    // The common processor is registered just once, as the dispatcher throws when a packet id is
    // added a second time.
    if (hub.mCommonEventProcessor) return;
    hub.mCommonEventProcessor = std::make_shared<uCommonEventProcessor>();
    hub.mMsgDispatcher->AddContainer(hub.mCommonEventProcessor.get());
}

void sMGR_aEventHub::SetWebProcessorType() {
    InitProcessorType();
    auto& lobby = Instance()->mLobbyEventProcessor;
    // Not added to the dispatcher, since it only sends and has no message handlers.
    if (!lobby) lobby = std::make_shared<uLobbyEventProcessor>();
}

void sMGR_aEventHub::SetSocketProcessorType(E_PROCESSOR_TYPE aType, bool abProcessWaitPacket) {
    InitProcessorType();
    sMGR_aEventHub& hub = *Instance();
    const auto old = std::exchange(hub.mGameEventProcessor, nullptr);
    if (old) {
        // The old handlers have to go before the new ones are added, because both may handle the
        // same packet id and the dispatcher takes one handler per id.
        hub.mMsgDispatcher->RemoveContainer(old.get());
        hub.mRetiredProcessors.push_back(old);
    }
    const auto current = hub.mGameEventProcessor = CreateProcessor(aType);
    if (!current) return;
    hub.mMsgDispatcher->AddContainer(current.get());

    // The type check also guards the cast below. Going from `ePT_RECONN_WAIT` to `ePT_GAME_1706`
    // with the flag set replays the packets; coming from any other type replays nothing.
    if (!old || !abProcessWaitPacket || old->GetProcessorType() != ePT_RECONN_WAIT) return;
    for (const pack_SNP_COMMON_JSON& packet : static_cast<uGameEventProcessor_Wait&>(*old).GetWiatJsonPacketList()) {
        current->recv_process(packet);
    }
}

// Resets what the processors hold but keeps them alive and registered, so no new setup is needed
// afterwards.
void sMGR_aEventHub::ClearProcessor() {
    const sMGR_aEventHub& hub = *Instance();
    if (hub.mCommonEventProcessor) hub.mCommonEventProcessor->Clear();
    if (hub.mGameEventProcessor) hub.mGameEventProcessor->Clear();
}

Ref<IMessageDispatcher> sMGR_aEventHub::Dispatcher() {
    return Instance()->mMsgDispatcher.get();
}

Ref<uCommonEventProcessor> sMGR_aEventHub::CommonProcessor() {
    return Require(Instance()->mCommonEventProcessor,
                   "!-- Error : EventProcessor is not created. Call InitProcessorType first");
}

Ref<uLobbyEventProcessor> sMGR_aEventHub::LobbyProcessor() {
    return Require(Instance()->mLobbyEventProcessor,
                   "!-- Error : EventProcessor is not created. Call SetWebProcessorType first");
}

Ref<uGameEventProcessor> sMGR_aEventHub::GameProcessor() {
    return Require(Instance()->mGameEventProcessor,
                   "!-- Error : EventProcessor is not created. Call SetSocketProcessorType first");
}
