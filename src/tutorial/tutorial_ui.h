// The overlay that guides the player. Everything on it is placed by a screen anchor and an offset in UI units.
#pragma once

#include "platform/anim/tween.h"
#include "tutorial/actions.h"

class Animator;
class Camera;
class Panel;
class uPopGreat;

/// What the overlay needs of its owner.
class TutorialUIManager {
public:
    virtual void LockCameraEvent() = 0;
    virtual void UnLockCameraEvent() = 0;
    virtual void OpenSkipPopup() = 0;

protected:
    ~TutorialUIManager() = default;
};

class uTutorialUI : public Component {
public:
    struct MessageBox {
        Ref<SceneObject> _mRoot, _mAlert, _mObjClick;
        OptionalRef<SpriteAnimation> _mClickAni;
        Ref<uScaleBGLabel> _Label;
        Action _mCallBack;

        FIELDS(_mRoot, _mAlert, _mClickAni, _mObjClick, _Label);
    };

    void SetManager(Ref<TutorialUIManager> aManager);
    void Init_Great();
    void FadeIn();
    void HideUI();

    // The cursor and the message box dim the screen, and leave only the tutorial's layer to be touched.

    void ShowCursor(AnchorTypes aAnchor, float aX, float aY);
    void HideCursor();
    /// A key without a text is shown as it is. The callback runs when the bubble has closed.
    void ShowMessageBox(AnchorTypes aAnchor, float aX, float aY, std::string_view aKey, Action aCallback);
    void HideMessageBox();
    void OnClick_MessageBox();
    void callbackCloseMsgBox();
    void SetActiveCollMessageBox(bool abActive);
    void SetCheckMessageBox();

    /// The labels are used like a stack. Empty when none is left; `HideTooltip` must be called all the same.
    Ref<uScaleBGLabel> ShowTooltip(AnchorTypes aAnchor, Vector2 aPosition, uToolTipAction::ToolTipTypes aType,
                                   std::string_view aKey);
    void HideTooltip(const Ref<uScaleBGLabel>& aLabel);

    Ref<SpriteAnimation> ShowLcok(AnchorTypes aAnchor, float aX, float aY);
    /// Without `abPlay` the lock goes at once, and nothing is called.
    void HideLock(const Ref<SpriteAnimation>& aLockAni, bool abPlay, Action aCallback);
    void SetActiveLockPanel(bool abActive);

    /// By the name of a `ResourceType`, or the path of a child.
    void ShowResource(AnchorTypes aAnchor, float aX, float aY, std::string_view aName);
    void HideResource(std::string_view aName);

    void SetSkipPosition(float aX, float aY);
    void HideSkip();
    void OnClick_Skip();

    /// A challenge's goal: the text of the last message box.
    void ShowSFGSubject(bool abShow);
    std::string GetSfgSubject() const;

    void PopGreat(Vector3 aLocalPosition);
    void PopGreat_CursorPos();

    void ShowTooltipForTool(AnchorTypes aAnchor, float aX, float aY, std::string_view aKey);
    void ShowLockForTool(AnchorTypes aAnchor, float aX, float aY);

    /// This offset is in pixels.
    Vector3 AnchorToWorldPosition(AnchorTypes aAnchor, float aX, float aY);
    Vector3 AnchorToUIPosition(AnchorTypes aAnchor, float aX, float aY);
    Vector3 UIToAnchorPosition(AnchorTypes aAnchor, Vector3 aPosition);

    OptionalRef<Camera> uiCamera;
    /// The last tooltip in use.
    int TolltipUseCnt = -1;

private:
    /// The pointer brings its own shade, with a hole over what it points at. Under it the common dim is on but draws
    /// nothing, or it would darken the very thing pointed at.
    void ShowCommonDim();
    void ShowAt(const Ref<SceneObject>& aObject, AnchorTypes aAnchor, float aX, float aY);
    void OpenTooltip(uScaleBGLabel& aLabel, AnchorTypes aAnchor, Vector2 aPosition, std::string_view aKey);

    Ref<Panel> _mPanel, _mLockPanel;
    Ref<SceneObject> _TempObj;
    MessageBox _mMessageBox;
    Ref<uScaleBGLabel> _mTooltip, _SFGSubject;
    Ref<Animator> _mMoveCursorAniCtrl, _mLeftCursorAniCtrl;
    Ref<SceneObject> _mLeftCursor, _mCursor, _mDim, _mSkip, _mLock, _CommonDim, _TransGreatParent;

    Rect mRect;
    std::vector<Ref<uScaleBGLabel>> _mTooltipList;
    Ref<TutorialUIManager> _mManager;
    Tween tweenAlert;
    Ref<uPopGreat> mPopGreat;
    /// The template's alpha of the common dim, once it has been shown.
    float mCommonDimAlpha = -1;

    FIELDS(_mPanel, _mLockPanel, _TempObj, _mMessageBox, _mTooltip, _mMoveCursorAniCtrl, _mLeftCursor,
           _mLeftCursorAniCtrl, _mCursor, _mDim, _mSkip, _mLock, _CommonDim, _SFGSubject, uiCamera, _TransGreatParent);
    HANDLERS(OnClick_MessageBox, OnClick_Skip);
};
