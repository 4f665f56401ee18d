// The one card widget: in a hand, beside the board, and in the lobby's lists and previews. It decides no rule.
#pragma once

#include "battle/model/card_status.h"
#include "frame/object_pool.h"

class Collider;
class Label;
class Panel;
class Picture;
class Sprite;
class uActorStatus;
class uCardInfo;
class uDynamicImgFraction;
class uDynamicImgNum;
struct uCardTemplate;

/// 330 by 460. The root sits on a slot; focus and drag move only the body, which holds all that is visible.
class uCard : public uObjectPoolParent<uCard> {
public:
    using StatusPtr = std::shared_ptr<uCardStatus>;
    using ClickCallback = Callback<void(Ref<uCard>)>;

    // In a match. Without a template the card lies face down. It owns the status that it is given.

    void Initialize_InGame(int aiUserID, int aiCID, StatusPtr aCardStatus);
    /// A minion on the board.
    void Initialize_InGame(int aiCardTID, const uActorStatus& aActorStatus);
    /// A gimmick.
    void Initialize_InGame(int aiCardTID, int aiDamage1, int aiDamage2);
    void SetCard_InGame(int aiUserID, int aiCID, const uCardTemplate* aCardTemplate);
    void SetCardStatus(const uCardTemplate* aCardTemplate, StatusPtr aCardStatus);
    void SetCardStatus(StatusPtr aCardStatus) { SetCardStatus(mCardTemplate, std::move(aCardStatus)); }
    void SetCardStatus(const uCardTemplate* aCardTemplate, const uActorStatus& aActorStatus);
    void SetCardStatus(const uCardTemplate* aCardTemplate, int aiDamage1, int aiDamage2);
    /// Turns into another card. The caller applies its status.
    void SetCardChange(int aiCardTID);
    void SetCardBack(const std::string& astrSpriteName);

    // In the lobby and the editor. Without a template a lobby card shows nothing.

    void Initialize_Lobby(int aiCardTID);
    void Initialize_Lobby(const uCardInfo& aCardInfo);
    void Initialize_Lobby(const uCardInfo& aCardInfo, int aiLevel);
    void SetCard_Lobby(const uCardTemplate* aCardTemplate, int aiLevel);
    void Initialize_Tool(int aiCardTID, int aiLevel);
    void SetCard_Tool(const uCardTemplate& aCardTemplate, int aiLevel);

    void Clear() { Clear(true, false); }
    /// Without `abClearStatus` the status is dropped, but not given back to its pool.
    void Clear(bool abClearStatus, bool abClearGray);

    // Texts and looks

    static std::string GetCardDesc(const uCardTemplate* aCardTemplate, const uCardStatus* aCardStatus = nullptr);
    static std::string GetCardDesc(const uCardTemplate* aCardTemplate, int aiDamage1, int aiDamage2);
    /// "2" or "1~3"; absent for a skill that is not aimed at a character or a cell.
    static std::optional<std::string> GetSkillDistText(int aiSkillTID);
    static void SetSkillDist(const Ref<SceneObject>& aObjRange, const Ref<Label>& aLabelRange, int aiSkillTID);
    /// The same in digit sprites.
    void SetSkillDistance(const Ref<SceneObject>& aObjRange, int aiSkillTID);
    void SetCostType(int aiCardType, int aiCostType, int aiBaseCost, int aiCurrentCost, bool abIsHide);
    void SetCostType(int aiCardType, int aiCostType, int aiCost, bool abIsHide);
    /// Lights the card if it can be used. Gives its status's `ia`, or 0.
    int SetCardEnable(bool abEnable);
    /// Lights it whatever its status.
    void SetCardEnable_Mulligan(bool abEnable);
    void HideUseMarks();
    /// A glow behind attack and health, until the face is next set.
    void ShowStatEffects();
    void SetDead();
    void SetGrayEffect(bool abIsGray);
    void ApplyGray() { SetGrayEffect(true); }
    void UnusableGray() { SetGrayEffect(false); }
    void SetPanelDepth(int aiDepth);
    void SetCollider(bool abEnable);
    void SetAlpha(bool) {}

    // Motion (card_motion.cpp). The battle screen advances it; a duration of 0 or less moves at once.

    /// The target lies two levels below an object that stands where the card's parent does.
    void CardActionTransform(const Ref<SceneObject>& aTarget, float afDuration);
    void CardActionHandPos(float afDuration) { CardActionTransform(mTransHandPos, afDuration); }
    void SetHandTrans(const Ref<SceneObject>& aSlot, bool abIsMove);
    void PivotAction(Vector3 aPosition, Vector3 aScale, float afDuration);
    void PivotActionFocus(bool abIsFocus);
    /// Always takes 0.05 s.
    void PivotActionReturn(float afDuration);
    void PivotActionFollow(Vector3 aWorldPosition);
    void SetCardInfoTrans(const Ref<SceneObject>& aTarget);
    void CardUpdate(float afUpdateTime);
    void ClearCardAction() { StopMove(mCardAction); }
    void ClearPivotAction() { StopMove(mPivotAction); }

