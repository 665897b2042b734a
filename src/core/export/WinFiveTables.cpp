/*
 * Builds the two empty WIN5 grids, each with its header row, widths and a per-cell style function
 * that the grid calls with a row and a column. The race grid has one body row per leg. The payout
 * grid keeps a single blank body row.
 */
#include "export/WinFiveTables.h"

#include "analysis/GridColours.h"
#include "export/WinFiveRecord.h"

namespace exporting {

namespace {

using analysis::Align;
using analysis::CellStyle;
using analysis::Colour;
using analysis::Grid;
namespace colours = analysis::colours;

constexpr Colour kAqua = Colour::Of(0, 255, 255);

// Indexed by column number, so the order must match the column constants (kLegCol, kCourseCol,
// WinnerHorseCol and the rest); the array size pins it to kWinFiveRaceCols entries.
const char* const kRaceHeaders[kWinFiveRaceCols] = {
    "No.",     "場所",    "ﾚｰｽ",     "有効票数", "1着番-1", "1着人-1", "1着配-1",
    "1着番-2", "1着人-2", "1着配-2", "1着番-3",  "1着人-3", "1着配-3"};
const char* const kPayoutHeaders[kWinFivePayoutCols] = {"組番", "払戻金", "的中票数"};

CellStyle RaceStyle(const Grid&, int row, int col) {
  CellStyle style;
  style.align = Align::Centre;
  // The header test comes first so the header cell of the leg column stays silver; after the leg
  // column is ruled out, col <= kValidTicketsCol covers only the course, race and valid-ticket
  // columns 1 to 3.
  if (row == 0) {
    style.background = colours::kSilver;
  } else if (col == kLegCol) {
    style.background = kAqua;
  } else if (col <= kValidTicketsCol) {
    style.background = Colour::Tooltip();
  } else {
    style.background = colours::kWhite;
  }
  return style;
}

CellStyle PayoutStyle(const Grid&, int row, int) {
  CellStyle style;
  style.align = Align::Centre;
  style.background = row == 0 ? colours::kSilver : colours::kWhite;
  return style;
}

}  // namespace

analysis::Table EmptyWinFiveRaceTable() {
  analysis::Table table;
  // One header row plus one row per leg.
  table.grid.Resize(1 + winfive::kLegs, kWinFiveRaceCols);
  table.grid.fixedRows = 1;
  table.grid.fixedCols = 1;
  for (int col = 0; col < kWinFiveRaceCols; ++col) table.grid.SetCell(0, col, kRaceHeaders[col]);
  // Only the first four columns (leg, course, race, valid tickets) get their own widths; the
  // winner columns 4 to 12 fall back to defaultColumnWidth.
  table.layout.columnWidths = {20, 30, 30, 80};
  table.layout.defaultColumnWidth = 55;
  table.style = RaceStyle;
  return table;
}

analysis::Table EmptyWinFivePayoutTable() {
  analysis::Table table;
  // Two rows: the header and the blank body row.
  table.grid.Resize(2, kWinFivePayoutCols);
  table.grid.fixedRows = 1;
  table.grid.fixedCols = 0;
  for (int col = 0; col < kWinFivePayoutCols; ++col) {
    table.grid.SetCell(0, col, kPayoutHeaders[col]);
  }
  table.layout.defaultColumnWidth = 100;
  table.style = PayoutStyle;
  return table;
}

}  // namespace exporting
