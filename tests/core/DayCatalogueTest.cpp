/*
 * Tests listing the days that have race files and loading one day into a DayCatalogue. Race
 * records fill fixed slots in file order, up to 36 races. Horse files fill each race's entries,
 * with blank, damaged or missing lines marking the draw pending. Payout records go to the race
 * with the same key. The fixture's Services supplies the day folder, settings, clock, feedback and
 * a recorder of view steps. Each test writes files, calls Load, then inspects the catalogue, the
 * recorded steps and the feedback lines.
 */
#include <gtest/gtest.h>

#include "RaceTestRecords.h"
#include "app/SettingsKeys.h"
#include "race/DateList.h"
#include "race/DayCatalogue.h"

namespace {

using namespace racetest;
using race::DayCatalogue;

// Builds a race key with the race number written as two digits, so Key("05", 1) gives course "05",
// race "01" on 20110529.
RaceKey Key(std::string_view course, int race, std::string_view day = "20110529") {
  RaceKey key;
  key.day = std::string(day);
  key.course = std::string(course);
  key.race = Digits(race, 2);
  return key;
}

// Only day race files count: the .jvHR file on 20110611 and notes.jvRA are ignored, leaving four
// dates newest first. The bulk default is the index of the first date not later than today. At
// 2011-06-04 that is index 1, at 06-03 index 2, and at 05-01 no date qualifies, which gives -1, as
// an empty list does.
TEST(DateListTest, NewestFirstWithTheBulkDefaultNotLaterThanToday) {
  DayFolder folder;
  for (const char* day : {"20110529", "20110604", "20110528", "20110605"}) {
    folder.WriteDayFile(day, ".jvRA", "");
  }
  folder.WriteDayFile("20110611", ".jvHR", "");  // not a day race file
  apptest::WriteBytes(folder.folder().root() / "notes.jvRA", "");

  const race::DateList list =
      race::BuildDateList(folder.folder(), app::DateTime{2011, 6, 4, 8, 0, 0});
  EXPECT_EQ(list.items, (std::vector<std::string>{"2011年06月05日", "2011年06月04日",
                                                  "2011年05月29日", "2011年05月28日"}));
  EXPECT_EQ(list.bulkSelection, 1);  // today itself is not later than today
  EXPECT_EQ(race::DefaultBulkSelection(list.items, {2011, 6, 3, 0, 0, 0}), 2);
  EXPECT_EQ(race::DefaultBulkSelection(list.items, {2011, 5, 1, 0, 0, 0}), -1);
  EXPECT_EQ(race::DefaultBulkSelection({}, {2011, 5, 1, 0, 0, 0}), -1);
}

class DayCatalogueTest : public ::testing::Test {
 protected:
  Services s;
  DayCatalogue catalogue;

