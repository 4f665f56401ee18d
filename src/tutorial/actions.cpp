/*
 * Implements the steps of a tutorial, each built from one data record whose fields it reads in its
 * own way. Start puts something on the screen or changes an object, Update returns true once the
 * step's condition is met, and Complete takes back what Start did where that is needed. Scene
 * objects are looked up by name and may not exist yet, so several steps repeat the search in
 * Update.
 */
#include "tutorial/actions.h"

#include "account/records/card_info.h"
#include "account/ui_controller.h"
#include "lobby/deck/deck_edit_ui.h"
#include "platform/ui/ui_camera.h"
#include "tutorial/tutorial_manager.h"

// Here timesec is a switch and not a duration: with 1 no click listener is set, so Update does not
// turn true by itself; with 0 the step waits for a click.
uHighlightAction::uHighlightAction(Ref<uTutorialUI> aUI, const uActionData& aData)
    : uBaseAction(std::move(aUI), aData), _mClickObjectName(aData.objectName), bDisableClick(aData.timesec > 0) {}

void uHighlightAction::Start() {
    FindObject();
    if (!bDisableClick) UiCamera::SetClickListener({this, &uHighlightAction::ClickEvent});
    _mUI->ShowCursor(AnchorType, Position.x, Position.y);
    bClick = false;
}

bool uHighlightAction::Update(float) {
    // The target may appear after the step has started, so the search is repeated until it is
    // found.
    if (!_mClickobj) FindObject();
    return bClick;
}

void uHighlightAction::Complete() {
    // The listener refers to this action and must not outlast it.
    UiCamera::SetClickListener(nullptr);
    bClick = false;
    _mUI->HideCursor();
    sMGRTutorial::RevertLayer(_mClickobj);
}

void uHighlightAction::FindObject() {
    _mClickobj = Scenes::Find(_mClickObjectName);
    sMGRTutorial::SetTutorialLayer(_mClickobj);
}

void uHighlightAction::ClickEvent(Ref<SceneObject> aClicked) {
    Debug::Log("uHighlightAction ClickEvent : " + (aClicked ? aClicked->Name() : ""));
    // The first test matters while the target is not found: an empty click would otherwise equal
    // the empty target and end the step.
    if (aClicked && aClicked == _mClickobj) bClick = true;
}

uMessageBoxAction::uMessageBoxAction(Ref<uTutorialUI> aUI, const uActionData& aData)
    : uBaseAction(std::move(aUI), aData), _mGSKey(aData.gskey), _mDisaleClickTime(static_cast<float>(aData.timesec)) {}

void uMessageBoxAction::Start() {
    _mDisaleRemainClickTime = _mDisaleClickTime;
    _mUI->ShowMessageBox(AnchorType, Position.x, Position.y, _mGSKey, {this, [this] { bClick = true; }});
    _mUI->SetActiveCollMessageBox(_mDisaleRemainClickTime >= 0);
    bClick = false;
}

bool uMessageBoxAction::Update(float aElapsed) {
    // Runs out once per Start, because the value is negative afterwards. From 2 seconds in steps
    // of 0.5, the fourth update reaches 0 and the fifth makes the call. A negative start value
    // skips the countdown.
    if (_mDisaleRemainClickTime >= 0) {
        _mDisaleRemainClickTime -= aElapsed;
        if (_mDisaleRemainClickTime < 0) _mUI->SetCheckMessageBox();
    }
    return bClick;
}

void uMessageBoxAction::Complete() {
    _mUI->HideMessageBox();
    bClick = false;
}

uTimedAction::uTimedAction(Ref<uTutorialUI> aUI, const uActionData& aData) : uBaseAction(std::move(aUI), aData) {
    _mShowTime = static_cast<float>(aData.timesec);
}

bool uTimedAction::Update(float aElapsed) {
    // A time of zero or less means that the step does not end by itself.
    if (_mShowTime <= 0) return false;
    _mRemainTime -= aElapsed;
    return _mRemainTime <= 0;
}

// objectName holds the tooltip's type here, and text that is no known type gives DOWN.
uToolTipAction::uToolTipAction(Ref<uTutorialUI> aUI, const uActionData& aData)
    : uTimedAction(std::move(aUI), aData),
      _mGSKey(aData.gskey),
      _mType(ParseEnum<ToolTipTypes>(aData.objectName).value_or(ToolTipTypes::DOWN)) {}

void uToolTipAction::Start() {
    uTimedAction::Start();
    tooltip = _mUI->ShowTooltip(AnchorType, Position, _mType, _mGSKey);
}

void uToolTipAction::Complete() {
    _mUI->HideTooltip(std::exchange(tooltip, {}));
}

uResourceAction::uResourceAction(Ref<uTutorialUI> aUI, const uActionData& aData)
    : uTimedAction(std::move(aUI), aData), _mPrefabName(aData.objectName) {}

