/*
 * Draws one card, skill or minion, from its table row, and redraws it as its owner, level or match
 * status changes. Initialize_InGame, Initialize_Lobby and Initialize_Tool look up or take a row,
 * keep it in mCardTemplate, switch on the matching face, then fill in cost, rules text and
 * numbers. In a match the face comes first through SetCard_InGame and the live values follow
 * through a SetCardStatus overload. mCardStatus, miLevel and mbIsGray outlast a single draw, so a
 * language change or a new picture can be redrawn from them. Clear returns the card to its back
 * for the next use.
 */
#include "battleview/cards/card.h"

#include "account/records/card_info.h"
#include "battle/model/actor_status.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"
#include "frame/custom_color.h"
#include "frame/strings/global_string.h"
#include "frame/widgets/dynamic_img_fraction.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/picture.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uCard);

namespace {

// The table writes this in the animated picture column when a minion has just a still picture.
constexpr std::string_view kNoAnimatedPicture = "0";
constexpr std::string_view kGreyProperty = "_GrayScale_Fade_1";

// A null row is neither a skill nor a minion, so callers can test mCardTemplate without a null
// check of their own.
bool IsSkill(const uCardTemplate* aRow) {
    return aRow && E_CARD_TYPE::CheckSkill(aRow->miCardType);
}

bool IsMinion(const uCardTemplate* aRow) {
    return aRow && E_CARD_TYPE::CheckMinion(aRow->miCardType);
}

// True for the one row that stands for a concealed minion. In a match its cost and stats appear as
// question marks.
bool IsHidden(const uCardTemplate& aRow) {
    return aRow.miTID == _DEFINE::siHideMinionTID;
}

std::string GradedName(const uCardTemplate& aRow) {
    return uUIUtil::GetGradeColorText(aRow.miCardGrade, LocalText(aRow.mstrName));
}

// The row's two option values fill the first two places of the text and the damages the next two,
// so translations must keep that order. A null row gives an empty text.
std::string Describe(const uCardTemplate* aRow, const std::string& astrDamage1, const std::string& astrDamage2) {
    return aRow ? LocalText(aRow->mstrCardDesc, aRow->miOptValue0, aRow->miOptValue1, astrDamage1, astrDamage2) : "";
}

// The table's values for a card at a level, before any change in a match. Null when the card has
// no stat row or the row has nothing for that level, so callers must check.
const uMinionStatTemplate::LevelStat* PrintedStats(int aiCardTID, int aiLevel) {
    const auto* stats = FindRow<uMinionStatTemplate>(aiCardTID);
    return stats ? stats->GetLevelStat(aiLevel) : nullptr;
}

/// Null unless the skill is aimed at a character or a cell.
const uSkillTemplate* RangedSkill(int aiSkillTID) {
    using Select = E_SKILL::E_SELECT_TYPE;
    const auto* skill = FindRow<uSkillTemplate>(aiSkillTID);
    return skill && (skill->misel_type == Select::eST_CHAR || skill->misel_type == Select::eST_CELL) ? skill : nullptr;
}

/// A ".mat" file holds a material's text. Null, and logged, when there is no such file.
MaterialPtr LoadMaterial(const std::string& astrName) {
    MaterialPtr material = Material::Load(astrName);
    if (!material) Debug::LogError("### Error : no card material : " + astrName);
    return material;
}

void SetPictureGrey(const Ref<Picture>& aPicture, bool abIsGray) {
    if (aPicture && aPicture->GetMaterial()) aPicture->GetMaterial()->SetFloat(kGreyProperty, abIsGray ? 1 : 0);
}

}  // namespace

void uCard::OnCreate() {
    // Greying one card must not grey every legend.
    if (_TexLegendFrame && _TexLegendFrame->GetMaterial())
        _TexLegendFrame->SetMaterial(_TexLegendFrame->GetMaterial()->Copy());
}

void uCard::OnStart() {
    // The registration lasts until OnDestroy, which has to name the same object and method to
    // remove it.
    sMGRGlobalString::RegisterChangeLangCallback({this, &uCard::OnChangeLanguage});
}

void uCard::OnDestroy() {
    sMGRGlobalString::UnregisterChangeLangCallback({this, &uCard::OnChangeLanguage});
}

