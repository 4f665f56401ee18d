// The stats of a champion or a minion, as the server sends them and as the model keeps them.
#pragma once

#include "battle/pooled_record.h"

class uActorControl;

/// In an update, "no value" means unchanged.
class uActorStatus : public uPooledRecord<uActorStatus> {
public:
    static constexpr int kItemSlots = 4;

    struct uStatPack {
        int hp = kNoValue, mp = kNoValue, a_power = kNoValue, m_power = kNoValue, armor = kNoValue;

        /// Takes over each field that has a value.
        void Apply(const uStatPack& aPack);
        static void Set(std::optional<uStatPack>& aSlot, const std::optional<uStatPack>& aPack);
        FIELDS(hp, mp, a_power, m_power, armor);
    };

    /// False, and logged, when there is no such champion.
    bool InitChamp(int aiUserID, int aiChampTID, int aiCellID);
    bool InitChamp_Training(int aiUserID, int aiChampTID, int aiCellID);

    /// Derives totals and colours, once in the record's life.
    void Calculate();
    void Apply(const uActorStatus& aUpdate);
    /// Writes the values to show into the target.
    void GetUIValue(uActorStatus& aTarget) const;
    /// Without packs and arrays.
    std::shared_ptr<uActorStatus> Copy() const;
    /// The effect bits; none while `eff` is unset.
    int EffectFlags() const { return eff == kNoValue ? 0 : eff; }
    bool Effect(int aiFlag) const { return (EffectFlags() & aiFlag) != 0; }

    // These reach the unit that a record describes, and do nothing when the match has no such unit.
    static Ref<uActorControl> GetActorControl(const uActorStatus& aStatus);
    /// Applies the update to the model, and fills it with the full values to show.
    static void ApplyAndGetUIValue(uActorStatus& aUpdate);
    static void RefreshUI(const uActorStatus& aStatus);
    /// True when the record hides an opponent's minion that the board still shows.
    static bool CheckMinionChangeHide(const uActorStatus& aStatus);

    int type = kNoValue;  ///< E_ACTOR_TYPE
    int oid = kNoValue;   ///< A champion's user id, or a minion's uid.
    int hp = kNoValue, mp = kNoValue;
    int a_power = 0, m_power = 0, armor = 0, max_hp = 0, max_mp = 0;
    int gold = kNoValue, cellpos = kNoValue, level = kNoValue;
    int eff = kNoValue;  ///< E_EFFECT_FLAG bits. Read it through `EffectFlags`.
    /// -1 lowered, 0 normal, 1 raised.
    int hp_color = 0, mp_color = 0, a_power_color = 0, m_power_color = 0, armor_color = 0;
    std::optional<uStatPack> sbase, sitem, sbuff, saura;
    std::optional<std::vector<int>> items, buffs;

    FIELDS(type, oid, hp, mp, a_power, m_power, armor, max_hp, max_mp, gold, cellpos, level, eff, hp_color, mp_color,
           a_power_color, m_power_color, armor_color, sbase, sitem, sbuff, saura, items, buffs);

private:
    bool InitChamp(int aiUserID, int aiChampTID, int aiCellID, bool abTraining);
    void Calculate_Champ();
    void Calculate_Minion();

    bool mbCalculate = false;
};

/// The board's actor for an `E_ACTOR_TYPE` and an id, or nothing.
Ref<uActorControl> FindActorControl(int aiActorType, int aiActorID);
