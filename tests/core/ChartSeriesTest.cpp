// The chart lines computed from odds snapshots and the place share table:
// which snapshots give points, the values, the legend, the one-horse guard,
// the vote totals and the axes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridTestRecords.h"
#include "analysis/ChartSeries.h"
#include "analysis/ChartSeriesAxes.h"

namespace {

using analysis::ChartPoint;
using analysis::ChartSeries;
using analysis::HorseChart;
using gridtest::O1;
using gridtest::O2;

// The plotted values of a series, in point order.
std::vector<double> Ys(const ChartSeries& series) {
  std::vector<double> ys;
  for (const ChartPoint& point : series.points) ys.push_back(point.y);
  return ys;
}

// The snapshot index of each plotted point, which shows which snapshots were skipped.
std::vector<int> Xs(const ChartSeries& series) {
  std::vector<int> xs;
  for (const ChartPoint& point : series.points) xs.push_back(point.x);
  return xs;
}

const std::vector<bool> kOneHorse{true};

// One snapshot per field text, horse 1 holding it in every odds field.
std::vector<std::string> HorseOneSnapshots(const std::vector<std::string>& fields) {
  std::vector<std::string> lines;
  int minute = 0;
  for (const std::string& field : fields) {
    lines.push_back(
        O1("052909" + gridtest::Digits(minute++, 2)).Win(1, field).Place(1, field, field).line);
  }
  return lines;
}

TEST(ChartSeriesTest, OddsLinesSkipBlankCancelledAndGarbledFieldsButPlotZero) {
  const std::vector<std::string> lines =
      HorseOneSnapshots({"0053", "    ", "----", "****", "0000", "12ab", "9999"});
  for (HorseChart chart :
       {HorseChart::WinOdds, HorseChart::PlaceLowOdds, HorseChart::PlaceHighOdds}) {
    const ChartSeries horse1 = analysis::HorseChartSeries(chart, lines, kOneHorse)[0];
    EXPECT_EQ(Xs(horse1), (std::vector<int>{0, 4, 6}));
    EXPECT_EQ(Ys(horse1), (std::vector<double>{5.3, 0.0, 999.9}));
    EXPECT_EQ(horse1.points[1].label, "09:04");
  }
  // The share needs odds above zero.
  const ChartSeries share = analysis::HorseChartSeries(HorseChart::WinShare, lines, kOneHorse)[0];
  EXPECT_EQ(Xs(share), (std::vector<int>{0, 6}));
  EXPECT_NEAR(share.points[0].y, 80 / 5.3, 1e-9);
}

TEST(ChartSeriesTest, UntickedHorsesKeepTheirLegendEntryAndListedOnesOnlyAreInTheLegend) {
  const std::vector<std::string> lines = {
      O1("05290930").Win(1, "0021").Win(2, "0035").Win(3, "0150").line,
      O1("05291000").Win(1, "0019").Win(2, "0040").Win(3, "0160").line,
  };
  // Three ticks still give 18 series; an unticked horse keeps its legend entry with no points, and
  // a horse the tick list does not reach is left out of the legend.
  const auto series = analysis::HorseChartSeries(HorseChart::WinOdds, lines, {true, false, true});
  ASSERT_EQ(series.size(), 18u);
  EXPECT_EQ(Ys(series[0]), (std::vector<double>{2.1, 1.9}));
  EXPECT_TRUE(series[1].points.empty());
  EXPECT_TRUE(series[1].inLegend);
  EXPECT_EQ(Ys(series[2]), (std::vector<double>{15.0, 16.0}));
  EXPECT_FALSE(series[3].inLegend);
  EXPECT_EQ(series[2].title, "3");
}

TEST(ChartSeriesTest, WinPlaceGapsNeedBothFields) {
  const std::vector<std::string> lines = {
      // 3rd in win at 4.0, 1st in place at 2.0.
      O1("05290930").Win(1, "0040", "03").Place(1, "0020", "0030", "01").line,
      // Place cancelled: no gap of either kind.
      O1("05291000").Win(1, "0040", "03").Place(1, "----", "----", "01").line,
      // Zero win odds: no share gap; the ranks still give a rank gap.
      O1("05291030").Win(1, "0000", "05").Place(1, "0020", "0030", "02").line,
      // No place rank: no rank gap.
      O1("05291100").Win(1, "0040", "03").Place(1, "0020", "0030").line,
  };
  // The rank gap is win rank minus place rank: 3 − 1 = 2 at x 0 and 5 − 2 = 3 at x 2.
  const ChartSeries rank = analysis::HorseChartSeries(HorseChart::RankGap, lines, kOneHorse)[0];
  EXPECT_EQ(Xs(rank), (std::vector<int>{0, 2}));
  EXPECT_EQ(Ys(rank), (std::vector<double>{2, 3}));
  const ChartSeries share = analysis::HorseChartSeries(HorseChart::ShareGap, lines, kOneHorse)[0];
  EXPECT_EQ(Xs(share), (std::vector<int>{0, 3}));
  // Win share less a third of the place share: 80 / 4.0 − (80 / 2.0) / 3 = 20 − 13.33 ≈ 6.67.
  EXPECT_NEAR(share.points[0].y, 80 / 4.0 - (80 / 2.0) / 3, 1e-9);
}

TEST(ChartSeriesTest, BracketLinesPlotOddsAndSharesOfThePayoutRate) {
  // Bracket odds have five digits with one decimal, so "00155" is 15.5 and "00310" 31.0; "-----"
  // gives no point and "00000" plots 0.
  const std::vector<std::string> lines = {
      O1("05290930").Bracket(1, "00155").Bracket(36, "00000").line,
      O1("05291000").Bracket(1, "-----").Bracket(36, "00310").line,
  };
  const std::vector<bool> all(36, true);
  const auto odds = analysis::BracketChartSeries(analysis::BracketChart::Odds, lines, all, true);
  ASSERT_EQ(odds.size(), 36u);
  EXPECT_EQ(Ys(odds[0]), (std::vector<double>{15.5}));
  EXPECT_EQ(Ys(odds[35]), (std::vector<double>{0.0, 31.0}));
  const auto newRate =
      analysis::BracketChartSeries(analysis::BracketChart::Share, lines, all, true);
  EXPECT_NEAR(newRate[0].points.at(0).y, 77.5 / 15.5, 1e-9);
  EXPECT_EQ(Xs(newRate[35]), (std::vector<int>{1}));
  const auto oldRate =
      analysis::BracketChartSeries(analysis::BracketChart::Share, lines, all, false);
  EXPECT_NEAR(oldRate[35].points.at(0).y, 75 / 31.0, 1e-9);
}

TEST(ChartSeriesTest, LinesHaveTheirTitlesColoursAndWidths) {
  struct Case {
    ChartSeries line;
    std::string title;
    analysis::Rgb colour;
    int width;
  };
  const Case cases[] = {
      {analysis::HorseLine(1), "1", {255, 0, 0}, 1},
      {analysis::HorseLine(4), "4", {255, 255, 0}, 2},
      {analysis::HorseLine(14), "14", {64, 0, 128}, 1},
      {analysis::HorseLine(18), "18", {0, 0, 255}, 1},
      {analysis::BracketLine(1), "1-1", {0, 0, 0}, 1},
      {analysis::BracketLine(9), "2-2", {255, 128, 0}, 1},
      {analysis::BracketLine(32), "6-7", {255, 255, 0}, 2},
      {analysis::BracketLine(33), "6-8", {0, 0, 255}, 1},
      {analysis::BracketLine(36), "8-8", {0, 255, 255}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.line.title, c.title);
    EXPECT_EQ(c.line.colour, c.colour) << c.title;
    EXPECT_EQ(c.line.penWidth, c.width) << c.title;
  }
  EXPECT_EQ(analysis::BracketItemText(1), "1 - 1");
  EXPECT_EQ(analysis::BracketItemText(8), "1 - 8");
  EXPECT_EQ(analysis::BracketItemText(36), "8 - 8");
  // Anything past the 36 pairs yields empty text.
  EXPECT_EQ(analysis::BracketItemText(37), "");
}

// A place share table of two horses and three snapshots.
analysis::Grid PlaceShareGrid() {
  // Row 0 and column 1 stay empty; each horse has a low and a high share column, horse 1 in
  // columns 2 and 3, horse 2 in 4 and 5.
  analysis::Grid grid(4, 6);
  const char* rows[3][5] = {
      {"09:30", "40.0", "35.0", "60.0", "65.0"},
      {"10:00", "発売前取消", "発売前取消", "100.0", "100.0"},
      {"10:30", "", "", "55.5", " 0.0"},
  };
  for (int r = 0; r < 3; ++r) {
    grid.SetCell(r + 1, 0, rows[r][0]);
    for (int c = 1; c < 5; ++c) grid.SetCell(r + 1, c + 1, rows[r][c]);
  }
  return grid;
}

TEST(ChartSeriesTest, PlaceShareLinesComeFromTheTableCells) {
  const analysis::Grid grid = PlaceShareGrid();
  const auto low = analysis::PlaceShareChartSeries(grid, false, {true, true});
  // Horse 1 has a point only at 09:30: the cancellation text and the empty cells give none.
  EXPECT_EQ(Ys(low[0]), (std::vector<double>{40.0}));
  EXPECT_EQ(Xs(low[1]), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Ys(low[1]), (std::vector<double>{60.0, 100.0, 55.5}));
  EXPECT_EQ(low[1].points[2].label, "10:30");
  const auto high = analysis::PlaceShareChartSeries(grid, true, {false, true});
  EXPECT_TRUE(high[0].points.empty());
  // The high line of horse 2 gets 65.0 and 100.0; an untick leaves horse 1 empty.
  EXPECT_EQ(Ys(high[1]), (std::vector<double>{65.0, 100.0}));  // " 0.0" is no point
}

TEST(ChartSeriesTest, PlaceRangeOfOneHorse) {
  const std::vector<std::string> lines = {
      O1("05290930").Place(2, "0012", "0019").line,
      O1("05291000").Place(2, "    ", "    ").line,
      O1("05291030").Place(2, "0011", "0017").line,
  };
  // Series 0 is the highest odds, drawn red, and series 1 the lowest; the blank snapshot at x 1
  // gives neither.
  const analysis::RangeSeries odds = analysis::PlaceRangeOddsSeries(lines, 2);
  EXPECT_EQ(odds[0].title, "最高");
  EXPECT_EQ(odds[0].colour, (analysis::Rgb{255, 0, 0}));
  EXPECT_EQ(Ys(odds[0]), (std::vector<double>{1.9, 1.7}));
  EXPECT_EQ(Xs(odds[1]), (std::vector<int>{0, 2}));
  EXPECT_EQ(Ys(odds[1]), (std::vector<double>{1.2, 1.1}));

  // The share range comes from horse 2's columns of the table, not from the odds lines.
  const analysis::RangeSeries shares = analysis::PlaceRangeShareSeries(lines, PlaceShareGrid(), 2);
  EXPECT_EQ(Ys(shares[0]), (std::vector<double>{60.0, 100.0, 55.5}));  // from the lowest odds
  EXPECT_EQ(Ys(shares[1]), (std::vector<double>{65.0, 100.0}));
}

TEST(ChartSeriesTest, HorseWithoutLatestPlaceOddsGetsEmptyRangeLines) {
  // Whatever earlier snapshots held, no usable place odds in the latest one empties both range
  // lines.
  for (const char* latest : {"----", "****", "    "}) {
    const std::vector<std::string> lines = {
        O1("05290930").Place(1, "0012", "0019").line,
        O1("05291000").Place(1, latest, latest).line,
    };
    const analysis::RangeSeries odds = analysis::PlaceRangeOddsSeries(lines, 1);
    EXPECT_TRUE(odds[0].points.empty() && odds[1].points.empty()) << latest;
    const analysis::RangeSeries shares =
        analysis::PlaceRangeShareSeries(lines, PlaceShareGrid(), 1);
    EXPECT_TRUE(shares[0].points.empty() && shares[1].points.empty()) << latest;
  }
  EXPECT_TRUE(analysis::PlaceRangeOddsSeries({}, 1)[0].points.empty());
}

TEST(ChartSeriesTest, VoteTrendPlotsTheChosenBetTypesAndScalesToTheirMaximum) {
  const std::vector<std::string> o1 = {
      O1("05290930").Totals(1000, 500, 0).line,
      O1("05291000").Totals(2000, 800, 300).line,
  };
  const std::vector<std::string> o2 = {
      O2("05291000").Total(0).line,
      O2("05291030").Total(455).line,
  };
  // The maximum is the largest total times 1.1, rounded: 2000 × 1.1 = 2200.
  const auto all = analysis::VoteTrendSeries(o1, o2, analysis::VoteBetType::All);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->series[0].title, "単勝");
  EXPECT_EQ(Ys(all->series[0]), (std::vector<double>{1000, 2000}));
  EXPECT_EQ(Ys(all->series[1]), (std::vector<double>{500, 800}));
  // The zero total at x 0 gives no point, so only x 1 is plotted.
  EXPECT_EQ(Xs(all->series[2]), (std::vector<int>{1}));
  EXPECT_EQ(all->maximum, 2200);

