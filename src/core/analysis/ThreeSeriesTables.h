#pragma once
// The three-series tables: each horse's odds, vote share and rank at the three
// chosen time points of the race, side by side, with the best and worst rank
// reached, their spread, and the result. One table per measure: win, lowest
// and highest place odds, and pseudo win odds from the quinella market.
#include <array>

#include "analysis/Grid.h"
#include "analysis/GridSort.h"

namespace race {
struct RaceSlot;
struct ThreeSeriesMeasures;
}  // namespace race

namespace analysis {

// In the order of the race model's sort flags and ranking kinds.
enum class ThreeSeriesKind { Win = 0, PlaceLow, PlaceHigh, Pseudo };
inline constexpr int kThreeSeriesKinds = 4;

struct ThreeSeriesInfo {
  ThreeSeriesKind kind;
  const char* controlName;  // "StringGrid26"
  const char* caption;      // sub-page caption, "単勝"
};
const ThreeSeriesInfo& InfoOf(ThreeSeriesKind kind);

enum ThreeSeriesColumn {
  kSeriesBracket = 0,
  kSeriesHorse,
  kSeriesName,
  kSeriesSexAge,
  kSeriesWeight,
  kSeriesJockey,
  kSeriesFirstOdds,  // odds, share and rank of series s at 6 + 3s, 7 + 3s, 8 + 3s
  kSeriesWorst = 15,
  kSeriesBest,
  kSeriesSpread,
  kSeriesFinish,
  kSeriesPopularity,
  kSeriesFinalOdds,
  kThreeSeriesColumns
};

// An empty table (header row only) with its header texts, layout and style.
Table NewThreeSeriesTable();
StyleRule ThreeSeriesStyle();

// Rows of horses 1..runners in horse order; resizes to runners + 1 rows.
void WriteThreeSeriesRows(Grid& grid, ThreeSeriesKind kind,
                          const race::ThreeSeriesMeasures& measures, const race::RaceSlot& slot,
                          int runners);

// Header clicks: columns 1, 8, 11, 14, 15, 16, 17, 18 and 19.
const HeaderSort& ThreeSeriesSort();

}  // namespace analysis
