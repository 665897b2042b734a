// The quinella matrix and the bracket/quinella comparison: filled through the
// real race loader and time-point view on a stored day, rebuilt by the two
// options, and their paint rules; small races and damaged snapshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RaceTestRecords.h"
#include "analysis/BracketQuinella.h"
#include "analysis/GridColours.h"
#include "analysis/QuinellaMatrix.h"
#include "analysis/QuinellaMatrixViews.h"
#include "keiba/Combinations.h"
#include "keiba/Cp932.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/RaceSlot.h"
#include "race/TimePointView.h"

namespace {

using namespace analysis;
using racetest::Put;
using V = std::vector<std::string>;

// Collects every cell of one row, label columns included, so a whole row is checked in one
// expectation.
std::vector<std::string> Row(const Grid& grid, int row) {
  std::vector<std::string> cells;
  for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.Cell(row, c));
  return cells;
}

// Starts at row 1, skipping the header, so the result has one entry per horse row.
std::vector<std::string> Column(const Grid& grid, int col) {
  std::vector<std::string> cells;
  for (int r = 1; r < grid.rows(); ++r) cells.push_back(grid.Cell(r, col));
  return cells;
}

// Addresses the quinella by the pair number KeibaFunc gives for horses a and b, so tests can name
// pairs by horse numbers.
void SetPair(std::string& o2, int a, int b, std::string_view odds, std::string_view rank) {
  racetest::SetQuinella(o2, KeibaFunc::QuinellaPairNumber(a, b), odds, rank);
}

// The popularity goes straight after the odds field, at pos + width. Odds strings carry one
// implied decimal, so "00120" reads as 12.0.
void SetBracket(std::string& o1, int a, int b, std::string_view odds, std::string_view rank) {
  const race::layout::Field field = race::layout::BracketOdds(KeibaFunc::BracketPairNumber(a, b));
  Put(o1, field, odds);
  Put(o1, field.pos + field.width, rank);
}

// A 16-runner race (horses 1-2 in bracket 1, 3-4 in 2, 5-6 in 3) of which
// horses 1, 2, 4, 5 and 6 have odds; horse 3 is cancelled, 7-16 blank.
// Win order 2 1 4 5 6, place-low 1 4 2 5 6, place-high 2 5 1 4 6, pseudo
// (from the quinellas) 2 4 5 1 6.
class QuinellaMatrixRaceTest : public ::testing::Test {
 protected:
  racetest::DayFolder day;
  QuinellaMatrixTables tables;
  // The views are bound to tables, so loads made through Context() fill tables.matrix and
  // tables.bracketQuinella, which the tests then read.
  QuinellaMatrixViews views{tables};
  race::DayCatalogue catalogue;
  race::RaceModel model;
  racetest::RaceKey key;

  // Built afresh on every call from the day folder's settings, feedback and clock plus the views.
  // Every load and ShowTimePoint call in these tests goes through it.
  race::LoadContext Context() {
    return race::LoadContext{day.folder(), day.settings(), day.feedback(), day.clock(), views};
  }

