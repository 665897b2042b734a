// The race card: cell texts from the selected time point, painted values and
// colours read from a row's own cells, sorting, and the header strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridTestRecords.h"
#include "analysis/GridColours.h"
#include "analysis/RaceCard.h"
#include "analysis/RaceGrids.h"
#include "analysis/RaceHeaderStrip.h"
#include "keiba/Cp932.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/RaceSlot.h"

namespace {

using namespace analysis;
using gridtest::SetField;

constexpr char kBlank[] = "　";

// A 12-runner race: horse 1 the favourite and winner, horse 2 scratched,
// horse 3 dead-heating for first, horse 4 with a place-high value but no
// place-low one, the rest plain.
race::RaceSlot TwelveRunnerSlot() {
  race::RaceSlot slot;
  for (int h = 1; h <= 12; ++h) {
    slot.se[h - 1] =
        gridtest::Se(h, cp932::FromUtf8("ウマ" + std::to_string(h)), "1", "04", "570",
                     cp932::FromUtf8("騎手" + std::to_string(h)), cp932::FromUtf8("調教"));
  }
  race::CurrentTimePoint& now = slot.current;
  for (int i = 0; i < 12; ++i) {
    now.winOdds[i] = 10.0 + i;
    now.winRank[i] = i + 1;
    now.placeLowOdds[i] = 2.0;
    now.placeLowRank[i] = 4;
    now.placeHighOdds[i] = 3.0;
    now.placeHighRank[i] = 4;
  }
  now.winOdds[0] = 3.5;
  now.placeLowOdds[0] = 1.2;
  now.placeHighOdds[0] = 1.5;
  now.placeLowRank[0] = 1;
  now.placeHighRank[0] = 2;
  // Scratched: odds -1 and no ranks.
  now.winOdds[1] = now.placeLowOdds[1] = now.placeHighOdds[1] = -1;
  now.winRank[1] = now.placeLowRank[1] = now.placeHighRank[1] = 0;
  // Blank lower bound, a number in the upper one.
  now.placeLowOdds[3] = -2;
  now.placeLowRank[3] = 0;
  now.placeHighOdds[3] = 4.5;

  slot.mining.predictedTime[0] = 13456;
  slot.mining.timeRank[0] = 1;
  slot.mining.score[0] = 853;
  slot.mining.scoreRank[0] = 2;
  slot.mining.score[2] = 1005;  // out of range: kept as text, not painted
  slot.mining.scoreRank[2] = 3;
  slot.finishPos[0] = 1;
  slot.finishPos[2] = 1;
  slot.finishPos[4] = 3;
  slot.finalPopularity[0] = 1;
  slot.finalWinOdds[0] = 3.4;
  return slot;
}

std::vector<std::string> Row(const Grid& grid, int row) {
  std::vector<std::string> cells;
  for (int c = 0; c < grid.cols(); ++c) cells.push_back(grid.Cell(row, c));
  return cells;
}

TEST(RaceCardGridTest, RowTextsOfTheSelectedTimePoint) {
  Table card = NewRaceCardTable();
  WriteRaceCardRows(card.grid, TwelveRunnerSlot(), 12);
  ASSERT_EQ(card.grid.rows(), 13);
  ASSERT_EQ(card.grid.cols(), 20);
  const std::string name1 = "ウマ1" + std::string(31, ' ');  // 36 bytes as stored
  EXPECT_EQ(Row(card.grid, 1),
            (std::vector<std::string>{"1",        " 1",       name1,    "牡 4",    "57.0",
                                      "騎手1   ", "調教    ", "   3.5", " 1",      "   1.2",
                                      " 1",       "   1.5",   " 2",     "1.34.56", " 1",
                                      " 85.3",    " 2",       " 1",     " 1",      "   3.4"}));
  // The scratched horse: blanks for odds, full-width blanks for missing
  // ranks and results, nothing for a missing mining time.
  const std::vector<std::string> row2 = Row(card.grid, 2);
  EXPECT_EQ(std::vector<std::string>(row2.begin() + 7, row2.end()),
            (std::vector<std::string>{" ", kBlank, " ", kBlank, " ", kBlank, "", kBlank, kBlank,
                                      kBlank, kBlank, kBlank, kBlank}));
  EXPECT_EQ(card.grid.Cell(3, kCardFinish), " 1");  // dead heat
  EXPECT_EQ(card.grid.Cell(3, kCardMiningScore), "100.5");
  EXPECT_EQ(card.grid.Cell(12, kCardBracket), "8");
  EXPECT_EQ(card.grid.Cell(12, kCardHorse), "12");
}

TEST(RaceCardGridTest, PaintsEachRowFromItsOwnCells) {
  Table card = NewRaceCardTable();
  const race::RaceSlot slot = TwelveRunnerSlot();
  WriteRaceCardRows(card.grid, slot, 12);
  card.style = RaceCardStyle(1, 7);

  // Horse 12 of 12 is in bracket 8: magenta, white digit; horse 1 white, black digit.
  CellStyle s = card.StyleAt(12, kCardBracket);
  EXPECT_EQ(s.background, Colour::Of(255, 0, 255));
  EXPECT_EQ(s.text, colours::kWhite);
  s = card.StyleAt(1, kCardBracket);
  EXPECT_EQ(s.background, Colour::Of(255, 255, 255));
  EXPECT_EQ(s.text, colours::kBlack);

  // Rank colours and the blank that a missing rank is painted as.
  EXPECT_EQ(card.StyleAt(1, kCardWinRank).text, colours::kRed);
  EXPECT_EQ(card.StyleAt(1, kCardPlaceHighRank).text, colours::kBlue);
  EXPECT_EQ(card.StyleAt(3, kCardWinRank).text, colours::kBlue);
  EXPECT_EQ(card.StyleAt(4, kCardWinRank).text, colours::kBlack);
  s = card.StyleAt(2, kCardWinRank);
  EXPECT_EQ(s.text, Colour{});
  EXPECT_EQ(s.painted, " ");
  EXPECT_EQ(s.background, Colour::Of(139, 252, 139));
  EXPECT_EQ(card.StyleAt(1, kCardFinish).text, colours::kRed);
  EXPECT_EQ(card.StyleAt(5, kCardFinish).text, colours::kBlue);

  // The upper place bound is painted only beside a positive lower bound.
  EXPECT_EQ(card.grid.Cell(4, kCardPlaceHighOdds), "   4.5");
  EXPECT_EQ(card.StyleAt(4, kCardPlaceHighOdds).painted, " ");
  EXPECT_FALSE(card.StyleAt(1, kCardPlaceHighOdds).painted.has_value());

  // A versus score beyond 1000 is painted empty; a regular one as it stands.
  EXPECT_EQ(card.StyleAt(3, kCardMiningScore).painted, "");
  EXPECT_FALSE(card.StyleAt(1, kCardMiningScore).painted.has_value());

  // The name is painted cut to 18 bytes.
  EXPECT_EQ(card.StyleAt(1, kCardName).painted, "ウマ1" + std::string(13, ' '));

  // Mining kinds colour the two mining headers; anything but 1..3 is silver.
  EXPECT_EQ(card.StyleAt(0, kCardMiningTime).background, Colour::Of(255, 255, 111));
  EXPECT_EQ(card.StyleAt(0, kCardMiningScore).background, colours::kSilver);
  EXPECT_EQ(card.StyleAt(0, kCardWinOdds).background, Colour::Header());
  for (const auto& [kind, colour] : std::vector<std::pair<int, Colour>>{
           {2, Colour::Of(157, 255, 157)}, {3, Colour::Of(166, 202, 240)}, {0, colours::kSilver}}) {
    EXPECT_EQ(RaceCardStyle(kind, kind)(card.grid, 0, kCardMiningScore).background, colour) << kind;
  }
}

TEST(RaceCardGridTest, SortingByFinishKeepsEachRowPaintedForItsHorse) {
  Table card = NewRaceCardTable();
  WriteRaceCardRows(card.grid, TwelveRunnerSlot(), 12);
  std::array<int, 21> flags;
  flags.fill(1);
  ASSERT_TRUE(RaceCardSort().Click(card.grid, flags, kCardFinish));  // ascending
  // Finishers first (dead heat by horse number), unplaced horses last.
  EXPECT_EQ(card.grid.Cell(1, kCardHorse), " 1");
  EXPECT_EQ(card.grid.Cell(2, kCardHorse), " 3");
  EXPECT_EQ(card.grid.Cell(3, kCardHorse), " 5");
  EXPECT_EQ(card.grid.Cell(4, kCardHorse), " 2");
  EXPECT_EQ(card.grid.Cell(12, kCardHorse), "12");
  // Horse 5 now stands in row 3 and is still painted in its bracket 5.
  EXPECT_EQ(card.StyleAt(3, kCardBracket).background, Colour::Of(255, 255, 0));
  EXPECT_EQ(card.StyleAt(3, kCardBracket).text, colours::kBlack);

  ASSERT_TRUE(RaceCardSort().Click(card.grid, flags, kCardFinish));  // descending
  EXPECT_EQ(card.grid.Cell(1, kCardHorse), " 2");
  EXPECT_EQ(card.grid.Cell(10, kCardHorse), " 5");
  EXPECT_EQ(card.grid.Cell(11, kCardHorse), " 1");
  EXPECT_FALSE(RaceCardSort().Click(card.grid, flags, kCardWinOdds));
}

// The start of `text` as long as `expected`.
std::string Prefix(const std::string& text, const std::string& expected) {
  return text.substr(0, expected.size());
}

std::string TokyoRa(std::string_view track, std::string_view runners) {
  std::string ra = storetest::StoredLine(storetest::MakeRace("7", gridtest::kRaceKey, runners));
  SetField(ra, 28, "2");                          // Sunday
  SetField(ra, 33, cp932::FromUtf8("東京優駿"));  // race name
  SetField(ra, 612, "078");                       // edition
  SetField(ra, 615, "A");                         // grade
  SetField(ra, 617, "12");                        // race type
  SetField(ra, 698, "2400");
  SetField(ra, 706, track);
  SetField(ra, 874, "1540");
  return ra;
}

TEST(RaceCardGridTest, HeaderStripNamesTheRaceAndColoursByTrack) {
  const RaceHeaderStrip strip = BuildRaceHeaderStrip(TokyoRa("11", "18"), 18);
  EXPECT_EQ(strip.course, "東京");
  EXPECT_EQ(strip.raceNumber, "11");
  EXPECT_EQ(Prefix(strip.titles[0], "2011年 5月29日(日)"), "2011年 5月29日(日)");
  EXPECT_NE(strip.titles[0].find(" 2回12日11R   15.40発走  "), std::string::npos)
      << strip.titles[0];
  EXPECT_EQ(Prefix(strip.titles[1], "第78回 東京優駿"), "第78回 東京優駿");
  EXPECT_EQ(Prefix(strip.titles[2], "18頭  2400ﾒｰﾄﾙ "), "18頭  2400ﾒｰﾄﾙ ");
  EXPECT_NE(strip.titles[2].find(" G1    サラ３歳"), std::string::npos) << strip.titles[2];
  EXPECT_EQ(strip.panel, colours::kGreen);

  for (const char* dirt : {"23", "24"}) {
    EXPECT_EQ(BuildRaceHeaderStrip(TokyoRa(dirt, "08"), 8).panel, colours::kMaroon) << dirt;
  }
  // No edition: the title line is the race name alone.
  std::string plain = TokyoRa("10", "08");
  SetField(plain, 612, "000");
  EXPECT_EQ(Prefix(BuildRaceHeaderStrip(plain, 8).titles[1], "東京優駿"), "東京優駿");
}

// A race without odds gets no time-point refresh; its card must not keep the
// rows of a bigger race shown before.
TEST(RaceCardGridTest, RaceLoadSizesTheCardForItsOwnRunners) {
  race::DayCatalogue catalogue;
  race::RaceModel model;
  catalogue.slots[0] = TwelveRunnerSlot();
  model.raceIndex = 0;
  model.runnerCount = 8;
  RaceGrids grids;
  grids.raceCard.grid.SetRowCount(19);
  grids.raceCard.grid.SetCell(18, kCardHorse, "18");
  grids.stdDev = " 9.99";
  RaceGridViews views(grids);
  const race::RaceContext context{catalogue, model};
  views.RaceLoadStarted(context);
  views.RaceCardCleared(context);
  views.RaceHorseRows(context);
  EXPECT_EQ(grids.raceCard.grid.rows(), 9);
  EXPECT_EQ(grids.raceCard.grid.Cell(8, kCardHorse), " 8");
  EXPECT_EQ(grids.raceCard.grid.Cell(8, kCardBracket), "8");  // 8 runners: one per bracket
  EXPECT_EQ(grids.raceCard.grid.Cell(1, kCardWinOdds), "");   // no time point shown
  EXPECT_EQ(grids.stdDev, "");
}

}  // namespace
