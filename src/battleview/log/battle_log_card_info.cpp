/*
 * Fills a card widget from one log entry or from one of its target lines. Each Init overload sets
 * the parent and picks a face by the entry's type; the Set methods switch that face on and write
 * its numbers from the recorded status. They do not switch other faces off, so Clear has to run
 * before the widget is used again. For minions and skills, a missing table row or status leaves
 * the face hidden.
 */
#include "battleview/log/battle_log_card_info.h"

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

REGISTER_COMPONENT(uBattleLogCardInfo);

namespace {

// A hidden number is also drawn in white, as its tint could give away something about the value.
void ShowNumber(uDynamicImgNum& aNumber, int aiValue, Color aTint, bool abIsHide) {
    aNumber.SetTintColor(abIsHide ? CustomColor::White : aTint);
    abIsHide ? aNumber.SetQMark(true) : aNumber.SetDImgNumValue(aiValue);
}

void ShowStat(uDynamicImgNum& aNumber, int aiValue, int aiColorType, bool abIsHide = false) {
    ShowNumber(aNumber, aiValue, CustomColor::TypeToColor(aiColorType), abIsHide);
}

// aCardStatus is null for a minion logged by its actor status, so GetCardDesc has to manage with
// the row alone in that case.
void ShowCardFace(const uCardTemplate& aRow, const uCardStatus* aCardStatus, const Ref<Sprite>& aPicture, Label& aName,
                  Label& aDescription) {
    uUIUtil::SetCardImage(aPicture, aRow.mstrCardAtlas, aRow.mstrCardImg);
    aName.SetText(LocalText(aRow.mstrName));
    aName.SetColor(uUIUtil::GetGradeColor(aRow.miCardGrade));
    aDescription.SetText(uCard::GetCardDesc(&aRow, aCardStatus));
}

// aPicture names the column to show, so the champion face and the card back share one lookup. The
// native size follows from the sprite, hence it is applied after the name.
void ShowSkinPicture(Sprite& aSprite, int aiSkinTID, std::string uSkinTemplate::* aPicture) {
    const auto* skin = FindRow<uSkinTemplate>(aiSkinTID);
    aSprite.SetSpriteName(skin ? skin->*aPicture : "");
    if (skin) aSprite.SetNativeSize();
}

}  // namespace

void uBattleLogCardInfo::Init(const uBattleLog& aBattleLog, const Ref<SceneObject>& aParent) {
    SetParent(aParent);
    const uBattleLog& log = aBattleLog;
    switch (log.meLogType) {
        case E_LOG_TYPE::eLT_BATTLE:
            SetChamp(log.miTableID, log.mstrNickName, log.mActorStatus.get());
            // A miDamage of 0 leaves the sticker off rather than showing a zero.
            if (log.miDamage != 0) SetSticker(E_LOG_STICKER::eLS_DAMAGE, log.miDamage);
            return;
        // The pointer type picks the SetMinion overload: an actor status here, a card status for a
        // summon.
        case E_LOG_TYPE::eLT_TRIGGER: return SetMinion(log.miTableID, log.mActorStatus.get());
        case E_LOG_TYPE::eLT_SUMMON: return SetMinion(log.miTableID, log.mCardStatus.get());
        case E_LOG_TYPE::eLT_SKILL: return SetSkill(log.miTableID, log.mCardStatus.get());
        case E_LOG_TYPE::eLT_NONE: return;
    }
}

void uBattleLogCardInfo::Init(const uTargetLog& aTargetLog, const Ref<SceneObject>& aParent, float afLocalPosX) {
    SetParent(aParent);
    // Set after the parent, because a local position is relative to it.
    _DEFINE::SetLocalPosX(Object(), afLocalPosX);
    const uTargetLog& line = aTargetLog;
    switch (line.meLogTargetType) {
        case E_LOG_TARGET::eLT_MINION: SetMinion(line.miTableID, line.mActorStatus.get()); break;
        case E_LOG_TARGET::eLT_CHAMP: SetChamp(line.miTableID, line.mstrNickName, line.mActorStatus.get()); break;
        case E_LOG_TARGET::eLT_CARD: SetDrawnCard(line.miTableID, line.mCardStatus.get()); break;
        case E_LOG_TARGET::eLT_NONE: break;
    }
    if (line.meLogStickerType != E_LOG_STICKER::eLS_NONE) SetSticker(line.meLogStickerType, line.miStickerValue);
}

