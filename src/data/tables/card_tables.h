// Rows of the card, skill, aura and minion tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/table_row.h"

/// What a card is, what it costs and how it is drawn.
struct uCardTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"Card", "CardData.txt", 23};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int miTID = 0;
    std::string mstrTID;
    std::string mstrName;    ///< String key.
    int miCardType = 0;      ///< E_CARD_TYPE
    int miCardChamp = 0;     ///< The champion whose deck may hold this skill.
    int miCardGrade = 0;     ///< E_CARD_GRADE
    int miCardCategory = 0;  ///< The tribe shown on the card, or 999 to keep it out of the deck editor.
    int miCardRace = 0;      ///< E_CARD_RACE: the tribe that counts in battle.
    int miCardReward = 0;
    std::string mstrCardDesc;  ///< String key of a format whose {0} and {1} are the option values.
    std::string mstrCardAtlas;
    std::string mstrCardImg;
    std::string mstrAniCardImg;  ///< "0" for none.
    int miCostType = 0;          ///< E_COST_TYPE
    int miCost = 0;
    int miAttribute = 0;  ///< E_ATTRIBUTE_FLAG bits.
    int miOptValue0 = 0;  ///< With eAF_WIDE_SUMMON, the least summon distance.
    int miOptValue1 = 0;  ///< With eAF_WIDE_SUMMON, the greatest summon distance.
    int miDescValue0 = 0;
    int miDescValue1 = 0;
    int miToolTipType = 0;        ///< Bits of the keywords that the tooltip explains.
    std::string mstrAssetBundle;  ///< The minion's model.
    std::optional<std::string> mstrAssetName;
    std::string mstrPetAssetBundle;
    std::optional<std::string> mstrPetAssetName;
};

/// How a skill picks its targets and what it does. It has its card's TID.
struct uSkillTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"Skill", "SkillData.txt", 21};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int miTID = 0;
    std::string mstrTID;
    int miOriginalSkillTID = 0;
    int misel_type = 0;     ///< E_SKILL::E_SELECT_TYPE
    int misel_friend = 0;   ///< Who can be picked: 30 both sides, 31 allies, 32 enemies.
    int misel_champ = 0;    ///< What can be picked: 50 anyone, 51 champions, 52 minions.
    int mitg_friend = 0;    ///< Who is affected, coded like misel_friend.
    int mitg_champ = 0;     ///< What is affected, coded like misel_champ.
    int mitg_dist_min = 0;  ///< Cells from the user to the target.
    int mitg_dist_max = 0;
    int mitg_range_min = 0;  ///< Cells from the target that the effect reaches.
    int mitg_range_max = 0;
    int miopt_val_0 = 0;
    int miopt_val_1 = 0;
    int miopt_val_2 = 0;
    int miSkillType = 0;
    int miDam = 0;
    int mibuffID = 0;
    int miImpactID = 0;
    int miDeploy = 0;       ///< Above 0, the skill leaves something on the cell, and this is its impact script.
    int miSpecialType = 0;  ///< 51 picks only the damaged, 52 only the undamaged.
};

/// A buff, an aura or a triggered ability.
struct uAuraBuffTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"AuraBuff", "AuraBuffData.txt", 19};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    int miTID = 0;
    std::string mstrBuffAlias;
    std::string mstrBuffName;
    std::string mstrBuffDesc;
    int miTriggerTarget = 0;
    int miTriggerType = 0;
    int miAuraBuffTarget = 0;
    int miAuraBuffType = 0;
    int miRaceType = 0;
    int miEffectType = 0;
    int miLifeType = 0;
    int miRangeMin = 0;
    int miRangeMax = 0;
    int miRangeMyCell = 0;
    int miOptionVal0 = 0;
    int miOptionVal1 = 0;
    int miOptionVal2 = 0;
    int miDam = 0;
    int miBindType = 0;
};

/// A minion's attack and health at each card level. It has its card's TID.
struct uMinionStatTemplate : uXlTemplate {
    static constexpr TableInfo TABLE{"MinionStat", "MinionStat.txt", 20};

    bool ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) override;

    class LevelStat {
    public:
        LevelStat(int aiAttack, int aiHealth) : mHealthPoint(aiHealth), mAttackPoint(aiAttack) {}

        int HealthPoint() const { return mHealthPoint; }
        int AttackPoint() const { return mAttackPoint; }

    private:
        int mHealthPoint;
        int mAttackPoint;
    };

    static constexpr int kLevelCount = 9;

    /// Null outside levels 1 to 9.
    const LevelStat* GetLevelStat(int aiLevel) const;

    int mi_tid = 0;
    std::string ms_alias;
    std::vector<LevelStat> mLavelStatList;
};
