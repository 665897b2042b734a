// The bet-type comparison table: the fill of every market with its blanks,
// the difference/ratio switch (also after sorting), folding, painting, and
// the table's life through the real race loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridTestRecords.h"
#include "RaceTestRecords.h"
#include "analysis/BetTypeComparison.h"
#include "analysis/GridColours.h"
#include "keiba/Combinations.h"
#include "keiba/Cp932.h"
#include "race/CurrentMeasures.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/RaceSlot.h"

namespace {

using namespace analysis;
using V = std::vector<std::string>;

constexpr char kFull[] = "　";
constexpr int kRunners = 6;

// Win, lowest and highest place odds of horses 1..6 (horse 6 has no place
// odds), and five quinella pairs. Win ranks 3 2 5 1 6 4, place-low ranks
// 3 5 2 1 4 -, pseudo ranks 3 2 5 1 6 4.
struct Market {
  const char* win;
  const char* low;
  const char* high;
};
constexpr Market kMarket[kRunners] = {{"0040", "0016", "0020"}, {"0025", "0030", "0045"},
                                      {"0100", "0012", "0015"}, {"0018", "0011", "0013"},
                                      {"0200", "0025", "0035"}, {"0060", "    ", "    "}};
struct Pair {
  int a, b;
  const char* odds;
};
constexpr Pair kPairs[] = {
    {2, 4, "000030"}, {1, 4, "000060"}, {1, 2, "000100"}, {4, 6, "000150"}, {3, 5, "000500"}};

void WriteMarket(std::string& o1, std::string& o2) {
  for (int h = 1; h <= kRunners; ++h) {
    const Market& m = kMarket[h - 1];
    racetest::SetWin(o1, h, m.win);
    racetest::SetPlace(o1, h, m.low, m.high);
  }
  for (const Pair& p : kPairs) {
    racetest::SetQuinella(o2, KeibaFunc::QuinellaPairNumber(p.a, p.b), p.odds);
  }
}

race::RaceSlot MarketSlot() {
  race::RaceSlot slot;
  for (int h = 1; h <= kRunners; ++h) {
    slot.se[h - 1] = gridtest::Se(h, cp932::FromUtf8("ウマ" + std::to_string(h)), "1", "04", "570",
                                  cp932::FromUtf8("騎手"), "");
  }
  gridtest::O1 o1("05291530");
  gridtest::O2 o2("05291530");
  WriteMarket(o1.line, o2.line);
  gridtest::SelectSnapshots(slot.current, o1.line, o2.line, kRunners);
  slot.finishPos = {3, 1, 0, 2};
  slot.finalPopularity = {2, 3, 0, 1};
  slot.finalWinOdds = {4.1, 2.4, 0, 1.9};
  return slot;
}

BetTypeComparison Filled(int display) {
  BetTypeComparison comparison;
  comparison.SetDisplay(display);
  comparison.WriteHeaders();
  comparison.ClearRows(kRunners);
  comparison.WriteRows(MarketSlot(), kRunners);
  return comparison;
}

V Cells(const Grid& grid, int row, int from, int to) {
  V cells;
  for (int c = from; c <= to; ++c) cells.push_back(grid.Cell(row, c));
  return cells;
}

int RowOf(const Grid& grid, int horse) {
  for (int r = 1; r < grid.rows(); ++r) {
    if (grid.Cell(r, kBetHorse) == (horse < 10 ? " " : "") + std::to_string(horse)) return r;
  }
  return -1;
}

TEST(BetTypeComparisonTest, FillShowsEachMarketWithTheBlanksOfEachColumn) {
  const BetTypeComparison comparison = Filled(kShowDifferences);
  const Grid& grid = comparison.table.grid;
  ASSERT_EQ(grid.rows(), kRunners + 1);
  ASSERT_EQ(grid.cols(), 24);
  EXPECT_EQ(Cells(grid, 0, 18, 20), (V{"単複差", "単連差", "連複差"}));
  EXPECT_EQ(Cells(grid, 2, 0, 5),
            (V{"2", " 2", "ウマ2" + std::string(31, ' '), "牡 4", "57.0", "騎手    "}));
  // 2nd in the win market, 5th in the lowest place market: 単複差 -3.
  EXPECT_EQ(Cells(grid, 2, 6, 23),
            (V{"   2.5", "  32.0", " 2", "   3.0", "  10.8", " 5", "   4.5", "   9.1", " 5",
               "   4.9", "  16.3", " 2", "-3", " 0", "-3", " 1", " 3", "   2.4"}));
  // Win odds but no place odds: half-width blanks in the odds and share
  // columns and in the place-low rank, full-width ones in the other ranks
  // and in the comparisons that need a place rank; 単連差 still has a value.
  EXPECT_EQ(Cells(grid, 6, 6, 23),
            (V{"   6.0", "  13.3", " 4", " ", " ", " ", " ", " ", kFull, "  32.0", "   2.5", " 4",
               kFull, " 0", kFull, kFull, kFull, kFull}));
  // Equal pseudo odds: the lower win odds rank first.
  EXPECT_EQ(grid.Cell(3, kBetPseudoRank), " 5");
  EXPECT_EQ(grid.Cell(5, kBetPseudoRank), " 6");
}

TEST(BetTypeComparisonTest, RatiosFillWithTwoDecimalsAndTheSwitchRewritesEachHorsesOwnRow) {
  BetTypeComparison comparison = Filled(kShowRatios);
  Grid& grid = comparison.table.grid;
  EXPECT_EQ(Cells(grid, 0, 18, 20), (V{"単複比", "単連比", "連複比"}));
  // W 4.0, L 1.6: (80 / 4.0) / ((80 / 1.6) / 3) = 1.20.
  EXPECT_EQ(Cells(grid, 1, 18, 20), (V{"  1.20", "  2.00", "  0.60"}));
  EXPECT_EQ(Cells(grid, 6, 18, 20), (V{kFull, "  5.33", kFull}));

  // Sort by the final popularity, then switch: every horse keeps its values.
  race::SortFlags flags;
  flags.SetAll(1);
  ASSERT_TRUE(comparison.ClickHeader(flags, kBetPopularity));
  EXPECT_EQ(Cells(grid, 1, 1, 1), (V{" 4"}));
  EXPECT_EQ(flags.betTypeComparison[kBetPopularity], 0);
  comparison.SetDisplay(kShowDifferences);
  EXPECT_EQ(Cells(grid, 0, 18, 20), (V{"単複差", "単連差", "連複差"}));
  const V differences[kRunners] = {{" 0", " 0", " 0"}, {"-3", " 0", "-3"}, {" 3", " 0", " 3"},
                                   {" 0", " 0", " 0"}, {" 2", " 0", " 2"}, {" ", " 0", " "}};
  for (int h = 1; h <= kRunners; ++h) {
    EXPECT_EQ(Cells(grid, RowOf(grid, h), 18, 20), differences[h - 1]) << h;
  }
  // Back to ratios by the switch: one decimal and half-width blanks.
  comparison.SetDisplay(kShowRatios);
  EXPECT_EQ(Cells(grid, RowOf(grid, 1), 18, 20), (V{"   1.2", "   2.0", "   0.6"}));
  EXPECT_EQ(Cells(grid, RowOf(grid, 2), 18, 20), (V{"   3.6", "   2.0", "   1.8"}));
  EXPECT_EQ(Cells(grid, RowOf(grid, 6), 18, 20), (V{" ", "   5.3", " "}));
  EXPECT_EQ(RowOf(grid, 4), 1);  // the switch moves no row

  comparison.SetDisplay(9);  // not an item: the differences
  EXPECT_EQ(comparison.display, kShowDifferences);
  EXPECT_EQ(grid.Cell(0, kBetWinLow), "単複差");
}

TEST(BetTypeComparisonTest, SortsOnlyItsSortableColumns) {
  BetTypeComparison comparison = Filled(kShowDifferences);
  race::SortFlags flags;
  flags.SetAll(1);
  ASSERT_TRUE(comparison.ClickHeader(flags, kBetLowRank));
  V horses;
  for (int r = 1; r <= kRunners; ++r) horses.push_back(comparison.table.grid.Cell(r, kBetHorse));
  // The half-width blank of a horse without a place-low rank sorts first.
  EXPECT_EQ(horses, (V{" 6", " 4", " 3", " 1", " 5", " 2"}));
  for (int column : {kBetWinOdds, kBetWinLow, kBetFinalOdds, kBetName}) {
    EXPECT_FALSE(comparison.ClickHeader(flags, column)) << column;
  }
  for (int column : {1, 8, 11, 14, 17, 21, 22}) {
    EXPECT_TRUE(BetTypeComparisonSort().IsSortable(column)) << column;
  }
}

TEST(BetTypeComparisonTest, FoldingHidesTheEntryColumns) {
  BetTypeComparison comparison;
  struct Case {
    int index;
    int fold;
    std::vector<int> hidden;
  };
  for (const Case& c : std::vector<Case>{{2, kFoldTwo, {2, 3, 4, 5}},
                                         {1, kFoldOne, {3, 4, 5}},
                                         {0, kFoldOff, {}},
                                         {2, kFoldTwo, {2, 3, 4, 5}},
                                         {-1, kFoldOff, {}}}) {
    comparison.SetFold(c.index);
    EXPECT_EQ(comparison.fold, c.fold) << c.index;
    EXPECT_EQ(comparison.table.layout.hiddenColumns, c.hidden) << c.index;
    for (int col : {kBetBracket, kBetHorse, kBetWinOdds}) {
      EXPECT_FALSE(comparison.table.layout.IsHidden(col)) << c.index << " " << col;
    }
  }
  // A column shown again has its own width.
  EXPECT_EQ(comparison.table.layout.ColumnWidth(kBetName), 130);
  EXPECT_EQ(comparison.table.layout.ColumnWidth(kBetJockey), 60);
}

TEST(BetTypeComparisonTest, PaintsRanksComparisonsAndResults) {
  const StyleRule rule = BetTypeComparisonStyle();
  Grid grid(2, kBetTypeColumns);
  const Colour green = Colour::Of(139, 252, 139), violet = Colour::Of(250, 208, 253);
  const Colour yellow = Colour::Of(255, 255, 128);
  struct Case {
    int col;
    const char* text;
    Colour background, text_colour;
    bool bold;
  };
  for (const Case& c : std::vector<Case>{
           {kBetWinRank, " 1", green, colours::kRed, true},
           {kBetLowRank, " 3", green, colours::kBlue, true},
           {kBetLowRank, " ", green, colours::kBlack, true},
           {kBetPseudoRank, kFull, green, colours::kBlack, true},
           {kBetWinLow, "-3", violet, colours::kPurple, true},
           {kBetWinLow, " 2", violet, colours::kBlue, true},
           {kBetWinPseudo, "-2", violet, colours::kBlue, true},
           {kBetWinPseudo, " 4", violet, colours::kRed, true},
           {kBetPseudoLow, "-17", violet, colours::kRed, true},
           {kBetPseudoLow, " 1", violet, colours::kBlack, true},
           {kBetPseudoLow, kFull, violet, colours::kBlack, true},
           // Ratios are not whole numbers: black whatever their size.
           {kBetWinLow, "  2.00", violet, colours::kBlack, true},
           {kBetWinLow, "   3.0", violet, colours::kBlack, true},
           {kBetFinish, " 1", yellow, colours::kRed, true},
           {kBetPopularity, " 2", yellow, colours::kBlue, true},
           {kBetFinalOdds, "   2.4", yellow, Colour{}, false},
           {kBetWinOdds, "   2.5", colours::kWhite, Colour{}, false},
           {kBetBracket, "3", Colour::Of(255, 0, 0), colours::kWhite, false},
       }) {
    grid.SetCell(1, c.col, c.text);
    const CellStyle style = rule(grid, 1, c.col);
    EXPECT_EQ(style.background, c.background) << c.col << " '" << c.text << "'";
    EXPECT_EQ(style.text, c.text_colour) << c.col << " '" << c.text << "'";
    EXPECT_EQ(style.bold, c.bold) << c.col << " '" << c.text << "'";
    EXPECT_EQ(style.align, Align::Centre) << c.col;
  }
  EXPECT_EQ(rule(grid, 1, kBetName).align, Align::Left);
  EXPECT_EQ(rule(grid, 1, kBetHorse).background, Colour::Tooltip());
  EXPECT_EQ(rule(grid, 0, kBetWinLow).background, colours::kSilver);
}

class BetTypeComparisonLoadTest : public ::testing::Test {
 protected:
  racetest::DayFolder day;
  racetest::RaceKey key;
  BetTypeComparison comparison;
  BetTypeComparisonViews views{comparison};
  race::DayCatalogue catalogue;
  race::RaceModel model;

