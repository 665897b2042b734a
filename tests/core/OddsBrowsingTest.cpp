// The odds browsing page: ranked series lists and their vote shares, the
// selected-time lists, the by-number displays and the pseudo win odds, filled
// by the real race loader and time-point view.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RaceTestRecords.h"
#include "analysis/OddsBrowsing.h"
#include "analysis/OddsBrowsingLists.h"
#include "analysis/OddsBrowsingValues.h"
#include "analysis/OddsBrowsingViews.h"
#include "app/SettingsKeys.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/TimePointView.h"

namespace {

using namespace racetest;
using analysis::BrowsingList;
using analysis::OddsBrowsing;
using Lines = std::vector<std::string>;

// Writes one bracket-combination odds field into an O1 record at the layout offset of combination
// k.
void SetBracket(std::string& o1, int k, std::string_view field) {
  Put(o1, layout::BracketOdds(k), field);
}

// Win fields are tenths, so 0035 reads 3.5. Cancelled (----), zero and non-digit fields drop out,
// as does a horse beyond the runners. Ties keep the lower horse number first.
TEST(OddsBrowsingListsTest, SeriesListsRankValidFieldsByOddsThenNumber) {
  const RaceKey key;
  std::string o1 = O1Line(key, "05290930");
  // Horse 7's field is blank-padded: it must rank by its value, not its text.
  const Lines win = {"0035", "0020", "0035", "----", "0000", "12a4", "  50", "0010"};
  for (int h = 1; h <= 8; ++h) SetWin(o1, h, win[h - 1]);
  SetPlace(o1, 1, "0012", "0020");
  SetPlace(o1, 2, "0011", "0031");
  SetPlace(o1, 3, "****", "****");
  SetBracket(o1, 1, "00055");
  SetBracket(o1, 2, "00123");
  SetBracket(o1, 9, "-----");
  SetBracket(o1, 10, "00000");

  OddsBrowsing page;
  // Seven runners: horse 8's odds belong to no runner.
  analysis::WriteWinSeriesLists(page, {o1}, 7, false);

  // Each line holds a two-wide rank, a full-width space, the horse number with 番, a full-width
  // space and five-wide odds. The win shares below are consistent with 80 divided by the odds: 80
  // / 2.0 = 40.0 and 80 / 3.5 = 22.9.
  EXPECT_EQ(page.List(BrowsingList::Win, 0),
            (Lines{" 1　 2番　  2.0", " 2　 1番　  3.5", " 3　 3番　  3.5", " 4　 7番　  5.0"}));
  // Shares in the same order, largest first.
  EXPECT_EQ(page.List(BrowsingList::WinShare, 0),
            (Lines{" 1　 2番　40.0", " 2　 1番　22.9", " 3　 3番　22.9", " 4　 7番　16.0"}));
  // The place lists sort separately: by low odds horse 2 (1.1) leads, and by high odds horse 1
  // (2.0) leads. Horse 3's **** drops out of both.
  EXPECT_EQ(page.List(BrowsingList::PlaceLow, 0), (Lines{" 1　 2番　 1.1", " 2　 1番　 1.2"}));
  EXPECT_EQ(page.List(BrowsingList::PlaceHigh, 0), (Lines{" 1　 1番　 2.0", " 2　 2番　 3.1"}));
  // Bracket combinations 9 (-----) and 10 (zero) drop out.
  EXPECT_EQ(page.List(BrowsingList::Bracket, 0), (Lines{" 1　 1- 1　  5.5", " 2　 1- 2　 12.3"}));
  // R = 75 before the 2014 payout change: 75 / 5.5 and 75 / 12.3.
  EXPECT_EQ(page.List(BrowsingList::BracketShare, 0), (Lines{" 1　 1- 1　13.6", " 2　 1- 2　 6.1"}));
  // The snapshot stamp 05290930 gives the caption 09時30分 from its hour and minute.
  EXPECT_EQ(page.winSeriesTimes[0], "09時30分");
}

TEST(OddsBrowsingListsTest, FewerSeriesLeaveTheLaterListsAndCaptionsEmpty) {
  const RaceKey key;
  Lines series = {O1Line(key, "05290930"), O1Line(key, "05291230"), O1Line(key, "05291530")};
  for (auto& line : series) SetWin(line, 1, "0035");
  OddsBrowsing page;
  analysis::WriteWinSeriesLists(page, series, 4, false);
  // Three snapshots fill list 2 before the rewrite with only two.
  ASSERT_EQ(page.List(BrowsingList::Win, 2).size(), 1u);

  series.pop_back();
  analysis::WriteWinSeriesLists(page, series, 4, false);
  EXPECT_EQ(page.List(BrowsingList::Win, 1), (Lines{" 1　 1番　  3.5"}));
  EXPECT_EQ(page.winSeriesTimes[1], "12時30分");
  // Every list kind empties its third list and caption when a rewrite has only two snapshots.
  for (BrowsingList list : {BrowsingList::Win, BrowsingList::PlaceLow, BrowsingList::PlaceHigh,
                            BrowsingList::Bracket, BrowsingList::WinShare,
                            BrowsingList::BracketShare}) {
    EXPECT_TRUE(page.List(list, 2).empty()) << OddsBrowsing::ControlName(list, 2);
    EXPECT_EQ(page.TimeCaption(list, 2), "");
  }
}

// Combination indexes run 1-2, 1-3 and onward, so index 4 is 1-5, which a four-runner race lacks,
// and 18 is 2-3. Ranks are three wide and shares carry two decimals.
TEST(OddsBrowsingListsTest, QuinellaSeriesListsUseThreeDigitRanksAndTheNewReturn) {
  const RaceKey key;
  std::string o2 = O2Line(key, "05291530");
  SetQuinella(o2, 1, "000155");   // 1-2
  SetQuinella(o2, 2, "000100");   // 1-3
  SetQuinella(o2, 18, "000155");  // 2-3, ties with 1-2
  SetQuinella(o2, 3, "------");   // 1-4 cancelled
  SetQuinella(o2, 4, "000020");   // 1-5: no fifth runner
  OddsBrowsing page;
  analysis::WriteQuinellaSeriesLists(page, {o2}, 4, true);

  EXPECT_EQ(page.List(BrowsingList::Quinella, 0),
            (Lines{"  1　 1- 3　 10.0", "  2　 1- 2　 15.5", "  3　 2- 3　 15.5"}));
  // 77.5 / 10.0 and 77.5 / 15.5.
  EXPECT_EQ(page.List(BrowsingList::QuinellaShare, 0),
            (Lines{"  1　 1- 3　  7.75", "  2　 1- 2　  5.00", "  3　 2- 3　  5.00"}));
  EXPECT_EQ(page.TimeCaption(BrowsingList::QuinellaShare, 0), "15時30分");
  EXPECT_EQ(page.TimeCaption(BrowsingList::Win, 0), "");  // the win lists' own times
}

// Positive odds print six wide with one decimal and widen when longer. -1 prints the cancel mark
// 取消, while -2 and 0 print nothing.
TEST(OddsBrowsingValuesTest, ByNumberShowsOddsCancelMarkOrNothing) {
  struct Case {
    double code;
    const char* text;
  };
  const Case cases[] = {{4.2, "   4.2"}, {999.9, " 999.9"}, {12345.6, "12345.6"},
                        {-1, "取消"},    {-2, ""},           {0, ""}};
  race::CurrentTimePoint point;
  for (size_t i = 0; i < std::size(cases); ++i) {
    point.winOdds[i] = point.placeLowOdds[i] = point.placeHighOdds[i] = cases[i].code;
    point.bracketOdds[i] = point.quinellaOdds[i] = cases[i].code;
  }
  point.winOdds[17] = 5.0;  // horse 18 does not run
  point.quinellaOdds[17] = 5.0;  // 2-3
  point.o1Time = "1520";

  analysis::BrowsingByNumber values;
  // With 17 runners, horse 18 shows nothing, as does its 1-18 pairing, while index 17 (2-3) still
  // shows.
  analysis::WriteByNumber(values, point, 17);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].code);
    EXPECT_EQ(values.win[i], cases[i].text);
    EXPECT_EQ(values.placeHigh[i], cases[i].text);
    EXPECT_EQ(values.bracket[i], cases[i].text);
    EXPECT_EQ(values.quinella[i], cases[i].text);
  }
  EXPECT_EQ(values.win[17], "");
  EXPECT_EQ(values.quinella[16], "");   // 1-18
  EXPECT_EQ(values.quinella[17], "   5.0");
  EXPECT_EQ(values.o1Caption, "15時20分");
  EXPECT_EQ(values.o2Caption, "");  // no O2 snapshot
}

