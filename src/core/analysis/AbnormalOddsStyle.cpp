// Painting of the abnormal odds tables. Everything is read from the cell
// itself, so sorted rows paint correctly.
#include "analysis/AbnormalOddsTables.h"
#include "analysis/CellValue.h"
#include "analysis/GridColours.h"

namespace analysis {
namespace {

// The background colours of the time columns, the ratio columns, the range columns of the
// time-difference tables and the result columns.
constexpr Colour kTimeCyan = Colour::Of(191, 255, 255);
constexpr Colour kRatioGreen = Colour::Of(139, 252, 139);
constexpr Colour kRangeViolet = Colour::Of(250, 208, 253);
constexpr Colour kResultYellow = Colour::Of(255, 255, 128);

// The blue rule that separates the entry, the three column groups and the
// results.
constexpr int kGroupLineWidth = 3;
// Column 5 is the last entry column, 9 and 13 close the first two four-column groups, and 17 is
// the last data column before the results.
bool EndsGroup(int col) { return col == 5 || col == 9 || col == 13 || col == 17; }

// In the time-difference tables, column 14 holds the highest odds rather than a time, so only the
// ratio tables colour it cyan.
bool IsTimeColumn(bool ratioTable, int col) {
  return col == 6 || col == 10 || (ratioTable && col == 14);
}

// The ratio tables colour every fourth data column (9, 13, 17) green. The time-difference tables
// colour 9 and 13 green and use violet for 16 and 17, the high/low ratio and the difference.
Colour RatioBackground(bool ratioTable, int col) {
  if (col == 9 || col == 13) return kRatioGreen;
  if (col == 17) return ratioTable ? kRatioGreen : kRangeViolet;
  if (col == 16 && !ratioTable) return kRangeViolet;
  return colours::kWhite;
}

}  // namespace

StyleRule AbnormalOddsStyle(AbnormalOddsKind kind) {
  const bool ratioTable =
      kind == AbnormalOddsKind::WinOverPlace || kind == AbnormalOddsKind::PlaceOverWin;
  return [ratioTable](const Grid& grid, int row, int col) {
    CellStyle style;
    style.align = Align::Centre;
    if (EndsGroup(col)) {
      style.rightLineWidth = kGroupLineWidth;
      style.rightLineColour = colours::kBlue;
    }
    if (row == 0) {
      style.background = colours::kSilver;
      return style;
    }
    // The cell text is read as an integer for the bracket and rank colours; blank or non-numeric
    // text gives whatever CellInteger returns.
    const int value = static_cast<int>(CellInteger(grid.Cell(row, col)));
    if (col == kAbnormalBracket) {
      style.background = colours::BracketColour(value);
      style.text = colours::BracketTextColour(value);
    } else if (col == kAbnormalHorse) {
      style.background = Colour::Tooltip();
    } else if (col == kAbnormalName) {
      style.background = colours::kWhite;
      style.align = Align::Left;
    } else if (IsTimeColumn(ratioTable, col)) {
      style.background = kTimeCyan;
    } else if (col == kAbnormalFinish || col == kAbnormalPopularity) {
      style.background = kResultYellow;
      style.bold = true;
      // A finish or popularity below 1, such as a blank cell, is drawn in black rather than a rank
      // colour.
      style.text = value >= 1 ? colours::RankColour(value) : colours::kBlack;
    } else if (col == kAbnormalFinalOdds) {
      style.background = kResultYellow;
    } else {
      style.background = RatioBackground(ratioTable, col);
    }
    return style;
  };
}

}  // namespace analysis
