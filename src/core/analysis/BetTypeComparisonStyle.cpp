// Painting of the bet-type comparison table. Everything is read from the cell
// itself, so sorted rows paint correctly.
#include <charconv>
#include <string_view>

#include "analysis/BetTypeComparison.h"
#include "analysis/CellValue.h"
#include "analysis/GridColours.h"
#include "analysis/RankDigitColours.h"

namespace analysis {
namespace {

constexpr Colour kRankGreen = Colour::Of(139, 252, 139);
constexpr Colour kComparisonViolet = Colour::Of(250, 208, 253);
constexpr Colour kResultYellow = Colour::Of(255, 255, 128);

bool IsMarketRank(int col) {
  return col == kBetWinRank || col == kBetLowRank || col == kBetHighRank || col == kBetPseudoRank;
}

// The cell as a whole number, or 0 when it is anything else: a difference
// colours by its size, while a ratio ("  1.20") or a blank stays black.
int WholeNumber(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  const size_t last = text.find_last_not_of(' ');
  text = text.substr(first, last - first + 1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

StyleRule BetTypeComparisonStyle() {
  return [](const Grid& grid, int row, int col) {
    CellStyle style;
    style.align = Align::Centre;
    if (row == 0) {
      style.background = colours::kSilver;
      return style;
    }
    style.background = colours::kWhite;
    const std::string& text = grid.Cell(row, col);
    if (col == kBetBracket) {
      const int bracket = static_cast<int>(CellInteger(text));
      style.background = colours::BracketColour(bracket);
      style.text = colours::BracketTextColour(bracket);
    } else if (col == kBetHorse) {
      style.background = Colour::Tooltip();
    } else if (col == kBetName) {
      style.align = Align::Left;
    } else if (IsMarketRank(col) || col == kBetFinish || col == kBetPopularity) {
      style.background = IsMarketRank(col) ? kRankGreen : kResultYellow;
      style.bold = true;
      style.text = colours::RankDigits(static_cast<int>(CellInteger(text)));
    } else if (col >= kBetWinLow && col <= kBetPseudoLow) {
      style.background = kComparisonViolet;
      style.bold = true;
      style.text = colours::SpreadDigits(WholeNumber(text));
    } else if (col == kBetFinalOdds) {
      style.background = kResultYellow;
    }
    return style;
  };
}

}  // namespace analysis