void uBattleLogCardInfo::Clear() {
    _WidgetSticker->SetActive(false);
    // The cost is listed apart from the faces because minion and skill share it. Hiding comes
    // before the return to the pool, so the next user does not find an old face showing.
    for (const auto& face : {_ObjMinion, _ObjSkill, _ObjCost, _ObjCardBack, _ObjChamp}) face->SetActive(false);
    ReturnObjectPool();
}

void uBattleLogCardInfo::SetDrawnCard(int aiTableID, const uCardStatus* aCardStatus) {
    // Without a status the ID is read as a skin for the card back, and not as a card.
    if (!aCardStatus) return SetCardBack(aiTableID);
    const auto* row = FindRow<uCardTemplate>(aiTableID);
    if (row && E_CARD_TYPE::CheckSkill(row->miCardType)) SetSkill(aiTableID, aCardStatus);
    if (row && E_CARD_TYPE::CheckMinion(row->miCardType)) SetMinion(aiTableID, aCardStatus);
}

void uBattleLogCardInfo::SetChamp(int aiSkinTID, const std::string& astrNickName, const uActorStatus* aActorStatus) {
    if (!aActorStatus) return;
    _ObjChamp->SetActive(true);
    ShowSkinPicture(*_SpriteChamp, aiSkinTID, &uSkinTemplate::ms_image_big);
    _LabelChampName->SetText(astrNickName);
    ShowStat(*_ImgNumChampHealth, aActorStatus->hp, aActorStatus->hp_color);
    ShowStat(*_ImgNumChampAPower, aActorStatus->a_power, aActorStatus->a_power_color);
    ShowStat(*_ImgNumChampMPower, aActorStatus->m_power, aActorStatus->m_power_color);
    ShowStat(*_ImgNumChampArmor, aActorStatus->armor, aActorStatus->armor_color);
}

void uBattleLogCardInfo::SetMinion(int aiCardTID, const uActorStatus* aActorStatus) {
    const auto* row = FindRow<uCardTemplate>(aiCardTID);
    if (!row || !aActorStatus) return;
    // The table cost serves as both base and current cost here, so the number never differs from
    // the row. Attack and health bring their own colours from the status.
    SetMinion(*row, nullptr, row->miCostType, row->miCost, aActorStatus->a_power, aActorStatus->a_power_color,
              aActorStatus->hp, aActorStatus->hp_color, aActorStatus->level);
}

void uBattleLogCardInfo::SetMinion(int aiCardTID, const uCardStatus* aCardStatus) {
    const auto* row = FindRow<uCardTemplate>(aiCardTID);
    if (!row || !aCardStatus) return;
    // The card's cost cs is passed beside the table cost: with 4 in the row and 3 in cs, the
    // widget shows 3 in a tint derived from both.
    SetMinion(*row, aCardStatus, aCardStatus->cst, aCardStatus->cs, aCardStatus->mav, CustomColor::WhiteType,
              aCardStatus->mhv, CustomColor::WhiteType, aCardStatus->lv);
}

void uBattleLogCardInfo::SetMinion(const uCardTemplate& aRow, const uCardStatus* aCardStatus, int aiCostType,
                                   int aiCost, int aiAttack, int aiAttackColorType, int aiHealth, int aiHealthColorType,
                                   int aiLevel) {
    // For the row of siHideMinionTID, picture and text still come from the row, while attack,
    // health, level and cost become question marks.
    const bool hidden = aRow.miTID == _DEFINE::siHideMinionTID;
    _ObjMinion->SetActive(true);
    ShowCardFace(aRow, aCardStatus, _SpriteMinion, *_LabelMinionName, *_LabelMinionDesc);
    ShowStat(*_ImgNumMinionAp, aiAttack, aiAttackColorType, hidden);
    ShowStat(*_ImgNumMinionHp, aiHealth, aiHealthColorType, hidden);
    ShowStat(*_ImgNumMinionLevel, aiLevel, CustomColor::WhiteType, hidden);
    SetCostType(aRow.miCardType, aiCostType, aRow.miCost, aiCost, hidden);

    const std::string race = uUIUtil::GetCardRaceText(aRow.miCardCategory);
    _ObjMininonRace->SetActive(!race.empty());
    _LabelMininonRace->SetText(race);
}

