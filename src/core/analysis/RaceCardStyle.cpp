// Painting of the race card. Everything a data cell shows is read from the
// cells of its own row, so sorted rows paint correctly.
#include <cmath>
#include <string>

#include "analysis/CellValue.h"
#include "analysis/GridColours.h"
#include "analysis/RaceCard.h"
#include "export/MiningCard.h"
#include "keiba/Combinations.h"
#include "keiba/Cp932.h"

namespace analysis {
namespace {

constexpr char kFullWidthBlank[] = "　";
constexpr int kNameBytesShown = 18;

constexpr Colour kRankGreen = Colour::Of(139, 252, 139);
constexpr Colour kMiningViolet = Colour::Of(250, 208, 253);
constexpr Colour kMiningPink = Colour::Of(255, 185, 255);
constexpr Colour kResultYellow = Colour::Of(249, 254, 143);

// Header colour of a mining column by the race's mining data kind.
Colour MiningKindColour(int kind) {
  // The components come back as an exporting::Rgb and are narrowed one by one to the byte channels
  // of Colour.
  const exporting::Rgb rgb = exporting::MiningHeaderColour(kind);
  return Colour::Of(static_cast<uint8_t>(rgb.r), static_cast<uint8_t>(rgb.g),
                    static_cast<uint8_t>(rgb.b));
}

// A rank cell: "　" (kept so it sorts after the numbers) is painted blank.
void PaintRank(CellStyle& style, const std::string& text, Colour background) {
  style.background = background;
  style.bold = true;
  style.text = colours::RankColour(static_cast<int>(CellInteger(text)));
  if (text == kFullWidthBlank) style.painted = " ";
}

// Applies to row 0 only. The two mining columns take the colour of the race's mining kinds; every
// other column takes the header colour.
CellStyle HeaderStyle(int col, int timeKind, int versusKind) {
  CellStyle style;
  style.background = Colour::Header();
  if (col == kCardMiningTime) style.background = MiningKindColour(timeKind);
  if (col == kCardMiningScore) style.background = MiningKindColour(versusKind);
  style.indent = 1;
  style.bottomLine = true;
  return style;
}

CellStyle DataStyle(const Grid& grid, int row, int col) {
  CellStyle style;
  style.bottomLine = true;
  style.pointSize = 9;
  style.background = colours::kWhite;
  const std::string& text = grid.Cell(row, col);
  switch (col) {
    case kCardBracket: {
      // The bracket is derived from this row's horse cell and grid.rows() - 1, the runners count
      // that WriteRaceCardRows sizes the grid to, so a sorted row keeps its colour. A row without
      // a horse number keeps a white background.
      const int horse = static_cast<int>(CellInteger(grid.Cell(row, kCardHorse)));
      style.pointSize = 10;
      style.bold = true;
      style.indent = 5;
      if (horse < 1) break;
      const int bracket = KeibaFunc::BracketOfHorse(grid.rows() - 1, horse);
      style.background = colours::BracketColour(bracket);
      style.text = colours::BracketTextColour(bracket);
      style.painted = std::to_string(bracket);
      break;
    }
    case kCardHorse:
      style.background = Colour::Tooltip();
      style.pointSize = 10;
      style.bold = true;
      style.text = colours::kBlack;
      break;
    case kCardName:
      // The name is converted back to CP932 so that the 18-byte cut counts stored bytes; only the
      // painting is shortened, and the cell keeps its full name.
      style.painted = cp932::ToUtf8(cp932::CutBytes(cp932::FromUtf8(text), kNameBytesShown));
      break;
    case kCardPlaceHighOdds:
      // The upper bound means nothing without a lower one.
      if (!CellNumber(grid.Cell(row, kCardPlaceLowOdds))) style.painted = " ";
      break;
    case kCardWinRank:
    case kCardPlaceLowRank:
    case kCardPlaceHighRank:
      PaintRank(style, text, kRankGreen);
      break;
    case kCardMiningTime:
      style.background = kMiningViolet;
      break;
    case kCardMiningTimeRank:
    case kCardMiningScoreRank:
      PaintRank(style, text, kMiningPink);
      break;
    case kCardMiningScore: {
      style.background = kMiningViolet;
      const std::optional<double> tenths = CellNumber(text);
      // The cell shows tenths, so "12.3" becomes 123. A score outside 1..1000, or one that does
      // not parse, is painted empty while the cell keeps its text for sorting.
      const long score = tenths ? std::lround(*tenths * 10) : 0;
      if (score < 1 || score > 1000) style.painted = "";
      break;
    }
    case kCardFinish:
    case kCardPopularity:
      PaintRank(style, text, kResultYellow);
      style.indent = 5;
      break;
    case kCardFinalOdds:
      style.background = kResultYellow;
      style.text = colours::kBlack;
      style.indent = 5;
      // A missing final odds value is stored as a full-width blank and painted as a plain blank.
      if (text == kFullWidthBlank) style.painted = " ";
      break;
    default:
      break;
  }
  return style;
}

}  // namespace

StyleRule RaceCardStyle(int timeKind, int versusKind) {
  // The mining kinds are captured by value, so a race with other kinds needs a new rule.
  return [timeKind, versusKind](const Grid& grid, int row, int col) {
    return row == 0 ? HeaderStyle(col, timeKind, versusKind) : DataStyle(grid, row, col);
  };
}

}  // namespace analysis
