// The event page that rewards the opening of free boxes, milestone by milestone.
#pragma once

#include "platform/scene/component.h"

class Button;
class Label;
class uBadgeIcon;
class uBoxRewardIcon;
class uDynamicImgFraction;
class uProductTooltip;
class uStepEventInfo;
struct uAchieveEventTemplate;

// The page reaches out of itself through this interface and names a step by its TID alone.
class EventCardPackPageManager {
public:
    virtual void MoveMart_FreeBox() = 0;
    virtual void Reward_StepEvent(int aiStepTID) = 0;

protected:
    // Protected and not virtual, so outside code cannot delete an implementer through this
    // interface.
    ~EventCardPackPageManager() = default;
};

class uEventCardPack : public Component {
public:
    void SetManager(Ref<EventCardPackPageManager> aManager);
    void Init(const uStepEventInfo& aEvent);

    void OnClick_FreeBox();
    // Both take the object of a milestone's reward icon.
    void OnClick_Reward(Ref<SceneObject> aIcon);
    void OnClick_ToolTipButton(Ref<SceneObject> aIcon);

private:
    struct BoxRewardSlot {
        enum class State { Progress, Complete, Close };

        /// Without a row it hides.
        void Init(const uAchieveEventTemplate* aStep, State aState);

        Ref<SceneObject> _mRoot, _mProgress, _mClose;
        Ref<uBoxRewardIcon> _mRewardIcon;
        Ref<Label> _mLabelProgress;
        Ref<Button> _mComplete;
        // A plain pointer that owns nothing, so the row has to outlive the slot's use of it. It
        // starts null and is not among the FIELDS.
        const uAchieveEventTemplate* EventTemplate = nullptr;

        FIELDS(_mRoot, _mProgress, _mClose, _mRewardIcon, _mLabelProgress, _mComplete);
    };
    struct DetailTooltip {
        Ref<SceneObject> _mRoot;
        Ref<uProductTooltip> _mTooltip;

        FIELDS(_mRoot, _mTooltip);
    };

    // Static, so the state has to follow from the row and the event passed in, not from what a
    // slot shows at the moment.
    static BoxRewardSlot::State StateOf(const uAchieveEventTemplate* aStep, const uStepEventInfo& aEvent);
    /// Null unless the icon's slot shows a step.
    const BoxRewardSlot* SlotOf(const Ref<SceneObject>& aIcon) const;

    Ref<uDynamicImgFraction> _mAmount;
    // Slots are held by value. Growing the list can move them, so a pointer to a slot must not be
    // kept across such a change.
    std::vector<BoxRewardSlot> _mBoxRewards;
    DetailTooltip _mToolTip;
    Ref<uBadgeIcon> _mBadgeIcon;

    // Empty until SetManager supplies it, since it is not among the FIELDS.
    Ref<EventCardPackPageManager> _mManager;

    FIELDS(_mAmount, _mBoxRewards, _mToolTip, _mBadgeIcon);
    HANDLERS(OnClick_FreeBox, OnClick_Reward, OnClick_ToolTipButton);
};