// Two races of one day: race 11 with five runners and three snapshots of
// each file, and race 12 that each test writes.
class OddsBrowsingLoadTest : public ::testing::Test {
 protected:
  DayFolder day;
  OddsBrowsing page;
  analysis::OddsBrowsingViews views{page};
  race::DayCatalogue catalogue;
  race::RaceModel model;
  RaceKey first, second;

  // first keeps the default RaceKey, and second differs only in its race number, 12.
  void SetUp() override { second.race = "12"; }

  // Builds a context over the same day folder, settings, feedback, clock and page views on each
  // call, so the loaders write straight into page.
  race::LoadContext Context() {
    return race::LoadContext{day.folder(), day.settings(), day.feedback(), day.clock(), views};
  }
  // Race 11 gets five runners and race 12 the given count. The horse entries of both races go into
  // one file written under first, and only race 11 gets odds files.
  void WriteDay(std::string_view secondRunners) {
    day.WriteRaces("20110529", {RaLine(first, "05"), RaLine(second, secondRunners)});
    Lines entries;
    for (int h = 1; h <= 5; ++h) entries.push_back(SeLine(first, h));
    for (int h = 1; h <= 3; ++h) entries.push_back(SeLine(second, h));
    day.WriteHorses(first, entries);

    Lines o1 = {O1Line(first, "05290930"), O1Line(first, "05291230"), O1Line(first, "05291530")};
    // The 09:30 win odds are 3.5, 2.0, 5.0, 10.0 and 2.0 for horses 1 to 5.
    SetHorses(o1[0], {{35}, {20}, {50}, {100}, {20}});
    // The 15:30 snapshot holds 4.2, 3.0, a cancellation, 3.0 and a zero.
    SetWin(o1[2], 1, "0042");
    SetWin(o1[2], 2, "0030");
    SetWin(o1[2], 3, "----");
    SetWin(o1[2], 4, "0030");
    SetWin(o1[2], 5, "0000");
    SetPlace(o1[2], 1, "0012", "0020");
    SetPlace(o1[2], 3, "----", "----");
    SetBracket(o1[2], 2, "00123");
    Lines o2 = {O2Line(first, "05290930"), O2Line(first, "05291230"), O2Line(first, "05291530")};
    SetQuinella(o2[0], 1, "000155");
    SetQuinella(o2[2], 1, "000155");  // 1-2
    SetQuinella(o2[2], 2, "000100");  // 1-3
    SetQuinella(o2[2], 4, "------");  // 1-5
    SetQuinella(o2[2], 6, "000200");  // 1-7: no such runner
    day.WriteOdds(first, ".jvO1", o1);
    day.WriteOdds(first, ".jvO2", o2);
    // LoadDay must follow the file writes because it reads them.
    catalogue.LoadDay(acquire::DayLabel("20110529"), Context());
  }
  // Load fills the series lists and the latest time point; Show changes only the time-point parts.
  void Load(int index) { race::LoadRace(catalogue, model, index, Context()); }
  void Show(int timePoint) {
    model.selectedTime = timePoint;
    race::ShowTimePoint(catalogue, model, Context());
  }
};

