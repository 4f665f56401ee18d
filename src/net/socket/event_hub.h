// Owns the objects that talk with the battle server, among them the one game processor of the current battle mode.
#pragma once

#include "frame/singleton.h"
#include "net/socket/message_dispatcher.h"

class uCommonEventProcessor;
class uGameEventProcessor;
class uLobbyEventProcessor;

NAMED_ENUM(E_PROCESSOR_TYPE, ePT_UNKNOWN, ePT_GAME_1706, ePT_RECONN_WAIT, ePT_TUTORIAL_1, ePT_TUTORIAL_2, ePT_SFG_PILOT,
           ePT_MAX);

class sMGR_aEventHub : public InstanceSingleton<sMGR_aEventHub> {
public:
    static void InitProcessorType();
    static void SetWebProcessorType();
    /// `abProcessWaitPacket` replays what the reconnect wait has held back.
    static void SetSocketProcessorType(E_PROCESSOR_TYPE aType, bool abProcessWaitPacket);
    static void ClearProcessor();

    /// Empty before `InitProcessorType`.
    static Ref<IMessageDispatcher> Dispatcher();
    // Each logs an error when it gives nothing.
    static Ref<uCommonEventProcessor> CommonProcessor();
    static Ref<uLobbyEventProcessor> LobbyProcessor();
    static Ref<uGameEventProcessor> GameProcessor();

    void OnLateUpdate() override { mRetiredProcessors.clear(); }

private:
    std::unique_ptr<IMessageDispatcher> mMsgDispatcher;
    std::shared_ptr<uCommonEventProcessor> mCommonEventProcessor;
    std::shared_ptr<uLobbyEventProcessor> mLobbyEventProcessor;
    std::shared_ptr<uGameEventProcessor> mGameEventProcessor;
    /// A processor may be swapped from its own handler, so it lives to the end of the frame.
    std::vector<std::shared_ptr<uGameEventProcessor>> mRetiredProcessors;
};
