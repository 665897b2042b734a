// The three-series tables: rows from the three chosen snapshots, rank ties,
// best/worst/spread, missing series, paint rules and header sorting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridTestRecords.h"
#include "analysis/GridColours.h"
#include "analysis/RaceGrids.h"
#include "analysis/ThreeSeriesTables.h"
#include "keiba/Cp932.h"
#include "race/RaceModel.h"
#include "race/RaceSlot.h"
#include "race/ThreeSeriesMeasures.h"

namespace {

using namespace analysis;
using gridtest::O1;

// One full-width space, the text of a blank rank or measure cell.
constexpr char kBlank[] = "　";
constexpr int kRunners = 8;

// Win fields of horses 1..8 in one snapshot; horse 4 is cancelled throughout.
// Horses 2 and 3 tie at 5.0 in the first snapshot, horse 3 with the lower
// place odds. Horse 1 ranks 3, 7 and 5 over the three snapshots.
std::string Snapshot(std::string_view announced, const std::vector<std::string>& win) {
  O1 o1(announced);
  // Place low odds per horse: horse 3 at 1.1 comes before horse 2 at 1.2, and horse 4 has dashes
  // in both place fields.
  const std::vector<std::string> low = {"0015", "0012", "0011", "----",
                                        "0011", "0013", "0030", "0040"};
  for (int h = 1; h <= kRunners; ++h) {
    o1.Win(h, win[h - 1]);
    o1.Place(h, low[h - 1], low[h - 1] == "----" ? "----" : "0050");
  }
  return o1.line;
}

std::vector<std::string> SeriesLines() {
  // Win odds are in tenths, so 0040 is 4.0. Horse 1 goes 4.0, 15.0 and 6.0, ranking 3, 7 and 5;
  // horse 5 stays at 2.0 and ranks 1 each time.
  return {Snapshot("05290930", {"0040", "0050", "0050", "----", "0020", "0030", "0100", "0200"}),
          Snapshot("05291230", {"0150", "0050", "0060", "----", "0020", "0030", "0100", "0120"}),
          Snapshot("05291530", {"0060", "0050", "0055", "----", "0020", "0030", "0100", "0120"})};
}

race::RaceSlot EightRunnerSlot() {
  race::RaceSlot slot;
  for (int h = 1; h <= kRunners; ++h) {
    slot.se[h - 1] = gridtest::Se(h, cp932::FromUtf8("ウマ" + std::to_string(h)), "2", "03", "550",
                                  cp932::FromUtf8("騎手"), "");
  }
  // Index 0 is horse 1: horses 1, 5 and 6 finish first, second and third, and the zeros mark
  // horses with no finish.
  slot.finishPos = {1, 0, 0, 0, 2, 3};
  slot.finalPopularity = {3, 0, 0, 0, 1, 2};
  slot.finalWinOdds = {6.0, 0, 0, 0, 2.1, 3.2};
  return slot;
}

Grid Written(ThreeSeriesKind kind, const std::vector<std::string>& winLines,
             const std::vector<std::string>& quinellaLines = {}) {
  const race::ThreeSeriesMeasures measures =
      race::ComputeThreeSeries(winLines, quinellaLines, kRunners, false);
  Table table = NewThreeSeriesTable();
  WriteThreeSeriesRows(table.grid, kind, measures, EightRunnerSlot(), kRunners);
  return table.grid;
}

std::vector<std::string> Cells(const Grid& grid, int row, int from, int to) {
  std::vector<std::string> cells;
  for (int c = from; c <= to; ++c) cells.push_back(grid.Cell(row, c));
  return cells;
}

TEST(ThreeSeriesGridsTest, WinRowsCompareTheThreeSnapshots) {
  const Grid grid = Written(ThreeSeriesKind::Win, SeriesLines());
  ASSERT_EQ(grid.rows(), kRunners + 1);
  ASSERT_EQ(grid.cols(), 21);
  using V = std::vector<std::string>;
  const std::string name1 = "ウマ1" + std::string(31, ' ');
  // Row 1 traced: each series gives the odds, a share of 80 divided by the odds (80 / 4.0 = 20.0,
  // 80 / 15.0 = 5.3) and a rank. Then come worst 7, best 3 and spread 7 − 3 = 4, followed by the
  // finish, popularity and final odds from the slot.
  EXPECT_EQ(Cells(grid, 1, 0, 20),
            (V{"1",     " 1", name1,   "牝 3",  "55.0", "騎手    ", "  4.0",
               " 20.0", " 3", " 15.0", "  5.3", " 7",   "  6.0",    " 13.3",
               " 5",    " 7", " 3",    " 4",    " 1",   " 3",       "   6.0"}));
  // Equal win odds: the lower place odds rank first.
  EXPECT_EQ(grid.Cell(3, 8), " 4");
  // Both horses are at 5.0 in the first snapshot; horse 3's place odds of 1.1 put it 4th and horse
  // 2 5th.
  EXPECT_EQ(grid.Cell(2, 8), " 5");
  // Never ranked: empty odds and shares, blank ranks, blank best/worst/spread.
  EXPECT_EQ(Cells(grid, 4, 6, 20), (V{"", "", kBlank, "", "", kBlank, "", "", kBlank, kBlank,
                                      kBlank, kBlank, kBlank, kBlank, " "}));
  // The same rank every time is a spread of 0.
  EXPECT_EQ(Cells(grid, 5, 14, 17), (V{" 1", " 1", " 1", " 0"}));
}

TEST(ThreeSeriesGridsTest, MissingSeriesAndMissingQuinellaLinesLeaveTheirColumnsBlank) {
  const std::vector<std::string> lines = SeriesLines();
  const Grid two = Written(ThreeSeriesKind::Win, {lines[0], lines[1]});
  using V = std::vector<std::string>;
  // With two snapshots the third series columns are empty or blank, and worst, best and spread
  // come from ranks 7 and 3 alone.
  EXPECT_EQ(Cells(two, 1, 12, 17), (V{"", "", kBlank, " 7", " 3", " 4"}));

  // Pseudo rows with no quinella lines get no series values, yet the card columns and the finish
  // are still written.
  const Grid pseudo = Written(ThreeSeriesKind::Pseudo, lines);
  for (int h = 1; h <= kRunners; ++h) {
    EXPECT_EQ(Cells(pseudo, h, 6, 8), (V{"", "", kBlank})) << h;
    EXPECT_EQ(pseudo.Cell(h, kSeriesSpread), kBlank) << h;
    EXPECT_EQ(pseudo.Cell(h, kSeriesHorse), Cells(two, h, 1, 1)[0]);  // card columns still there
  }
  EXPECT_EQ(pseudo.Cell(1, kSeriesFinish), " 1");
}

TEST(ThreeSeriesGridsTest, PaintsRanksSpreadsAndBrackets) {
  // Row 0 is the header. Each case overwrites the same cell of row 1, so the rule decides from the
  // cell's text.
  Grid grid(2, kThreeSeriesColumns);
  const StyleRule rule = ThreeSeriesStyle();
  struct Case {
    int col;
    const char* text;
    Colour background, text_colour;
  };
  const Colour green = Colour::Of(139, 252, 139), violet = Colour::Of(250, 208, 253);
  const Colour pink = Colour::Of(255, 185, 255), yellow = Colour::Of(255, 255, 128);
  // Ranks are red for 1, blue for 3 and black when blank, on green. Spreads are black for 1, blue
  // for 2, purple for 3 and red from 4 up, on pink.
  for (const Case& c : std::vector<Case>{
           {kSeriesFirstOdds + 2, " 1", green, colours::kRed},
           {kSeriesFirstOdds + 5, " 3", green, colours::kBlue},
           {kSeriesFirstOdds + 8, kBlank, green, colours::kBlack},
           {kSeriesWorst, " 7", violet, colours::kBlack},
           {kSeriesBest, " 2", violet, colours::kBlue},
           {kSeriesSpread, " 2", pink, colours::kBlue},
           {kSeriesSpread, " 3", pink, colours::kPurple},
           {kSeriesSpread, " 4", pink, colours::kRed},
           {kSeriesSpread, "17", pink, colours::kRed},
           {kSeriesSpread, " 1", pink, colours::kBlack},
           {kSeriesFinish, " 1", yellow, colours::kRed},
           {kSeriesPopularity, " 4", yellow, colours::kBlack},
           {kSeriesBracket, "4", Colour::Of(0, 0, 255), colours::kWhite},
           {kSeriesBracket, "5", Colour::Of(255, 255, 0), colours::kBlack},
       }) {
    grid.SetCell(1, c.col, c.text);
    const CellStyle style = rule(grid, 1, c.col);
    EXPECT_EQ(style.background, c.background) << c.col << " '" << c.text << "'";
    EXPECT_EQ(style.text, c.text_colour) << c.col << " '" << c.text << "'";
    EXPECT_EQ(style.align, Align::Centre);
  }
  EXPECT_EQ(rule(grid, 1, kSeriesName).align, Align::Left);
  // Horse numbers take the tooltip background, and the header row takes silver.
  EXPECT_EQ(rule(grid, 1, kSeriesHorse).background, Colour::Tooltip());
  EXPECT_EQ(rule(grid, 0, kSeriesName).background, colours::kSilver);
}

std::vector<std::string> HorseColumn(const Grid& grid) {
  std::vector<std::string> horses;
  for (int r = 1; r < grid.rows(); ++r) horses.push_back(grid.Cell(r, kSeriesHorse));
  return horses;
}

TEST(ThreeSeriesGridsTest, HeaderClicksSortWithTheTableOwnFlags) {
  RaceGrids grids;
  const race::ThreeSeriesMeasures measures =
      race::ComputeThreeSeries(SeriesLines(), {}, kRunners, false);
  // Every kind is written from the same measures, so each table has rows to sort.
  for (int k = 0; k < kThreeSeriesKinds; ++k) {
    WriteThreeSeriesRows(grids.threeSeries[k].grid, static_cast<ThreeSeriesKind>(k), measures,
                         EightRunnerSlot(), kRunners);
  }
  race::SortFlags flags;
  flags.SetAll(1);  // as a race load leaves them
  using V = std::vector<std::string>;

  // Finishing order ascending: finishers first, the others last by horse number.
  ASSERT_TRUE(grids.ClickThreeSeriesHeader(flags, ThreeSeriesKind::Win, kSeriesFinish));
  EXPECT_EQ(HorseColumn(grids.ThreeSeries(ThreeSeriesKind::Win).grid),
            (V{" 1", " 5", " 6", " 2", " 3", " 4", " 7", " 8"}));
  // A click with the flag at 1 sorts ascending and leaves the flag at 0, so the next click on this
  // column sorts descending. Only the Win table's flag changes.
  EXPECT_EQ(flags.threeSeries[0][kSeriesFinish], 0);
  EXPECT_EQ(flags.threeSeries[1][kSeriesFinish], 1);  // other tables keep their own
  ASSERT_TRUE(grids.ClickThreeSeriesHeader(flags, ThreeSeriesKind::Win, kSeriesFinish));
  // Descending reverses the finishers, while horses without a finish keep horse order at the front
  // in both directions.
  EXPECT_EQ(HorseColumn(grids.ThreeSeries(ThreeSeriesKind::Win).grid),
            (V{" 2", " 3", " 4", " 7", " 8", " 6", " 5", " 1"}));

  // Spread ascending: horse 4, which has none, goes last.
  ASSERT_TRUE(grids.ClickThreeSeriesHeader(flags, ThreeSeriesKind::Win, kSeriesSpread));
  const Grid& win = grids.ThreeSeries(ThreeSeriesKind::Win).grid;
  EXPECT_EQ(win.Cell(win.rows() - 1, kSeriesHorse), " 4");

  // The horse number column twice: reversed, then horse order again.
  Grid& low = grids.ThreeSeries(ThreeSeriesKind::PlaceLow).grid;
  // The flag starts at 1, so the first click sorts ascending and leaves horse order as written;
  // only the second click reverses it.
  ASSERT_TRUE(grids.ClickThreeSeriesHeader(flags, ThreeSeriesKind::PlaceLow, kSeriesHorse));
  ASSERT_TRUE(grids.ClickThreeSeriesHeader(flags, ThreeSeriesKind::PlaceLow, kSeriesHorse));
  EXPECT_EQ(HorseColumn(low), (V{" 8", " 7", " 6", " 5", " 4", " 3", " 2", " 1"}));
  ASSERT_TRUE(grids.ClickThreeSeriesHeader(flags, ThreeSeriesKind::PlaceLow, kSeriesHorse));
  EXPECT_EQ(HorseColumn(low), (V{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"}));

  // Clicks on these odds headers are refused with false.
  EXPECT_FALSE(grids.ClickThreeSeriesHeader(flags, ThreeSeriesKind::PlaceLow, kSeriesFirstOdds));
  EXPECT_FALSE(grids.ClickThreeSeriesHeader(flags, ThreeSeriesKind::PlaceLow, kSeriesFinalOdds));
}

}  // namespace
