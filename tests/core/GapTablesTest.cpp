// The gap tables: popularity lists per market, adjacent pairs with their
// factor, the marking against the edit's border read at paint time, and the
// tables' life through the real race loader.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GridTestRecords.h"
#include "RaceTestRecords.h"
#include "analysis/GapTables.h"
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

// A full-width space: what a finish cell shows when the horse has no finish.
constexpr char kFull[] = "　";
constexpr int kRunners = 6;

// Win odds 3.4, 8.0, 2.0, 3.2 for horses 1-4; horse 5 cancelled, horse 6
// without odds. Horses 2 and 4 share the lowest place odds 1.5. The quinella
// pairs give pseudo win odds 40.0, 14.7, 7.5 and 5.7 for horses 1-4, the
// reverse of the order of the pairs' numbers.
void WriteMarket(std::string& o1, std::string& o2) {
  // Four digits in tenths, so "0034" is 3.4; "----" marks the cancelled horse and blanks mark the
  // horse without odds.
  const char* win[kRunners] = {"0034", "0080", "0020", "0032", "----", "    "};
  const char* low[kRunners] = {"0018", "0015", "0012", "0015", "----", "    "};
  const char* high[kRunners] = {"0025", "0020", "0016", "0030", "----", "    "};
  for (int h = 1; h <= kRunners; ++h) {
    racetest::SetWin(o1, h, win[h - 1]);
    racetest::SetPlace(o1, h, low[h - 1], high[h - 1]);
  }
  racetest::SetQuinella(o2, KeibaFunc::QuinellaPairNumber(1, 2), "000500");
  racetest::SetQuinella(o2, KeibaFunc::QuinellaPairNumber(1, 3), "000300");
  racetest::SetQuinella(o2, KeibaFunc::QuinellaPairNumber(2, 4), "000080");
  racetest::SetQuinella(o2, KeibaFunc::QuinellaPairNumber(3, 4), "000040");
}

// In CP932 each katakana takes two bytes and A one. An 18-byte cut keeps nine katakana of the
// first name, but only A and eight katakana of the second, 17 bytes, since the ninth would
// straddle the limit.
const std::string kLongName = "アイウエオカキクケコ";  // 20 bytes
const std::string kOddName = "Aアイウエオカキクケ";    // 19 bytes

race::RaceSlot MarketSlot() {
  race::RaceSlot slot;
  const std::string names[kRunners] = {kLongName, kOddName, "ウマ3", "ウマ4", "ウマ5", "ウマ6"};
  for (int h = 1; h <= kRunners; ++h) {
    slot.se[h - 1] = gridtest::Se(h, cp932::FromUtf8(names[h - 1]), "1", "04", "570", "", "");
  }
  gridtest::O1 o1("05291530");
  gridtest::O2 o2("05291530");
  WriteMarket(o1.line, o2.line);
  gridtest::SelectSnapshots(slot.current, o1.line, o2.line, kRunners);
  // Finish places of horses 1 to 4: horse 3 won, horse 4 was second, horse 1 third, and horse 2
  // has none.
  slot.finishPos = {3, 0, 1, 2};
  return slot;
}

// Both from and to are included.
V Cells(const Grid& grid, int row, int from, int to) {
  V cells;
  for (int c = from; c <= to; ++c) cells.push_back(grid.Cell(row, c));
  return cells;
}

std::string Padded(const std::string& name, int bytes) {
  // Pads by CP932 bytes, not characters: "ウマ3" is 5 bytes, so 13 spaces follow.
  return name + std::string(static_cast<size_t>(bytes) - cp932::ByteWidth(name), ' ');
}