void uCard::OnChangeLanguage() {
    Debug::Log("uCard::OnChangeLanguage");
    if (!mCardTemplate) return;
    SetCard_InGame(miUserID, miCID, mCardTemplate);
    // A held status brings back the match values. Without one, the card is redrawn from its row at
    // the level last stored in miLevel.
    mCardStatus ? SetCardStatus(mCardStatus) : SetCard_Lobby(mCardTemplate, miLevel);
}

// In a match

void uCard::Initialize_InGame(int aiUserID, int aiCID, StatusPtr aCardStatus) {
    SetCard_InGame(aiUserID, aiCID, aCardStatus ? FindRow<uCardTemplate>(aCardStatus->tid) : nullptr);
    if (aCardStatus) SetCardStatus(std::move(aCardStatus));
}

void uCard::Initialize_InGame(int aiCardTID, const uActorStatus& aActorStatus) {
    // These previews come with no user or card id, so both become -1, the value Clear also leaves
    // in miUserID.
    SetCard_InGame(-1, -1, FindRow<uCardTemplate>(aiCardTID));
    SetCardStatus(mCardTemplate, aActorStatus);
}

void uCard::Initialize_InGame(int aiCardTID, int aiDamage1, int aiDamage2) {
    SetCard_InGame(-1, -1, FindRow<uCardTemplate>(aiCardTID));
    SetCardStatus(mCardTemplate, aiDamage1, aiDamage2);
}

// Sets the identity and the face, but no cost, rules text or stats: a SetCardStatus overload must
// follow for those. A null row turns the card to its back. The row is stored before the use mark
// is switched off, because SetCardEnable_Mulligan reads mCardTemplate to choose the mark.
void uCard::SetCard_InGame(int aiUserID, int aiCID, const uCardTemplate* aCardTemplate) {
    mCardTemplate = aCardTemplate;
    miUserID = aiUserID;
    miCID = aiCID;
    _SpriteCardBack->SetActive(!aCardTemplate);
    if (!aCardTemplate) HideFaces();
    if (IsSkill(aCardTemplate)) ShowSkillFace(*aCardTemplate, GradedName(*aCardTemplate));
    if (IsMinion(aCardTemplate)) ShowMinionFace(*aCardTemplate, GradedName(*aCardTemplate), false);
    SetCardEnable_Mulligan(false);
}

void uCard::SetCardStatus(const uCardTemplate* aCardTemplate, StatusPtr aCardStatus) {
    // The old status is given back when another replaces it. Setting the same one again, as a
    // redraw does, must not give it back while the card still uses it.
    if (aCardStatus != mCardStatus) GiveBack(mCardStatus);
    mCardStatus = std::move(aCardStatus);
    if (!aCardTemplate) return;

    const uCardTemplate& row = *aCardTemplate;
    // The argument was moved into the field above, so from here on the status is read through the
    // field.
    const uCardStatus* status = mCardStatus.get();
    // The printed cost goes in beside the current one so the digits can be tinted by the
    // difference. With a printed 5 and a status cost of 3, the card shows 3 in the colour for 5
    // against 3. Without a status both are 5. The status may also change the kind of cost.
    SetCostType(row.miCardType, status ? status->cst : row.miCostType, row.miCost, status ? status->cs : row.miCost,
                IsHidden(row));
    if (IsSkill(&row)) _LabelSkillDesc->SetText(GetCardDesc(&row, status));
    if (!IsMinion(&row)) return;

    _LabelMinionDesc->SetText(GetCardDesc(&row, status));
    if (IsHidden(row)) return ShowUnknownStats();
    if (!status) return;
    // ShowStats resets both tints to white, so the comparison with the printed values has to come
    // after it. If the table has no stats for this level, the numbers stay white.
    ShowStats(status->lv, status->mav, status->mhv, false);
    if (const auto* printed = PrintedStats(status->tid, status->lv)) {
        TintStats(_DEFINE::NumverValueColor_CardStat(printed->AttackPoint(), status->mav),
                  _DEFINE::NumverValueColor_CardStat(printed->HealthPoint(), status->mhv));
    }
}