    const uCardTemplate* CardTemplate() const { return mCardTemplate; }
    const StatusPtr& CardStatus() const { return mCardStatus; }
    int UserID() const { return miUserID; }
    int CID() const { return miCID; }
    bool IsDead() const { return mbIsDead; }
    bool IsEnable() const { return mCardStatus && mCardStatus->ia > 0 && !mbIsDead; }
    Ref<SceneObject> Trans() const { return Object(); }
    Ref<SceneObject> TransCard() const { return _TransCard; }
    Vector3 Position() const { return Object()->Position(); }
    void SetPosition(Vector3 aPosition) { Object()->SetPosition(aPosition); }
    Ref<Collider> CardCollider() const;
    const ClickCallback& CallbackClick() const { return mCallbackClick; }
    void SetCallbackClick(ClickCallback aCallback) { mCallbackClick = std::move(aCallback); }
    Ref<Panel> GetPanel() const { return _UIPanel; }

    void OnClick() { mCallbackClick(this); }
    void OnChangeLanguage();
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    friend class uScTestDynamicImgNum;

    /// A local position and scale on their way, with a sine ease-out.
    struct Move {
        bool running = false;
        Vector3 startPos = kZero, changePos = kZero, startScale = kOne, changeScale = kZero;
        float duration = 0, elapsed = 0;
    };

    void ShowSkillFace(const uCardTemplate& aRow, const std::string& astrName);
    void ShowMinionFace(const uCardTemplate& aRow, const std::string& astrName, bool abInEditor);
    void ShowMinionPicture(const uCardTemplate& aRow, bool abInEditor);
    void ShowCost(const uCardTemplate& aRow, bool abMayHide);
    void ShowStats(int aiLevel, int aiAttack, int aiHealth, bool abAnimate);
    void ShowUnknownStats();
    void TintStats(Color aAttack, Color aHealth);
    void HideFaces();
    void HideExtras();

    void StartMove(Move& aMove, SceneObject& aObject, Vector3 aPosition, Vector3 aScale, float afDuration);
    void AdvanceMove(Move& aMove, SceneObject& aObject, float afSeconds);
    void StopMove(Move& aMove);
    void WidenTouchArea(bool abIsFocus);

    OptionalRef<Panel> _UIPanel;
    Ref<SceneObject> _TransCard;
    Ref<Sprite> _SpriteCardBack;

    Ref<SceneObject> _ObjCost, _ObjCostMinionFrame, _ObjCostSkillFrame, _ObjCostGold, _ObjCostMana, _ObjCostHp;
    Ref<uDynamicImgNum> _ImgNumGoldCost, _ImgNumManaCost, _ImgNumHpCost;

    Ref<SceneObject> _ObjMinion, _ObjMininonRace, _ObjAttackEffect, _ObjHPEffect;
    OptionalRef<SceneObject> _ObjUseMinion;
    Ref<Sprite> _SpriteMinion, _SpriteRaceIcon, _SpriteRaceBG;
    Ref<Picture> _AniCardMinion;
    OptionalRef<Picture> _TexLegendFrame;
    Ref<Label> _LabelMinionName, _LabelMinionDesc;
    Ref<uDynamicImgNum> _ImgNumAp, _ImgNumHp;
    OptionalRef<uDynamicImgNum> _ImgNumLV;

    Ref<SceneObject> _ObjSkill, _ObjRange;
    OptionalRef<SceneObject> _ObjUseSkill;
    Ref<Sprite> _SpriteSkill;
    Ref<Label> _LabelSkillName, _LabelSkillDesc, _LabelRange;
    Ref<uDynamicImgFraction> _ImgRange;
    Ref<uDynamicImgNum> _ImgSingleRange;
    /// These take the colour of the card's grade.
    std::vector<Ref<Sprite>> _SpriteGradeArray;

    const uCardTemplate* mCardTemplate = nullptr;
    StatusPtr mCardStatus;
    int miUserID = -1, miCID = -1, miLevel = -1;
    bool mbIsDead = false, mbIsGray = false;
    ClickCallback mCallbackClick;
    Ref<SceneObject> mTransHandPos;
    /// Of the root, and of the body.
    Move mCardAction, mPivotAction;

    FIELDS(_UIPanel, _TransCard, _SpriteCardBack, _ObjCost, _ObjCostMinionFrame, _ObjCostSkillFrame, _ObjCostGold,
           _ImgNumGoldCost, _ObjCostMana, _ImgNumManaCost, _ObjCostHp, _ImgNumHpCost, _ObjMinion, _ObjUseMinion,
           _ObjMininonRace, _SpriteMinion, _AniCardMinion, _LabelMinionName, _LabelMinionDesc, _ImgNumAp, _ImgNumHp,
           _TexLegendFrame, _ObjAttackEffect, _ObjHPEffect, _ImgNumLV, _SpriteRaceIcon, _SpriteRaceBG, _ObjSkill,
           _ObjUseSkill, _SpriteSkill, _LabelSkillName, _LabelSkillDesc, _ObjRange, _LabelRange, _ImgRange,
           _ImgSingleRange, _SpriteGradeArray);
    HANDLERS(OnClick);
};
