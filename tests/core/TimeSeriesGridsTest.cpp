// The time-series tables: shapes, texts of every measure on a race with
// cancellations and zero fields, the interval sales read back from the
// cumulative cells, the payout-rate constants, and the paint rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GridTestRecords.h"
#include "analysis/CellText.h"
#include "analysis/CellValue.h"
#include "analysis/GridColours.h"
#include "analysis/TimeSeriesTables.h"
#include "keiba/DecimalText.h"
#include "race/OddsField.h"

namespace {

using namespace analysis;
using gridtest::O1;
using gridtest::O2;
using T = SeriesTable;

// The texts the tables show in place of a number for a horse cancelled before sale and after sale;
// every expectation below compares against these two.
constexpr char kBefore[] = "発売前取消";
constexpr char kAfter[] = "発売後取消";

// 8 runners. Horse 2 cancelled before sale, horse 3 after, horse 4 zero
// fields, horse 5 blank fields. The market grows, then the totals shrink in
// the third snapshot.
O1 Snapshot(std::string_view announced, std::string_view win1, long long winTotal) {
  O1 o1(announced);
  // As the WinOdds row shows, "----" gives the before-sale text and "****" the after-sale one. The
  // last argument of Win and Place is the popularity that the rank tables print, not something
  // worked out from the odds.
  o1.Win(1, win1, "01").Win(2, "----").Win(3, "****").Win(4, "0000", "00");
  o1.Win(6, "0120", "03").Win(7, "0080", "02").Win(8, "0500", "05");
  o1.Place(1, "0012", "0015", "01").Place(2, "----", "----").Place(3, "****", "****");
  o1.Place(4, "0000", "0000").Place(6, "0030", "0040", "03").Place(7, "0020", "0025", "02");
  o1.Place(8, "0100", "0150", "04");
  // Bracket combination 1 (1-1) is at 12.3. Combination 2 is cancelled and combination 3 has zero
  // odds.
  o1.Bracket(1, "00123", "01").Bracket(2, "-----").Bracket(3, "00000");
  // The first total is shown in column 1 of the win tables and the second in column 1 of the place
  // tables.
  o1.Totals(winTotal, 50000, 20000);
  return o1;
}

std::vector<std::string> WinLines() {
  // Horse 1 falls from 3.5 to 3.0 and then holds, while the win total rises to 150000 and then
  // falls to 140000. That fall is what empties the interval cells of row 3.
  return {Snapshot("05291000", "0035", 100000).line, Snapshot("05291030", "0030", 150000).line,
          Snapshot("05291100", "0030", 140000).line};
}

// Quinella 1-6 (combination 5) at 15.5 and 1-7 (combination 6) at 31.0.
std::vector<std::string> QuinellaLines() {
  O2 first("05291000"), second("05291030");
  first.Quinella(5, "000155", "001").Quinella(6, "000310", "002").Quinella(7, "------");
  second.Quinella(5, "000155", "001").Quinella(6, "000310", "002").Quinella(7, "------");
  // The quinella total rises from 200000 to 260000, which gives the 60,000 interval in row 2 of
  // the quinella interval table.
  return {first.Total(200000).line, second.Total(260000).line};
}

// Clears, writes the headers, then fills both feeds in that order. newPayoutRate selects the rate
// compared in the payout-rate test.
TimeSeriesTables Filled(bool newPayoutRate, int runners = 8) {
  TimeSeriesTables tables;
  tables.Clear();
  tables.WriteHeaders(runners, std::make_shared<SeriesPaintInfo>());
  const std::vector<std::string> o2 = QuinellaLines();
  tables.FillWinPlaceBracket(WinLines(), o2.size(), runners, newPayoutRate);
  tables.FillQuinella(o2, runners, newPayoutRate);
  return tables;
}

// Both ends are inclusive, so Cells(grid, 1, 0, 9) returns ten texts.
std::vector<std::string> Cells(const Grid& grid, int row, int from, int to) {
  std::vector<std::string> cells;
  for (int c = from; c <= to; ++c) cells.push_back(grid.Cell(row, c));
  return cells;
}

TEST(TimeSeriesGridsTest, ShapesFollowTheRunnersAndTheSnapshotCounts) {
  const TimeSeriesTables tables = Filled(false);
  for (const SeriesTableInfo& info : AllSeriesTables()) {
    const Grid& grid = tables[info.id].grid;
    // Each table has two leading columns (time and total) and then its data columns: one per horse
    // (8 runners give 10), a lower and an upper bound per horse (18), the 36 pairs of 8 brackets
    // (38), and otherwise 153 pair columns whatever the runner count. The header "17-18" at column
    // 154 shows those are the pairs of 18 horses.
    const int expectedCols = info.columns == SeriesColumns::Horse          ? 10
                             : info.columns == SeriesColumns::HorseLowHigh ? 18
                             : info.columns == SeriesColumns::Bracket      ? 38
                                                                           : 155;
    EXPECT_EQ(grid.cols(), expectedCols) << info.controlName;
    // One header row plus one row per snapshot: two quinella snapshots give 3 rows and three win
    // snapshots give 4.
    EXPECT_EQ(grid.rows(), info.quinellaFed ? 3 : 4) << info.controlName;
    EXPECT_EQ(grid.Cell(0, 1), "票数(百円)") << info.controlName;
  }
  EXPECT_EQ(tables[T::WinOdds].grid.Cell(0, 9), " 8(単)");
  EXPECT_EQ(tables[T::PlaceRank].grid.Cell(0, 2), " 1(複)");
  EXPECT_EQ(Cells(tables[T::PlaceOdds].grid, 0, 16, 17),
            (std::vector<std::string>{" 8(低)", " 8(高)"}));
  EXPECT_EQ(tables[T::BracketShare].grid.Cell(0, 37), " 8- 8(枠)");
  EXPECT_EQ(tables[T::QuinellaRank].grid.Cell(0, 154), "17-18(馬)");
  EXPECT_EQ(tables[T::QuinellaIntervalSales].grid.Cell(0, 2), " 1(馬連)");
}

TEST(TimeSeriesGridsTest, WinTablesShowCancellationsAndLeaveZeroAndBlankEmpty) {
  const TimeSeriesTables tables = Filled(false);
  using V = std::vector<std::string>;
  // The time comes from the last four digits of the announced field, and the total is grouped with
  // commas. Horse 4's zero fields and horse 5's absent ones both leave empty cells rather than a
  // cancellation text.
  EXPECT_EQ(
      Cells(tables[T::WinOdds].grid, 1, 0, 9),
      (V{"10:00", "    100,000", "  3.5", kBefore, kAfter, "", "", " 12.0", "  8.0", " 50.0"}));
  // Horse 8 ranks 5 although only four horses have odds, because the rank is the record's
  // popularity field and is not counted from the odds.
  EXPECT_EQ(Cells(tables[T::WinRank].grid, 1, 2, 9),
            (V{" 1", kBefore, kAfter, "", "", " 3", " 2", " 5"}));
  // 80 / 3.5 = 22.857..., 80 / 12 = 6.666...
  EXPECT_EQ(Cells(tables[T::WinShare].grid, 1, 2, 7),
            (V{" 22.9", kBefore, kAfter, "", "", "  6.7"}));
  // 100000 * 22.857 / 100
  EXPECT_EQ(Cells(tables[T::WinSales].grid, 1, 1, 4),
            (V{"    100,000", "      22857", kBefore, kAfter}));
}

TEST(TimeSeriesGridsTest, IntervalSalesAreReadBackFromTheCumulativeCells) {
  // Each interval cell is the cumulative cell of its row minus the one above, and both are read
  // back from their rounded texts.
  const TimeSeriesTables tables = Filled(false);
  const Grid& cumulative = tables[T::WinSales].grid;
  const Grid& interval = tables[T::WinIntervalSales].grid;
  EXPECT_EQ(cumulative.Cell(2, 2), "      40000");  // 150000 * 80 / 3.0 / 100
  EXPECT_EQ(cumulative.Cell(3, 2), "      37333");
  // The first row has nothing to subtract; a fall leaves the cell empty.
  EXPECT_EQ(Cells(interval, 1, 1, 4), (std::vector<std::string>{"", "", kBefore, kAfter}));
  // 150000 - 100000 of the win totals.
  EXPECT_EQ(interval.Cell(2, 1), "  50,000");
  // 40000 - 22857, using the cumulative cells of rows 2 and 1.
  EXPECT_EQ(interval.Cell(2, 2), "   17143");
  // The total fell from 150000 to 140000, so the interval is left empty rather than shown as
  // negative.
  EXPECT_EQ(interval.Cell(3, 1), "");
  // 37333 is less than 40000, so the cell stays empty for the same reason.
  EXPECT_EQ(interval.Cell(3, 2), "");
  EXPECT_EQ(interval.Cell(2, 7), "    3333");  // 10000 - 6667: the cells, not the exact values
  EXPECT_EQ(interval.Cell(2, 5), "");          // zero odds: no sales at all
}

TEST(TimeSeriesGridsTest, PlaceTablesKeepBothBoundsAndNormaliseShares) {
  const TimeSeriesTables tables = Filled(false);
  using V = std::vector<std::string>;
  // The place total is in column 1. Each horse takes two columns, lower then upper bound, so horse
  // 1 is 1.2 and 1.5 in columns 2 and 3, and a cancellation fills both of its columns.
  EXPECT_EQ(Cells(tables[T::PlaceOdds].grid, 1, 1, 9),
            (V{"     50,000", " 1.2", " 1.5", kBefore, kBefore, kAfter, kAfter, "", ""}));
  // The place rank has one column per horse, so columns 2..5 are horses 1..4.
  EXPECT_EQ(Cells(tables[T::PlaceRank].grid, 1, 2, 5), (V{" 1", kBefore, kAfter, ""}));
  const Grid& share = tables[T::PlaceShare].grid;
  EXPECT_EQ(share.Cell(1, 2), "47.2");  // (1/1.2) / (1/1.2 + 1/3 + 1/2 + 1/10)
  EXPECT_EQ(share.Cell(1, 8), "");      // zero field: no share and nothing in the sum
  for (int column : {2, 3}) {           // lower bounds, then upper bounds
    double sum = 0;
    // value_or(0) counts cancellation and empty cells as nothing in the sum.
    for (int c = column; c < share.cols(); c += 2) sum += CellNumber(share.Cell(1, c)).value_or(0);
    // The 0.2 tolerance covers rounding each share to one decimal.
    EXPECT_NEAR(sum, 100.0, 0.2) << column;
  }
}

TEST(TimeSeriesGridsTest, QuinellaSalesAddBothHorsesOfEachPairAndKeepCancellations) {
  const TimeSeriesTables tables = Filled(true);
  using V = std::vector<std::string>;
  // Combination n sits in column n + 1. Pairs 1-2 to 1-5 (columns 2 to 5) have no data in the
  // lines, and combination 7's dashes give the before-sale text.
  EXPECT_EQ(Cells(tables[T::QuinellaOdds].grid, 1, 0, 8),
            (V{"10:00", "    200,000", "", "", "", "", "  15.5", "  31.0", kBefore}));
  EXPECT_EQ(Cells(tables[T::QuinellaRank].grid, 1, 6, 8), (V{"  1", "  2", kBefore}));
  // Horse 1: 38.75/15.5 + 38.75/31 = 3.75 % of 200000; horse 6: 2.5 %; horse 7: 1.25 %.
  EXPECT_EQ(Cells(tables[T::QuinellaSales].grid, 1, 2, 9),
            (V{"    7500", kBefore, kAfter, "", "", "    5000", "    2500", ""}));
  // The first row has no earlier row to subtract from.
  EXPECT_EQ(Cells(tables[T::QuinellaIntervalSales].grid, 1, 1, 4), (V{"", "", kBefore, kAfter}));
  // 260000 - 200000. For horse 1: 3.75 % of 260000 is 9750, minus 7500 gives 2250.
  EXPECT_EQ(Cells(tables[T::QuinellaIntervalSales].grid, 2, 1, 4),
            (V{"  60,000", "    2250", kBefore, kAfter}));
}

// Expected texts for one day label: the bracket share of combination 1, the quinella share of
// combination 5 and horse 6's quinella sales.
struct RateCase {
  const char* day;
  const char* bracketShare;   // 12.3 odds
  const char* quinellaShare;  // 15.5 odds
  const char* horse6Sales;    // R/2 / 15.5 of 200000
};

TEST(TimeSeriesGridsTest, PayoutRateChangesOnTheSeventhOfJune2014) {
  // The expected texts fit a rate of 0.75 for the first label and 0.775 for the second. 0.75 /
  // 12.3 = 6.1 % against 0.775 / 12.3 = 6.3 %; 0.75 / 15.5 = 4.8 % against 5.0 %; 200000 × 0.75 /
  // 2 / 15.5 = 4839 against 5000.
  for (const RateCase& c : {RateCase{"20140606", "  6.1", "   4.8", "    4839"},
                            RateCase{"20140607", "  6.3", "   5.0", "    5000"}}) {
    // IsNewPayoutRateDay turns the day text into the flag that Filled passes to both fills.
    const TimeSeriesTables tables = Filled(race::IsNewPayoutRateDay(c.day));
    EXPECT_EQ(tables[T::BracketShare].grid.Cell(1, 2), c.bracketShare) << c.day;
    EXPECT_EQ(tables[T::QuinellaShare].grid.Cell(1, 6), c.quinellaShare) << c.day;
    EXPECT_EQ(tables[T::QuinellaSales].grid.Cell(1, 7), c.horse6Sales) << c.day;
  }
}

TEST(TimeSeriesGridsTest, EmptyListsLeaveHeaderRowsOnlyWithoutThePreviousRace) {
  // The tables are filled first for 12 runners, so they start with 14 columns and data rows. Clear
  // and WriteHeaders for 8 runners must drop both.
  TimeSeriesTables tables = Filled(false, 12);
  tables.Clear();
  tables.WriteHeaders(8, std::make_shared<SeriesPaintInfo>());
  // Empty line lists with a quinella count of zero must add no data rows.
  tables.FillWinPlaceBracket({}, 0, 8, false);
  tables.FillQuinella({}, 8, false);
  for (const SeriesTableInfo& info : AllSeriesTables()) {
    EXPECT_EQ(tables[info.id].grid.rows(), 1) << info.controlName;
  }
  EXPECT_EQ(tables[T::WinOdds].grid.cols(), 10);
  EXPECT_EQ(tables[T::WinOdds].grid.Cell(0, 10), "");  // horse 9 of the race before is gone
}

TEST(TimeSeriesGridsTest, HeaderRowsShowResultsAndWinningCombinations) {
  auto paint = std::make_shared<SeriesPaintInfo>();
  // finishPos is indexed by horse number minus one, and 0 means no placing. Both horses placed 1
  // are painted first.
  paint->finishPos = {1, 0, 0, 0, 0, 2, 3, 1};  // dead heat of horses 1 and 8
  // Both lists hold combination numbers: bracket 1 is column 2 of the bracket tables and quinella
  // 5 is column 6.
  paint->winningBrackets = {1};
  paint->winningQuinellas = {5};
  TimeSeriesTables tables;
  // Only the headers are written; the result colours need no data.
  tables.WriteHeaders(8, paint);
  auto header = [&tables](T id, int col) { return tables[id].StyleAt(0, col).background; };
  // A finish of 1 gives red, 2 gives blue and 3 gives lime. Unplaced horses and the total's header
  // get silver.
  EXPECT_EQ(header(T::WinOdds, 2), colours::kRed);
  EXPECT_EQ(header(T::WinOdds, 9), colours::kRed);
  EXPECT_EQ(header(T::WinOdds, 7), colours::kBlue);
  EXPECT_EQ(header(T::WinShare, 8), colours::kLime);
  EXPECT_EQ(header(T::WinOdds, 3), colours::kSilver);
  EXPECT_EQ(header(T::WinOdds, 1), colours::kSilver);
  // The place tables paint both bound columns of a horse; column 3 is horse 1's upper bound.
  EXPECT_EQ(header(T::PlaceOdds, 2), colours::kRed);  // both bounds of horse 1
  EXPECT_EQ(header(T::PlaceShare, 3), colours::kRed);
  EXPECT_EQ(header(T::PlaceOdds, 4), colours::kSilver);
  // Column 7 is horse 6, which finished second.
  EXPECT_EQ(header(T::QuinellaSales, 7), colours::kBlue);
  EXPECT_EQ(header(T::BracketRank, 2), colours::kRed);
  EXPECT_EQ(header(T::BracketRank, 3), colours::kSilver);
  EXPECT_EQ(header(T::QuinellaOdds, 6), colours::kRed);
  EXPECT_EQ(header(T::QuinellaOdds, 2), colours::kSilver);
}

// The text put into one data cell, with the text colour and background that the table's rule must
// give it.
struct PaintCase {
  T table;
  int col;
  const char* text;
  Colour text_colour;
  Colour background;
};

TEST(TimeSeriesGridsTest, DataCellsArePaintedByValue) {
  // tip is the background of an ordinary data cell. none, a default Colour, means no text colour.
  const Colour tip = Colour::Tooltip(), silver = colours::kSilver, none{};
  const Colour red = colours::kRed, blue = colours::kBlue, black = colours::kBlack;
  // Odds up to 5.0 are red, up to 10.0 blue and above that black. Place odds are red at 1.9, blue
  // at 2.0 and black at 3.0. Ranks 1 to 4 are red, blue, green and black. Sales get no text
  // colour. Cancellation and empty cells get silver with no text colour. In these cases the place
  // tables' column 2 has the (160, 228, 168) background and column 3 the ordinary one.
  const std::vector<PaintCase> cases = {
      {T::WinOdds, 2, "  5.0", red, tip},
      {T::WinOdds, 2, "  5.1", blue, tip},
      {T::WinOdds, 2, " 10.0", blue, tip},
      {T::WinOdds, 2, " 10.1", black, tip},
      {T::WinOdds, 2, kBefore, none, silver},
      {T::WinOdds, 2, "", none, silver},
      {T::QuinellaOdds, 5, "   4.9", red, tip},
      {T::PlaceOdds, 2, " 1.9", red, Colour::Of(160, 228, 168)},
      {T::PlaceOdds, 3, " 2.0", blue, tip},
      {T::PlaceOdds, 3, " 3.0", black, tip},
      {T::PlaceOdds, 2, kAfter, none, silver},
      {T::WinRank, 2, " 1", red, tip},
      {T::WinRank, 2, " 2", blue, tip},
      {T::PlaceRank, 2, " 3", colours::kGreen, tip},
      {T::QuinellaRank, 2, "  4", black, tip},
      {T::WinShare, 2, " 30.0", red, tip},
      {T::WinShare, 2, " 29.9", blue, tip},
      {T::WinShare, 2, "  9.9", black, tip},
      {T::PlaceShare, 3, "20.0", red, tip},
      {T::PlaceShare, 2, "10.0", blue, Colour::Of(160, 228, 168)},
      {T::BracketShare, 2, " 10.0", red, tip},
      {T::QuinellaShare, 2, "   5.0", blue, tip},
      {T::QuinellaShare, 2, "   4.9", black, tip},
      {T::WinSales, 2, "      22857", none, tip},
      {T::QuinellaIntervalSales, 2, "       5", none, tip},
  };
  for (const PaintCase& c : cases) {
    // A fresh 2 × 160 grid for each case is wide enough for any column and holds only the tested
    // cell, so no case sees an earlier one.
    Grid grid(2, 160);
    grid.SetCell(1, c.col, c.text);
    // The rule is built without paint info and called with the grid and a cell position.
    const CellStyle style = TimeSeriesStyle(c.table, nullptr)(grid, 1, c.col);
    EXPECT_EQ(style.text, c.text_colour) << InfoOf(c.table).controlName << " '" << c.text << "'";
    EXPECT_EQ(style.background, c.background) << InfoOf(c.table).controlName << " " << c.text;
    EXPECT_EQ(style.align, Align::Right);
  }
  // In a data row, column 0 is the time and column 1 the total.
  Grid grid(2, 4);
  grid.SetCell(1, 1, "    100,000");
  const StyleRule rule = TimeSeriesStyle(T::WinOdds, nullptr);
  EXPECT_EQ(rule(grid, 1, 1).background, Colour::Of(255, 208, 255));
  EXPECT_EQ(rule(grid, 1, 1).text, none);  // totals are never coloured
  EXPECT_EQ(rule(grid, 1, 0).background, silver);
  EXPECT_EQ(rule(grid, 1, 0).align, Align::Centre);
  // Header cells are centred.
  EXPECT_EQ(rule(grid, 0, 2).align, Align::Centre);
}

// Short, empty and garbage lines fill what they can and leave the rest empty.
TEST(TimeSeriesGridsTest, DamagedLinesGiveEmptyCellsNotFaults) {
  std::string garbage = WinLines()[0];
  garbage.replace(45, 4, "0x3A");  // horse 1's win odds: not a number
  // The lines are an empty line, a line holding only the record tag, the first 260 characters of a
  // good line, and a line with damaged horse-1 odds. Each still takes a row, so WinOdds has five
  // rows with the header.
  const std::vector<std::string> o1 = {"", "O1", WinLines()[0].substr(0, 260), garbage};
  // Cut in the middle of combination 5's odds "000155".
  const std::vector<std::string> o2 = {"", QuinellaLines()[0].substr(0, 100)};
  TimeSeriesTables tables;
  // Eighteen runners and no paint info.
  tables.WriteHeaders(18, nullptr);
  tables.FillWinPlaceBracket(o1, o2.size(), 18, true);
  tables.FillQuinella(o2, 18, true);
  EXPECT_EQ(tables[T::WinOdds].grid.rows(), 5);
  EXPECT_EQ(tables[T::WinOdds].grid.Cell(1, 2), "");
  EXPECT_EQ(tables[T::WinOdds].grid.Cell(3, 2), "  3.5");  // within the short line
  // Horse 1's place fields lie past character 260.
  EXPECT_EQ(tables[T::PlaceOdds].grid.Cell(3, 2), "");     // beyond it
  EXPECT_EQ(tables[T::WinOdds].grid.Cell(4, 2), "");
  // Odds that do not parse give no sales either.
  EXPECT_EQ(tables[T::WinSales].grid.Cell(4, 2), "");
  EXPECT_EQ(tables[T::QuinellaOdds].grid.Cell(2, 6), "");
  // Header plus the two quinella lines, the empty one included.
  EXPECT_EQ(tables[T::QuinellaSales].grid.rows(), 3);
}

// The fast texts of exact odds and whole numbers agree with the general
// formatters they stand in for.
TEST(TimeSeriesGridsTest, OddsAndCountTextsMatchTheGeneralFormatters) {
  // Every tenth from 0 to 20.0, then steps of 3.7 up to 12000.0, at each width. ASSERT stops at
  // the first mismatch instead of reporting thousands.
  for (int tenths = 0; tenths <= 120000; tenths += tenths < 200 ? 1 : 37) {
    for (int width : {4, 5, 6}) {
      ASSERT_EQ(TenthsText(tenths, width), KeibaFunc::FixedText(tenths / 10.0, width, 1))
          << tenths << " " << width;
    }
  }
  // A negative value keeps its sign in front of the digits.
  EXPECT_EQ(TenthsText(-35, 5), " -3.5");
  for (long long value : {0LL, 7LL, -7LL, 123LL, 99999999LL, -123456789012LL}) {
    char expected[32];
    // "%8lld" pads to eight characters but never cuts a wider value such as -123456789012, so
    // IntText must not cut one either.
    std::snprintf(expected, sizeof expected, "%8lld", value);
    EXPECT_EQ(IntText(value, 8), expected) << value;
  }
}

}  // namespace