// Shows a minion by the base attack and health of an actor, with the printed cost and text. It
// leaves mCardStatus alone. Without base stats, or for the concealed minion, the numbers become
// question marks.
void uCard::SetCardStatus(const uCardTemplate* aCardTemplate, const uActorStatus& aActorStatus) {
    if (!IsMinion(aCardTemplate)) return;
    ShowCost(*aCardTemplate, true);
    _LabelMinionDesc->SetText(GetCardDesc(aCardTemplate));
    if (IsHidden(*aCardTemplate) || !aActorStatus.sbase) return ShowUnknownStats();
    ShowStats(aActorStatus.level, aActorStatus.sbase->a_power, aActorStatus.sbase->hp, true);
}

// The damages appear just in the rules text; the cost is the printed one. A row that is not a
// skill changes nothing.
void uCard::SetCardStatus(const uCardTemplate* aCardTemplate, int aiDamage1, int aiDamage2) {
    if (!IsSkill(aCardTemplate)) return;
    ShowCost(*aCardTemplate, false);
    _LabelSkillDesc->SetText(GetCardDesc(aCardTemplate, aiDamage1, aiDamage2));
}

// Swaps the face while the card keeps its user and card id. Cost, rules text and stats still show
// the former card until SetCardStatus is called.
void uCard::SetCardChange(int aiCardTID) {
    SetCard_InGame(miUserID, miCID, FindRow<uCardTemplate>(aiCardTID));
}

void uCard::SetCardBack(const std::string& astrSpriteName) {
    _SpriteCardBack->SetSpriteName(astrSpriteName);
}

// In the lobby and the editor

void uCard::Initialize_Lobby(int aiCardTID) {
    // A negative id means no card and skips the table lookup. The null row then hides the faces,
    // the cost and the back, so nothing of the card is drawn.
    SetCard_Lobby(aiCardTID < 0 ? nullptr : FindRow<uCardTemplate>(aiCardTID), 1);
}

void uCard::Initialize_Lobby(const uCardInfo& aCardInfo) {
    SetCard_Lobby(aCardInfo.CardTemplate, aCardInfo.Level());
}

void uCard::Initialize_Lobby(const uCardInfo& aCardInfo, int aiLevel) {
    SetCard_Lobby(aCardInfo.CardTemplate, aiLevel);
}

void uCard::SetCard_Lobby(const uCardTemplate* aCardTemplate, int aiLevel) {
    mCardTemplate = aCardTemplate;
    miLevel = aiLevel;
    // Runs after mCardTemplate is set, since it switches off the use mark that belongs to the
    // current row.
    HideExtras();
    if (!aCardTemplate) return HideFaces();

    const uCardTemplate& row = *aCardTemplate;
    if (row.miCardType == E_CARD_TYPE::eCT_SKILL || row.miCardType == E_CARD_TYPE::eCT_DEV_SKILL) {
        ShowSkillFace(row, GradedName(row));
        _LabelSkillDesc->SetText(GetCardDesc(&row));
    } else if (row.miCardType == E_CARD_TYPE::eCT_MINION || row.miCardType == E_CARD_TYPE::eCT_DEV_MINION) {
        ShowMinionFace(row, GradedName(row), false);
        _LabelMinionDesc->SetText(GetCardDesc(&row));
        // Set before the lookup, so the level is right even when the table has no stats for it.
        if (_ImgNumLV) _ImgNumLV->SetDImgNumValue(aiLevel);
        if (const auto* printed = PrintedStats(row.miTID, aiLevel))
            ShowStats(aiLevel, printed->AttackPoint(), printed->HealthPoint(), false);
    }
    // The concealed minion is not masked here: false makes its real cost show.
    ShowCost(row, false);
}

void uCard::Initialize_Tool(int aiCardTID, int aiLevel) {
    // An unknown id leaves the card as it was, unlike Initialize_Lobby, which blanks it.
    if (const auto* row = FindRow<uCardTemplate>(aiCardTID)) SetCard_Tool(*row, aiLevel);
}

void uCard::SetCard_Tool(const uCardTemplate& aCardTemplate, int aiLevel) {
    mCardTemplate = &aCardTemplate;
    miLevel = aiLevel;
    ShowCost(aCardTemplate, false);
    // The editor passes the plain name to the face and colours the label itself, where the other
    // paths use GradedName.
    const Color nameColor = uUIUtil::GetGradeColor(aCardTemplate.miCardGrade);
    if (IsSkill(mCardTemplate)) {
        ShowSkillFace(aCardTemplate, LocalText(aCardTemplate.mstrName));
        _LabelSkillName->SetColor(nameColor);
        _LabelSkillDesc->SetText(GetCardDesc(mCardTemplate));
    } else if (IsMinion(mCardTemplate)) {
        ShowMinionFace(aCardTemplate, LocalText(aCardTemplate.mstrName), true);
        _LabelMinionName->SetColor(nameColor);
        _LabelMinionDesc->SetText(GetCardDesc(mCardTemplate));
        const auto* printed = PrintedStats(aCardTemplate.miTID, aiLevel);
        printed ? ShowStats(aiLevel, printed->AttackPoint(), printed->HealthPoint(), true) : ShowUnknownStats();
    }
    HideExtras();
}

