// The battle scene's root. It loads the sub-scene of the battle mode, and owns the back key and the way back into a
// match after the link has dropped.
#pragma once

#include "frame/popup/base_popup.h"
#include "frame/scene/base_scene.h"
#include "net/socket/message_dispatcher.h"
#include "platform/core/date_time.h"
#include "proto/server_messages.h"

class uWorldScene;

class uInGameScene : public uBaseScene, public IMessageContainer {
public:
    /// A longer stay in the background drops the link.
    static constexpr double sdPauseDisconnectTime = 20;

    bool IsInGameScene() const override { return true; }
    void OnClick_Escape() override;
    void OnClick_Option();

    Routine CoLoading() override;
    Routine CoOpenAction() override;
    Routine CoUpdate() override;
    Routine CoCloseAction() override;
    Routine CoFinalize() override;
    void OnUpdate() override;
    void OnPause(bool abPaused) override;

    std::vector<MessageDelegate> MessageHandlers() override;
    void Process_SNP_RECONN_INFO(const pack_SNP_RECONN_INFO& aPacket);

private:
    enum class Link { Unwatched, Watched, Reconnecting, AwaitingSnapshot };

    void Callback_Escape(E_POPUP_RESULT aResult);

    // The reconnect road (in_game_reconnect.cpp)
    void Callback_Disconnect();
    /// The server has begun the match, so a dropped link leads back into it.
    static bool HasMatchStarted();
    void Callback_ReConnect(E_POPUP_RESULT aResult);
    void Ack_MY_STATUS(const std::string& astrJson);
    Routine CoConnect(std::string astrAddress, int aiPort, std::optional<std::string> astrMatchKey);
    Routine CoAfterStatusError();
    void FailReconnect();
    void Callback_ConnectFail(E_POPUP_RESULT aResult);

    // Skipping an offline match (in_game_skip.cpp)
    void AskSkipTutorial();
    Routine CoCheckTimeWait_Skip();
    void Callback_TimeWaitSkip(E_POPUP_RESULT aResult);
    void Callback_Skip(E_POPUP_RESULT aResult);
    Routine CoSkipTutorial();

    /// Where the loading screen goes.
    Ref<SceneObject> _TransLoading;
    FIELDS(_TransLoading);

    Ref<SceneObject> mObjLoadingScreen;
    Ref<uWorldScene> mWorldScene;
    bool mbSubSceneLoading = false;
    /// Cleared when the scene is left for a reconnected match, whose link must stay.
    bool mbSceneFinalizeDiconnect = true;
    std::string mstrWorldSceneName;
    Link meLink = Link::Unwatched;
    bool mbShowTutorialSkipPopup = false;
    float mfTutorialLastTouchTime = 0;
    DateTime mPauseDateTime;
};