  const auto quinella = analysis::VoteTrendSeries(o1, o2, analysis::VoteBetType::Quinella);
  ASSERT_TRUE(quinella);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(quinella->series[i].points.empty());
  ASSERT_EQ(quinella->series[3].points.size(), 1u);
  EXPECT_EQ(quinella->series[3].points[0], (ChartPoint{1, 455, "10:30"}));
  EXPECT_EQ(quinella->maximum, 501);  // 455 x 1.1 = 500.5, rounded

  // With nothing to plot the maximum is 1, while empty O1 lines give no result at all.
  EXPECT_EQ(analysis::VoteTrendSeries(o1, {}, analysis::VoteBetType::Quinella)->maximum, 1);
  EXPECT_FALSE(analysis::VoteTrendSeries({}, o2, analysis::VoteBetType::All));
}

TEST(ChartSeriesTest, FieldsCutOffByAShortLineGiveNoPoints) {
  const std::string whole =
      O1("05290930").Win(1, "0053").Place(1, "0012", "0019").Totals(9, 9, 9).line;
  // Cut inside the win odds, inside the lowest place odds, inside the win total.
  const std::vector<std::string> lines = {whole.substr(0, 47), whole.substr(0, 271),
                                          whole.substr(0, 930), ""};
  EXPECT_EQ(Xs(analysis::HorseChartSeries(HorseChart::WinOdds, lines, kOneHorse)[0]),
            (std::vector<int>{1, 2}));
  EXPECT_EQ(Xs(analysis::HorseChartSeries(HorseChart::PlaceLowOdds, lines, kOneHorse)[0]),
            (std::vector<int>{2}));
  EXPECT_TRUE(analysis::VoteTrendSeries(lines, lines, analysis::VoteBetType::All)
                  ->series[0]
                  .points.empty());
  EXPECT_TRUE(analysis::PlaceRangeOddsSeries(lines, 1)[0].points.empty());
}

