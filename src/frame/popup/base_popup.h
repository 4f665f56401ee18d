// The base of every popup: it springs open, shrinks shut and gives an answer. `sMGRSystem::CreatePopup` makes one.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class AlphaTween;
class uBasePopup;

/// What a popup needs of the registry that holds it.
class DummyPopupManager {
public:
    virtual void AllClosePopup() = 0;
    /// A popup that blurs the scene has opened.
    virtual void OpenPopup() = 0;
    /// Unregisters, closes and destroys a one-time popup.
    virtual void RemovePopup(const Ref<uBasePopup>& aPopup) = 0;
    /// A popup that blurs the scene has closed.
    virtual void ClosePopup() = 0;

protected:
    ~DummyPopupManager() = default;
};

/// In a popup the member `Callback` hides the template of that name, which is written `::Callback` there.
class uBasePopup : public uDummyBaseUI {
public:
    NESTED_ENUM(E_POPUP_RESULT, ePR_NONE, ePR_OK, ePR_CANCEL);
    using ResultCallback = ::Callback<void(E_POPUP_RESULT)>;

    static constexpr float mfOpenAniDuringTime = 0.18f;
    static constexpr float mfCloseAniDuringTime = 0.09f;

    UITYPE UIType() const override { return UITYPE::POPUP; }
    void Open() override;
    void Close() override;

    virtual bool UseBlur() const { return true; }
    /// A one-time popup is destroyed by its answer. Any other is only closed, and lasts until the scene changes.
    virtual bool OneTimePopup() const = 0;
    virtual void OpenComplete() {}
    /// Runs after the answer has been given.
    virtual void Clear() {}
    /// Also what the escape key does.
    virtual void OnClick_Cancel();

    /// Gives the answer. A one-time popup has left the registry by the time that `mCallback` runs.
    void Callback(E_POPUP_RESULT aResult);
    void SetManager(Ref<DummyPopupManager> aManager) { _mManager = std::move(aManager); }
    bool IsActivePopup() const { return mbActivePopup; }
    void EndCloseAni();

protected:
    ResultCallback mCallback;
    ::Callback<void(int, int, int)> mShortCut;
    Ref<DummyPopupManager> _mManager;
    Tween mScaleTweener;
    Ref<AlphaTween> mAlphaTween;

private:
    bool mbActivePopup = false;

    HANDLERS(OnClick_Cancel);
};

using E_POPUP_RESULT = uBasePopup::E_POPUP_RESULT;
