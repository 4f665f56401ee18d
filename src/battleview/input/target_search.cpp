/*
 * Works out which cells and actors a skill or a summon can reach, and fills lists that the caller
 * passes in. Reach is walked from a start cell along the ring in both directions, and what stands
 * on each cell is filtered by owner, kind and options. A skill that selects characters finds
 * actors first and derives the cells from them, while cell and direction skills offer the cells
 * themselves and may collect actors beside them. The helpers append to their lists, so
 * SearchSkillTarget clears both before it calls them.
 */
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "battleview/input/game_touch.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"

using Option = sMGRGameTouch::E_CHAR_SELECT_OPTION;
using Select = E_SKILL::E_SELECT_TYPE;

namespace {

/// Buys one of the opponent's minions.
constexpr int kBribeTID = 10004130;
// Values of miSpecialType. The equal numbers in the kind filters below are compared with other
// fields and are unrelated.
constexpr int kSpecialDamagedOnly = 51, kSpecialUndamagedOnly = 52;
constexpr int kUserIDs[] = {0, 1};

/// A filter has two codes.
struct Filter {
    // Either code stands for the same filter: 30 and 60 both equal kBothSides. Comparing with the
    // int on the left works because C++20 also tries the operator with its operands swapped.
    int code, otherCode;
    constexpr bool operator==(int aiCode) const { return aiCode == code || aiCode == otherCode; }
};
constexpr Filter kBothSides{30, 60}, kOwnSide{31, 61}, kOtherSide{32, 62};
constexpr Filter kAnyone{50, 70}, kChampions{51, 71}, kMinions{52, 72};

// For user 0 and side 61, a target owned by 0 is tested against kOwnSide and passes; one owned by
// 1 is tested against kOtherSide, 32 or 62, and fails. A code outside the three side filters
// passes no one.
bool PassesSide(int aiSide, int aiUserID, int aiOwnerID) {
    return aiSide == kBothSides || aiSide == (aiOwnerID == aiUserID ? kOwnSide : kOtherSide);
}

// Null items are dropped and the order of first finds is kept. The item type comes from the list
// alone, so a cell reference converts when it is added to a TouchObjectList.
template <class List>
void AddOnce(List& aList, const typename List::value_type& aItem) {
    if (aItem && std::ranges::find(aList, aItem) == aList.end()) aList.push_back(aItem);
}

/// Each cell once, although the two ways meet when the reach is half the ring or more.
std::vector<Ref<uCell>> CellsInReach(const Ref<uCell>& aStart, int aiMin, int aiMax) {
    // On a ring of 8 with reach 0 to 4 this yields the start, four cells clockwise and three
    // counter-clockwise, as the fourth is already listed. A null start gives an empty list,
    // because AddOnce drops it and the loops never run.
    std::vector<Ref<uCell>> cells;
    if (aiMin == 0) AddOnce(cells, aStart);
    for (const E_ROTATION_DIR way : {E_ROTATION_DIR::eRD_CW, E_ROTATION_DIR::eRD_CCW}) {
        Ref<uCell> cell = aStart;
        for (int step = 1; cell && step <= aiMax; ++step) {
            cell = cell->GetNextCell(way);
            if (step >= aiMin) AddOnce(cells, cell);
        }
    }
    return cells;
}

// Null for a champion, so callers can use the result as the test for a minion too.
Ref<uMinion> MinionOf(const uActorStatus& aStatus) {
    return aStatus.type == E_ACTOR_TYPE::eAT_MINION ? sMGRCardWorld::Instance()->GetMinionByUID(aStatus.oid) : nullptr;
}

}  // namespace

void sMGRGameTouch::SearchSkillTarget(StatusList& aActorList, TouchObjectList& aCellList, int aiUserID,
                                      int aiSkillTID) {
    // Cleared before any return, so an unknown skill or champion leaves no targets from an earlier
    // search.
    aActorList.clear();
    aCellList.clear();
    const auto* skill = FindRow<uSkillTemplate>(aiSkillTID);
    const Ref<uChampion> user = sMGRGame::Instance()->GetChampion(aiUserID);
    if (!skill || !user) return;
    const Ref<uCell> start = sMGRWorld::Instance()->GetCell(user->CellID());

    if (skill->misel_type == Select::eST_CHAR) {
        SwitchSkillTarget_Char(aActorList, aiUserID, aiSkillTID, start);
        return SearchActorToCell(aActorList, aCellList);
    }
    const bool byDirection = skill->misel_type == Select::eST_DIR;
    if (!byDirection && skill->misel_type != Select::eST_CELL) return;

    const int least = byDirection ? skill->mitg_range_min : skill->mitg_dist_min;
    const int most = byDirection ? skill->mitg_range_max : skill->mitg_dist_max;
    SearchSkillTarget_Cell(aCellList, start, least, most);
    if (byDirection || skill->miDeploy == 0) {
        // No options here: hidden and elusive actors are collected too, since the player picks a
        // cell and not the actor.
        SearchSkillTarget_Char(aActorList, aiUserID, start, least, most, skill->mitg_friend, skill->mitg_champ,
                               Option::eSO_NONE);
    } else if (skill->miDeploy > 0) {
        std::erase_if(aCellList, [](const Ref<iTouchObject>& cell) {
            return static_cast<bool>(sMGRCardWorld::Instance()->GetGimmickByCell(cell->GetObjectIndex()));
        });
    }
}

