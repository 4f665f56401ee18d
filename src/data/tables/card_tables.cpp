/*
 * Turns the cells of one text line into a row object. Each ParseTemplate receives the TID and
 * alias ready-made, then ReadColumns takes the remaining cells from left to right. The argument
 * order is therefore the column order of the data file, and a field added or moved in one alone
 * shifts the cells after it.
 */
#include "data/tables/card_tables.h"

#include "data/tables/columns.h"

bool uCardTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    miTID = aiTID;
    mstrTID = astrTID;
    // An AssetPair fills two fields from one cell, so these are 21 cells; with TID and alias they
    // make the 23 in TABLE.
    ReadColumns(aParser, mstrName, miCardType, miCardChamp, miCardGrade, miCardCategory, miCardRace, miCardReward,
                CardText{mstrCardDesc}, CardText{mstrCardAtlas}, mstrCardImg, mstrAniCardImg, miCostType, miCost,
                miAttribute, miOptValue0, miOptValue1, miDescValue0, miDescValue1, miToolTipType,
                AssetPair{mstrAssetBundle, mstrAssetName}, AssetPair{mstrPetAssetBundle, mstrPetAssetName});
    return true;
}

bool uSkillTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    miTID = aiTID;
    mstrTID = astrTID;
    ReadColumns(aParser, miOriginalSkillTID, misel_type, misel_friend, misel_champ, mitg_friend, mitg_champ,
                mitg_dist_min, mitg_dist_max, mitg_range_min, mitg_range_max, miopt_val_0, miopt_val_1, miopt_val_2,
                miSkillType, miDam, mibuffID, miImpactID, miDeploy, miSpecialType);
    return true;
}

bool uAuraBuffTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    miTID = aiTID;
    mstrBuffAlias = astrTID;
    ReadColumns(aParser, mstrBuffName, mstrBuffDesc, miTriggerTarget, miTriggerType, miAuraBuffTarget, miAuraBuffType,
                miRaceType, miEffectType, miLifeType, miRangeMin, miRangeMax, miRangeMyCell, miOptionVal0, miOptionVal1,
                miOptionVal2, miDam, miBindType);
    return true;
}

bool uMinionStatTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_alias = astrTID;
    // Each level takes two cells, attack before health, so nine levels use 18. Stats are appended,
    // so a row object must be parsed only once.
    for (int level = 1; level <= kLevelCount; ++level) {
        int attack = 0;
        int health = 0;
        ReadColumns(aParser, attack, health);
        mLavelStatList.emplace_back(attack, health);
    }
    return true;
}

// Level 1 is index 0 and level 9 is index 8. A row not yet parsed has an empty list and gives
// null.
const uMinionStatTemplate::LevelStat* uMinionStatTemplate::GetLevelStat(int aiLevel) const {
    return aiLevel >= 1 && aiLevel <= std::ssize(mLavelStatList) ? &mLavelStatList[aiLevel - 1] : nullptr;
}
