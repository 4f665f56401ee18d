/*
 * Turns a tutorial file into groups of actions and runs them over the frames, in turn or singly. A
 * load fills the group list; Play or PlayOneShot starts a group, and OnUpdate feeds it the frame
 * time until it reports its end, which leads to the next group or to the completion callback. A
 * one-shot group is stepped ahead of the list. Both ways share the callback, the playing flag and
 * the stepping flag, so the order in which these are cleared matters. Initialized has to come
 * first, since the overlay is made under the camera it stores.
 */
#include "tutorial/tutorial_manager.h"

#include "account/analytics.h"
#include "account/player_manager.h"
#include "frame/attach.h"
#include "frame/popup/message_popup_util.h"
#include "frame/scene/scene_names.h"
#include "frame/start_setting.h"
#include "frame/strings/local_text.h"
#include "platform/core/json.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui_camera.h"

REGISTER_COMPONENT(sMGRTutorial);

namespace {

constexpr const char* kOverlayName = "prTutorialUI";
constexpr const char* kUnSelectLayer = "UnSelect";
constexpr const char* kLogTag = "#Tutorial#";
constexpr int kSkipPopupDepth = 15;

const std::map<int, std::string> kLobbyFiles = {
    {201, "TutorialData_Lobby_Rewardbox.txt"}, {202, "TutorialData_Lobby_Champion.txt"},
    {203, "TutorialData_Lobby_Deck.txt"},      {204, "TutorialData_Lobby_Market.txt"},
    {205, "TutorialData_Lobby_Upgrade.txt"},   {206, "TutorialData_Lobby_Craft.txt"},
    {207, "TutorialData_Lobby_Mission.txt"},   {208, "TutorialData_Lobby_Quest.txt"},
    {209, "TutorialData_Lobby_Rankmatch.txt"}, {210, "TutorialData_Looy_SPG_Lock.txt"},
    {212, "TutorialData_Training_4.txt"},
};

// The extension is cut off before loading, so "TutorialData_Lobby_Deck.txt" is looked up as
// "TutorialData_Lobby_Deck" in the folder; a name without a dot is kept whole. A missing text and
// malformed JSON both give an empty result, so the caller has one failure to check.
std::optional<uTutorialData> ReadTutorialFile(const std::string& fileName) {
    const auto text = Resources::LoadText(std::string(sMGRTutorial::kFolder) + fileName.substr(0, fileName.rfind('.')));
    if (!text) return {};
    try {
        return FromJson<std::optional<uTutorialData>>(*text);
    } catch (const JsonError& error) {
        Debug::LogWarning(fileName + ": " + error.what());
        return {};
    }
}

void SetEventMasks(uint32_t aLayers) {
    for (UiCamera* camera : UiCamera::All()) camera->eventMask = aLayers;
}

}  // namespace

void sMGRTutorial::Initialized(Ref<UiCamera> aCamera) {
    _mbStepping = false;
    _mCamera = std::move(aCamera);
    bSkipTuto = sStartSetting::isSkipTuto();
    Layers::MakeTouchOnly(kTutorialLayer);
    Layers::MakeTouchOnly(kUnSelectLayer);
}

Ref<uTutorialUI> sMGRTutorial::TutorialUI() {
    if (_mTutorialUI || !_mCamera) return _mTutorialUI;
    // An overlay that already stands in the scene under this name is taken over instead of making
    // a second one.
    Ref<SceneObject> overlay = Scenes::Find(kOverlayName);
    if (!overlay) overlay = InstantiateUnder("prefabUI/prTutorialUI", _mCamera->Object());
    overlay->SetName(kOverlayName);
    _mTutorialUI = overlay->GetComponent<uTutorialUI>();
    _mTutorialUI->SetManager(Ref<sMGRTutorial>(this));
    return _mTutorialUI;
}

void sMGRTutorial::LoadActionList(int aTutorialType) {
    const auto file = kLobbyFiles.find(aTutorialType);
    if (file == kLobbyFiles.end()) return Debug::Log("Undefine Tutorial Type");
    // The type changes only after a successful load, or Complete would report a tutorial that was
    // not loaded.
    if (_LoadActionList(file->second)) _mTutorialType = aTutorialType;
}

bool sMGRTutorial::_LoadActionList(const std::string& fileName) {
    const auto data = ReadTutorialFile(fileName);
    if (!data) {
        Debug::LogWarning("@@ tutorial data is null : " + fileName);
        return false;
    }
    // Comes after the read, so a bad file leaves the running group alone, and before the list is
    // cleared, because the running step is completed through its index in the old list.
    EndRunningGroup();
    _mbUseSkip = data->_mbUseSkip;
    _mSkipPos = {data->_mSkipPosX, data->_mSkipPosY};
    _mActionGroupList.clear();
    Debug::LogSFG("!! _mActionGroupList.Clear() Load");

    // Entries with the same Index join one group, and groups stand in the order of their first
    // entry, not by number. Indices 5, 5, 2 give group 5 with two actions at position 0 and group
    // 2 at position 1: Play starts with group 5, while PlayOneShot(2) picks the second.
    for (const uActionData& entry : data->_mActionList) {
        Group group = FindGroup(entry.Index);
        if (!group) group = _mActionGroupList.emplace_back(std::make_shared<uGroupAction>(entry.Index));
        group->Add(uBaseAction::CreateAction(TutorialUI(), entry));
    }
    return true;
}

