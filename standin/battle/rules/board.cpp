/*
 * Does the arithmetic of a closed ring with one home cell outside it. The home cell's number is no
 * ring index, so each function treats it apart.
 */
#include "standin/battle/rules/board.h"

#include <algorithm>
#include <cstdlib>

namespace rules {

bool IsBush(int cell) {
    return cell != kHomeCell && kCellTypes.at(cell) == kBushCell;
}

int CellAhead(int cell, int seat, int steps) {
    if (cell == kHomeCell) return steps > 0 ? CellAhead(0, seat, steps - 1) : cell;
    // A remainder keeps its sign, hence the added ring size: seat 1 going 3 steps from cell 1 gets
    // (1 - 3 + 10) % 10 = 8.
    const int offset = (seat == 0 ? steps : -steps) % kRingSize;
    return (cell + offset + kRingSize) % kRingSize;
}

int Distance(int from, int to) {
    if (from == to) return 0;
    if (from == kHomeCell) return std::min(1 + Distance(0, to), kRingSize / 2);
    if (to == kHomeCell) return Distance(to, from);
    const int gap = std::abs(from - to);
    return std::min(gap, kRingSize - gap);
}

std::vector<int> CellsAround(int centre, int least, int most) {
    std::vector<int> cells;
    for (int cell = 0; cell < kRingSize; ++cell) {
        const int distance = Distance(centre, cell);
        if (distance >= least && distance <= most) cells.push_back(cell);
    }
    return cells;
}

}  // namespace rules
