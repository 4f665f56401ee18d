// Turns the pointer into picks, drags and uses of cards, looks at cells, and choices of targets. It decides no rule.
#pragma once

#include "battle/model/card_use.h"
#include "battleview/board/touch_object.h"
#include "platform/ui/collider.h"

class sMGRGame;
class sMGRGameUI;
class uActorStatus;
class uCard;
class uCell;
class uEffectControl;

class sMGRGameTouch : public Component {
public:
    using StatusList = std::vector<std::shared_ptr<uActorStatus>>;

    /// Bits that rule out targets of a character skill.
    struct E_CHAR_SELECT_OPTION {
        static constexpr int eSO_NONE = 0, eSO_HIDE = 1, eSO_ELUSIVE = 2, eSO_DAMAGED = 1024, eSO_NO_DAMAGE = 2048;
    };

    void Initialize(const Ref<sMGRGame>& aMGRGame);
    void Clear();
    /// Once a frame, after the other updates.
    void TouchUpdate();

    bool IsCardRaycast() const { return mbIsCardRaycast; }
    /// Off, it also forgets the picked and the dragged card.
    void SetIsCardRaycast(bool abFlag);
    bool IsGameRaycast() const { return mbIsGameRaycast; }
    /// Off, it also forgets the held cell and the pressed object.
    void SetIsGameRaycast(bool abFlag);
    /// Also brings back the card used last, if it is still in the hand.
    void ReturnDragCard();
    void ShowCellInfo(const Ref<uCell>& aCell);
    void HideCellInfo();
    void TouchUpdate_CameraDrag();

    // A choice of target (target_choice.cpp): a check finds the targets, enabling offers them, disabling ends it.

    /// A skill that needs no target passes with no choice pending.
    virtual stErrorMsgPack CheckSkillTarget(int aiUserID, int aiCardCID, int aiSkillTID);
    stErrorMsgPack CheckSummonTarget(int aiUserID, int aiCellID, int aiCardCID, int aiCardTID, int aiMin, int aiMax);
    void EnableSkillTarget();
    void EnableSummonTarget();
    /// Unless the card was used, it returns to the hand and the result says why.
    stErrorMsgPack DisableSkillTarget(bool abIsUseCard);
    stErrorMsgPack DisableSummonTarget(bool abIsUseCard);
    // Anything but a cell on offer is ignored, and the choice stays open.
    void SelectSkillTarget(const Ref<iTouchObject>& aTouchObject);
    void SelectSummonTarget(const Ref<iTouchObject>& aTouchObject);
    void SelectSkillTarget(const uActorStatus& aActorStatus);

    // The search (target_search.cpp). It goes from the start cell clockwise, then counter-clockwise, and lists each
    // actor and cell once. Side and kind are coded as in `uSkillTemplate`.

    static void SearchSkillTarget(StatusList& aActorList, TouchObjectList& aCellList, int aiUserID, int aiSkillTID);
    static void SwitchSkillTarget_Char(StatusList& aActorList, int aiUserID, int aiSkillTID, const Ref<uCell>& aStart);
    static void SearchSkillTarget_Char(StatusList& aActorList, int aiUserID, const Ref<uCell>& aStart, int aiMin,
                                       int aiMax, int aiSide, int aiKind, int aiOption);
    /// The opponent's minions that the user can afford, whatever the side and kind.
    static void SearchSkillTarget_Char_10004130(StatusList& aActorList, int aiUserID, const Ref<uCell>& aStart,
                                                int aiMin, int aiMax, int aiSide, int aiKind, int aiOption);
    static void SearchSkillTarget_Cell(TouchObjectList& aCellList, const Ref<uCell>& aStart, int aiMin, int aiMax);
    /// The two neighbours.
    static void SearchSkillTarget_Dir(TouchObjectList& aCellList, const Ref<uCell>& aCell);
    static void SearchActorToCell(const StatusList& aActorList, TouchObjectList& aCellList);
    static bool CheckCharSelectOption(int aiUserID, int aiTargetUserID, const uActorStatus& aTarget, int aiOption);
    static void GetChampStatusByCell(int aiCellID, StatusList& aStatusList);
    /// The living ones.
    static void GetMinionStatusByCell(int aiCellID, StatusList& aStatusList);
    static void GetActorStatusByCell(int aiCellID, StatusList& aStatusList);
    static void SearchSummonTarget(TouchObjectList& aCellList, int aiUserID, int aiCellID, int aiMin, int aiMax,
                                   bool abEmpty, bool abPlayer, bool abEnemy);
    /// With `abEmpty` a minion blocks its cell, unless `abPlayer` or `abEnemy` admits its side.
    static bool CheckSummonCell(int aiCellID, int aiUserID, bool abEmpty, bool abPlayer, bool abEnemy);

protected:
    virtual void TouchUpdate_Card();
    virtual void SetPickCard(const Ref<uCard>& aCard);
    virtual void TouchUpdate_MinionInfo();
    virtual void TouchUpdate_Object();

