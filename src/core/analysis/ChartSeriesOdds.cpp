// The chart lines drawn straight from the win/place/bracket snapshots: the
// per-horse odds, share and gap lines, the bracket lines and one horse's
// place odds range.
#include <algorithm>

#include "analysis/ChartSeries.h"
#include "analysis/ChartSeriesFields.h"
#include "race/Measures.h"
#include "race/OddsField.h"
#include "race/ThreeSeriesPick.h"

namespace analysis {
namespace {

namespace fields = chartfields;
namespace layout = race::layout;

// The value horse h adds at one snapshot, if any.
std::optional<double> HorseValue(HorseChart chart, std::string_view line, int h) {
  // Every case reads through PlottedOdds, so blank, cancelled or garbled fields give no point. The
  // three plain odds charts plot a real zero as 0, while the derived charts below reject it.
  switch (chart) {
    case HorseChart::WinOdds:
      return fields::PlottedOdds(line, layout::WinOdds(h));
    case HorseChart::PlaceLowOdds:
      return fields::PlottedOdds(line, layout::PlaceLowOdds(h));
    case HorseChart::PlaceHighOdds:
      return fields::PlottedOdds(line, layout::PlaceHighOdds(h));
    case HorseChart::WinShare: {
      const std::optional<double> win = fields::PlottedOdds(line, layout::WinOdds(h));
      // Zero odds give no point here rather than a share with a zero divisor.
      if (!win || *win <= 0) return std::nullopt;
      return race::WinShare(*win);
    }
    case HorseChart::ShareGap: {
      const std::optional<double> win = fields::PlottedOdds(line, layout::WinOdds(h));
      const std::optional<double> low = fields::PlottedOdds(line, layout::PlaceLowOdds(h));
      if (!win || !low || *win <= 0 || *low <= 0) return std::nullopt;
      // Following the ShareGap formula, win odds 4.0 and lowest place odds 2.0 give 20 − 40 / 3 ≈
      // 6.7.
      return race::WinShare(*win) - race::WinShare(*low) / race::kPlaceShareDivisor;
    }
    case HorseChart::RankGap: {
      // Ranks are read only when both odds fields give a value or a real zero. A horse with blank
      // or cancelled odds gets no gap point even if its rank fields hold digits.
      if (!fields::PlottedOdds(line, layout::WinOdds(h)) ||
          !fields::PlottedOdds(line, layout::PlaceLowOdds(h)))
        return std::nullopt;
      const int winRank = fields::RankAt(line, fields::WinRank(h));
      const int placeRank = fields::RankAt(line, fields::PlaceRank(h));
      // A blank or non-numeric rank reads as 0 and drops the point. Win rank 5 and place rank 2
      // give 3.
      if (winRank <= 0 || placeRank <= 0) return std::nullopt;
      return static_cast<double>(winRank - placeRank);
    }
  }
  // Reached only for a chart value outside the enumerators.
  return std::nullopt;
}

std::optional<double> BracketValue(BracketChart chart, std::string_view line, int k,
                                   bool newPayoutRate) {
  const std::optional<double> odds = fields::PlottedOdds(line, layout::BracketOdds(k));
  // The odds chart plots the field as read, zero included; the share chart goes on only for
  // positive odds.
  if (chart == BracketChart::Odds || !odds) return odds;
  if (*odds <= 0) return std::nullopt;
  // QuinellaReturn picks the rate R from the flag, and the share is R divided by the odds.
  return race::QuinellaReturn(newPayoutRate) / *odds;
}

// One point per snapshot that gives a value.
template <typename ValueOf>
void AddPoints(ChartSeries& series, const std::vector<std::string>& lines, ValueOf valueOf) {
  // x is the snapshot's index in the whole list, so skipped snapshots leave gaps instead of
  // shifting later points left.
  for (size_t j = 0; j < lines.size(); ++j) {
    const std::optional<double> y = valueOf(lines[j]);
    // The label is the snapshot's announced hh:mm, which TimeAxisLabels later shows on the axis.
    if (y) series.points.push_back({static_cast<int>(j), *y, race::AnnouncedHourMinute(lines[j])});
  }
}

// Lines 1..count from `lineOf`, in the legend as far as the check list
// reaches, with points for the ticked items.
template <typename LineOf, typename ValueOf>
std::vector<ChartSeries> CheckedLines(int count, LineOf lineOf, const std::vector<bool>& ticked,
                                      const std::vector<std::string>& lines, ValueOf valueOf) {
  std::vector<ChartSeries> out;
  out.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) {
    ChartSeries series = lineOf(i);
    // When the ticked list is shorter than count, the remaining lines stay out of the legend and
    // get no points. This check also guards the indexing of ticked.
    const bool listed = i <= static_cast<int>(ticked.size());
    series.inLegend = listed;
    if (listed && ticked[static_cast<size_t>(i - 1)]) {
      // The lambda binds i, so the shared AddPoints loop asks for this line's value at each
      // snapshot.
      AddPoints(series, lines, [&](std::string_view line) { return valueOf(line, i); });
    }
    out.push_back(std::move(series));
  }
  return out;
}

}  // namespace

// Returns 18 series in horse order, so index h − 1 is horse h whether or not it has points.
std::vector<ChartSeries> HorseChartSeries(HorseChart chart, const std::vector<std::string>& o1Lines,
                                          const std::vector<bool>& ticked) {
  return CheckedLines(kHorseSeriesCount, HorseLine, ticked, o1Lines,
                      [chart](std::string_view line, int h) { return HorseValue(chart, line, h); });
}

// Returns 36 series in bracket order; newPayoutRate only affects the share chart.
std::vector<ChartSeries> BracketChartSeries(BracketChart chart,
                                            const std::vector<std::string>& o1Lines,
                                            const std::vector<bool>& ticked, bool newPayoutRate) {
  return CheckedLines(kBracketSeriesCount, BracketLine, ticked, o1Lines,
                      [chart, newPayoutRate](std::string_view line, int k) {
                        return BracketValue(chart, line, k, newPayoutRate);
                      });
}

// range[0] takes the highest place odds and range[1] the lowest. Both read every snapshot, but
// only when the latest one has lowest place odds that are neither blank nor cancelled.
RangeSeries PlaceRangeOddsSeries(const std::vector<std::string>& o1Lines, int horse) {
  RangeSeries range = EmptyRangeSeries();
  if (!fields::HasLatestPlaceOdds(o1Lines, horse)) return range;
  AddPoints(range[0], o1Lines, [horse](std::string_view line) {
    return fields::PlottedOdds(line, layout::PlaceHighOdds(horse));
  });
  AddPoints(range[1], o1Lines, [horse](std::string_view line) {
    return fields::PlottedOdds(line, layout::PlaceLowOdds(horse));
  });
  return range;
}

}  // namespace analysis
