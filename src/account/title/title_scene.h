// The root of the title scene. It runs the start-up, signs the player in, and leaves for a battle or the lobby.
#pragma once

#include "account/title/login_ui.h"
#include "frame/popup/base_popup.h"
#include "frame/scene/base_scene.h"
#include "net/socket/message_dispatcher.h"

class uCDNGamePopup;
enum class AuthError : int32_t;
struct pack_SNP_RECONN_INFO;

NAMED_ENUM(E_TITLE_ORDER, NONE, SERVER_INFO, WEB_BANNER, WEB_CONNECT, CONDITIONS, ASSET_BUNDLE, LOGIN);

class uTitleScene : public uBaseScene, public LoginUIManager, public IMessageContainer {
public:
    /// A download that takes longer than this brings up the dice game.
    static constexpr float sfCDNGameWaitTime = 5;

    void OnClick_Escape() override;
    Routine CoLoading() override;
    void OnInitialize() override;
    Routine CoOpenAction() override;
    Routine CoCloseAction() override;
    Routine CoFinalize() override;

    void PushedDownLoadData() override;
    void PushedAssetBundleComplete() override;
    void ShowDetailCondition() override {}
    void PushedLogin(LoginTypes aType) override { LoginProcess(aType); }
    void PushedQuit() override;
    void ConfirmBlock() override;
    void ConfirmConditions() override { TitleOrder(E_TITLE_ORDER::ASSET_BUNDLE); }

    std::vector<MessageDelegate> MessageHandlers() override;

    /// Each step runs the next one, at once or from a callback.
    void TitleOrder(E_TITLE_ORDER aOrder);
    void ShowInitMsg(bool abShow);
    void SetInitMsg(std::string_view astrText);
    /// For development: goes on past a ban notice.
    void EditorEndBanner(int);
    void OnClick_ViewLog();

    /// Whole megabytes, and at least 1 for anything at all.
    static int ToMegabytes(int64_t aBytes);

private:
    // The start-up and the sign-in (title_scene.cpp)
    Routine CoCoroutineCheckEnd(Routine aRoutine, Action aCallback);
    void _refresh_server_label();
    void _notice_banner();
    void Callback_WebInit();
    void Callback_CompleteStaticTablePatch() { TitleOrder(E_TITLE_ORDER::CONDITIONS); }
    Routine PrepareLogin();
    void ConfirmNewPlayer(E_POPUP_RESULT);
    void LoginProcess_Dev();
    void LoginProcess(LoginTypes aType);
    void OnCompleteSignInFireBase(AuthError aCode);
    Routine ShowLinkPopup(AuthError aCode);
    void ErrorAuthCallback(E_POPUP_RESULT aResult);
    void OfferLoginAgain();
    void Ack_LOGIN(const std::string& astrJson);
    void Ack_MY_STATUS(const std::string& astrJson);
    Routine ChangeScene();

    // The bundles (title_download.cpp)
    void CheckAssetBundle();
    Routine CoAssetBundleCheck(Callback<void(int)> aSizeCallback, Action aErrorCallback);
    Routine CoAssetBundleCheckDown(Action aCallback, Action aErrorCallback);
    Routine CoCDNGameWait(float afSeconds);
    void Callback_AssetBundleDownload();
    void AssetBundleDownLoadError();
    void CloseCDNGame();

    // The way back into a running match (title_reconnect.cpp)
    Routine CoConnect(std::string astrAddress, std::optional<int> aiPort, std::optional<std::string> astrMatchKey);
    void Process_SNP_RECONN_INFO(const pack_SNP_RECONN_INFO& aPacket);
    void FailReconnect();
    static void Callback_ConnectFail(E_POPUP_RESULT aResult);

    Ref<SceneObject> ScreenLogger;
    Ref<uLoginUI> mLoginUI;
    Ref<Label> LoadingDesc;

    RoutineHandle mCoCDNGameWait, mCoConnect;
    Ref<uCDNGamePopup> msCDNGamePopup;
    bool mbEnableLogin = true;
    int mHiddenBtScrn = 0;

    FIELDS(ScreenLogger, mLoginUI, LoadingDesc);
    HANDLERS(OnClick_ViewLog);
};