  static std::string O1() {
    std::string o1 = racetest::O1Line(racetest::RaceKey{}, "05291520");
    // The three numbers per horse order the horses by win, place-low and place-high. Horse 2 at 25
    // is the win favourite, horse 1 at 11 the place-low one, and horse 2 at 18 the place-high one.
    racetest::SetHorses(o1, {{50, 11, 20}, {25, 15, 18}, {0, 0, 0}, {80, 12, 25}, {120, 20, 19},
                             {300, 30, 50}});
    // Horse 3 gets dashes rather than numbers; the first test expects it to have no matrix row or
    // column.
    racetest::SetWin(o1, 3, "----");
    racetest::SetPlace(o1, 3, "----", "----");
    // Bracket odds are 1-1 12.0, 1-2 25.0, 1-3 7.0, 2-3 13.0 and 3-3 110.0. Bracket 1-3 never
    // reaches the comparison: its cheapest quinella, 2-5, is 8.0.
    SetBracket(o1, 1, 1, "00120", "03");
    SetBracket(o1, 1, 2, "00250", "05");
    SetBracket(o1, 1, 3, "00070", "01");
    SetBracket(o1, 2, 3, "00130", "04");
    SetBracket(o1, 3, 3, "01100", "09");
    return o1;
  }
  // 000098 is 9.8 and 001000 is 100.0. Popularity follows the odds, from 2-4 at 6.0 first to 5-6
  // at 100.0 tenth, and no pair involves the cancelled horse 3.
  static std::string O2() {
    std::string o2 = racetest::O2Line(racetest::RaceKey{}, "05291520");
    SetPair(o2, 1, 2, "000098", "  3");
    SetPair(o2, 1, 4, "000200", "  6");
    SetPair(o2, 1, 5, "000150", "  5");
    SetPair(o2, 1, 6, "000400", "  8");
    SetPair(o2, 2, 4, "000060", "  1");
    SetPair(o2, 2, 5, "000080", "  2");
    SetPair(o2, 2, 6, "000300", "  7");
    SetPair(o2, 4, 5, "000120", "  4");
    SetPair(o2, 4, 6, "000500", "  9");
    SetPair(o2, 5, 6, "001000", " 10");
    return o2;
  }

  // The race line declares 16 runners, with one entry per horse. Finishing positions make horse 2
  // first, horse 5 second and horse 4 fourth; the header-colour test relies on these.
  void WriteRace() {
    day.WriteRaces("20110529", {racetest::RaLine(key, "16", "1540")});
    std::vector<std::string> entries;
    for (int h = 1; h <= 16; ++h) entries.push_back(racetest::SeLine(key, h));
    // Ten double-byte characters: the 18-byte cut keeps nine, exactly 18 bytes.
    Put(entries[0], 41, cp932::FromUtf8("サクラバクシンオーダ"));  // 20 bytes
    // One single-byte letter and nine double-byte characters. The cut stops at 17 bytes, because
    // the ninth character would end on byte 19.
    Put(entries[1], 41, cp932::FromUtf8("Aアイウエオカキクケ"));    // 19 bytes
    Put(entries[1], race::layout::kFinishPos, "01");
    Put(entries[4], race::layout::kFinishPos, "02");
    Put(entries[3], race::layout::kFinishPos, "04");
    day.WriteHorses(key, entries);
  }
  void LoadDay() {
    catalogue.LoadDay(acquire::DayLabel("20110529"), Context());
    // LoadRace for index 0 is what fills the matrix and the comparison through the views.
    race::LoadRace(catalogue, model, 0, Context());
  }
  void Load() {
    WriteRace();
    // The odds files must be on disk before LoadDay reads them.
    day.WriteOdds(key, ".jvO1", std::vector<std::string>{O1()});
    day.WriteOdds(key, ".jvO2", std::vector<std::string>{O2()});
    LoadDay();
  }
  // Both accessors return references into tables, so they show each later rebuild.
  const Grid& Matrix() const { return tables.matrix.grid; }
  const Grid& Comparison() const { return tables.bracketQuinella.grid; }
};