  // Returns LoadDay's result: the index of the race to show, or -1 when the day cannot be shown.
  int Load(std::string_view day = "20110529") {
    return catalogue.LoadDay(acquire::DayLabel(day), s.Context());
  }
};

TEST_F(DayCatalogueTest, LoadsRacesEntriesTitlesAndFetchTimes) {
  const RaceKey tokyo1 = Key("05", 1), tokyo11 = Key("05", 11), kyoto2 = Key("08", 2);
  s.day.WriteRaces("20110529", {RaLine(tokyo1, "03", "1005"), RaLine(tokyo11, "02", "1540"),
                                RaLine(kyoto2, "01", "0000")});
  // The winner's line carries finish position 01, final win odds "0035" (read back as 3.5) and
  // final popularity 02.
  std::string winner = SeLine(tokyo11, 1);
  Put(winner, layout::kFinishPos, "01");
  Put(winner, layout::kFinalWinOdds, "0035");
  Put(winner, layout::kFinalPopularity, "02");
  // Horse lines are keyed by race, so race 11's two lines written into the Tokyo horse file along
  // with race 1's are found in race 11's slot.
  s.day.WriteHorses(tokyo1, {SeLine(tokyo1, 1), SeLine(tokyo1, 2), SeLine(tokyo1, 3), winner,
                             SeLine(tokyo11, 2)});
  s.day.WriteHorses(kyoto2, {SeLine(kyoto2, 1)});

  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(catalogue.raceList, (std::vector<std::string>{"東京 1R", "東京11R", "京都 2R"}));
  EXPECT_EQ(s.views.raceList, catalogue.raceList);
  EXPECT_EQ(catalogue.loadedCount, 3);
  EXPECT_EQ(catalogue.coursesSeen, (std::set<std::string>{"05", "08"}));
  EXPECT_EQ(catalogue.coursesWithEntries, (std::set<std::string>{"05", "08"}));
  EXPECT_FALSE(catalogue.newPayoutRate);

  const race::RaceSlot& r11 = catalogue.slots[1];
  EXPECT_EQ(r11.title, "2011年05月29日東京02回12日11R");
  EXPECT_EQ(r11.runnerCount, 2);
  EXPECT_EQ(r11.se[0], winner);
  EXPECT_FALSE(r11.drawPending);
  // With the settings left as they are, the fetch time is 30 minutes before post: 1540 gives 1510
  // and 1005 gives 0935. The stamp appends "00" seconds.
  EXPECT_EQ(r11.autoFetchTime, "1510");
  EXPECT_EQ(r11.autoFetchStamp, "151000");
  EXPECT_EQ(r11.finishPos[0], 1);
  EXPECT_EQ(r11.finalPopularity[0], 2);
  EXPECT_DOUBLE_EQ(r11.finalWinOdds[0], 3.5);
  EXPECT_EQ(catalogue.slots[0].autoFetchTime, "0935");
  // Post time 0000: no fetch time.
  EXPECT_EQ(catalogue.slots[2].autoFetchTime, "");
  EXPECT_EQ(catalogue.slots[2].autoFetchStamp, "");
  // Unused slots hold blanks and zeros.
  EXPECT_EQ(catalogue.slots[3].ra, std::string(layout::kRaLine, ' '));
  EXPECT_EQ(catalogue.slots[3].title, "");
  EXPECT_EQ(catalogue.slots[3].runnerCount, 0);

  // Lead time 0 leaves every fetch time empty.
  ASSERT_TRUE(app::settings::Write(s.day.settings(), app::settings::kTimeAutoOzGet, "0").ok());
  Load();
  EXPECT_EQ(catalogue.slots[1].autoFetchTime, "");
  EXPECT_EQ(catalogue.slots[1].autoFetchStamp, "");
}

TEST_F(DayCatalogueTest, DayLoadStepsRunInOrder) {
  s.day.WriteRaces("20110529", {RaLine(Key("05", 1))});
  s.day.WriteRunners(Key("05", 1), 16);
  Load();
  // RaceListChanged is seen twice, before and after the analysis pages are hidden. The up/down
  // range is 0 for a one-race day, and the results timer starts last.
  EXPECT_EQ(s.views.steps,
            (std::vector<std::string>{"TimePointButtonsReset", "StopResultsTimer",
                                      "RaceListChanged", "HideAnalysisPages", "RaceListChanged",
                                      "UpDownRange 0", "StartResultsTimer"}));
}

TEST_F(DayCatalogueTest, PayoutRateFlagSwitchesOn20140607) {
  // The payout-rate flag is off on 20140606 and on from 20140607.
  for (const auto& [day, expected] :
       std::vector<std::pair<std::string, bool>>{{"20140606", false}, {"20140607", true}}) {
    s.day.WriteRaces(day, {RaLine(Key("05", 1, day))});
    s.day.WriteRunners(Key("05", 1, day), 16);
    Load(day);
    EXPECT_EQ(catalogue.newPayoutRate, expected) << day;
  }
}

TEST_F(DayCatalogueTest, BlankDamagedOrMissingHorseSlotsMarkTheDrawPending) {
  const RaceKey r1 = Key("05", 1), r2 = Key("05", 2), r12 = Key("05", 12);
  s.day.WriteRaces("20110529", {RaLine(r1, "02"), RaLine(r2, "02"), RaLine(r12, "02")});
  // Race 1 horse 2 is blank; race 2 horse 1 is a damaged line; the file ends
  // after race 11, so race 12 has no lines at all.
  std::vector<std::string> lines(200, std::string(layout::kSeLine, ' '));
  lines[0] = SeLine(r1, 1);
  lines[18] = SeLine(r2, 1).substr(0, 100);
  lines[19] = SeLine(r2, 2);
  apptest::WriteBytes(*s.day.folder().HorseFile("20110529", "05"), JoinCrLf(lines));
  EXPECT_EQ(Load(), 0);
  EXPECT_TRUE(catalogue.slots[0].drawPending);
  EXPECT_TRUE(catalogue.slots[1].drawPending);
  EXPECT_EQ(catalogue.slots[1].se[0], std::string(layout::kSeLine, ' '));
  // The damaged line is replaced with blanks, while race 2's horse 2 stays at index 1 rather than
  // moving up.
  EXPECT_EQ(catalogue.slots[1].se[1], lines[19]);  // later lines keep their places
  EXPECT_TRUE(catalogue.slots[2].drawPending);
  EXPECT_EQ(catalogue.slots[2].se[0], std::string(layout::kSeLine, ' '));
  EXPECT_EQ(catalogue.raceList.size(), 3u);

  // Every entry present: no pending draw.
  s.day.WriteRunners(r1, 2);
  Load();
  EXPECT_FALSE(catalogue.slots[0].drawPending);
}

TEST_F(DayCatalogueTest, NoHorseFileAtAllMeansTheDayIsNotReady) {
  s.day.WriteRaces("20110529", {RaLine(Key("05", 1)), RaLine(Key("08", 1))});
  // With no horse file for any course, LoadDay beeps, shows a message, returns -1 and leaves both
  // race lists empty.
  EXPECT_EQ(Load(), -1);
  EXPECT_EQ(s.day.feedback().lines,
            (std::vector<std::string>{"beep", "inform: データ作成が未完了のようです。"}));
  EXPECT_TRUE(catalogue.raceList.empty());
  EXPECT_TRUE(s.views.raceList.empty());
  // A horse file for one of the courses is enough.
  s.day.feedback().lines.clear();
  s.day.WriteRunners(Key("08", 1), 10);
  EXPECT_EQ(Load(), 0);
  EXPECT_TRUE(s.day.feedback().lines.empty());
  EXPECT_EQ(catalogue.raceList.size(), 2u);
  // The course without a horse file keeps blank entries; its draw is not
  // marked pending, since nothing was read.
  EXPECT_EQ(catalogue.slots[0].se[0], std::string(layout::kSeLine, ' '));
  // Course 05 has no horse file, so its entries stay blank and its draw is not marked pending.
  EXPECT_FALSE(catalogue.slots[0].drawPending);
}

TEST_F(DayCatalogueTest, MissingDayFileClearsTheCatalogueSilently) {
  s.day.WriteRaces("20110529", {RaLine(Key("05", 1))});
  s.day.WriteRunners(Key("05", 1), 16);
  Load();
  ASSERT_EQ(catalogue.raceList.size(), 1u);
  s.views.steps.clear();
  // A day with no race file returns -1 and clears the catalogue with no message. It neither hides
  // the analysis pages nor starts the results timer.
  EXPECT_EQ(Load("20110604"), -1);
  EXPECT_TRUE(catalogue.raceList.empty());
  EXPECT_EQ(catalogue.slots[0].ra, std::string(layout::kRaLine, ' '));
  EXPECT_EQ(catalogue.slots[0].title, "");
  EXPECT_TRUE(s.day.feedback().lines.empty());
  EXPECT_FALSE(s.views.Saw("HideAnalysisPages"));
  EXPECT_FALSE(s.views.Saw("StartResultsTimer"));
}

// Forty races are written, twelve each for courses 05, 08 and 09 and four for 06. A short line, a
// garbage line and a blank line are inserted at positions 3, 7 and 9.
TEST_F(DayCatalogueTest, BadLinesNeitherShiftLaterRacesNorPassThe36RaceLimit) {
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) {
    const std::string course = i < 12 ? "05" : i < 24 ? "08" : i < 36 ? "09" : "06";
    lines.push_back(RaLine(Key(course, i % 12 + 1)));
  }
  // A short line, a line of garbage and a blank record among them.
  lines.insert(lines.begin() + 3, lines[3].substr(0, 500));
  lines.insert(lines.begin() + 7, std::string(2000, 'x'));
  lines.insert(lines.begin() + 9, std::string(layout::kRaLine, ' '));
  s.day.WriteRaces("20110529", lines);
  s.day.WriteRunners(Key("05", 1), 16);
  Load();
  ASSERT_EQ(catalogue.loadedCount, 36);
  ASSERT_EQ(catalogue.raceList.size(), 36u);
  for (int i = 0; i < 36; ++i) {
    // Columns 25–26 hold the race number. Slot i must hold race i%12+1, showing that the bad lines
    // took no slot.
    EXPECT_EQ(catalogue.slots[static_cast<size_t>(i)].ra.substr(25, 2), Digits(i % 12 + 1, 2));
  }
  EXPECT_EQ(catalogue.raceList[3], "東京 4R");
  EXPECT_EQ(catalogue.raceList[35], "阪神12R");
  EXPECT_EQ(catalogue.coursesSeen.count("06"), 0u);  // the 37th race onwards is ignored
}

