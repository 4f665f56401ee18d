// Lets the player pick one of a skill's targets when several stand on the chosen cell.
#pragma once

#include "platform/scene/component.h"

class Label;
class Sprite;
class uActorStatus;
class uDynamicImgNum;

class uMultiTargetUI : public Component {
public:
    using StatusPtr = std::shared_ptr<uActorStatus>;

    // The class holds two of these, one per side, so both champions can be on offer at once.
    struct uChampInfo {
        Ref<SceneObject> _ObjChampInfo, _TransChampInfo;
        Ref<Sprite> _SpritePortrait;
        Ref<Label> _LabelName;
        Ref<uDynamicImgNum> _ImgNumHealth, _ImgNumAPower, _ImgNumMPower, _ImgNumArmor;
        FIELDS(_ObjChampInfo, _TransChampInfo, _SpritePortrait, _LabelName, _ImgNumHealth, _ImgNumAPower, _ImgNumMPower,
               _ImgNumArmor);
    };

    // There is a single minion view for either side, so no more than one minion can be on offer at
    // a time.
    struct uMinionInfo {
        Ref<SceneObject> _ObjMinionInfo, _TransMinionInfo, _ObjGlowGreen, _ObjGlowRed;
        Ref<Sprite> _SpritePortrait;
        Ref<Label> _LabelName, _LabelDesc, _LabelRace;
        Ref<uDynamicImgNum> _ImgNumAttack, _ImgNumHealth, _ImgNumLevel, _ImgNumCost;
        Ref<SceneObject> _ObjRace, _ObjCostGold, _ObjCostMana, _ObjCostHp;
        FIELDS(_ObjMinionInfo, _TransMinionInfo, _ObjGlowGreen, _ObjGlowRed, _SpritePortrait, _LabelName, _LabelDesc,
               _ImgNumAttack, _ImgNumHealth, _ImgNumLevel, _ObjRace, _LabelRace, _ObjCostGold, _ObjCostMana, _ObjCostHp,
               _ImgNumCost);
    };

    /// Shows two or three candidates; for any other number, only the cancel button.
    void Open(int aiUserID, const std::vector<StatusPtr>& aSkillTargetList);
    void Close();

    void OnClick_ChampInfo_Player();
    void OnClick_ChampInfo_Enemy();
    void OnClick_MinionInfo();
    void OnClick_Cancel();

private:
    using Places = std::vector<Ref<SceneObject>>;
    /// The place of each kind of candidate.
    struct Order {
        // Handed to SetSkillTarget together with a list of places, so the same code can lay out
        // either number of candidates.
        int playerChamp, enemyChamp, playerMinion, enemyMinion;
    };

    void SetSkillTarget(int aiUserID, const std::vector<StatusPtr>& aSkillTargetList, const Places& aPlaces,
                        Order aOrder);
    void SetChampInfo(const uChampInfo& aView, const SceneObject& aPlace, bool abIsPlayer, const StatusPtr& aStatus);
    // Takes no view, unlike SetChampInfo, because _MinionInfo is the only one. The side has to
    // come in as a flag, as the minion may belong to either player.
    void SetMinionInfo(const SceneObject& aPlace, bool abIsPlayer, const StatusPtr& aStatus);
    void SetCostType(int aiCostType, int aiCost);

    // SetSkillTarget receives its list as a parameter and need not know which layout is in use.
    Places _TransEvenPosArray, _TransOddPosArray;
    uChampInfo _ChampInfo_Player, _ChampInfo_Enemy;
    uMinionInfo _MinionInfo;

    // The click handlers take no arguments, so the actor behind each view has to be remembered
    // here. Shared ownership keeps a status alive for as long as it is held, even if its other
    // owners let go of it.
    StatusPtr mActorStatus_ChampPlayer, mActorStatus_ChampEnemy, mActorStatus_Minion;

    FIELDS(_TransEvenPosArray, _TransOddPosArray, _ChampInfo_Player, _ChampInfo_Enemy, _MinionInfo);
    HANDLERS(OnClick_ChampInfo_Player, OnClick_ChampInfo_Enemy, OnClick_MinionInfo, OnClick_Cancel);
};