TEST_F(QuinellaMatrixRaceTest, FavouritePairInBothTrianglesAndTheCancelledHorseLeftOut) {
  Load();
  const Grid& grid = Matrix();
  ASSERT_EQ(grid.rows(), 6);  // five ranked horses; the cancelled horse 3 has no row
  ASSERT_EQ(grid.cols(), 8);  // ... and no column
  EXPECT_EQ(Row(grid, 0), (V{"", "", "", " 2", " 1", " 4", " 5", " 6"}));
  EXPECT_EQ(Column(grid, kMatrixHorse), (V{" 2", " 1", " 4", " 5", " 6"}));
  EXPECT_EQ(Column(grid, kMatrixBracket), (V{"1", "1", "2", "3", "3"}));
  // Names cut at 18 bytes, never inside a double-byte character.
  EXPECT_EQ(grid.Cell(1, kMatrixName), "Aアイウエオカキク");
  EXPECT_EQ(grid.Cell(2, kMatrixName), "サクラバクシンオー");
  EXPECT_EQ(grid.Cell(3, kMatrixName), std::string(18, ' '));

  // Row 1 is horse 2 in bracket 1. Its cells follow header order 2 1 4 5 6: the blank diagonal,
  // then 1-2 9.8, 2-4 6.0, 2-5 8.0 and 2-6 30.0.
  EXPECT_EQ(Row(grid, 1), (V{"1", " 2", "Aアイウエオカキク", "", "  9.8", "  6.0", "  8.0", " 30.0"}));
  EXPECT_EQ(grid.Cell(2, 3), "  9.8");  // the favourite pair, lower triangle
  // Row 5 is horse 6 and column 6 is horse 5 (row 4), so this cell is pair 5-6 at 100.0.
  EXPECT_EQ(grid.Cell(5, 6), "100.0");
  // Data column c shows the horse of row c-2. Cell (r, r+2) is therefore a horse against itself
  // and stays blank, and (r, c) mirrors (c-2, r+2).
  for (int r = 1; r < grid.rows(); ++r) {
    EXPECT_EQ(grid.Cell(r, r + 2), "") << r;
    for (int c = 3; c < grid.cols(); ++c) EXPECT_EQ(grid.Cell(r, c), grid.Cell(c - 2, r + 2));
  }
}

TEST_F(QuinellaMatrixRaceTest, OptionsRebuildFromTheTimePointShown) {
  Load();
  struct Case {
    int basis;
    V order;
  };
  // Bases 0 to 3 order the horses by win, place-low, place-high and the quinella-derived order
  // given above the fixture. 7 is out of range and falls back to the win order.
  for (const Case& c : {Case{0, {" 2", " 1", " 4", " 5", " 6"}},
                        Case{1, {" 1", " 4", " 2", " 5", " 6"}},
                        Case{2, {" 2", " 5", " 1", " 4", " 6"}},
                        Case{3, {" 2", " 4", " 5", " 1", " 6"}},
                        Case{7, {" 2", " 1", " 4", " 5", " 6"}}}) {  // garbage: the default
    tables.SetMatrixBasis(c.basis);
    EXPECT_EQ(Column(Matrix(), kMatrixHorse), c.order) << c.basis;
    // The last header cell must be reordered along with the horse column.
    EXPECT_EQ(Row(Matrix(), 0).back(), c.order.back()) << c.basis;
  }
  tables.SetMatrixBasis(0);
  // Content 1 shows popularity instead of odds: horse 2's pairs 1-2, 2-4, 2-5 and 2-6 are 3rd,
  // 1st, 2nd and 7th.
  tables.SetMatrixContent(1);
  EXPECT_EQ(Row(Matrix(), 1), (V{"1", " 2", "Aアイウエオカキク", "", "  3", "  1", "  2", "  7"}));
  // The name reflects both the basis and the content, and ends with a space.
  EXPECT_EQ(tables.MatrixName(), "[馬連マトリクス](単勝人気順-人気) ");
  tables.SetMatrixBasis(2);
  EXPECT_EQ(tables.MatrixName(), "[馬連マトリクス](複勝(高)人気順-人気) ");
  // The colours follow the content: popularity 7 is blue, odds of 30.0 black.
  tables.SetMatrixBasis(0);
  // Cell (1,7) is pair 2-6. Popularity 7 is at most 10, so it is blue; odds 30.0 lie between 10.1
  // and 49.9, so they are black. The full thresholds are in the paint test below.
  ASSERT_EQ(Matrix().Cell(1, 7), "  7");
  EXPECT_EQ(tables.matrix.StyleAt(1, 7).text, colours::kBlue);
  tables.SetMatrixContent(0);
  ASSERT_EQ(Matrix().Cell(1, 7), " 30.0");
  EXPECT_EQ(tables.matrix.StyleAt(1, 7).text, colours::kBlack);
}

