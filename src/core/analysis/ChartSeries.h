#pragma once
// The lines of the odds charts as data: for each chart, its series (title,
// colour, pen width, legend entry) and their points, computed from the race's
// snapshot lists or the place vote-share table and from what the user picked.
// x is the 0-based index of the snapshot in its list; every point carries the
// "hh:mm" of its snapshot for the time axis. A view only draws them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Grid.h"

namespace analysis {

struct ChartPoint {
  int x = 0;
  double y = 0;
  std::string label;  // "hh:mm"
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartSeries {
  std::string title;
  Rgb colour;
  int penWidth = 1;
  bool inLegend = true;
  std::vector<ChartPoint> points;
};

inline constexpr int kHorseSeriesCount = 18;
inline constexpr int kBracketSeriesCount = 36;

// The empty line of horse 1..18 (title "1" …) and of bracket combination
// 1..36 (title "1-1" …), as every chart that shows them draws it.
ChartSeries HorseLine(int horse);
ChartSeries BracketLine(int pair);
// The check list item of bracket combination 1..36: "1 - 1" … "8 - 8".
std::string BracketItemText(int pair);

// Which value a per-horse chart plots from the win/place/bracket snapshots.
enum class HorseChart {
  WinOdds,        // win odds
  PlaceLowOdds,   // lowest place odds
  PlaceHighOdds,  // highest place odds
  WinShare,       // 80 / win odds
  ShareGap,       // 80 / win odds - (80 / lowest place odds) / 3
  RankGap,        // win rank - place rank
};

// The 18 horse lines of a per-horse chart. `ticked` holds one flag per check
// list item (horse 1 first): those horses are in the legend, the ticked ones
// get points. Snapshots whose field is blank, cancelled or not a number give
// no point.
std::vector<ChartSeries> HorseChartSeries(HorseChart chart, const std::vector<std::string>& o1Lines,
                                          const std::vector<bool>& ticked);

// The 36 bracket lines: the odds, or the vote share R / odds (R of the
// payout rate) for odds above zero.
enum class BracketChart { Odds, Share };
std::vector<ChartSeries> BracketChartSeries(BracketChart chart,
                                            const std::vector<std::string>& o1Lines,
                                            const std::vector<bool>& ticked, bool newPayoutRate);

// The 18 horse lines of a place share chart, read from the place vote-share
// table (horse h: lowest-odds share in column 2h, highest-odds share in
// column 2h + 1; row r is snapshot r - 1, its time in column 0). Only
// positive numbers become points.
std::vector<ChartSeries> PlaceShareChartSeries(const Grid& placeShare, bool highOdds,
                                               const std::vector<bool>& ticked);

// The two lines "最高" (red) and "最低" (blue) of one horse. A horse whose
// lowest place odds are blank or cancelled in the latest snapshot gets both
// lines empty, so the chart never keeps showing the horse picked before.
using RangeSeries = std::array<ChartSeries, 2>;
RangeSeries EmptyRangeSeries();
// Highest and lowest place odds.
RangeSeries PlaceRangeOddsSeries(const std::vector<std::string>& o1Lines, int horse);
// The shares from the lowest odds ("最高") and from the highest odds ("最低").
RangeSeries PlaceRangeShareSeries(const std::vector<std::string>& o1Lines, const Grid& placeShare,
                                  int horse);

// The vote trend chart's bet types, in the order of its selector.
enum class VoteBetType { All, Win, Place, Bracket, Quinella };
using VoteTrendLines = std::array<ChartSeries, 4>;  // "単勝", "複勝", "枠連", "馬連"
VoteTrendLines EmptyVoteTrendLines();
struct VoteTrend {
  VoteTrendLines series;
  double maximum = 1;  // the largest total plotted × 1.1, rounded
};
// Total votes per snapshot (units of 100 yen), only for the chosen bet type
// or all four; quinella totals are indexed by the quinella snapshot list.
// Nothing without win/place/bracket snapshots.
std::optional<VoteTrend> VoteTrendSeries(const std::vector<std::string>& o1Lines,
                                         const std::vector<std::string>& o2Lines,
                                         VoteBetType betType);

}  // namespace analysis