TEST_F(OddsBrowsingLoadTest, LoadFillsSeriesListsAndTheLatestTimePoint) {
  WriteDay("03");
  Load(0);

  // Series list 0 is the 09:30 snapshot, where horses 2 and 5 tie at 2.0 and stay in number order.
  EXPECT_EQ(page.List(BrowsingList::Win, 0),
            (Lines{" 1　 2番　  2.0", " 2　 5番　  2.0", " 3　 1番　  3.5", " 4　 3番　  5.0",
                   " 5　 4番　 10.0"}));
  EXPECT_EQ(page.List(BrowsingList::WinShare, 0),
            (Lines{" 1　 2番　40.0", " 2　 5番　40.0", " 3　 1番　22.9", " 4　 3番　16.0",
                   " 5　 4番　 8.0"}));
  EXPECT_EQ(page.winSeriesTimes,
            (std::array<std::string, 3>{"09時30分", "12時30分", "15時30分"}));
  EXPECT_EQ(page.List(BrowsingList::Quinella, 0), (Lines{"  1　 1- 2　 15.5"}));
  // The only 09:30 quinella is 1-2 at 15.5, and 75 / 15.5 gives 4.84.
  EXPECT_EQ(page.List(BrowsingList::QuinellaShare, 0), (Lines{"  1　 1- 2　  4.84"}));
  EXPECT_EQ(page.quinellaSeriesTimes[2], "15時30分");

  // The latest snapshot: equal odds by horse number, the cancelled horse 3
  // and the zero of horse 5 left out.
  EXPECT_EQ(page.List(BrowsingList::Win, 3),
            (Lines{" 1　 2番　  3.0", " 2　 4番　  3.0", " 3　 1番　  4.2"}));
  EXPECT_EQ(page.List(BrowsingList::PlaceLow, 3), (Lines{" 1　 1番　  1.2"}));
  EXPECT_EQ(page.List(BrowsingList::PlaceHigh, 3), (Lines{" 1　 1番　  2.0"}));
  // The time-point lists print the odds wider than the series lists do.
  EXPECT_EQ(page.List(BrowsingList::Bracket, 3), (Lines{" 1　 1- 2　  12.3"}));
  EXPECT_EQ(page.List(BrowsingList::Quinella, 3),
            (Lines{" 1　 1- 3　   10.0", " 2　 1- 2　   15.5"}));
  EXPECT_EQ(page.selectedTime, "15時30分");
  EXPECT_EQ(page.TimeCaption(BrowsingList::Quinella, 3), "15時30分");

  const analysis::BrowsingByNumber& values = page.byNumber;
  // Horse 3's cancelled odds show the cancel mark, and horse 5's zero shows nothing.
  EXPECT_EQ(values.win, (race::PerHorse<std::string>{"   4.2", "   3.0", "取消", "   3.0", ""}));
  EXPECT_EQ(values.placeLow[2], "取消");
  EXPECT_EQ(values.bracket[1], "  12.3");
  EXPECT_EQ(values.quinella[3], "取消");
  EXPECT_EQ(values.quinella[5], "");  // 1-7
  EXPECT_EQ(values.o1Caption, "15時30分");
  EXPECT_EQ(values.o2Caption, "15時30分");

  // 37.5 / 15.5 + 37.5 / 10.0 for horse 1; horses 4 and 5 have no quinella.
  EXPECT_EQ(page.pseudo.share, (race::PerHorse<std::string>{"  6.17", "  2.42", "  3.75"}));
  // Each pseudo odds value is consistent with 80 divided by its share: 80 / 6.17 rounds to 13.0
  // and 80 / 3.75 to 21.3.
  EXPECT_EQ(page.pseudo.odds, (race::PerHorse<std::string>{"  13.0", "  33.1", "  21.3"}));
}