TEST(GapTablesTest, WinTableListsAdjacentPairsInPopularityOrder) {
  GapTables gaps;
  gaps.Fill(MarketSlot(), kRunners);
  const Grid& grid = gaps.At(GapKind::Win).grid;
  // The cancelled horse and the horse without odds are left out; the ranks
  // close up, and the last horse appears only on the right.
  ASSERT_EQ(grid.rows(), 4);
  ASSERT_EQ(grid.cols(), 15);
  // By win odds the order is horse 3 (2.0), 4 (3.2), 1 (3.4), 2 (8.0). The factors are 3.2 / 2.0 =
  // 1.6, then 3.4 / 3.2 = 1.0625 shown as 1.1, then 8.0 / 3.4 = 2.35 shown as 2.4.
  EXPECT_EQ(Cells(grid, 1, 0, 14),
            (V{" 1", "3", " 3", Padded("ウマ3", 18), "   2.0", " 1", ">", "   1.6", "<", " 2", "4",
               " 4", Padded("ウマ4", 18), "   3.2", " 2"}));
  EXPECT_EQ(Cells(grid, 2, 6, 9), (V{">", "   1.1", "<", " 3"}));
  // Names cut at 18 bytes without splitting a character; no finish: blank.
  EXPECT_EQ(Cells(grid, 3, 0, 14),
            (V{" 3", "1", " 1", "アイウエオカキクケ", "   3.4", " 3", ">", "   2.4", "<", " 4", "2",
               " 2", "Aアイウエオカキク", "   8.0", kFull}));
  // Row 0 is the header; the cells on either side of 断層 stay empty in it.
  EXPECT_EQ(Cells(grid, 0, 0, 14), (V{"人", "枠", "馬", "馬名", "単ｵｯｽﾞ", "着", "", "断層", "",
                                      "人", "枠", "馬", "馬名", "単ｵｯｽﾞ", "着"}));
}

TEST(GapTablesTest, EqualValuesFollowHorseOrderAndThePseudoTableItsOwnOdds) {
  GapTables gaps;
  gaps.Fill(MarketSlot(), kRunners);
  struct Expected {
    GapKind kind;
    V left, ratio, right;  // per row: left horse, factor, right horse
  };
  // Place low 1.5 / 1.2 = 1.25 shows as 1.3. The pseudo factors 7.5 / 5.7 = 1.32, 14.7 / 7.5 =
  // 1.96 and 40.0 / 14.7 = 2.72 show as 1.3, 2.0 and 2.7.
  for (const Expected& e : std::vector<Expected>{
           // 1.2, 1.5 (horse 2), 1.5 (horse 4), 1.8: the equal pair shows 1.0.
           {GapKind::PlaceLow,
            {" 3", " 2", " 4"},
            {"   1.3", "   1.0", "   1.2"},
            {" 2", " 4", " 1"}},
           {GapKind::PlaceHigh,
            {" 3", " 2", " 1"},
            {"   1.3", "   1.3", "   1.2"},
            {" 2", " 1", " 4"}},
           // By pseudo win odds, not by the pairs' numbers.
           {GapKind::Pseudo,
            {" 4", " 3", " 2"},
            {"   1.3", "   2.0", "   2.7"},
            {" 3", " 2", " 1"}},
       }) {
    const Grid& grid = gaps.At(e.kind).grid;
    ASSERT_EQ(grid.rows(), 4) << InfoOf(e.kind).controlName;
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(Cells(grid, r, kGapHorse, kGapHorse)[0], e.left[r - 1]) << r;
      EXPECT_EQ(grid.Cell(r, kGapRatio), e.ratio[r - 1]) << r;
      EXPECT_EQ(grid.Cell(r, kGapNextHorse), e.right[r - 1]) << r;
    }
  }
  const Grid& pseudo = gaps.At(GapKind::Pseudo).grid;
  // Horse 4 leads the pseudo table with 5.7, and horse 1 closes it with 40.0.
  EXPECT_EQ(Cells(pseudo, 1, kGapValue, kGapValue)[0], "   5.7");
  EXPECT_EQ(pseudo.Cell(3, kGapNextValue), "  40.0");
  EXPECT_EQ(pseudo.Cell(0, kGapValue), "馬連ｵｯｽﾞ");
  EXPECT_EQ(gaps.At(GapKind::Pseudo).layout.ColumnWidth(kGapValue), 60);
  EXPECT_EQ(gaps.At(GapKind::PlaceLow).layout.ColumnWidth(kGapNextValue), 50);
}

