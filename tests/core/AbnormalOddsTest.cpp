// The abnormal odds tables: ranked win/place ratios, the time differences of
// the selected time point (through the real race loader and time-point view),
// header sorting and the paint rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridTestRecords.h"
#include "RaceTestRecords.h"
#include "analysis/AbnormalOddsTables.h"
#include "analysis/AbnormalOddsViews.h"
#include "analysis/GridColours.h"
#include "keiba/Cp932.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/RaceSlot.h"
#include "race/TimePointView.h"

namespace {

using namespace analysis;
using V = std::vector<std::string>;

// Reads from column from through column to inclusive, so 6 to 17 gives twelve cells.
V Cells(const Grid& grid, int row, int from, int to) {
  V cells;
  for (int c = from; c <= to; ++c) cells.push_back(grid.Cell(row, c));
  return cells;
}

// One empty rank: time, two odds and the ratio.
const V kNoRank = {"", "", "", ""};

TEST(AbnormalOddsRatioTest, RatioIsCutToTwoDecimalsNotRounded) {
  struct Case {
    int w, p;
    const char* text;
  };
  // Each text is the ratio cut, not rounded, and right-aligned in 7 characters: 35/11 = 3.1818…
  // shows as 3.18, and 1/9999 as 0.00.
  const Case cases[] = {
      {9976, 3167, "   3.14"},  // 3.149984...
      {6501, 2077, "   3.12"},  // 3.129995..., which five rounded decimals would make 3.13
      {30, 10, "   3.00"},     {10, 30, "   0.33"}, {9999, 1, "9999.00"},
      {1, 9999, "   0.00"},    {35, 11, "   3.18"},  // 3.1818...
  };
  for (const Case& c : cases) EXPECT_EQ(CutRatioText(c.w, c.p), c.text) << c.w << "/" << c.p;
  EXPECT_EQ(CutRatioText(10, 0), "");  // never divides by zero
}

// Four runners over four snapshots (the first of the day before):
//   horse 1: ratios 3.0 at 10:00 (6.0/2.0), 3.0 at 10:05 (3.0/1.0), 3.3 at 10:10;
//   horse 2: positive odds in two snapshots only (zero, blank elsewhere);
//   horse 3: cancelled throughout;
//   horse 4: the same odds at 10:00 on both days (one key), 10:05, garbage at 10:10.
std::vector<std::string> RatioSnapshots() {
  using gridtest::O1;
  O1 c("05281000", "20110528"), a("05291000"), b("05291005"), d("05291010");
  c.Win(3, "----").Place(3, "----", "----").Win(4, "0040").Place(4, "0010", "0012");
  a.Win(1, "0060").Place(1, "0020", "0025").Win(2, "0050").Place(2, "0020", "0022");
  a.Win(3, "----").Place(3, "----", "----").Win(4, "0040").Place(4, "0010", "0012");
  b.Win(1, "0030").Place(1, "0010", "0013").Win(2, "0000").Place(2, "0020", "0022");
  b.Win(3, "****").Place(3, "****", "****").Win(4, "0040").Place(4, "0010", "0012");
  d.Win(1, "0099").Place(1, "0030", "0031").Win(2, "9976").Place(2, "3167", "3200");
  d.Win(3, "----").Place(3, "----", "----").Win(4, "12a4").Place(4, "0010", "0012");
  return {c.line, a.line, b.line, d.line};
}

Grid RaceCardRows(int runners) {
  Table table = NewAbnormalOddsTable(AbnormalOddsKind::WinOverPlace);
  WriteAbnormalOddsRaceCardColumns(table.grid, race::RaceSlot(), runners);
  return table.grid;
}

// Columns 6–9, 10–13 and 14–17 hold ranks 1, 2 and 3, each as time, first odds, second odds and
// ratio. The win table divides the win odds by the first of the two place odds, so horse 1 at
// 10:10 gives 9.9 / 3.0 = 3.30.
TEST(AbnormalOddsRatioTest, RanksTheThreeLargestRatiosOfEachHorse) {
  Grid winOverPlace = RaceCardRows(4), placeOverWin = RaceCardRows(4);
  WriteWinPlaceRatioColumns(winOverPlace, placeOverWin, RatioSnapshots(), 4);

  // Equal ratio texts: the larger first odds, then the later time, first.
  EXPECT_EQ(Cells(winOverPlace, 1, 6, 17),
            (V{"10:10", "  9.9", "  3.0", "   3.30", "10:00", "  6.0", "  2.0", "   3.00", "10:05",
               "  3.0", "  1.0", "   3.00"}));
  // The place table divides place by win, so horse 1's largest win ratio, 3.30 at 10:10, becomes
  // its smallest, 3.0 / 9.9 = 0.30, ranked third. The two 0.33 entries are ordered by place odds,
  // 2.0 before 1.0.
  EXPECT_EQ(Cells(placeOverWin, 1, 6, 17),
            (V{"10:00", "  2.0", "  6.0", "   0.33", "10:05", "  1.0", "  3.0", "   0.33", "10:10",
               "  3.0", "  9.9", "   0.30"}));
  // Two snapshots with positive odds: ranks 1 and 2 only.
  EXPECT_EQ(Cells(winOverPlace, 2, 6, 13),
            (V{"10:10", "997.6", "316.7", "   3.14", "10:00", "  5.0", "  2.0", "   2.50"}));
  // Horse 2's 10:05 snapshot has win odds 0000, so it gives no ratio and rank 3 stays empty.
  EXPECT_EQ(Cells(winOverPlace, 2, 14, 17), kNoRank);
  EXPECT_EQ(Cells(placeOverWin, 2, 6, 9), (V{"10:00", "  2.0", "  5.0", "   0.40"}));
  // Cancelled throughout: nothing at all.
  EXPECT_EQ(Cells(winOverPlace, 3, 6, 17), V(12));
  EXPECT_EQ(Cells(placeOverWin, 3, 6, 17), V(12));
  // The same odds at the same hh:mm on two days are one entry, not two ranks.
  EXPECT_EQ(Cells(winOverPlace, 4, 6, 13),
            (V{"10:05", "  4.0", "  1.0", "   4.00", "10:00", "  4.0", "  1.0", "   4.00"}));
  // Horse 4's 10:10 win field, 12a4, is not a number, so only two ranks exist.
  EXPECT_EQ(Cells(winOverPlace, 4, 14, 17), kNoRank);
}

TEST(AbnormalOddsRatioTest, ShortAndCorruptSnapshotsReadAsNoOdds) {
  std::vector<std::string> lines = RatioSnapshots();
  gridtest::O1 extra("05291020");
  extra.Win(1, "0999").Place(1, "0010", "0010").Win(4, "0999");
  lines.push_back(extra.line.substr(0, 48));   // ends inside horse 1's win field
  lines.push_back(extra.line.substr(0, 272));  // horse 1's place field cut to "001"
  // An empty line and a few arbitrary bytes must also be skipped.
  lines.push_back("");
  lines.push_back(std::string("O1\x82\xA0\xFF", 5));
  Grid winOverPlace = RaceCardRows(4), placeOverWin = RaceCardRows(4);
  WriteWinPlaceRatioColumns(winOverPlace, placeOverWin, lines, 4);
  EXPECT_EQ(winOverPlace.Cell(1, 6), "10:10");  // the cut field never made 99.9/0.1 a ratio
  EXPECT_EQ(winOverPlace.Cell(1, 9), "   3.30");
  EXPECT_EQ(Cells(winOverPlace, 4, 14, 17), kNoRank);

  // Rows whose horse is not among them are left alone; so is a missing row.
  Grid fewRows = RaceCardRows(2), other = RaceCardRows(2);
  // Passing 18 runners to a grid with rows for two horses: ratios are written for horses 1 and 2,
  // and no rows are added.
  WriteWinPlaceRatioColumns(fewRows, other, lines, 18);
  EXPECT_EQ(fewRows.rows(), 3);
  // Row 2 is horse 2, whose 10:10 snapshot still ranks first at 3.14.
  EXPECT_EQ(fewRows.Cell(2, 9), "   3.14");
}

// The time-difference tables driven by the real loader: three runners,
// snapshots at 15:00, 15:10 and 15:20; horse 3 is cancelled at 15:10.
class AbnormalOddsTimeDifferenceTest : public ::testing::Test {
 protected:
  racetest::DayFolder day;
  racetest::RaceKey key;
  race::DayCatalogue catalogue;
  race::RaceModel model;
  AbnormalOddsTables tables;
  // tables is declared before views, so it is already constructed when views binds to it.
  AbnormalOddsViews views{tables};

