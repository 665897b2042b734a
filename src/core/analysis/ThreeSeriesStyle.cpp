// Painting of the three-series tables. Everything is read from the cell
// itself, so sorted rows paint correctly.
#include "analysis/CellValue.h"
#include "analysis/GridColours.h"
#include "analysis/RankDigitColours.h"
#include "analysis/ThreeSeriesTables.h"

namespace analysis {
namespace {

constexpr Colour kRankGreen = Colour::Of(139, 252, 139);
constexpr Colour kRangeViolet = Colour::Of(250, 208, 253);
constexpr Colour kSpreadPink = Colour::Of(255, 185, 255);
constexpr Colour kResultYellow = Colour::Of(255, 255, 128);

// Each series takes three columns (odds, share and rank), so the rank columns of series 1 to 3 sit
// at kSeriesFirstOdds plus 2, 5 and 8.
bool IsSeriesRank(int col) {
  return col == kSeriesFirstOdds + 2 || col == kSeriesFirstOdds + 5 || col == kSeriesFirstOdds + 8;
}

}  // namespace

// The header row is silver and centred; every other cell starts white and centred before its
// column's rule applies.
StyleRule ThreeSeriesStyle() {
  return [](const Grid& grid, int row, int col) {
    CellStyle style;
    style.align = Align::Centre;
    if (row == 0) {
      style.background = colours::kSilver;
      return style;
    }
    // The integer is read before the column is checked, so every branch uses the same value and
    // text columns ignore it.
    const int value = static_cast<int>(CellInteger(grid.Cell(row, col)));
    style.background = colours::kWhite;
    // The bracket number picks both the background and the text colour.
    if (col == kSeriesBracket) {
      style.background = colours::BracketColour(value);
      style.text = colours::BracketTextColour(value);
    } else if (col == kSeriesHorse) {
      style.background = Colour::Tooltip();
    } else if (col == kSeriesName) {
      style.align = Align::Left;
    } else if (IsSeriesRank(col)) {
      style.background = kRankGreen;
      style.bold = true;
      style.text = colours::RankDigits(value);
    } else if (col == kSeriesWorst || col == kSeriesBest) {
      style.background = kRangeViolet;
      style.bold = true;
      style.text = colours::RankDigits(value);
    } else if (col == kSeriesSpread) {
      style.background = kSpreadPink;
      style.bold = true;
      style.text = colours::SpreadDigits(value);
    } else if (col == kSeriesFinish || col == kSeriesPopularity) {
      style.background = kResultYellow;
      style.bold = true;
      style.text = colours::RankDigits(value);
    } else if (col == kSeriesFinalOdds) {
      style.background = kResultYellow;
    }
    return style;
  };
}

}  // namespace analysis
