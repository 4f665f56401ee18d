// The ring of cells.
#pragma once

#include <array>
#include <vector>

namespace rules {

constexpr int kRingSize = 10;
/// Where both champions start. It lies off the ring, one step from cell 0 either way.
constexpr int kHomeCell = 1000;
constexpr int kShopCell = 0;

constexpr int kPlainCell = 1;
constexpr int kBushCell = 2;
constexpr std::array<int, kRingSize> kCellTypes = {kPlainCell, kPlainCell, kPlainCell, kBushCell,  kPlainCell,
                                                   kPlainCell, kPlainCell, kBushCell,  kPlainCell, kPlainCell};

bool IsBush(int cell);
/// Seat 0 counts up and seat 1 down. Negative steps go backwards.
int CellAhead(int cell, int seat, int steps);
/// The shorter way round, and never more than half the ring.
int Distance(int from, int to);
/// Ring cells only.
std::vector<int> CellsAround(int centre, int least, int most);

}  // namespace rules
