// Painting of the bracket/quinella comparison: the bracket side green, the
// quinella side cyan, the ratio by how much more the bracket pays.
#include <algorithm>
#include <optional>

#include "analysis/BracketQuinella.h"
#include "analysis/CellValue.h"
#include "analysis/GridColours.h"
#include "keiba/Combinations.h"

namespace analysis {
namespace {

constexpr Colour kLightGreen = Colour::Of(208, 255, 208);
constexpr Colour kLightCyan = Colour::Of(191, 255, 255);
constexpr Colour kFuchsia = Colour::Of(255, 0, 255);
constexpr Colour kAqua = Colour::Of(0, 255, 255);
constexpr Colour kYellow = Colour::Of(255, 255, 0);

// A cell that does not parse as a number counts as 0 and stays white. Otherwise the first
// threshold met wins, so "   1.25" is aqua and 1.30 is fuchsia.
Colour RatioColour(std::string_view text) {
  const double ratio = CellNumber(text).value_or(0);
  if (ratio >= 1.3) return kFuchsia;
  if (ratio >= 1.2) return kAqua;
  if (ratio >= 1.1) return kYellow;
  return colours::kWhite;
}

}  // namespace

StyleRule BracketQuinellaStyle(std::vector<int> winningBrackets) {
  return [winning = std::move(winningBrackets)](const Grid& grid, int row, int col) {
    CellStyle style;
    style.align = Align::Centre;
    const std::string& text = grid.Cell(row, col);
    if (row == 0) {
      style.background = colours::kSilver;
    } else if (col == kBqBracketPair) {
      // The pair index is read back from the cell text. Only a positive index found among the
      // race's winning pairs paints red, so sorted or blank rows paint by their own text.
      const int pair = KeibaFunc::BracketPairIndex(text);
      const bool won = pair > 0 && std::find(winning.begin(), winning.end(), pair) != winning.end();
      style.background = won ? colours::kRed : kLightGreen;
    } else if (col <= kBqBracketRank) {
      style.background = kLightGreen;
    } else if (col <= kBqQuinellaRank) {
      style.background = kLightCyan;
    } else if (col == kBqDifference) {
      style.background = colours::kWhite;
    } else {
      style.background = RatioColour(text);
    }
    return style;
  };
}

}  // namespace analysis
