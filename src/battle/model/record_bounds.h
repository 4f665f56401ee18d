// What a server's state or event may name: no more units than the board holds, no more cards than a hand, and no id
// twice. A record past these bounds is unreadable, and is refused before anything is made of it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "frame/define.h"

class uActorStatus;
struct uCardChange;
struct uCardStatus;
struct uEvent_DeadMinion;
struct uEvent_DrawMulligan;
struct uGameStatus;
struct uImpactData_Discard;
struct uJson_GameStart;

namespace RecordBounds {

constexpr size_t kPlayers = 2;
constexpr size_t kMinions = _DEFINE::siRingCellCount, kCells = _DEFINE::siRingCellCount;
constexpr size_t kHand = _DEFINE::siMaxHandCard;
/// The champions, and a minion and a gimmick on each cell.
constexpr size_t kUnits = kPlayers + 2 * kCells;

/// Throws `JsonError`, naming what, when there are more than so many or one repeats. An id of -1009 (none) names
/// nothing, and may come more than once.
void RequireAtMost(std::span<const int> aIds, size_t aMost, std::string_view astrWhat);
/// The same, where only the number counts.
void RequireCount(size_t aCount, size_t aMost, std::string_view astrWhat);

}  // namespace RecordBounds

// The records of a batch that name more than one unit or card. Any other record has nothing to bound.
template <class T>
void RequireBounds(const T&) {}
void RequireBounds(const uJson_GameStart& aRecord);
void RequireBounds(const uEvent_DrawMulligan& aRecord);
void RequireBounds(const uEvent_DeadMinion& aRecord);
void RequireBounds(const uImpactData_Discard& aRecord);
void RequireBounds(const std::vector<std::shared_ptr<uCardStatus>>& aRecords);
void RequireBounds(const std::vector<std::shared_ptr<uCardChange>>& aRecords);
void RequireBounds(const std::vector<std::shared_ptr<uActorStatus>>& aRecords);
void RequireBounds(const std::vector<std::shared_ptr<uGameStatus>>& aRecords);
