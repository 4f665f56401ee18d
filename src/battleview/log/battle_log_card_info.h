// One card in the battle log's detail: a champion, a minion, a skill or a back, with a sticker for what befell it.
#pragma once

#include "battleview/log/battle_log.h"
#include "frame/object_pool.h"

class Label;
class Sprite;
class Widget;
class uDynamicImgNum;
struct uCardTemplate;

/// It comes from its pool with every face hidden. A face whose row or status is missing stays so.
class uBattleLogCardInfo : public uObjectPoolParent<uBattleLogCardInfo> {
public:
    /// The one that acted.
    void Init(const uBattleLog& aBattleLog, const Ref<SceneObject>& aParent);
    // uBattleLogUI passes the column times its sfCardInfoDist as the x, so the third card of a row
    // comes with 2 * 443.7 = 887.4.
    void Init(const uTargetLog& aTargetLog, const Ref<SceneObject>& aParent, float afLocalPosX);
    // While the detail is open, one routine of uBattleLogUI drives this for all its cards: 1 at
    // first, then a fade down to 0. Each opening starts at 1 again, so a reused card does not keep
    // the alpha it ended with.
    void SetStickerAlpha(float afAlpha);
    /// Also returns it to its pool.
    void Clear();

    void SetChamp(int aiSkinTID, const std::string& astrNickName, const uActorStatus* aActorStatus);
    void SetMinion(int aiCardTID, const uActorStatus* aActorStatus);
    // This overload and the one above differ only in the kind of status, so a bare nullptr as the
    // second argument is ambiguous and does not compile.
    void SetMinion(int aiCardTID, const uCardStatus* aCardStatus);
    // Seven ints follow the status, and the compiler cannot notice two of them swapped. Each
    // colour type comes right after the number it belongs to.
    void SetMinion(const uCardTemplate& aRow, const uCardStatus* aCardStatus, int aiCostType, int aiCost, int aiAttack,
                   int aiAttackColorType, int aiHealth, int aiHealthColorType, int aiLevel);
    void SetSkill(int aiCardTID, const uCardStatus* aCardStatus);
    void SetCardBack(int aiSkinTID);
    void SetSticker(E_LOG_STICKER aeSticker, int aiValue);
    // The number of arguments picks the overload: five with a base and a current cost, four with a
    // single cost.
    void SetCostType(int aiCardType, int aiCostType, int aiBaseCost, int aiCurrentCost, bool abIsHide);
    void SetCostType(int aiCardType, int aiCostType, int aiCost, bool abIsHide);

private:
    void SetDrawnCard(int aiTableID, const uCardStatus* aCardStatus);

    Ref<Widget> _WidgetSticker;
    Ref<SceneObject> _ObjStickerDead, _ObjStickerDamage, _ObjStickerHeal;
    // Only damage and heal have a label. The dead sticker has none, and the entries give it -1 as
    // its value.
    Ref<Label> _LabelStickerDamage, _LabelStickerHeal;

    Ref<SceneObject> _ObjMinion, _ObjMininonRace;
    Ref<Sprite> _SpriteMinion;
    Ref<Label> _LabelMinionName, _LabelMinionDesc, _LabelMininonRace;
    Ref<uDynamicImgNum> _ImgNumMinionAp, _ImgNumMinionHp, _ImgNumMinionLevel;

    Ref<SceneObject> _ObjSkill, _ObjSkillRange;
    Ref<Sprite> _SpriteSkill;
    Ref<Label> _LabelSkillName, _LabelSkillDesc, _LabelSkillRange;

    Ref<SceneObject> _ObjCost, _ObjCostMinionFrame, _ObjCostSkillFrame, _ObjCostGold, _ObjCostMana, _ObjCostHp;
    Ref<uDynamicImgNum> _ImgNumCost;

    Ref<SceneObject> _ObjChamp, _ObjCardBack;
    Ref<Sprite> _SpriteChamp, _SpriteCardBack;
    Ref<Label> _LabelChampName;
    Ref<uDynamicImgNum> _ImgNumChampHealth, _ImgNumChampAPower, _ImgNumChampMPower, _ImgNumChampArmor;

    // Each Ref member above is named in this list, and none is given a value in the class itself.
    // A new one has to be declared above and added here.
    FIELDS(_WidgetSticker, _ObjStickerDead, _ObjStickerDamage, _LabelStickerDamage, _ObjStickerHeal, _LabelStickerHeal,
           _ObjMinion, _SpriteMinion, _LabelMinionName, _LabelMinionDesc, _ImgNumMinionAp, _ImgNumMinionHp,
           _ImgNumMinionLevel, _ObjMininonRace, _LabelMininonRace, _ObjSkill, _SpriteSkill, _LabelSkillName,
           _LabelSkillDesc, _ObjSkillRange, _LabelSkillRange, _ObjCost, _ObjCostMinionFrame, _ObjCostSkillFrame,
           _ObjCostGold, _ObjCostMana, _ObjCostHp, _ImgNumCost, _ObjChamp, _SpriteChamp, _LabelChampName,
           _ImgNumChampHealth, _ImgNumChampAPower, _ImgNumChampMPower, _ImgNumChampArmor, _ObjCardBack,
           _SpriteCardBack);
};
