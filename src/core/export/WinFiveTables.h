#pragma once
// The two grids of the WIN5 tab with their headers, widths and colours:
// "WIN5進捗状況" (StringGrid3), one row per leg with its winners, and
// "WIN5払戻状況" (StringGrid1), one row per winning combination.
#include "analysis/Grid.h"

namespace exporting {

inline constexpr int kWinFiveRaceCols = 13;
inline constexpr int kWinFivePayoutCols = 3;

// Race grid columns: leg, racecourse, race, valid tickets, then horse,
// popularity and payout of up to three winners (dead heats).
inline constexpr int kLegCol = 0;
inline constexpr int kCourseCol = 1;
inline constexpr int kRaceCol = 2;
inline constexpr int kValidTicketsCol = 3;
inline constexpr int WinnerHorseCol(int e) { return 4 + 3 * (e - 1); }
inline constexpr int WinnerPopularityCol(int e) { return 5 + 3 * (e - 1); }
inline constexpr int WinnerPayoutCol(int e) { return 6 + 3 * (e - 1); }

// Header row and five empty leg rows.
analysis::Table EmptyWinFiveRaceTable();
// Header row and the one empty body row a grid without winners keeps.
analysis::Table EmptyWinFivePayoutTable();

}  // namespace exporting
