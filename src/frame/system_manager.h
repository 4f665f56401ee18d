// The application frame. It boots the game, outlives every scene, and changes scenes and holds popups for all of them.
#pragma once

#include "frame/attach.h"
#include "frame/popup/base_popup.h"
#include "frame/scene/scene_names.h"
#include "frame/singleton.h"

class Sprite;
class UiCamera;
class uAuthManager;
class WebTicket;
class uLobbyMessage;
class uProblemReport;
struct VersionAck;

class sMGRSystem : public ObjectSingleton<sMGRSystem>, public DummyPopupManager {
public:
    // Boot

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Initialize();

    /// Empty when the start settings ask for none.
    static std::string GetFirstSceneName();
    static std::string GetTitleSceneName() { return DF_SCENE_NAME::TITLE; }
    /// The lobby is always entered through its loading scene.
    static std::string GetLobbySceneName() { return DF_SCENE_NAME::LOBBY_LOADING; }

    Ref<uAuthManager> _sAuthManger() const { return mAuthManager; }
    Ref<UiCamera> _mUICamera() const { return mUICamera; }

    /// For development: seconds that every web request waits before it is sent.
    float _DevNetDelayTime = 0;

    // The title's start-up (system_startup.cpp). The reply to its core-hash request sets the table patch going.

    /// Forgets the last player. The callback runs once, when the tables and the texts are ready.
    void InitStep(Action Callback_sPatchComplete);
    /// Fetches the connecting info, the hash list and the banner lists.
    Routine CoOpenStep();
    /// Starts the table patch, which ends in the callback of `InitStep`.
    void RequestCoreHash();
    void Ack_COREHASH(const std::string& astrJson);
    void Ack_VERSION(const std::string& astrJson);
    void RequestVersion();
    /// The title waits for the patch, so a refusal must not be the end of it.
    Routine CoOfferAgainIfRefused(WebTicket aTicket, Action aRequestAgain);
    /// Patches from the CDN, and asks for the web server's table list when that is not enough.
    Routine CoCheck_BusPatch(std::string aServerCoreHash);
    /// Patches from the web server.
    Routine CoCheck_TaxiPatch(VersionAck aAck);
    void CompleteStaticPatch();
    /// Shows start-up message 0, 1 or 2 on the title; any other code hides it.
    void SetInitMsg(int aCode);

    // Scene changes. They run one at a time; one that is asked for meanwhile waits its turn.

    void ChangeScene(std::string astrSceneName);
    void ChangeLoadingScene();
    /// By way of the toss scene. `aNeedAcionList_d` names a tutorial script to load on the way.
    void ChangeTossScene(std::string astrSceneName, std::string aNeedAcionList_d = {});
    Routine CoChangeScene(std::string astrSceneName, std::string aNeedAcionList_d = {});
    bool IsChangingScene() const { return mbChangeSceneLock; }

    /// Adds a scene whose root is the `uSubScene` T. Without the scene or such a root there is no callback.
    template <class T>
    static Routine CoLoadAddScene(std::string astrSceneName, bool abIsCameraActive, Callback<void(Ref<T>)> aCallback) {
        HandOver(co_await CoLoadAddRoot(astrSceneName), abIsCameraActive, aCallback);
    }
    template <class T>
    static Routine CoLoadAddSceneAssetBundle(std::string astrAssetBundleName, std::string astrSceneName,
                                             bool abIsCameraActive, Callback<void(Ref<T>)> aCallback) {
        HandOver(co_await CoLoadAddBundleRoot(astrAssetBundleName, astrSceneName), abIsCameraActive, aCallback);
    }
    static Routine CoUnloadAddScene(std::string astrStageSceneName);

    // Popups

    /// Makes a popup from its template and registers it. It stays hidden until its `Open`.
    /// Empty, and logged, when the template or its component is missing.
    template <class T>
    Ref<T> CreatePopup(std::string_view astrPopup, int depth) {
        const Ref<T> popup = CreateSystemObject<T>(astrPopup);
        if (popup) RegisterPopup(*popup, depth);
        return popup;
    }
    /// A hidden object among the popups, which its maker looks after.
    template <class T>
    Ref<T> CreateSystemObject(std::string_view astrPath) {
        const Ref<T> component = InstantiateUnder<T>(astrPath, _mPopupRoot);
        if (component) component->Object()->SetActive(false);
        return component;
    }