void sMGRGameTouch::SwitchSkillTarget_Char(StatusList& aActorList, int aiUserID, int aiSkillTID,
                                           const Ref<uCell>& aStart) {
    const auto* skill = FindRow<uSkillTemplate>(aiSkillTID);
    if (!skill) return;
    int option = Option::eSO_HIDE | Option::eSO_ELUSIVE;
    if (skill->miSpecialType == kSpecialDamagedOnly) option |= Option::eSO_DAMAGED;
    if (skill->miSpecialType == kSpecialUndamagedOnly) option |= Option::eSO_NO_DAMAGE;
    // Both searches have the same signature so that one call serves either. The bribe variant
    // ignores the side and kind arguments.
    const auto search = aiSkillTID == kBribeTID ? SearchSkillTarget_Char_10004130 : SearchSkillTarget_Char;
    search(aActorList, aiUserID, aStart, skill->mitg_dist_min, skill->mitg_dist_max, skill->misel_friend,
           skill->misel_champ, option);
}

void sMGRGameTouch::SearchSkillTarget_Char(StatusList& aActorList, int aiUserID, const Ref<uCell>& aStart, int aiMin,
                                           int aiMax, int aiSide, int aiKind, int aiOption) {
    for (const auto& cell : CellsInReach(aStart, aiMin, aiMax))
        SearchSkillTarget_CellActor(aActorList, aiUserID, cell->CellID(), aiSide, aiKind, aiOption);
}

void sMGRGameTouch::SearchSkillTarget_Char_10004130(StatusList& aActorList, int aiUserID, const Ref<uCell>& aStart,
                                                    int aiMin, int aiMax, int /*aiSide*/, int /*aiKind*/,
                                                    int aiOption) {
    for (const auto& cell : CellsInReach(aStart, aiMin, aiMax))
        SearchSkillTarget_CellActor_10004130(aActorList, aiUserID, cell->CellID(), aiOption);
}

void sMGRGameTouch::SearchSkillTarget_Cell(TouchObjectList& aCellList, const Ref<uCell>& aStart, int aiMin, int aiMax) {
    for (const auto& cell : CellsInReach(aStart, aiMin, aiMax)) AddOnce(aCellList, cell);
}

void sMGRGameTouch::SearchSkillTarget_Dir(TouchObjectList& aCellList, const Ref<uCell>& aCell) {
    SearchSkillTarget_Cell(aCellList, aCell, 1, 1);
}

void sMGRGameTouch::SearchSkillTarget_CellActor(StatusList& aActorList, int aiUserID, int aiCellID, int aiSide,
                                                int aiKind, int aiOption) {
    StatusList onCell;
    GetActorStatusByCell(aiCellID, onCell);
    if (aiKind == kAnyone || aiKind == kChampions)
        SearchSkillTarget_CellChamp(aActorList, onCell, aiUserID, aiSide, aiOption);
    if (aiKind == kAnyone || aiKind == kMinions)
        SearchSkillTarget_CellMinion(aActorList, onCell, aiUserID, aiSide, aiOption);
}

void sMGRGameTouch::SearchSkillTarget_CellActor_10004130(StatusList& aActorList, int aiUserID, int aiCellID,
                                                         int aiOption) {
    const Ref<uChampion> user = sMGRGame::Instance()->GetChampion(aiUserID);
    StatusList onCell;
    GetMinionStatusByCell(aiCellID, onCell);
    // A minion is dropped if its table cost exceeds the champion's gold: with 4 gold, a cost of 5
    // goes and a cost of 4 stays.
    std::erase_if(onCell, [&](const auto& status) {
        const Ref<uMinion> minion = MinionOf(*status);
        return !user || !minion || minion->CardTemplate()->miCost > user->Gold();
    });
    SearchSkillTarget_CellMinion(aActorList, onCell, aiUserID, kOtherSide.code, aiOption);
}

