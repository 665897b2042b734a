#pragma once
// What the odds grids mark from a race's results: the horses that finished in
// the first three and the winning bracket-quinella and quinella combinations.
#include <vector>

#include "export/PayoutValues.h"
#include "race/CurrentTimePoint.h"

namespace exporting {

// 1, 2 or 3 when horse `horse` (1..18) finished in that place, otherwise 0
// (also for a horse number outside 1..18).
int PodiumPlace(const race::PerHorse<int>& finishPos, int horse);

// The combination numbers (bracket pairs 1..36, quinella pairs 1..153) of the
// race's winning entries, in entry order; a dead heat gives more than one.
std::vector<int> WinningBracketPairs(const PayoutValues& values);
std::vector<int> WinningQuinellaPairs(const PayoutValues& values);

}  // namespace exporting
