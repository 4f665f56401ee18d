// Writes the answers of the challenges' rule engines, in the texts that a battle server would send.
#pragma once

#include "battle/model/json_records.h"
#include "battle/processor/game_event_processor.h"
#include "frame/define.h"
#include "platform/core/json.h"

class uChampion;
class uMinion;

/// What the engines have in common. They read the model as it was before their answer: a batch is fed only when whole.
namespace challenge {

constexpr int kPlayer = 0, kOpponent = 1;
constexpr int kRingCells = _DEFINE::siRingCellCount;
constexpr int kFullHp = 40, kPlayerAttack = 3;
/// As a change of mana, it refills.
constexpr int kRefillMana = 1009;
/// The player's one skill card, a leap.
constexpr int kLeapTID = 10001030;

const uChampion& Player();
/// The living one, of either side.
Ref<uMinion> MinionOn(int aiCell);
Ref<uMinion> EnemyOn(int aiCell);
/// 1 to 3 for step 1 and 4 to 6 for step 2, unless the developer has chosen.
int RollDice(int aWantStep, int aDevDice);

struct ChampStatus {
    int user, hp, mana, cell, attack, magic;
    int baseHp = hp, baseMana = mana;
};
ChampStatus FreshPlayer(int aiMana, int aiCell);
ChampStatus FreshOpponent(int aiMana, int aiCell, int aiHp = kFullHp);
/// The player's champion as the model has it, with these changes.
ChampStatus ChangedPlayer(int aiBaseMana, int aiManaChange, int aiHpChange);

/// What a card entry says of a minion.
struct MinionCard {
    int tid, costType, attack, hp;
};

struct NewMinion {
    int owner, id, cell, attack, hp;
};

struct Turn {
    int user, number, maxMana;
    /// Of both sides.
    int mana;
    int playerCell, opponentCell;
};

/// The player's champion attacks the minion on its cell. The rest are the values after the fight.
struct Fight {
    int damageTaken, hp, mana, gold, minionHp;
};

class Batch : public uJson_CommonPacket {
public:
    void GameStart();
    void UpdateStat(std::initializer_list<ChampStatus> aChampions);
    void StartTurn(const Turn& aTurn);
    void TutorialUI(int aiGroup, int aiStep);
    void Emotion(int aiEmotionID);

    /// Draws the leap if asked, and then so many minion cards. No card at all adds nothing.
    void Deal(int& aiNextCardID, bool abLeap, int aiMinions = 0, const MinionCard& aCard = {});
    void CardEnable();
    /// An empty list of statuses, which is what lets the player drag cards again.
    void AllowDragging();

    void DiceOpen();
    void DiceMove(int aiDice, int aiSteps);
    /// A roll, the move and the hand's release.
    void PlainDice(int aWantStep, int aDevDice);

    void Summon(const NewMinion& aMinion, int aiCardCID, const MinionCard& aCard);
    /// A minion that is on the board when the stage begins.
    void Place(const NewMinion& aMinion, int aiCardTID);
    void Battle(const uMinion& aMinion, const Fight& aFight);
    /// Nothing for none. `aStats` is a JSON list of statuses.
    void DeadMinions(const std::vector<int>& aMinionIDs, std::string_view aStats = {});

    // A skill: one of the first two, its parts, and `EndSkill`.

    void OpponentSkill(int aiSkillTID);
    void MinionSkill(int aiMinionID, int aiSkillTID);
    void Comma();
    void SkillCell(int aiCell);
    void HitChampion(int aiUserID, int aiDamage, int aiHpAfter, int aiCell);
    void HitMinion(int aiMinionID, int aiDamage, int aiHpAfter, int aiCell, int aiEffect = 0);
    void EndSkill();
    /// The whole of the player's leap. Gives the opponent's minion that it strikes, if any.
    Ref<uMinion> Leap(int aiCardCID, int aiCell, int aiDamage);

    /// That minion fells the opponent on the centre cell, which wins the stage.
    void FinishingShot(int aiMinionID);
    void Victory();
    /// The player's champion dies.
    void Defeat();

private:
    void Add(uGameEventProcessor::E_PACKET_INDEX::Index aIndex, RawJson aRecord);
};

}  // namespace challenge