TEST(GapTablesTest, TooFewHorsesLeaveOnlyTheHeaderRow) {
  GapTables gaps;
  gaps.Fill(MarketSlot(), kRunners);
  // Filling the same tables again with a one-horse market must drop the earlier rows, not add to
  // them.
  race::RaceSlot slot = MarketSlot();
  gridtest::O1 o1("05291530");
  o1.Win(2, "0035");  // one horse with odds: no pair
  // No O2 line, so the pseudo table has no pairs either.
  gridtest::SelectSnapshots(slot.current, o1.line, "", kRunners);
  gaps.Fill(slot, kRunners);
  // kGapKinds covers every table, so each of them must be emptied down to its header.
  for (int k = 0; k < kGapKinds; ++k) {
    EXPECT_EQ(gaps.tables[k].grid.rows(), 1) << k;
    EXPECT_EQ(gaps.tables[k].grid.Cell(0, kGapRatio), "断層") << k;
  }
}

// The red gap cells of rows 1..3 of a table.
std::vector<bool> Marked(const Table& table) {
  std::vector<bool> marked;
  for (int r = 1; r < table.grid.rows(); ++r) {
    // Read through StyleAt, so the colour reflects the border set at that moment, not the one in
    // force at Fill.
    marked.push_back(table.StyleAt(r, kGapRatio).background == colours::kRed);
  }
  return marked;
}

