// A step of a play or level event, and the bar that runs along all of them.
#pragma once

#include "account/records/multi_event_info.h"
#include "platform/scene/component.h"

class Label;
class Sprite;

class EventSlotManager {
public:
    virtual void PusheEventReward(int aiStepTID) = 0;

protected:
    ~EventSlotManager() = default;
};

/// The first step's mark is half as far along the bar as the others are apart, and the last one ends it.
struct EventProgress {
    explicit EventProgress(const uMultiEventInfo& aEvent);

    float bar = 0;
    /// The player's count, or the last target once every step was taken.
    int count = 0;
};

/// "Level 4" or "4 played", by the `E_EVENT_TYPE`. For any other type it is the bare number.
std::string EventCountText(int aiType, int aiCount);

class uEventSlot : public Component {
public:
    void SetManager(Ref<EventSlotManager> aManager) { mManager = std::move(aManager); }
    /// A step that gives anything but GP or gems hides the cell.
    void SetEventSlot(int aiType, const uMultiEventInfo::uAchieveEventData& aStep);
    void OnClick_Event_Reward();

private:
    Ref<Label> _mMaxValue, _mLabelGP, _mLabelGem, _mProgressLabel;
    Ref<Sprite> _mSpriteGP, _mSpriteGem;
    Ref<SceneObject> _mProgressFrame, _mCloseFrame, _mCompleteFrame;

    int TID = -1;
    Ref<EventSlotManager> mManager;

    FIELDS(_mMaxValue, _mLabelGP, _mLabelGem, _mProgressLabel, _mSpriteGP, _mSpriteGem, _mProgressFrame, _mCloseFrame,
           _mCompleteFrame);
    HANDLERS(OnClick_Event_Reward);
};