TEST(ChartSeriesAxesTest, VerticalRangeByScaleAndAxisKind) {
  using analysis::AxisRange;
  using analysis::ChartScale;
  struct Case {
    ChartScale scale;
    double maximum;
    bool log;
    AxisRange expected;
  };
  // Log axes start at 1 for odds and votes and at 0.1 for shares and gaps; a linear gap axis is
  // symmetric about 0; a maximum of 1 on a log odds axis still reaches 10, and a zero vote maximum
  // still gives {0, 1}.
  const Case cases[] = {
      {ChartScale::Odds, 500, false, {0, 500}},   {ChartScale::Odds, 500, true, {1, 500}},
      {ChartScale::Odds, 1, true, {1, 10}},       {ChartScale::Share, 30, true, {0.1, 30}},
      {ChartScale::Gap, 50, false, {-50, 50}},    {ChartScale::Gap, 50, true, {0.1, 50}},
      {ChartScale::Votes, 1, false, {0, 1}},      {ChartScale::Votes, 0, false, {0, 1}},
      {ChartScale::Votes, 2200, true, {1, 2200}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(analysis::VerticalAxisRange(c.scale, c.maximum, c.log), c.expected)
        << static_cast<int>(c.scale) << " " << c.maximum << " " << c.log;
  }
}

TEST(ChartSeriesAxesTest, TickIntervalIsRoundAndNeverBelowOne) {
  // With six ticks, 500 / 6 ≈ 83 becomes 100, 7 / 6 ≈ 1.17 becomes 2, and 2 / 6 is held at 1.
  const std::pair<double, double> cases[] = {{500, 100}, {1000, 200}, {30, 5},  {7, 2},
                                             {2, 1},     {2200, 500}, {100, 20}};
  for (const auto& [span, interval] : cases) {
    EXPECT_EQ(analysis::TickInterval(span, 6), interval) << span;
  }
}

TEST(ChartSeriesAxesTest, TimeLabelsAreThinnedAndTakenFromTheFirstLineAtEachX) {
  ChartSeries first, second;
  for (int x = 0; x < 10; ++x) second.points.push_back({x, 1, "b" + std::to_string(x)});
  first.points.push_back({4, 1, "a4"});
  // Ten x values thinned to at most four labels gives every third: 0, 3, 6, 9.
  const auto labels = analysis::TimeAxisLabels({first, second}, 4);
  EXPECT_EQ(labels, (std::vector<analysis::AxisLabel>{{0, "b0"}, {3, "b3"}, {6, "b6"}, {9, "b9"}}));
  const auto all = analysis::TimeAxisLabels({first, second}, 20);
  ASSERT_EQ(all.size(), 10u);
  // At x 4 the first series has a point, so its label "a4" wins over the second's.
  EXPECT_EQ(all[4].text, "a4");
  EXPECT_TRUE(analysis::TimeAxisLabels({ChartSeries{}}, 10).empty());
  EXPECT_EQ(analysis::LastX({first, second}), 9);
  // LastX is the largest x over all series, skipping empty ones.
  EXPECT_EQ(analysis::LastX({first, ChartSeries{}}), 4);
}

}  // namespace
