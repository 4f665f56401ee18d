// Plays a tutorial file: all of its groups as steps, or single groups on request.
#pragma once

#include <span>

#include "frame/popup/base_popup.h"
#include "frame/singleton.h"
#include "tutorial/tutorial_ui.h"

class UiCamera;

class sMGRTutorial : public ObjectSingleton<sMGRTutorial>, public TutorialUIManager {
public:
    static constexpr int kNone = -1;
    static constexpr std::string_view kFolder = "Data_Client/TutorialData/";

    void Initialized(Ref<UiCamera> aCamera);
    /// Made at the first use. Empty before `Initialized`.
    Ref<uTutorialUI> TutorialUI();

    bool IsPlaying() const { return _mbIsPlaying; }
    bool UseSkip() const { return _mbUseSkip; }
    bool IsLockCamera() const { return _mbIsLockCamera; }
    int CurrentActionIndex() const { return _mCurrentListIndex; }

    // A load ends the group that is running. When the file cannot be read, nothing changes.

    /// A lobby tutorial, which `Complete` reports to the server.
    void LoadActionList(int aTutorialType);
    void LoadActionList(const std::string& fileName) { _LoadActionList(fileName); }

    // All the steps in turn. In skip mode `Play` and `Complete` must be forced.

    void Play(bool bForce = false, Action completeCallBack = {});
    void PlayAction(int aListIndex);
    void NextAction();
    void CompleteAction();
    /// Calls back at once, before the server has answered.
    void Complete(bool bForce = false);

    // One group, also in skip mode

    /// Completes the one that is running. For a group that is not loaded it calls back at once.
    void PlayOneShot(int groupIndex, Action aCompleteCallBack = {});
    void CompleteOneShot();

    // Single actions, for tools

    void PlayOneShot(const uActionData& data) { PlayGroupOneShot({&data, 1}); }
    void PlayGroupOneShot(std::span<const uActionData> data);
    void StopOnshot();
    void ShowActionUI(const uActionData& Data, Vector2 uiPos);
    void ShowSkipUI(Vector2 uiPos);
    void HideActionUI();

    void OpenSkipPopup() override;
    void Callback_Popup(E_POPUP_RESULT aPopupResultType);

    // What can be touched. An empty object is ignored.

    static void SetTutorialLayer(const Ref<SceneObject>& aObject);
    static void SetUnSelectLayer(const Ref<SceneObject>& aObject);
    static void RevertLayer(const Ref<SceneObject>& aObject);
    void LockCameraEvent() override;
    void UnLockCameraEvent() override;

    void OnUpdate() override;

    bool bSkipTuto = true;  ///< Every tutorial counts as finished.

private:
    /// Shared, because a group may be replaced by what it sets off.
    using Group = std::shared_ptr<uGroupAction>;

    bool _LoadActionList(const std::string& fileName);
    void EndRunningGroup();
    Group GroupAt(int aListIndex) const;
    Group FindGroup(int aGroupIndex) const;
    void ShowSkipIfAllowed();
    void CallBack();

    Ref<UiCamera> _mCamera;
    Ref<uTutorialUI> _mTutorialUI;
    bool _mbIsPlaying = false;
    bool _mbStepping = false;
    Group _mOneShotAction;
    std::vector<Group> _mActionGroupList;
    Vector2 _mSkipPos{0};
    int _mCurrentListIndex = kNone;
    bool _mbIsLockCamera = false;
    bool _mbUseSkip = false;
    Action _mCompleteCallBack;
    int _mTutorialType = kNone;
};
