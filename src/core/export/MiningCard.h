#pragma once
// The race card's mining columns: predicted time, rank by time, score and
// rank by score of one horse, and the header colour that shows the kind of
// each prediction. Cell texts are what sorting and copying see; painted
// texts are what the cell shows.
#include <string>

#include "export/MiningValues.h"

namespace exporting {

struct MiningCells {
  std::string time;       // "1.34.56" for 13456; empty without a time
  std::string timeRank;   // "%2d"
  std::string score;      // score / 10 as "%5.1f"
  std::string scoreRank;  // "%2d"
};

// Cell texts of horse `horse` (1..18): ranks below 1 and scores below 1 give
// a full-width space, so they sort after every number.
MiningCells MiningCellTexts(const MiningValues& values, int horse);

// Painted texts: ranks below 1 give a blank, and only scores 1..1000 are shown.
MiningCells MiningPaintedTexts(const MiningValues& values, int horse);

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Header background of the time column (time kind) or the score column
// (versus kind): 1 light yellow, 2 light green, 3 sky blue, other silver.
Rgb MiningHeaderColour(int kind);

}  // namespace exporting