TEST_F(QuinellaMatrixRaceTest, ComparisonListsQuinellasCheaperThanTheirBracketInKeyOrder) {
  Load();
  const Grid& grid = Comparison();
  // Header plus five rows, ordered by bracket popularity 3, 4, 5, 5, 9 rather than by bracket pair
  // number.
  ASSERT_EQ(grid.rows(), 6);
  EXPECT_EQ(Row(grid, 0), (V{"枠連", "ｵｯｽﾞ", "人気", "馬連", "ｵｯｽﾞ", "人気", "ｵｯｽﾞ差", "ｵｯｽﾞ比"}));
  // Quinella 1-2 at 9.8 inside bracket 1-1 at 12.0.
  EXPECT_EQ(Row(grid, 1), (V{" 1- 1", "    12.0", " 3", " 1- 2", "     9.8", " 3", "     2.2",
                             "    1.22"}));
  // Bracket 2-3 at 13.0 holds 4-5 at 12.0: difference 1.0, ratio 13.0/12.0 = 1.083, shown as 1.08.
  // Pair 4-6 at 50.0 is dearer and left out.
  EXPECT_EQ(Row(grid, 2), (V{" 2- 3", "    13.0", " 4", " 4- 5", "    12.0", " 4", "     1.0",
                             "    1.08"}));
  // The same bracket twice: the cheaper quinella first.
  EXPECT_EQ(Row(grid, 3), (V{" 1- 2", "    25.0", " 5", " 2- 4", "     6.0", " 1", "    19.0",
                             "    4.17"}));
  // 1-4 at 20.0 under 25.0 gives difference 5.0 and ratio 1.25. Horse 3 is cancelled, so its pairs
  // never appear in bracket 1-2.
  EXPECT_EQ(Row(grid, 4), (V{" 1- 2", "    25.0", " 5", " 1- 4", "    20.0", " 6", "     5.0",
                             "    1.25"}));
  // 5-6 at 100.0 under 3-3 at 110.0 still qualifies, with ratio 1.10.
  EXPECT_EQ(Row(grid, 5), (V{" 3- 3", "   110.0", " 9", " 5- 6", "   100.0", "10", "    10.0",
                             "    1.10"}));
  EXPECT_EQ(tables.bracketQuinellaCount, " 5件");
  // Row 1's ratio, 12.0/9.8 = 1.22, falls in the 1.20 to 1.29 band, painted aqua.
  EXPECT_EQ(tables.bracketQuinella.StyleAt(1, kBqRatio).background, Colour::Of(0, 255, 255));
}

TEST_F(QuinellaMatrixRaceTest, ResultsPaintTheWinningBracketAndTheFinishersHeaders) {
  Load();
  // Bracket 1-2 is marked as the paid pair and the time point is shown again. Both comparison rows
  // for 1-2 turn red, while other bracket-side cells keep the green side colour.
  catalogue.slots[0].payout.bracketQuinella[0].label = " 1- 2";
  race::ShowTimePoint(catalogue, model, Context());
  const Table& comparison = tables.bracketQuinella;
  EXPECT_EQ(comparison.StyleAt(3, kBqBracketPair).background, colours::kRed);
  EXPECT_EQ(comparison.StyleAt(4, kBqBracketPair).background, colours::kRed);
  EXPECT_EQ(comparison.StyleAt(1, kBqBracketPair).background, Colour::Of(208, 255, 208));
  EXPECT_EQ(comparison.StyleAt(3, kBqBracketOdds).background, Colour::Of(208, 255, 208));

  // Header: horse 2 won, horse 5 second, horse 4 fourth.
  const Table& matrix = tables.matrix;
  // Header column 3 holds horse 2, column 6 horse 5 and column 5 horse 4: first is red, second
  // blue, fourth aqua.
  EXPECT_EQ(matrix.StyleAt(0, 3).background, colours::kRed);
  EXPECT_EQ(matrix.StyleAt(0, 6).background, colours::kBlue);
  EXPECT_EQ(matrix.StyleAt(0, 5).background, Colour::Of(0, 255, 255));
}

