/*
 * Drives RaceBrowser through day, race and time-point navigation over a written day of races. The
 * fixture writes each race's three O1 snapshots out of time order (09:30, 12:30, 10:00) plus one
 * O2 snapshot. A time index is therefore a line index in the file, not a sorted position. Most
 * tests clear the recorded view steps before a move and check them empty afterwards, which shows
 * that a move at a boundary does nothing.
 */
#include <gtest/gtest.h>

#include "RaceTestRecords.h"
#include "race/RaceBrowser.h"

namespace {

using namespace racetest;
using namespace race;

// Only the race number is set, as two digits; the other key fields keep their defaults.
RaceKey Race(int number) {
  RaceKey key;
  key.race = Digits(number, 2);
  return key;
}

class NavigationTest : public ::testing::Test {
 protected:
  Services s;
  RaceBrowser browser{s.Context()};

  // Races 1..count of 東京 on 2011-05-29 with the given post times, each with
  // three win snapshots.
  void WriteDay(const std::vector<std::string>& postTimes) {
    std::vector<std::string> races;
    for (size_t i = 0; i < postTimes.size(); ++i) {
      const RaceKey key = Race(static_cast<int>(i) + 1);
      races.push_back(RaLine(key, "10", postTimes[i]));
      s.day.WriteOdds(key, ".jvO1",
                      std::vector<std::string>{O1Line(key, "05290930"), O1Line(key, "05291230"),
                                               O1Line(key, "05291000")});
      s.day.WriteOdds(key, ".jvO2", std::vector<std::string>{O2Line(key, "05290930")});
    }
    s.day.WriteRaces("20110529", races);
    // Only race 1 gets runner records.
    s.day.WriteRunners(Race(1), 10);
  }
  void Open() { browser.SelectDay(acquire::DayLabel("20110529")); }
  int Time() const { return browser.model().selectedTime; }
};

TEST_F(NavigationTest, TimeStepsStopAtBothEnds) {
  WriteDay({"1540"});
  Open();
  // Opening the day lands on the last snapshot line, index 2.
  ASSERT_EQ(Time(), 2);
  s.views.steps.clear();
  browser.NextTime();  // already the last item
  EXPECT_EQ(Time(), 2);
  EXPECT_TRUE(s.views.steps.empty());
  browser.PreviousTime();
  browser.PreviousTime();
  EXPECT_EQ(Time(), 0);
  // Index 0 is the first line of the O1 file, stamped 09:30.
  EXPECT_EQ(browser.catalogue().slots[0].current.o1Time, "0930");
  s.views.steps.clear();
  browser.PreviousTime();  // already the first item
  EXPECT_EQ(Time(), 0);
  EXPECT_TRUE(s.views.steps.empty());
  browser.NextTime();
  EXPECT_EQ(Time(), 1);
  EXPECT_EQ(browser.catalogue().slots[0].current.o1Time, "1230");
}

TEST_F(NavigationTest, SeriesButtonsJumpToTheirTimePoints) {
  WriteDay({"1540"});
  Open();
  // First point 09:30 (line 0), second 12:30 (line 1), third nearest 15:30 (line 1).
  EXPECT_EQ(browser.model().buttons[0].index, 0);
  EXPECT_EQ(browser.model().buttons[2].index, 1);
  browser.PressSeriesButton(0);
  EXPECT_EQ(Time(), 0);
  EXPECT_EQ(browser.pressedSeriesButton(), 0);
  browser.PressSeriesButton(2);
  EXPECT_EQ(Time(), 1);

  // A button without a time point does nothing.
  browser.model().buttons[1] = TimePointButton{};
  s.views.steps.clear();
  browser.PressSeriesButton(1);
  EXPECT_EQ(Time(), 1);
  EXPECT_TRUE(s.views.steps.empty());
}

TEST_F(NavigationTest, RaceStepsStopAtBothEndsAndKeepThePosition) {
  WriteDay({"1000", "1100", "1200"});
  Open();
  EXPECT_EQ(browser.selectedRace(), 0);
  s.views.steps.clear();
  browser.PreviousRace();
  EXPECT_TRUE(s.views.steps.empty());
  browser.NextRace();
  browser.NextRace();
  EXPECT_EQ(browser.selectedRace(), 2);
  EXPECT_EQ(browser.model().raceIndex, 2);
  // Moving to a race records it in lastShownRace, which ReloadDay later uses to return to that
  // race.
  EXPECT_EQ(browser.catalogue().lastShownRace, 2);
  s.views.steps.clear();
  browser.NextRace();
  EXPECT_TRUE(s.views.steps.empty());
  browser.UpDownClick(1);
  EXPECT_EQ(browser.model().raceIndex, 1);
  // Reloading the day comes back to the race shown last.
  browser.ReloadDay();
  EXPECT_EQ(browser.model().raceIndex, 1);
}

// With a single race, the up-down control emits no step.
TEST_F(NavigationTest, UpDownNeedsTwoRaces) {
  WriteDay({"1000"});
  Open();
  s.views.steps.clear();
  browser.UpDownClick(0);
  EXPECT_TRUE(s.views.steps.empty());
}

// With post times 15:25, 16:00 and 16:35, the next race is the first whose post time is later than
// now. At 15:40 that is 16:00 (index 1), and at 09:00 it is index 0. After the last post time, or
// on another date, nothing moves.
TEST_F(NavigationTest, NextRaceToStartToday) {
  WriteDay({"1525", "1600", "1635"});
  Open();
  struct Case {
    app::DateTime now;
    int expected;  // race list index, -1 when nothing moves
  };
  const Case cases[] = {
      {{2011, 5, 29, 15, 40, 0}, 1},  {{2011, 5, 29, 9, 0, 0}, 0},
      {{2011, 5, 29, 16, 0, 0}, 2},  // a race starting now is not next
      {{2011, 5, 29, 16, 40, 0}, -1}, {{2011, 5, 28, 15, 40, 0}, -1},  // not the race day
  };
  for (const auto& c : cases) {
    // Resets to race 0 so every case starts from the same selection.
    browser.SelectRace(0);
    s.views.steps.clear();
    s.day.clock().Set(c.now);
    browser.NextRaceToStart();
    if (c.expected < 0) {
      EXPECT_TRUE(s.views.steps.empty()) << c.now.hour;
      EXPECT_EQ(browser.selectedRace(), 0);
    } else {
      EXPECT_EQ(browser.selectedRace(), c.expected) << c.now.hour << ":" << c.now.minute;
    }
  }
}

// The earliest post time after the given one wins, ties go to the earlier race, and blank times
// are ignored. At 14:59, race 4's 15:00 beats both 16:00 races; at 16:00 nothing is later.
TEST_F(NavigationTest, NextRaceTakesTheFirstOfEqualPostTimes) {
  WriteDay({"1600", "1600", "    ", "1500"});
  Open();
  EXPECT_EQ(NextRaceIndex(browser.catalogue(), "1540"), 0);
  EXPECT_EQ(NextRaceIndex(browser.catalogue(), "1459"), 3);
  EXPECT_EQ(NextRaceIndex(browser.catalogue(), "1600"), -1);
}

TEST_F(NavigationTest, ADayWithoutRacesLoadsNoRace) {
  WriteDay({"1000"});
  Open();
  ASSERT_TRUE(browser.model().HasRace());
  s.views.steps.clear();
  browser.SelectDay(acquire::DayLabel("20110604"));  // no day race file
  // A failed day load clears the model, so no race is selected and no race load starts.
  EXPECT_FALSE(browser.model().HasRace());
  EXPECT_EQ(browser.selectedRace(), -1);
  EXPECT_FALSE(s.views.Saw("RaceLoadStarted"));
  // Every step is a no-op without races.
  browser.NextRace();
  browser.PreviousRace();
  browser.NextTime();
  browser.PreviousTime();
  browser.PressSeriesButton(0);
  browser.NextRaceToStart();
  EXPECT_FALSE(s.views.Saw("RaceLoadStarted"));
  EXPECT_FALSE(s.views.Saw("TimePointStarted"));
}

// Building the list reads dates from the written files and leaves no day selected until one is
// opened.
TEST_F(NavigationTest, BuildDateListClearsTheSelection) {
  WriteDay({"1000"});
  browser.BuildDateList();
  EXPECT_EQ(browser.dates().items, (std::vector<std::string>{"2011年05月29日"}));
  EXPECT_EQ(browser.dates().bulkSelection, 0);
  EXPECT_EQ(browser.selectedDay(), "");
  Open();
  EXPECT_EQ(browser.selectedDay(), "2011年05月29日");
}

}  // namespace
