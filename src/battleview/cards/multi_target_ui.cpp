/*
 * Lets the player pick one of two or three skill targets from enlarged panels. Open chooses a set
 * of places by the number of targets and their owners, and SetSkillTarget sends each status to the
 * panel of its kind and side. Each panel remembers its status, which a click passes to the UI
 * controller. Open hides no panel, so Close must come between two choices: a minion panel left
 * from three targets would still show beside two champions.
 */
#include "battleview/cards/multi_target_ui.h"

#include "account/ui_controller.h"
#include "battle/model/champion.h"
#include "battle/model/units.h"
#include "battleview/cards/card.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"
#include "frame/custom_color.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/dynamic_img_num.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uMultiTargetUI);

namespace {

int OwnerOf(const uActorStatus& aStatus) {
    return sMGRUIController::Instance()->GetUserID(aStatus);
}

void ShowStat(const Ref<uDynamicImgNum>& aNumber, int aiValue, int aiColorType) {
    aNumber->SetDImgNumValue(aiValue);
    aNumber->SetTintColor(CustomColor::TypeToColor(aiColorType));
}

// Empty until the panel has been filled for the first time.
void Choose(const std::shared_ptr<uActorStatus>& aStatus) {
    if (aStatus) sMGRUIController::Instance()->SelectSkillTarget(*aStatus);
}

}  // namespace

void uMultiTargetUI::Open(int aiUserID, const std::vector<StatusPtr>& aSkillTargetList) {
    // Each table holds the place index for the champion and the minion of either side. Two targets
    // of one owner need their own table, since places picked by side alone would coincide.
    constexpr Order kOneSide{0, 1, 1, 0}, kBothSides{0, 1, 0, 1}, kThree{0, 2, 1, 1};
    SetActive(true);
    if (aSkillTargetList.size() == 3) return SetSkillTarget(aiUserID, aSkillTargetList, _TransOddPosArray, kThree);
    // Callers must pass two or three targets, none of them null; no panel is filled for another
    // number.
    if (aSkillTargetList.size() != 2) return;
    const bool oneSide = OwnerOf(*aSkillTargetList[0]) == OwnerOf(*aSkillTargetList[1]);
    SetSkillTarget(aiUserID, aSkillTargetList, _TransEvenPosArray, oneSide ? kOneSide : kBothSides);
}

void uMultiTargetUI::SetSkillTarget(int aiUserID, const std::vector<StatusPtr>& aSkillTargetList, const Places& aPlaces,
                                    Order aOrder) {
    // There is one minion panel in all and one champion panel for each side, so a second target of
    // the same kind would overwrite the first. Other actor types are skipped.
    for (const StatusPtr& status : aSkillTargetList) {
        const bool own = OwnerOf(*status) == aiUserID;
        if (status->type == E_ACTOR_TYPE::eAT_MINION) {
            SetMinionInfo(*aPlaces.at(own ? aOrder.playerMinion : aOrder.enemyMinion), own, status);
        } else if (status->type == E_ACTOR_TYPE::eAT_CHAMP) {
            SetChampInfo(own ? _ChampInfo_Player : _ChampInfo_Enemy,
                         *aPlaces.at(own ? aOrder.playerChamp : aOrder.enemyChamp), own, status);
        }
    }
}

void uMultiTargetUI::SetChampInfo(const uChampInfo& aView, const SceneObject& aPlace, bool abIsPlayer,
                                  const StatusPtr& aStatus) {
    (abIsPlayer ? mActorStatus_ChampPlayer : mActorStatus_ChampEnemy) = aStatus;
    const Ref<uChampion> champion = sMGRUIController::Instance()->GetChampion(aStatus->oid);
    if (!champion) return;
    aView._ObjChampInfo->SetActive(true);
    aView._TransChampInfo->SetPosition(aPlace.Position());

    const uChampTemplate* row = champion->ChampTemplate();
    // Without a champion row or a skin row the portrait keeps its previous sprite.
    if (const auto* skin = row ? FindRow<uSkinTemplate>(row->miDefaultSkinTID) : nullptr) {
        aView._SpritePortrait->SetSpriteName(skin->ms_image_big);
        // Must follow the new sprite name, as the size comes from the sprite.
        aView._SpritePortrait->SetNativeSize();
    }
    aView._LabelName->SetText(champion->NickName());
    ShowStat(aView._ImgNumHealth, aStatus->hp, aStatus->hp_color);
    ShowStat(aView._ImgNumAPower, aStatus->a_power, aStatus->a_power_color);
    ShowStat(aView._ImgNumMPower, aStatus->m_power, aStatus->m_power_color);
    ShowStat(aView._ImgNumArmor, aStatus->armor, aStatus->armor_color);
}

