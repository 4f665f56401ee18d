// The window of events and attendance.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class AttendanceUIManager {
public:
    virtual void CloseAttendanceUI() = 0;
    virtual void NotEnoughGP(int aNeedGP) = 0;
    virtual void MoveMart_CardPack() = 0;

protected:
    ~AttendanceUIManager() = default;
};

// TODO(#17): build it.
class uAttendanceUI : public uDummyBaseUI {
public:
    void SetManager(Ref<AttendanceUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::ATTENDANCE; }
    void Open() override { SetActive(true); }
    void Close() override { SetActive(false); }
    void OnClick_Close() { mManager->CloseAttendanceUI(); }
    int _mOpenGroupID = 0;

private:
    Ref<AttendanceUIManager> mManager;
    HANDLERS(OnClick_Close);
};
