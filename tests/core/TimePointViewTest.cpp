/*
 * Tests the text helpers for time-list items and vote totals, and ShowTimePoint. For the selected
 * time-list index, ShowTimePoint picks an O1 and an O2 snapshot from the race's odds files and
 * fills the slot's CurrentTimePoint and the model labels. It stops with a beep and a message when
 * a needed file is missing. The fixture writes a race with 16 runner records and loads the day and
 * race 0. It then clears the recorded view steps and feedback, so each check sees only what Show
 * does.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RaceTestRecords.h"
#include "app/SettingsKeys.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/TimePointView.h"

namespace {

using namespace racetest;
using namespace race;

TEST(TimePointTextTest, KeyOfATimeListItemAndVoteTotals) {
  // The slash, blank and colon are dropped, leaving month, day, hour and minute.
  EXPECT_EQ(TimeKeyOfItem("05/29 15:20"), "05291520");
  EXPECT_EQ(TimeKeyOfItem("05/2"), "052");  // short items give short keys, no crash
  // Eleven digits lose their leading zeros and gain thousands commas, right-aligned to 11
  // characters. A wider result is not cut, and an all-blank field gives empty text.
  EXPECT_EQ(VoteTotalText("00012345678"), " 12,345,678");
  EXPECT_EQ(VoteTotalText("00000001234"), "      1,234");
  EXPECT_EQ(VoteTotalText("00000000000"), "          0");
  EXPECT_EQ(VoteTotalText("99999999999"), "99,999,999,999");
  EXPECT_EQ(VoteTotalText("           "), "");
}

class TimePointViewTest : public ::testing::Test {
 protected:
  Services s;
  DayCatalogue catalogue;
  RaceModel model;
  RaceKey key;

  void WriteRace(std::string_view runners) {
    s.day.WriteRaces("20110529", {RaLine(key, runners, "1540")});
    s.day.WriteRunners(key, 16);
  }
  void Load() {
    catalogue.LoadDay(acquire::DayLabel("20110529"), s.Context());
    LoadRace(catalogue, model, 0, s.Context());
    s.views.steps.clear();
    s.day.feedback().lines.clear();
  }
  void Show(int index) {
    model.selectedTime = index;
    ShowTimePoint(catalogue, model, s.Context());
  }
  const CurrentTimePoint& Current() const { return catalogue.slots[0].current; }
};

TEST_F(TimePointViewTest, FindsTheSnapshotsOfTheSelectedTimeAndFillsTheLabels) {
  WriteRace("16");
  std::vector<std::string> o1 = {O1Line(key, "05291500"), O1Line(key, "05291520")};
  SetWin(o1[0], 1, "0035");
  SetWin(o1[1], 1, "0042");
  SetWin(o1[1], 2, "----");
  SetWin(o1[1], 3, "****");
  SetWin(o1[1], 4, "0000");
  Put(o1[1], layout::kWinTotal, "00012345678");
  Put(o1[1], layout::kPlaceTotal, "00000004321");
  std::vector<std::string> o2 = {O2Line(key, "05291520"), O2Line(key, "05291500")};
  SetQuinella(o2[0], 1, "000100", "  1");
  Put(o2[0], layout::kQuinellaTotal, "00000123456");
  s.day.WriteOdds(key, ".jvO1", o1);
  s.day.WriteOdds(key, ".jvO2", o2);
  Load();

  Show(1);
  EXPECT_EQ(Current().currentO1, o1[1]);
  EXPECT_EQ(Current().currentO2, o2[0]);  // matched by time, not by position
  EXPECT_EQ(Current().o1Time, "1520");
  EXPECT_EQ(Current().o2Time, "1520");
  // Win fields are read in tenths: 0042 is 4.2, dashes and asterisks are -1, 0000 is 0, and an
  // unset horse (horse 5) is -2. Only real odds get a rank.
  EXPECT_DOUBLE_EQ(Current().winOdds[0], 4.2);
  EXPECT_EQ(Current().winOdds[1], -1);
  EXPECT_EQ(Current().winOdds[2], -1);
  EXPECT_EQ(Current().winOdds[3], 0);
  EXPECT_EQ(Current().winOdds[4], -2);
  EXPECT_EQ(Current().winRank[0], 1);
  EXPECT_EQ(Current().winRank[1], 0);
  EXPECT_EQ(Current().quinellaRank[0], 1);
  EXPECT_EQ(model.labels.selectedTime, "05/29 15:20");
  EXPECT_EQ(model.labels.currentTime, "15:20");
  EXPECT_EQ(model.labels.o1Caption, "15時20分");
  EXPECT_EQ(model.labels.o2Caption, "15時20分");
  // The third total is empty because no such total was written.
  EXPECT_EQ(model.labels.voteTotals,
            (std::array<std::string, 4>{" 12,345,678", "      4,321", "", "    123,456"}));
  EXPECT_TRUE(s.day.feedback().lines.empty());

  Show(0);
  EXPECT_EQ(Current().currentO2, o2[1]);
  EXPECT_DOUBLE_EQ(Current().winOdds[0], 3.5);
  EXPECT_EQ(Current().winOdds[1], -2);  // values of the earlier refresh are gone
  EXPECT_EQ(model.labels.voteTotals[0], "");
}

TEST_F(TimePointViewTest, QuinellaSnapshotFallsBackToTheSamePositionOrTheLast) {
  WriteRace("16");
  s.day.WriteOdds(key, ".jvO1",
                  std::vector<std::string>{O1Line(key, "05291500"), O1Line(key, "05291510"),
                                           O1Line(key, "05291520")});
  // Neither 1501 nor 1511 matches an O1 time, so the position of the selected item decides, capped
  // at the last quinella record.
  const std::vector<std::string> o2 = {O2Line(key, "05291501"), O2Line(key, "05291511")};
  s.day.WriteOdds(key, ".jvO2", o2);
  Load();
  Show(1);
  EXPECT_EQ(Current().currentO2, o2[1]);  // same position
  Show(0);
  EXPECT_EQ(Current().currentO2, o2[0]);
  Show(2);
  EXPECT_EQ(Current().currentO2, o2[1]);  // fewer quinella records: the last one
  EXPECT_EQ(Current().o2Time, "1511");

  // An O2 file without a single valid record leaves the quinella snapshot blank.
  s.day.WriteOdds(key, ".jvO2", "O2 damaged\r\n");
  Show(2);
  // The file exists, so there is no message: the snapshot becomes a blank line of O2 record
  // length.
  EXPECT_EQ(Current().currentO2, std::string(layout::kO2Line, ' '));
  EXPECT_EQ(Current().o2Time, "");
  EXPECT_TRUE(s.day.feedback().lines.empty());
}

TEST_F(TimePointViewTest, MissingWinOddsFileStopsWithItsMessage) {
  WriteRace("16");
  std::string o1 = O1Line(key, "05291500");
  SetWin(o1, 1, "0035");
  s.day.WriteOdds(key, ".jvO1", std::vector<std::string>{o1});
  s.day.WriteOdds(key, ".jvO2", std::vector<std::string>{O2Line(key, "05291500")});
  Load();
  ASSERT_DOUBLE_EQ(Current().winOdds[0], 3.5);
  // Removed after loading, so the refresh meets the missing file rather than the load.
  std::filesystem::remove(model.O1File());
  Show(0);
  EXPECT_EQ(
      s.day.feedback().lines,
      (std::vector<std::string>{"beep", "inform: 該当レースの単複枠オッズが見つかりません。"}));
  EXPECT_EQ(Current().winOdds[0], 0);  // reset, not refilled
  EXPECT_EQ(Current().o1Time, "");
  // Only the start step is recorded; the horse rows are never drawn.
  EXPECT_EQ(s.views.steps, (std::vector<std::string>{"TimePointStarted"}));
}

TEST_F(TimePointViewTest, MissingQuinellaFileStopsOnlyAboveEightRunners) {
  struct Case {
    const char* runners;
    bool message;
  };
  // O2 is never written, so both runs lack it. Each run rewrites the race and O1 and reloads.
  for (const Case c : {Case{"09", true}, Case{"08", false}}) {
    WriteRace(c.runners);
    std::string o1 = O1Line(key, "05291500");
    SetWin(o1, 1, "0035");
    SetPlace(o1, 1, "0011", "0015");
    Put(o1, layout::BracketOdds(1), "00123");
    s.day.WriteOdds(key, ".jvO1", std::vector<std::string>{o1});
    Load();
    Show(0);
    if (c.message) {
      EXPECT_EQ(
          s.day.feedback().lines,
          (std::vector<std::string>{"beep", "inform: 該当レースの馬連オッズが見つかりません。"}));
      EXPECT_EQ(Current().winOdds[0], 0);
      EXPECT_FALSE(s.views.Saw("TimePointHorseRows"));
    } else {
      // Eight runners: win, place and bracket values without quinella odds.
      EXPECT_TRUE(s.day.feedback().lines.empty());
      EXPECT_DOUBLE_EQ(Current().winOdds[0], 3.5);
      // Place low 0011 gives 1.1 and bracket 00123 gives 12.3, both read in tenths.
      EXPECT_DOUBLE_EQ(Current().placeLowOdds[0], 1.1);
      EXPECT_DOUBLE_EQ(Current().bracketOdds[0], 12.3);
      EXPECT_EQ(Current().pseudoRank[0], 0);
      EXPECT_EQ(Current().o2Time, "");
      EXPECT_TRUE(s.views.Saw("TimePointHorseRows"));
    }
  }
}

TEST_F(TimePointViewTest, StandardDeviationFollowsTheSetting) {
  WriteRace("05");
  std::string o1 = O1Line(key, "05291500");
  // Worked: the mean share is 15, and the squared deviations 625, 25, 225, 25 and 100 sum to 1000.
  // At the default, 1000 / 4 = 250 gives 15.81; once kStdDevKind is 1, 1000 / 5 = 200 gives 14.14.
  SetHorses(o1, {{20}, {40}, {0}, {80}, {160}});  // shares 40, 20, 0, 10, 5
  s.day.WriteOdds(key, ".jvO1", std::vector<std::string>{o1});
  s.day.WriteOdds(key, ".jvO2", std::vector<std::string>{O2Line(key, "05291500")});
  Load();
  // Load already fills the time point, so the label is set before any Show.
  EXPECT_EQ(model.labels.stdDev, "15.81");
  ASSERT_TRUE(app::settings::Write(s.day.settings(), app::settings::kStdDevKind, 1).ok());
  Show(0);
  EXPECT_EQ(model.labels.stdDev, "14.14");
}

TEST_F(TimePointViewTest, NothingHappensWithoutASelectedTime) {
  WriteRace("16");
  Load();  // no odds files: no time list
  Show(0);
  Show(-1);
  EXPECT_TRUE(s.views.steps.empty());
  EXPECT_TRUE(s.day.feedback().lines.empty());
}

}  // namespace
