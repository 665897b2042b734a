/*
 * Covers three parts of the race model: picking three series lines from a day's odds snapshots,
 * cutting snapshots that come before the first data time, and loading a race into RaceModel
 * through a DayCatalogue. Snapshots builds O1 or O2 lines with the helpers in RaceTestRecords.h.
 * The loading fixture writes one race and its runners in SetUp, and each test then writes its own
 * odds files and calls Load. Settings written between two Load calls only show in the result of
 * the next Load.
 */
#include <gtest/gtest.h>

#include "RaceTestRecords.h"
#include "app/SettingsKeys.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/ThreeSeriesPick.h"

namespace {

using namespace racetest;
using namespace race;
namespace keys = app::settings;

// Snapshot lines announced on 05/29 at the given hhmm times.
std::vector<std::string> Snapshots(const RaceKey& key, const std::vector<std::string>& times,
                                   bool quinella = false, std::string_view monthDay = "0529") {
  // Each time is prefixed with the month and day to form the "MMDDhhmm" announce field, e.g.
  // "0529" + "0930" gives "05290930".
  std::vector<std::string> lines;
  for (const auto& t : times) {
    const std::string at = std::string(monthDay) + t;
    lines.push_back(quinella ? O2Line(key, at) : O1Line(key, at));
  }
  return lines;
}

// One row of the pick table: times become snapshot lines, and expected holds the indexes into
// those lines picked for the first, second and third points, in that order.
struct PickCase {
  const char* name;
  std::vector<std::string> times;
  SeriesSettings settings;
  std::string postTime;
  SeriesKind kind;
  std::vector<int> expected;
};

// Row traces: in "1229 beats 1231", both lines are 1 from the 1230 second point and the earlier
// one wins. In "hhmm numbers", the distance is plain integer subtraction, so 1000 - 959 = 41, not
// one minute. In "not used", the seven lines give first 0, middle 7 / 2 = 3 and last 6.
TEST(PickThreeSeriesTest, NearestLinesAndFallbacks) {
  const SeriesSettings normal;  // 0930, 1230, 10 minutes
  SeriesSettings notUse;
  notUse.notUse = true;
  SeriesSettings late = normal;
  late.second = "1600";
  SeriesSettings ten = normal;
  ten.first = "1000";
  SeriesSettings garbage = normal;
  garbage.first = "abcd";
  const std::vector<std::string> day = {"0930", "1229", "1231", "1530", "1535"};
  // In "second after third", the lines are out of time order. The nearest picks give second index
  // 1 ("1225") but third index 0 ("1245"), so the expected row shows the second point taking the
  // third's index.
  const PickCase cases[] = {
      {"not used: first, middle, last",
       {"0900", "1000", "1100", "1200", "1300", "1400", "1500"},
       notUse,
       "1540",
       SeriesKind::O1,
       {0, 3, 6}},
      {"1229 beats 1231 on a tie", day, normal, "1540", SeriesKind::O1, {0, 1, 3}},
      {"quinella list picks alike", day, normal, "1540", SeriesKind::O2, {0, 1, 3}},
      {"no second point: win takes the third", day, late, "1540", SeriesKind::O1, {0, 3, 3}},
      {"no second point: quinella has two lines", day, late, "1540", SeriesKind::O2, {0, 3}},
      {"hhmm numbers: 0959 is 41 from 1000",
       {"0959", "1000", "1001"},
       ten,
       "1540",
       SeriesKind::O1,
       {1, 2, 2}},
      {"second after third becomes the third",
       {"1245", "1225"},
       normal,
       "1300",
       SeriesKind::O1,
       {1, 0, 0}},
      {"quinella second after third", {"1245", "1225"}, normal, "1300", SeriesKind::O2, {1, 0, 0}},
      {"non-numeric first reads as 0",
       {"0100", "0930"},
       garbage,
       "1540",
       SeriesKind::O1,
       {0, 1, 1}},
      {"empty list", {}, normal, "1540", SeriesKind::O1, {}},
      {"empty list, not used", {}, notUse, "1540", SeriesKind::O1, {}},
  };
  // Every row uses O1 snapshot lines on the "0529" day, including rows whose kind is O2. Only
  // c.kind changes how PickThreeSeries treats them.
  for (const auto& c : cases) {
    const auto lines = Snapshots(RaceKey{}, c.times);
    EXPECT_EQ(PickThreeSeries(lines, c.kind, "0529", c.postTime, c.settings).Indexes(), c.expected)
        << c.name;
  }
  // Lines of other days are never picked.
  auto lines = Snapshots(RaceKey{}, {"0930", "1230"}, false, "0528");
  // The lines are announced on "0528" while the day asked for is "0529", so none of them
  // qualifies.
  EXPECT_TRUE(PickThreeSeries(lines, SeriesKind::O1, "0529", "1540", normal).Indexes().empty());
}

// With the cut at "05290930", the 0915 and 0929 lines go and two remain. When every line is before
// the cut, only the last one, "0929", survives, so a non-empty list never ends up empty.
TEST(SnapshotCutTest, FirstDataCutKeepsAtLeastOneLine) {
  struct Case {
    std::vector<std::string> times;
    CutCompare compare;
    size_t kept;
  };
  const Case cases[] = {
      {{"0915", "0929", "0930", "1000"}, CutCompare::AsInteger, 2},
      {{"0915", "0929", "0930", "1000"}, CutCompare::AsText, 2},
      {{"0800", "0900", "0929"}, CutCompare::AsInteger, 1},
      {{"0800", "0900", "0929"}, CutCompare::AsText, 1},
      {{"1000"}, CutCompare::AsInteger, 1},
  };
  for (const auto& c : cases) {
    auto lines = Snapshots(RaceKey{}, c.times);
    // The last line is kept before the cut so the check can confirm that the surviving lines still
    // end with it.
    const std::string last = lines.back();
    ApplyFirstDataCut(lines, "05290930", c.compare);
    ASSERT_EQ(lines.size(), c.kept);
    EXPECT_EQ(lines.back(), last);
  }
  std::vector<std::string> none;
  ApplyFirstDataCut(none, "05290930", CutCompare::AsInteger);
  EXPECT_TRUE(none.empty());
}

// Each test gets a fresh scratch folder, catalogue and model. key is left at its defaults, so its
// Text() matches the race written in SetUp.
class RaceLoadTest : public ::testing::Test {
 protected:
  Services s;
  DayCatalogue catalogue;
  RaceModel model;
  RaceKey key;  // 東京11R of 2011-05-29