TEST_F(QuinellaMatrixRaceTest, NoneCheaperKeepsOneEmptyRowAndNoCount) {
  WriteRace();
  std::string o1 = O1();
  for (int k = 1; k <= KeibaFunc::kBracketPairCount; ++k) {
    // 5.0 is below the cheapest quinella, 2-4 at 6.0, so no quinella qualifies.
    Put(o1, race::layout::BracketOdds(k), "00050");  // 5.0, below every quinella
  }
  day.WriteOdds(key, ".jvO1", std::vector<std::string>{o1});
  day.WriteOdds(key, ".jvO2", std::vector<std::string>{O2()});
  LoadDay();
  // The comparison keeps a header and one blank row rather than shrinking to the header alone.
  ASSERT_EQ(Comparison().rows(), 2);
  EXPECT_EQ(Row(Comparison(), 1), V(8, ""));
  EXPECT_EQ(Row(Comparison(), 0)[0], "枠連");
  EXPECT_EQ(tables.bracketQuinellaCount, "");
  EXPECT_EQ(Matrix().rows(), 6);  // the matrix is unaffected
}

TEST_F(QuinellaMatrixRaceTest, DamagedQuinellaSnapshotsGiveEmptyPairsWithoutACrash) {
  WriteRace();
  std::string garbage = O2();
  // Pair number 1 gets letters in both odds and rank, and 2-4 gets dashes and stars. The expected
  // row shows 1-2 and 2-4 blank.
  Put(garbage, race::layout::QuinellaOdds(1), "ab12cd");
  Put(garbage, race::layout::QuinellaRank(1), "x9y");
  Put(garbage, race::layout::QuinellaOdds(KeibaFunc::QuinellaPairNumber(2, 4)), "-*-*-*");
  struct Case {
    const char* what;
    std::string bytes;
    V favouriteRow;
  };
  // The first case keeps only a stub line and the first 500 bytes of a real O2 line, so no pair
  // has odds. The horse order still comes from O1, so the matrix keeps six rows.
  const std::vector<Case> cases = {
      {"short lines only", "O2 short\r\n" + O2().substr(0, 500) + "\r\n",
       {"1", " 2", "Aアイウエオカキク", "", "", "", "", ""}},
      {"garbage fields", racetest::JoinCrLf({garbage}),
       {"1", " 2", "Aアイウエオカキク", "", "", "", "  8.0", " 30.0"}},
  };
  // Each case rewrites both odds files and reloads. The comparison check after the loop therefore
  // reflects the garbage-fields case.
  for (const Case& c : cases) {
    day.WriteOdds(key, ".jvO1", std::vector<std::string>{O1()});
    day.WriteOdds(key, ".jvO2", c.bytes);
    LoadDay();
    // Damage is absorbed with no feedback shown to the user.
    EXPECT_TRUE(day.feedback().lines.empty()) << c.what;
    ASSERT_EQ(Matrix().rows(), 6) << c.what;
    EXPECT_EQ(Row(Matrix(), 1), c.favouriteRow) << c.what;
    // Cell (1,4) is pair 1-2, blank in both cases, and blank cells off the diagonal are grey.
    EXPECT_EQ(tables.matrix.StyleAt(1, 4).background, Colour::Of(128, 128, 128)) << c.what;
  }
  // Only the quinellas that still have odds are compared.
  EXPECT_EQ(Column(Comparison(), kBqQuinellaPair), (V{" 4- 5", " 1- 4", " 5- 6"}));
}