TEST_F(OddsBrowsingLoadTest, AnotherTimePointChangesOnlyWhatFollowsIt) {
  WriteDay("03");
  Load(0);
  const Lines series = page.List(BrowsingList::Win, 0);

  Show(0);
  // The series lists come from the load and do not follow the selected time point.
  EXPECT_EQ(page.List(BrowsingList::Win, 0), series);
  EXPECT_EQ(page.List(BrowsingList::Win, 3), series);  // the same snapshot
  // The 09:30 snapshots hold no bracket odds and only 1-2 for quinella, so horse 3 gets no pseudo
  // share.
  EXPECT_TRUE(page.List(BrowsingList::Bracket, 3).empty());
  EXPECT_EQ(page.List(BrowsingList::Quinella, 3), (Lines{" 1　 1- 2　   15.5"}));
  EXPECT_EQ(page.byNumber.win[2], "   5.0");
  EXPECT_EQ(page.selectedTime, "09時30分");
  EXPECT_EQ(page.pseudo.share[2], "");
}

TEST_F(OddsBrowsingLoadTest, RefreshWithoutItsSnapshotFileKeepsNoValuesOfTheTimeBefore) {
  WriteDay("03");
  Load(0);
  ASSERT_FALSE(page.List(BrowsingList::Win, 3).empty());
  // Removes the O1 file after the load so the refresh finds no snapshot.
  std::filesystem::remove(model.O1File());

  Show(0);
  // The missing-odds notice goes through feedback exactly once.
  EXPECT_EQ(day.feedback().CountOf(std::string("inform: ") + race::kNoWinOddsText), 1);
  EXPECT_TRUE(page.List(BrowsingList::Win, 3).empty());
  EXPECT_EQ(page.byNumber.win[0], "");
  EXPECT_EQ(page.selectedTime, "");
  EXPECT_FALSE(page.List(BrowsingList::Win, 0).empty());  // the series stay as loaded
}

