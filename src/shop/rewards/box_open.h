// The opening of a box or a card pack: its results fly out face down, and the player turns them over.
#pragma once

#include <span>

#include "frame/singleton.h"
#include "net/records/product_content.h"
#include "platform/scene/templates.h"

class Animator;
class Camera;
class uTakenCard;

/// "prefabUI/Popup/prPopup_BoxOpen2" goes below a `ui`. It brings its own cameras, and covers the screen while shown.
class sMGRBoxOpen : public ObjectSingleton<sMGRBoxOpen> {
public:
    static constexpr int kLegendShake = 1;

    /// With no contents it stays hidden and calls back at once.
    void ShowPopupEx(const std::vector<ProductContent>& aContents, Action aCallback, bool bFast = false);
    /// An `E_BOX_DIRECTION_TYPE`. One that has no model is look 0.
    void SetBoxGradeIdx(int aIndex);
    void SetCardBack(std::string_view aSpriteName);
    /// The boxes to come after this one. `ShowPopupEx` sets it to 0.
    void SetRemainCnt(int aCount);
    bool isReadyToClose() const { return _closeButton && _closeButton->IsActiveSelf(); }

    void btClose();
    void btShare();
    void btQuieckResult();
    void _reopen();

    // For the box and the cards
    void AppearAniCard();
    void ShakeCam(int aShake);
    void CheckAllOpen();

    void OnCreate() override;
    void OnUpdate() override;

private:
    const Ref<Animator>& Box() const { return _animatorBox[mBoxGradeIdx]; }
    std::span<const Ref<uTakenCard>> DealtCards() const { return std::span(mTakenCards).first(mTakenCardCnt); }
    void ResetAnimations();
    Routine CoShow(bool bFast);
    Routine CoEnd();
    void Deal();
    void UpdateHover();
    int CardUnderPointer() const;
    void OnShared(bool bSuccess);
    void OnShareReward(int aBoxTID, const std::vector<ProductContent>&);
    void ShowShareRewardMark();

    Ref<SceneObject> _openButton, _reopenButton, _closeButton, _quickResult, _shareButton, _mEnableShaerReward;
    Ref<Animator> _animatorScene, _animatorSprinkler;
    std::vector<Ref<Animator>> _animatorBox;
    Ref<Camera> _3DCam, _UICam;
    Template _TakenCardPrefab;
    std::vector<Ref<SceneObject>> _CardPosition;

    std::vector<Ref<uTakenCard>> mTakenCards;
    /// The cards dealt for this box. Results beyond the last position are not shown.
    int mTakenCardCnt = 0;
    std::vector<ProductContent> mResultCards;
    bool mbNeedResultUpdate = false;
    bool IsLegendsCard = false;
    Action _callbackCloseWnd;
    int mHoveredCardIdx = -1, mBoxGradeIdx = 0, mRemainCnt = 0;

    FIELDS(_openButton, _reopenButton, _closeButton, _quickResult, _shareButton, _mEnableShaerReward, _animatorScene,
           _animatorBox, _animatorSprinkler, _3DCam, _UICam, _TakenCardPrefab, _CardPosition);
    HANDLERS(btClose, btShare, btQuieckResult, _reopen);
};

/// Takes the event of a box's clips.
class uAnimatorBox : public Component {
public:
    void event_get_card() { sMGRBoxOpen::Instance()->AppearAniCard(); }

private:
    HANDLERS(event_get_card);
};

/// Removes one of the results at random and gives it. There must be one.
ProductContent TakeRandomResult(std::vector<ProductContent>& aResults);
