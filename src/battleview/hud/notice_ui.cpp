/*
 * Shows and hides the notices, two of them timed: the wait caption appears after a delay, and the
 * error line holds, fades and then hides itself. OnStart reads the error timings, so it has to run
 * before the first error message.
 */
#include "battleview/hud/notice_ui.h"

#include "frame/define.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uNoticeUI);

namespace {
constexpr float kWaitCaptionDelay = 2.4f;
}

void uNoticeUI::OnStart() {
    uGSKEY_Parent::OnStart();
    mfErrorMsgTime = _DEFINE::GetValue("errormsgactivetime");
    mfErrorMsgFadeOutTime = _DEFINE::GetValue("errormsgalphatime");
}

void uNoticeUI::ShowWaitUI(bool abFlag) {
    // Stopping first lets a hide cancel a caption still pending, and a repeated show start the
    // delay again.
    mCoWaitUI.Stop();
    _ObjWaitUI->SetActive(abFlag);
    _ObjWaitLabel->SetActive(false);
    if (abFlag) mCoWaitUI = StartRoutine(CoWaitUI());
}

Routine uNoticeUI::CoWaitUI() {
    co_await Seconds(kWaitCaptionDelay);
    _ObjWaitLabel->SetActive(true);
}

void uNoticeUI::SetDiceNumber(int aiNumber) {
    _LabelDiceNumber->SetText(std::to_string(aiNumber));
}

void uNoticeUI::ShowWarningText(bool abFlag, const std::string& astrText) {
    _LabelSkillCellWarning->SetActive(abFlag);
    _LabelSkillCellWarning->SetText(astrText);
}

void uNoticeUI::SetErrorMessage(bool abFlag, const std::string& astrText) {
    _WidgetErrorUI->SetActive(abFlag);
    if (!abFlag) return;
    // Otherwise the fade of the previous message would go on and hide the new one early.
    mTweenError.Kill();
    _WidgetErrorUI->SetAlpha(1);
    _LabelError->SetText(astrText);
    // Measured after SetText, so the frame fits the new line.
    _SpriteErrorFrame->SetWidth(_LabelError->PrintedSize().x + _fErrorFramePaddingX);
    mTweenError = Tween::Alpha(_WidgetErrorUI, 0, mfErrorMsgFadeOutTime)
                      .After(mfErrorMsgTime)
                      .OnComplete({this, &uNoticeUI::HideError});
}

void uNoticeUI::HideError() {
    _WidgetErrorUI->SetActive(false);
}