void uCard::Clear(bool abClearStatus, bool abClearGray) {
    // A card may be discarded while it is held or on its way, and must not carry that into its next use.
    ClearCardAction();
    PivotAction(kZero, kOne, 0);
    WidenTouchArea(false);

    mCardTemplate = nullptr;
    // With abClearStatus false the card merely lets go of its reference and the status is not
    // given back, for a caller that still needs it.
    if (abClearStatus) GiveBack(mCardStatus);
    mCardStatus = nullptr;
    miUserID = -1;
    mbIsDead = false;
    // When the grey is kept, mbIsGray stays set and ShowMinionPicture applies it to the next
    // animated picture.
    if (abClearGray) SetGrayEffect(false);
    mCallbackClick = {};
    _SpriteCardBack->SetActive(true);
    HideFaces();
    // mCardTemplate is null by now, so SetCardEnable_Mulligan would touch neither mark. Both are
    // switched off directly.
    HideUseMarks();
}

// Faces

void uCard::ShowSkillFace(const uCardTemplate& aRow, const std::string& astrName) {
    _ObjSkill->SetActive(true);
    _ObjMinion->SetActive(false);
    _LabelSkillName->SetText(astrName);
    for (const auto& trim : _SpriteGradeArray) trim->SetColor(uUIUtil::GetGradeColor(aRow.miCardGrade));
    uUIUtil::SetCardImage(_SpriteSkill, aRow.mstrCardAtlas, aRow.mstrCardImg);
    // Also hides the range plate for a skill without a target, so a range from the former card
    // cannot remain.
    SetSkillDist(_ObjRange, _LabelRange, aRow.miTID);
}

void uCard::ShowMinionFace(const uCardTemplate& aRow, const std::string& astrName, bool abInEditor) {
    _ObjMinion->SetActive(true);
    _ObjSkill->SetActive(false);
    if (_TexLegendFrame) _TexLegendFrame->SetActive(aRow.miCardGrade == E_CARD_GRADE::e_LEGEND);
    _LabelMinionName->SetText(astrName);
    for (const auto& trim : _SpriteGradeArray) trim->SetColor(uUIUtil::GetGradeColor(aRow.miCardGrade));
    ShowMinionPicture(aRow, abInEditor);

    // Category 999 only keeps a card out of the deck editor, and has no badge.
    const std::string raceIcon = uUIUtil::GetCardRaceIconName(aRow.miCardCategory);
    _ObjMininonRace->SetActive(!raceIcon.empty());
    _SpriteRaceIcon->SetSpriteName(raceIcon);
    _SpriteRaceBG->SetColor(uUIUtil::GetCardRaceIconBGColor(aRow.miCardCategory));
}

// Prefers the animated picture and falls back to the still one when the row names none or its
// material fails to load. Exactly one of the two pictures is active afterwards.
void uCard::ShowMinionPicture(const uCardTemplate& aRow, bool abInEditor) {
    MaterialPtr material;
    if (aRow.mstrAniCardImg != kNoAnimatedPicture) {
        if (!abInEditor) Debug::Log("anicard : " + aRow.mstrAniCardImg);
        material = LoadMaterial(aRow.mstrAniCardImg);
    }
    _SpriteMinion->SetActive(!material);
    _AniCardMinion->SetActive(material != nullptr);
    if (!material) return uUIUtil::SetCardImage(_SpriteMinion, aRow.mstrCardAtlas, aRow.mstrCardImg);
    _AniCardMinion->SetMaterial(std::move(material));
    // The grey value lives in the material, so a new material needs it set again. SetGrayEffect
    // would not do it, as it returns early when the flag has not changed.
    SetPictureGrey(_AniCardMinion, mbIsGray);
}

