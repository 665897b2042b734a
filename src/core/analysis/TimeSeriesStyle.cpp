// Painting of the time-series tables: silver frame, pink totals, result
// colours in the header row, and value colours by each measure's thresholds.
#include <algorithm>

#include "analysis/CellValue.h"
#include "analysis/GridColours.h"
#include "analysis/TimeSeriesTables.h"
#include "keiba/TextUtil.h"

namespace analysis {
namespace {

// Background of column 1, the vote total, in every data row.
constexpr Colour kTotalPink = Colour::Of(255, 208, 255);
// Background of the even columns of the HorseLowHigh tables, which hold each horse's lowest place
// value.
constexpr Colour kLowOddsGreen = Colour::Of(160, 228, 168);

// Value colour thresholds: red at or beyond `red`, blue at or beyond `blue`,
// black otherwise. `highIsRed` tells which direction "beyond" is.
struct Thresholds {
  double red, blue;
  bool highIsRed;
  // Read only when highIsRed is false: whether a value equal to red or blue still counts as beyond
  // it.
  bool redInclusive;
};

Colour ByThresholds(double v, const Thresholds& t) {
  if (t.highIsRed) {
    if (v >= t.red) return colours::kRed;
    if (v >= t.blue) return colours::kBlue;
    return colours::kBlack;
  }
  if (t.redInclusive ? v <= t.red : v < t.red) return colours::kRed;
  if (t.redInclusive ? v <= t.blue : v < t.blue) return colours::kBlue;
  return colours::kBlack;
}

Colour RankTextColour(int rank) {
  if (rank == 1) return colours::kRed;
  if (rank == 2) return colours::kBlue;
  if (rank == 3) return colours::kGreen;
  return colours::kBlack;
}

// A cell that reads as no number, or as zero or less, returns a default-constructed Colour, so
// blank, cancelled and zero cells get no value colour. Rank tables colour by the text's integer
// instead of the thresholds.
Colour ValueColour(SeriesTable id, const std::string& text) {
  const double v = CellNumber(text).value_or(0);
  if (v <= 0) return Colour{};
  switch (id) {
    case SeriesTable::WinOdds:
    case SeriesTable::BracketOdds:
    case SeriesTable::QuinellaOdds:
      return ByThresholds(v, {5, 10, false, true});
    case SeriesTable::PlaceOdds:
      return ByThresholds(v, {2, 3, false, false});
    case SeriesTable::WinRank:
    case SeriesTable::PlaceRank:
    case SeriesTable::BracketRank:
    case SeriesTable::QuinellaRank:
      return RankTextColour(static_cast<int>(CellInteger(text)));
    case SeriesTable::WinShare:
      return ByThresholds(v, {30, 10, true, true});
    case SeriesTable::PlaceShare:
      return ByThresholds(v, {20, 10, true, true});
    case SeriesTable::BracketShare:
    case SeriesTable::QuinellaShare:
      return ByThresholds(v, {10, 5, true, true});
    default:
      return Colour{};  // sales are not coloured
  }
}

// The two texts are the cancel texts for withdrawal before and after sales opened; surrounding
// blanks are ignored.
bool IsEmptyOrCancelled(const std::string& text) {
  const std::string trimmed = KeibaFunc::TrimBlanks(text);
  return trimmed.empty() || trimmed == "発売前取消" || trimmed == "発売後取消";
}

// Columns 0 and 1 are always silver. In the combination tables, column c shows combination c − 1
// and turns red when it is among the winning ones. For HorseLowHigh, col / 2 maps both 2h and 2h +
// 1 to horse h; for example, column 7 is horse 3. A horse outside 1..finishPos.size(), or one with
// no finish of 1 to 3, stays silver.
Colour HeaderBackground(const SeriesTableInfo& info, const SeriesPaintInfo& paint, int col) {
  if (col < 2) return colours::kSilver;
  auto wins = [col](const std::vector<int>& combinations) {
    return std::find(combinations.begin(), combinations.end(), col - 1) != combinations.end();
  };
  switch (info.columns) {
    case SeriesColumns::Bracket:
      return wins(paint.winningBrackets) ? colours::kRed : colours::kSilver;
    case SeriesColumns::Quinella:
      return wins(paint.winningQuinellas) ? colours::kRed : colours::kSilver;
    case SeriesColumns::Horse:
    case SeriesColumns::HorseLowHigh:
      break;
  }
  const int horse = info.columns == SeriesColumns::HorseLowHigh ? col / 2 : col - 1;
  if (horse < 1 || horse > static_cast<int>(paint.finishPos.size())) return colours::kSilver;
  switch (paint.finishPos[horse - 1]) {
    case 1:
      return colours::kRed;
    case 2:
      return colours::kBlue;
    case 3:
      return colours::kLime;
    default:
      return colours::kSilver;
  }
}

}  // namespace

// The lambda captures id and the shared pointer, so the paint information lives as long as any
// copy of the rule. Row 0 and column 0 are centred; data cells are right-aligned.
StyleRule TimeSeriesStyle(SeriesTable id, std::shared_ptr<const SeriesPaintInfo> info) {
  if (!info) info = std::make_shared<SeriesPaintInfo>();
  return [id, info](const Grid& grid, int row, int col) {
    const SeriesTableInfo& table = InfoOf(id);
    CellStyle style;
    if (row == 0 || col == 0) {
      style.align = Align::Centre;
      style.background = row == 0 ? HeaderBackground(table, *info, col) : colours::kSilver;
      return style;
    }
    style.align = Align::Right;
    if (col == 1) {
      style.background = kTotalPink;
      return style;
    }
    const std::string& text = grid.Cell(row, col);
    // Blank or cancelled cells are silver even in the green lowest-value columns. Other cells take
    // the tooltip colour.
    if (IsEmptyOrCancelled(text)) {
      style.background = colours::kSilver;
    } else if (table.columns == SeriesColumns::HorseLowHigh && col % 2 == 0) {
      style.background = kLowOddsGreen;
    } else {
      style.background = Colour::Tooltip();
    }
    style.text = ValueColour(id, text);
    return style;
  };
}

}  // namespace analysis