// Payouts are matched by the key at column 12. The course 09 payout has no race on the day and "HR
// short" is too short, so only the Kyoto payout is placed, in slot 1, and slot 0 stays blank.
TEST_F(DayCatalogueTest, PayoutRecordsGoToTheRaceOfTheirCourseAndNumber) {
  const RaceKey t1 = Key("05", 1), k1 = Key("08", 1);
  s.day.WriteRaces("20110529", {RaLine(t1), RaLine(k1)});
  s.day.WriteRunners(t1, 16);
  std::string hrKyoto = BlankLine("HR", layout::kHrLine);
  Put(hrKyoto, 12, k1.Text());
  Put(hrKyoto, 100, "kyoto");
  std::string hrOther = BlankLine("HR", layout::kHrLine);
  Put(hrOther, 12, Key("09", 5).Text());
  s.day.WriteDayFile("20110529", ".jvHR", JoinCrLf({hrOther, "HR short", hrKyoto}));
  Load();
  EXPECT_EQ(catalogue.slots[1].hr, hrKyoto);
  EXPECT_EQ(catalogue.slots[0].hr, std::string(layout::kHrLine, ' '));
}

TEST_F(DayCatalogueTest, KeepsTheRacePositionAcrossDays) {
  std::vector<std::string> twelve, eight;
  for (int r = 1; r <= 12; ++r) twelve.push_back(RaLine(Key("05", r)));
  for (int r = 1; r <= 8; ++r) eight.push_back(RaLine(Key("05", r, "20110604")));
  s.day.WriteRaces("20110529", twelve);
  s.day.WriteRaces("20110604", eight);
  s.day.WriteRunners(Key("05", 1), 16);
  s.day.WriteRunners(Key("05", 1, "20110604"), 16);
  // LoadDay returns lastShownRace when the day has that race. The eight-race day has no index 10,
  // so it returns its last index, 7.
  catalogue.lastShownRace = 10;
  EXPECT_EQ(Load(), 10);
  EXPECT_EQ(Load("20110604"), 7);
  EXPECT_EQ(catalogue.lastShownRace, 10);  // only the race loader changes it
}