    /// These two are about the one-time popups.
    int GetPopupCount() const { return static_cast<int>(_mOneTimePopupList.size()); }
    Ref<uBasePopup> GetLastPopup() const;
    /// This is about the others.
    bool ContainsActivePopup() const;

    /// Closes the lasting popups, and cancels the one-time ones, newest first.
    void AllClosePopup() override;
    void OpenPopup() override;
    void RemovePopup(const Ref<uBasePopup>& aPopup) override;
    void ClosePopup() override;
    /// Destroys them all without an answer.
    void ClearPopup();
    /// Hides or shows them all, and the system objects with them. It closes nothing.
    void ShowPopups(bool abShow) { _mPopupRoot->SetActive(abShow); }

    // Toasts

    void ShowLobbyMessage(std::string astrText);
    void ShowAlretMessage(std::string astrText);
    void ShowErrorMessage(std::string astrText);
    void CreateLobbyMessage();

    // The black veil over everything. It blocks touches for as long as it shows.

    /// Faint, until a fade-in takes it away.
    void SetFadeBlock();
    bool IsFadeShown() const;
    /// Leaves the screen black.
    Routine CoFadeOut(float afDuration);
    Routine CoFadeIn(float afDuration);

    // The connecting indicator: a touch blocker at once, a spinner after a delay. Calls are not counted.

    void SetConnecting(bool abFlag);
    void SetConnecting(bool abFlag, float afDelayTime);
    void SetConnectingDelay(float afDelayTime);

    // The power-saving screen, which comes up after a time without touches.

    void StartSavingMode();
    void StopSavingMode();
    void UpdateSavingMode();
    void OnPress(Ref<SceneObject> aPressed, bool abState);
    void OnClick_SavingMode() { StartSavingMode(); }

private:
    void CallbackLog(const LogLine& aLine);
    Routine CoFade(float afFrom, float afTo, float afDuration);
    Routine CoConnectingDelay(float afDelayTime);
    void ResetSavingScreen();
    void RegisterPopup(uBasePopup& aPopup, int aiDepth);
    Ref<uLobbyMessage> LobbyNotice();

    static RoutineOf<Ref<SceneObject>> CoLoadAddRoot(std::string astrSceneName);
    static RoutineOf<Ref<SceneObject>> CoLoadAddBundleRoot(std::string astrAssetBundleName, std::string astrSceneName);
    template <class T>
    static void HandOver(const Ref<SceneObject>& aRoot, bool abIsCameraActive,
                         const Callback<void(Ref<T>)>& aCallback) {
        const Ref<T> scene = aRoot ? aRoot->GetComponent<T>() : nullptr;
        if (!scene) return;
        scene->SetCameraActive(abIsCameraActive);
        aCallback(scene);
    }

    Ref<Sprite> _SpriteFade;
    Ref<SceneObject> _ObjConnect;
    Ref<SceneObject> _ObjConnectUI;
    Ref<SceneObject> _ObjSavingMode;
    Ref<SceneObject> _mSystemUIRoot;
    Ref<SceneObject> _mPopupRoot;
    Ref<uProblemReport> _ProblemReport;

    Ref<uAuthManager> mAuthManager;
    Ref<UiCamera> mUICamera;
    bool mbInit = false;
    Action mCallback_SPatchComplete;
    bool mbChangeSceneLock = false;
    RoutineHandle mCoConnect;
    Ref<uLobbyMessage> _mLobbyNotice;
    /// Oldest first.
    std::vector<Ref<uBasePopup>> _mOneTimePopupList, _mPopupList;
    float _mSavingModeTime = 0;
    float _mDeltaTime = 0;
    bool _mUseSavingMode = false;

    FIELDS(_SpriteFade, _ObjConnect, _ObjConnectUI, _ObjSavingMode, _mSystemUIRoot, _mPopupRoot, _ProblemReport,
           _DevNetDelayTime);
    HANDLERS(OnClick_SavingMode);
};
