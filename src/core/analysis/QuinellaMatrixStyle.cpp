// Painting of the quinella matrix. Values are read back from the cells, so
// the colours always match what is shown.
#include <optional>

#include "analysis/CellValue.h"
#include "analysis/GridColours.h"
#include "analysis/QuinellaMatrix.h"
#include "export/RaceResults.h"

namespace analysis {
namespace {

constexpr Colour kAqua = Colour::Of(0, 255, 255);
constexpr Colour kCream = Colour::Of(255, 251, 240);
constexpr Colour kYellow = Colour::Of(255, 255, 0);
constexpr Colour kGrey = Colour::Of(128, 128, 128);

// Places 1, 2 and 3 get red, blue and lime; any other place value gets aqua.
Colour PodiumColour(int place) {
  switch (place) {
    case 1:
      return colours::kRed;
    case 2:
      return colours::kBlue;
    case 3:
      return colours::kLime;
    default:
      return kAqua;
  }
}

// Long odds and unpopular pairs red, middling green, the short end blue.
Colour ValueColour(std::string_view text, MatrixContent content) {
  // Text that does not parse stays black. For odds: 150.0 is red, 60.0 green, 8.5 blue, 25.0
  // black. Popularity uses its own bands, so 20 to 49 is green.
  const std::optional<double> value = CellNumber(text);
  if (!value) return colours::kBlack;
  const double v = *value;
  if (content == MatrixContent::Odds) {
    if (v >= 100) return colours::kRed;
    if (v >= 50) return colours::kGreen;
    if (v > 0 && v <= 10) return colours::kBlue;
    return colours::kBlack;
  }
  if (v >= 50) return colours::kRed;
  if (v >= 20) return colours::kGreen;
  if (v >= 1 && v <= 10) return colours::kBlue;
  return colours::kBlack;
}

}  // namespace

StyleRule QuinellaMatrixStyle(const race::PerHorse<int>& finishPos, MatrixContent content) {
  return [finishPos, content](const Grid& grid, int row, int col) {
    CellStyle style;
    style.align = Align::Centre;
    const std::string& text = grid.Cell(row, col);
    if (row == 0) {
      // Only the pair columns carry a horse number in the header; the horse columns pass 0.
      const int horse = col >= kMatrixFirstPair ? static_cast<int>(CellInteger(text)) : 0;
      style.background = PodiumColour(exporting::PodiumPlace(finishPos, horse));
      return style;
    }
    if (col == kMatrixBracket) {
      style.background = colours::BracketColour(static_cast<int>(CellInteger(text)));
      return style;
    }
    if (col == kMatrixHorse || col == kMatrixName) {
      style.background = kCream;
      return style;
    }
    // Row k's horse sits in column k + kMatrixFirstPair - 1, so this difference marks the diagonal
    // cell.
    if (col - row == kMatrixFirstPair - 1) {
      style.background = kYellow;
    } else {
      // An empty off-diagonal cell means no positive value, and it is painted grey.
      style.background = text.empty() ? kGrey : colours::kWhite;
    }
    style.text = ValueColour(text, content);
    return style;
  };
}

}  // namespace analysis