  // Writes one RA line with 16 runners and post time 1540, plus 16 SE entries. No odds files are
  // written here, which is the no-odds case that MissingOddsFilesLeaveTheirViewsEmpty relies on.
  void SetUp() override {
    s.day.WriteRaces("20110529", {RaLine(key, "16", "1540")});
    s.day.WriteRunners(key, 16);
  }
  // LoadDay's own view steps are cleared, so steps records only what LoadRace does for race 0, the
  // only race in the list.
  void Load() {
    catalogue.LoadDay(acquire::DayLabel("20110529"), s.Context());
    s.views.steps.clear();
    LoadRace(catalogue, model, 0, s.Context());
  }
};

TEST_F(RaceLoadTest, BuildsTheTimeListThreeSeriesAndButtons) {
  auto o1 = Snapshots(key, {"0930", "1229", "1231", "1530", "1538"});
  // "0035" is win odds in tenths for horse 1 on the 1538 line, read back below as 3.5.
  SetWin(o1[4], 1, "0035");
  s.day.WriteOdds(key, ".jvO1", o1);
  s.day.WriteOdds(key, ".jvO2", Snapshots(key, {"0930", "1229", "1231", "1530", "1538"}, true));
  Load();

  EXPECT_EQ(model.raceIndex, 0);
  EXPECT_EQ(model.runnerCount, 16);
  // The stem is the key without its day: course "05", meeting "02", day number "12", race "11".
  EXPECT_EQ(model.oddsFileStem, "05021211");
  EXPECT_EQ(model.oddsFolder.filename(), "20110529");
  EXPECT_EQ(model.timeList, (std::vector<std::string>{"05/29 09:30", "05/29 12:29", "05/29 12:31",
                                                      "05/29 15:30", "05/29 15:38"}));
  EXPECT_EQ(model.selectedTime, 4);  // the latest odds first
  EXPECT_EQ(model.labels.timePointCount, "5");
  // The three series lines are 0930, 1229 (1229 wins the tie with 1231 around 1230) and 1530.
  ASSERT_EQ(model.seriesO1Lines.size(), 3u);
  EXPECT_EQ(model.seriesO1Lines[1], o1[1]);
  EXPECT_EQ(model.seriesO2Lines.size(), 3u);
  EXPECT_EQ(model.buttons[0].caption, "09:30");
  EXPECT_EQ(model.buttons[1].caption, "12:29");
  EXPECT_EQ(model.buttons[2].caption, "15:30");
  // A button's index points into timeList: 15:30 is the fourth entry, index 3.
  EXPECT_EQ(model.buttons[2].index, 3);
  EXPECT_EQ(model.labels.seriesTimes, (std::array<std::string, 3>{"09:30", "12:29", "15:30"}));
  // The time-point view ran on the latest line.
  const RaceSlot& slot = catalogue.slots[0];
  EXPECT_EQ(slot.current.o1Time, "1538");
  EXPECT_DOUBLE_EQ(slot.current.winOdds[0], 3.5);
  EXPECT_EQ(model.sortFlags.raceCard[0], 1);
  EXPECT_EQ(model.sortFlags.abnormalOdds[3][20], 1);
  EXPECT_EQ(catalogue.lastShownRace, 0);
  EXPECT_FALSE(model.labels.noOddsNotice);

  // The analysis pages are shown once when the load starts and again after the time-point view has
  // run on the latest line.
  EXPECT_EQ(s.views.steps, (std::vector<std::string>{
                               "ShowAnalysisPages", "RaceLoadStarted", "TimeListChanged",
                               "TimePointStarted", "TimePointHorseRows", "ShowAnalysisPages",
                               "RaceHeader", "QuinellaPopularityLists", "RaceLoadFinished"}));
}

// The four lines straddle the default first time 0930, so the cut shows only when the ignore
// setting is turned off.
TEST_F(RaceLoadTest, FirstDataCutFollowsTheSetting) {
  s.day.WriteOdds(key, ".jvO1", Snapshots(key, {"0915", "0929", "0930", "1000"}));
  s.day.WriteOdds(key, ".jvO2", Snapshots(key, {"0915", "0929", "0930", "1000"}, true));
  Load();
  EXPECT_EQ(model.o1Lines.size(), 4u);  // IgnoFirstTime defaults to true: nothing dropped

  ASSERT_TRUE(keys::Write(s.day.settings(), keys::kTimeIgnoFirstTime, false).ok());
  Load();
  EXPECT_EQ(model.timeList, (std::vector<std::string>{"05/29 09:30", "05/29 10:00"}));
  EXPECT_EQ(model.o2Lines.size(), 2u);

  // With the first time at 1100, every line is earlier, and the cut keeps only the last one,
  // 10:00.
  ASSERT_TRUE(keys::Write(s.day.settings(), keys::kTimeFirst, 1100).ok());
  Load();
  EXPECT_EQ(model.timeList, (std::vector<std::string>{"05/29 10:00"}));
  EXPECT_EQ(model.o2Lines.size(), 1u);
}

// The two lines created on the earlier sale day are dropped only when kMaeUriIgnore is set. Button
// indexes then refer to the shortened list.
TEST_F(RaceLoadTest, AdvanceSaleCutDropsTheEarlierSaleDays) {
  std::vector<std::string> o1 = {
      O1Line(key, "05281500", "20110528"), O1Line(key, "05281700", "20110528"),
      O1Line(key, "05290930", "20110529"), O1Line(key, "05291000", "20110529")};
  s.day.WriteOdds(key, ".jvO1", o1);
  Load();
  EXPECT_EQ(model.timeList.size(), 4u);

  ASSERT_TRUE(keys::Write(s.day.settings(), keys::kMaeUriIgnore, true).ok());
  Load();
  EXPECT_EQ(model.timeList, (std::vector<std::string>{"05/29 09:30", "05/29 10:00"}));
  EXPECT_EQ(model.o1Lines.front(), o1[2]);
  EXPECT_EQ(model.buttons[0].index, 0);
}

// With no odds files, the notice is shown, no time point is selected (-1) and buttons show "-". No
// message goes to the user's feedback lines.
TEST_F(RaceLoadTest, MissingOddsFilesLeaveTheirViewsEmpty) {
  Load();
  EXPECT_TRUE(model.labels.noOddsNotice);
  EXPECT_TRUE(model.timeList.empty());
  EXPECT_EQ(model.selectedTime, -1);
  EXPECT_EQ(model.buttons[0].caption, "-");
  EXPECT_EQ(model.labels.seriesTimes[0], "");
  EXPECT_TRUE(s.views.Saw("NoOddsNotice"));
  EXPECT_FALSE(s.views.Saw("TimePointStarted"));
  EXPECT_TRUE(s.views.Saw("RaceHeader"));
  EXPECT_TRUE(s.views.Saw("RaceLoadFinished"));
  EXPECT_TRUE(s.day.feedback().lines.empty());

  // Only the quinella file missing: the win series loads, the quinella one stays empty.
  s.day.WriteOdds(key, ".jvO1", Snapshots(key, {"0930", "1000"}));
  // Turning the time setting's notUse on makes the win series pick by list position, so the two
  // win lines alone still load.
  ASSERT_TRUE(keys::Write(s.day.settings(), keys::kTimeNotUse, true).ok());
  Load();
  EXPECT_FALSE(model.labels.noOddsNotice);
  EXPECT_EQ(model.timeList.size(), 2u);
  EXPECT_TRUE(model.o2Lines.empty());
  EXPECT_TRUE(model.seriesO2Lines.empty());
}

TEST_F(RaceLoadTest, DamagedSnapshotLinesAreDroppedOneByOne) {
  auto o1 = Snapshots(key, {"0930", "1000", "1100"});
  // The file holds a good line, a 300-byte prefix of a line, a 5000-byte run of '9', an empty line
  // and then two good lines. The three good lines survive in order.
  const std::string bytes = o1[0] + "\r\n" + o1[1].substr(0, 300) + "\r\n" +
                            std::string(5000, '9') + "\r\n\r\n" + o1[1] + "\r\n" + o1[2];
  s.day.WriteOdds(key, ".jvO1", bytes);
  s.day.WriteOdds(key, ".jvO2", "garbage\r\n");
  Load();
  EXPECT_EQ(model.timeList,
            (std::vector<std::string>{"05/29 09:30", "05/29 10:00", "05/29 11:00"}));
  EXPECT_TRUE(model.o2Lines.empty());
  EXPECT_EQ(catalogue.slots[0].current.o1Time, "1100");
}

// Horse 1 has win odds 2.0 against 3.0 at 0930, then 4.0 against 3.0 at 1530. Its win rank moves
// from 1 to 2, and the recorded spread is 1.
TEST_F(RaceLoadTest, ThreeSeriesMeasuresComeFromTheChosenLines) {
  auto o1 = Snapshots(key, {"0930", "1230", "1530"});
  SetWin(o1[0], 1, "0020");
  SetWin(o1[0], 2, "0030");
  SetWin(o1[2], 1, "0040");
  SetWin(o1[2], 2, "0030");
  s.day.WriteOdds(key, ".jvO1", o1);
  Load();
  EXPECT_EQ(model.threeSeries.series[0][0].winRank, 1);
  EXPECT_EQ(model.threeSeries.series[2][0].winRank, 2);
  EXPECT_EQ(model.threeSeries.spreads[0][kWinRanking].spread, 1);
}

TEST_F(RaceLoadTest, SmallFieldsSkipTheQuinellaPopularityLists) {
  // The race line is rewritten to 3 runners while the horse file still has 16 entries, and
  // runnerCount follows the race line.
  s.day.WriteRaces("20110529", {RaLine(key, "03", "1540")});
  Load();
  EXPECT_EQ(model.runnerCount, 3);
  EXPECT_FALSE(s.views.Saw("QuinellaPopularityLists"));
}

TEST_F(RaceLoadTest, AnIndexOutsideTheRaceListDoesNothing) {
  s.day.WriteOdds(key, ".jvO1", Snapshots(key, {"0930"}));
  Load();
  s.views.steps.clear();
  // -1, 1 and 36 all fall outside a list of one race. No view step runs, and the model keeps race
  // 0's data.
  for (int index : {-1, 1, 36}) LoadRace(catalogue, model, index, s.Context());
  EXPECT_TRUE(s.views.steps.empty());
  EXPECT_EQ(model.raceIndex, 0);
  EXPECT_EQ(model.timeList.size(), 1u);
}

}  // namespace
