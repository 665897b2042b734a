/*
 * Builds and fills the bet-type comparison table for one time point, and keeps each horse's
 * comparison values so the difference/ratio switch can rewrite them without a new computation. The
 * constructor writes the header row and the widths. A refresh then runs WriteHeaders, ClearRows
 * and WriteRows through the view hooks at the bottom, and a separate hook shows the table.
 * WriteRows lays out horses 1..N in row order and appends to kept in the same order, while
 * SetDisplay finds each horse by its number in column 1, so it still works after the rows are
 * sorted.
 */
#include "analysis/BetTypeComparison.h"

#include <algorithm>
#include <string>

#include "analysis/CellText.h"
#include "analysis/RaceCard.h"
#include "keiba/Combinations.h"
#include "keiba/DecimalText.h"
#include "race/OddsField.h"
#include "race/RaceModel.h"
#include "race/RaceSlot.h"

namespace analysis {
namespace {

// The fill blanks comparison and final-odds cells with the full-width space. The switch, the value
// cells and the place-low rank use the half-width one.
constexpr char kFullWidthBlank[] = "　";
constexpr char kHalfWidthBlank[] = " ";
constexpr int kComparisons = 3;

struct ColumnHead {
  const char* text;
  int width;
};
constexpr std::array<ColumnHead, kBetTypeColumns> kHeads = {{
    {"枠", 20},      {"馬", 20},     {"馬名", 130},   {"性齢", 35},   {"斤量", 35},
    {"騎手", 60},    {"単ｵｯｽﾞ", 50}, {"得票率", 50},  {"順", 20},     {"複ｵｽﾞ低", 50},
    {"得票率", 50},  {"順", 20},     {"複ｵｽﾞ高", 50}, {"得票率", 50}, {"順", 20},
    {"馬連ｵｽﾞ", 50}, {"得票率", 50}, {"順", 20},      {"単複差", 45}, {"単連差", 45},
    {"連複差", 45},  {"着", 20},     {"人", 20},      {"確ｵｯｽﾞ", 45},
}};

constexpr std::array<const char*, kComparisons> kDifferenceHeads = {"単複差", "単連差", "連複差"};
constexpr std::array<const char*, kComparisons> kRatioHeads = {"単複比", "単連比", "連複比"};

// How a comparison value is written: the fill and the display switch have
// always differed in their ratio decimals and in the blank they leave, and
// copies taken from the table show either form.
struct ComparisonFormat {
  const char* blank;
  int ratioDecimals;
};
constexpr ComparisonFormat kFillFormat{kFullWidthBlank, 2};
constexpr ComparisonFormat kSwitchFormat{kHalfWidthBlank, 1};

// k picks the pair: 0 is win-low, 1 is win-pseudo, 2 is pseudo-low. A ratio such as 1.2 is written
// six wide, with two decimals in a fill and one after a switch. A difference is written two wide
// as an integer.
std::string ComparisonText(const HorseComparison& values, int k, bool ratios,
                           ComparisonFormat format) {
  if (ratios) {
    const double ratio = values.ratios[k];
    // 0 is "not computed"; 20 and more is the reset value, never shown.
    if (!(ratio > 0) || ratio >= race::kRankSentinel) return format.blank;
    return KeibaFunc::FixedText(ratio, 6, format.ratioDecimals);
  }
  const int difference = values.differences[k];
  if (difference >= race::kRankSentinel) return format.blank;
  return IntText(difference, 2);
}

void WriteComparisonCells(Grid& grid, int row, const HorseComparison& values, bool ratios,
                          ComparisonFormat format) {
  for (int k = 0; k < kComparisons; ++k) {
    grid.SetCell(row, kBetWinLow + k, ComparisonText(values, k, ratios, format));
  }
}

// Place shares normalised over the horses with positive odds of one bound;
// all 0 when no horse has any.
race::PerHorse<double> PlaceShares(const race::PerHorse<double>& odds, int runners) {
  race::PerHorse<double> shares{};
  double sum = 0;
  // Example: odds of 2.0 and 4.0 give weights in the proportion 2:1, so the shares are 66.7 and
  // 33.3 whatever kPlaceWeight is. Horses without odds keep 0.
  for (int i = 0; i < runners; ++i) {
    if (odds[i] > 0) sum += race::kPlaceWeight / odds[i];
  }
  if (!(sum > 0)) return shares;
  for (int i = 0; i < runners; ++i) {
    if (odds[i] > 0) shares[i] = race::kPlaceWeight / odds[i] / sum * 100.0;
  }
  return shares;
}

std::string ValueText(double value, bool present) {
  return present ? KeibaFunc::FixedText(value, 6, 1) : kHalfWidthBlank;
}

// The place-low rank column has always blanked with a half-width space.
std::string LowRankText(int rank) { return rank < 1 ? kHalfWidthBlank : HorseNumberText(rank); }

// Returns the data row whose horse cell equals the number text, or -1 when no row holds it, as
// after ClearRows.
int RowOfHorse(const Grid& grid, int horse) {
  const std::string number = HorseNumberText(horse);
  for (int r = grid.fixedRows; r < grid.rows(); ++r) {
    if (grid.Cell(r, kBetHorse) == number) return r;
  }
  return -1;
}

// Negative counts become 0, which gives a header-only table, and counts above kMaxRunners are
// capped.
int Runners(int runners) { return std::clamp(runners, 0, KeibaFunc::kMaxRunners); }

}  // namespace

// Each column pushes its width here, so columnWidths has one entry per column, and SetFold indexes
// it directly.
BetTypeComparison::BetTypeComparison() {
  table.grid = Grid(1, kBetTypeColumns);
  table.grid.fixedRows = 1;
  table.grid.fixedCols = 1;
  for (int c = 0; c < kBetTypeColumns; ++c) {
    table.grid.SetCell(0, c, kHeads[c].text);
    table.layout.columnWidths.push_back(kHeads[c].width);
  }
  table.style = BetTypeComparisonStyle();
}

void BetTypeComparison::WriteHeaders() {
  const auto& heads = display == kShowRatios ? kRatioHeads : kDifferenceHeads;
  for (int k = 0; k < kComparisons; ++k) table.grid.SetCell(0, kBetWinLow + k, heads[k]);
}

void BetTypeComparison::SetDisplay(int index) {
  // Any index but 1 falls back to differences. Horse h uses kept[h-1] wherever its row stands, and
  // a horse with no row is skipped.
  display = index == kShowRatios ? kShowRatios : kShowDifferences;
  WriteHeaders();
  for (int h = 1; h <= static_cast<int>(kept.size()); ++h) {
    const int row = RowOfHorse(table.grid, h);
    if (row < 0) continue;
    WriteComparisonCells(table.grid, row, kept[h - 1], display == kShowRatios, kSwitchFormat);
  }
}

void BetTypeComparison::SetFold(int index) {
  fold = index == kFoldOne || index == kFoldTwo ? index : kFoldOff;
  // Widths of columns 2-5 are reset to the header widths before the hidden set is chosen. Fold one
  // hides columns 3-5 and keeps the name; fold two hides columns 2-5.
  for (int c = kBetName; c <= kBetJockey; ++c) table.layout.columnWidths[c] = kHeads[c].width;
  switch (fold) {
    case kFoldOne:
      table.layout.hiddenColumns = {kBetSexAge, kBetWeight, kBetJockey};
      break;
    case kFoldTwo:
      table.layout.hiddenColumns = {kBetName, kBetSexAge, kBetWeight, kBetJockey};
      break;
    default:
      table.layout.hiddenColumns.clear();
  }
}

bool BetTypeComparison::ClickHeader(race::SortFlags& flags, int column) {
  return BetTypeComparisonSort().Click(table.grid, flags.betTypeComparison, column);
}

const HeaderSort& BetTypeComparisonSort() {
  static const HeaderSort kSort{{kBetHorse, kBetWinRank, kBetLowRank, kBetHighRank, kBetPseudoRank,
                                 kBetFinish, kBetPopularity}};
  return kSort;
}

void BetTypeComparison::ClearRows(int runners) {
  // kept is emptied together with the rows, so a display switch before the next fill rewrites
  // nothing. With 16 runners the grid ends with 17 rows.
  kept.clear();
  table.grid.ClearRowsFrom(1);
  table.grid.SetRowCount(Runners(runners) + 1);
}

void BetTypeComparison::Clear() { ClearRows(0); }

void BetTypeComparison::WriteRows(const race::RaceSlot& slot, int runners) {
  runners = Runners(runners);
  // Each horse is rewritten at row h, so any earlier sort order is lost and kept lines up with the
  // rows again.
  ClearRows(runners);
  const race::CurrentTimePoint& now = slot.current;
  const race::PerHorse<double> lowShares = PlaceShares(now.placeLowOdds, runners);
  const race::PerHorse<double> highShares = PlaceShares(now.placeHighOdds, runners);
  Grid& grid = table.grid;
  for (int h = 1; h <= runners; ++h) {
    const int i = h - 1;
    EntryTexts entry = ReadEntryTexts(slot.se[i]);
    grid.SetCell(h, kBetBracket, std::to_string(KeibaFunc::BracketOfHorse(runners, h)));
    grid.SetCell(h, kBetHorse, HorseNumberText(h));
    grid.SetCell(h, kBetName, std::move(entry.name));
    grid.SetCell(h, kBetSexAge, std::move(entry.sexAge));
    grid.SetCell(h, kBetWeight, std::move(entry.weight));
    grid.SetCell(h, kBetJockey, std::move(entry.jockey));

    const double win = now.winOdds[i], low = now.placeLowOdds[i], high = now.placeHighOdds[i];
    grid.SetCell(h, kBetWinOdds, ValueText(win, win > 0));
    // The win share is kWinReturn divided by the odds, not normalised like the place shares, and
    // it shows only when the odds are positive.
    grid.SetCell(h, kBetWinShare, ValueText(race::kWinReturn / win, win > 0));
    grid.SetCell(h, kBetWinRank, RankText(now.winRank[i]));
    grid.SetCell(h, kBetLowOdds, ValueText(low, low > 0));
    grid.SetCell(h, kBetLowShare, ValueText(lowShares[i], low > 0 && lowShares[i] > 0));
    grid.SetCell(h, kBetLowRank, LowRankText(now.placeLowRank[i]));
    grid.SetCell(h, kBetHighOdds, ValueText(high, high > 0));
    grid.SetCell(h, kBetHighShare, ValueText(highShares[i], high > 0 && highShares[i] > 0));
    grid.SetCell(h, kBetHighRank, RankText(now.placeHighRank[i]));
    // Pseudo odds and pseudo share show only together, when both are positive.
    const bool pseudo = now.pseudoShare[i] > 0 && now.pseudoOdds[i] > 0;
    grid.SetCell(h, kBetPseudoOdds, ValueText(now.pseudoOdds[i], pseudo));
    grid.SetCell(h, kBetPseudoShare, ValueText(now.pseudoShare[i], pseudo));
    grid.SetCell(h, kBetPseudoRank, RankText(now.pseudoRank[i]));

    HorseComparison values;
    values.differences = {now.rankDiffWinLow[i], now.rankDiffWinPseudo[i],
                          now.rankDiffPseudoLow[i]};
    values.ratios = {now.ratioWinLow[i], now.ratioWinPseudo[i], now.ratioPseudoLow[i]};
    // The values are written with the fill format and kept in horse order for later display
    // switches.
    WriteComparisonCells(grid, h, values, display == kShowRatios, kFillFormat);
    kept.push_back(values);

    grid.SetCell(h, kBetFinish, RankText(slot.finishPos[i]));
    grid.SetCell(h, kBetPopularity, RankText(slot.finalPopularity[i]));
    grid.SetCell(h, kBetFinalOdds,
                 slot.finalWinOdds[i] > 0 ? KeibaFunc::FixedText(slot.finalWinOdds[i], 6, 1)
                                          : std::string(kFullWidthBlank));
  }
}

// Clear also drops kept, and the table stays hidden until the time-point shown step.
void BetTypeComparisonViews::RaceLoadStarted(const race::RaceContext&) {
  comparison_.Clear();
  comparison_.table.shown = false;
}

void BetTypeComparisonViews::BetTypeComparisonHeaders(const race::RaceContext&) {
  comparison_.WriteHeaders();
}

void BetTypeComparisonViews::TimePointTablesCleared(const race::RaceContext& race) {
  // Sizes the rows to the race's runners before TimePointHorseRows fills them.
  comparison_.ClearRows(race.runners());
}

void BetTypeComparisonViews::TimePointHorseRows(const race::RaceContext& race) {
  comparison_.WriteRows(race.slot(), race.runners());
}

void BetTypeComparisonViews::TimePointTablesShown(const race::RaceContext&) {
  comparison_.table.shown = true;
}

}  // namespace analysis