TEST_F(OddsBrowsingLoadTest, ThreeRunnersGetNoQuinellaSeriesListsOfTheRaceBefore) {
  WriteDay("03");
  Lines o1 = {O1Line(second, "05290930"), O1Line(second, "05291530")};
  // Race 12 has three runners and two snapshots in each file.
  SetHorses(o1[1], {{20}, {30}, {40}});
  Lines o2 = {O2Line(second, "05290930"), O2Line(second, "05291530")};
  SetQuinella(o2[0], 1, "000040");
  SetQuinella(o2[1], 1, "000050");
  day.WriteOdds(second, ".jvO1", o1);
  day.WriteOdds(second, ".jvO2", o2);
  Load(0);
  ASSERT_FALSE(page.List(BrowsingList::Quinella, 0).empty());

  // Loading race 12 must clear race 11's quinella series lists even though race 12's O2 file has
  // lines.
  Load(1);
  for (int s = 0; s < 3; ++s) {
    EXPECT_TRUE(page.List(BrowsingList::Quinella, s).empty()) << s;
    EXPECT_TRUE(page.List(BrowsingList::QuinellaShare, s).empty()) << s;
  }
  // The captions still name the times of the quinella series that exist.
  EXPECT_EQ(page.quinellaSeriesTimes,
            (std::array<std::string, 3>{"09時30分", "09時30分", "15時30分"}));
  // The time-point quinella list still shows race 12's 15:30 1-2 at 5.0.
  EXPECT_EQ(page.List(BrowsingList::Quinella, 3), (Lines{" 1　 1- 2　    5.0"}));
  EXPECT_EQ(page.List(BrowsingList::Win, 3).size(), 3u);
}

TEST_F(OddsBrowsingLoadTest, RaceWithoutOddsShowsNothingOfTheRaceBefore) {
  WriteDay("03");
  Load(0);
  Load(1);  // no odds files for race 12
  // Every list, caption and value is cleared rather than kept from race 11.
  EXPECT_EQ(page.List(BrowsingList::Win, 0), Lines{});
  EXPECT_EQ(page.List(BrowsingList::Win, 3), Lines{});
  EXPECT_EQ(page.List(BrowsingList::Quinella, 3), Lines{});
  EXPECT_EQ(page.winSeriesTimes[0], "");
  EXPECT_EQ(page.selectedTime, "");
  EXPECT_EQ(page.byNumber.win[0], "");
  EXPECT_EQ(page.byNumber.o1Caption, "");
  EXPECT_EQ(page.pseudo.share[0], "");
}

TEST_F(OddsBrowsingLoadTest, TwoQuinellaSeriesLeaveTheThirdListEmpty) {
  // A second time after the third: no second quinella point is searched.
  ASSERT_TRUE(app::settings::Write(day.settings(), app::settings::kTimeSecond, "1600").ok());
  WriteDay("03");
  Load(0);
  // With the second time set after the third, only two O2 series lines are kept.
  ASSERT_EQ(model.seriesO2Lines.size(), 2u);
  EXPECT_EQ(page.TimeCaption(BrowsingList::Quinella, 1), "15時30分");
  EXPECT_EQ(page.List(BrowsingList::Quinella, 1), (Lines{"  1　 1- 3　 10.0", "  2　 1- 2　 15.5"}));
  EXPECT_TRUE(page.List(BrowsingList::Quinella, 2).empty());
  EXPECT_TRUE(page.List(BrowsingList::QuinellaShare, 2).empty());
  EXPECT_EQ(page.TimeCaption(BrowsingList::Quinella, 2), "");
  // The O1 series still keeps three snapshots, so its third caption stays filled.
  EXPECT_EQ(page.TimeCaption(BrowsingList::Win, 2), "15時30分");  // O1 keeps three
  // Control names count lists from 1, so index 2 maps to UTList3 and the time-point index 3 has no
  // name.
  EXPECT_EQ(OddsBrowsing::ControlName(BrowsingList::QuinellaShare, 2), "UTList3");
  EXPECT_EQ(OddsBrowsing::ControlName(BrowsingList::QuinellaShare, 3), "");
}

}  // namespace
