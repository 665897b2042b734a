#pragma once
// Text colours of the bold rank and rank-difference digits that several
// per-horse tables share. Both take the number the cell shows; a blank cell
// reads as 0.
#include "analysis/Grid.h"

namespace analysis::colours {

// 1 red, 2 and 3 blue, anything else (a blank too) black.
Colour RankDigits(int rank);

// A spread or difference of ranks by its size: 2 blue, 3 purple, 4 to 18
// red, anything else black. The sign does not matter.
Colour SpreadDigits(int value);

}  // namespace analysis::colours