  // Builds a new LoadContext on each call, always over the same day folder, settings, feedback,
  // clock and views.
  race::LoadContext Context() {
    return race::LoadContext{day.folder(), day.settings(), day.feedback(), day.clock(), views};
  }
  void WriteRace(const std::vector<std::string>& o1) {
    day.WriteRaces("20110529", {racetest::RaLine(key, "03", "1540")});
    day.WriteRunners(key, 3);
    day.WriteOdds(key, ".jvO1", o1);
  }
  std::vector<std::string> ThreeSnapshots() {
    using racetest::SetHorses;
    std::vector<std::string> o1 = {racetest::O1Line(key, "05291500"),
                                   racetest::O1Line(key, "05291510"),
                                   racetest::O1Line(key, "05291520")};
    // Each triple is win, first place and second place odds in tenths: 50 shows as 5.0.
    SetHorses(o1[0], {{50, 20, 25}, {100, 30, 40}, {80, 25, 30}});
    SetHorses(o1[1], {{40, 15, 20}, {100, 30, 40}});
    racetest::SetWin(o1[1], 3, "----");
    racetest::SetPlace(o1[1], 3, "----", "----");
    SetHorses(o1[2], {{60, 20, 25}, {120, 35, 40}, {90, 25, 30}});
    return o1;
  }
  void Load() {
    // LoadDay comes first because LoadRace reads race 0 from the loaded catalogue.
    catalogue.LoadDay(acquire::DayLabel("20110529"), Context());
    race::LoadRace(catalogue, model, 0, Context());
  }
  void Show(int index) {
    model.selectedTime = index;
    // ShowTimePoint rebuilds the time-difference tables against the snapshot that selectedTime
    // names.
    race::ShowTimePoint(catalogue, model, Context());
  }
  const Grid& Win() const { return tables[AbnormalOddsKind::WinTimeDifference].grid; }
  const Grid& Place() const { return tables[AbnormalOddsKind::PlaceTimeDifference].grid; }
};

TEST_F(AbnormalOddsTimeDifferenceTest, LoadFillsTheLatestTimePointAgainstTheOthers) {
  WriteRace(ThreeSnapshots());
  Load();
  // No feedback lines means the load raised no message.
  ASSERT_TRUE(day.feedback().lines.empty());
  EXPECT_EQ(tables.selectedTime, "05/29 15:20");
  // Every table is shown and holds a header row plus one row per runner: 1 + 3 = 4.
  for (const Table& table : tables.tables) {
    EXPECT_TRUE(table.shown);
    EXPECT_EQ(table.grid.rows(), 4);
  }
  // 15:20 itself is skipped: highest 5.0 at 15:00, lowest 4.0 at 15:10.
  EXPECT_EQ(Cells(Win(), 1, 6, 17), (V{"15:00", "  5.0", "  6.0", " 0.83", "15:10", "  4.0",
                                       "  6.0", " 0.67", "  5.0", "  4.0", " 1.25", "  1.0"}));
  // Each row reads: the highest odds' time, those odds, the selected odds and highest ÷ selected;
  // the same four for the lowest; then Max, Min, Max/Min and Max−Min. For horse 1's win odds that
  // is 5.0/6.0 = 0.83, 4.0/6.0 = 0.67, 5.0/4.0 = 1.25 and 5.0 − 4.0 = 1.0. The place table uses
  // the first place field, 2.0 and 1.5 against 2.0.
  EXPECT_EQ(Cells(Place(), 1, 6, 17), (V{"15:00", "  2.0", "  2.0", " 1.00", "15:10", "  1.5",
                                         "  2.0", " 0.75", "  2.0", "  1.5", " 1.33", "  0.5"}));
  // Equal odds keep the earliest time for both extremes.
  EXPECT_EQ(Cells(Win(), 2, 6, 17), (V{"15:00", " 10.0", " 12.0", " 0.83", "15:00", " 10.0",
                                       " 12.0", " 0.83", " 10.0", " 10.0", " 1.00", "  0.0"}));
  // Horse 3's cancelled snapshot does not count.
  EXPECT_EQ(Cells(Win(), 3, 6, 9), (V{"15:00", "  8.0", "  9.0", " 0.89"}));
  // 8.0/9.0 = 0.888… shows as 0.89, so these ratios are rounded, unlike the cut win/place ratios.
  // With one usable time, highest and lowest are the same snapshot, giving 1.00 and 0.0.
  EXPECT_EQ(Cells(Win(), 3, 16, 17), (V{" 1.00", "  0.0"}));
  // The ratio tables come from the same load.
  EXPECT_EQ(Cells(tables[AbnormalOddsKind::WinOverPlace].grid, 1, 6, 9),
            (V{"15:20", "  6.0", "  2.0", "   3.00"}));
}

TEST_F(AbnormalOddsTimeDifferenceTest, NewSelectionWritesEachHorseIntoItsSortedRow) {
  WriteRace(ThreeSnapshots());
  Load();
  // Max/Min ascending: horses 2 and 3 (1.00, by number), then horse 1 (1.25).
  ASSERT_TRUE(tables.ClickHeader(model.sortFlags, AbnormalOddsKind::WinTimeDifference, 16));
  ASSERT_EQ(Win().Cell(1, 1), " 2");
  ASSERT_EQ(Win().Cell(3, 1), " 1");

  // Selecting 15:00 keeps each horse in the row the sort gave it. Horse 1 stays in row 3 and is
  // now measured against 15:20 and 15:10: 6.0/5.0 = 1.20, 4.0/5.0 = 0.80, and Max/Min 6.0/4.0 =
  // 1.50.
  Show(0);
  EXPECT_EQ(tables.selectedTime, "05/29 15:00");
  EXPECT_EQ(Win().Cell(3, 1), " 1");
  EXPECT_EQ(Cells(Win(), 3, 6, 17), (V{"15:20", "  6.0", "  5.0", " 1.20", "15:10", "  4.0",
                                       "  5.0", " 0.80", "  6.0", "  4.0", " 1.50", "  2.0"}));
  EXPECT_EQ(Cells(Win(), 1, 6, 11),  // horse 2 against 15:10 and 15:20
            (V{"15:20", " 12.0", " 10.0", " 1.20", "15:10", " 10.0"}));
  EXPECT_EQ(Cells(Place(), 1, 6, 7), (V{"15:20", "  2.0"}));  // horse 1, unsorted table

  // Horse 3 is cancelled at 15:10: its columns are emptied, not left over.
  Show(1);
  // Row 2 of the sorted win table still holds horse 3; in the unsorted place table horse 3 is row
  // 3.
  EXPECT_EQ(Win().Cell(2, 1), " 3");
  EXPECT_EQ(Cells(Win(), 2, 6, 17), V(12));
  EXPECT_EQ(Cells(Place(), 3, 6, 17), V(12));
}

TEST_F(AbnormalOddsTimeDifferenceTest, OneTimePointLeavesTheTimeDifferencesEmpty) {
  std::vector<std::string> o1 = ThreeSnapshots();
  // Only the 15:00 snapshot remains, leaving no other time to compare it with.
  o1.resize(1);
  WriteRace(o1);
  Load();
  for (int h = 1; h <= 3; ++h) {
    EXPECT_EQ(Cells(Win(), h, 6, 17), V(12));
    EXPECT_EQ(Cells(Place(), h, 6, 17), V(12));
  }
  // The ratio tables still rank that single snapshot.
  EXPECT_EQ(tables[AbnormalOddsKind::WinOverPlace].grid.Cell(1, 6), "15:00");
}

TEST_F(AbnormalOddsTimeDifferenceTest, RaceWithoutOddsKeepsOnlyTheRaceCardColumns) {
  WriteRace(ThreeSnapshots());
  Load();
  // Deleting the odds file and loading the same race again checks that nothing from the first load
  // is left behind.
  std::filesystem::remove(model.O1File());
  race::LoadRace(catalogue, model, 0, Context());
  EXPECT_EQ(tables.selectedTime, "");
  for (const Table& table : tables.tables) {
    ASSERT_EQ(table.grid.rows(), 4);
    // Horse 2 keeps its race card cells, while its odds columns are empty and its finish cell
    // holds a full-width space.
    EXPECT_EQ(Cells(table.grid, 2, 0, 1), (V{"2", " 2"}));
    EXPECT_EQ(Cells(table.grid, 2, 6, 17), V(12));
    EXPECT_EQ(table.grid.Cell(2, kAbnormalFinish), "　");
  }
}

TEST(AbnormalOddsLayoutTest, HeadersWidthsAndSortableColumns) {
  AbnormalOddsTables tables;
  const Table& ratio = tables[AbnormalOddsKind::PlaceOverWin];
  EXPECT_EQ(Cells(ratio.grid, 0, 5, 10),
            (V{"騎手", "時刻1", "複ｵｯｽﾞ1", "単ｵｯｽﾞ1", "複÷単1", "時刻2"}));
  EXPECT_EQ(Cells(tables[AbnormalOddsKind::PlaceTimeDifference].grid, 0, 14, 20),
            (V{"Maxｵｽﾞ", "Minｵｽﾞ", "Max/Min", "Max-Min", "着", "人", "確ｵｯｽﾞ"}));
  struct Width {
    AbnormalOddsKind kind;
    int col, width;
  };
  for (const Width w :
       {Width{AbnormalOddsKind::WinOverPlace, 9, 50}, Width{AbnormalOddsKind::PlaceOverWin, 13, 55},
        Width{AbnormalOddsKind::WinTimeDifference, 17, 55},
        Width{AbnormalOddsKind::PlaceTimeDifference, 9, 50},
        Width{AbnormalOddsKind::WinTimeDifference, 16, 50},
        Width{AbnormalOddsKind::WinOverPlace, 2, 130},
        Width{AbnormalOddsKind::WinOverPlace, 20, 45}}) {
    EXPECT_EQ(tables[w.kind].layout.ColumnWidth(w.col), w.width) << w.col;
  }
  EXPECT_STREQ(AbnormalOddsTables::ControlName(AbnormalOddsKind::PlaceTimeDifference),
               "StringGrid30");

  race::SortFlags flags;
  // Every flag starts at 1. A click on a sortable column flips that column's flag; a click on any
  // other column returns false.
  flags.SetAll(1);
  EXPECT_FALSE(tables.ClickHeader(flags, AbnormalOddsKind::WinOverPlace, 16));
  EXPECT_FALSE(tables.ClickHeader(flags, AbnormalOddsKind::WinTimeDifference, 8));
  EXPECT_TRUE(tables.ClickHeader(flags, AbnormalOddsKind::PlaceTimeDifference, 16));
  EXPECT_EQ(flags.abnormalOdds[3][16], 0);  // toggled: that click sorted ascending
  EXPECT_EQ(flags.abnormalOdds[2][16], 1);  // each table keeps its own flags
}

TEST(AbnormalOddsLayoutTest, SortingARatioColumnKeepsRowsWhole) {
  Grid winOverPlace = RaceCardRows(4), placeOverWin = RaceCardRows(4);
  WriteWinPlaceRatioColumns(winOverPlace, placeOverWin, RatioSnapshots(), 4);
  race::SortFlags flags;
  flags.SetAll(1);
  AbnormalOddsTables tables;
  tables[AbnormalOddsKind::WinOverPlace].grid = winOverPlace;
  // The flag flips on each click, so the first click sorts ascending and the second descending.
  ASSERT_TRUE(tables.ClickHeader(flags, AbnormalOddsKind::WinOverPlace, 9));  // ascending
  ASSERT_TRUE(tables.ClickHeader(flags, AbnormalOddsKind::WinOverPlace, 9));  // descending
  const Grid& sorted = tables[AbnormalOddsKind::WinOverPlace].grid;
  // 4.00, 3.30, 3.14, then the horse without a ratio.
  EXPECT_EQ((V{sorted.Cell(1, 1), sorted.Cell(2, 1), sorted.Cell(3, 1), sorted.Cell(4, 1)}),
            (V{" 4", " 1", " 2", " 3"}));
  // Horse 1 now sits in row 2, and all four of its rank-1 cells moved with it from row 1.
  EXPECT_EQ(Cells(sorted, 2, 6, 9), Cells(winOverPlace, 1, 6, 9));
}

TEST(AbnormalOddsStyleTest, PaintRules) {
  using K = AbnormalOddsKind;
  const Colour cyan = Colour::Of(191, 255, 255), green = Colour::Of(139, 252, 139);
  const Colour violet = Colour::Of(250, 208, 253), yellow = Colour::Of(255, 255, 128);
  const Colour white = colours::kWhite;
  struct Case {
    K kind;
    int row, col;
    const char* text;
    Colour background, textColour;
    bool bold;
    Align align;
    bool line;
  };
  // Each case gives a table, a cell and its text, then the expected background, text colour ({} is
  // a default Colour), bold, alignment and whether a 3-pixel blue line is drawn on the cell's
  // right. Column 19 appears with two texts because its text colour depends on the text.
  const Case cases[] = {
      {K::WinOverPlace, 0, 0, "枠", colours::kSilver, {}, false, Align::Centre, false},
      {K::WinOverPlace, 0, 9, "単÷複1", colours::kSilver, {}, false, Align::Centre, true},
      {K::WinOverPlace, 1, 0, "3", colours::kRed, colours::kWhite, false, Align::Centre, false},
      {K::WinOverPlace, 1, 1, " 3", Colour::Tooltip(), {}, false, Align::Centre, false},
      {K::WinOverPlace, 1, 2, "ウマ", white, {}, false, Align::Left, false},
      {K::WinOverPlace, 1, 5, "騎手", white, {}, false, Align::Centre, true},
      {K::WinOverPlace, 1, 14, "10:00", cyan, {}, false, Align::Centre, false},
      {K::PlaceOverWin, 1, 17, "   0.33", green, {}, false, Align::Centre, true},
      {K::PlaceOverWin, 1, 16, "  2.0", white, {}, false, Align::Centre, false},
      {K::WinTimeDifference, 1, 14, "  5.0", white, {}, false, Align::Centre, false},
      {K::WinTimeDifference, 1, 10, "15:10", cyan, {}, false, Align::Centre, false},
      {K::WinTimeDifference, 1, 13, " 0.67", green, {}, false, Align::Centre, true},
      {K::PlaceTimeDifference, 1, 16, " 1.25", violet, {}, false, Align::Centre, false},
      {K::PlaceTimeDifference, 1, 17, "  1.0", violet, {}, false, Align::Centre, true},
      {K::PlaceTimeDifference, 1, 18, " 1", yellow, colours::kRed, true, Align::Centre, false},
      {K::WinOverPlace, 1, 19, " 3", yellow, colours::kBlue, true, Align::Centre, false},
      {K::WinOverPlace, 1, 19, "12", yellow, colours::kBlack, true, Align::Centre, false},
      {K::WinOverPlace, 1, 18, "　", yellow, colours::kBlack, true, Align::Centre, false},
      {K::WinOverPlace, 1, 20, "  6.0", yellow, {}, false, Align::Centre, false},
  };
  for (const Case& c : cases) {
    // A fresh two-row table for each case, so one case's text cannot affect another case's style.
    Table table = NewAbnormalOddsTable(c.kind);
    table.grid.SetRowCount(2);
    table.grid.SetCell(c.row, c.col, c.text);
    const CellStyle s = table.StyleAt(c.row, c.col);
    SCOPED_TRACE(std::string(InfoOf(c.kind).controlName) + " col " + std::to_string(c.col));
    EXPECT_EQ(s.background, c.background);
    EXPECT_EQ(s.text, c.textColour);
    EXPECT_EQ(s.bold, c.bold);
    EXPECT_EQ(s.align, c.align);
    // Cases with a line expect width 3 in blue; all others expect no line.
    EXPECT_EQ(s.rightLineWidth, c.line ? 3 : 0);
    if (c.line) {
      EXPECT_EQ(s.rightLineColour, colours::kBlue);
    }
  }
}

}  // namespace
