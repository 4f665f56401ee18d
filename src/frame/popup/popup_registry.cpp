// The popups and toasts of `sMGRSystem`.
#include "frame/popup/lobby_message.h"
#include "frame/scene/base_scene.h"
#include "frame/system_manager.h"
#include "platform/ui/panel.h"

namespace {

using MessageTypes = uLobbyMessage::MessageTypes;

void SetSceneBlur(bool enabled) {
    if (const auto scene = uScene::CurrScene()) scene->EnableBlurEffect(enabled);
}

// Empties the list before destroying, so a popup that looks at the registry meanwhile finds it
// already bare. Neither `Close` nor an answer callback is called from here.
void DestroyAll(std::vector<Ref<uBasePopup>>& popups) {
    for (const auto& popup : std::exchange(popups, {})) {
        if (popup) popup->Object()->Destroy();
    }
}

}  // namespace

// `Init` runs before the manager is set, so it cannot count on `_mManager`. `OneTimePopup` then
// decides which list holds the popup.
void sMGRSystem::RegisterPopup(uBasePopup& aPopup, int aiDepth) {
    if (const auto panel = aPopup.GetComponent<Panel>()) panel->SetDepth(aiDepth);
    aPopup.Init();
    aPopup.SetManager(this);
    aPopup.Object()->SetLayerWithChildren(Layers::Index(kSystemLayer));
    (aPopup.OneTimePopup() ? _mOneTimePopupList : _mPopupList).emplace_back(aPopup);
}

void sMGRSystem::RemovePopup(const Ref<uBasePopup>& aPopup) {
    const Ref<SceneObject> object = aPopup ? aPopup->Object() : nullptr;
    const auto found =
        std::ranges::find_if(_mOneTimePopupList, [&](const auto& each) { return each && each->Object() == object; });
    if (found == _mOneTimePopupList.end()) return;
    // A copy, because `aPopup` may refer to the very element that is erased next. Leaving the list
    // before `Close` also means that a nested call for the same popup finds nothing and stops.
    const Ref<uBasePopup> popup = *found;
    _mOneTimePopupList.erase(found);
    popup->Close();
    object->Destroy();
}

Ref<uBasePopup> sMGRSystem::GetLastPopup() const {
    return _mOneTimePopupList.empty() ? nullptr : _mOneTimePopupList.back();
}

bool sMGRSystem::ContainsActivePopup() const {
    // Looks at the lasting popups only; an open one-time box does not count.
    return std::ranges::any_of(_mPopupList,
                               [](const auto& popup) { return popup && popup->Object()->IsActiveInHierarchy(); });
}

void sMGRSystem::OpenPopup() {
    SetSceneBlur(true);
}

void sMGRSystem::ClosePopup() {
    SetSceneBlur(false);
}

// It walks copies: an answer may open or remove other popups, and a popup may refuse to go.
void sMGRSystem::AllClosePopup() {
    const auto lasting = _mPopupList;
    // Popups registered as A, B, C are cancelled in the order C, B, A.
    const std::vector newestFirst(_mOneTimePopupList.rbegin(), _mOneTimePopupList.rend());
    for (const auto& popup : lasting) {
        if (popup) popup->Close();
    }
    for (const auto& popup : newestFirst) {
        // The answer of one popup may have removed another that is still in this copy, so
        // membership is checked again before cancelling.
        if (popup && std::ranges::count(_mOneTimePopupList, popup) > 0) popup->OnClick_Cancel();
    }
}

void sMGRSystem::ClearPopup() {
    DestroyAll(_mPopupList);
    DestroyAll(_mOneTimePopupList);
}

void sMGRSystem::ShowLobbyMessage(std::string astrText) {
    if (const auto toast = LobbyNotice()) toast->ShowMessage(MessageTypes::NORMAL, std::move(astrText));
}

void sMGRSystem::ShowAlretMessage(std::string astrText) {
    if (const auto toast = LobbyNotice()) toast->ShowMessage(MessageTypes::ALRET, std::move(astrText));
}

void sMGRSystem::ShowErrorMessage(std::string astrText) {
    if (const auto toast = LobbyNotice()) toast->ShowMessage(MessageTypes::ERROR, std::move(astrText));
}

void sMGRSystem::CreateLobbyMessage() {
    _mLobbyNotice = InstantiateUnder<uLobbyMessage>("prefabUI/prLobbyMessage", _mSystemUIRoot);
}

Ref<uLobbyMessage> sMGRSystem::LobbyNotice() {
    // Made on the first message. Should creation fail, the result is empty, the message is dropped
    // and the next one tries again.
    if (!_mLobbyNotice) CreateLobbyMessage();
    return _mLobbyNotice;
}
