// The vote trend lines: the total votes of each bet type per snapshot.
#include <algorithm>
#include <cmath>

#include "analysis/ChartSeries.h"
#include "analysis/ChartSeriesFields.h"
#include "race/ThreeSeriesPick.h"

namespace analysis {
namespace {

namespace layout = race::layout;

// One vote trend line: its title, its colour and the bet type the selector is compared with.
struct VoteLine {
  const char* title;
  Rgb colour;
  VoteBetType betType;
};
// This order sets each line's index in VoteTrendLines and matches the titles listed with that
// type.
constexpr std::array<VoteLine, 4> kVoteLines = {{
    {"単勝", {0, 128, 255}, VoteBetType::Win},
    {"複勝", {128, 0, 0}, VoteBetType::Place},
    {"枠連", {255, 0, 0}, VoteBetType::Bracket},
    {"馬連", {0, 255, 0}, VoteBetType::Quinella},
}};

// Positive totals of one field of every line; returns the largest.
double AddTotals(ChartSeries& series, const std::vector<std::string>& lines, layout::Field field) {
  // Totals of zero or below, including blank fields read as 0, add no point and do not count
  // toward the largest.
  double largest = 0;
  for (size_t j = 0; j < lines.size(); ++j) {
    const double total = chartfields::TotalAt(lines[j], field);
    if (total <= 0) continue;
    series.points.push_back({static_cast<int>(j), total, race::AnnouncedHourMinute(lines[j])});
    largest = std::max(largest, total);
  }
  return largest;
}

}  // namespace

VoteTrendLines EmptyVoteTrendLines() {
  VoteTrendLines lines;
  for (size_t i = 0; i < kVoteLines.size(); ++i) {
    lines[i].title = kVoteLines[i].title;
    lines[i].colour = kVoteLines[i].colour;
  }
  return lines;
}

std::optional<VoteTrend> VoteTrendSeries(const std::vector<std::string>& o1Lines,
                                         const std::vector<std::string>& o2Lines,
                                         VoteBetType betType) {
  // Without win/place/bracket snapshots there is no trend, even when quinella snapshots exist.
  if (o1Lines.empty()) return std::nullopt;
  VoteTrend trend{EmptyVoteTrendLines()};
  // Starting at 1 keeps the maximum at 1 when no total is positive: round(1 × 1.1) = 1.
  double largest = 1;
  for (size_t i = 0; i < kVoteLines.size(); ++i) {
    ChartSeries& series = trend.series[i];
    // Lines of bet types that were not chosen stay in the result with their title and colour but
    // no points, so the chart keeps four entries.
    if (betType != VoteBetType::All && betType != kVoteLines[i].betType) continue;
    double seen = 0;
    switch (kVoteLines[i].betType) {
      case VoteBetType::Win:
        seen = AddTotals(series, o1Lines, layout::kWinTotal);
        break;
      case VoteBetType::Place:
        seen = AddTotals(series, o1Lines, layout::kPlaceTotal);
        break;
      case VoteBetType::Bracket:
        seen = AddTotals(series, o1Lines, layout::kBracketTotal);
        break;
      case VoteBetType::Quinella:
        // Quinella reads the o2 list, so its x values index quinella snapshots, not the o1 ones.
        seen = AddTotals(series, o2Lines, layout::kQuinellaTotal);
        break;
      case VoteBetType::All:
        break;
    }
    largest = std::max(largest, seen);
  }
  // Adds 10 percent headroom and rounds to a whole number: a largest total of 12345 gives 13580.
  trend.maximum = std::round(largest * 1.1);
  return trend;
}

}  // namespace analysis