    // The steps of those, for a variant to put together in its own way.

    Ref<sMGRGameUI> UI() const;
    /// No mulligan and no choice is open.
    bool MayTouchCards() const;
    /// In the player's turn, the picked card has been pulled far enough to leave its focus.
    bool IsPickPulled() const;
    /// Starts, moves and ends a drag, and picks the card under the pointer.
    void TrackCards();
    /// In the frame of a release, ends the pick and the drag, and gives the card that was pulled far enough to be used.
    Ref<uCard> TakeReleasedCard();
    void UseCard(const Ref<uCard>& aCard);
    void FocusCard(const Ref<uCard>& aCard, Vector2 aToolTipOffset);
    /// A cell hold or a shop tap does not begin under the flags given for it.
    void TrackBoard(int aiNoCellFlags, int aiNoShopFlags);
    /// Has a value in the frame of a release during a choice: what was tapped, or empty for a tap outside the targets.
    std::optional<Ref<iTouchObject>> TrackChoice();
    /// It is among the targets of the pending choice.
    bool IsOnOffer(const Ref<iTouchObject>& aTouchObject) const;
    /// Hands it to the skill's choice, or else to the summon's.
    void SelectTarget(const Ref<iTouchObject>& aTouchObject);

    Ref<sMGRGame> mMGRGame;
    Ref<uCard> mPickCard, mDragCard;
    // -1 while nothing is pending.
    int miSkillUserID = -1, miSkillCardCID = -1, miSkillTID = -1;
    int miSummonUserID = -1, miSummonCardCID = -1, miSummonTID = -1;

private:
    void Callback_OnPress(Ref<SceneObject> aObject, bool abIsPressed);
    void CastRays();
    float DragDistance(const uCard& aCard) const;
    void DropPickCard();
    void DropDragCard();
    Ref<iTouchObject> HitTouchObject() const;
    void TrackCellHold();

    void OfferTargets(const StatusList* aActorList, const TouchObjectList& aCellList);
    void EndChoice(int aiUserID, int aiCardCID, bool abIsUseCard);
    void SelectActorOnCell(int aiCellID);
    void SendSkill(int aiSelectType, int aiSelectIndex);
    void Resynchronise();
    void SetSelectCellEffect(const TouchObjectList& aCellList);
    void ClearSelectCellEffect();

    static void SearchSkillTarget_CellActor(StatusList& aActorList, int aiUserID, int aiCellID, int aiSide, int aiKind,
                                            int aiOption);
    static void SearchSkillTarget_CellActor_10004130(StatusList& aActorList, int aiUserID, int aiCellID, int aiOption);
    static void SearchSkillTarget_CellChamp(StatusList& aActorList, const StatusList& aOnCell, int aiUserID, int aiSide,
                                            int aiOption);
    static void SearchSkillTarget_CellMinion(StatusList& aActorList, const StatusList& aOnCell, int aiUserID,
                                             int aiSide, int aiOption);

    /// How far above or below its slot a card starts to drag, and is used. The interface's camera sees a height of 2.
    float _CardDragDist = 0.2f, _CardUseDist = 0.3f;

    /// Cast only while the pointer is held, so a release works on those of the frame before.
    Ray mRayCard, mRayObject;
    RaycastHit mHitInfoCard, mHitInfoObject;
    bool mbIsCardRaycast = false, mbIsGameRaycast = false, mbIsUIPressed = false;

    Ref<uCell> mTouchCell;
    /// When the held cell's cards are due.
    double mfTouchCellTime = 0;
    bool mbTouchCellInfo = false, mbTouchShop = false;
    bool mbIsCameraDrag = false;
    Vector3 mCameraDragPos = kZero;

    Ref<iTouchObject> mTouchObject;
    /// The choice is past its first frame.
    bool mbIsTouchDelay = false;
    std::vector<Ref<uEffectControl>> mSelectCellEffectList;
    StatusList mSkillActorTargetList;
    TouchObjectList mSkillCellTargetList, mSummonCellTargetList;

    FIELDS(_CardDragDist, _CardUseDist);
};