TEST_F(DayCatalogueTest, ResultsTimerRunsOnlyForToday) {
  s.day.WriteRaces("20110529", {RaLine(Key("05", 1))});
  s.day.WriteRunners(Key("05", 1), 16);
  // The results timer starts only when the clock's date equals the loaded day, with a 15-minute
  // interval given in milliseconds.
  s.day.clock().Set({2011, 5, 28, 9, 0, 0});
  Load();
  EXPECT_FALSE(s.views.Saw("StartResultsTimer"));
  s.day.clock().Set({2011, 5, 29, 9, 0, 0});
  Load();
  EXPECT_EQ(s.views.startedTimerMs, 15 * 60000);
}

TEST_F(DayCatalogueTest, ResetDerivedValuesRestoresInitialState) {
  // Sets derived values in slot 4, then checks that the reset clears counts, titles and flags. The
  // rank-difference and ratio lows go back to 20, not 0.
  race::RaceSlot& slot = catalogue.slots[4];
  slot.drawPending = true;
  slot.title = "x";
  slot.runnerCount = 9;
  slot.finishPos[3] = 2;
  slot.current.winRank[0] = 3;
  slot.current.rankDiffWinLow[0] = 1;
  slot.current.ratioWinLow[0] = 1.5;
  slot.current.o1Time = "1520";
  slot.payout.taken = true;
  catalogue.ResetDerivedValues();
  EXPECT_FALSE(slot.drawPending);
  EXPECT_EQ(slot.title, "");
  EXPECT_EQ(slot.runnerCount, 0);
  EXPECT_EQ(slot.finishPos[3], 0);
  EXPECT_EQ(slot.current.winRank[0], 0);
  EXPECT_EQ(slot.current.rankDiffWinLow[0], 20);
  EXPECT_EQ(slot.current.ratioWinLow[0], 20.0);
  EXPECT_EQ(slot.current.o1Time, "");
  EXPECT_FALSE(slot.payout.taken);
}

}  // namespace
