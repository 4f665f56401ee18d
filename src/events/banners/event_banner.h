// A carousel of event pictures, which turns by itself or by a swipe and wraps round at both ends.
#pragma once

#include "frame/widgets/panel_touch_event.h"
#include "platform/anim/tween.h"

class Sprite;
class uPageUI;

class EventBannerManager {
public:
    virtual void OpenEvent(int aiPage) = 0;

protected:
    ~EventBannerManager() = default;
};

/// "prefabUI/prEventBanner" is one. No screen of the game holds it.
class uEventBanner : public Component, public PanelTouchManager {
public:
    void SetManager(Ref<EventBannerManager> aManager) { _mManager = std::move(aManager); }
    /// Takes names in the event atlas, without their language's ending.
    void Init(std::vector<std::string> aNames);
    void ShowImagePage(int aiPage);
    void StartDirection(int aiFrom, int aiTo);
    static std::string GetSpriteName(std::string_view astrName);

    void OnClick_Banner();
    void OnPressEvent() override { bPageMove = false; }
    void OnDragEvent() override;
    void OnReleaseEvent() override { bPageMove = false; }
    void OnUpdate() override;

private:
    void SetPicture(const Ref<Sprite>& aSprite, int aiPage) const;
    void ShowSliding(bool abSliding);
    Tween Slide(const Sprite& aSprite, Vector3 aFrom, Vector3 aTo) const;
    void TurnForward();
    void TurnBack();

    /// The outgoing and the incoming picture of a slide, and the one at rest.
    Ref<Sprite> _mObjBefore, _mObjAfter, _mObjCurrent;
    Ref<uPageUI> pageUI;
    float _mViewTime = 3, _mScrollTime = 0.5f;
    Ease _mEaseType = Ease::OutQuad;
    Vector3 _mDirectionRightPos{525, 0, 0}, _mDirectionLeftPos{-525, 0, 0};

    float _mRemainTime = 0;
    Tween BeforeTween, AfterTween;
    std::vector<std::string> resourceList;
    uDeckPanelTouchEvent _mTouchEvent;
    Ref<EventBannerManager> _mManager;
    /// This press has turned a page already.
    bool bPageMove = false;

    FIELDS(_mObjBefore, _mObjAfter, _mObjCurrent, pageUI, _mViewTime, _mScrollTime, _mEaseType, _mDirectionRightPos,
           _mDirectionLeftPos);
    HANDLERS(OnClick_Banner);
};