  race::LoadContext Context() {
    return race::LoadContext{day.folder(), day.settings(), day.feedback(), day.clock(), views};
  }
  void Load() {
    catalogue.LoadDay(acquire::DayLabel("20110529"), Context());
    race::LoadRace(catalogue, model, 0, Context());
  }
};

TEST_F(BetTypeComparisonLoadTest, FilledAndShownByTheTimePointThenEmptiedByTheNextLoad) {
  day.WriteRaces("20110529", {racetest::RaLine(key, "06")});
  day.WriteRunners(key, kRunners);
  std::string o1 = racetest::O1Line(key, "05291530");
  std::string o2 = racetest::O2Line(key, "05291530");
  WriteMarket(o1, o2);
  day.WriteOdds(key, ".jvO1", std::vector<std::string>{o1});
  day.WriteOdds(key, ".jvO2", std::vector<std::string>{o2});
  comparison.SetDisplay(kShowRatios);
  Load();

  const Grid& grid = comparison.table.grid;
  EXPECT_TRUE(comparison.table.shown);
  ASSERT_EQ(grid.rows(), kRunners + 1);
  EXPECT_EQ(grid.Cell(0, kBetWinLow), "単複比");
  EXPECT_EQ(Cells(grid, 1, 6, 20),
            (V{"   4.0", "  20.0", " 3", "   1.6", "  20.2", " 3", "   2.0", "  20.5", " 3",
               "   8.0", "  10.0", " 3", "  1.20", "  2.00", "  0.60"}));
  // The loader leaves the flags at 1: the first click sorts ascending.
  ASSERT_TRUE(comparison.ClickHeader(model.sortFlags, kBetWinRank));
  EXPECT_EQ(Cells(grid, 1, 1, 1), (V{" 4"}));

  // The same race without odds: no time point, so the table stays empty
  // and hidden instead of showing the values of the load before.
  std::filesystem::remove(model.O1File());
  std::filesystem::remove(model.O2File());
  Load();
  EXPECT_FALSE(comparison.table.shown);
  EXPECT_EQ(grid.rows(), 1);
  EXPECT_TRUE(comparison.kept.empty());
  comparison.SetDisplay(kShowDifferences);  // nothing to rewrite
  EXPECT_EQ(grid.rows(), 1);
}

}  // namespace