void uResourceAction::Start() {
    uTimedAction::Start();
    _mUI->ShowResource(AnchorType, Position.x, Position.y, _mPrefabName);
}

void uResourceAction::Complete() {
    _mUI->HideResource(_mPrefabName);
}

uSwitchAction::uSwitchAction(Ref<uTutorialUI> aUI, const uActionData& aData)
    : uBaseAction(std::move(aUI), aData), _mObjectName(aData.objectName) {}

void uSwitchAction::Start() {
    const bool on = ActionType() == ActionTypes::Enable;
    // An object that is to be enabled is normally inactive, and a search of active objects alone
    // would miss it.
    _mObject = Scenes::Find(_mObjectName, on ? Search::WithInactive : Search::ActiveOnly);
    if (_mObject) _mObject->SetActive(on);
}

bool uSwitchAction::Update(float) {
    // Tries again until the object is found. The step itself reports no end.
    if (!_mObject) Start();
    return false;
}

uLockAction::uLockAction(Ref<uTutorialUI> aUI, const uActionData& aData)
    : uTimedAction(std::move(aUI), aData), _mClickObjectName(aData.objectName) {}

void uLockAction::Start() {
    uTimedAction::Start();
    bLock = false;
    _mLockAni = _mUI->ShowLcok(AnchorType, Position.x, Position.y);
    FindObject();
}

bool uLockAction::Update(float aElapsed) {
    // Only a negative time holds the lock for good. Zero opens it on the first update, unlike in
    // uTimedAction::Update.
    if (_mShowTime < 0) return false;
    // Not after the lock has opened, since a new search would set the layer that Callback_Opened
    // has just put back.
    if (!_mClickobj && !bLock) FindObject();
    _mRemainTime -= aElapsed;
    // The exchange empties _mLockAni, so opening is requested once although the time keeps
    // falling. The step ends later, when the callback sets bLock.
    if (_mRemainTime <= 0 && _mLockAni)
        _mUI->HideLock(std::exchange(_mLockAni, {}), true, {this, &uLockAction::Callback_Opened});
    return bLock;
}

void uLockAction::Complete() {
    if (_mLockAni) _mUI->HideLock(std::exchange(_mLockAni, {}), false, {});
    // Also while the lock is opening: this action may be gone before that calls back.
    sMGRTutorial::RevertLayer(_mClickobj);
}

void uLockAction::FindObject() {
    _mClickobj = Scenes::Find(_mClickObjectName);
    sMGRTutorial::SetUnSelectLayer(_mClickobj);
}

void uLockAction::Callback_Opened() {
    bLock = true;
    sMGRTutorial::RevertLayer(_mClickobj);
}

// gskey is read as a number: "12" gives 12, and text that is no number gives 0. As _miValue is
// parsed from _mstrValue, the class must declare _mstrValue first.
uFunctionAction::uFunctionAction(Ref<uTutorialUI> aUI, const uActionData& aData, FuncTypes aFuncType)
    : uBaseAction(std::move(aUI), aData),
      _mFuncType(aFuncType),
      _mstrValue(aData.gskey),
      _miValue(aFuncType == FuncTypes::None ? -1 : ParseInt(_mstrValue).value_or(0)),
      _miValue2(aData.timesec) {}

void uFunctionAction::Start() {
    if (_mFuncType == FuncTypes::DeckEdit_DragOnly && DeckEditUI()) _mDeckEditUI->DragOnly_Tutorial(true);
    if (_mFuncType == FuncTypes::CardPreview && DeckEditUI()) _mDeckEditUI->ShowPreview_Tutorial(_miValue);
}

// A preview is done on the first update. The deck count and the card level are checked anew each
// time, and drag-only mode stays until the step is completed from outside.
bool uFunctionAction::Update(float) {
    switch (_mFuncType) {
        case FuncTypes::CardPreview: return true;
        case FuncTypes::DeckCardCnt: return DeckEditUI() && _mDeckEditUI->EditDeckCardCnt() == _miValue;
        case FuncTypes::CardLevel: return IsCardAtLevel();
        default: return false;
    }
}

void uFunctionAction::Complete() {
    if (_mFuncType == FuncTypes::DeckEdit_DragOnly && DeckEditUI()) _mDeckEditUI->DragOnly_Tutorial(false);
}

// Looks the screen up on first use and again while it is not found. Callers test this before they
// use _mDeckEditUI, as the call is what fills it.
Ref<uDeckEditUI> uFunctionAction::DeckEditUI() {
    if (!_mDeckEditUI) _mDeckEditUI = Scenes::FindComponent<uDeckEditUI>();
    return _mDeckEditUI;
}

bool uFunctionAction::IsCardAtLevel() const {
    const auto card = sMGRUIController::Instance()->FindItem<uCardInfo>(_miValue);
    // The level must match exactly: if 3 is asked for, a card at level 4 does not pass. A card
    // without a record does not pass either.
    return card && card->Level() == _miValue2;
}