void uBattleLogCardInfo::SetSkill(int aiCardTID, const uCardStatus* aCardStatus) {
    const auto* row = FindRow<uCardTemplate>(aiCardTID);
    if (!row || !aCardStatus) return;
    _ObjSkill->SetActive(true);
    ShowCardFace(*row, aCardStatus, _SpriteSkill, *_LabelSkillName, *_LabelSkillDesc);
    SetCostType(row->miCardType, aCardStatus->cst, row->miCost, aCardStatus->cs, false);
    uCard::SetSkillDist(_ObjSkillRange, _LabelSkillRange, aiCardTID);
}

void uBattleLogCardInfo::SetCardBack(int aiSkinTID) {
    _ObjCardBack->SetActive(true);
    ShowSkinPicture(*_SpriteCardBack, aiSkinTID, &uSkinTemplate::ms_skin_img);
}

void uBattleLogCardInfo::SetCostType(int aiCardType, int aiCostType, int aiCost, bool abIsHide) {
    SetCostType(aiCardType, aiCostType, aiCost, aiCost, abIsHide);
}

void uBattleLogCardInfo::SetCostType(int aiCardType, int aiCostType, int aiBaseCost, int aiCurrentCost, bool abIsHide) {
    // The range test relies on gold being the lowest and hp the highest of the shown cost types.
    // Any other type hides the whole cost, so the parts below it can be left as they were.
    _ObjCost->SetActive(aiCostType >= E_COST_TYPE::eCT_GOLD && aiCostType <= E_COST_TYPE::eCT_HP);
    if (!_ObjCost->IsActiveSelf()) return;
    _ObjCostGold->SetActive(aiCostType == E_COST_TYPE::eCT_GOLD);
    _ObjCostMana->SetActive(aiCostType == E_COST_TYPE::eCT_MANA);
    _ObjCostHp->SetActive(aiCostType == E_COST_TYPE::eCT_HP);
    _ObjCostMinionFrame->SetActive(E_CARD_TYPE::CheckMinion(aiCardType));
    _ObjCostSkillFrame->SetActive(E_CARD_TYPE::CheckSkill(aiCardType));
    ShowNumber(*_ImgNumCost, aiCurrentCost, _DEFINE::NumverValueColor_CardCost(aiBaseCost, aiCurrentCost), abIsHide);
}

void uBattleLogCardInfo::SetSticker(E_LOG_STICKER aeSticker, int aiValue) {
    _WidgetSticker->SetActive(true);
    _ObjStickerDead->SetActive(aeSticker == E_LOG_STICKER::eLS_DEAD);
    _ObjStickerDamage->SetActive(aeSticker == E_LOG_STICKER::eLS_DAMAGE);
    _ObjStickerHeal->SetActive(aeSticker == E_LOG_STICKER::eLS_HEAL);
    // Damage reads as negative whichever sign it arrives with: 4 and -4 both give -4, and 0 stays
    // 0. Both labels are written each time, as only the object of the matching sticker is switched
    // on.
    _LabelStickerDamage->SetText(std::to_string(aiValue > 0 ? -aiValue : aiValue));
    _LabelStickerHeal->SetText(std::to_string(aiValue));
}

void uBattleLogCardInfo::SetStickerAlpha(float afAlpha) {
    // A widget without a sticker ignores the call, so the alpha can be set without checking for
    // one first.
    if (_WidgetSticker->Object()->IsActiveSelf()) _WidgetSticker->SetAlpha(afAlpha);
}