void uMultiTargetUI::SetMinionInfo(const SceneObject& aPlace, bool abIsPlayer, const StatusPtr& aStatus) {
    const Ref<uMinion> minion = sMGRUIController::Instance()->GetMinionByUID(aStatus->oid);
    // Leaves before anything is stored or shown, so the panel and its click target stay in step.
    if (!minion || !minion->CardTemplate()) return;
    mActorStatus_Minion = aStatus;
    const uCardTemplate& row = *minion->CardTemplate();
    const uMinionInfo& view = _MinionInfo;
    view._ObjMinionInfo->SetActive(true);
    view._TransMinionInfo->SetPosition(aPlace.Position());
    view._ObjGlowGreen->SetActive(abIsPlayer);
    view._ObjGlowRed->SetActive(!abIsPlayer);

    uUIUtil::SetCardImage(view._SpritePortrait, row.mstrCardAtlas, row.mstrCardImg);
    view._LabelName->SetColor(uUIUtil::GetGradeColor(row.miCardGrade));
    view._LabelName->SetText(LocalText(row.mstrName));
    // Given no status, so the text is that of the card itself, while attack, health and level
    // below are the minion's current ones.
    view._LabelDesc->SetText(uCard::GetCardDesc(&row));
    ShowStat(view._ImgNumAttack, aStatus->a_power, aStatus->a_power_color);
    ShowStat(view._ImgNumHealth, aStatus->hp, aStatus->hp_color);
    view._ImgNumLevel->SetDImgNumValue(aStatus->level);
    // This is the template's cost, not one changed during the match.
    SetCostType(row.miCostType, row.miCost);

    const std::string race = uUIUtil::GetCardRaceText(row.miCardCategory);
    view._ObjRace->SetActive(!race.empty());
    view._LabelRace->SetText(race);
}

void uMultiTargetUI::SetCostType(int aiCostType, int aiCost) {
    // A type outside the range leaves the icons and number of the previous minion. For mana, the
    // gold and health icons go off and the mana icon comes on.
    if (aiCostType < E_COST_TYPE::eCT_GOLD || aiCostType > E_COST_TYPE::eCT_HP) return;
    _MinionInfo._ObjCostGold->SetActive(aiCostType == E_COST_TYPE::eCT_GOLD);
    _MinionInfo._ObjCostMana->SetActive(aiCostType == E_COST_TYPE::eCT_MANA);
    _MinionInfo._ObjCostHp->SetActive(aiCostType == E_COST_TYPE::eCT_HP);
    _MinionInfo._ImgNumCost->SetDImgNumValue(aiCost);
}

void uMultiTargetUI::Close() {
    // Only the views are hidden; the remembered statuses stay held until another target replaces
    // them.
    _ChampInfo_Player._ObjChampInfo->SetActive(false);
    _ChampInfo_Enemy._ObjChampInfo->SetActive(false);
    _MinionInfo._ObjMinionInfo->SetActive(false);
    SetActive(false);
}

void uMultiTargetUI::OnClick_ChampInfo_Player() {
    Choose(mActorStatus_ChampPlayer);
}

void uMultiTargetUI::OnClick_ChampInfo_Enemy() {
    Choose(mActorStatus_ChampEnemy);
}

void uMultiTargetUI::OnClick_MinionInfo() {
    Choose(mActorStatus_Minion);
}

void uMultiTargetUI::OnClick_Cancel() {
    // Only reports the choice, as the panel clicks do; hiding the widget is left to a call of
    // Close.
    sMGRUIController::Instance()->CancelSkillTarget();
}
