// The eight kinds of tutorial action. One that names an object looks for it each frame until it is there.
#pragma once

#include "tutorial/base_action.h"

class SpriteAnimation;
class uDeckEditUI;
class uScaleBGLabel;

/// Points at an object, which alone can be touched, and waits for its click.
class uHighlightAction : public uBaseAction {
public:
    uHighlightAction(Ref<uTutorialUI> aUI, const uActionData& aData);

    ActionTypes ActionType() const override { return ActionTypes::Highlight; }
    void Start() override;
    bool Update(float aElapsed) override;
    void Complete() override;

private:
    void FindObject();
    void ClickEvent(Ref<SceneObject> aClicked);

    std::string _mClickObjectName;
    bool bDisableClick;
    Ref<SceneObject> _mClickobj;
    bool bClick = false;
};

/// Shows a message and waits until it has been tapped away.
class uMessageBoxAction : public uBaseAction {
public:
    uMessageBoxAction(Ref<uTutorialUI> aUI, const uActionData& aData);

    ActionTypes ActionType() const override { return ActionTypes::MessageBox; }
    void Start() override;
    bool Update(float aElapsed) override;
    void Complete() override;

private:
    std::string _mGSKey;
    /// Below 0 the message cannot be tapped away.
    float _mDisaleClickTime;
    float _mDisaleRemainClickTime = 0;
    bool bClick = false;
};

/// The base of what shows for `_mShowTime` seconds or, without a time, until its group ends.
class uTimedAction : public uBaseAction {
public:
    uTimedAction(Ref<uTutorialUI> aUI, const uActionData& aData);

    void Start() override { _mRemainTime = _mShowTime; }
    bool Update(float aElapsed) override;

protected:
    float _mRemainTime = 0;
};

class uToolTipAction : public uTimedAction {
public:
    /// Where the tail is.
    NESTED_ENUM(ToolTipTypes, DOWN, UP, FLAT);

    uToolTipAction(Ref<uTutorialUI> aUI, const uActionData& aData);

    ActionTypes ActionType() const override { return ActionTypes::ToolTip; }
    void Start() override;
    void Complete() override;

private:
    std::string _mGSKey;
    ToolTipTypes _mType;
    Ref<uScaleBGLabel> tooltip;
};

/// Shows a moving cursor, or a child of the overlay.
class uResourceAction : public uTimedAction {
public:
    NESTED_ENUM(ResourceType, Cursor, Cursor_Down, Cursor_Up, Cursor_Left);

    uResourceAction(Ref<uTutorialUI> aUI, const uActionData& aData);

    ActionTypes ActionType() const override { return ActionTypes::Resource; }
    void Start() override;
    void Complete() override;

private:
    std::string _mPrefabName;
};

/// The base of the two actions that switch an object for good. They are never done.
class uSwitchAction : public uBaseAction {
public:
    uSwitchAction(Ref<uTutorialUI> aUI, const uActionData& aData);

    void Start() override;
    bool Update(float aElapsed) override;

private:
    std::string _mObjectName;
    Ref<SceneObject> _mObject;
};

class uEnableAction : public uSwitchAction {
public:
    using uSwitchAction::uSwitchAction;
    ActionTypes ActionType() const override { return ActionTypes::Enable; }
};

class uDisableAction : public uSwitchAction {
public:
    using uSwitchAction::uSwitchAction;
    ActionTypes ActionType() const override { return ActionTypes::Disable; }
};

/// Puts a padlock on an object, which cannot be touched until the lock has sprung open.
class uLockAction : public uTimedAction {
public:
    uLockAction(Ref<uTutorialUI> aUI, const uActionData& aData);

    ActionTypes ActionType() const override { return ActionTypes::Lock; }
    void Start() override;
    bool Update(float aElapsed) override;
    void Complete() override;

private:
    void FindObject();
    void Callback_Opened();

    std::string _mClickObjectName;
    Ref<SceneObject> _mClickobj;
    Ref<SpriteAnimation> _mLockAni;
    bool bLock = false;
};

/// Drives the deck editor, or waits for the deck or a card to change.
class uFunctionAction : public uBaseAction {
public:
    NESTED_ENUM(FuncTypes, None, CardPreview, DeckCardCnt, DeckEdit_DragOnly, CardLevel);

    uFunctionAction(Ref<uTutorialUI> aUI, const uActionData& aData, FuncTypes aFuncType);

    ActionTypes ActionType() const override { return ActionTypes::Function; }
    void Start() override;
    bool Update(float aElapsed) override;
    void Complete() override;

private:
    Ref<uDeckEditUI> DeckEditUI();
    bool IsCardAtLevel() const;

    FuncTypes _mFuncType;
    std::string _mstrValue;
    int _miValue, _miValue2;
    Ref<uDeckEditUI> _mDeckEditUI;
};
