/*
 * Builds the packets of a challenge stage as JSON text, each stored beside its packet index. Small
 * helpers turn keys and values into objects, the Batch methods shape these into records, and Add
 * appends them in the order in which they are to be played. Cells, ids and health are partly read
 * from the model, which nothing here changes, so a later packet in a batch cannot see the effect
 * of an earlier one and the caller has to pass the resulting values. The larger methods, such as
 * Leap and FinishingShot, fix the order of a whole sequence.
 */
#include "tutorial/challenge/batch.h"

#include "battle/model/card_world.h"
#include "battle/model/champion.h"
#include "battle/model/game_manager.h"
#include "frame/constants_battle.h"
#include "frame/define.h"
#include "platform/core/random.h"

namespace challenge {

namespace {

using enum uGameEventProcessor::E_PACKET_INDEX::Index;

constexpr int kMinion = E_ACTOR_TYPE::eAT_MINION, kChamp = E_ACTOR_TYPE::eAT_CHAMP;
constexpr int kSkillCost = 2, kMinionCost = 1;
/// The opponent never draws, so its cards have fixed ids.
constexpr int kOpponentSkillCID = 1, kPlacedMinionCID = 9;
constexpr int kOpponentSkillCardTID = 10002060;

// Ends the recursion of the overload below once no pair is left.
void WriteMembers(JsonWriter&) {}

// Writes the first key and value and recurses on the rest, so the arguments must come in pairs; an
// odd one matches no overload and does not compile.
void WriteMembers(JsonWriter& writer, std::string_view key, const auto& value, const auto&... rest) {
    writer(key, value);
    WriteMembers(writer, rest...);
}

/// From keys and values in turn.
RawJson Object(const auto&... members) {
    JsonWriter writer;
    writer.BeginObject();
    WriteMembers(writer, members...);
    writer.EndObject();
    // Returned as RawJson so that it can be a value inside another object, as "stat" and "cstat"
    // are below.
    return {writer.Text()};
}

RawJson List(const std::vector<RawJson>& entries) {
    return {ToJson(entries)};
}

// The cost is the same for each skill card. `more` takes the keys that only some records carry,
// such as the sd1 and sd2 of ChampSkill.
RawJson SkillEntry(int cid, int tid, const auto&... more) {
    return Object("ia", 1, "cid", cid, "tid", tid, "cst", E_COST_TYPE::eCT_MANA, "cs", kSkillCost, more...);
}

RawJson MinionEntry(int cid, const MinionCard& card) {
    return Object("ia", 1, "cid", cid, "tid", card.tid, "cst", card.costType, "cs", kMinionCost, "lv", 1, "mav",
                  card.attack, "mhv", card.hp);
}

RawJson ChampSkill(int user, int skill, int cid, int cardTid) {
    return Object("type", kChamp, "oid", user, "skill_id", skill, "cstat",
                  SkillEntry(cid, cardTid, "sd1", 0, "sd2", 0));
}

RawJson Status(int type, int id, int hp, int cell, int effect, const auto&... more) {
    return Object("type", type, "oid", id, "hp", hp, "cellpos", cell, "eff", effect, more...);
}

RawJson PursedStatus(int user, int hp, int mana, int gold, int cell, const auto&... more) {
    return Object("type", kChamp, "oid", user, "hp", hp, "mp", mana, "gold", gold, "cellpos", cell, "eff", 0, more...);
}

RawJson Hit(int damage, const RawJson& status) {
    return Object("dmg", damage, "dmg_disp", 1, "stat", status);
}

// The winner's user id lands in win_guid, which the result event compares with 0 to tell a won
// challenge from a lost one.
RawJson Result(int winner) {
    return Object("win_guid", winner, "win_type", 1);
}

}  // namespace

const uChampion& Player() {
    const auto game = sMGRGame::Instance();
    // The champion is dereferenced at once, so the model must already hold it. FreshPlayer needs
    // no model and can serve before that.
    return *game->GetChampion(game->PlayerUserID());
}

Ref<uMinion> MinionOn(int aiCell) {
    return sMGRCardWorld::Instance()->GetMinionByCell_Alive(aiCell);
}

Ref<uMinion> EnemyOn(int aiCell) {
    const Ref<uMinion> minion = MinionOn(aiCell);
    // Null stands for an empty cell as well as for the player's own minion, so a leap onto either
    // strikes nothing.
    return minion && minion->UserID() != kPlayer ? minion : nullptr;
}

int RollDice(int aWantStep, int aDevDice) {
    constexpr int kFacesPerStep = 3;
    // Step 2 gives 3 * (2 - 1) + 1 = 4 as the lowest face, and the random part adds 0, 1 or 2.
    const int rolled = kFacesPerStep * (aWantStep - 1) + 1 + Random::Range(0, kFacesPerStep);
    // A developer's dice of 0 means no choice; any other value is passed on as it is.
    return aDevDice != 0 ? aDevDice : rolled;
}

ChampStatus FreshPlayer(int aiMana, int aiCell) {
    return {.user = kPlayer, .hp = kFullHp, .mana = aiMana, .cell = aiCell, .attack = kPlayerAttack, .magic = 0};
}

ChampStatus FreshOpponent(int aiMana, int aiCell, int aiHp) {
    return {.user = kOpponent, .hp = aiHp, .mana = aiMana, .cell = aiCell, .attack = 1, .magic = 3};
}

ChampStatus ChangedPlayer(int aiBaseMana, int aiManaChange, int aiHpChange) {
    ChampStatus status = FreshPlayer(aiBaseMana, Player().CellID());
    // Only the current values change. The base values were fixed when FreshPlayer built the
    // struct, so at 25 health a change of -5 gives an hp of 20 while baseHp stays 40.
    status.hp = Player().Hp() + aiHpChange;
    // With a base of 6 and 2 mana in the model, a change of -2 gives 0, while kRefillMana leaves
    // the 6 that FreshPlayer has set.
    if (aiManaChange != kRefillMana) status.mana = Player().Mp() + aiManaChange;
    return status;
}

void Batch::Add(uGameEventProcessor::E_PACKET_INDEX::Index aIndex, RawJson aRecord) {
    // An index and its text share a position in the two lists, so nothing may be appended to one
    // alone.
    ids.push_back(ToInt(aIndex));
    packets.push_back(std::move(aRecord.text));
}

void Batch::GameStart() {
    Add(ePI_GAME_START, Object("beginer", kPlayer));
}

void Batch::UpdateStat(std::initializer_list<ChampStatus> aChampions) {
    std::vector<RawJson> entries;
    for (const ChampStatus& each : aChampions) {
        const RawJson base =
            Object("hp", each.baseHp, "mp", each.baseMana, "a_power", each.attack, "m_power", each.magic, "armor", 0);
        entries.push_back(PursedStatus(each.user, each.hp, each.mana, 0, each.cell, "sbase", base));
    }
    Add(ePI_UPDATE_STAT, List(entries));
}

// The one mana value is written twice, once for each side, and the player's cell comes first in
// curr_pos.
void Batch::StartTurn(const Turn& aTurn) {
    Add(ePI_START_TURN,
        Object("turn_guid", aTurn.user, "acc_turn", aTurn.number, "max_mana", aTurn.maxMana, "curr_mana",
               std::array{aTurn.mana, aTurn.mana}, "curr_pos", std::array{aTurn.playerCell, aTurn.opponentCell}));
}

void Batch::TutorialUI(int aiGroup, int aiStep) {
    Add(ePI_TUTORIAL_UI, Object("ui_group", aiGroup, "step", aiStep));
}

void Batch::Emotion(int aiEmotionID) {
    Add(ePI_EMOTION, Object("actor_guid", kPlayer, "emotion_id", aiEmotionID));
}

void Batch::Deal(int& aiNextCardID, bool abLeap, int aiMinions, const MinionCard& aCard) {
    // Adds the draw packet and hands out the id in one go, advancing the caller's counter. From
    // 100, a leap and two minions get 100, 101 and 102 and leave it at 103. The single status
    // packet follows all the draws and describes the cards by these ids.
    const auto draw = [&] {
        Add(ePI_DRAW_CARD, Object("actor_guid", kPlayer, "cid", aiNextCardID));
        return aiNextCardID++;
    };
    std::vector<RawJson> entries;
    if (abLeap) entries.push_back(SkillEntry(draw(), kLeapTID));
    for (int i = 0; i < aiMinions; ++i) entries.push_back(MinionEntry(draw(), aCard));
    // An empty list must not be sent from here, because that is the packet with which
    // AllowDragging releases the hand.
    if (!entries.empty()) Add(ePI_CARD_STATUS, List(entries));
}

void Batch::CardEnable() {
    Add(ePI_CARD_ENABLE, Object("actor_guid", kPlayer));
}

void Batch::AllowDragging() {
    Add(ePI_CARD_STATUS, List({}));
}

void Batch::DiceOpen() {
    Add(ePI_DICE_OPEN, Object("actor_guid", kPlayer));
}

// The dice shown and the steps walked are separate, so that a stage can cut the walk short while
// the roll stays as it was. The starting cell is the one from before the move.
void Batch::DiceMove(int aiDice, int aiSteps) {
    Add(ePI_DICE_DISPLAY, Object("actor_guid", kPlayer, "dice_value", aiDice, "add_value", 0));
    Add(ePI_CHAMP_MOVE, Object("actor_guid", kPlayer, "pos", Player().CellID(), "step", aiSteps, "left_move", 0));
}

void Batch::PlainDice(int aWantStep, int aDevDice) {
    const int dice = RollDice(aWantStep, aDevDice);
    DiceMove(dice, dice);
    CardEnable();
    AllowDragging();
}

// The status carries what the minion has on the board, from aMinion, and the card entry what is
// printed on its card, from aCard; the two may differ.
void Batch::Summon(const NewMinion& aMinion, int aiCardCID, const MinionCard& aCard) {
    const RawJson status = Status(kMinion, aMinion.id, aMinion.hp, aMinion.cell, 0, "level", 1, "sbase",
                                  Object("hp", aMinion.hp, "a_power", aMinion.attack));
    Add(ePI_SUMMON_DO, Object("actor_guid", aMinion.owner, "minion_id", aMinion.id, "stat", status, "cstat",
                              MinionEntry(aiCardCID, aCard)));
    Add(ePI_SUMMON_END, Object());
}

void Batch::Place(const NewMinion& aMinion, int aiCardTID) {
    // Placed minions share one card id and a card of 1 attack and 2 health. They are told apart by
    // aMinion.id, and their real strength is in aMinion.
    Summon(aMinion, kPlacedMinionCID, {.tid = aiCardTID, .costType = E_COST_TYPE::eCT_MANA, .attack = 1, .hp = 2});
}

void Batch::Battle(const uMinion& aMinion, const Fight& aFight) {
    const RawJson attacker = PursedStatus(kPlayer, aFight.hp, aFight.mana, aFight.gold, Player().CellID());
    const RawJson defender =
        Status(kMinion, aMinion.MinionUID(), aFight.minionHp, aMinion.CellID(), E_EFFECT_FLAG::eEF_ARRIVAL);
    Add(ePI_BATTLE, Object("attacker_recv_dmg", aFight.damageTaken, "attacker_recv_disp", 1, "defender_recv_dmg",
                           kPlayerAttack, "defender_recv_disp", 1, "defender_attack_flag", 1, "attacker_stat", attacker,
                           "defender_stat", defender));
}

void Batch::DeadMinions(const std::vector<int>& aMinionIDs, std::string_view aStats) {
    if (aMinionIDs.empty()) return;
    std::vector<RawJson> dead;
    for (const int id : aMinionIDs) dead.push_back(Object("minion_id", id, "recv_gold", 0));
    // Without statuses the "stats" key is left out altogether. When given, the text goes in as
    // ready JSON and is not parsed here.
    Add(ePI_DEAD_MINION,
        aStats.empty() ? Object("minions", dead) : Object("minions", dead, "stats", RawJson{std::string(aStats)}));
}

void Batch::OpponentSkill(int aiSkillTID) {
    Add(ePI_DO_SKILL, ChampSkill(kOpponent, aiSkillTID, kOpponentSkillCID, kOpponentSkillCardTID));
}

void Batch::MinionSkill(int aiMinionID, int aiSkillTID) {
    Add(ePI_DO_SKILL, Object("type", kMinion, "oid", aiMinionID, "skill_id", aiSkillTID));
}

void Batch::Comma() {
    Add(ePI_COMMA, Object());
}

void Batch::SkillCell(int aiCell) {
    Add(ePI_SKILL_CELL, Object("cells", std::array{aiCell}));
}

void Batch::HitChampion(int aiUserID, int aiDamage, int aiHpAfter, int aiCell) {
    Add(ePI_SKILL_DMG, Hit(aiDamage, Status(kChamp, aiUserID, aiHpAfter, aiCell, 0)));
}

void Batch::HitMinion(int aiMinionID, int aiDamage, int aiHpAfter, int aiCell, int aiEffect) {
    Add(ePI_SKILL_DMG, Hit(aiDamage, Status(kMinion, aiMinionID, aiHpAfter, aiCell, aiEffect)));
}

void Batch::EndSkill() {
    Add(ePI_END_SKILL, Object());
}

Ref<uMinion> Batch::Leap(int aiCardCID, int aiCell, int aiDamage) {
    Add(ePI_DO_SKILL, ChampSkill(kPlayer, kLeapTID, aiCardCID, kLeapTID));
    const Ref<uMinion> struck = EnemyOn(aiCell);
    // The strike is written before the move, with health held at 0 or above: 3 health hit for 5
    // becomes 0, not -2. The minion returned still has its old health, so the caller must compare
    // that with the damage and add DeadMinions itself.
    if (struck) HitMinion(struck->MinionUID(), aiDamage, std::max(struck->Hp() - aiDamage, 0), struck->CellID());
    Add(ePI_SKILL_MOVE, Object("type", kChamp, "oid", kPlayer, "cell_pos", aiCell));
    EndSkill();
    return struck;
}

void Batch::FinishingShot(int aiMinionID) {
    constexpr int kSkillTID = 20011860, kDamage = 99;
    MinionSkill(aiMinionID, kSkillTID);
    // The health afterwards is written as 0 outright, whatever the opponent had left; the damage
    // is not subtracted from anything. The skill is closed before the death, and the result comes
    // last.
    HitChampion(kOpponent, kDamage, 0, _DEFINE::siCenterCellID);
    EndSkill();
    Add(ePI_DEAD_CHAMP, Object("champ_id", kOpponent));
    Victory();
}

void Batch::Victory() {
    Add(ePI_TUTORIAL_RESULT, Result(kPlayer));
}

void Batch::Defeat() {
    // The death goes ahead of the result, as in FinishingShot.
    Add(ePI_DEAD_CHAMP, Object("champ_id", kPlayer));
    Add(ePI_TUTORIAL_RESULT, Result(kOpponent));
}

}  // namespace challenge