TEST(GapTablesTest, MarksGapsAgainstTheBorderTextOfTheMoment) {
  GapTables gaps;
  gaps.Fill(MarketSlot(), kRunners);
  const Table& win = gaps.At(GapKind::Win);  // factors 1.6, 1.1, 2.4 (2.35 shown as 2.4)
  struct Case {
    const char* border;
    std::vector<bool> marked;
  };
  // A shown factor at or above the border is marked: with 1.5, the factors 1.6 and 2.4 are marked
  // and 1.1 is not, while 1.1 itself marks all three. Spaces around the text are ignored, and "1."
  // reads as 1.
  for (const Case& c : std::vector<Case>{
           {"1.5", {true, false, true}},
           {"2.0", {false, false, true}},
           {"2.4", {false, false, true}},  // the shown factor counts, not 2.35
           {"2.41", {false, false, false}},
           {" 1.6 ", {true, false, true}},
           {"1.1", {true, true, true}},
           // Not a number (an empty edit, typing in progress): nothing marked.
           {"", {false, false, false}},
           {"1.", {true, true, true}},
           {"abc", {false, false, false}},
           {"1,5", {false, false, false}},
           {"-", {false, false, false}},
           {"nan", {false, false, false}},
       }) {
    gaps.SetBorder(GapKind::Win, c.border);
    EXPECT_EQ(Marked(win), c.marked) << "'" << c.border << "'";
  }
  // Each table reads its own border; the default is 1.5.
  EXPECT_EQ(gaps.Border(GapKind::PlaceLow), "1.5");
  // Pseudo still has the default 1.5, so of its factors 1.3, 2.0 and 2.7 the last two are marked.
  EXPECT_EQ(Marked(gaps.At(GapKind::Pseudo)), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(GapBorderValue("1.55"), std::optional<double>(1.55));
  // An exponent form is refused even though it is a number.
  EXPECT_EQ(GapBorderValue("1e3"), std::nullopt);
}

TEST(GapTablesTest, PaintsTheOtherColumns) {
  GapTables gaps;
  gaps.Fill(MarketSlot(), kRunners);
  const Table& table = gaps.At(GapKind::Win);
  // Row 1 pairs horse 3 with horse 4: their brackets paint red and blue, horse 3's finish of 1
  // shows red text, horse 4's finish of 2 blue, and the blank finish in row 3 black.
  const Colour sky = Colour::Of(166, 202, 240), yellow = Colour::Of(249, 254, 143);
  const Colour grey = Colour::Of(128, 128, 128);
  struct Case {
    int row, col;
    Colour background, text;
    bool bold;
    Align align;
  };
  for (const Case& c : std::vector<Case>{
           {1, kGapRank, sky, Colour{}, true, Align::Centre},
           {1, kGapNextRank, sky, Colour{}, true, Align::Centre},
           {1, kGapBracket, Colour::Of(255, 0, 0), colours::kWhite, true, Align::Centre},
           {1, kGapNextBracket, Colour::Of(0, 0, 255), colours::kWhite, true, Align::Centre},
           {1, kGapHorse, Colour::Tooltip(), Colour{}, true, Align::Centre},
           {1, kGapNextName, colours::kWhite, Colour{}, false, Align::Left},
           {1, kGapValue, colours::kWhite, Colour{}, false, Align::Centre},
           {1, kGapFinish, yellow, colours::kRed, true, Align::Centre},
           {1, kGapNextFinish, yellow, colours::kBlue, true, Align::Centre},
           {3, kGapNextFinish, yellow, colours::kBlack, true, Align::Centre},  // blank
           {1, kGapOpen, grey, Colour{}, false, Align::Centre},
           {1, kGapClose, grey, Colour{}, false, Align::Centre},
           {0, kGapRatio, colours::kSilver, Colour{}, false, Align::Centre},
       }) {
    const CellStyle style = table.StyleAt(c.row, c.col);
    EXPECT_EQ(style.background, c.background) << c.row << "," << c.col;
    EXPECT_EQ(style.text, c.text) << c.row << "," << c.col;
    EXPECT_EQ(style.bold, c.bold) << c.row << "," << c.col;
    EXPECT_EQ(style.align, c.align) << c.row << "," << c.col;
  }
}

// Runs the real loader. A day with one race of six runners and both odds files fills and shows
// every table. Once the odds files are removed, a second load hides each table and leaves only its
// header.
TEST(GapTablesTest, FilledByTheTimePointAndEmptiedByTheNextLoad) {
  racetest::DayFolder day;
  racetest::RaceKey key;
  GapTables gaps;
  GapTablesViews views(gaps);
  race::DayCatalogue catalogue;
  race::RaceModel model;
  const race::LoadContext context{day.folder(), day.settings(), day.feedback(), day.clock(), views};
  day.WriteRaces("20110529", {racetest::RaLine(key, "06")});
  day.WriteRunners(key, kRunners);
  std::string o1 = racetest::O1Line(key, "05291530");
  std::string o2 = racetest::O2Line(key, "05291530");
  WriteMarket(o1, o2);
  day.WriteOdds(key, ".jvO1", std::vector<std::string>{o1});
  day.WriteOdds(key, ".jvO2", std::vector<std::string>{o2});
  // Each load reads the day and race 0 afresh, so the second load sees that the files are gone.
  const auto load = [&] {
    catalogue.LoadDay(acquire::DayLabel("20110529"), context);
    race::LoadRace(catalogue, model, 0, context);
  };
  load();
  for (const Table& table : gaps.tables) {
    EXPECT_TRUE(table.shown);
    EXPECT_EQ(table.grid.rows(), 4);
  }
  const Grid& pseudo = gaps.At(GapKind::Pseudo).grid;
  // The loaded race gives horse 4 an empty name and no finish, hence the blank padded name and the
  // full-width space.
  EXPECT_EQ(Cells(pseudo, 1, kGapHorse, kGapRatio),
            (V{" 4", Padded("", 18), "   5.7", kFull, ">", "   1.3"}));

  std::filesystem::remove(model.O1File());
  std::filesystem::remove(model.O2File());
  load();
  for (const Table& table : gaps.tables) {
    EXPECT_FALSE(table.shown);
    EXPECT_EQ(table.grid.rows(), 1);
  }
}

}  // namespace