// The second race has no odds files. Loading it must reset both tables rather than leave the first
// race's rows behind.
TEST_F(QuinellaMatrixRaceTest, ARaceWithoutOddsDoesNotKeepThePreviousRace) {
  racetest::RaceKey other = key;
  other.race = "12";
  day.WriteRaces("20110529", {racetest::RaLine(key, "16", "1540"), racetest::RaLine(other)});
  day.WriteRunners(key, 16);
  day.WriteOdds(key, ".jvO1", std::vector<std::string>{O1()});
  day.WriteOdds(key, ".jvO2", std::vector<std::string>{O2()});
  LoadDay();
  ASSERT_EQ(Matrix().rows(), 6);
  ASSERT_EQ(Comparison().rows(), 6);

  race::LoadRace(catalogue, model, 1, Context());
  ASSERT_EQ(model.raceIndex, 1);
  // Only the header remains, with just the bracket, horse and name columns.
  EXPECT_EQ(Matrix().rows(), 1);
  EXPECT_EQ(Matrix().cols(), 3);
  EXPECT_EQ(Comparison().rows(), 2);
  EXPECT_EQ(Row(Comparison(), 1), V(8, ""));
  EXPECT_EQ(tables.bracketQuinellaCount, "");
  tables.SetMatrixBasis(1);  // an option change has nothing to rebuild from
  EXPECT_EQ(Matrix().rows(), 1);
}

// A slot with the given runners, all ranked in horse order, every pair at
// 5.0 and every bracket pair at 9.9.
race::RaceSlot SmallSlot(int runners) {
  // Arrays are indexed by horse minus one. The fills set every pair, so only the runner count
  // limits what is written.
  race::RaceSlot slot;
  for (int h = 1; h <= runners; ++h) slot.current.winRank[h - 1] = h;
  slot.current.quinellaOdds.fill(5.0);
  slot.current.bracketOdds.fill(9.9);
  return slot;
}

TEST(QuinellaMatrixSmallRaceTest, FewerThanThreeRunners) {
  struct Case {
    int runners;
    int rows, cols;
  };
  // Rows are runners plus the header; columns are runners plus the three label columns.
  for (const Case c : {Case{0, 1, 3}, Case{1, 2, 4}, Case{2, 3, 5}}) {
    const race::RaceSlot slot = SmallSlot(c.runners);
    Table matrix = NewQuinellaMatrixTable();
    WriteQuinellaMatrix(matrix, MatrixSourceOf(slot, c.runners), MatrixBasis::Win,
                        MatrixContent::Odds);
    EXPECT_EQ(matrix.grid.rows(), c.rows) << c.runners;
    EXPECT_EQ(matrix.grid.cols(), c.cols) << c.runners;
    Table comparison = NewBracketQuinellaTable();
    const std::string count = WriteBracketQuinellaRows(comparison.grid, slot.current, c.runners);
    EXPECT_EQ(comparison.grid.rows(), 2) << c.runners;  // one row, or the empty one
    if (c.runners == 2) {
      // With two runners horse 2 is alone in bracket 2, and with no entry its name is 18 spaces.
      // Pair 1-2 at 5.0 is cheaper than 9.9, giving one comparison row.
      EXPECT_EQ(Row(matrix.grid, 2), (V{"2", " 2", std::string(18, ' '), "  5.0", ""}));
      EXPECT_EQ(count, " 1件");
      EXPECT_EQ(Row(comparison.grid, 1)[kBqQuinellaPair], " 1- 2");
    } else {
      EXPECT_EQ(count, "");
    }
  }
}