void sMGRGameTouch::SearchSkillTarget_CellChamp(StatusList& aActorList, const StatusList& aOnCell, int aiUserID,
                                                int aiSide, int aiOption) {
    // A champion's oid doubles as its user ID, so it is passed as the owner. For a minion the
    // owner has to come from the minion itself.
    for (const auto& status : aOnCell) {
        if (status->type == E_ACTOR_TYPE::eAT_CHAMP && PassesSide(aiSide, aiUserID, status->oid) &&
            CheckCharSelectOption(aiUserID, status->oid, *status, aiOption))
            aActorList.push_back(status);
    }
}

void sMGRGameTouch::SearchSkillTarget_CellMinion(StatusList& aActorList, const StatusList& aOnCell, int aiUserID,
                                                 int aiSide, int aiOption) {
    for (const auto& status : aOnCell) {
        const Ref<uMinion> minion = MinionOf(*status);
        if (minion && PassesSide(aiSide, aiUserID, minion->UserID()) &&
            CheckCharSelectOption(aiUserID, minion->UserID(), *status, aiOption))
            aActorList.push_back(status);
    }
}

bool sMGRGameTouch::CheckCharSelectOption(int aiUserID, int aiTargetUserID, const uActorStatus& aTarget, int aiOption) {
    // Hiding protects only from the opponent, whereas the elusive test below refuses an actor to
    // its own side as well.
    if ((aiOption & Option::eSO_HIDE) && aiTargetUserID != aiUserID && aTarget.Effect(E_EFFECT_FLAG::eEF_HIDE))
        return false;
    if ((aiOption & Option::eSO_ELUSIVE) && aTarget.Effect(E_EFFECT_FLAG::eEF_ELUSIVE)) return false;
    // With 3 of 5 hp an actor passes eSO_DAMAGED and fails eSO_NO_DAMAGE; with 5 of 5 it is the
    // other way round.
    if ((aiOption & Option::eSO_DAMAGED) && aTarget.hp == aTarget.max_hp) return false;
    return !(aiOption & Option::eSO_NO_DAMAGE) || aTarget.hp >= aTarget.max_hp;
}

void sMGRGameTouch::SearchActorToCell(const StatusList& aActorList, TouchObjectList& aCellList) {
    // Several actors on one cell yield a single cell, which is why a tap on it later has to narrow
    // the actors again.
    for (const auto& status : aActorList) AddOnce(aCellList, sMGRWorld::Instance()->GetCell(status->cellpos));
}

void sMGRGameTouch::GetChampStatusByCell(int aiCellID, StatusList& aStatusList) {
    for (const int userID : kUserIDs) {
        const Ref<uChampion> champion = sMGRGame::Instance()->GetChampion(userID);
        if (champion && champion->CellID() == aiCellID) aStatusList.push_back(champion->ActorStatus());
    }
}

void sMGRGameTouch::GetMinionStatusByCell(int aiCellID, StatusList& aStatusList) {
    for (const auto& [uid, minion] : sMGRCardWorld::Instance()->GetMinionDic()) {
        if (minion->CellID() == aiCellID && !minion->IsDead()) aStatusList.push_back(minion->ActorStatus());
    }
}

void sMGRGameTouch::GetActorStatusByCell(int aiCellID, StatusList& aStatusList) {
    GetChampStatusByCell(aiCellID, aStatusList);
    GetMinionStatusByCell(aiCellID, aStatusList);
}

void sMGRGameTouch::SearchSummonTarget(TouchObjectList& aCellList, int aiUserID, int aiCellID, int aiMin, int aiMax,
                                       bool abEmpty, bool abPlayer, bool abEnemy) {
    for (const auto& cell : CellsInReach(sMGRWorld::Instance()->GetCell(aiCellID), aiMin, aiMax)) {
        if (CheckSummonCell(cell->CellID(), aiUserID, abEmpty, abPlayer, abEnemy)) AddOnce(aCellList, cell);
    }
}

bool sMGRGameTouch::CheckSummonCell(int aiCellID, int aiUserID, bool abEmpty, bool abPlayer, bool abEnemy) {
    for (const auto& [uid, minion] : sMGRCardWorld::Instance()->GetMinionDic()) {
        if (minion->CellID() != aiCellID || minion->IsDead()) continue;
        // One living minion that is not admitted refuses the cell. With abEmpty true, abPlayer
        // false and abEnemy true, a cell with an opposing minion passes and one with an own minion
        // does not. With abEmpty false every cell passes.
        const bool admitted = minion->UserID() == aiUserID ? abPlayer : abEnemy;
        if (abEmpty && !admitted) return false;
    }
    return true;
}
