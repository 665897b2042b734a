// Painting of the four gap tables. Everything is read from the cell itself;
// the gap column compares its shown one-decimal factor with the border the
// table's edit holds at this moment.
#include "analysis/CellValue.h"
#include "analysis/GapTables.h"
#include "analysis/GridColours.h"
#include "analysis/RankDigitColours.h"

namespace analysis {
namespace {

constexpr Colour kRankSkyBlue = Colour::Of(166, 202, 240);
constexpr Colour kFinishYellow = Colour::Of(249, 254, 143);
constexpr Colour kBracketGrey = Colour::Of(128, 128, 128);

// The column of the same item in the left-hand block.
int LeftColumn(int col) { return col >= kGapNextRank ? col - kGapNextRank : col; }

// A border that is not a number (an empty edit, a half-typed entry) marks
// nothing rather than everything.
bool IsGap(std::string_view cell, const std::string& border) {
  const std::optional<double> limit = GapBorderValue(border);
  if (!limit) return false;
  return CellNumber(cell).value_or(0.0) >= *limit;
}

}  // namespace

StyleRule GapTableStyle(std::shared_ptr<const std::string> border) {
  return [border = std::move(border)](const Grid& grid, int row, int col) {
    CellStyle style;
    style.align = Align::Centre;
    if (row == 0) {
      style.background = colours::kSilver;
      return style;
    }
    style.background = colours::kWhite;
    const std::string& text = grid.Cell(row, col);
    if (col == kGapOpen || col == kGapClose) {
      style.background = kBracketGrey;
      return style;
    }
    if (col == kGapRatio) {
      if (border && IsGap(text, *border)) style.background = colours::kRed;
      return style;
    }
    switch (LeftColumn(col)) {
      case kGapRank:
        style.background = kRankSkyBlue;
        style.bold = true;
        break;
      case kGapBracket: {
        const int bracket = static_cast<int>(CellInteger(text));
        style.background = colours::BracketColour(bracket);
        style.text = colours::BracketTextColour(bracket);
        style.bold = true;
        break;
      }
      case kGapHorse:
        style.background = Colour::Tooltip();
        style.bold = true;
        break;
      case kGapName:
        style.align = Align::Left;
        break;
      case kGapFinish:
        style.background = kFinishYellow;
        style.bold = true;
        style.text = colours::RankDigits(static_cast<int>(CellInteger(text)));
        break;
      default:
        break;
    }
    return style;
  };
}

}  // namespace analysis