TEST(BracketQuinellaTest, AQuinellaPopularityOfThreeDigitsShiftsNothing) {
  race::CurrentTimePoint point;
  point.quinellaOdds.fill(0);
  point.bracketOdds.fill(0);
  // Only bracket 8-8 has odds, 300.0; every other pair is 0 and contributes nothing.
  point.bracketOdds[KeibaFunc::BracketPairNumber(8, 8) - 1] = 300.0;
  // The bracket popularity is read from the O1 text, five bytes after the start of pair 36's odds
  // field.
  Put(point.currentO1, race::layout::BracketOdds(36).pos + 5, "36");
  point.quinellaOdds[KeibaFunc::QuinellaPairNumber(17, 18) - 1] = 250.0;
  // 250.0 gives difference 50.0 and ratio 1.20; 260.0 gives 40.0 and 300/260 = 1.153, shown as
  // 1.15. The cheaper one comes first even though its popularity, 120, is worse than 99.
  point.quinellaRank[KeibaFunc::QuinellaPairNumber(17, 18) - 1] = 120;
  point.quinellaOdds[KeibaFunc::QuinellaPairNumber(16, 18) - 1] = 260.0;
  point.quinellaRank[KeibaFunc::QuinellaPairNumber(16, 18) - 1] = 99;
  Grid grid = NewBracketQuinellaTable().grid;
  EXPECT_EQ(WriteBracketQuinellaRows(grid, point, 18), " 2件");
  EXPECT_EQ(Row(grid, 1), (V{" 8- 8", "   300.0", "36", "17-18", "   250.0", "120", "    50.0",
                             "    1.20"}));
  EXPECT_EQ(Row(grid, 2), (V{" 8- 8", "   300.0", "36", "16-18", "   260.0", "99", "    40.0",
                             "    1.15"}));

  // With 17 runners horse 18 is not in the race and bracket 8 holds 15-17;
  // a short O1 record reads the bracket popularity as 0.
  point.quinellaOdds[KeibaFunc::QuinellaPairNumber(15, 16) - 1] = 200.0;
  // A two-byte stub has no popularity field, so the popularity reads as 0.
  point.currentO1 = "O1";
  // With 17 runners, horse 18's pairs drop out and 15-16 at 200.0 is the only quinella left in
  // bracket 8. The reused grid shrinks back to one row.
  EXPECT_EQ(WriteBracketQuinellaRows(grid, point, 17), " 1件");
  EXPECT_EQ(grid.rows(), 2);
  EXPECT_EQ(Row(grid, 1)[kBqQuinellaPair], "15-16");
  EXPECT_EQ(Row(grid, 1)[kBqBracketRank], " 0");
}

TEST(QuinellaMatrixPaintTest, HeadersBracketsDiagonalAndValueColours) {
  // Header plus three horse rows; columns 3 to 5 stand for horses 7, 8 and 9.
  Grid grid(4, 6);
  grid.SetCell(0, 3, " 7");
  grid.SetCell(0, 4, " 8");
  grid.SetCell(0, 5, " 9");
  race::PerHorse<int> finish{};
  finish[6] = 1;  // horse 7
  finish[7] = 3;  // horse 8
  finish[8] = 4;  // horse 9
  const Colour aqua = Colour::Of(0, 255, 255), cream = Colour::Of(255, 251, 240);
  const Colour yellow = Colour::Of(255, 255, 0), grey = Colour::Of(128, 128, 128);
  struct Case {
    MatrixContent content;
    int row, col;
    const char* text;
    Colour background, textColour;
  };
  const MatrixContent odds = MatrixContent::Odds, pop = MatrixContent::Popularity;
  // Header: the empty corner is aqua, 1st red, 3rd lime, 4th aqua. The bracket column is coloured
  // by its digit, and horse and name cells are cream. Cell (1,3) is the yellow diagonal; an empty
  // pair is grey. Odds text is red at 100.0 and above, green from 50.0, black from 10.1, and blue
  // at 10.0 or less. Popularity text is red at 50 and above, green from 20, black from 11, and
  // blue at 10 or less.
  for (const Case& c : std::vector<Case>{
           {odds, 0, 0, "", aqua, {}},
           {odds, 0, 3, " 7", colours::kRed, {}},
           {odds, 0, 4, " 8", colours::kLime, {}},
           {odds, 0, 5, " 9", aqua, {}},
           {odds, 1, 0, "3", colours::kRed, {}},
           {odds, 1, 0, "5", Colour::Of(255, 255, 0), {}},
           {odds, 1, 1, " 7", cream, {}},
           {odds, 1, 2, "ウマ", cream, {}},
           {odds, 1, 3, "", yellow, colours::kBlack},
           {odds, 2, 3, "", grey, colours::kBlack},
           {odds, 2, 3, "100.0", colours::kWhite, colours::kRed},
           {odds, 2, 3, " 99.9", colours::kWhite, colours::kGreen},
           {odds, 2, 3, " 50.0", colours::kWhite, colours::kGreen},
           {odds, 2, 3, " 49.9", colours::kWhite, colours::kBlack},
           {odds, 2, 3, " 10.1", colours::kWhite, colours::kBlack},
           {odds, 2, 3, " 10.0", colours::kWhite, colours::kBlue},
           {odds, 2, 3, "  1.0", colours::kWhite, colours::kBlue},
           {pop, 2, 3, " 50", colours::kWhite, colours::kRed},
           {pop, 2, 3, " 49", colours::kWhite, colours::kGreen},
           {pop, 2, 3, " 20", colours::kWhite, colours::kGreen},
           {pop, 2, 3, " 19", colours::kWhite, colours::kBlack},
           {pop, 2, 3, " 11", colours::kWhite, colours::kBlack},
           {pop, 2, 3, " 10", colours::kWhite, colours::kBlue},
           {pop, 2, 3, "  1", colours::kWhite, colours::kBlue},
       }) {
    grid.SetCell(c.row, c.col, c.text);
    const CellStyle style = QuinellaMatrixStyle(finish, c.content)(grid, c.row, c.col);
    EXPECT_EQ(style.background, c.background) << c.row << "," << c.col << " '" << c.text << "'";
    EXPECT_EQ(style.text, c.textColour) << c.row << "," << c.col << " '" << c.text << "'";
    EXPECT_EQ(style.align, Align::Centre);
  }
}

