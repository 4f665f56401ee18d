// Counts down to the servers' maintenance, and asks whether to start the match all the same.
#pragma once

#include "frame/popup/base_popup.h"

class Label;

class InspectionPopupManager {
public:
    virtual void PushedForceJoinRoom() = 0;

protected:
    ~InspectionPopupManager() = default;
};

class uInspectionPopup : public uBasePopup {
public:
    void SetManager(Ref<InspectionPopupManager> aManager) { _mManager = std::move(aManager); }
    void SetInspectionTime(int aiSeconds) { _mRemainTime = static_cast<float>(aiSeconds); }
    void OnClick_Ok();
    void OnClick_Cancel() override { Close(); }

    void OnUpdate() override;
    bool OneTimePopup() const override { return false; }

private:
    Ref<Label> _mTimeLabel;
    FIELDS(_mTimeLabel);
    HANDLERS(OnClick_Ok);

    float _mRemainTime = 0;
    Ref<InspectionPopupManager> _mManager;
};