// Leaves both tints white, so a caller that wants coloured numbers must call TintStats afterwards.
void uCard::ShowStats(int aiLevel, int aiAttack, int aiHealth, bool abAnimate) {
    if (_ImgNumLV) _ImgNumLV->SetDImgNumValue(aiLevel, abAnimate);
    _ImgNumAp->SetDImgNumValue(aiAttack, abAnimate);
    _ImgNumHp->SetDImgNumValue(aiHealth, abAnimate);
    TintStats(kWhite, kWhite);
}

void uCard::ShowUnknownStats() {
    if (_ImgNumLV) _ImgNumLV->SetQMark(true);
    _ImgNumAp->SetQMark(true);
    _ImgNumHp->SetQMark(true);
    TintStats(kWhite, kWhite);
}

void uCard::TintStats(Color aAttack, Color aHealth) {
    _ImgNumAp->SetTintColor(aAttack);
    _ImgNumHp->SetTintColor(aHealth);
}

void uCard::HideFaces() {
    _ObjCost->SetActive(false);
    _ObjMinion->SetActive(false);
    _ObjSkill->SetActive(false);
}

void uCard::HideExtras() {
    _ObjAttackEffect->SetActive(false);
    _ObjHPEffect->SetActive(false);
    _SpriteCardBack->SetActive(false);
    SetCardEnable_Mulligan(false);
}

// Texts and looks

std::string uCard::GetCardDesc(const uCardTemplate* aCardTemplate, const uCardStatus* aCardStatus) {
    // Without a status the damage places are filled with empty texts, so the description names no
    // number there.
    return aCardStatus ? GetCardDesc(aCardTemplate, aCardStatus->sd1, aCardStatus->sd2)
                       : Describe(aCardTemplate, "", "");
}

std::string uCard::GetCardDesc(const uCardTemplate* aCardTemplate, int aiDamage1, int aiDamage2) {
    // The space belongs to the number: a damage of 4 is inserted as "4 ", while a missing damage
    // inserts nothing and leaves no gap.
    return Describe(aCardTemplate, Format("{0} ", aiDamage1), Format("{0} ", aiDamage2));
}

// A range of 1 to 3 gives "1~3", and 2 to 2 gives "2". No value means the skill is not aimed at a
// character or a cell, which SetSkillDist uses to hide the plate.
std::optional<std::string> uCard::GetSkillDistText(int aiSkillTID) {
    const uSkillTemplate* skill = RangedSkill(aiSkillTID);
    if (!skill) return std::nullopt;
    const int least = skill->mitg_dist_min, most = skill->mitg_dist_max;
    return least == most ? std::to_string(least) : Format("{0}~{1}", least, most);
}

void uCard::SetSkillDist(const Ref<SceneObject>& aObjRange, const Ref<Label>& aLabelRange, int aiSkillTID) {
    const auto text = GetSkillDistText(aiSkillTID);
    aObjRange->SetActive(text.has_value());
    if (text) aLabelRange->SetText(*text);
}

// Shows the range with number images instead of a label. The label is emptied so the two do not
// overlap, and one image is active: the single number when least and most are equal, otherwise the
// pair.
void uCard::SetSkillDistance(const Ref<SceneObject>& aObjRange, int aiSkillTID) {
    const uSkillTemplate* skill = RangedSkill(aiSkillTID);
    aObjRange->SetActive(skill != nullptr);
    if (!skill) return;
    const bool single = skill->mitg_dist_min == skill->mitg_dist_max;
    _LabelRange->SetText("");
    _ImgSingleRange->SetActive(single);
    _ImgRange->SetActive(!single);
    if (single) return _ImgSingleRange->SetDImgNumValue(skill->mitg_dist_min);
    _ImgRange->SetFraction(skill->mitg_dist_min, skill->mitg_dist_max);
}

void uCard::ShowCost(const uCardTemplate& aRow, bool abMayHide) {
    SetCostType(aRow.miCardType, aRow.miCostType, aRow.miCost, abMayHide && IsHidden(aRow));
}

void uCard::SetCostType(int aiCardType, int aiCostType, int aiCost, bool abIsHide) {
    // One cost serves as both base and current, so the tint compares equal values.
    SetCostType(aiCardType, aiCostType, aiCost, aiCost, abIsHide);
}

