#pragma once
// "枠連馬連有利度比較": the quinellas of the selected time point whose odds are
// below those of the bracket pair holding both horses — finishes for which
// the bracket ticket pays more — with the difference and the ratio.
#include <string>
#include <vector>

#include "analysis/Grid.h"

namespace race {
struct CurrentTimePoint;
}

namespace analysis {

enum BracketQuinellaColumn {
  kBqBracketPair = 0,
  kBqBracketOdds,
  kBqBracketRank,
  kBqQuinellaPair,
  kBqQuinellaOdds,
  kBqQuinellaRank,
  kBqDifference,
  kBqRatio,
  kBracketQuinellaColumns
};

// The header row and widths; one empty data row.
Table NewBracketQuinellaTable();

// Rows of the quinellas cheaper than their bracket, in ascending bracket
// odds, bracket pair, bracket popularity and quinella odds; one empty row
// when there is none. Quinellas with a horse beyond `runners` are left out.
// Returns the count caption ("%2d件"), empty when there is none.
std::string WriteBracketQuinellaRows(Grid& grid, const race::CurrentTimePoint& point,
                                     int runners);

// `winningBrackets`: the race's winning bracket pair numbers (1..36), whose
// rows get a red pair cell.
StyleRule BracketQuinellaStyle(std::vector<int> winningBrackets);

}  // namespace analysis