void sMGRTutorial::EndRunningGroup() {
    // Leaves early when nothing runs, so a first load does not touch the skip button or the
    // callback.
    if (!_mOneShotAction && _mCurrentListIndex == kNone) return;
    while (_mOneShotAction) CompleteOneShot();
    if (GroupAt(_mCurrentListIndex)) CompleteAction();
    _mCurrentListIndex = kNone;
    _mbIsPlaying = false;
    // An abandoned tutorial has not completed, so its owner is not told.
    _mCompleteCallBack = nullptr;
    TutorialUI()->HideSkip();
}

void sMGRTutorial::Play(bool bForce, Action completeCallBack) {
    if (bSkipTuto && !bForce) return Debug::Log("Skip Play!!");
    if (_mActionGroupList.empty()) return;
    Debug::Log("Play!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    _mbIsPlaying = true;
    _mCurrentListIndex = 0;
    PlayAction(0);
    _mCompleteCallBack = std::move(completeCallBack);
    sAnalytics::SetAnalytics_Tutorial_Start(_mTutorialType);
}

// Callers set _mCurrentListIndex first, since OnUpdate steps the group at that index. Past the end
// nothing starts but stepping stays on: after the last of three groups the index is 3, and the
// next update finds no group there and completes the tutorial.
void sMGRTutorial::PlayAction(int aListIndex) {
    Debug::Log("Play Action", kLogTag);
    const Group group = GroupAt(aListIndex);
    if (!group) return;
    ShowSkipIfAllowed();
    group->Start();
    TutorialUI()->FadeIn();
    _mbStepping = true;
}

void sMGRTutorial::OnUpdate() {
    if (!_mbStepping) return;
    // The local copy keeps the group alive while its own Update runs, even if that replaces or
    // clears the member.
    if (const Group oneShot = _mOneShotAction) {
        if (oneShot->Update(Time::Delta())) CompleteOneShot();
    } else if (_mCurrentListIndex == kNone) {
        _mbStepping = false;
    } else if (const Group step = GroupAt(_mCurrentListIndex)) {
        if (step->Update(Time::Delta())) NextAction();
    } else {
        // In skip mode only a forced tutorial gets here, and it must end like any other.
        Complete(true);
    }
}

void sMGRTutorial::NextAction() {
    Debug::Log("NextAction", kLogTag);
    CompleteAction();
    PlayAction(++_mCurrentListIndex);
}

void sMGRTutorial::CompleteAction() {
    Debug::Log("CompleteAction");
    if (const Group step = GroupAt(_mCurrentListIndex)) step->Complete();
}

void sMGRTutorial::Complete(bool bForce) {
    if (bSkipTuto && !bForce) {
        Debug::LogSFG("Skip Complete!! bForce:FalsebUseTutoTrue");
        if (!_mOneShotAction) return;
        TutorialUI()->HideSkip();
        return CompleteOneShot();
    }
    // At the normal end the index is already past the last group and this does nothing; when the
    // player skips, it completes the step that is still running.
    CompleteAction();
    _mCurrentListIndex = kNone;
    // Needed without a one-shot group too: it clears the flags and runs the callback that Play was
    // given.
    CompleteOneShot();
    _mActionGroupList.clear();
    Debug::LogSFG("!! _mActionGroupList.Clear() Complete");
    if (const auto overlay = TutorialUI()) overlay->HideSkip();
    sAnalytics::SetAnalytics_Tutorial_End(_mTutorialType);

    // Types of zero or less, kNone among them, are not reported. The exchange below clears the
    // type as it hands it over, so a second Complete does not report the same tutorial again.
    if (_mTutorialType <= 0) return;
    StartRoutine(sMGRPlayer::Instance()->CoCompelteTutorial(std::exchange(_mTutorialType, kNone),
                                                            {this, &sMGRTutorial::CallBack}));
}

void sMGRTutorial::PlayOneShot(int groupIndex, Action aCompleteCallBack) {
    Debug::LogSFG(Format("!! Tutorial PlayOneShot : {0}!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!", groupIndex));
    // The callback of the running group may start another.
    while (_mOneShotAction) CompleteOneShot();

    // Searched only after the loop, as a callback run there may have loaded another list.
    const Group group = FindGroup(groupIndex);
    _mbIsPlaying = group != nullptr;
    if (!group) {
        Debug::LogWarning(Format("@@ uGroupAction is null :{0}", groupIndex));
        return aCompleteCallBack();
    }
    TutorialUI()->FadeIn();
    ShowSkipIfAllowed();
    _mOneShotAction = group;
    group->Start();
    _mCompleteCallBack = std::move(aCompleteCallBack);
    _mbStepping = true;
}

// The callback comes last because it may start another group, which sets both flags again;
// clearing them afterwards would stop that new group.
void sMGRTutorial::CompleteOneShot() {
    _mbIsPlaying = false;
    StopOnshot();
    CallBack();
}

// All entries go into one group numbered after the first, even if their own indices differ. It is
// not added to the loaded list, so FindGroup does not see it.
void sMGRTutorial::PlayGroupOneShot(std::span<const uActionData> data) {
    if (data.empty()) return;
    TutorialUI()->FadeIn();
    const auto group = std::make_shared<uGroupAction>(data.front().Index);
    for (const uActionData& entry : data) group->Add(uBaseAction::CreateAction(TutorialUI(), entry));
    _mOneShotAction = group;
    group->Start();
    _mbStepping = true;
}

// Empties the member before completing the group, so a nested call finds nothing to complete
// twice. The callback is left to CompleteOneShot.
void sMGRTutorial::StopOnshot() {
    _mbStepping = false;
    if (const Group group = std::exchange(_mOneShotAction, nullptr)) group->Complete();
}

void sMGRTutorial::ShowActionUI(const uActionData& Data, Vector2 uiPos) {
    using Kind = uBaseAction::ActionTypes;
    const auto anchor = static_cast<AnchorTypes>(Data.anchorType);
    switch (static_cast<Kind>(Data.actionType)) {
        case Kind::Highlight: return TutorialUI()->ShowCursor(anchor, uiPos.x, uiPos.y);
        case Kind::MessageBox: return TutorialUI()->ShowMessageBox(anchor, uiPos.x, uiPos.y, Data.gskey, {});
        case Kind::Resource: return TutorialUI()->ShowResource(anchor, uiPos.x, uiPos.y, Data.objectName);
        default: return;
    }
}

void sMGRTutorial::ShowSkipUI(Vector2 uiPos) {
    TutorialUI()->SetSkipPosition(uiPos.x, uiPos.y);
}

void sMGRTutorial::HideActionUI() {
    TutorialUI()->HideUI();
}

void sMGRTutorial::OpenSkipPopup() {
    Debug::Log("OpenSkipPopup", kLogTag);
    const auto box = _MessagePopupUtil::CreateMessagePopup(kSkipPopupDepth);
    if (!box) return;
    // While events are locked the cameras take only the tutorial layer, so the popup and its
    // children must be on it to be touched.
    box->Object()->SetLayerWithChildren(Layers::Index(kTutorialLayer));
    box->bUseBlur = false;
    box->Initialize(LocalText("popup_tutorial_skip01"), {this, &sMGRTutorial::Callback_Popup},
                    E_POPUP_TYPE::ePR_OK_CANCEL);
}

void sMGRTutorial::Callback_Popup(E_POPUP_RESULT aPopupResultType) {
    Debug::Log("Callback_Popup", kLogTag);
    if (aPopupResultType != E_POPUP_RESULT::ePR_OK) return;
    sAnalytics::SetAnalytics_Tutorial_Skip(_mTutorialType);
    Complete(false);
}

void sMGRTutorial::SetTutorialLayer(const Ref<SceneObject>& aObject) {
    if (aObject) aObject->SetLayer(Layers::Index(kTutorialLayer));
}

void sMGRTutorial::SetUnSelectLayer(const Ref<SceneObject>& aObject) {
    if (aObject) aObject->SetLayer(Layers::Index(kUnSelectLayer));
}

// Takes the parent's present layer, as the object's former one is not stored. This restores only
// objects that shared their parent's layer; one without a parent stays as it is.
void sMGRTutorial::RevertLayer(const Ref<SceneObject>& aObject) {
    if (aObject && aObject->Parent()) aObject->SetLayer(aObject->Parent()->Layer());
}

void sMGRTutorial::LockCameraEvent() {
    SetEventMasks(Layers::Mask(kTutorialLayer));
    _mbIsLockCamera = true;
}

void sMGRTutorial::UnLockCameraEvent() {
    SetEventMasks(Layers::kAll);
    _mbIsLockCamera = false;
}

sMGRTutorial::Group sMGRTutorial::GroupAt(int aListIndex) const {
    return aListIndex >= 0 && aListIndex < std::ssize(_mActionGroupList) ? _mActionGroupList[aListIndex] : nullptr;
}

sMGRTutorial::Group sMGRTutorial::FindGroup(int aGroupIndex) const {
    const auto found = std::ranges::find(_mActionGroupList, aGroupIndex, &uGroupAction::GroupIndex);
    return found == _mActionGroupList.end() ? nullptr : *found;
}

void sMGRTutorial::ShowSkipIfAllowed() {
    _mbUseSkip ? ShowSkipUI(_mSkipPos) : TutorialUI()->HideSkip();
}

// The member is emptied before the call, so the callback can store a successor without losing it.
void sMGRTutorial::CallBack() {
    std::exchange(_mCompleteCallBack, nullptr)();
}