TEST(BracketQuinellaPaintTest, SidesAndRatioThresholds) {
  Grid grid = NewBracketQuinellaTable().grid;
  // The winning bracket pair 2-5 is passed as a number, and only the exact label " 2- 5" matches
  // it.
  const StyleRule rule = BracketQuinellaStyle({KeibaFunc::BracketPairNumber(2, 5)});
  const Colour green = Colour::Of(208, 255, 208), cyan = Colour::Of(191, 255, 255);
  struct Case {
    int row, col;
    const char* text;
    Colour background;
  };
  // Bracket-side columns are green, quinella-side cyan, the difference white and the header
  // silver. The ratio is magenta at 1.30 and above, aqua from 1.20, yellow from 1.10, and white
  // when lower or empty.
  for (const Case& c : std::vector<Case>{
           {0, kBqRatio, "ｵｯｽﾞ比", colours::kSilver},
           {1, kBqBracketPair, " 2- 5", colours::kRed},
           {1, kBqBracketPair, " 5- 2", green},  // not a label: not the winning pair
           {1, kBqBracketPair, " 2- 6", green},
           {1, kBqBracketPair, "", green},
           {1, kBqBracketRank, " 3", green},
           {1, kBqQuinellaPair, " 3- 9", cyan},
           {1, kBqQuinellaRank, " 4", cyan},
           {1, kBqDifference, "     2.2", colours::kWhite},
           {1, kBqRatio, "    1.30", Colour::Of(255, 0, 255)},
           {1, kBqRatio, "    1.29", Colour::Of(0, 255, 255)},
           {1, kBqRatio, "    1.20", Colour::Of(0, 255, 255)},
           {1, kBqRatio, "    1.19", Colour::Of(255, 255, 0)},
           {1, kBqRatio, "    1.10", Colour::Of(255, 255, 0)},
           {1, kBqRatio, "    1.09", colours::kWhite},
           {1, kBqRatio, "", colours::kWhite},
       }) {
    grid.SetCell(c.row, c.col, c.text);
    const CellStyle style = rule(grid, c.row, c.col);
    EXPECT_EQ(style.background, c.background) << c.row << "," << c.col << " '" << c.text << "'";
    EXPECT_EQ(style.align, Align::Centre);
  }
}

}  // namespace
