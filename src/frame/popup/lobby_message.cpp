/*
 * Shows queued messages one after another on a single panel. `ShowMessage` starts the first, and
 * from then on `OnCompleteMessage`, run at the end of the fade, drops the finished message and
 * starts the next. A message stays at the front of the list while it is shown.
 */
#include "frame/popup/lobby_message.h"

#include "frame/define.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

REGISTER_COMPONENT(uLobbyMessage);

namespace {

/// How much longer the fade lasts than the rise.
constexpr float kFadeOverhang = 0.1f;
constexpr int kSampleCount = 3;

}  // namespace

void uLobbyMessage::OnCreate() {
    mfMsgFadeOutTime = _DEFINE::GetValue("errormsgalphatime");
    _ObjMessage->SetActive(false);
    _ObjAlert->SetActive(false);
}

void uLobbyMessage::ShowMessage(MessageTypes aType, std::string astrText) {
    mMessageList.push_back({aType, std::move(astrText)});
    // A size of one means nothing was on screen. Of three messages sent in a row the first starts
    // here and the other two wait.
    if (mMessageList.size() == 1) UpdateMessage(mMessageList.front());
}

void uLobbyMessage::UpdateMessage(MessageTypes aType, std::string_view astrText) {
    _PanelAlert->SetActive(true);
    _ObjAni->SetActive(true);
    _ObjMessage->SetActive(aType == MessageTypes::NORMAL);
    _ObjAlert->SetActive(aType == MessageTypes::ALRET);
    _ObjError->SetActive(aType == MessageTypes::ERROR);
    for (const auto& label : {_LabelMessageText, _LabelAlertText, _LabelErrorText}) label->SetText(astrText);

    tweenAlert.Kill();
    tweenAlert2.Kill();
    _PanelAlert->SetAlpha(1);
    _ObjAni->SetLocalPosition(_mAlretStartPos);
    // With a fade time of 0.5 the rise ends 1.5 seconds in and the fade at 1.6, so the completion
    // comes after both.
    tweenAlert = Tween::Alpha(_PanelAlert, 0, mfMsgFadeOutTime + kFadeOverhang)
                     .After(mfMsgTime)
                     .OnComplete({this, &uLobbyMessage::OnCompleteMessage});
    tweenAlert2 = Tween::MoveLocal(_ObjAni, _mAlretLastPos, mfMsgFadeOutTime).After(mfMsgTime);
}

void uLobbyMessage::OnCompleteMessage() {
    _PanelAlert->SetActive(false);
    if (!mMessageList.empty()) mMessageList.erase(mMessageList.begin());
    if (!mMessageList.empty()) UpdateMessage(mMessageList.front());
}

void uLobbyMessage::ShowSamples(MessageTypes aType) {
    for (int i = 0; i < kSampleCount; ++i) ShowMessage(aType, "Sample message");
}