void uCard::SetCostType(int aiCardType, int aiCostType, int aiBaseCost, int aiCurrentCost, bool abIsHide) {
    const bool gold = aiCostType == E_COST_TYPE::eCT_GOLD, mana = aiCostType == E_COST_TYPE::eCT_MANA,
               health = aiCostType == E_COST_TYPE::eCT_HP;
    // A cost type other than gold, mana or health hides the whole cost plate, and the early return
    // leaves its parts untouched. Past that point exactly one of the three flags is true, which
    // lets the choice of number below end in health without a further test.
    _ObjCost->SetActive(gold || mana || health);
    if (!_ObjCost->IsActiveSelf()) return;
    _ObjCostMinionFrame->SetActive(E_CARD_TYPE::CheckMinion(aiCardType));
    _ObjCostSkillFrame->SetActive(E_CARD_TYPE::CheckSkill(aiCardType));
    _ObjCostGold->SetActive(gold);
    _ObjCostMana->SetActive(mana);
    _ObjCostHp->SetActive(health);

    uDynamicImgNum& number = *(gold ? _ImgNumGoldCost : mana ? _ImgNumManaCost : _ImgNumHpCost);
    // A concealed cost stays white, so its colour does not hint at a changed cost behind the
    // question mark.
    number.SetTintColor(abIsHide ? kWhite : _DEFINE::NumverValueColor_CardCost(aiBaseCost, aiCurrentCost));
    abIsHide ? number.SetQMark(true) : number.SetDImgNumValue(aiCurrentCost);
}

// Lights the use mark only if the caller allows it and IsEnable agrees. The result is the status's
// own ia, whatever abEnable was, or 0 when the card has no row or no status.
int uCard::SetCardEnable(bool abEnable) {
    if (!mCardTemplate || !mCardStatus) return 0;
    SetCardEnable_Mulligan(abEnable && IsEnable());
    return mCardStatus->ia;
}

// Switches the mark of the current kind of card without asking IsEnable. With no row it does
// nothing, so HideUseMarks exists for that case.
void uCard::SetCardEnable_Mulligan(bool abEnable) {
    if (_ObjUseMinion && IsMinion(mCardTemplate)) _ObjUseMinion->SetActive(abEnable);
    if (_ObjUseSkill && IsSkill(mCardTemplate)) _ObjUseSkill->SetActive(abEnable);
}

void uCard::HideUseMarks() {
    if (_ObjUseMinion) _ObjUseMinion->SetActive(false);
    if (_ObjUseSkill) _ObjUseSkill->SetActive(false);
}

void uCard::ShowStatEffects() {
    _ObjAttackEffect->SetActive(true);
    _ObjHPEffect->SetActive(true);
}

void uCard::SetDead() {
    mbIsDead = true;
    SetCardEnable(false);
}

void uCard::SetGrayEffect(bool abIsGray) {
    // Stores the new flag and stops if it equals the old one, which spares the walk through the
    // children below.
    if (std::exchange(mbIsGray, abIsGray) == abIsGray) return;
    SetPictureGrey(_AniCardMinion, abIsGray);
    SetPictureGrey(_TexLegendFrame, abIsGray);
    for (const auto& part : {_ObjMinion, _ObjCost, _ObjSkill}) {
        // Inactive children are included, because the face that is hidden now may be shown later
        // without another call to this method.
        for (const auto& sprite : part->GetComponentsInChildren<Sprite>(Search::WithInactive))
            sprite->SetGrey(abIsGray ? 1 : 0);
    }
    // Names and descriptions return to different colours, so they are handled apart. This also
    // replaces a grade colour that SetCard_Tool gave a name label.
    for (const auto& name : {_LabelMinionName, _LabelSkillName})
        name->SetColor(abIsGray ? CustomColor::BrightGray : CustomColor::White);
    for (const auto& description : {_LabelMinionDesc, _LabelSkillDesc})
        description->SetColor(abIsGray ? CustomColor::Gray : CustomColor::GradeNormal);
}

void uCard::SetPanelDepth(int aiDepth) {
    if (_UIPanel) _UIPanel->SetDepth(aiDepth + _DEFINE::siCardPanelDepth);
}

Ref<Collider> uCard::CardCollider() const {
    return GetComponent<Collider>();
}

void uCard::SetCollider(bool abEnable) {
    // A card without a collider is left alone, so callers need not know whether it can be touched.
    if (const auto collider = CardCollider()) collider->SetEnabled(abEnable);
}
