// One champion's panel: portrait, health, stats, purse and speech bubble.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class ProgressBar;
class ScaleTween;
class Sprite;
class uActorStatus;

class uChampUI : public uDummyBaseUI {
public:
    UITYPE UIType() const override { return UITYPE::CHAMP; }
    void Initialize(int aiUserID, int aiChampSkinTID, const uActorStatus& aActorStatus, bool abIsPlayer);
    void RefreshStatus(const uActorStatus& aActorStatus);
    void SetName(const std::string& aName);
    /// The tooltip's count of the mana still to be gained.
    void SetLeftMaxMana(int aiCurrMana, int aiMaxMana);
    /// A bubble that is still up is not stopped. Of those asked for in one frame with the same delay, only the last
    /// shows: the others would be covered at once, and their voices would play over one another.
    void SetEmotion(int aiEmotionID, float aDelay_d = 0);
    void SetHpShake();
    int GetUserID() const { return miUserID; }

    void OnPress_Champ();
    void OnRelease_Champ();
    void OnPress_Mana();
    void OnRelease_Mana();
    void OnClick_Emotion();
    void OnClick_EmotionCancel() { _ObjEmotionButton->SetActive(true); }

    /// What makes way for the battle log.
    Ref<SceneObject> _TransLeft;
    /// What some offline challenges hide.
    Ref<SceneObject> _RightUI;

private:
    Routine CoEmotionUpdate(int aiEmotionID, float aDelay);
    void ShowBubble(int aiEmotionID);
    Routine CoHpShake();

    Ref<SceneObject> _TransEquipInfo;
    Ref<Sprite> _SpriteChamp;
    Ref<Label> _ChampName;
    Ref<ProgressBar> _ProgressBarHp;
    Ref<SceneObject> _ObjHpBarThumb;
    Ref<Label> _LabelHp, _LabelAttack, _LabelSpell, _LabelDefence, _LabelGold, _LabelMana, _LabelMaxMana;
    Ref<SceneObject> _ObjEmotionButton, _ObjEmotion;
    Ref<ScaleTween> _TweenScaleEmotion;
    Ref<Label> _labelEmotion;
    Ref<Sprite> _SpriteEmotionBG;
    OptionalRef<SceneObject> _ObjManaInfo;
    OptionalRef<Label> _LabelLeftMana;
    Ref<SceneObject> _TransHpShake;
    Vector3 _HpShakeDir{1, 0, 0};
    float _fHpShakeTime = 0.5f, _fHpShakeSpeed = 30, _fHpShakePower = 10;

    int miUserID = -1, miChampSkinTID = -1;
    bool mbIsPlayer = false;
    /// The bubble asked for last, until it shows.
    struct Asked {
        RoutineHandle mRoutine;
        int64_t miFrame = -1;
        float mfDelay = 0;
    } mLastAsked;
    /// The values last shown; -1 before the first.
    int miBeforeHp = -1, miBeforeAPower = -1, miBeforeMPower = -1, miBeforeArmor = -1, miBeforeGold = -1,
        miBeforeMp = -1, miBeforeMaxMp = -1;
    Vector3 mHpShakeOriginPos{0};
    RoutineHandle mCoHpShake;

    FIELDS(_TransLeft, _RightUI, _TransEquipInfo, _SpriteChamp, _ChampName, _ProgressBarHp, _ObjHpBarThumb, _LabelHp,
           _LabelAttack, _LabelSpell, _LabelDefence, _LabelGold, _LabelMana, _LabelMaxMana, _ObjEmotionButton,
           _ObjEmotion, _TweenScaleEmotion, _labelEmotion, _SpriteEmotionBG, _ObjManaInfo, _LabelLeftMana,
           _TransHpShake, _HpShakeDir, _fHpShakeTime, _fHpShakeSpeed, _fHpShakePower);
    HANDLERS(OnPress_Champ, OnRelease_Champ, OnPress_Mana, OnRelease_Mana, OnClick_Emotion);
};
