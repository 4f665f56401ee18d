/*
 * Counts the label down frame by frame and, on OK, closes before telling the manager to join.
 */
#include "lobby/popups/inspection_popup.h"

#include "frame/widgets/ui_util.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uInspectionPopup);

void uInspectionPopup::OnUpdate() {
    // At zero the label stays as it is and the popup stays open.
    if (_mRemainTime <= 0) return;
    _mRemainTime = std::max(_mRemainTime - Time::Delta(), 0.f);
    _mTimeLabel->SetText(LocalText("etc_com_time_maintenance", uUIUtil::GetTimeText(_mRemainTime)));
}

void uInspectionPopup::OnClick_Ok() {
    Close();
    if (_mManager) _mManager->PushedForceJoinRoom();
}
