// The earlier box opening: one card at a time, and a window with all of them at the end. Only `box_gallery` places it.
#pragma once

#include "frame/singleton.h"
#include "net/records/product_content.h"
#include "platform/scene/templates.h"

class Animator;
class Camera;
class Grid;
class uRandomRewardSlot;

/// The contents still to hand out. It shares the caller's list, and empties it.
class uBoxOpenModel {
public:
    using Contents = std::shared_ptr<std::vector<ProductContent>>;

    void SetResultCards(Contents aContents) { _mContents = std::move(aContents); }
    const Contents& GetContents() const { return _mContents; }
    int GetCardsCnt() const { return _mContents ? static_cast<int>(_mContents->size()) : 0; }
    std::optional<ProductContent> RandomPop();

private:
    Contents _mContents;
};

class uResultWnd : public Component {
public:
    /// Shows the first eight.
    void SetCards(const std::vector<ProductContent>& aResults);

    void OnCreate() override { MakeFaces(); }

private:
    static constexpr int _MaxRewardCnt = 8;
    static constexpr float _minWidth = 290, _maxWidth = 290;

    void MakeFaces();

    Template _prRewardCard;
    Ref<Grid> _mGrid;
    std::vector<Ref<uRandomRewardSlot>> _mConfirmMnaySlots;

    FIELDS(_prRewardCard, _mGrid);
};

class sMGRBoxOpen_old : public ObjectSingleton<sMGRBoxOpen_old> {
public:
    NESTED_ENUM(RewardPopupType, Mart, Box, Account);

    void ShowPopupEx(RewardPopupType aType, int aTID, uBoxOpenModel::Contents aContents, Action aCallback);
    const uBoxOpenModel::Contents& GetContents() const { return mDataModel.GetContents(); }

    void btOpenBox();
    void btReOpenBox();
    void btQuieckResult();
    void btClose();

    // What the box and the cards report
    void AppearAniCard();
    void Reveal2DCard(Ref<SceneObject> aCard, int aCardIndex);
    // The same, as clips call them: their events carry no object.
    void event_get_card() { AppearAniCard(); }
    void event_reveal_card(int aCardIndex);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Reset();
    void RestCards();

    Ref<SceneObject> _openButton, _reopenButton, _closeButton, _quickResult;
    Ref<Animator> _animatorBox;
    std::vector<Ref<Animator>> _animatorCards;
    Ref<Camera> _3DCam, _UICam;
    Ref<SceneObject> _resultWnd;
    float _CardSize = 0.5f;
    Ref<uRandomRewardSlot> _Reward2DCard;

    /// The card animator that was used last.
    int mCardGradeIdx = 1;
    /// What the face follows.
    Ref<SceneObject> mAniCard;
    Action _callbackCloseWnd;
    uBoxOpenModel mDataModel;

    FIELDS(_openButton, _reopenButton, _closeButton, _quickResult, _animatorBox, _animatorCards, _3DCam, _resultWnd,
           _CardSize, _Reward2DCard);
    HANDLERS(btOpenBox, btReOpenBox, btQuieckResult, btClose, event_get_card, event_reveal_card);
};
