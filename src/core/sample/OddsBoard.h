#pragma once
// What one odds announcement shows: odds in tenths and popularity of every
// horse and combination, derived from the votes of one snapshot.
#include <cstdint>
#include <vector>

#include "sample/MarketModel.h"
#include "sample/OddsFromVotes.h"

namespace sample {

// Odds values besides odds in tenths (>= 10) and 0 (no votes yet).
constexpr int64_t kAbsent = -1;           // no such horse or combination: blank field
constexpr int64_t kCancelledBefore = -2;  // "----": scratched before sale
constexpr int64_t kCancelledAfter = -3;   // "****": scratched after sale

struct OddsBoard {
  int runners = 0;
  int starters = 0;
  int placeCount = 3;  // places paid: 3, or 2 with fewer than 8 starters
  bool bracketSold = false;
  std::vector<int64_t> win, placeLow, placeHigh;  // [1..N]
  std::vector<int> winPopularity, placePopularity;
  std::vector<int64_t> bracket;  // [1..36]
  std::vector<int> bracketPopularity;
  std::vector<int64_t> quinella;  // [1..153]
  std::vector<int> quinellaPopularity;
};

OddsBoard ComputeBoard(const Snapshot& snapshot, int runners, bool bracketSold,
                       const ReturnRates& rates);

}  // namespace sample
