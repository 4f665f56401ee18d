// Plays the tutorial scripts.
#pragma once

#include "frame/singleton.h"

class UiCamera;
class uTutorialUI;

// TODO(#14): scripts, steps and the input lock.
class sMGRTutorial : public ObjectSingleton<sMGRTutorial> {
public:
    void Initialized(Ref<UiCamera> aCamera);
    void LoadActionList(const std::string& fileName);
    // TODO(#14): the running group.
    void LoadActionList(int /*aTutorialType*/) {}
    void Play(bool /*bForce*/, Action /*completeCallBack*/ = {}) {}
    void OpenSkipPopup() {}
    bool IsPlaying() const { return false; }
    void Complete(bool /*bForce*/) {}
    bool IsLockCamera() const { return _mbIsLockCamera; }
    Ref<uTutorialUI> TutorialUI() { return {}; }
    bool UseSkip() const { return _mbUseSkip; }

    bool bSkipTuto = true;  ///< Every tutorial counts as finished.

private:
    Ref<UiCamera> _mUICamera;
    bool _mbIsLockCamera = false;
    bool _mbUseSkip = false;
};
